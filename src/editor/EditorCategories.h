#pragma once

#include <array>

/// The states of the tool strip, one for each category.
enum class ToolState { Effect, Edit, TouchUp, Frame, Overlay, Text, Goodies };

/// A row of the editor's category list.
struct EditorCategory {
    /// Where the apply button shows while a change is pending.
    enum Applies {
        Anywhere,
        /// The change lasts only as long as its panel.
        InPanel,
        /// The panels only style the items that are applied from the strip.
        InStrip,
    };

    ToolState ids;
    const char* src;
    const char* lang;
    const char* analyticsLabel;
    Applies applies;
};

inline constexpr std::array<EditorCategory, 7> EditorCategories{{
    {ToolState::Effect, "effects", "effects", "EFFECTS", EditorCategory::Anywhere},
    {ToolState::Edit, "edit", "edit", "EDIT", EditorCategory::InPanel},
    {ToolState::TouchUp, "touchup", "touchup", "TOUCHUP", EditorCategory::InPanel},
    {ToolState::Frame, "frames", "frames", "FRAMES", EditorCategory::Anywhere},
    {ToolState::Overlay, "overlays", "overlays", "OVERLAY", EditorCategory::Anywhere},
    {ToolState::Text, "text", "text", "TEXT", EditorCategory::InStrip},
    {ToolState::Goodies, "goodies", "stickers", "GOODIES", EditorCategory::InStrip},
}};
