#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)

/// Glides a horizontal ListView to one of its cells.
class StripScroller : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Brings the cell to the middle, or as near as the strip's ends allow.
    Q_INVOKABLE void centre(QQuickItem* strip, int index);
    Q_INVOKABLE void stop() { m_glide.stop(); }

private:
    Tween m_glide;
};
