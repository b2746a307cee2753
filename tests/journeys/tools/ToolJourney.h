#pragma once

#include "journeys/editor/EditorJourney.h"

/// A journey through the tool panels.
class ToolJourney : public EditorJourney {
protected:
    static constexpr QSize photoSize{2000, 1500};

    /// Takes a slider's thumb along its track until its tip shows the value, or the first one past it.
    void slide(const QString& name, double value);
    double valueOf(const QString& slider) { return reach(slider).property("value").toDouble(); }

    Image preview();
    const Image& step() { return history().readedBitmapData(); }
};
