#include "assets/Phrases.h"

#include <QList>
#include <string_view>

namespace {

constexpr char32_t wordJoiner = 0x2060;
constexpr char32_t noBreakSpace = 0x00A0;

/// Marks that belong to the sound before them and never begin a line: the long vowel, small kana, repeat marks.
constexpr std::u32string_view carriesOn = U"ー々ゝゞヽヾ゛゜ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
/// Particles, which end a phrase even when they stand alone between two words. Only を ends one before a further
/// kana too: the others also begin words or join other particles, as in には or でも.
constexpr std::u32string_view particles = U"をのでにとがはへもや";
/// Punctuation after which a new phrase begins.
constexpr std::u32string_view stops = U"、。，．！？：；…‥,.!?:;";

bool has(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

enum class Kind { Gap, Mark, Hiragana, Katakana, Kanji, Opening, Closing, Stop, Other };

Kind kindOf(char32_t c) {
    const QChar::Category category = QChar::category(c);
    if (QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Format)
        return Kind::Gap;
    if (QChar::isMark(c))
        return Kind::Mark;
    if (has(stops, c))
        return Kind::Stop;
    if (has(carriesOn, c))
        return Kind::Katakana; // a part of the word before it, whatever that word's script
    switch (QChar::script(c)) {
    case QChar::Script_Hiragana: return Kind::Hiragana;
    case QChar::Script_Katakana: return Kind::Katakana;
    case QChar::Script_Han: return Kind::Kanji;
    default: break;
    }
    if (category == QChar::Punctuation_Open || category == QChar::Punctuation_InitialQuote)
        return Kind::Opening;
    if (category == QChar::Punctuation_Close || category == QChar::Punctuation_FinalQuote)
        return Kind::Closing;
    return Kind::Other;
}

bool isJapanese(char32_t c) {
    const Kind kind = kindOf(c);
    return kind == Kind::Hiragana || kind == Kind::Katakana || kind == Kind::Kanji || (c >= 0x3000 && c <= 0x303F) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

bool isWord(Kind kind) {
    return kind == Kind::Kanji || kind == Kind::Katakana;
}

/// Whether one phrase ends after `a` and the next begins with `b`. `before` is the character before `a`, and `hasWord`
/// tells whether the phrase of `a` holds a word yet: kana before its first word lead into that word, as in もう一度 or
/// お試し.
bool phraseEndsBetween(char32_t before, char32_t a, char32_t b, bool hasWord) {
    const Kind next = kindOf(b);
    if (has(carriesOn, b) || next == Kind::Closing || next == Kind::Stop || next == Kind::Mark)
        return false;
    switch (kindOf(a)) {
    case Kind::Stop: return true;
    case Kind::Closing: return next != Kind::Hiragana;
    case Kind::Hiragana:
        if (a == U'を')
            return true;
        // A lone kana between two words other than a particle is the ending inside a compound: 切り替え, 消しゴム.
        if (!hasWord || (isWord(kindOf(before)) && isWord(next) && !has(particles, a)))
            return false;
        return isWord(next) || next == Kind::Opening || next == Kind::Other;
    default: return false;
    }
}

} // namespace

QString keepJapanesePhrasesWhole(const QString& text) {
    const QList<uint> characters = text.toUcs4();
    QList<char32_t> joined;
    joined.reserve(characters.size() * 2);
    bool hasWord = false;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t a = i > 0 ? characters[i - 1] : U'\n';
        const char32_t b = characters[i];
        if (a == U'\n' || a == QChar::LineSeparator || a == QChar::ParagraphSeparator) {
            hasWord = false;
        } else if (kindOf(a) != Kind::Gap && kindOf(b) != Kind::Gap) {
            if (phraseEndsBetween(i > 1 ? characters[i - 2] : U' ', a, b, hasWord))
                hasWord = false;
            else if (kindOf(b) != Kind::Mark && (isJapanese(a) || isJapanese(b)))
                joined << wordJoiner;
        }
        hasWord = hasWord || isWord(kindOf(b)) || kindOf(b) == Kind::Other;
        // A space leaves the phrase open: the particle after a Latin word stays with it, as in "Zolvani に".
        const bool particleFollows = i + 1 < characters.size() && kindOf(characters[i + 1]) == Kind::Hiragana;
        joined << (b == U' ' && hasWord && particleFollows ? noBreakSpace : b);
    }
    return QString::fromUcs4(joined.constData(), joined.size());
}
