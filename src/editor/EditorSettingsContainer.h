#pragma once

#include "controls/Tool.h"
#include "controls/lists/ToolOptionEntry.h"
#include "editor/ColorChoice.h"

class PublicVarsList;

/// The one slider of the settings state "s1".
struct SliderSettings {
    Q_GADGET
    Q_PROPERTY(double minimum MEMBER minimum)
    Q_PROPERTY(double maximum MEMBER maximum)
    Q_PROPERTY(double value MEMBER value)
    Q_PROPERTY(bool liveDragging MEMBER liveDragging)
    Q_PROPERTY(double snapInterval MEMBER snapInterval)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(QString icon MEMBER icon)

public:
    double minimum = 0;
    double maximum = 100;
    double value = 0;
    /// False reports only when the thumb is let go.
    bool liveDragging = true;
    double snapInterval = 1;
    bool enabled = true;
    QString icon = "intensityIcon";
};

/// A shape of the crop box: "free", "square", or an id beginning "ratio" with its long side over its short one.
struct CropOption {
    QString id;
    double ratio = 0;
};

enum class RotateOption { Left, Right, FlipHorizontal, FlipVertical };

/// The settings panels that any tool can ask for. Each reports the user's changes to the handler it was opened with.
class EditorSettingsContainer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(SliderSettings s1slider READ s1slider NOTIFY changed)
    Q_PROPERTY(QList<ToolOptionEntry> options MEMBER m_options NOTIFY changed)
    Q_PROPERTY(int selectedOption MEMBER m_selectedOption NOTIFY changed)

public:
    EditorSettingsContainer(ToolHost& host, PublicVarsList& gLength, EditState& editState);

    void openSlider(const SliderSettings& slider, std::function<void(double)> onChanged);
    /// The same as a request, for a caller that adds to it.
    SettingsPanel sliderPanel(const SliderSettings& slider, std::function<void(double)> onChanged);
    /// Offers the swatches and a custom colour; without swatches, the default colours. Colours are 0xRRGGBB.
    void openColors(const std::vector<QRgb>& swatches, QRgb colour, std::function<void(QRgb)> onChanged);
    void openCrop(std::function<void(const CropOption&)> onPicked);
    /// A pick also labels the coming history step.
    void openRotate(std::function<void(RotateOption)> onPicked);

    SliderSettings s1slider() const { return m_slider; }
    Q_INVOKABLE void slideTo(double value);
    Q_INVOKABLE void pickOption(int index);

signals:
    void changed();

private:
    void openOptions(SettingsState state, int selected, std::function<void(int)> onPicked);

    ToolHost& m_host;
    PublicVarsList& m_gLength;
    EditState& m_editState;
    SliderSettings m_slider;
    ColorChoice m_colorPicker;
    QList<ToolOptionEntry> m_options;
    int m_selectedOption = -1;
    std::function<void(double)> m_onSlide;
    std::function<void(QRgb)> m_onColor;
    std::function<void(int)> m_onOption;
};
