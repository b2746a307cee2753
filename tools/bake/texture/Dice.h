#pragma once

#include <QPointF>
#include <QSize>

#include <cstdint>

/// Seeded random numbers that are the same with every compiler and library.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_state(scrambled(seed)) {}

    /// Uniform in 0 to 1.
    float roll() { return (scrambled(m_state += 0x9E3779B9U) >> 8) / float(1 << 24); }
    float between(float low, float high) { return low + (high - low) * roll(); }
    /// Mostly near `low`, seldom near `high`: the sizes of specks and drops.
    float mostlySmall(float low, float high) {
        const float t = roll();
        return low + (high - low) * t * t * t * t;
    }
    QPointF pointIn(QSize size) { return {roll() * size.width(), roll() * size.height()}; }

private:
    static uint32_t scrambled(uint32_t bits) {
        bits = (bits ^ (bits >> 16)) * 0x7FEB352DU;
        bits = (bits ^ (bits >> 15)) * 0x846CA68BU;
        return bits ^ (bits >> 16);
    }

    uint32_t m_state;
};
