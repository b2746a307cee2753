#pragma once

#include <vector>

/// A control point of a tone curve.
struct CurvePoint {
    double x = 0;
    double y = 0;
};
using Curve = std::vector<CurvePoint>;

/// The natural cubic spline through points of ascending x; with fewer than two it is the identity.
class SplineInterpolator {
public:
    explicit SplineInterpolator(Curve points);

    /// Never clamps: beyond the ends, the end segments continue.
    double Interpolate(double x) const;

private:
    Curve m_points;
    std::vector<double> m_secondDerivatives;
};
