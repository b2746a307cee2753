/*
 * Holds the steps that the collage journeys share: filling the gallery, opening the maker, and
 * going through the editor, text and sticker screens by touch. The canvas can be judged in two
 * ways, from a screenshot or from the picture made for saving.
 */
#include "CollageJourney.h"

#include <QDirIterator>
#include <QQuickWindow>

void CollageJourney::openCollage(const DeviceProfile& device) {
    putInGallery(flat({120, 80}, 0xFF0000), "red.png");
    putInGallery(flat({80, 120}, 0x00FF00), "green.png");
    putInGallery(flat({90, 90}, 0x0000FF), "blue.png");
    putInGallery(flat({200, 50}, 0xFFFF00), "yellow.png");
    putInGallery(quarters({1200, 800}), "quarters.png");
    start(device);
    tap("Collage Maker");
}

void CollageJourney::openCollageWith(const QStringList& fileNames, const DeviceProfile& device) {
    openCollage(device);
    tapCanvas(topLeft);
    pickPhotos(*this, fileNames);
    ASSERT_TRUE(comesToSee("photoOptionsMenu"));
}

QRgb CollageJourney::seenAt(QPointF point) {
    // The point goes from design units through the grid's area and zoom to the stage, and from
    // there to a pixel of the window.
    return screenshot().pixel(stage().topLayer()->mapToScene(onScreen(point)).toPoint());
}

Image CollageJourney::render() {
    std::optional<Image> picture;
    grid().getBitmapData({&grid(), [&](const Image& image) { picture = image; }});
    // The picture may arrive later through the callback, so this waits for it. If it never comes,
    // the test is marked as failed and goes on with an empty image.
    EXPECT_TRUE(eventually([&] { return picture.has_value(); }));
    return picture.value_or(Image());
}

void CollageJourney::slide(const QString& slider, double value) {
    const QQuickItem& item = reach(slider);
    QPointF finger = boundsOf(*item.findChild<QQuickItem*>("thumb")).center();
    press(finger);
    // The thumb only moves right, in steps of 3, so the value must not lie below the present one.
    // The screen's width ends the loop if the value is never reached, and the exact comparison
    // then fails.
    while (item.property("value").toDouble() < value && finger.x() < stage().gLength().applicationWidth)
        moveTo(finger += QPointF(3, 0), 16);
    release();
    ASSERT_EQ(item.property("value").toDouble(), value);
}

void CollageJourney::editSelectedPhotoToGrey() {
    tap("photoEditorButton");
    tap("Edit");
    tap("Saturation");
    const QRectF slider = boundsOf(reach("s1slider"));
    // Letting go at the screen's left edge takes the thumb to the low end of the slider, where no
    // colour is left.
    drag(boundsOf("thumb").center(), {0, slider.center().y()});
    tap("Apply");
    back();
    tap("Done");
    ASSERT_EQ(shell().currentState(), ViewState::Collage);
}

void CollageJourney::addText(const QString& wording) {
    tap("Text");
    type(wording);
    tap("Done");
    back();
}

void CollageJourney::addSticker() {
    tap("Stickers");
    tap("Love");
    // The tile's name is what follows the first slash of its key.
    tap(grid().items().goodiesTool().tiles().first().section('/', 1));
    back();
    back();
}

QStringList CollageJourney::temporaryFiles() {
    QStringList files;
    // Hidden files and subfolders are searched too, so a leftover cannot be missed there.
    for (QDirIterator found(folders().documents, {"_collage_*"}, QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
         found.hasNext();)
        files << found.next();
    return files;
}

INSTANTIATE_TEST_SUITE_P(On, CollageJourney, bothPlatforms(), platformName);
