/*
 * Turns a frame's row into a slider and the slider's value back into what FramesAction draws with.
 * The frame's method decides what the value means: an opacity or a size in pixels goes into the
 * row's amount, while a position is passed beside the row as a share of its range. The preview and
 * the full-size picture both take these two from applied and share, which keeps them alike.
 */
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
    // The range of a position comes from the display size as well as the row, so a slider made for
    // one photo does not suit another shape.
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

double FrameSetting::previewScale(QSize box) const {
    return FramesAction::previewScale(applied(), m_display, box, share());
}

Image FrameSetting::preview(const Image& copy, double copyScale, QSize box) const {
    return FramesAction::shownOnceApplied(copy, copyScale, applied(), m_display, box, share());
}

Image FrameSetting::fullSize(const Image& photo) const {
    return FramesAction::drawnFor(photo, applied(), m_display, share());
}

FrameEntry FrameSetting::applied() const {
    FrameEntry row = m_row;
    row.isBig = true;
    // For a position the row's own amount stays, as the slider's value travels through share
    // instead.
    if (meaningFor(row.method) != Meaning::Position)
        row.amount = m_slider.value;
    return row;
}

std::optional<double> FrameSetting::share() const {
    // A share holds at any picture size: a value of 0.3 with a maximum of 0.6 gives 0.5. A
    // disabled slider gives none, which also avoids a division by a maximum of zero there.
    if (meaningFor(m_row.method) == Meaning::Position && m_slider.enabled)
        return m_slider.value / m_slider.maximum;
    return {};
}
