#include "raster/SrgbTag.h"

#include <QColorSpace>

QImage taggedSrgb(const QImage& picture) {
    // A picture of its own, since giving a shared one a colour space would copy its pixels.
    QImage view(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(), picture.format());
    view.setColorTable(picture.colorTable());
    view.setColorSpace(QColorSpace::SRgb);
    return view;
}
