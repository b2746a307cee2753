#pragma once

#include <QByteArrayView>
#include <optional>

/// Reads the EXIF orientation from the bytes of a JPEG file, in place. Damaged data yields what was found before it.
class ExifData {
public:
    explicit ExifData(QByteArrayView file);

    /// The value of the "Orientation" tag, 1 to 8 in a sound file.
    std::optional<quint32> orientation() const;

private:
    /// What one image file directory holds of interest.
    struct Directory {
        std::optional<quint32> orientation;
        quint32 exifOffset = 0;
        quint32 nextOffset = 0;
    };

    Directory readDirectory(qint64 offset) const;
    std::optional<quint32> number(qint64 offset, int width) const;

    /// From the first byte of the TIFF header, where offsets count from; empty without an EXIF block.
    QByteArrayView m_tiff;
};
