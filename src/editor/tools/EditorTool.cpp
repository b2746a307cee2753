/*
 * Gives the editor's tools one way to read the history's display copy and its fit, and to put a
 * computed preview on the canvas. The history's own copy stays as it was, so changesPhoto can
 * compare the two.
 */
#include "editor/tools/EditorTool.h"

#include "core/Analytics.h"
#include "core/Services.h"
#include "editor/EditorContainer.h"

const Image& EditorTool::displayCopy() const {
    return m_editor.history().displayedBitmapData();
}

const DisplayFit& EditorTool::displayFit() const {
    return m_editor.history().displayFit();
}

double EditorTool::pixelScale(const Image& photo) const {
    return displayFit().scaleOf(photo.size());
}

bool EditorTool::changesPhoto() const {
    return m_editor.ImageCanvas().shownImage() != displayCopy();
}

// `compute` runs before this returns, so it may refer to the caller's locals.
void EditorTool::showPreview(const std::function<Image()>& compute) const {
    try {
        m_editor.ImageCanvas().setImageOriginal(compute());
    } catch (const std::exception&) {
        // If the apply fails as well, the user hears of it then.
    }
}

void EditorTool::reportUse(const QString& label, const QString& rowName) const {
    m_editor.services().analytics.GaTrackerEvent("PHOTO_EDITOR", label, rowName);
}
