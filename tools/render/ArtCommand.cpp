/*
 * Writes a registry's pictures to PNG files, or lays them out as labelled cells on contact sheets
 * for viewing. The command and the sheets are constants built at start-up; the sheets hold filler
 * functions that draw their cells only when called. Fillers walk the keys in number order and add
 * one cell for each.
 */
#include "assets/AssetRegistry.h"
#include "imaging/blocks/ImageUtils.h"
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
    // The registry is dereferenced from here on, so fail() must not return.
    for (const QString& key : registry->keys())
        writeImage(registry->at(key).image(), arguments[1] + '/' + key + ".png");
}

/// The picture on a ground that shows both dark glyphs and white stickers, repeated that often each way.
Image cellOf(const Picture& picture, int repeats) {
    constexpr int side = smallCells.cellSide;
    // Each copy gets an equal part of the side: with 2 repeats a 200 x 100 picture becomes 80 x
    // 40, and the two by two block 160 x 80.
    const QImage one = picture.rendered(picture.size().scaled(side / repeats, side / repeats, Qt::KeepAspectRatio));
    QRect place({}, one.size() * repeats);
    Image cell = Image::opaque({side, side}, 0xD5DAE3);
    place.moveCenter(cell.rect().center());
    paintOn(cell, [&](QPainter& painter) {
        // An image brush tiles from the brush origin, by default the cell's corner. Without this a
        // centred block would start partway through a copy.
        painter.setBrushOrigin(place.topLeft());
        painter.fillRect(place, one);
    });
    return cell;
}

/// A sticker as its tile shows it, on the catalogue's plate, and as it lands on the middle of the photo.
Image stickerCellOf(const Picture& sticker, const Image& photo) {
    constexpr int side = smallCells.cellSide;
    // Three quarters of 160 is 120, which leaves a margin of 20 on either side of the longer
    // dimension.
    const QImage drawn = sticker.rendered(sticker.size().scaled(side * 3 / 4, side * 3 / 4, Qt::KeepAspectRatio));
    Image cell = Image::opaque({2 * side, side}, cataloguePlate);
    const Image square = ImageUtils::matrixResizeImage(photo, {}, {.mode = ImageUtils::Resize::SquareCrop});
    const Image ground = ImageUtils::matrixResizeImage(square, QSizeF(side, side));
    paintOn(cell, [&](QPainter& painter) {
        // The photo covers the right half only and goes down first, so that the sticker lands on
        // top of it.
        painter.drawImage(side, 0, ground.toQImage());
        for (const int left : {0, side})
            painter.drawImage(QPoint(left + (side - drawn.width()) / 2, (side - drawn.height()) / 2), drawn);
    });
    return cell;
}

QStringList keysInNumberOrder(const AssetRegistry& registry) {
    QCollator byNumber{QLocale(QLocale::English)};
    // Compares digits as numbers, so that a key ending in 2 comes before one ending in 10.
    byNumber.setNumericMode(true);
    QStringList keys = registry.keys();
    std::sort(keys.begin(), keys.end(), byNumber);
    return keys;
}

/// Every picture of the registry, families together and in number order.
PhotoSheet::Filler picturesOf(const AssetRegistry& registry, int repeats = 1) {
    // The registry is captured by reference and must outlive the filler. Its keys are read when
    // the sheet is filled, not when the table below is built.
    return [&registry, repeats](ContactSheet& sheet, const Image&) {
        for (const QString& key : keysInNumberOrder(registry))
            sheet.add(key, cellOf(registry.at(key), repeats));
    };
}

void stickersOn(ContactSheet& sheet, const Image& photo) {
    for (const QString& key : keysInNumberOrder(ShapesEmbed))
        sheet.add(key, stickerCellOf(ShapesEmbed.at(key), photo));
}

const Command art("art REGISTRY DIR", renderArt);

// Sticker cells are two squares wide, hence the doubled cell side and fewer columns. Patterns are
// repeated twice each way, which shows how their edges join.
const PhotoSheet sheets[] = {
    {"art-icons", picturesOf(IconsResource), smallCells},
    {"art-interface", picturesOf(InterfaceGlyphs), smallCells},
    {"art-frames", picturesOf(ResourceClass), smallCells},
    {"art-textures", picturesOf(EffectTextures), smallCells},
    {"art-stickers", stickersOn, {.cellSide = 2 * smallCells.cellSide, .columns = 4, .rows = 8}},
    {"art-overlays", picturesOf(OverlaysEmbed), smallCells},
    {"art-patterns", picturesOf(PatternsEmbed, 2), smallCells},
    {"art-layouts", picturesOf(LayoutsEmbed), smallCells},
};

} // namespace
