#include "bench/Suite.h"
#include "photo/PhotoDecoder.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImage>

namespace {

QByteArray jpegIn(const QColorSpace& space) {
    QImage picture = fullPhoto().toQImage();
    picture.setColorSpace(space);
    QBuffer file;
    picture.save(&file, "jpeg", 95);
    return file.data();
}

void measureIntake(const QString& name, const QColorSpace& space) {
    // The same pixels in both files: only the profile differs, and it costs what converting by it costs.
    measure("intake/" + name, [space, file = QByteArray()]() mutable {
        if (file.isEmpty())
            file = jpegIn(space);
        return decodePhoto(file, {.box = fullPhoto().size()});
    });
}

const Suite intake([] {
    measureIntake("untagged", QColorSpace());
    measureIntake("display_p3", QColorSpace::DisplayP3);
});

} // namespace
