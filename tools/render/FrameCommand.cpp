/*
 * Draws catalogue frames at their start values, for one named frame or for a sheet of them all.
 * Both ways go through framedAtStart, which works out the photo's fit to the default display and
 * leaves the drawing to FramesAction.
 */
#include "render/FrameCommand.h"

#include "imaging/frames/FramesAction.h"
#include "render/Command.h"
#include "render/ContactSheet.h"
#include "render/DisplayCopy.h"
#include "render/ImageFiles.h"

#include <algorithm>

namespace {

/// The row as the editor draws it on a photo of this size.
FrameEntry drawnOn(QSize photo, FrameEntry row) {
    row.isBig = photo != displayFitOf(photo).size;
    return row;
}

} // namespace

Image framedAtStart(const Image& source, const FrameEntry& row, const DisplayFit& display) {
    FrameEntry drawn = row;
    // A source of exactly the display copy's size is drawn as the preview, and one of another size
    // as the big result.
    drawn.isBig = source.size() != display.size;
    // The start share comes from the display size, not the source's, so a preview and its full
    // result get the same one.
    return FramesAction::drawnFor(source, drawn, display, FramesAction::startShare(display.size, row));
}

Image framedAtStart(const Image& photo, const FrameEntry& row) {
    return framedAtStart(photo, row, displayFitOf(photo.size()));
}

double photoScaleAtStart(QSize photo, const FrameEntry& row) {
    return FramesAction::photoScale(photo, drawnOn(photo, row), displayFitOf(photo).scale);
}

namespace {

void renderFrame(const QStringList& arguments) {
    // The local copy has to outlive row, which is an iterator into it.
    const std::vector<FrameEntry> rows = frameCatalogue();
    const auto row = std::ranges::find(rows, arguments[0], &FrameEntry::name);
    if (row == rows.end())
        fail("no frame is called " + arguments[0]);
    writeImage(framedAtStart(readPhoto(arguments[1]), *row), arguments[2]);
}

void fillSheet(ContactSheet& sheet, const Image& photo) {
    for (const FrameEntry& row : frameCatalogue())
        sheet.add(row.name, framedAtStart(photo, row));
}

const Command frame("frame NAME IN OUT", renderFrame);
const PhotoSheet frames("frames", fillSheet);

} // namespace
