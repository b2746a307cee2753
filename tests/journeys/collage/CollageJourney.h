#pragma once

#include "app/NewSmartPhone.h"
#include "support/Journey.h"

/// The collage maker with red.png, green.png, blue.png, yellow.png and quarters.png in the gallery.
/// Points are in the collage's design units.
class CollageJourney : public JourneyOnBothPlatforms {
protected:
    // The centres of the first layout's cells, which are filled in this order.
    static constexpr QPoint topLeft{392, 392};
    static constexpr QPoint topRight{1144, 392};
    static constexpr QPoint bottomLeft{392, 1144};
    static constexpr QPoint bottomRight{1144, 1144};

    void openCollage(const DeviceProfile& device);
    /// Ends with the first cell selected and its callout open.
    void openCollageWith(const QStringList& fileNames, const DeviceProfile& device = desktop());

    PhotoGrid& grid() { return *app().collage().photoGrid(); }
    QPointF onScreen(QPointF point) { return grid().area().topLeft() + point * grid().zoom(); }
    void tapCanvas(QPointF point) { tap(onScreen(point)); }
    void dragOnCanvas(QPointF from, QPointF to) { drag(onScreen(from), onScreen(to)); }
    QRgb seenAt(QPointF point);
    /// What the save sheet would be given.
    Image render();
    /// Drags a slider's thumb until it shows the value.
    void slide(const QString& slider, double value);
    void editSelectedPhotoToGrey();
    /// Both end with the categories showing.
    void addText(const QString& wording);
    void addSticker();
    QRectF itemBounds(int index) { return grid().items().layer().freeItemsArray().at(index)->bounds(); }
    QStringList temporaryFiles();
};
