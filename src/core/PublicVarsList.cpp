/*
 * Derives one scale factor per axis from the usable area and the design size, then computes the
 * fixed layout sizes from them once, at construction. Later calls scale further design lengths
 * with the same factors.
 */
#include "core/PublicVarsList.h"

#include "core/EngineSingleton.h"
#include "raster/Rounding.h"

#include <algorithm>

namespace {

constexpr QSize designSize{640, 1136};
constexpr QMargins notchAndHomeBar{31, 132, 31, 102};

// Either a known model name or one of the three screen heights is enough.
bool isIphoneXClass(QSize screen, const QString& osDescription) {
    const auto models = {"iPhone10,3", "iPhone10,6", "iPhone11,2", "iPhone11,4", "iPhone11,6", "iPhone11,8"};
    return std::ranges::any_of(models, [&](const char* model) { return osDescription.contains(model); }) ||
           screen.height() == 2436 || screen.height() == 2688 || screen.height() == 1792;
}

} // namespace

// Members are initialised in the order of their declaration, so the factors must stay declared
// before the sizes that `w`, `h` and `v` compute. For 1280 x 2272 the factors are 2, the top bar
// is 180 and the default panel 404, which leaves a canvas of 2272 - 404 - 180 = 1688.
PublicVarsList::PublicVarsList(QSize usable, int dotsPerInch)
    : applicationWidth(usable.width()), applicationHeight(usable.height()),
      iconWidthFactor(static_cast<double>(applicationWidth) / designSize.width()),
      iconHeightFactor(static_cast<double>(applicationHeight) / designSize.height()),
      verticalLayoutFactor(applicationWidth == designSize.width() ? 1 : iconHeightFactor), THUMB_IMG_WIDTH(w(130)),
      THUMB_IMG_HEIGHT(h(160)), topMenuHeight(v(90)), editorHeadingHeight(topMenuHeight), settingsDefaultHeight(h(202)),
      settingsColor2sliderHeight(h(352)), settings3sliderHeight(h(272)), settings3sliderToggleHeight(h(352)),
      imageCanvasWithTopMenuHeight(applicationHeight - settingsDefaultHeight - topMenuHeight),
      displaySizeMaxW(roundHalfUp(applicationWidth - 20 * iconWidthFactor)),
      displaySizeMaxH(roundHalfUp(imageCanvasWithTopMenuHeight - 40 * iconHeightFactor)),
      tileLayoutGapHor(8 * iconWidthFactor),
      dpi(dotsPerInch), defaultColors{{.color = 0xFFFFFFU}, {.color = 0x000000U},
                                      {.color = 0xC53B2EU}, {.color = 0x48C23BU},
                                      {.color = 0x3D69B8U}, {.type = ColorListEntry::Callout, .color = 0xFFFFFFU}} {}

PublicVarsList* PublicVarsList::create(QQmlEngine* engine, QJSEngine*) {
    return providedSingleton<PublicVarsList>(engine);
}

QRect PublicVarsList::usableArea(QSize screen, const QString& osDescription) {
    const QRect whole({}, screen);
    // A 1125 x 2436 screen leaves 1063 x 2202, starting at 31, 132.
    return isIphoneXClass(screen, osDescription) ? whole - notchAndHomeBar : whole;
}

int PublicVarsList::w(double design) const {
    return roundHalfUp(design * iconWidthFactor);
}

int PublicVarsList::h(double design) const {
    return roundHalfUp(design * iconHeightFactor);
}

int PublicVarsList::v(double design) const {
    return roundHalfUp(design * verticalLayoutFactor);
}

int PublicVarsList::editorHeadingY(int panelHeight) const {
    // The extra 1 keeps a pixel free: 2272 - (404 + 180 + 1) = 1687.
    return applicationHeight - (panelHeight + editorHeadingHeight + 1);
}
