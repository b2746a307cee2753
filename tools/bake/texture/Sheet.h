#pragma once

#include "Dice.h"
#include "Field.h"

#include <QImage>

#include <array>

/// A picture being painted in layers: it hands out fields of its size, and takes colour through them.
///
/// A random field depends on the sheet's seed and on its own arguments alone, never on what was asked for before it,
/// so that the order in which an expression is evaluated cannot change the picture.
class Sheet {
public:
    static constexpr QSize standardSize{1600, 1200};
    static constexpr QRgb white = 0xFFFFFF;
    static constexpr QRgb grey = 0x808080;
    static constexpr QRgb black = 0x000000;

    Sheet(uint32_t seed, QRgb ground, QSize size = standardSize);

    QSize size() const { return m_size; }
    QRectF inset(double margin) const;
    /// Dice of this sheet for one purpose.
    Dice dice(double purpose) const;

    /// Layered noise, with mean 0 and deviation 1, whose largest features are `cell` pixels wide.
    Field clouds(float cell, float roughness = 0.55F) const;
    /// Clouds pulled long in one direction: wood grain, brush hairs, drag marks.
    Field streaks(QSizeF cell, float roughness = 0.7F) const;
    /// The distance from a rounded outline `margin` inside the sheet's edge, positive towards the middle.
    Field depth(float margin = 0, float radius = 0) const;
    /// 0 in the middle, 1 in the corners.
    Field offCentre() const;
    /// A soft light that is 1 at `centre` and gone at `reach`; both are fractions of the sheet.
    Field spot(QPointF centre, QSizeF reach) const;
    Field shapes(const std::function<void(QPainter&)>& draw) const;

    /// Covers the sheet with a colour, as paint does.
    void lay(QRgb colour, const Field& coverage);
    /// Multiplies by a colour, as a stain does.
    void dye(QRgb colour, const Field& coverage);
    /// Screens a colour in, as stray light does.
    void expose(QRgb colour, const Field& coverage);
    /// Brightens by so many levels, or darkens where they are negative.
    void shade(const Field& levels);
    /// Adds film grain with a deviation of so many levels.
    void addGrain(float levels);

    QImage image() const;
    QImage image(const Field& opacity) const;

private:
    template <class Mix>
    void apply(QRgb colour, const Field& coverage, Mix mix);

    uint32_t m_seed;
    QSize m_size;
    std::array<Field, 3> m_channels;
};
