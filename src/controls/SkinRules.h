#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QSize>
#include <QtQmlIntegration/qqmlintegration.h>

/// The colour and size arithmetic that the skins share.
class SkinRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QSize calloutArrow READ calloutArrow CONSTANT)
    Q_PROPERTY(int switchOutline READ switchOutline CONSTANT)
    Q_PROPERTY(int switchRing READ switchRing CONSTANT)
    Q_PROPERTY(int switchOuterGap READ switchOuterGap CONSTANT)
    Q_PROPERTY(int boxyRadius READ boxyRadius CONSTANT)
    Q_PROPERTY(int boxyBorder READ boxyBorder CONSTANT)
    Q_PROPERTY(int boxyArrowGap READ boxyArrowGap CONSTANT)

public:
    /// Moves each channel `percent` of the way to white or, when negative, to black.
    Q_INVOKABLE static QColor brighten(const QColor& color, int percent);
    /// The side inset of a text button in design pixels: the longer the label, the less.
    Q_INVOKABLE static double labelInset(const QString& label);
    /// The widths of a strip's cells that share `width` between them, from the width each cell's label needs: a cell
    /// that needs more than an even share takes what it needs, and the others share what is left.
    Q_INVOKABLE static QList<int> sharedWidths(const QList<int>& needs, int width);
    /// A stroke that is `weight` pixels wide at 320 dots per inch.
    Q_INVOKABLE int stroke(int weight) const;

    QSize calloutArrow() const { return density().calloutArrow; }
    int switchOutline() const { return density().switchOutline; }
    int switchRing() const { return density().switchRing; }
    int switchOuterGap() const { return density().switchOuterGap; }
    int boxyRadius() const { return density().boxyRadius; }
    int boxyBorder() const { return density().boxyBorder; }
    int boxyArrowGap() const { return density().boxyArrowGap; }

private:
    /// The sizes that follow the screen's density class and not the layout factors.
    struct Density {
        int upToDpi;
        QSize calloutArrow;
        int switchOutline;
        int switchRing;
        int switchOuterGap;
        int boxyRadius = 4;
        int boxyBorder = 1;
        int boxyArrowGap = 14;
    };

    int dpi() const;
    const Density& density() const;
};
