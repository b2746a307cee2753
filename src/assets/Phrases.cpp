#include "assets/Phrases.h"

#include <QList>
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unicode/brkiter.h>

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
/// What never begins a line besides stops, closing marks and the marks that carry on: the middle dot and dashes.
constexpr std::u32string_view neverFirst = U"・･‐〜～゠–";
/// Kana words that the dictionary cuts, and that may begin or end a line inside a phrase: 応援ありがとう / ございます.
constexpr std::u32string_view kanaWords[] = {U"ありがとう", U"ございます", U"ください"};
/// The forms of する and できる, which make a verb of the noun before them: 保存 / できません.
constexpr std::u32string_view verbsAfterANoun[] = {U"し", U"さ", U"す", U"せ", U"でき"};
/// Prefixes of politeness, which lead into the word after them: お試し.
constexpr std::u32string_view prefixes = U"おご";
/// Kana that end a phrase where they stand alone between two words, unlike the kana inside a compound such as 切り替え
/// or 消しゴム: the endings of a verb or an adjective before a noun (贈るアプリ, 有効なメール) and か between two
/// choices (タイトルかタグ).
constexpr std::u32string_view endingsBeforeAWord = U"うくすつぬむゆるぐずぶなか";
/// Words in which a particle stands between two words, so that the particle rule would cut them: お気に入り. Particles
/// of more than one word are read as one too, so that として stays whole after a name, as に対して and のために do.
constexpr std::u32string_view compounds[] = {
    U"気に入",   U"として",   U"について", U"によって", U"によると", U"にとって",   U"に対して",
    U"に対する", U"に関して", U"に関する", U"において", U"における", U"にわたって", U"に向けて",
    U"に沿って", U"にかけて", U"のために", U"とともに", U"をもって", U"をめぐって", U"という"};
/// Adverbs that are a phrase of their own although a word follows them without a particle: もう一度 / タップすると.
constexpr std::u32string_view adverbs[] = {U"もう一度"};

/// Chinese characters after which a phrase ends, the particles, and those with which one begins: prepositions,
/// conjunctions, adverbs, negations and demonstratives.
constexpr std::u32string_view endPhrases = U"的了著過嗎呢吧";
constexpr std::u32string_view beginPhrases = U"在從到把被給對向往或和與及並而但即就才也都還再不無沒未這那每該其";
/// Those before a measure word: 這張, 每個.
constexpr std::u32string_view demonstratives = U"這那每該哪此";
/// Numerals written as characters, which count as digits do before a measure word: 一個, 兩張, 多張.
constexpr std::u32string_view numerals = U"一二兩三四五六七八九十百千萬幾多";
constexpr std::u32string_view measureWords = U"個張次款部份種件位台層指";
/// The words that join two counts of one noun: 一個或多個字元.
constexpr std::u32string_view countsJoined = U"或和與至到";
/// Postpositions, which close the phrase that they follow: 在「設定」中 / 允許, 儲存作品時 / 需要.
constexpr std::u32string_view postpositions = U"中時";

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

/// A word's own letters, as against kana endings, punctuation and spaces; Latin letters and digits count too.
bool isWordLetter(char32_t c) {
    const Kind kind = kindOf(c);
    return isWord(kind) || (kind == Kind::Other && QChar::isLetterOrNumber(c));
}

bool isLetter(char32_t c) {
    const Kind kind = kindOf(c);
    return kind == Kind::Hiragana || isWordLetter(c);
}

bool neverBegins(char32_t c) {
    const Kind kind = kindOf(c);
    return has(carriesOn, c) || has(neverFirst, c) || kind == Kind::Stop || kind == Kind::Closing || kind == Kind::Mark;
}

bool isNumberPart(char32_t c) {
    return QChar::isDigit(c) || c == U'%';
}

