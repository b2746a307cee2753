/*
 * Works through a pointer to the current rows, its own or a lent list, so a colour chosen in a
 * lent list is stored in that list.
 */
#include "editor/ColorChoice.h"

void ColorChoice::offer(const std::vector<QRgb>& swatches, QRgb colour) {
    m_ownRows.clear();
    for (const QRgb swatch : swatches)
        m_ownRows.push_back({.color = swatch});
    m_ownRows.push_back({.type = ColorListEntry::Callout, .color = Qt::white});
    show(m_ownRows, colour, 0);
}

void ColorChoice::offerShared(QList<ColorListEntry>& rows, QRgb colour) {
    show(rows, colour, -1);
}

void ColorChoice::choose(int index, const QColor& color) {
    (*m_rows)[index].color = color;
    m_selectedIndex = index;
    // The mask drops the alpha byte: 0xFF336699 is kept as 0x336699.
    m_value = color.rgb() & RGB_MASK;
    emit changed();
    emit picked();
}

void ColorChoice::show(QList<ColorListEntry>& rows, QRgb colour, int indexWithoutMatch) {
    // Searching from the end marks the later of two equal rows.
    const qsizetype match = rows.lastIndexOf(ColorListEntry{.color = colour});
    m_rows = &rows;
    m_value = colour;
    m_selectedIndex = match < 0 ? indexWithoutMatch : static_cast<int>(match);
    emit changed();
}
