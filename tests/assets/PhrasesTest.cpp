#include "assets/Phrases.h"
#include "assets/Fonts.h"
#include "assets/TextLines.h"
#include "assets/Texts.h"

#include <QFile>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr int em = 32;
/// The widths of the message box's text: 400 design pixels in a toast and 320 in a question, at 32 to the em.
constexpr double toast = 12.5;
constexpr double question = 10;
constexpr QChar wordJoiner(0x2060);

QFont interfaceFont() {
    QFont font = Fonts::regular();
    font.setPixelSize(em);
    return font;
}

double widthOf(const QString& text) {
    QTextLayout layout(text, interfaceFont());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.naturalTextWidth();
}

/// The lines of the message box, as a reader sees them.
QStringList linesOf(const QString& text, double ems) {
    return wrappedLines(text, interfaceFont(), ems * em);
}

struct Wrapping {
    const char* locale;
    const char* key;
    double ems;
    /// Separated by " / ".
    std::string lines;

    friend void PrintTo(const Wrapping& wrapping, std::ostream* out) {
        *out << wrapping.locale << ' ' << wrapping.key << ' ' << wrapping.ems;
    }
};

class Wraps : public testing::TestWithParam<Wrapping> {};

// Japanese keeps its phrases together, and parts a phrase that no line holds between its words; a line does not end
// short between two long ones. Chinese fills each line; Korean breaks at its spaces. The message box's tests hold the
// toasts that a new user meets first.
INSTANTIATE_TEST_SUITE_P(
    MessageBox, Wraps,
    testing::Values(
        Wrapping{"ja_JP", "are_you_sure_cancel", question, "変更を破棄して / コラージュに / 戻りますか？"},
        Wrapping{"ja_JP", "instagram_not_install", question, "Instagramが / インストール / されていません。"},
        Wrapping{"ja_JP", "no_store_page_is_set_up", toast, "この端末には / ストアのページが / 設定されていません。"},
        Wrapping{"ja_JP", "error_try_again", question, "問題が発生しました。 / もう一度お試し / ください。"},
        Wrapping{"ja_JP", "invalid_email", question, "有効な / メールアドレスを / 入力してください。"},
        Wrapping{"ja_JP", "rate_thanks", question, "応援ありがとう / ございます！"},
        Wrapping{"ja_JP", "help_pinch", question, "2本の指または / マウスホイールで / 拡大・縮小します"},
        Wrapping{"ja_JP", "device_consent_question", toast, "%1 として Zolvani に / ログインしますか？"},
        Wrapping{"zh_TW", "help_collage_swap", question, "拖曳選取的相片即可移 / 動，拖到其他格子即可 / 互換"},
        Wrapping{"ko_KR", "help_collage_swap", toast,
                 "선택한 사진을 드래그해 / 옮기고, 다른 칸에 놓으면 서로 / 바뀝니다"},
        Wrapping{"en_US", "are_you_sure_cancel", question, "Go back to the collage / without your changes?"}));

TEST_P(Wraps, BetweenWhatAReaderKeepsTogether) {
    Texts::install(GetParam().locale);
    EXPECT_EQ(linesOf(qtTrId(GetParam().key), GetParam().ems).join(" / ").toStdString(), GetParam().lines);
}

TEST(Phrases, AWordWiderThanTheLineBreaksWhereTheRulesAllow) {
    Texts::install("ja_JP");
    // Never ー, a small kana or 。 first, nor a letter alone, as in ーバー / が or ん。 on a line of its own.
    EXPECT_THAT(linesOf("アカウントサーバーが", 3.5), ElementsAre("アカ", "ウント", "サー", "バーが"));
    EXPECT_THAT(linesOf("インストールされていません。", 3.5),
                ElementsAre("インス", "トール", "され", "ていま", "せん。"));
}

