#pragma once

#include <QRectF>
#include <QSize>

#include <functional>
#include <vector>

class QPainter;

/// One real number for each pixel of a picture: a coverage from 0 to 1, a distance, a height or a noise.
class Field {
public:
    explicit Field(QSize size, float value = 0);

    /// The field whose value at each pixel centre is `valueAt(x, y)`.
    template <class Function>
    static Field of(QSize size, Function valueAt) {
        Field field(size);
        for (int y = 0; y < size.height(); ++y) {
            float* values = field.row(y);
            for (int x = 0; x < size.width(); ++x)
                values[x] = valueAt(x + 0.5F, y + 0.5F);
        }
        return field;
    }

    QSize size() const { return m_size; }
    float* row(int y) { return m_values.data() + y * m_size.width(); }
    const float* row(int y) const { return m_values.data() + y * m_size.width(); }
    /// The value of the pixel that holds the point, or of the nearest pixel when it lies outside.
    float at(float x, float y) const;

    template <class Function>
    friend Field mapped(Field field, Function change) {
        for (float& value : field.m_values)
            value = change(value);
        return field;
    }

    template <class Function>
    friend Field combined(Field field, const Field& other, Function combine) {
        for (size_t i = 0; i < field.m_values.size(); ++i)
            field.m_values[i] = combine(field.m_values[i], other.m_values[i]);
        return field;
    }

private:
    QSize m_size;
    std::vector<float> m_values;
};

Field operator+(Field a, const Field& b);
Field operator-(Field a, const Field& b);
Field operator*(Field a, const Field& b);
Field operator+(Field field, float offset);
Field operator*(Field field, float factor);
/// What either of two coverages covers.
Field operator|(Field a, const Field& b);
/// What a coverage leaves free.
Field operator~(Field coverage);

/// Eases from 0 where the field is `from` to 1 where it is `to`; either may be the larger.
Field ramp(Field field, float from, float to);
/// 1 where the field is `centre`, easing to 0 at `reach` to either side.
Field ridge(Field field, float centre, float reach);
/// A soft blur that spreads about `radius` pixels.
Field blurred(Field field, int radius);
/// How much more light than level ground a landscape of these heights catches from the top left.
Field relief(const Field& heights);

/// The distance from the outline of a rounded rectangle, positive inside it.
Field depthIn(QSize size, const QRectF& box, float radius = 0);
/// The coverage of whatever `draw` paints; it starts with a solid brush and no pen.
Field drawn(QSize size, const std::function<void(QPainter&)>& draw);
/// A printer's dot screen that covers as much as `tone` says.
Field halftone(const Field& tone, float pitch, float degrees);
