#pragma once

#include "collage/model/Template.h"
#include "platform/Clock.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// Pans and pinches a photo, and lets it snap back. A pan works on the photo on which it was pressed, which it selects,
/// and a pan that runs past the cell's edge lifts the photo out, to be dropped on another cell. A pinch works on the
/// selected photo. Points and steps are in the canvas's design units.
class CellGestures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool openedDragDrop READ openedDragDrop NOTIFY dragChanged)
    Q_PROPERTY(Image dragImage READ dragImage NOTIFY dragChanged)
    Q_PROPERTY(QPointF pointer MEMBER m_pointer NOTIFY moved)

public:
    explicit CellGestures(Template& layout);

    /// Where a cell's photo is seen, which may be where it cannot stay.
    QRectF shownRect(const TemplateChild& cell) const;
    bool openedDragDrop() const { return m_phase == Phase::Drag; }
    /// A pan, a drag or a pinch has hold of a photo.
    bool holdsPhoto() const { return m_phase != Phase::Idle; }
    Image dragImage() const;

    /// Where the finger that may begin a pan has come down.
    Q_INVOKABLE void press(QPointF point);
    Q_INVOKABLE void onBitmapMove(QPointF pointer, QPointF step);
    /// Drops a photo that is being dragged.
    Q_INVOKABLE void panEnd();
    Q_INVOKABLE void transformIt(double factor);
    Q_INVOKABLE void transformEnd();

signals:
    /// A pan or a pinch has taken hold of a photo.
    void began();
    void moved();
    void dragChanged();

private:
    enum class Phase { Idle, Pan, Drag, Pinch };

    /// The selected cell, with the gesture begun if none was running; null when nothing is selected.
    const TemplateChild* hold(Phase gesture);
    /// The cell of the photo that was pressed, selected; null when the press landed on no photo.
    const TemplateChild* holdPressed();
    void setPhase(Phase phase);
    /// Without a way to settle, the cell keeps the placement that it had.
    void snapBack(void (TemplateChild::*settle)(const QRectF&));

    Template& m_template;
    Phase m_phase = Phase::Idle;
    /// The photo that is held or snapping back, and where it is seen.
    PhotoId m_loosePhoto = PhotoId::None;
    QRectF m_looseRect;
    /// How far the finger has gone where the photo could not follow, on each axis since the photo last moved on it.
    QPointF m_refused;
    /// Some step of the pan has moved the photo.
    bool m_hasPanned = false;
    /// The photo was shown covering its cell when the pan began. One that was still short of it, sliding back from a
    /// pinch, is panned where it is seen and never lifts: what its smallness refuses is no heading for another cell.
    bool m_mayLift = false;
    /// The photo on which the last press landed.
    PhotoId m_pressed = PhotoId::None;
    QPointF m_pointer;
    Tween m_snap;
};
