#pragma once

#include "controls/drawing/TextureItem.h"
#include "platform/Clock.h"

#include <QColor>

/// A field of greys and of every hue from white to black, from which a finger takes colours.
class ColorPalette : public TextureItem {
    Q_OBJECT
    QML_ELEMENT
    /// The colour taken last; black before the first, unless the owner gives the colour that it shows. A colour given
    /// moves the marker onto it.
    Q_PROPERTY(QColor pixelValue READ pixelValue WRITE setPixelValue NOTIFY pixelValueChanged)
    Q_PROPERTY(QPointF marker MEMBER m_marker NOTIFY markerChanged)
    Q_PROPERTY(int markerSize MEMBER m_markerSize NOTIFY markerChanged)
    /// Announces only the last of the colours taken within one frame, for owners whose recolouring is slow.
    Q_PROPERTY(bool oncePerFrame MEMBER m_oncePerFrame NOTIFY oncePerFrameChanged)

public:
    explicit ColorPalette(QQuickItem* parent = nullptr);

    QColor pixelValue() const { return m_pixelValue; }
    void setPixelValue(const QColor& colour);

signals:
    void picked();
    /// The finger has lifted over the palette.
    void lifted();
    void pixelValueChanged();
    void markerChanged();
    void oncePerFrameChanged();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void moveMarker(QPointF point);
    void takeColor(QPointF point);

    QColor m_pixelValue = Qt::black;
    QPointF m_marker;
    int m_markerSize = 0;
    /// A drag takes colours only between these.
    double m_leftLimit = 0;
    double m_rightLimit = 0;
    bool m_oncePerFrame = false;
    Delay m_nextFrame;
};
