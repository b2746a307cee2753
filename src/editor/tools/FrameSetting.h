#pragma once

#include "editor/EditorSettingsContainer.h"
#include "imaging/frames/FramesAction.h"

/// A frame with its slider as set on the display copy. It draws the same picture from the photo at any size.
class FrameSetting {
public:
    FrameSetting(FrameEntry row, const DisplayFit& display);

    const FrameEntry& row() const { return m_row; }
    const SliderSettings& slider() const { return m_slider; }
    void setValue(double value) { m_slider.value = value; }
    void setColour(QRgb colour) { m_row.isColorValue = colour; }

    /// How large a copy of the photo the preview is drawn from: `FramesAction::previewScale` for this frame.
    double previewScale(QSize box) const;
    /// The applied picture as the canvas will show it, drawn from such a copy.
    Image preview(const Image& copy, double copyScale, QSize box) const;
    Image fullSize(const Image& photo) const;

private:
    /// The row as the full-size apply draws it, and where a card's window lies.
    FrameEntry applied() const;
    std::optional<double> share() const;

    FrameEntry m_row;
    DisplayFit m_display;
    SliderSettings m_slider;
};
