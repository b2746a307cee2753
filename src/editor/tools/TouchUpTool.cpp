/*
 * Lists the touch-ups and hands a picked one to paint mode, whose layers are composed onto the
 * photo when the change is applied.
 */
#include "editor/tools/TouchUpTool.h"

#include "core/Services.h"
#include "editor/EditorContainer.h"

QList<ThumbLabelEntry> TouchUpTool::rows() const {
    QList<ThumbLabelEntry> rows;
    for (const TouchUpEntry& row : m_touchUpArr)
        rows.push_back({.src = row.thumb, .lang = row.id, .kind = ThumbLabelEntry::TouchUp});
    return rows;
}

AppliedChange TouchUpTool::apply(const Image& photo) {
    reportUse("TOUCHUP", editor().services().editState.itemSelectedItemIndex);
    const PaintingCanvas* layers = editor().paintMode().paintintingCanvas();
    // Without a painting canvas there is nothing to compose, and the photo comes back unchanged.
    return {layers ? layers->composeTouchUp(photo, pixelScale(photo)) : photo};
}

void TouchUpTool::pick(int index) {
    const TouchUpEntry& row = m_touchUpArr.at(index);
    editor().beginChange(ActionType::TouchUp, row.name);
    editor().paintMode().openTouchUp(row);
}
