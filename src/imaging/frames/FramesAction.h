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
    /// `sourceScale`, how many of the source's pixels stand for one of the display copy's, is given for a copy of the
    /// photo at another size.
    static Image drawnFor(const Image& source, const FrameEntry& row, const DisplayFit& display,
                          std::optional<double> share = {}, std::optional<double> sourceScale = {});
    /// The size of what `drawnFor` gives on the working photo of that size, without drawing it.
    static QSize drawnSize(QSize photo, const FrameEntry& row, const DisplayFit& display,
                           std::optional<double> share = {});
    /// How large a copy of the photo `shownOnceApplied` draws from, in the copy's pixels to one of the display copy's:
    /// a whole number of them to each pixel of the applied picture's display copy in `box`, or the working photo's own
    /// scale where that copy would be no smaller.
    static double previewScale(const FrameEntry& row, const DisplayFit& display, QSize box,
                               std::optional<double> share = {});
    /// The frame as the display copy of its full-size result in `box` will be, pixel for pixel: its size, and its
    /// pixels at the same places. It is drawn from `copy`, the photo reduced to `copyScale` of its pixels to one of the
    /// display copy's: the display copy would have to be enlarged for a frame that shows the photo larger than it, and
    /// a frame that reduces the photo drawn on it would reduce it twice at the display's size, once more than Apply.
    static Image shownOnceApplied(const Image& copy, double copyScale, const FrameEntry& row, const DisplayFit& display,
                                  QSize box, std::optional<double> share = {});

    /// Where the window slider of a card starts on a display copy of this size, as a share of its range; none when
    /// the slider is closed.
    static std::optional<double> startShare(QSize display, const FrameEntry& row);

    /// Closed for a frame that shows the whole photo.
    static WindowRange windowRange(QSize photo, const FrameEntry& row);

private:
    /// A source of the frame and how it stands to the display copy.
    struct Drawing {
        DisplayFit display;
        QSize source;
        /// How many of the source's pixels stand for one of the display copy's.
        double scale;
        /// The photo's size in the source's pixels.
        QSizeF whole;

        static Drawing on(QSize source, const DisplayFit& display, std::optional<double> sourceScale = {});
        /// The card's window on the display copy.
        QRect shownWindow(const FrameEntry& row, std::optional<double> share) const;
    };
};
