#pragma once

#include <QString>
#include <QtGui/qrgb.h>
#include <vector>

/// A row of the touch-up catalogue.
struct TouchUpEntry {
    /// Also the paint mode and the key of the row's label.
    QString id;
    QString name;
    QString thumb;
    /// The intensity slider's range, start and step, for a row that has `intensity`.
    double intmin = 0;
    double intmax = 0;
    double intval = 0;
    double intsnap = 0;
    /// The start colour and the swatches of a colour tool.
    QRgb defcolor = 0;
    std::vector<QRgb> colors;
    bool intensity = true;
    double brushval = 60;
};

/// The 9 rows in display order.
std::vector<TouchUpEntry> touchUpCatalogue();
