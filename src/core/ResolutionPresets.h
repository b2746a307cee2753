#pragma once

#include <QMap>
#include <QSize>
#include <optional>

/// The box into which a resolution preset, such as "5MP", fits a loaded photo.
inline std::optional<QSize> presetBox(const QString& code) {
    static const QMap<QString, QSize> boxes{{"12MP", {4032, 3024}}, {"5MP", {2560, 1920}}, {"4MP", {2240, 1680}},
                                            {"3MP", {2048, 1536}},  {"2MP", {1600, 1200}}, {"1MP", {1280, 960}}};
    return boxes.contains(code) ? std::optional(boxes[code]) : std::nullopt;
}
