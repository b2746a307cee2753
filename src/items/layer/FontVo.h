#pragma once

#include <QString>
#include <QtGui/qrgb.h>

/// The style of a text item. It starts as that of a first text.
struct FontVo {
    /// One of the app's fonts or a family of the device; empty for the device's default font.
    QString fontName = "Open Sans";
    /// In design pixels.
    int fontSize = 40;
    QRgb fontColor = 0xFFFFFF;
    Qt::AlignmentFlag align = Qt::AlignLeft;
    /// These two choose the face of a device font. The app's fonts have one face each.
    bool isBold = true;
    bool isItalic = false;
    QRgb bgColor = 0xFFFFFF;
    bool bgTransparent = true;

    bool operator==(const FontVo&) const = default;
};
