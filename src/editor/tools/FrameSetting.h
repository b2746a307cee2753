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

    Image preview(const Image& displayCopy) const { return draw(displayCopy, false); }
    Image fullSize(const Image& photo) const { return draw(photo, true); }

private:
    Image draw(const Image& source, bool isBig) const;

    FrameEntry m_row;
    DisplayFit m_display;
    SliderSettings m_slider;
};
