#include "assets/Fonts.h"

#include "assets/Texts.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>
#include <algorithm>
#include <gmock/gmock.h>

namespace {

/// The face's family, without the foundry that Qt adds where several foundries supply one family.
QString familyOf(const QRawFont& face) {
    static const QRegularExpression foundry(R"( \[[^\]]*\]$)");
    return face.familyName().remove(foundry);
}

QList<QGlyphRun> runsOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

/// The families that really draw the text.
QStringList familiesDrawing(const QString& text, const QFont& font) {
    QStringList families;
    for (const QGlyphRun& run : runsOf(text, font))
        families << (run.glyphIndexes().contains(0) ? "missing" : familyOf(run.rawFont()));
    return families;
}

/// The faces that draw the visible letters of the text in that weight, as family and style.
std::vector<std::string> facesDrawing(const QString& text, QFont font, QFont::Weight weight) {
    font.setWeight(weight);
    std::vector<std::string> faces;
    for (const QGlyphRun& run : runsOf(text, font)) {
        const QRawFont face = run.rawFont();
        const auto drawn = [&](quint32 glyph) { return !face.pathForGlyph(glyph).isEmpty(); };
        if (run.glyphIndexes().contains(0))
            faces.emplace_back("missing");
        else if (std::ranges::any_of(run.glyphIndexes(), drawn))
            faces.push_back((familyOf(face) + ' ' + face.styleName()).toStdString());
    }
    return faces;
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

// The headings are set in the medium weight and the fields' prompts in the light one: the Chinese, Japanese or Korean
// letters of such a text are drawn in its weight too, as its Latin letters are.
TEST(Fonts, EveryLetterOfATextIsDrawnInItsWeight) {
    Fonts::load();
    const struct {
        const char* locale;
        const char* key;
        std::string ideographs;
    } texts[] = {{"zh_TW", "rate_enjoying", "Noto Sans CJK TC"},
                 {"ko_KR", "device_storage_question", "Noto Sans CJK KR"},
                 {"ja_JP", "device_storage_question", "Noto Sans CJK JP"}};
    for (const auto& [locale, key, ideographs] : texts) {
        Texts::install(locale);
        for (const auto& [weight, style] : {std::pair<QFont::Weight, std::string>{QFont::Light, "Light"},
                                            {QFont::Normal, "Regular"},
                                            {QFont::Medium, "Medium"},
                                            {QFont::Bold, "Bold"}})
            EXPECT_THAT(facesDrawing(qtTrId(key), Fonts::regular(), weight),
                        testing::UnorderedElementsAre("Roboto " + style, ideographs + ' ' + style))
                << locale << ' ' << style;
    }
}

} // namespace
