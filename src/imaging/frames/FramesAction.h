#pragma once

#include "imaging/frames/FrameEntry.h"

/// How far the photo window of a card frame can slide along the photo, in the units of `FramesAction::doCall`.
struct WindowRange {
    double positionDef = 0;
    double positionMax = 0;
    /// There is room enough to offer a choice.
    bool isOpen = false;
};

/// The frame catalogue, and the dispatcher that draws a frame around or over a photo.
class FramesAction {
public:
    std::vector<FrameEntry> framesArray = frameCatalogue();

    /// The framed photo, opaque. `position` moves the photo window of a card: it is a fraction of the photo's longer
    /// side, but in pixels for `PolaroidAcpect` on a photo that is not portrait.
    /// Throws std::bad_alloc when the result is too large, and std::out_of_range when the row's picture is missing.
    static Image doCall(const Image& photo, const FrameEntry& row, std::optional<double> position = {});

    /// Closed for a frame that shows the whole photo.
    static WindowRange windowRange(QSize photo, const FrameEntry& row);
};
