#include "imaging/touchup/TouchUpActions.h"
#include "imaging/touchup/TouchUpEntry.h"
#include "render/Command.h"
#include "render/ContactSheet.h"
#include "render/ImageFiles.h"

namespace {

Image atStartValues(const TouchUpEntry& row, const Image& photo) {
    return TouchUpActions::run(row.id, photo, {.intensity = row.intval, .colour = row.defcolor});
}

void renderTouchUp(const QStringList& arguments) {
    for (const TouchUpEntry& row : touchUpCatalogue())
        if (row.id == arguments[0])
            return writeImage(atStartValues(row, readPhoto(arguments[1])), arguments[2]);
    fail("no touch-up is called " + arguments[0]);
}

void fillSheet(ContactSheet& sheet, const Image& photo) {
    sheet.add("Original", photo);
    for (const TouchUpEntry& row : touchUpCatalogue())
        sheet.add(row.name, atStartValues(row, photo));
}

const Command touchUp("touchup ID IN OUT", renderTouchUp);
const PhotoSheet touchUps("touchups", fillSheet);

} // namespace
