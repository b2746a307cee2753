#pragma once

#include "editor/EditorCategories.h"

#include <memory>

class EditorContainer;
class PhotoTool;

/// The tool behind a category of the editor, other than text and stickers.
std::unique_ptr<PhotoTool> makeTool(ToolState state, EditorContainer& editor);