/// Whether one phrase ends after `a` and the next begins with `b`. `before` is the character before `a` and `after` the
/// one after `b`; `hasWord` tells whether the phrase of `a` holds a word yet: kana before its first word lead into that
/// word, as in もう一度 or お試し.
bool phraseEndsBetween(char32_t before, char32_t a, char32_t b, char32_t after, bool hasWord) {
    const Kind next = kindOf(b);
    if (neverBegins(b))
        return false;
    switch (kindOf(a)) {
    case Kind::Stop: return true;
    case Kind::Closing: return next != Kind::Hiragana;
    case Kind::Hiragana:
        if (a == U'を')
            return true;
        // A lone kana between two words is the ending inside a compound, unless it is a particle or an ending that
        // leads into the next word. A small kana before it is a kana, as in によって, though it carries on a sound.
        if (!hasWord || (isWord(kindOf(before)) && QChar::script(before) != QChar::Script_Hiragana && isWord(next) &&
                         !has(particles, a) && !has(endingsBeforeAWord, a)))
            return false;
        return isWord(next) || next == Kind::Opening || next == Kind::Other;
    case Kind::Kanji:
    case Kind::Katakana:
        // A prefix of politeness after a word begins a phrase of its own: もう一度 / お試しください.
        return has(prefixes, b) && isWord(kindOf(after));
    default: return false;
    }
}

/// The text's characters and where each begins in UTF-16.
struct Characters {
    explicit Characters(const QString& text) : letters(text.toUcs4()) {
        starts.reserve(letters.size() + 1);
        qsizetype at = 0;
        for (const uint c : letters) {
            starts << at;
            at += QChar::requiresSurrogates(c) ? 2 : 1;
        }
        starts << at;
    }

    qsizetype size() const { return letters.size(); }
    char32_t operator[](qsizetype i) const { return i >= 0 && i < letters.size() ? letters[i] : U'\n'; }

    QList<uint> letters;
    QList<qsizetype> starts;
};

bool startsLine(char32_t c) {
    return c == U'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool matchesAt(const Characters& text, qsizetype from, std::u32string_view word) {
    if (from < 0 || from + qsizetype(word.size()) > text.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (text[from + qsizetype(i)] != word[i])
            return false;
    return true;
}

bool insideCompound(const Characters& text, qsizetype i) {
    for (const std::u32string_view compound : compounds)
        for (qsizetype from = i - qsizetype(compound.size()) + 1; from < i; ++from)
            if (matchesAt(text, from, compound))
                return true;
    return false;
}

bool endsAdverb(const Characters& text, qsizetype i) {
    return !neverBegins(text[i]) &&
           std::any_of(std::begin(adverbs), std::end(adverbs), [&](std::u32string_view adverb) {
               return matchesAt(text, i - qsizetype(adverb.size()), adverb);
           });
}

/// Where the phrases of a text end, by the rules above.
struct Phrasing {
    /// For each character, whether a phrase ends before it.
    std::vector<bool> ends;
    /// For each character, whether it is a space that holds what is around it together: a particle after a Latin
    /// word, as in "Zolvani に", and a counter after its number, as in "%2 枚".
    std::vector<bool> holds;
};

Phrasing phrasingOf(const Characters& text) {
    Phrasing phrasing{std::vector<bool>(text.size(), false), std::vector<bool>(text.size(), false)};
    bool hasWord = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t a = text[i - 1];
        const char32_t b = text[i];
        if (startsLine(a)) {
            hasWord = false;
        } else if (kindOf(a) != Kind::Gap && kindOf(b) != Kind::Gap && !insideCompound(text, i) &&
                   (phraseEndsBetween(text[i - 2], a, b, text[i + 1], hasWord) || endsAdverb(text, i))) {
            phrasing.ends[size_t(i)] = true;
            hasWord = false;
        }
        hasWord = hasWord || isWord(kindOf(b)) || kindOf(b) == Kind::Other;
        const char32_t next = text[i + 1];
        phrasing.holds[size_t(i)] = b == U' ' && ((hasWord && kindOf(next) == Kind::Hiragana) ||
                                                  (isNumberPart(a) && kindOf(next) == Kind::Kanji));
    }
    return phrasing;
}

