/*
 * Works out colours, insets, cell widths and strokes, and picks a row of fixed sizes by screen
 * density. The static functions depend on their arguments alone. The others ask the stage for its
 * dpi on each call.
 */
#include "controls/SkinRules.h"

#include "controls/StageOf.h"
#include "raster/Rounding.h"

#include <algorithm>
#include <array>
#include <limits>

QColor SkinRules::brighten(const QColor& color, int percent) {
    const auto moved = [percent](int channel) {
        // Integer division drops the fraction: at 50 percent a channel of 100 becomes 100 + 77 =
        // 177, at -50 it becomes 50.
        return percent > 0 ? channel + (255 - channel) * percent / 100 : channel * (100 + percent) / 100;
    };
    return {moved(color.red()), moved(color.green()), moved(color.blue()), color.alpha()};
}

double SkinRules::labelInset(const QString& label) {
    const auto length = static_cast<double>(label.size());
    // Ten characters give 47 - 25 = 22; from twelve on, the floor of 14 holds.
    return std::max(47 - length * length / 4, 14.0);
}

QList<int> SkinRules::sharedWidths(const QList<int>& needs, int width) {
    QList<bool> wide(needs.size(), false);
    for (;;) {
        int rest = width;
        qsizetype narrow = 0;
        for (qsizetype i = 0; i < needs.size(); ++i) {
            if (wide[i])
                rest -= needs[i];
            else
                ++narrow;
        }
        // Needs of 50, 25 and 10 in a width of 90 give a share of 30, so the first cell turns
        // wide. The next share is 40 / 2 = 20, which the second now exceeds, and the last gets 15.
        // Each unsettled pass widens at least one cell, so the loop ends.
        const int share = narrow > 0 ? static_cast<int>(rest / narrow) : 0;
        bool settled = true;
        for (qsizetype i = 0; i < needs.size(); ++i) {
            if (!wide[i] && needs[i] > share) {
                wide[i] = true;
                settled = false;
            }
        }
        if (settled || narrow == 0) {
            QList<int> widths;
            for (qsizetype i = 0; i < needs.size(); ++i)
                widths << (wide[i] ? needs[i] : share);
            return widths;
        }
    }
}

int SkinRules::stroke(int weight) const {
    return std::max(1, roundHalfUp(weight * dpi() / 320.0));
}

int SkinRules::dpi() const {
    return stageOf(*this).gLength().dpi;
}

const SkinRules::Density& SkinRules::density() const {
    // The classes 120, 160, 240, 320, 480 and 640, each reaching half way to the next.
    static constexpr std::array<Density, 6> classes{{
        {140, {8, 5}, 1, 1, 10},
        {200, {12, 8}, 2, 1, 14},
        {280, {16, 10}, 3, 1, 21, 6, 3, 18},
        {400, {24, 16}, 4, 1, 28, 8, 3, 24},
        {560, {36, 24}, 6, 1, 42},
        {std::numeric_limits<int>::max(), {48, 32}, 8, 2, 56},
    }};
    // Takes the first class whose bound is not below the dpi: 200 still gets the second row, 201
    // the third. The rows must stay in ascending order.
    return *std::ranges::lower_bound(classes, dpi(), {}, &Density::upToDpi);
}
