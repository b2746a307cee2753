#pragma once

#include "imaging/blocks/DisplayFit.h"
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
    /// A size that the row or the drawing gives in pixels (the amount, a shadow, a card's cap) is meant on the display
    /// copy: `scale` is how many of the photo's pixels stand for one of the display copy's, so that the full-size photo
    /// is framed as its preview was.
    /// Throws std::bad_alloc when the result is too large, and std::out_of_range when the row's picture is missing.
    static Image doCall(const Image& photo, const FrameEntry& row, std::optional<double> position = {},
                        double scale = 1);

    /// How many of the result's pixels `doCall` gives to one of the photo's, along each side. A card shows only a
    /// window of the photo, at this scale.
    static double photoScale(QSize photo, const FrameEntry& row, double scale = 1);

    /// The frame as the editor draws it on `source`: the display copy `display`, or the working photo that it shows.
    /// `share` places a card's window at that share of its range; without one the card takes its own window. The
    /// window is found on the display copy, and the working photo's card shows the photo's pixels nearest to it.
    static Image drawnFor(const Image& source, const FrameEntry& row, const DisplayFit& display,
                          std::optional<double> share = {});

    /// Where the window slider of a card starts on a display copy of this size, as a share of its range; none when
    /// the slider is closed.
    static std::optional<double> startShare(QSize display, const FrameEntry& row);

    /// Closed for a frame that shows the whole photo.
    static WindowRange windowRange(QSize photo, const FrameEntry& row);
};
