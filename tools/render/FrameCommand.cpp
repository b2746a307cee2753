#include "render/FrameCommand.h"

#include "imaging/frames/FramesAction.h"
#include "render/Command.h"
#include "render/ContactSheet.h"
#include "render/DisplayCopy.h"
#include "render/ImageFiles.h"

#include <algorithm>

Image framedAtStart(const Image& photo, FrameEntry row) {
    const QSize display = displayFitOf(photo.size()).size;
    row.isBig = photo.size() != display;
    return FramesAction::drawnFor(photo, row, display, FramesAction::startShare(display, row));
}

namespace {

void renderFrame(const QStringList& arguments) {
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
