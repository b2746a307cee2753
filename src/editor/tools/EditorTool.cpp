#include "editor/tools/EditorTool.h"

#include "core/Analytics.h"
#include "core/Services.h"
#include "editor/EditorContainer.h"

const Image& EditorTool::displayCopy() const {
    return m_editor.history().displayedBitmapData();
}

double EditorTool::pixelScale(const Image& photo) const {
    const int shown = displayCopy().width();
    return shown > 0 ? static_cast<double>(photo.width()) / shown : 1.0;
}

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
