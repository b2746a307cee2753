#pragma once

#include "assets/Picture.h"
#include "controls/drawing/DrawnItem.h"

#include <QColor>
#include <QVector3D>
#include <optional>

/// Shows a built-in picture, centred and in proportion. A side that is not set follows from the other.
class PictureView : public DrawnItem {
    Q_OBJECT
    QML_ELEMENT
    /// The key of an interface glyph or an icon, or "registry/key" as in "stickers/heart1". An unknown one shows
    /// nothing.
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    /// Paints the whole picture in one colour; transparent leaves it its own.
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    /// Added to red, green and blue.
    Q_PROPERTY(QVector3D colorOffset MEMBER m_colorOffset NOTIFY lookChanged)
    /// Cuts the picture to the disc within it.
    Q_PROPERTY(bool round MEMBER m_round NOTIFY lookChanged)

public:
    explicit PictureView(QQuickItem* parent = nullptr);

    const QString& source() const { return m_source; }
    void setSource(const QString& source);

signals:
    void sourceChanged();
    void lookChanged();

protected:
    QImage draw(QSize pixels) const override;
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void updateImplicitSize();

    QString m_source;
    std::optional<Picture> m_picture;
    QSize m_ownSize;
    QColor m_color = Qt::transparent;
    QVector3D m_colorOffset;
    bool m_round = false;
};