/// The places in UTF-16 where ICU's dictionary ends a word, or else where ICU lets a line break by the strict rules of
/// the language. Without ICU's data every place is one.
std::vector<bool> icuBoundaries(const QString& text, const char* language, bool words) {
    std::vector<bool> found(text.size() + 1, false);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(words ? language : (std::string(language) + "@lb=strict").c_str());
    std::unique_ptr<icu::BreakIterator> iterator(words ? icu::BreakIterator::createWordInstance(locale, status)
                                                       : icu::BreakIterator::createLineInstance(locale, status));
    if (U_FAILURE(status))
        return std::vector<bool>(text.size() + 1, true);
    const icu::UnicodeString units(false, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    iterator->setText(units);
    for (int32_t at = iterator->first(); at != icu::BreakIterator::DONE; at = iterator->next())
        found[size_t(at)] = true;
    return found;
}

/// Whether the particle at `i` is one, and not the start of できる or です.
bool isParticleAt(const Characters& text, qsizetype i) {
    return has(particles, text[i]) && !(text[i] == U'で' && has(U"きすし", text[i + 1]));
}

/// How well a line may end before the character `i`, inside a phrase: between two words or a word and its ending, or
/// else between letters. `icuWord` tells whether the dictionary ends a word there, as between the words of a compound:
/// オンライン / ギャラリー.
LineBreak placeInsidePhrase(const Characters& text, qsizetype i, bool icuWord, const std::vector<bool>& phraseEnds) {
    const auto wordIf = [](bool parts) { return parts ? LineBreak::Word : LineBreak::Letter; };
    const char32_t a = text[i - 1];
    const char32_t b = text[i];
    for (const std::u32string_view word : kanaWords)
        if (matchesAt(text, i, word) || matchesAt(text, i - qsizetype(word.size()), word))
            return LineBreak::Word;
    if (isWordLetter(a) && isWordLetter(b)) {
        // A number and the kanji after it are one word: 6文字以上.
        qsizetype first = i - 1;
        while (kindOf(text[first]) == Kind::Kanji)
            --first;
        return wordIf(icuWord && !isNumberPart(text[first]));
    }
    if (isWordLetter(a)) {
        if (kindOf(b) != Kind::Hiragana || isParticleAt(text, i))
            return LineBreak::Letter;
        // The kana that end the phrase are the word's ending: インストール / されていません, not 有効 / な. After a
        // kanji they are the rest of its verb, 読み込 / めません, unless a verb of their own follows a noun: 保存 /
        // できません, 設定 / されていません.
        if (kindOf(a) == Kind::Kanji &&
            std::none_of(std::begin(verbsAfterANoun), std::end(verbsAfterANoun),
                         [&](std::u32string_view verb) { return matchesAt(text, i, verb); }))
            return LineBreak::Letter;
        qsizetype end = i;
        while (kindOf(text[end]) == Kind::Hiragana)
            ++end;
        return wordIf(icuWord && (end >= text.size() || phraseEnds[size_t(end)] || !isLetter(text[end])));
    }
    if (kindOf(a) != Kind::Hiragana)
        return LineBreak::Letter;
    qsizetype first = i - 1;
    while (!phraseEnds[size_t(first)] && kindOf(text[first - 1]) == Kind::Hiragana)
        --first;
    // Between a word's ending and the next word, as in 有効な / メールアドレス, unless the kana are a prefix.
    if (isWordLetter(b))
        return wordIf(!phraseEnds[size_t(first)] && isWordLetter(text[first - 1]) &&
                      !(first == i - 1 && has(prefixes, a)));
    // After a word's particles a new phrase begins, as in 以上に / してください, though the kana run on.
    if (kindOf(b) != Kind::Hiragana || isParticleAt(text, i))
        return LineBreak::Letter;
    qsizetype particle = i;
    while (particle > i - 2 && !phraseEnds[size_t(particle)] && isParticleAt(text, particle - 1))
        --particle;
    const bool afterAWord = isWordLetter(text[particle - 1]) && !phraseEnds[size_t(particle)];
    return particle < i && afterAWord ? LineBreak::Phrase : LineBreak::Letter;
}

} // namespace

