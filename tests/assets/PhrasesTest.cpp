#include "assets/Phrases.h"
#include "assets/Fonts.h"
#include "assets/Texts.h"

#include <QTextLayout>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr int em = 32;
constexpr QChar wordJoiner(0x2060);

/// The lines into which a wrapping label of that many ems would break the text, as a reader sees them.
QStringList linesOf(const QString& text, double ems) {
    QFont font = Fonts::regular();
    font.setPixelSize(em);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(ems * em);
        EXPECT_LE(line.naturalTextWidth(), ems * em) << qPrintable(text);
        lines << text.mid(line.textStart(), line.textLength()).remove(wordJoiner).replace(QChar::Nbsp, u' ').trimmed();
    }
    layout.endLayout();
    return lines;
}

struct Wrapping {
    const char* locale;
    const char* key;
    double ems;
    /// Separated by " / ".
    std::string lines;

    friend void PrintTo(const Wrapping& wrapping, std::ostream* out) { *out << wrapping.locale << ' ' << wrapping.key; }
};

class Wraps : public testing::TestWithParam<Wrapping> {};

// Japanese keeps its words and their particles together; Chinese fills each line; Korean breaks at its spaces.
INSTANTIATE_TEST_SUITE_P(
    Texts, Wraps,
    testing::Values(Wrapping{"ja_JP", "are_you_sure_cancel", 10, "変更を破棄して / コラージュに / 戻りますか？"},
                    Wrapping{"ja_JP", "help_collage_swap", 9,
                             "選んだ写真は / ドラッグで / 動かせます。別の / 枠まで運ぶと / 入れ替わります"},
                    Wrapping{"ja_JP", "help_effects", 12,
                             "選んだエフェクトを / もう一度タップすると、 / 強さの調整や / 部分塗りができます"},
                    Wrapping{"ja_JP", "help_eraser", 5, "ブラシと / 消しゴムを / 切り替え"},
                    Wrapping{"ja_JP", "no_server_is_set_up", 12,
                             "この端末には / アカウントサーバーが / 設定されていません。"},
                    Wrapping{"ja_JP", "device_consent_question", 9, "%1 として / Zolvani に / ログインしますか？"},
                    Wrapping{"zh_TW", "help_collage_swap", 9, "拖曳選取的相片即可 / 移動，拖到其他格子 / 即可互換"},
                    Wrapping{"ko_KR", "help_collage_swap", 9,
                             "선택한 사진을 / 드래그해 옮기고, 다른 / 칸에 놓으면 서로 / 바뀝니다"}));

TEST_P(Wraps, BetweenWhatAReaderKeepsTogether) {
    Texts::install(GetParam().locale);
    EXPECT_EQ(linesOf(qtTrId(GetParam().key), GetParam().ems).join(" / ").toStdString(), GetParam().lines);
}

TEST(Phrases, WiderThanTheLineStillBreak) {
    Texts::install("ja_JP");
    EXPECT_THAT(linesOf(keepJapanesePhrasesWhole("アカウントサーバーが"), 3.5),
                ElementsAre("アカウ", "ントサ", "ーバー", "が"));
}

TEST(Phrases, JoinersTakeNoRoom) {
    QFont font = Fonts::regular();
    font.setPixelSize(em);
    const auto sizeOf = [&](const QString& text) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        return QSizeF(line.naturalTextWidth(), line.height());
    };
    const QString plain = "変更を破棄して";
    const QString joined = keepJapanesePhrasesWhole(plain);
    ASSERT_NE(joined, plain);
    EXPECT_EQ(sizeOf(joined).height(), sizeOf(plain).height());
    // Only the kerning across a joiner is lost.
    EXPECT_NEAR(sizeOf(joined).width(), sizeOf(plain).width(), 1);
    EXPECT_EQ(sizeOf(wordJoiner).width(), 0);
}

} // namespace
