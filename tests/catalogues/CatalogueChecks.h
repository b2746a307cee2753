#pragma once

#include "assets/AssetRegistry.h"
#include "assets/Texts.h"
#include "catalogues/CatalogueCategory.h"

#include <gmock/gmock.h>

/// "id count, id count…". Also checks that each category has its icon and, where `id` is a text key, its label.
template <typename Preset>
std::string outlineOf(const Catalogue<Preset>& catalogue) {
    Texts::install("en_US");
    QStringList outline;
    for (const auto& category : catalogue) {
        outline << QString("%1 %2").arg(category.id).arg(category.presets.size());
        EXPECT_TRUE(IconsResource.find(category.src)) << qPrintable(category.src);
        EXPECT_TRUE(category.tp == CatalogueType::Layouts || qtTrId(qPrintable(category.id)) != category.id)
            << qPrintable(category.id);
    }
    return outline.join(", ").toStdString();
}

template <typename Preset>
std::vector<Preset> rowsOf(const Catalogue<Preset>& catalogue) {
    std::vector<Preset> rows;
    for (const auto& category : catalogue)
        rows.insert(rows.end(), category.presets.begin(), category.presets.end());
    return rows;
}

/// Whether the picture's opposite edges, side by side, differ no more than neighbouring lines inside it do.
inline bool repeatsWithoutASeam(const QImage& tile) {
    const auto joinsTopToBottom = [](const QImage& image) {
        const auto step = [&](int above, int below) {
            int sum = 0;
            for (int byte = 0; byte < image.width() * 4; ++byte)
                sum += std::abs(image.constScanLine(above)[byte] - image.constScanLine(below)[byte]);
            return sum;
        };
        int largestInside = 0;
        for (int y = 1; y < image.height(); ++y)
            largestInside = std::max(largestInside, step(y - 1, y));
        return step(image.height() - 1, 0) <= largestInside * 1.25;
    };
    return joinsTopToBottom(tile) && joinsTopToBottom(tile.transformed(QTransform().rotate(90)));
}
