#pragma once

#include <QString>
#include <QtGui/qrgb.h>
#include <vector>

enum class SlideType { Default, Brightness, Hue, Saturation, Temperature };

/// A row of the edit catalogue, with the values that the user has chosen for it.
struct EditEntry {
    /// Also the key of the row's label.
    QString id;
    QString name;
    QString thumb;
    /// The slider's range and start; all 0 for a row without one.
    double min = 0;
    double max = 0;
    double def = 0;
    SlideType slideType = SlideType::Default;
    /// The colour row's start and swatches.
    QRgb color = 0;
    std::vector<QRgb> colors;

    /// The slider's value, or the colour row's 0xRRGGBB.
    double amount = 0;
    /// Quarter turns clockwise.
    int rotation = 0;
    bool flipv = false;
    bool fliph = false;

    bool hasSlider() const { return min < max; }
};

/// The 18 rows in display order, each with `amount` at its start.
std::vector<EditEntry> editCatalogue();
