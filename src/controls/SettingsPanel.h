#pragma once

#include "controls/HostedView.h"

#include <functional>
#include <optional>

/// What the settings panel at the bottom of the editor or the collage shows.
enum class SettingsState {
    Def,
    S1,
    Color,
    Crop,
    Rotate,
    Painting,
    Goodies,
    GoodieSettings,
    FontSelection,
    TextColor,
    TextAlign,
    Overlays,
    OverlaysSetting,
    Adjust,
    TextureCat,
    Textures,
    Templates,
};

/// The four heights of the settings panel.
enum class PanelRow { Default, Color2Slider, Slider3, Slider3Toggle };

constexpr PanelRow panelRowOf(SettingsState state) {
    switch (state) {
    case SettingsState::TextColor:
    case SettingsState::OverlaysSetting: return PanelRow::Color2Slider;
    case SettingsState::Goodies:
    case SettingsState::FontSelection:
    case SettingsState::Templates:
    case SettingsState::Textures:
    case SettingsState::Overlays: return PanelRow::Slider3Toggle;
    default: return PanelRow::Default;
    }
}

/// A request for a settings panel. Its views are made anew each time that it opens.
struct SettingsPanel {
    SettingsState state = SettingsState::Def;
    HostedView content;
    /// Tabs or switches for the header bar; the view is given the whole bar and places itself in it.
    HostedView headerControls = {};
    /// Only where the height does not follow from the state.
    std::optional<PanelRow> row = {};
    /// Runs when the panel has come into place, just before its views are made; never if it is closed first.
    std::function<void()> commit = {};
};
