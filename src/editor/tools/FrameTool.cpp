/*
 * Previews the tapped frame and draws it again whenever its slider or colour changes. A new pick
 * or a changed photo builds a fresh FrameSetting, and the settings' callbacks then alter it in
 * place. setFrames asks it for the scale it wants, gets a copy of the working photo at that scale
 * and has the frame drawn on it. That copy is kept between previews, because reducing the photo
 * again for each move of the slider would be wasted work.
 */
#include "editor/tools/FrameTool.h"

#include "core/Services.h"
#include "core/Stage.h"
#include "editor/EditorContainer.h"
#include "imaging/blocks/ImageUtils.h"

QList<ThumbLabelEntry> FrameTool::rows() const {
    QList<ThumbLabelEntry> rows;
    for (const FrameEntry& row : m_framesArray)
        rows.push_back({.src = "frames/" + row.thumb, .name = row.name});
    return rows;
}

// The slider's range depends on the photo's shape, so it starts afresh.
void FrameTool::photoChanged() {
    m_frame.emplace(m_framesArray.at(m_selectedIndex), displayFit());
    setFrames();
}

void FrameTool::listClearIndex() {
    m_frame.reset();
    m_reduced = {};
    m_selectedIndex = -1;
    emit selectionChanged();
}

AppliedChange FrameTool::apply(const Image& photo) {
    reportUse("FRAMES", m_frame->row().name);
    return {m_frame->fullSize(photo)};
}

void FrameTool::pick(int index) {
    // The exchange stores the new index and returns the old: with 2 selected, a tap on 2 opens the
    // settings, and a tap on 5 goes on to preview row 5.
    if (std::exchange(m_selectedIndex, index) == index) {
        openSettings();
        return;
    }
    editor().beginChange(ActionType::Frame, m_framesArray.at(index).name);
    photoChanged();
    emit selectionChanged();
}

void FrameTool::openSettings() {
    EditorSettingsContainer& settings = editor().SettingsContainer();
    if (m_frame->row().isColor) {
        settings.openColors({}, m_frame->row().isColorValue, [this](QRgb colour) {
            m_frame->setColour(colour);
            setFrames();
        });
    } else {
        settings.openSlider(m_frame->slider(), [this](double value) {
            m_frame->setValue(value);
            setFrames();
        });
    }
}

void FrameTool::setFrames() {
    showPreview([this] {
        const QSize box = editor().services().stage.gLength().displayBox();
        const double scale = m_frame->previewScale(box);
        return m_frame->preview(reducedPhoto(scale, box), scale, box);
    });
}

const Image& FrameTool::reducedPhoto(double scale, QSize box) {
    const Image& photo = editor().history().readedBitmapData();
    // At the display copy's own scale the working photo serves as it is.
    if (scale == displayFit().scale)
        return photo;
    if (!m_reduced.of.sharesPixelsWith(photo) || m_reduced.scale != scale) {
        // Lets go of the old copy before the new one is made, so that both need not be held at
        // once.
        m_reduced = {};
        m_reduced = {photo, scale,
                     ImageUtils::matrixResizeImage(photo, QSizeF(box) * scale, {.ground = ImageUtils::onWhite})};
    }
    return m_reduced.copy;
}
