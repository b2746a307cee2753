/*
 * Looks built-in pictures up by key in folders on disk. The registries are globals, built before
 * main(), so their constructors keep just a name; the first lookup lists the files, because the
 * asset folder can be found only once the application object exists.
 */
#include "assets/AssetRegistry.h"

#include "assets/AssetFolder.h"

#include <stdexcept>

const AssetRegistry IconsResource("icons");
const AssetRegistry InterfaceGlyphs("interface");
const AssetRegistry ResourceClass("frames");
const AssetRegistry EffectTextures("textures");
const AssetRegistry ShapesEmbed("stickers");
const AssetRegistry OverlaysEmbed("overlays");
const AssetRegistry PatternsEmbed("patterns");
const AssetRegistry LayoutsEmbed("layouts");

AssetRegistry::AssetRegistry(QString name) : m_name(std::move(name)) {}

const AssetRegistry* AssetRegistry::named(const QString& name) {
    for (const AssetRegistry* registry : {&IconsResource, &InterfaceGlyphs, &ResourceClass, &EffectTextures,
                                          &ShapesEmbed, &OverlaysEmbed, &PatternsEmbed, &LayoutsEmbed})
        if (registry->name() == name)
            return registry;
    return nullptr;
}

std::optional<Picture> AssetRegistry::find(const QString& key) const {
    const auto file = files().find(key);
    if (file == files().end())
        return std::nullopt;
    return Picture(*file);
}

Picture AssetRegistry::at(const QString& key) const {
    if (const auto picture = find(key))
        return *picture;
    // A missing folder lists as empty, so it too shows up here, at the first key asked for.
    throw std::out_of_range(QString("No picture \"%1\" among the %2").arg(key, m_name).toStdString());
}

QStringList AssetRegistry::keys() const {
    return files().keys();
}

const QMap<QString, QString>& AssetRegistry::files() const {
    // Lists once even if several threads ask together; afterwards the map no longer changes and is
    // read without a lock. A key found in two folders keeps the file inserted last.
    std::call_once(m_listed, [this] {
        for (const QFileInfo& folder : assetFolder().entryInfoList({m_name, m_name + ".*"}, QDir::Dirs))
            for (const QFileInfo& file : QDir(folder.filePath()).entryInfoList(QDir::Files, QDir::Unsorted))
                m_files.insert(file.completeBaseName(), file.filePath());
    });
    return m_files;
}
