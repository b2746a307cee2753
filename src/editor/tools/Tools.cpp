#include "editor/tools/Tools.h"

#include "editor/tools/EditTool.h"
#include "editor/tools/TouchUpTool.h"

std::unique_ptr<PhotoTool> makeTool(ToolState state, EditorContainer& editor) {
    switch (state) {
    case ToolState::Edit: return std::make_unique<EditTool>(editor);
    case ToolState::TouchUp: return std::make_unique<TouchUpTool>(editor);
    default: return nullptr;
    }
}
