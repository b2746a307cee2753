#include "assets/Fonts.h"

#include "assets/AssetFolder.h"
#include "assets/Texts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <mutex>

namespace {

/// The real family of the face carried under that name; empty if there is none.
QString carriedFamily(const QString& name) {
    static std::mutex mutex;
    static QHash<QString, QString> families;
    const std::scoped_lock lock(mutex);
    if (!families.contains(name)) {
        const QString file = assetFolder().filePath("fonts/" + name + ".ttf");
        const int id = QFile::exists(file) ? QFontDatabase::addApplicationFont(file) : -1;
        families.insert(name, QFontDatabase::applicationFontFamilies(id).value(0));
    }
    return families.value(name);
}

QFont::Weight weightOf(const QString& name) {
    if (name.startsWith("myRobotoLight"))
        return QFont::Light;
    return name == "RobotoBold" || name == "Open Sans" ? QFont::Bold : QFont::Normal;
}

const QString chinese = "Noto Sans CJK TC";
const QString japanese = "Noto Sans CJK JP";
const QString korean = "Noto Sans CJK KR";

/// The three scripts share characters but draw them differently. The lists differ in length on purpose: Qt's font
/// cache tells lists of fallbacks apart by their length alone.
QStringList ideographFamilies() {
    if (Texts::locale() == "ja_JP")
        return {japanese};
    if (Texts::locale() == "ko_KR")
        return {korean, japanese};
    return {chinese, japanese, korean};
}

/// The device has only the regular and bold faces of these families, so the app carries their light and medium ones
/// under the same names, and a heading or a prompt draws every letter in its weight. They join only a family that the
/// device has: alone, one of them would stand in for the regular face.
void carryIdeographWeights() {
    for (const QString& family : {chinese, japanese, korean})
        if (QFontDatabase::hasFamily(family))
            for (const char* weight : {" Light", " Medium"})
                carriedFamily(family + weight);
}

} // namespace

void Fonts::load() {
    light();
    carriedFamily("RobotoMedium");
    bold();
    carryIdeographWeights();
    QGuiApplication::setFont(regular());
}

QFont Fonts::light() {
    return font("myRobotoLight");
}

QFont Fonts::regular() {
    return font("RobotoRegular");
}

QFont Fonts::bold() {
    return font("RobotoBold");
}

QStringList Fonts::displayNames() {
    return {
        "Open Sans",  "Pacifico",          "Edo",          "Luckiest Guy", "Komika Axis", "Capture it", "Bebas Neue",
        "CarbonType", "Dancing Script OT", "Francois One", "Helsinki",     "Overlock",    "Redressed",  "Sigmar",
        "Spicy Rice", "Varela Round",      "Veggieburger"};
}

QFont Fonts::font(const QString& name) {
    const QString family = carriedFamily(name);
    QStringList families{family.isEmpty() ? name : family, carriedFamily("RobotoRegular")};
    families << ideographFamilies();
    families.removeDuplicates();
    QFont font;
    font.setFamilies(families);
    font.setWeight(weightOf(name));
    return font;
}
