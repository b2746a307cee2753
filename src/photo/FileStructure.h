#pragma once

#include <QByteArray>
#include <QSize>

// What makes a picture file costly to decode, besides the size that its reader reports.

/// How a JPEG file's pixels are spread over scans. The decoder passes over the whole picture for each.
struct JpegScans {
    explicit JpegScans(const QByteArray& jpeg);

    int count = 0;
    /// No scan holds whole pixels, so the decoder keeps the picture at full size however small the result.
    bool arePartial = false;
    /// The file ends before its end marker: its last scan, or the scans after it, are missing.
    bool isCutShort = true;
};

/// The size of a GIF file's background, which is decoded even where the reader reports only the first frame.
QSize gifScreenOf(const QByteArray& gif);

/// Only the chunks of a PNG file that make its pixels. For the others the decoder takes as much memory as they claim,
/// and unpacks texts to a thousand times their size.
QByteArray withoutMetadata(const QByteArray& png);
