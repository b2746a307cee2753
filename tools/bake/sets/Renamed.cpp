#include "bake/Generator.h"

#include <QtEndian>
#include <stdexcept>

namespace {

// An OpenType font is a list of tables, each named in a directory of 16-byte rows after a 12-byte header, and each
// with a checksum of its own. The naming table holds 12-byte records that point into the strings after them.
constexpr int headerSize = 12;
constexpr int rowSize = 16;
constexpr int recordSize = 12;
enum NameId : quint16 { Family = 1, FullName = 4, TypographicFamily = 16 };

quint16 u16(const QByteArray& bytes, qsizetype at) {
    if (at < 0 || at + 2 > bytes.size())
        throw std::runtime_error("the font is cut short");
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray& bytes, qsizetype at) {
    return quint32(u16(bytes, at)) << 16 | u16(bytes, at + 2);
}

void put16(QByteArray& bytes, quint16 value) {
    const quint16 big = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char*>(&big), 2);
}

void put32(QByteArray& bytes, quint32 value) {
    put16(bytes, quint16(value >> 16));
    put16(bytes, quint16(value));
}

/// The sum of the bytes taken as big-endian 32-bit words, the last padded with zeros.
quint32 checksum(QByteArray bytes) {
    bytes.append((4 - bytes.size() % 4) % 4, '\0');
    quint32 sum = 0;
    for (qsizetype at = 0; at < bytes.size(); at += 4)
        sum += u32(bytes, at);
    return sum;
}

struct Name {
    quint16 platform, encoding, language, id;
    QByteArray text;

    /// Windows and Unicode names are UTF-16; the old Macintosh ones are single bytes.
    QString decoded() const {
        if (platform == 1)
            return QString::fromLatin1(text);
        QString string;
        for (qsizetype at = 0; at + 1 < text.size(); at += 2)
            string += QChar(u16(text, at));
        return string;
    }

    void encode(const QString& string) {
        text.clear();
        for (const QChar letter : string) {
            if (platform == 1)
                text += char(letter.toLatin1());
            else
                put16(text, letter.unicode());
        }
    }
};

std::vector<Name> namesOf(const QByteArray& table) {
    if (u16(table, 0) != 0)
        throw std::runtime_error("the font's names have a layout that is not read here");
    const quint16 count = u16(table, 2);
    const quint16 strings = u16(table, 4);
    std::vector<Name> names;
    for (int index = 0; index < count; ++index) {
        const qsizetype at = 6 + qsizetype(index) * recordSize;
        const qsizetype start = strings + u16(table, at + 10);
        const quint16 length = u16(table, at + 8);
        if (start + length > table.size())
            throw std::runtime_error("a name of the font lies outside it");
        names.push_back(
            {u16(table, at), u16(table, at + 2), u16(table, at + 4), u16(table, at + 6), table.mid(start, length)});
    }
    return names;
}

QByteArray tableOf(const std::vector<Name>& names) {
    QByteArray table;
    QByteArray strings;
    put16(table, 0);
    put16(table, quint16(names.size()));
    put16(table, quint16(6 + names.size() * recordSize));
    for (const Name& name : names) {
        for (const quint16 field :
             {name.platform, name.encoding, name.language, name.id, quint16(name.text.size()), quint16(strings.size())})
            put16(table, field);
        strings += name.text;
    }
    return table + strings;
}

/// The naming table with the family's own name changed to `family` wherever a name begins with it.
QByteArray renamedTable(const QByteArray& table, const QString& family) {
    std::vector<Name> names = namesOf(table);
    QString old;
    for (const NameId id : {TypographicFamily, Family})
        for (const Name& name : names)
            if (old.isEmpty() && name.id == id)
                old = name.decoded();
    if (old.isEmpty())
        throw std::runtime_error("the font has no family name");
    for (Name& name : names)
        if ((name.id == Family || name.id == FullName || name.id == TypographicFamily) &&
            name.decoded().startsWith(old))
            name.encode(family + name.decoded().mid(old.size()));
    return tableOf(names);
}

/// The font again with the naming table replaced, its tables in the same order, and every checksum made anew.
QByteArray withNames(const QByteArray& font, const QString& family) {
    const quint16 count = u16(font, 4);
    QByteArray head = font.left(headerSize);
    QByteArray body;
    qsizetype headAt = -1;
    const qsizetype bodyStart = headerSize + qsizetype(count) * rowSize;
    for (int index = 0; index < count; ++index) {
        const qsizetype row = headerSize + qsizetype(index) * rowSize;
        const QByteArray tag = font.mid(row, 4);
        const qsizetype start = u32(font, row + 8);
        const qsizetype length = u32(font, row + 12);
        if (start + length > font.size())
            throw std::runtime_error("a table of the font lies outside it");
        QByteArray table = font.mid(start, length);
        if (tag == "name")
            table = renamedTable(table, family);
        if (tag == "head") {
            headAt = bodyStart + body.size();
            table.replace(8, 4, QByteArray(4, '\0')); // the whole font's adjustment, made below
        }
        head += tag;
        put32(head, checksum(table));
        put32(head, quint32(bodyStart + body.size()));
        put32(head, quint32(table.size()));
        body += table;
        body.append((4 - body.size() % 4) % 4, '\0');
    }
    if (headAt < 0)
        throw std::runtime_error("the font has no header table");
    QByteArray whole = head + body;
    constexpr quint32 magic = 0xB1B0AFBA;
    const quint32 adjustment = qToBigEndian(magic - checksum(whole));
    whole.replace(headAt + 8, 4, reinterpret_cast<const char*>(&adjustment), 4);
    return whole;
}

/// `renamed FILE FAMILY`: a font under another family name, so that a face of a weight that a family of the device
/// lacks joins that family, and a text of that weight finds it there beside the device's own faces.
const Generator renamed("renamed", [](const Recipe& recipe) {
    const Artwork font = Artwork::file(recipe.argument(0));
    return Artwork{withNames(font.bytes, recipe.argument(1)), font.suffix};
});

} // namespace
