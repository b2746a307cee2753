#include "imaging/frames/FramesAction.h"
#include "render/Command.h"
#include "render/ContactSheet.h"
#include "render/ImageFiles.h"

#include <algorithm>

namespace {

/// What the editor applies when the user changes no setting.
Image framedAtStart(const Image& photo, FrameEntry row) {
    row.isBig = true;
    const WindowRange range = FramesAction::windowRange(photo.size(), row);
    return FramesAction::doCall(photo, row, range.isOpen ? std::optional(range.positionDef) : std::nullopt);
}

void renderFrame(const QStringList& arguments) {
    const std::vector<FrameEntry> rows = frameCatalogue();
    const auto row = std::ranges::find(rows, arguments[0], &FrameEntry::name);
    if (row == rows.end())
        fail("no frame is called " + arguments[0]);
    writeImage(framedAtStart(readImage(arguments[1]), *row), arguments[2]);
}

void fillSheet(ContactSheet& sheet, const Image& photo) {
    for (const FrameEntry& row : frameCatalogue())
        sheet.add(row.name, framedAtStart(photo, row));
}

const Command frame("frame NAME IN OUT", renderFrame);
const PhotoSheet frames("frames", fillSheet);

} // namespace