std::vector<LineBreak> japaneseLineBreaks(const QString& text) {
    const Characters characters(text);
    const Phrasing phrasing = phrasingOf(characters);
    const std::vector<bool> allowed = icuBoundaries(text, "ja", false);
    const std::vector<bool> icuWords = icuBoundaries(text, "ja", true);

    std::vector<LineBreak> breaks(text.size() + 1, LineBreak::Never);
    breaks.back() = LineBreak::Phrase;
    for (qsizetype i = 1; i < characters.size(); ++i) {
        const char32_t a = characters[i - 1];
        const char32_t b = characters[i];
        const auto at = size_t(characters.starts[i]);
        // A particle leaves the word before it across the space that holds them only where the two are wider than the
        // line, as a long name before として is; the marked text holds that space with a no-break space.
        const bool heldSpace = a == noBreakSpace || (a == U' ' && phrasing.holds[size_t(i - 1)]);
        if (heldSpace && isWordLetter(characters[i - 2]) && kindOf(b) == Kind::Hiragana &&
            !insideCompound(characters, i)) {
            breaks[at] = LineBreak::Letter;
            continue;
        }
        if (!allowed[at] || neverBegins(b) || kindOf(a) == Kind::Opening || kindOf(b) == Kind::Gap ||
            insideCompound(characters, i) || (isNumberPart(a) && kindOf(b) == Kind::Kanji))
            continue;
        if (kindOf(a) == Kind::Gap)
            breaks[at] = heldSpace ? LineBreak::Never : LineBreak::Phrase;
        else if (phrasing.ends[size_t(i)] || !(isJapanese(a) || isJapanese(b)))
            breaks[at] = kindOf(a) == Kind::Stop ? LineBreak::Stop : LineBreak::Phrase;
        else
            breaks[at] = placeInsidePhrase(characters, i, icuWords[at], phrasing.ends);
    }

    // No break inside a phrase leaves a letter alone, as ん。 or が would be on a line of their own.
    const auto lettersBetween = [&](qsizetype from, qsizetype to) {
        int count = 0;
        for (qsizetype i = from; i < to; ++i)
            count += isLetter(characters[i]) ? 1 : 0;
        return count;
    };
    qsizetype phraseStart = 0;
    for (qsizetype i = 1; i < characters.size(); ++i) {
        const auto at = size_t(characters.starts[i]);
        if (breaks[at] >= LineBreak::Phrase) {
            phraseStart = i;
            continue;
        }
        if (breaks[at] == LineBreak::Never)
            continue;
        qsizetype phraseEnd = i + 1;
        while (phraseEnd < characters.size() && breaks[size_t(characters.starts[phraseEnd])] < LineBreak::Phrase)
            ++phraseEnd;
        if (lettersBetween(phraseStart, i) < 2 || lettersBetween(i, phraseEnd) < 2)
            breaks[at] = LineBreak::Never;
    }
    return breaks;
}

