#pragma once

#include "controls/HostedView.h"
#include "editor/Placement.h"
#include "platform/Clock.h"
#include "raster/Image.h"

#include <QRectF>
#include <QtQmlIntegration/qqmlintegration.h>

class PublicVarsList;

/// The editor's picture area: shows the display copy or a preview, with pinch zoom, pan and snap-back.
class imageCanvas : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ImageCanvas)
    QML_UNCREATABLE("")
    Q_PROPERTY(Image shownImage READ shownImage NOTIFY sourceChanged)
    Q_PROPERTY(bool isPainting READ isPainting NOTIFY sourceChanged)
    Q_PROPERTY(QRectF area MEMBER m_area NOTIFY moved)
    Q_PROPERTY(QPointF position READ position NOTIFY moved)
    Q_PROPERTY(double zoom READ zoom NOTIFY moved)
    Q_PROPERTY(bool smoothing MEMBER m_smoothing NOTIFY moved)
    Q_PROPERTY(bool isPictureVisible MEMBER m_isPictureVisible NOTIFY modeChanged)
    Q_PROPERTY(HostedView toolLayer MEMBER m_toolLayer NOTIFY modeChanged)

public:
    explicit imageCanvas(const PublicVarsList& gLength);

    const Image& imageOriginal() const { return m_imageOriginal; }
    /// Shows a preview or the display copy; at zoom 1 it is centred.
    void setImageOriginal(const Image& image);
    /// Shows nothing, at zoom 1.
    void disposeData();

    /// Shows the paint layer in the picture's place; the null image brings the picture back.
    void showPainting(const Image& painting);
    bool isPainting() const { return !m_painting.isNull(); }
    const Image& shownImage() const { return isPainting() ? m_painting : m_imageOriginal; }

    /// For a tool whose layer draws the picture itself. The editor shows it again after an apply or a discard.
    void setPictureVisible(bool visible);
    void setToolLayer(const HostedView& layer);

    QPointF position() const { return m_placement.position; }
    double zoom() const { return m_placement.scale; }
    QPointF toPicture(QPointF inCanvas) const { return m_placement.toPicture(inCanvas); }
    /// The middle of the visible area in the picture's pixels: where new items go.
    QPointF getCenter() const;

    void initTransformGestureEvents() { m_takesGestures = true; }
    /// Puts the picture at zoom 1, centred, and holds it there until the editor has applied or discarded.
    void disposeTransformGestureEvents();

    Q_INVOKABLE void beginTransform();
    Q_INVOKABLE void transform(QPointF offset, double scale, QPointF centre);
    Q_INVOKABLE void endTransform();
    /// Ends a running snap-back at once.
    void settle() { m_snapBack.finish(); }

    /// The step that takes the canvas to another place, refitting a picture that is not zoomed past 1:1.
    Tween::Step moveTo(double y, double height);
    /// The same for full screen, where a painting also grows to fill the area, and for the way back.
    Tween::Step expandTo(double height);
    Tween::Step shrinkTo(double height);

signals:
    void sourceChanged();
    void moved();
    void modeChanged();

private:
    using Target = std::function<Placement(QSizeF picture, QSizeF area)>;

    Tween::Step stepTowards(QRectF area, Target target);
    void place(const Placement& placement);
    /// The size that the picture is laid out at.
    QSizeF pictureSize() const { return m_laidOut; }

    Image m_imageOriginal;
    /// The picture's size, or that of the one before where the two are a pixel apart: a fit cuts its sides to whole
    /// pixels, so a preview and the step applied from it can show the same picture at sizes a pixel apart, and laid out
    /// afresh the picture would move as the user taps Apply.
    QSize m_laidOut;
    Image m_painting;
    HostedView m_toolLayer;
    QRectF m_area;
    Placement m_placement;
    Tween m_snapBack;
    bool m_smoothing = true;
    bool m_isPictureVisible = true;
    bool m_takesGestures = true;
    /// The zoom above 1 is full screen's doing, not the user's.
    bool m_isEnlarged = false;
};
