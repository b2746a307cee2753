/*
 * Spreads rows over the cores with TBB, and returns once all of them are done.
 */
#include "raster/Parallel.h"

#include <algorithm>
#include <tbb/parallel_for.h>

void forEachBand(QSize area, const std::function<void(int top, int bottom)>& work) {
    if (area.isEmpty())
        return;
    constexpr int pixelsWorthATask = 1 << 15;
    // Narrow pictures get more rows a task: 32 at a width of 1000, and 1 from 16385 up.
    const int rows = std::max(1, pixelsWorthATask / area.width());
    tbb::parallel_for(tbb::blocked_range<int>(0, area.height(), rows),
                      [&](const tbb::blocked_range<int>& band) { work(band.begin(), band.end()); });
}

void forEachGroup(QSize area, int rowsAtOnce, const std::function<void(int first, int count)>& work) {
    // A height of 150 in groups of 64 gives 64, 64 and 22 rows.
    tbb::parallel_for(0, area.height(), rowsAtOnce,
                      [&](int first) { work(first, std::min(rowsAtOnce, area.height() - first)); });
}
