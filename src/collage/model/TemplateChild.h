#pragma once

#include "collage/model/CellPhoto.h"

#include <QRectF>
#include <optional>

class QPainterPath;

/// One rounded cell of a collage, and where its photo lies in it. The photo always covers the cell: a gesture works on
/// a rectangle of its own, and hands that in when it ends. Everything is in the canvas's design units.
class TemplateChild {
public:
    /// The longest that a photo's shorter side may be zoomed to, and while the fingers are still down.
    static constexpr double MAX_CHILD_IMAGE_SCALE_SIZE = 1550;
    static constexpr double MAX_PINCHED_SIZE = 1.3 * MAX_CHILD_IMAGE_SCALE_SIZE;

    /// Keeps the photo's zoom while that still covers the cell.
    void layOut(const QRectF& rect, double roundness, double gap);
    const QRectF& rect() const { return m_rect; }
    double cornerRadius() const;
    QPainterPath outline() const;

    /// Null for an empty cell.
    const CellPhoto* photo() const { return m_photo ? &*m_photo : nullptr; }
    /// There is a photo, and it has been read at least once.
    bool showsPhoto() const { return m_photo && !m_photo->size.isEmpty(); }
    /// Where all of the photo lies.
    QRectF photoRect() const;

    /// Takes the place of any other photo, cover-fitted and panned as that one was.
    void addItem(CellPhoto photo);
    void removeBitmap();
    /// A quarter turn clockwise, which centres the photo.
    void rotater();
    /// Lets go of the pixels, unless there is no file to read them from again.
    void backupAndDisposeBitmap();
    /// Takes the pixels as the file holds them, and redoes the turns. The placement stays.
    void reBackupBitmapData(const Image& fromFile);

    /// One step of a pan: where the photo goes, and the part of the step that it could not take.
    struct Pan {
        QRectF photo;
        QPointF dropped;
    };
    /// `photo` moved by the step along each axis as far as it keeps the cell covered. One that is shown short of the
    /// cell, as it slides back from a pinch, moves on an axis only where it bares no more of the cell than it does.
    Pan panned(const QRectF& photo, QPointF step) const;
    /// `photo` scaled about the cell's centre, unless that makes it too large.
    QRectF pinched(const QRectF& photo, double factor) const;
    /// Both put the photo at the nearest place and zoom that are allowed. A pan may end at another zoom than the
    /// cell's, begun while a pinch slid back; the point at the cell's centre then stays there.
    void endPan(const QRectF& photo);
    void endPinch(const QRectF& photo);

private:
    double coverScale(QSizeF box) const;
    void fitAfresh();
    void refit();
    void rememberPan(QPointF topLeft);
    /// The nearest corner from which the photo covers the cell.
    QPointF covering(QPointF topLeft) const;
    QSizeF shownSize() const;

    QRectF m_rect;
    double m_roundness = 0;
    double m_gap = 0;
    std::optional<CellPhoto> m_photo;
    double m_scale = 1;
    /// The zoom that the user has pinched to.
    std::optional<double> m_currentScaleValue;
    /// The photo's corner from the cell's, as shares of the photo's shown size. Without one it is centred.
    std::optional<QPointF> m_pan;
};
