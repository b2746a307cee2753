#pragma once

#include "editor/EditorCategories.h"

#include <memory>

class EditorContainer;
class PhotoTool;

/// The tool behind a category of the editor.
std::unique_ptr<PhotoTool> makeTool(ToolState state, EditorContainer& editor);
