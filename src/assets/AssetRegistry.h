#pragma once

#include "assets/Picture.h"

#include <QMap>
#include <QRgb>
#include <QStringList>
#include <mutex>
#include <optional>

/// A fixed table from case-sensitive keys to built-in pictures, baked from art/manifests/<name>[.<more>].txt.
class AssetRegistry {
public:
    explicit AssetRegistry(QString name);

    /// The registry of that name, or null.
    static const AssetRegistry* named(const QString& name);

    const QString& name() const { return m_name; }
    std::optional<Picture> find(const QString& key) const;
    /// Throws std::out_of_range for a key that the registry does not hold.
    Picture at(const QString& key) const;
    QStringList keys() const;

private:
    const QMap<QString, QString>& files() const;

    QString m_name;
    mutable std::once_flag m_listed;
    mutable QMap<QString, QString> m_files;
};

extern const AssetRegistry IconsResource;   ///< "icons": tools, options, catalogue categories and the logo
extern const AssetRegistry InterfaceGlyphs; ///< "interface": the screens' own glyphs and pictures
extern const AssetRegistry ResourceClass;   ///< "frames": frame pictures, their thumbnails and the vignette
extern const AssetRegistry EffectTextures;  ///< "textures": what the effects lay over a photo
extern const AssetRegistry ShapesEmbed;     ///< "stickers"
extern const AssetRegistry OverlaysEmbed;   ///< "overlays": shapes, fills and the fills' thumbnails
extern const AssetRegistry PatternsEmbed;   ///< "patterns": collage background tiles
extern const AssetRegistry LayoutsEmbed;    ///< "layouts": collage layout thumbnails

/// The plate on which the catalogue grids show their pictures (the theme's plate), which a light picture must stand out
/// from.
constexpr QRgb cataloguePlate = 0xE9ECF1;