std::vector<LineBreak> chineseLineBreaks(const QString& text) {
    const Characters characters(text);
    const std::vector<bool> allowed = icuBoundaries(text, "zh_Hant", false);
    const std::vector<bool> words = icuBoundaries(text, "zh_Hant", true);

    std::vector<LineBreak> breaks(text.size() + 1, LineBreak::Never);
    breaks.back() = LineBreak::Phrase;
    // The letters from each character to the end, so that no break leaves a last line of one letter and its stop.
    std::vector<int> lettersAfter(size_t(characters.size()) + 1, 0);
    for (qsizetype i = characters.size() - 1; i >= 0; --i)
        lettersAfter[size_t(i)] = lettersAfter[size_t(i + 1)] + (QChar::isLetterOrNumber(characters[i]) ? 1 : 0);
    // Where a measure word and the noun that it counts end: after a number (6 個字元) or a demonstrative (這張相片),
    // one character and then the next word. Nothing parts them from a number; a break between the measure word and
    // its noun is one between letters.
    std::vector<qsizetype> countedEnds(size_t(characters.size()) + 1, -1);
    const auto counts = [&](qsizetype i) {
        return (isNumberPart(characters[i]) && !isNumberPart(characters[i + 1])) ||
               (has(numerals, characters[i]) && has(measureWords, characters[i + 1]) &&
                (i == 0 || !has(numerals, characters[i - 1])));
    };
    for (qsizetype i = 0; i + 1 < characters.size(); ++i) {
        const char32_t c = characters[i];
        const bool number = counts(i);
        if (!number && !has(demonstratives, c))
            continue;
        qsizetype measure = i + 1 + (number && kindOf(characters[i + 1]) == Kind::Gap ? 1 : 0);
        // Two counts of one noun hold together to it: 一個或多個字元.
        while (number && has(countsJoined, characters[measure + 1]) && counts(measure + 2))
            measure += 3;
        if (kindOf(characters[measure]) != Kind::Kanji || kindOf(characters[measure + 1]) != Kind::Kanji)
            continue;
        qsizetype end = measure + 2;
        while (end < characters.size() && kindOf(characters[end]) == Kind::Kanji && !words[characters.starts[end]])
            ++end;
        countedEnds[size_t(i)] = number ? end : -(measure + 1);
    }
    qsizetype heldTo = 0;
    qsizetype measureNoun = -1;
    for (qsizetype i = 1; i < characters.size(); ++i) {
        if (const qsizetype end = countedEnds[size_t(i - 1)]; end > 0)
            heldTo = end;
        else if (end < -1)
            measureNoun = -end;
        const Kind before = kindOf(characters[i - 1]);
        const auto at = size_t(characters.starts[i]);
        if (!allowed[at] || kindOf(characters[i]) == Kind::Gap || lettersAfter[size_t(i)] < 2 || i < heldTo)
            continue;
        // A word of one character before a space leads into what the space begins: 複製到 / /home, not 複製 / 到 /home.
        const bool leadsIntoTheNext = kindOf(characters[i]) == Kind::Kanji && kindOf(characters[i + 1]) == Kind::Gap;
        // A phrase ends after a particle and begins with a preposition, a conjunction, an adverb or a demonstrative:
        // 有效的 / 電子郵件地址, 開啟 / 這張相片. Between two other words it is a compound's or a phrase's inside.
        // A postposition closes its phrase too, unless a particle follows it, which never begins a line: 拼貼中的.
        const bool particleNext = has(endPhrases, characters[i]);
        const bool phrase = has(endPhrases, characters[i - 1]) || has(postpositions, characters[i - 1]) ||
                            has(beginPhrases, characters[i]) || counts(i);
        if (before == Kind::Stop)
            breaks[at] = LineBreak::Stop;
        else if (before == Kind::Gap)
            breaks[at] = LineBreak::Phrase;
        else if (!words[at] || leadsIntoTheNext || i == measureNoun || particleNext)
            breaks[at] = LineBreak::Letter;
        else
            breaks[at] = phrase ? LineBreak::Phrase : LineBreak::Word;
    }
    return breaks;
}

QString keepJapanesePhrasesWhole(const QString& text) {
    const Characters characters(text);
    const Phrasing phrasing = phrasingOf(characters);
    QList<char32_t> joined;
    joined.reserve(characters.size() * 2);
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t a = characters[i - 1];
        const char32_t b = characters[i];
        if (!startsLine(a) && kindOf(a) != Kind::Gap && kindOf(b) != Kind::Gap && kindOf(b) != Kind::Mark &&
            !phrasing.ends[size_t(i)] && (isJapanese(a) || isJapanese(b)))
            joined << wordJoiner;
        joined << (phrasing.holds[size_t(i)] ? noBreakSpace : b);
    }
    return QString::fromUcs4(joined.constData(), joined.size());
}
