#pragma once

#include "raster/Image.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// The display copy turned by an angle, and the largest upright rectangle of its proportions that stays inside it.
class StraightenTool : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Image picture MEMBER m_picture NOTIFY opened)
    /// Clockwise.
    Q_PROPERTY(double degrees MEMBER m_degrees NOTIFY changed)
    Q_PROPERTY(QRect quzomask READ quzomask NOTIFY changed)

public:
    void open(const Image& picture);
    void dispose() { m_picture = {}; }
    /// From -45 to 45.
    void straighten_changed(double degrees);

    /// What is kept of the turned picture, in the picture's pixels.
    QRect quzomask() const { return m_quzomask; }
    bool turns() const { return m_degrees != 0; }
    /// The same part of the turned full-size photo, `pixelScale` of whose pixels stand for one of the picture's,
    /// enlarged to fit the photo's own size.
    Image cut(const Image& photo, double pixelScale) const;

signals:
    void opened();
    void changed();

private:
    Image m_picture;
    double m_degrees = 0;
    QRect m_quzomask;
};
