/*
 * Makes the registered photo sheets from one photo, all into the same folder.
 */
#include "render/Command.h"
#include "render/ContactSheet.h"
#include "render/ImageFiles.h"

namespace {

const Command sheets("sheets PHOTO DIR",
                     [](const QStringList& arguments) { PhotoSheet::saveAll(readPhoto(arguments[0]), arguments[1]); });

} // namespace
