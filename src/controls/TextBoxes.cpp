/*
 * Reads the boxes through the meta-object, so a box without a `Q_PROPERTY` is left out.
 */
#include "controls/TextBoxes.h"

#include <QMetaProperty>

QList<TextBox> TextBoxes::all() {
    const TextBoxes boxes;
    QList<TextBox> result;
    // Starting at the offset skips the properties inherited from `QObject`.
    for (int index = staticMetaObject.propertyOffset(); index < staticMetaObject.propertyCount(); ++index)
        result << staticMetaObject.property(index).read(&boxes).value<TextBox>();
    return result;
}
