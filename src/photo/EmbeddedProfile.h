#pragma once

#include <QByteArray>

/// The ICC colour profile that a JPEG or PNG file carries, and what kind of pixels it stores.
struct EmbeddedProfile {
    enum class Pixels { Colour, Grey, Other };

    /// Empty when the file carries no profile, or only part of one.
    QByteArray icc;
    Pixels pixels = Pixels::Other;
};

/// Reads the profile from a JPEG's APP2 segments, in as many chunks as it was split into, or from a PNG's iCCP chunk.
/// Damaged or missing data yields no profile.
EmbeddedProfile embeddedProfileOf(const QByteArray& file);
