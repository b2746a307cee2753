#pragma once

#include "core/ColorListEntry.h"

#include <QRect>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

/// Turns the 640 x 1136 design into screen pixels. Views know it as `Metrics`.
class PublicVarsList : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Metrics)
    QML_SINGLETON
    Q_PROPERTY(int applicationWidth MEMBER applicationWidth CONSTANT)
    Q_PROPERTY(int applicationHeight MEMBER applicationHeight CONSTANT)
    Q_PROPERTY(double iconWidthFactor MEMBER iconWidthFactor CONSTANT)
    Q_PROPERTY(double iconHeightFactor MEMBER iconHeightFactor CONSTANT)
    Q_PROPERTY(double verticalLayoutFactor MEMBER verticalLayoutFactor CONSTANT)
    Q_PROPERTY(int THUMB_IMG_WIDTH MEMBER THUMB_IMG_WIDTH CONSTANT)
    Q_PROPERTY(int THUMB_IMG_HEIGHT MEMBER THUMB_IMG_HEIGHT CONSTANT)
    Q_PROPERTY(int topMenuHeight MEMBER topMenuHeight CONSTANT)
    Q_PROPERTY(int editorHeadingHeight MEMBER editorHeadingHeight CONSTANT)
    Q_PROPERTY(int settingsDefaultHeight MEMBER settingsDefaultHeight CONSTANT)
    Q_PROPERTY(int settingsColor2sliderHeight MEMBER settingsColor2sliderHeight CONSTANT)
    Q_PROPERTY(int settings3sliderHeight MEMBER settings3sliderHeight CONSTANT)
    Q_PROPERTY(int settings3sliderToggleHeight MEMBER settings3sliderToggleHeight CONSTANT)
    Q_PROPERTY(int imageCanvasWithTopMenuHeight MEMBER imageCanvasWithTopMenuHeight CONSTANT)
    Q_PROPERTY(int displaySizeMaxW MEMBER displaySizeMaxW CONSTANT)
    Q_PROPERTY(int displaySizeMaxH MEMBER displaySizeMaxH CONSTANT)
    Q_PROPERTY(double tileLayoutGapHor MEMBER tileLayoutGapHor CONSTANT)
    Q_PROPERTY(int dpi MEMBER dpi CONSTANT)

public:
    PublicVarsList(QSize usable, int dotsPerInch);
    static PublicVarsList* create(QQmlEngine* engine, QJSEngine*);

    /// The part of the screen that the application may use: all of it, except on an iPhone X class device.
    static QRect usableArea(QSize screen, const QString& osDescription);

    /// Design pixels as whole screen pixels, by the width, the height and the vertical layout factor.
    Q_INVOKABLE int w(double design) const;
    Q_INVOKABLE int h(double design) const;
    Q_INVOKABLE int v(double design) const;

    /// Where the heading bar stands above a bottom panel of this height, which is also the canvas's height then.
    Q_INVOKABLE int editorHeadingY(int panelHeight) const;

    QSize displayBox() const { return {displaySizeMaxW, displaySizeMaxH}; }

    const int applicationWidth;
    const int applicationHeight;
    /// Scales widths, x positions and most font sizes.
    const double iconWidthFactor;
    /// Scales heights.
    const double iconHeightFactor;
    /// Scales bar heights, paddings and gaps.
    const double verticalLayoutFactor;
    const int THUMB_IMG_WIDTH;
    const int THUMB_IMG_HEIGHT;
    const int topMenuHeight;
    const int editorHeadingHeight;
    /// The four heights of the bottom panel.
    const int settingsDefaultHeight;
    const int settingsColor2sliderHeight;
    const int settings3sliderHeight;
    const int settings3sliderToggleHeight;
    /// The canvas between the top bar and the default panel.
    const int imageCanvasWithTopMenuHeight;
    /// The box into which the display copy of the photo is fitted.
    const int displaySizeMaxW;
    const int displaySizeMaxH;
    const double tileLayoutGapHor;
    const int dpi;

    /// Shared by every colour chooser, so that its last row holds the last custom colour picked in any of them.
    QList<ColorListEntry> defaultColors;
};
