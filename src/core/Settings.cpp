/*
 * Keeps the user's choices in the local store and reads them back from there on each query.
 * Construction writes a language and a resolution preset, so both exist before the first query.
 * The resize box is held in memory and follows the preset.
 */
#include "core/Settings.h"

#include "assets/Texts.h"
#include "core/ResolutionPresets.h"
#include "platform/LocalStore.h"

namespace {

const QString english = "en_US";

// Codes are compared with underscores, so "en-US" becomes "en_US". Only the first preference is
// tested for Chinese, and any variant of it becomes "zh_TW"; otherwise the first known code wins,
// or English.
QString firstLanguage(QStringList preferred) {
    preferred.replaceInStrings("-", "_");
    if (preferred.value(0).contains("zh_"))
        return "zh_TW";
    const auto known =
        std::ranges::find_if(preferred, [](const QString& code) { return Texts::locales().contains(code); });
    return known == preferred.end() ? english : *known;
}

// These keys persist between runs, so renaming one shows its help again. A new kind needs its own
// case here.
QString storeKey(GestureHelp kind) {
    switch (kind) {
    case GestureHelp::Zoom: return "gestureHelpZoomV1";
    case GestureHelp::TouchUp: return "gestureHelpTouchupV1";
    case GestureHelp::FlashSpot: return "gestureHelpFlashspot";
    case GestureHelp::Paint: return "gestureHelpPaintV1";
    case GestureHelp::Collage: return "gestureHelpCollageV1";
    case GestureHelp::CollageMultiple: return "gestureHelpCollageMultiple";
    case GestureHelp::Effects: return "gestureHelpEffects";
    }
    Q_UNREACHABLE();
}

} // namespace

Settings::Settings(LocalStore& zvData, DeviceFacts facts, const QStringList& deviceLanguages)
    : m_store(zvData), m_facts(std::move(facts)) {
    // A stored language also passes the check again, and one no longer offered is replaced by
    // English.
    storeLanguage(m_store.value("language").toString(firstLanguage(deviceLanguages)));
    setDpiSharedObj(m_store.value("dpi").toString(m_facts.firstDpi));
}

bool Settings::isImageSaveToZolvaniFolder() const {
    // Counts as true until the user has chosen.
    return !m_store.contains("defaultSaveFolder") || m_store.value("defaultSaveFolder").toBool();
}

void Settings::imageSaveToDefaultFolder(bool toOwnAlbum) {
    m_store.set("defaultSaveFolder", toOwnAlbum);
}

QString Settings::language() const {
    return m_store.value("language").toString();
}

bool Settings::offersLanguage(const QString& code) const {
    return !m_facts.IS_LOLLYPOP || (code != "ja_JP" && code != "ko_KR" && code != "zh_TW");
}

void Settings::setLanguageSaredObj(const QString& code) {
    storeLanguage(code);
    emit languageChanged();
}

void Settings::storeLanguage(const QString& code) {
    m_store.set("language", offersLanguage(code) ? code : english);
}

QString Settings::dpi() const {
    return m_store.value("dpi").toString();
}

void Settings::setDpiSharedObj(const QString& code) {
    m_store.set("dpi", code);
    // An unknown code is still stored, but the box keeps its previous size.
    m_defaultResize = presetBox(code).value_or(m_defaultResize);
}

QString Settings::currentUploadedFile() const {
    return m_store.value("currentUploadedFile").toString();
}

void Settings::saveToCurrentUploadedPath(const QString& path) {
    // A path containing ".dng" in any case is stored as null, which also replaces the earlier
    // path.
    const bool canReopen = !path.isEmpty() && !path.contains(".dng", Qt::CaseInsensitive);
    m_store.set("currentUploadedFile", canReopen ? QJsonValue(path) : QJsonValue(QJsonValue::Null));
}

bool Settings::takeGestureHelp(GestureHelp kind) {
    // The key's presence alone marks the help as shown, so each kind yields true once.
    if (m_store.contains(storeKey(kind)))
        return false;
    m_store.set(storeKey(kind), 1);
    return true;
}
