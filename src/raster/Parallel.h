#pragma once

#include <QSize>
#include <functional>

/// Splits the rows of an area into bands [top, bottom) and works on them with all cores; returns when all are done.
void forEachBand(QSize area, const std::function<void(int top, int bottom)>& work);

/// Calls `work(y)` for every row of an area, with all cores.
template <class Work>
void forEachRow(QSize area, const Work& work) {
    forEachBand(area, [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            work(y);
    });
}

/// Calls `work(first, count)` for each run of `rowsAtOnce` rows of an area and for the rest, with all cores.
void forEachGroup(QSize area, int rowsAtOnce, const std::function<void(int first, int count)>& work);
