#pragma once

#include <QDataStream>
#include <QIODevice>
#include <QSize>

/// A minimal DNG file of a red scene, stored lying on its side (orientation 6).
inline QByteArray redRawFile(QSize stored) {
    enum Type : quint16 { Byte = 1, Short = 3, Long = 4 };
    struct Tag {
        quint16 id;
        Type type;
        quint32 count;
        int value;
    };
    constexpr int pixelsAt = 256;
    const QList<Tag> tags{
        {256, Long, 1, stored.width()},
        {257, Long, 1, stored.height()},
        {258, Short, 1, 16},                                  // bits to a sample
        {259, Short, 1, 1},                                   // no compression
        {262, Short, 1, 32803},                               // a colour filter array
        {273, Long, 1, pixelsAt},                             // where the one strip is
        {274, Short, 1, 6},                                   // orientation
        {277, Short, 1, 1},                                   // samples to a pixel
        {279, Long, 1, 2 * stored.width() * stored.height()}, // the strip's length
        {33421, Short, 2, 0x00020002},                        // the filter repeats 2 x 2
        {33422, Byte, 4, 0x02010100},                         // red, green, green, blue
        {50706, Byte, 4, 0x00000401},                         // DNG 1.4
    };

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16{0x4949} << quint16{42} << quint32{8} << static_cast<quint16>(tags.size());
    for (const Tag& tag : tags)
        out << tag.id << quint16{tag.type} << tag.count << tag.value;
    while (bytes.size() < pixelsAt)
        out << quint8{0};
    for (int y = 0; y < stored.height(); ++y) {
        for (int x = 0; x < stored.width(); ++x)
            out << static_cast<quint16>(x % 2 == 0 && y % 2 == 0 ? 60000 : 0);
    }
    return bytes;
}
