#pragma once

#include "catalogues/OverlaysCollection.h"
#include "editor/ColorChoice.h"
#include "editor/tools/ListTool.h"
#include "imaging/overlay/MaskFromShape.h"

/// The overlays: categories in the strip, then a grid of tiles, then the mat's colour, strength and size.
/// The settings carry over from one overlay to the next, except for a fill pattern's size.
class OverlaysTool : public ListTool {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList tiles READ tiles NOTIFY categoryChanged)
    Q_PROPERTY(int selectedTile READ selectedTile NOTIFY overlaychanged)
    Q_PROPERTY(ColorChoice* colorPicker READ colorPicker CONSTANT)
    Q_PROPERTY(double amount READ amount NOTIFY overlaychanged)
    Q_PROPERTY(double size READ size NOTIFY overlaychanged)

public:
    explicit OverlaysTool(EditorContainer& editor);

    QList<ThumbLabelEntry> rows() const override;
    bool backFromPanel(SettingsState state) override;
    void photoChanged() override { changeProperty(); }
    void listClearIndex() override;
    AppliedChange apply(const Image& photo) override { return {overlaid(photo), "Overlays"}; }

    QStringList tiles() const;
    /// The chosen overlay's tile in the grid; -1 when it is not there.
    int selectedTile() const;
    ColorChoice* colorPicker() { return &m_colorPicker; }
    double amount() const { return m_currentParams.amount; }
    double size() const { return m_currentParams.size; }

    Q_INVOKABLE void setOverlay(int tile);
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void slideAmount(double amount);
    Q_INVOKABLE void slideSize(double size);

signals:
    void categoryChanged();
    void overlaychanged();

private:
    void pick(int index) override;
    void openGrid();
    void changeProperty();
    Image overlaid(const Image& source) const;

    const Catalogue<OverlayPreset> m_categories = OverlaysCollection::getOverlays();
    std::vector<OverlayPreset> m_presets;
    /// Known by its row, since the grid's rows change with the category.
    std::optional<OverlayPreset> m_currentOverlayItem;
    OverlayParams m_currentParams;
    bool m_isFillSize = false;
    ColorChoice m_colorPicker;
};
