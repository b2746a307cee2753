#include "editor/tools/TouchUpTool.h"

#include "core/Analytics.h"
#include "core/Services.h"
#include "editor/EditorContainer.h"

QList<ThumbLabelEntry> TouchUpTool::rows() const {
    QList<ThumbLabelEntry> rows;
    for (const TouchUpEntry& row : m_touchUpArr)
        rows.push_back({.src = row.thumb, .lang = row.id, .kind = ThumbLabelEntry::TouchUp});
    return rows;
}

void TouchUpTool::pick(int index) {
    const TouchUpEntry& row = m_touchUpArr.at(index);
    m_editor.beginChange(ActionType::TouchUp, row.name);
    m_editor.paintMode().openTouchUp(row);
}

AppliedChange TouchUpTool::apply(const Image& photo) {
    Services& services = m_editor.services();
    services.analytics.GaTrackerEvent("PHOTO_EDITOR", "TOUCHUP", services.editState.itemSelectedItemIndex);
    const PaintingCanvas* layers = m_editor.paintMode().paintintingCanvas();
    return {layers ? layers->composeTouchUp(photo) : photo};
}
