#pragma once

#include "catalogues/Patterns.h"
#include "collage/tools/CatalogueTool.h"
#include "core/ColorListEntry.h"

class PhotoGrid;

/// Offers the background's patterns and colours, on two tabs of the header bar.
class BackgroundTool : public CatalogueTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(QList<ColorListEntry> colors READ colors NOTIFY colorsChanged)
    /// The row of `colors` that the background has; none while a pattern shows.
    Q_PROPERTY(int colorIndex READ colorIndex NOTIFY colorsChanged)
    /// The background's colour, which stays while a pattern or nothing shows.
    Q_PROPERTY(QColor color READ color NOTIFY colorsChanged)

public:
    /// `defaultColors` is shared with the other colour choosers, and keeps the custom colour.
    BackgroundTool(ToolHost& host, PhotoGrid& grid, QList<ColorListEntry>& defaultColors);

    void viewShowHandler() override { chooseTab(PatternsTab); }
    /// From a grid of patterns the way back leads to their categories.
    bool backFromPanel(SettingsState state) override;

    int tab() const { return m_host.settingsState() == SettingsState::Color ? ColorsTab : PatternsTab; }
    Q_INVOKABLE void chooseTab(int tab);

    QList<ThumbLabelEntry> rows() const override { return rowsOf(m_categories); }
    QStringList tiles() const override;
    void chooseCategory(int row) override;
    void chooseTile(int tile) override;

    QList<ColorListEntry> colors() const;
    int colorIndex() const;
    QColor color() const;
    Q_INVOKABLE void chooseColor(int row, const QColor& color);

signals:
    void tabChanged();
    void colorsChanged();

private:
    enum Tab { PatternsTab, ColorsTab };

    void open(SettingsState state, const HostedView& content);

    ToolHost& m_host;
    PhotoGrid& m_grid;
    QList<ColorListEntry>& m_defaultColors;
    const Catalogue<PatternPreset> m_categories = Patterns::getBackgroundPatterns();
    int m_category = 0;
};
