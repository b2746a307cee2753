#pragma once

/// What shows under the pop-ups.
enum class ViewState { Voy, PhotoEditor, Collage };

/// The one-time help screens.
enum class GestureHelp { Zoom, TouchUp, FlashSpot, Paint, Collage, CollageMultiple, Effects };
