#pragma once

#include <QImage>
#include <QMap>

/// Painters under the names by which the manifests ask for them.
using PainterTable = QMap<QString, QImage (*)()>;

PainterTable finderPainters();
PainterTable lightPainters();
PainterTable paperPainters();
PainterTable borderPainters();
PainterTable cardPainters();
PainterTable mouldingPainters();
