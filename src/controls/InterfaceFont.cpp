/*
 * Walks the item tree below `root`, parent before children, and renews the fallback families of
 * matching fonts.
 */
#include "controls/InterfaceFont.h"

#include <QGuiApplication>
#include <QQuickItem>

void refreshInterfaceFont(QQuickItem& root) {
    if (const QVariant property = root.property("font"); property.isValid()) {
        const QFont current = QGuiApplication::font();
        if (auto font = property.value<QFont>(); font.family() == current.family()) {
            // Only the family list changes; size and weight stay as the item set them.
            font.setFamilies(current.families());
            root.setProperty("font", font);
        }
    }
    for (QQuickItem* child : root.childItems())
        refreshInterfaceFont(*child);
}
