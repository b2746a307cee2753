#include "imaging/effects/CallEffects.h"
#include "render/Command.h"
#include "render/ContactSheet.h"
#include "render/DisplayCopy.h"
#include "render/ImageFiles.h"

#include <algorithm>

namespace {

/// What the editor applies to a working photo of IN's size on the default device; on a display copy, its preview.
void renderEffect(const QStringList& arguments) {
    const QString& id = arguments[0];
    CallEffects effects;
    const auto row = std::ranges::find(effects.effectArr, id, &EffectEntry::id);
    const Image photo = readPhoto(arguments[1]);
    const Image& result =
        effects.doCall(photo, row != effects.effectArr.end() ? *row : EffectEntry{id}, {}, displayFitOf(photo.size()));
    if (result.isNull())
        fail("no effect is called " + id);
    writeImage(result, arguments[2]);
}

void fillSheet(ContactSheet& sheet, const Image& photo) {
    sheet.add("Original", photo);
    CallEffects effects;
    for (const EffectEntry& row : effects.effectArr)
        sheet.add(QString("%1 (%2)").arg(row.name, row.id), effects.doCall(photo, row));
}

const Command effect("effect ID IN OUT", renderEffect);
const PhotoSheet effects("effects", fillSheet);

} // namespace
