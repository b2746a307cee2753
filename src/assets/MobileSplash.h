#pragma once

#include <QString>

/// Chooses the picture that is shown, unscaled and centred, while the app starts.
struct MobileSplash {
    /// The key in InterfaceGlyphs for a screen whose longer side has that many pixels.
    static QString keyFor(double resolution) {
        return resolution >= 1500 ? "androidLarge" : resolution >= 1000 ? "androidMedium" : "androidSmall";
    }
};
