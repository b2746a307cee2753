/*
 * Keeps the current row apart from the owner's last one, so that a tap leaves the latter to return
 * to.
 */
#include "controls/lists/ListSelection.h"

void ListSelection::setIndex(int index) {
    m_ownersIndex = index;
    moveTo(index);
}

void ListSelection::tap(int index) {
    if (moveTo(index))
        emit change(index);
    emit itemClick(index);
}

bool ListSelection::moveTo(int index) {
    if (std::exchange(m_index, index) == index)
        return false;
    emit indexChanged();
    return true;
}
