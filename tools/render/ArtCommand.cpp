#include "assets/AssetRegistry.h"
#include "raster/Painting.h"
#include "render/Command.h"
#include "render/ContactSheet.h"
#include "render/ImageFiles.h"

#include <QCollator>
#include <QPainter>
#include <algorithm>

namespace {

constexpr SheetGrid smallCells{.cellSide = 160, .columns = 10, .rows = 6};

void renderArt(const QStringList& arguments) {
    const AssetRegistry* registry = AssetRegistry::named(arguments[0]);
    if (!registry)
        fail("no registry is called " + arguments[0]);
    for (const QString& key : registry->keys())
        writeImage(registry->at(key).image(), arguments[1] + '/' + key + ".png");
}

/// The picture on a ground that shows both dark glyphs and white stickers, repeated that often each way.
Image cellOf(const Picture& picture, int repeats) {
    constexpr int side = smallCells.cellSide;
    const QImage one = picture.rendered(picture.size().scaled(side / repeats, side / repeats, Qt::KeepAspectRatio));
    QRect place({}, one.size() * repeats);
    Image cell = Image::opaque({side, side}, 0xD5DAE3);
    place.moveCenter(cell.rect().center());
    paintOn(cell, [&](QPainter& painter) {
        painter.setBrushOrigin(place.topLeft());
        painter.fillRect(place, one);
    });
    return cell;
}

/// Every picture of the registry, families together and in number order.
PhotoSheet::Filler picturesOf(const AssetRegistry& registry, int repeats = 1) {
    return [&registry, repeats](ContactSheet& sheet, const Image&) {
        QCollator byNumber{QLocale(QLocale::English)};
        byNumber.setNumericMode(true);
        QStringList keys = registry.keys();
        std::sort(keys.begin(), keys.end(), byNumber);
        for (const QString& key : keys)
            sheet.add(key, cellOf(registry.at(key), repeats));
    };
}

const Command art("art REGISTRY DIR", renderArt);

const PhotoSheet sheets[] = {
    {"art-icons", picturesOf(IconsResource), smallCells},
    {"art-interface", picturesOf(InterfaceGlyphs), smallCells},
    {"art-frames", picturesOf(ResourceClass), smallCells},
    {"art-textures", picturesOf(EffectTextures), smallCells},
    {"art-stickers", picturesOf(ShapesEmbed), smallCells},
    {"art-overlays", picturesOf(OverlaysEmbed), smallCells},
    {"art-patterns", picturesOf(PatternsEmbed, 2), smallCells},
    {"art-layouts", picturesOf(LayoutsEmbed), smallCells},
};

} // namespace
