#include "assets/Fonts.h"

#include "assets/Texts.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QSet>
#include <QTextLayout>
#include <gmock/gmock.h>

namespace {

/// The families that really draw the text.
QStringList familiesDrawing(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families << (run.glyphIndexes().contains(0) ? "missing" : run.rawFont().familyName());
    return families;
}

TEST(Fonts, EveryDisplayNameHasAFaceOfItsOwn) {
    QSet<QString> families;
    for (const QString& name : Fonts::displayNames()) {
        const QFont font = Fonts::font(name);
        EXPECT_TRUE(QFontInfo(font).family().startsWith(font.families().first())) << name.toStdString();
        families << QFontInfo(font).family();
    }
    EXPECT_EQ(families.size(), 17);
}

TEST(Fonts, TheInterfaceHasThreeWeightsAndDrawsEveryLanguage) {
    Fonts::load();
    EXPECT_EQ(QFontInfo(Fonts::light()).styleName(), "Light");
    EXPECT_EQ(QFontInfo(Fonts::regular()).styleName(), "Regular");
    EXPECT_EQ(QFontInfo(Fonts::bold()).styleName(), "Bold");
    EXPECT_EQ(familiesDrawing("Ёж", Fonts::regular()), QStringList{"Roboto"});
    EXPECT_EQ(familiesDrawing("ğİşı", Fonts::regular()), QStringList{"Roboto"});
    Texts::install("ja_JP");
    EXPECT_EQ(familiesDrawing("写真", Fonts::regular()), QStringList{"Noto Sans CJK JP"});
    Texts::install("zh_TW");
    EXPECT_EQ(familiesDrawing("相片", Fonts::regular()), QStringList{"Noto Sans CJK TC"});
}

} // namespace
