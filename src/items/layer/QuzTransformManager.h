#pragma once

#include "items/layer/FreeItem.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The border and the corner handle of a layer's active item: a drag on the item moves it, and a drag on the handle
/// turns and scales it about its centre. Points are in layer units.
class QuzTransformManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
    /// The active item's box at its scale, before it is turned about its top-left corner.
    Q_PROPERTY(QRectF frame READ frame NOTIFY changed)
    Q_PROPERTY(double rotation READ rotation NOTIFY changed)
    Q_PROPERTY(QPointF handle READ handle NOTIFY changed)
    /// In screen pixels, at every zoom.
    Q_PROPERTY(double handleRadius MEMBER m_handleRadius CONSTANT)

public:
    static constexpr double minScale = 0.1;

    explicit QuzTransformManager(double iconWidthFactor);

    /// The active item, or null.
    FreeItem* dispObj() const { return m_dispObj; }
    /// Null leaves no item active. Either way a drag in progress ends.
    void activateSprite(FreeItem* item);
    /// Hides border and handle until the next press. The item stays active, and its handle in reach.
    void onROut();

    bool isShown() const { return m_dispObj && !m_isFaded; }
    QRectF frame() const;
    double rotation() const;
    QPointF handle() const;
    bool isOnHandle(QPointF point, double zoom) const;

    /// Both need an active item.
    void beginMove(QPointF pointer);
    void beginTurn();
    void dragTo(QPointF pointer);
    /// The finger has lifted: the drag ends, if one is under way.
    void release();
    /// The press is cut short, as when the layer hides under the finger: the drag ends where it is, and that is all.
    void cancel();

signals:
    void changed();
    /// A press has begun to move the active item.
    void boundingmousedown();
    /// A press has taken hold of the active item, to move it or, on the handle, to turn and scale it.
    void pressed();
    /// A drag has ended that left the active item elsewhere, turned or scaled.
    void moved();
    /// The finger that began a drag has lifted, with the item still active. `onHandle`: the drag turned and scaled it.
    void released(bool onHandle);

private:
    enum class Mode { Move, TurnAndScale };

    /// How things stood at the press.
    struct Drag {
        Mode mode;
        QPointF origin;
        QPointF centre;
        ItemPlacement placement;
    };

    void begin(Mode mode, QPointF origin);
    /// The drag that was under way, if any.
    std::optional<Drag> endDrag();
    ItemPlacement turnedTo(const Drag& drag, QPointF pointer) const;

    double m_handleRadius;
    FreeItem* m_dispObj = nullptr;
    bool m_isFaded = false;
    std::optional<Drag> m_drag;
};
