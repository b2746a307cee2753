#pragma once

#include "controls/SettingsPanel.h"
#include "core/ColorListEntry.h"

#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class TextToolContainer;

/// The colour panel: colour and opacity of the active text's letters or of its background, and its outline.
class TextColorSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool backgroundMode MEMBER m_backgroundMode NOTIFY changed)
    Q_PROPERTY(QList<ColorListEntry> rows READ rows NOTIFY changed)
    /// The palette's row after a pick in it, else the first swatch of the colour; -1 for a colour that no swatch has.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    /// In per cent.
    Q_PROPERTY(double opacity READ opacity NOTIFY changed)
    /// The colour of the letters, or of the background box in background mode.
    Q_PROPERTY(QColor currentColor READ currentColor NOTIFY changed)

public:
    TextColorSettings(TextToolContainer& tool, QList<ColorListEntry>& defaultColors);

    SettingsPanel panel();
    QList<ColorListEntry>& rows() const;
    int selectedIndex() const;
    double opacity() const;
    QColor currentColor() const;

    Q_INVOKABLE void chooseColor(int row, QColor color);
    Q_INVOKABLE void changeOpacity(double percent);
    Q_INVOKABLE void changeOutline(QColor color);
    Q_INVOKABLE void removeOutline();

signals:
    void changed();

private:
    void setOutline(std::optional<QRgb> outline);

    TextToolContainer& m_tool;
    QList<ColorListEntry>& m_defaultColors;
    bool m_backgroundMode = false;
    /// The palette's row, in the letters' or the background's list, while it holds the colour that was picked in it.
    struct PalettePick {
        bool backgroundMode;
        int row;
    };
    std::optional<PalettePick> m_palettePick;
};
