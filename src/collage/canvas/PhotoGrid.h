#pragma once

#include "collage/canvas/CellGestures.h"
#include "collage/canvas/PhotoOptionsMenu.h"
#include "collage/model/CollageBackground.h"
#include "collage/photos/CellPhotos.h"
#include "collage/photos/PhotoIntake.h"
#include "items/ItemTools.h"

#include <QTransform>

/// How a cell is seen, in screen pixels from the canvas's corner.
struct CellLook {
    Q_GADGET
    Q_PROPERTY(QRectF rect MEMBER rect)
    Q_PROPERTY(double radius MEMBER radius)
    Q_PROPERTY(bool isEmpty MEMBER isEmpty)

public:
    QRectF rect;
    double radius = 0;
    bool isEmpty = false;
};

/// The collage's canvas: background, cells and items in design units, shown reduced and centred on the screen.
class PhotoGrid : public QObject, public ItemCanvas {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Where the canvas stands on the screen.
    Q_PROPERTY(QRectF area READ area NOTIFY areaChanged)
    Q_PROPERTY(double zoom READ zoom NOTIFY areaChanged)
    Q_PROPERTY(QList<CellLook> cells READ cells NOTIFY cellsChanged)
    /// Its rectangle is empty while no cell is selected.
    Q_PROPERTY(CellLook selectedCell READ selectedCell NOTIFY cellsChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(CellGestures* gestures READ gestures CONSTANT)
    Q_PROPERTY(PhotoOptionsMenu* photoOptionsMenu READ photoOptionsMenu CONSTANT)
    Q_PROPERTY(HostedView itemLayer READ itemLayer CONSTANT)

public:
    PhotoGrid(const Services& services, ToolHost& host, const TemplatePreset& preset);

    Template& layout() { return m_template; }
    CellPhotos& photos() { return m_photos; }
    PhotoIntake& intake() { return m_intake; }
    ItemTools& items() { return m_items; }
    CellGestures* gestures() { return &m_gestures; }
    PhotoOptionsMenu* photoOptionsMenu() { return &m_photoOptionsMenu; }

    /// Keeps the photos, the background and the items.
    void LoadTemplate(const TemplatePreset& preset);
    const CollageBackground& background() const { return m_background; }
    void changeColor(const CollageBackground& background);
    /// Everything but the layout.
    void clearAll();
    /// The finished collage at its design size, once the photos that are on their way have come.
    void getBitmapData(const Reply<Image>& reply);

    QRectF area() const;
    double zoom() const { return m_zoom; }
    /// From design units to a picture of the whole canvas, whose whole pixels may differ a little from the zoom.
    QTransform scaleTo(QSizeF picture) const override;
    /// The step that takes the canvas to its place when the bars take this much of the screen's height, reduced to the
    /// room that they leave.
    Tween::Step moveFor(double topHeight);

    QList<CellLook> cells() const;
    CellLook selectedCell() const;
    bool isBusy() const { return m_intake.isFetching() || m_photos.isLoading(); }

    /// In design units. An empty cell asks for photos, a filled one is selected, the selected one toggles its callout.
    Q_INVOKABLE void tap(QPointF point);
    /// Something other than an item or its options has been pressed.
    Q_INVOKABLE void hideHandles();
    /// The same, and closes the cell's callout.
    void putControlsAway();

    QSizeF layerSize() const override { return m_template.properties().size(); }
    ItemPlacement placeText(QSizeF size) override;
    QPointF placeGoodie(QSizeF size) override;

signals:
    void areaChanged();
    void cellsChanged();
    void backgroundChanged();
    void busyChanged();

private:
    HostedView itemLayer() { return m_items.layer().view(); }
    CellLook lookOf(const TemplateChild& cell) const;
    double zoomActualOrFit() const;
    double zoomForRoom() const;
    void Relayout();
    void answerPictureRequests();

    const Services& m_services;
    Template m_template;
    CollageBackground m_background;
    /// The zoom that fits the layout, and the one shown, which may be less while a tall panel is open.
    double m_fitZoom = 1;
    double m_zoom = 1;
    double m_topHeight;
    CellPhotos m_photos;
    PhotoIntake m_intake;
    CellGestures m_gestures{m_template};
    PhotoOptionsMenu m_photoOptionsMenu;
    ItemTools m_items;
    std::vector<Reply<Image>> m_pictureRequests;
};
