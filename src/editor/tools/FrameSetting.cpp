#include "editor/tools/FrameSetting.h"

namespace {

/// What a frame's slider stands for.
enum class Meaning { Opacity, Pixels, Position };

Meaning meaningFor(FrameMethod method) {
    switch (method) {
    case FrameMethod::Frames: return Meaning::Opacity;
    case FrameMethod::BasicBorder:
    case FrameMethod::Rounded:
    case FrameMethod::DropShadow: return Meaning::Pixels;
    default: return Meaning::Position;
    }
}

SliderSettings setAmountSlider(const FrameEntry& row, QSize display) {
    const Meaning meaning = meaningFor(row.method);
    if (meaning != Meaning::Position) {
        return {.maximum = row.method == FrameMethod::BasicBorder ? 150.0 : 100.0,
                .value = row.startAmount(),
                .liveDragging = row.liveDragging,
                .icon = meaning == Meaning::Opacity ? "intensityIcon" : "frames"};
    }
    const WindowRange range = FramesAction::windowRange(display, row);
    return {.maximum = range.positionMax,
            .value = range.positionDef,
            .liveDragging = row.liveDragging,
            .snapInterval = 0.01,
            .enabled = range.isOpen,
            .icon = "positionIcon"};
}

} // namespace

FrameSetting::FrameSetting(FrameEntry row, const DisplayFit& display)
    : m_row(std::move(row)), m_display(display), m_slider(setAmountSlider(m_row, display.size)) {
    m_row.isColorValue = m_row.defColor;
}

Image FrameSetting::draw(const Image& source, bool isBig) const {
    FrameEntry row = m_row;
    row.isBig = isBig;
    std::optional<double> share;
    if (meaningFor(row.method) != Meaning::Position)
        row.amount = m_slider.value;
    else if (m_slider.enabled)
        share = m_slider.value / m_slider.maximum;
    return FramesAction::drawnFor(source, row, m_display, share);
}