TEST(Phrases, KeepWhatBelongsTogether) {
    const auto placesInside = [](const QString& text, qsizetype from, qsizetype to) {
        const std::vector<LineBreak> breaks = japaneseLineBreaks(text);
        return std::vector<LineBreak>(breaks.begin() + from + 1, breaks.begin() + to);
    };
    // お気に入り is one word although に is a particle; a number stays with its counter, also across a space.
    EXPECT_THAT(placesInside("お気に入りから削除", 0, 5), testing::Each(testing::Lt(LineBreak::Word)));
    EXPECT_THAT(placesInside("%1 / %2 枚を選択中", 5, 9), testing::Each(LineBreak::Never));
    EXPECT_THAT(placesInside("「写真」を保存", 0, 2), testing::Each(LineBreak::Never));
    EXPECT_THAT(placesInside("%1 として Zolvani に", 13, 16), testing::Each(LineBreak::Never));
}

/// The lines of every Japanese message in the message box, with what a reader would set against each.
TEST(Phrases, EveryJapaneseMessageKeepsTheRulesOfLineBreaking) {
    Texts::install("ja_JP");
    const QString neverFirst =
        "、。，．・：；？！ー々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ」』）］｝〕〉》】";
    const QString neverLast = "「『（［｛〔〈《【";
    const auto letters = [](const QString& line) {
        return std::count_if(line.begin(), line.end(), [](QChar c) { return c.isLetterOrNumber(); });
    };

    QFile file(TRANSLATIONS "/mobile_ja_JP.ts");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int messages = 0;
    for (QXmlStreamReader reader(&file); !reader.atEnd();) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"message")
            continue;
        const QString id = reader.attributes().value("id").toString();
        const QString marked = qtTrId(qPrintable(id));
        ++messages;
        // What shows, without the spaces that a break takes; and whether each letter holds to the one before, by a
        // joiner or as the next letter of a Latin word.
        QString shown;
        std::vector<bool> joined;
        for (qsizetype i = 0; i < marked.size(); ++i) {
            if (marked[i] != wordJoiner && !marked[i].isSpace()) {
                shown += marked[i];
                const auto latin = [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); };
                joined.push_back(i > 0 && (marked[i - 1] == wordJoiner || (latin(marked[i - 1]) && latin(marked[i]))));
            }
        }
        for (const double ems : {toast, question}) {
            const QStringList lines = linesOf(marked, ems);
            const QString where = id + ' ' + QString::number(ems) + ": " + lines.join(" / ");
            EXPECT_EQ(lines.join("").remove(' '), shown) << qPrintable(where);
            qsizetype at = 0;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QString& line = lines[i];
                EXPECT_LE(widthOf(line), ems * em) << qPrintable(where);
                EXPECT_FALSE(neverFirst.contains(line.front())) << qPrintable(where);
                EXPECT_FALSE(neverLast.contains(line.back())) << qPrintable(where);
                EXPECT_FALSE(letters(line) == 1 && lines.size() > 1) << qPrintable(where);
                EXPECT_FALSE(line.endsWith("お気に")) << qPrintable(where);
                at += QString(line).remove(' ').size();
                if (i + 1 == lines.size() || at >= shown.size())
                    break;
                EXPECT_FALSE(line.back().isDigit() && lines[i + 1].front().script() == QChar::Script_Han)
                    << qPrintable(where);
                // A line ends inside a phrase only where the phrase is wider than the line.
                if (joined[size_t(at)]) {
                    qsizetype first = at - 1;
                    while (first > 0 && joined[size_t(first)])
                        --first;
                    qsizetype last = at;
                    while (last + 1 < shown.size() && joined[size_t(last + 1)])
                        ++last;
                    const QString phrase = shown.mid(first, last - first + 1);
                    EXPECT_GT(widthOf(phrase), ems * em) << qPrintable(where + " inside " + phrase);
                }
            }
        }
    }
    EXPECT_EQ(messages, 250);
}

TEST(Phrases, HoldTogetherInAnyWrappingLabel) {
    Texts::install("ja_JP");
    const QString marked = qtTrId("are_you_sure_cancel");
    // Other locales' texts wrap as any label wraps them.
    Texts::install("en_US");
    EXPECT_EQ(linesOf(marked, question).join(" / ").remove(wordJoiner), "変更を破棄して / コラージュに / 戻りますか？");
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
