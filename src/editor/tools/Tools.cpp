/*
 * Makes a new tool for the given category and hands its ownership to the caller; the editor has to
 * outlive it, as tools built on EditorTool keep a reference to it.
 */
#include "editor/tools/Tools.h"

#include "editor/tools/EditTool.h"
#include "editor/tools/EffectTool.h"
#include "editor/tools/FrameTool.h"
#include "editor/tools/OverlaysTool.h"
#include "editor/tools/TouchUpTool.h"

#include <stdexcept>

std::unique_ptr<PhotoTool> makeTool(ToolState state, EditorContainer& editor) {
    switch (state) {
    case ToolState::Effect: return std::make_unique<EffectTool>(editor);
    case ToolState::Edit: return std::make_unique<EditTool>(editor);
    case ToolState::TouchUp: return std::make_unique<TouchUpTool>(editor);
    case ToolState::Frame: return std::make_unique<FrameTool>(editor);
    case ToolState::Overlay: return std::make_unique<OverlaysTool>(editor);
    case ToolState::Text:
    case ToolState::Goodies: break;
    }
    // Stands after the switch, so a value outside the enumerators ends here too.
    throw std::logic_error("The text and sticker tools come with the editor's item layer");
}
