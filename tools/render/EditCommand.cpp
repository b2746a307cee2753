#include "imaging/edits/EditingCall.h"
#include "render/Command.h"
#include "render/ContactSheet.h"
#include "render/DisplayCopy.h"
#include "render/ImageFiles.h"

#include <cmath>

namespace {

double amountFrom(const QString& text) {
    bool valid = false;
    const double amount = text.startsWith("0x", Qt::CaseInsensitive) ? text.toUInt(&valid, 16) : text.toDouble(&valid);
    if (!valid || !(std::abs(amount) <= 0xFFFFFF))
        fail("not an amount: " + text);
    return amount;
}

/// For "rotate" the amount is the number of quarter turns. What the editor applies to a working photo of IN's size on
/// the default device; on a display copy, its preview.
void renderEdit(const QStringList& arguments) {
    const double amount = amountFrom(arguments[1]);
    const EditEntry row{.id = arguments[0], .amount = amount, .rotation = static_cast<int>(amount)};
    const Image photo = readPhoto(arguments[2]);
    const Image result = EditingCall().doCall(photo, row, displayFitOf(photo.size()).scale);
    if (result.isNull())
        fail("no edit by an amount is called " + row.id);
    writeImage(result, arguments[3]);
}

void fillSheet(ContactSheet& sheet, const Image& photo) {
    sheet.add("Original", photo);
    EditingCall edits;
    for (EditEntry row : edits.editingArr) {
        row.rotation = 1;
        if (row.hasSlider() && row.def == 0)
            row.amount = row.max / 3;
        if (const Image result = edits.doCall(photo, row); !result.isNull())
            sheet.add(row.hasSlider() ? QString("%1 %2").arg(row.name).arg(row.amount) : row.name, result);
    }
}

const Command edit("edit ID AMOUNT IN OUT", renderEdit);
const PhotoSheet edits("edits", fillSheet);

} // namespace
