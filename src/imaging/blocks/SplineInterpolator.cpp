/*
 * Draws a natural cubic spline through a curve's points: the constructor solves for the second
 * derivatives once, and `Interpolate` evaluates the span that holds x. The points must have
 * rising, distinct x, since their distances are divisors.
 */
#include "imaging/blocks/SplineInterpolator.h"

#include <algorithm>

SplineInterpolator::SplineInterpolator(Curve points)
    : m_points(std::move(points)), m_secondDerivatives(m_points.size()) {
    const int count = static_cast<int>(m_points.size());
    std::vector<double>& bend = m_secondDerivatives;
    std::vector<double> rest(count);
    for (int i = 1; i < count - 1; ++i) {
        const CurvePoint& before = m_points[i - 1];
        const CurvePoint& here = m_points[i];
        const CurvePoint& after = m_points[i + 1];
        const double share = (here.x - before.x) / (after.x - before.x);
        const double pivot = share * bend[i - 1] + 2;
        const double turn = (after.y - here.y) / (after.x - here.x) - (here.y - before.y) / (here.x - before.x);
        // Until the backward pass, `bend` holds the factor of the next unknown, and `rest` the
        // constant part.
        bend[i] = (share - 1) / pivot;
        rest[i] = (6 * turn / (after.x - before.x) - share * rest[i - 1]) / pivot;
    }
    // Starts from the last entry, still 0, so the curve does not bend at its ends.
    for (int i = count - 2; i >= 0; --i)
        bend[i] = bend[i] * bend[i + 1] + rest[i];
}

double SplineInterpolator::Interpolate(double x) const {
    if (m_points.size() < 2)
        return x;
    // Leaving out both end points keeps `high` between 1 and the last index; an x outside the
    // curve continues the nearest span.
    const auto next = std::upper_bound(m_points.begin() + 1, m_points.end() - 1, x,
                                       [](double value, const CurvePoint& point) { return value < point.x; });
    const auto high = next - m_points.begin();
    const auto low = high - 1;
    const double span = m_points[high].x - m_points[low].x;
    const double a = (m_points[high].x - x) / span;
    const double b = (x - m_points[low].x) / span;
    const double bend = (a * a * a - a) * m_secondDerivatives[low] + (b * b * b - b) * m_secondDerivatives[high];
    return a * m_points[low].y + b * m_points[high].y + bend * (span * span) / 6;
}
