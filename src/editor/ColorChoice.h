#pragma once

#include "core/ColorListEntry.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// A line of swatches that ends in the custom colour, and the colour chosen from it.
class ColorChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QList<ColorListEntry> rows READ rows NOTIFY changed)
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)

public:
    /// A tool's own swatches; the first is marked when none has the colour.
    void offer(const std::vector<QRgb>& swatches, QRgb colour);
    /// A list that outlives the choice and keeps its custom colour; none is marked when none has the colour.
    void offerShared(QList<ColorListEntry>& rows, QRgb colour);

    /// 0xRRGGBB.
    QRgb value() const { return m_value; }
    QColor color() const { return QColor(m_value); }
    QList<ColorListEntry> rows() const { return *m_rows; }

    Q_INVOKABLE void choose(int index, const QColor& color);

signals:
    void changed();
    void picked();

private:
    void show(QList<ColorListEntry>& rows, QRgb colour, int indexWithoutMatch);

    QList<ColorListEntry> m_ownRows;
    QList<ColorListEntry>* m_rows = &m_ownRows;
    int m_selectedIndex = -1;
    QRgb m_value = 0;
};
