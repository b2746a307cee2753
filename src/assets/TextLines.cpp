#include "assets/TextLines.h"

#include "assets/AssetFolder.h"
#include "assets/Phrases.h"
#include "assets/Texts.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

namespace {

constexpr QChar wordJoiner(0x2060);
constexpr QChar zeroWidthSpace(0x200B);
constexpr QChar ellipsis(0x2026);
/// The ellipsis centred on the line, as Chinese and Japanese set it; the interface face lacks it, so that it comes
/// from the ideographs' face as the text around it does.
constexpr QChar centredEllipsis(0x22EF);

double widthOf(const QString& line, const QFont& font) {
    QTextLayout layout(line, font);
    layout.beginLayout();
    const QTextLine only = layout.createLine();
    layout.endLayout();
    return only.naturalTextWidth();
}

/// Where the tokens that no space parts lie in a text, as the half-open ranges of their UTF-16 units: e-mail
/// addresses, file names, folders' paths and links, whose letters and digits hang together by . _ / or @, and names
/// whose words no-break spaces join. A word joined only by hyphens, as E-Mail, is a word of its language, and a stop
/// after a token ends the sentence.
QList<std::pair<qsizetype, qsizetype>> tokensIn(const QString& text) {
    // A name that the app puts into a sentence comes with no-break spaces between its words.
    static const QRegularExpression name(
        R"([\p{Latin}\p{Cyrillic}\p{Greek}0-9]+(?:\x{00A0}[\p{Latin}\p{Cyrillic}\p{Greek}0-9]+)+)");
    static const QRegularExpression run(R"([\p{Latin}\p{Cyrillic}\p{Greek}0-9._%+~/@-]+)");
    static const QRegularExpression joined(
        R"([\p{Latin}\p{Cyrillic}\p{Greek}0-9][._/@]+[\p{Latin}\p{Cyrillic}\p{Greek}0-9])");
    QList<std::pair<qsizetype, qsizetype>> found;
    for (auto match = run.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        qsizetype from = next.capturedStart();
        qsizetype to = next.capturedEnd();
        while (to > from && !text[to - 1].isLetterOrNumber())
            --to;
        while (from < to && !text[from].isLetterOrNumber() && !QStringView(u"/~").contains(text[from]))
            ++from;
        if (joined.match(QStringView(text).mid(from, to - from)).hasMatch())
            found.append({from, to});
    }
    for (auto match = name.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        if (std::ranges::none_of(found, [&](const auto& token) {
                return token.first < next.capturedEnd() && next.capturedStart() < token.second;
            }))
            found.append({next.capturedStart(), next.capturedEnd()});
    }
    std::ranges::sort(found);
    return found;
}

/// Whether the token that runs from `from` to `end` may break before its unit `i`: after a dot, a hyphen, an
/// underscore, a slash or a name's no-break space that a letter or a digit follows, or before the @, so that no name or
/// number is cut in two; never right after a leading slash, as of /home. A break after a dot or a hyphen leaves more
/// than the token's last part with its extension: 140537-2.jpg may begin a line, 2.jpg and co.jp may not.
bool tokenBreaksBefore(const QString& text, qsizetype i, qsizetype from, qsizetype end) {
    if (text[i] == u'@')
        return true;
    if (!text[i].isLetterOrNumber() ||
        std::none_of(text.begin() + from, text.begin() + i, [](QChar c) { return c.isLetterOrNumber(); }))
        return false;
    if (QStringView(u"_/").contains(text[i - 1]) || text[i - 1] == QChar::Nbsp)
        return true;
    if (!QStringView(u".-").contains(text[i - 1]))
        return false;
    const QStringView rest = QStringView(text).sliced(i, end - i);
    const qsizetype extension = rest.lastIndexOf(u'.');
    const QStringView head = extension < 0 ? rest : rest.first(extension);
    return std::any_of(head.begin(), head.end(), [](QChar c) { return QStringView(u"._-/@").contains(c); });
}

/// How much worse a setting grows for a line that ends at a place: first by what it breaks, which counts before the
/// number of lines, then by the faults that a reader finds, which count after it. `pause` tells a place where a reader
/// pauses anyway, after a comma or a stop, and `phrase` one between phrases, where the plain fill ends its lines.
struct Place {
    int breaks = 0;
    int costs = 0;
    bool pause = false;
    bool phrase = false;
};

Place japanesePlace(LineBreak place) {
    switch (place) {
    case LineBreak::Never: return {1'000'000, 0};
    case LineBreak::Letter: return {1'000, 0};
    case LineBreak::Word: return {1, 0};
    case LineBreak::Phrase: return {0, 0, false, true};
    case LineBreak::Stop: return {0, 0, true, true};
    }
    return {};
}

/// A Chinese reader reads a word parted at the end of a line, where a Japanese one loses the phrase: a line is saved
/// before a word is kept whole.
Place chinesePlace(LineBreak place) {
    switch (place) {
    case LineBreak::Never: return {1'000'000, 0};
    case LineBreak::Letter: return {0, 10};
    case LineBreak::Word: return {0, 3};
    case LineBreak::Phrase: return {0, 0, false, true};
    case LineBreak::Stop: return {0, 0, true, true};
    }
    return {};
}

bool endsWithAnyOf(const QString& text, qsizetype at, std::initializer_list<QStringView> words) {
    const QStringView before = QStringView(text).first(at);
    return std::ranges::any_of(words, [&](QStringView word) { return before.endsWith(word); });
}

/// What a reader of Japanese holds against a line that ends between two phrases at `at`: an adverb parted from its
/// verb (既に / 使用されています), an object from its verb (写真を / コピーするか), a modifier from its noun (ストアの
/// / ページ, 新しい / パスワード, 選んだ / エフェクト), two nouns that a particle joins (ブラシと / 消しゴム).
int japaneseFaultAt(const QString& text, qsizetype at) {
    if (at <= 0 || at >= text.size())
        return 0;
    if (endsWithAnyOf(text, at, {u"既に", u"すでに", u"すぐに", u"まだ", u"必ず", u"もう一度", u"再度"}))
        return 1;
    // An object leads into its verb: 写真を / コピーする.
    if (text[at - 1] == u'を')
        return 1;
    const QChar before = text[at - 1];
    const QChar next = text[at];
    const auto isNoun = [](QChar c) { return c.script() == QChar::Script_Han || c.script() == QChar::Script_Katakana; };
    // A noun joined to the next by と, か or や: ブラシと / 消しゴム, タイトルか / タグ.
    if (isNoun(next) && at > 1 && isNoun(text[at - 2]) && QStringView(u"とかや").contains(before))
        return 1;
    return isNoun(next) && QStringView(u"のいなるうただ").contains(before) ? 1 : 0;
}

/// What a reader of Chinese holds against a line that ends at `at`: a word that leads into the count after it (其中 /
/// 一個或多個), a verb parted from its object, which a demonstrative or 其中 begins (開啟 / 這張相片, 讀取 /
/// 其中一部分).
int chineseFaultAt(const QString& text, qsizetype at) {
    if (at <= 0 || at >= text.size())
        return 0;
    if (endsWithAnyOf(text, at, {u"其中"}))
        return 3;
    const QChar before = text[at - 1];
    const bool object = QStringView(u"這那此該").contains(text[at]) || QStringView(text).sliced(at).startsWith(u"其中");
    return object && before.script() == QChar::Script_Han && !QStringView(u"中時的了著過").contains(before) ? 2 : 0;
}

/// The places of a Japanese or Chinese paragraph, where a token breaks only where it may, and only if it is wider than
/// the line.
std::vector<Place> placesOf(const QString& text, bool japanese) {
    const std::vector<LineBreak> breaks = japanese ? japaneseLineBreaks(text) : chineseLineBreaks(text);
    std::vector<Place> places;
    places.reserve(breaks.size());
    for (qsizetype at = 0; at < qsizetype(breaks.size()); ++at) {
        Place place = japanese ? japanesePlace(breaks[size_t(at)]) : chinesePlace(breaks[size_t(at)]);
        if (place.breaks < 1'000'000)
            place.costs += japanese ? japaneseFaultAt(text, at) : chineseFaultAt(text, at);
        places.push_back(place);
    }
    // Of as many lines, a token breaks best between its words, after an underscore or a slash, and keeps 140537-2
    // whole.
    for (const auto& [from, to] : tokensIn(text))
        for (qsizetype i = from + 1; i < to; ++i)
            places[size_t(i)] = {tokenBreaksBefore(text, i, from, to) ? 1'000 : 1'000'000,
                                 QStringView(u".-").contains(text[i - 1]) ? 1 : 0};
    return places;
}

/// The lines of the phrase setting, the plain fill of Chinese and Japanese: each line ends at the last place between
/// two phrases that it holds, else at the last place between words, else at the last that the rules allow.
std::vector<qsizetype> phraseFill(const QString& text, const std::vector<Place>& places, const QFont& font,
                                  double width) {
    const qsizetype end = text.size();
    std::vector<qsizetype> ends;
    for (qsizetype from = 0; from < end;) {
        qsizetype phrase = -1;
        qsizetype word = -1;
        qsizetype any = -1;
        for (qsizetype to = from + 1; to <= end; ++to) {
            if (to < end && text[to].isLowSurrogate())
                continue;
            if (widthOf(text.mid(from, to - from).trimmed(), font) > width && any > 0)
                break;
            const Place place = to < end ? places[size_t(to)] : Place{0, 0, true, true};
            if (place.breaks >= 1'000'000)
                continue;
            any = to;
            if (place.breaks <= 1 && place.costs < 10)
                word = to;
            if (place.breaks == 0 && place.phrase)
                phrase = to;
        }
        from = phrase > 0 ? phrase : word > 0 ? word : any > 0 ? any : from + 1;
        ends.push_back(from);
    }
    return ends;
}

/// The lines of the paragraph between the ends.
QStringList linesBetween(const QString& text, const std::vector<qsizetype>& ends) {
    QStringList lines;
    qsizetype from = 0;
    for (const qsizetype to : ends) {
        lines << text.mid(from, to - from).trimmed().replace(QChar::Nbsp, u' ');
        from = to;
    }
    return lines;
}

/// What a Chinese or Japanese setting costs: what its places break, its lines, its faults, its stubs, the pauses that
/// it misses and the room that its lines but the last leave.
using IdeographCost = std::tuple<int, int, int, int, int, double>;

/// The cost of a setting that costs `before` and goes on with the line from `from` to `to`, `used` wide.
IdeographCost withLine(const IdeographCost& before, const std::vector<Place>& places, qsizetype end, qsizetype from,
                       qsizetype to, double used, double width) {
    const auto& [breaks, lines, costs, stubs, pauses, room] = before;
    const Place place = to < end ? places[size_t(to)] : Place{0, 0, true, true};
    return IdeographCost{breaks + place.breaks,
                         lines + 1,
                         costs + place.costs,
                         stubs + (to == end && from > 0 && used < width / 3 ? 1 : 0),
                         pauses + (place.pause ? 0 : 1),
                         room + (to < end ? (width - used) * (width - used) : 0)};
}

/// The faults of a Chinese or Japanese setting, as one measure: a place that breaks a word outweighs a line more,
/// where the phrases run onto one that a setting parting no more words saves, and that all the faults between words,
/// and those a stub.
double faultsOf(const IdeographCost& cost) {
    return std::get<0>(cost) * 10'000.0 + std::get<1>(cost) * 100.0 + std::get<2>(cost) +
           (std::get<3>(cost) > 0 ? 0.5 : 0);
}

/// The cost of the lines that end at `ends`.
IdeographCost costOf(const QString& text, const std::vector<Place>& places, const std::vector<qsizetype>& ends,
                     const QFont& font, double width) {
    IdeographCost cost{0, 0, 0, 0, 0, 0};
    qsizetype from = 0;
    for (const qsizetype to : ends) {
        cost = withLine(cost, places, text.size(), from, to, widthOf(text.mid(from, to - from).trimmed(), font), width);
        from = to;
    }
    return cost;
}

/// The phrase setting, unless it has a fault that a setting of no more lines mends: then, of all the ways to break
/// the paragraph into lines no wider than `width`, the one that breaks least, then the one with fewest lines, then the
/// one with the fewest faults, then the one whose last line is not a stub of under a third of the width after a full
/// one (此電子郵件地址 / 已有人使用。 rather than 此電子郵件地址已有人 / 使用。), and of those the one that looks best:
/// that ends its lines where a reader pauses, and whose lines but the last come closest to the width. It leaves the
/// phrase setting only for one of no more lines whose faults weigh less.
QStringList cheapestLines(const QString& text, const std::vector<Place>& places, const QFont& font, double width) {
    const qsizetype end = text.size();
    constexpr IdeographCost unreached{std::numeric_limits<int>::max(), 0, 0, 0, 0, 0};
    std::vector<IdeographCost> best(size_t(end) + 1, unreached);
    std::vector<qsizetype> lineStart(size_t(end) + 1, 0);
    best[0] = {0, 0, 0, 0, 0, 0};
    for (qsizetype from = 0; from < end; ++from) {
        if (best[size_t(from)] == unreached || text[from].isLowSurrogate())
            continue;
        for (qsizetype to = from + 1; to <= end; ++to) {
            if (to < end && text[to].isLowSurrogate())
                continue;
            const double used = widthOf(text.mid(from, to - from).trimmed(), font);
            if (used > width && to > from + 1)
                break;
            const IdeographCost cost = withLine(best[size_t(from)], places, end, from, to, used, width);
            if (cost < best[size_t(to)]) {
                best[size_t(to)] = cost;
                lineStart[size_t(to)] = from;
            }
        }
    }
    const std::vector<qsizetype> plain = phraseFill(text, places, font, width);
    const IdeographCost plainCost = costOf(text, places, plain, font, width);
    if (faultsOf(plainCost) <= faultsOf(best[size_t(end)]))
        return linesBetween(text, plain);
    std::vector<qsizetype> ends;
    for (qsizetype to = end; to > 0; to = lineStart[size_t(to)])
        ends.insert(ends.begin(), to);
    return linesBetween(text, ends);
}

/// The places are those of the ellipsis that the text holds, which never begins a line; the centred one is only drawn.
QStringList ideographLines(const QString& marked, const QFont& font, double width, bool japanese, bool plain) {
    const QString text = QString(marked).remove(wordJoiner);
    if (text.isEmpty())
        return {text};
    const QString shown = QString(text).replace(ellipsis, centredEllipsis);
    const std::vector<Place> places = placesOf(text, japanese);
    return plain ? linesBetween(shown, phraseFill(shown, places, font, width))
                 : cheapestLines(shown, places, font, width);
}

/// The faults of the lines of a Chinese or Japanese paragraph from `first` on, and how many of them set it; none if
/// they set it otherwise.
std::optional<std::pair<double, qsizetype>> ideographFaults(const QString& marked, const QStringList& lines,
                                                            qsizetype first, const QFont& font, double width,
                                                            bool japanese) {
    const QString text = QString(marked).remove(wordJoiner);
    const QString shown = QString(text).replace(ellipsis, centredEllipsis);
    const std::vector<Place> places = placesOf(text, japanese);
    std::vector<qsizetype> ends;
    qsizetype from = 0;
    for (qsizetype i = first; i < lines.size() && from < shown.size(); ++i) {
        qsizetype to = from + 1;
        while (to <= shown.size() && linesBetween(shown.mid(from), {to - from}).front() != lines[i])
            ++to;
        if (to > shown.size())
            return std::nullopt;
        // Of places that only spaces part, the line ends at the last.
        while (to < shown.size() && linesBetween(shown.mid(from), {to + 1 - from}).front() == lines[i])
            ++to;
        ends.push_back(to);
        from = to;
    }
    if (from != shown.size())
        return std::nullopt;
    return std::pair{faultsOf(costOf(shown, places, ends, font, width)), qsizetype(ends.size())};
}

/// A list of words from the table of a language's typesetting, `typesetting/LOCALE.txt` among the assets: each line
/// of the table names a list before a colon and gives its words after it, and an indented line goes on with the list
/// above it. A language without a table has no lists.
const QStringList& wordsOf(QStringView locale, QStringView list) {
    static QHash<QString, QHash<QString, QStringList>> tables;
    auto table = tables.find(locale.toString());
    if (table == tables.end()) {
        QHash<QString, QStringList> lists;
        QFile file(assetFolder().filePath(QString("typesetting/%1.txt").arg(locale)));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QString name;
            for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
                if (line.trimmed().isEmpty() || line.startsWith(u'#'))
                    continue;
                const qsizetype colon = line.front().isSpace() ? -1 : line.indexOf(u':');
                if (colon >= 0)
                    name = line.left(colon).trimmed();
                lists[name] << line.mid(colon + 1).split(u' ', Qt::SkipEmptyParts);
            }
        }
        table = tables.insert(locale.toString(), lists);
    }
    static const QStringList none;
    const auto found = table->constFind(list.toString());
    return found == table->cend() ? none : *found;
}

bool isDash(QChar c) {
    return c == u'—' || c == u'–';
}

/// The word whose last letter is at `i`, or none if a letter follows.
QStringView wordEndingAt(const QString& text, qsizetype i) {
    if (!text[i].isLetter() || (i + 1 < text.size() && text[i + 1].isLetter()))
        return {};
    qsizetype first = i;
    while (first > 0 && text[first - 1].isLetter())
        --first;
    return QStringView(text).sliced(first, i + 1 - first);
}

/// Whether a Russian word leads into the word after it: a preposition or a conjunction of up to three letters, or the
/// negation не or ни, which a line never leaves behind: Instagram / не установлен, адрес / для входа.
bool isRussianShortWord(const QString& word) {
    return wordsOf(u"ru_RU", u"holds").contains(word.toLower());
}

/// Whether such a word ends at `i`.
bool leadsIntoTheNext(const QString& text, qsizetype i) {
    const QStringView word = wordEndingAt(text, i);
    return !word.isEmpty() && isRussianShortWord(word.toString());
}

/// Whether a number ends at `i` that counts the word after it: 6 символов, 5 caractères.
bool countsTheNext(const QString& text, qsizetype i, qsizetype next) {
    return text[i].isDigit() && next < text.size() && text[next].isLetter();
}

/// Whether the first word of a Turkish conjunction of two ends at `i`: ya da.
bool beginsAConjunction(const QString& text, qsizetype i, qsizetype next) {
    return wordEndingAt(text, i).compare(u"ya", Qt::CaseInsensitive) == 0 &&
           wordEndingAt(text, std::min(next + 1, text.size() - 1)).compare(u"da", Qt::CaseInsensitive) == 0;
}

/// Whether a short abbreviation ends at `i`, such as эл. before почты.
bool isAbbreviation(const QString& text, qsizetype i, qsizetype next) {
    if (text[i] != u'.' || next >= text.size() || !text[next].isLower())
        return false;
    qsizetype first = i;
    while (first > 0 && text[first - 1].isLower())
        --first;
    return i - first > 0 && i - first <= 2 && (first == 0 || text[first - 1].isSpace());
}

/// Whether the Korean particle whose two forms are written as (으)로 or (이)라는 begins at `i` after a word: a line may
/// end before it where the word and its particle are wider than the line, and never inside it.
bool isParticleMark(const QString& text, qsizetype i) {
    return text[i] == u'(' && i > 0 && text[i - 1].isLetterOrNumber() && i + 1 < text.size() &&
           text[i + 1].script() == QChar::Script_Hangul;
}

/// Whether the Turkish question particle begins at `i`, written apart from the word that it asks about and read with
/// it: vazgeçilsin mi?, yapılsın mı?, emin misiniz?
bool isQuestionParticle(const QString& text, qsizetype i) {
    static const QRegularExpression particle(
        R"(\Gm[iıuü](s[iıuü]n|s[iıuü]n[iıuü]z|d[iıuü]r|y[iıuü]m|y[iıuü]z)?(?![\p{L}]))");
    return particle.match(text, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
        .hasMatch();
}

/// A paragraph as the layout breaks it, and as it shows: the two are as long, one character for another.
struct Prepared {
    QString laidOut;
    QString shown;
};

/// The paragraph with a no-break space where a line may not break at a space: before a dash, which never begins a
/// line, after a number before the word that it counts, in Russian after a short preposition or conjunction and inside
/// эл. почты, unless `freeNames` is set and a name follows, and in Turkish inside ya da. A token is held whole by word
/// joiners, and when `partTokens` is set the places where it may break hold a zero-width space instead; a slash between
/// two words outside a token, as in 확대/축소, holds them with a word joiner.
Prepared prepared(const QString& paragraph, const QString& locale, bool partTokens, bool freeNames) {
    const bool russian = locale == u"ru_RU";
    const bool turkish = locale == u"tr_TR";
    const auto tokens = tokensIn(paragraph);
    // The end of the token that holds the place before `i`, or -1; what follows a token without a space, as the
    // particle in Pictures에, stays with it.
    const auto tokenAt = [&](qsizetype i) {
        for (const auto& token : tokens)
            if (i > token.first && (i < token.second || (i == token.second && !paragraph[i].isSpace())))
                return token;
        return std::pair<qsizetype, qsizetype>(-1, -1);
    };
    // Whether a name that the app put into the sentence begins at `i`.
    const auto beginsAName = [&](qsizetype i) {
        return std::ranges::any_of(tokens, [&](const auto& token) {
            return token.first == i && QStringView(paragraph).sliced(i, token.second - i).contains(QChar::Nbsp);
        });
    };
    Prepared text;
    for (qsizetype i = 0; i < paragraph.size(); ++i) {
        const auto [from, end] = tokenAt(i);
        if (end >= 0)
            text.laidOut +=
                partTokens && i < end && tokenBreaksBefore(paragraph, i, from, end) ? zeroWidthSpace : wordJoiner;
        else if (partTokens && isParticleMark(paragraph, i))
            text.laidOut += zeroWidthSpace;
        else if (i > 1 && paragraph[i - 1] == u'/' && paragraph[i - 2].isLetter() && paragraph[i].isLetter())
            text.laidOut += wordJoiner;
        text.shown.resize(text.laidOut.size(), wordJoiner);
        const bool holds =
            paragraph[i] == u' ' && i > 0 && i + 1 < paragraph.size() &&
            (isDash(paragraph[i + 1]) || countsTheNext(paragraph, i - 1, i + 1) ||
             (russian && ((leadsIntoTheNext(paragraph, i - 1) && !(freeNames && beginsAName(i + 1))) ||
                          isAbbreviation(paragraph, i - 1, i + 1))) ||
             (turkish && (isQuestionParticle(paragraph, i + 1) || beginsAConjunction(paragraph, i - 1, i + 1))));
        text.laidOut += holds ? QChar(QChar::Nbsp) : paragraph[i];
        text.shown += paragraph[i];
    }
    return text;
}

/// The lines of the plain fill, each as full as the width allows, as a wrapping text item breaks them at spaces or
/// anywhere: where each ends in the laid-out text, and whether one of them ends inside a token, which is then too wide
/// for any line.
struct Filled {
    QStringList lines;
    std::vector<qsizetype> ends;
    bool partsToken = false;
};

Filled anyLines(const Prepared& text, const QFont& font, double width) {
    const QString whole = QString(text.shown).remove(wordJoiner);
    const auto tokens = tokensIn(whole);
    QTextLayout layout(text.laidOut, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    Filled filled;
    bool& partsToken = filled.partsToken;
    qsizetype shown = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const QString part = text.shown.mid(line.textStart(), line.textLength()).remove(wordJoiner);
        shown += part.size();
        // A line that ends at a token's end parts it from what is held to it, as 에 in Pictures에.
        for (const auto& [from, to] : tokens)
            partsToken =
                partsToken ||
                (shown > from && (shown < to || (shown == to && shown < whole.size() && !whole[shown].isSpace())));
        // A word too wide for any line is cut anywhere, inside the particle after it too: Konstantinopoulou(으 / )로.
        if (shown > 0 && shown < whole.size() && !whole[shown - 1].isSpace() && !whole[shown].isSpace()) {
            qsizetype end = shown;
            while (end < whole.size() && !whole[end].isSpace())
                ++end;
            for (qsizetype i = shown - 1; i >= 0 && !whole[i].isSpace(); --i)
                partsToken = partsToken || (i < end && isParticleMark(whole, i));
            for (qsizetype i = shown; i < end; ++i)
                partsToken = partsToken || isParticleMark(whole, i);
        }
        filled.lines << part.trimmed();
        filled.ends.push_back(line.textStart() + line.textLength());
    }
    layout.endLayout();
    return filled;
}

/// The words of a language that lead into the word after them, so that a line ends on one only where no setting of as
/// many lines avoids it: articles, determiners and possessives before their noun, prepositions, conjunctions,
/// negations, the pronouns that stand before their verb and the adverbs before the word that they grade. Russian holds
/// its shortest ones outright.
const QStringList& leadingWords(const QString& locale) {
    return wordsOf(locale, u"leads");
}

/// The conjunctions that join two words or clauses: a word before one leads into nothing, as the German particle ein
/// in "Gib deine Adresse ein und …".
bool isConjunction(const QString& locale, const QString& word) {
    return wordsOf(locale, u"conjunctions").contains(word);
}

/// Whether `word` completes the one before it, so that no line begins with it: an English particle after its verb
/// (set up, log out), a Turkish postposition after its noun (kaydırmak için), a leading word that leads into nothing,
/// as a German particle at the end of its clause (gib … ein), and the "de" that joins two nouns into one name (mot de
/// passe, nombre de usuario), which an article after it would begin a phrase of its own (de los creadores).
bool completesTheWordBefore(const QString& locale, const QString& word, const QString& next, bool nextIsWord) {
    if (wordsOf(locale, u"completes").contains(word))
        return true;
    if (leadingWords(locale).contains(word) && (!nextIsWord || isConjunction(locale, next)))
        return true;
    const bool romance = locale == u"es_ES" || locale == u"fr_FR" || locale == u"pt_BR" || locale == u"it_IT";
    return romance && (word == u"de" || word == u"di") && nextIsWord && !leadingWords(locale).contains(next);
}

/// Whether a Korean word leads into the next: one that ends on no particle or ending, as a noun before another noun
/// (이메일 주소, 마우스 휠) or a form that modifies the word after it (선택한 사진, 다른 앱, 설치되어 있지), a word
/// of one syllable, which is a determiner, a numeral or an adverb (새 비밀번호, 이 사진, 또 다른), or a determiner of
/// more, whose last syllable may look like an ending (모든 사진, 여러 장).
bool koreanLeadsIntoTheNext(const QString& word) {
    const QStringList& particles = wordsOf(u"ko_KR", u"particles");
    if (word.isEmpty() || word.back().script() != QChar::Script_Hangul)
        return false;
    if (word.size() == 1 || wordsOf(u"ko_KR", u"conjunctions").contains(word) ||
        wordsOf(u"ko_KR", u"determiners").contains(word))
        return true;
    return !wordsOf(u"ko_KR", u"endings").contains(QString(word.back())) &&
           std::none_of(particles.begin(), particles.end(), [&](const QString& p) { return word.endsWith(p); });
}

/// Whether a Korean word is the auxiliary verb that completes the form before it, as 합니다 after 이상이어야 or 됩니다
/// after 받게.
bool completesAKoreanVerb(const QString& word) {
    return wordsOf(u"ko_KR", u"completes").contains(word);
}

/// Whether `word` grades the number that follows it, and so holds to it: en az 6, at least 6, mindestens 8.
bool gradesANumber(const QString& locale, const QString& word, const QString& next) {
    return !next.isEmpty() && next.front().isDigit() && wordsOf(locale, u"grades").contains(word);
}

/// The words around a place where a line may end, as a reader reads them: lower case, without the punctuation around
/// them, and whether each is followed by a word rather than a pause or the end.
struct Neighbours {
    QString previous;
    QString before;
    QString after;
    QString next;
    bool afterLeadsOn = false;
    /// Whether the words before and after the place begin with a capital, as a German noun does.
    bool beforeCapital = false;
    bool afterCapital = false;
};

Neighbours neighboursAt(const QString& shown, qsizetype at) {
    // The joiners inside a token or a slashed pair hold its letters together.
    const auto isGap = [](QChar c) { return c.isSpace(); };
    const auto wordFrom = [&](qsizetype from) {
        qsizetype to = from;
        while (to < shown.size() && !isGap(shown[to]))
            ++to;
        return std::pair{QString(shown.mid(from, to - from)).remove(wordJoiner), to};
    };
    const auto bare = [](QString word) {
        while (!word.isEmpty() && !word.front().isLetterOrNumber())
            word.remove(0, 1);
        return word.toLower();
    };
    // Where the word lies that ends before a place, past the gap there.
    const auto wordBefore = [&](qsizetype place) {
        qsizetype end = place;
        while (end > 0 && isGap(shown[end - 1]))
            --end;
        qsizetype start = end;
        while (start > 0 && !isGap(shown[start - 1]))
            --start;
        return std::pair{start, end};
    };
    const auto [first, end] = wordBefore(at);
    const auto capital = [](const QString& word) {
        const auto letter = std::ranges::find_if(word, [](QChar c) { return c.isLetterOrNumber(); });
        return letter != word.end() && letter->isUpper();
    };
    Neighbours around;
    const QString written = shown.mid(first, end - first).remove(wordJoiner);
    const QString before = bare(written);
    around.before = !before.isEmpty() && before.back().isLetterOrNumber() ? before : QString();
    const auto [previousStart, previousEnd] = wordBefore(first);
    around.previous = bare(shown.mid(previousStart, previousEnd - previousStart).remove(wordJoiner));
    auto [after, afterEnd] = wordFrom(at);
    qsizetype nextStart = afterEnd;
    while (nextStart < shown.size() && isGap(shown[nextStart]))
        ++nextStart;
    around.afterLeadsOn = !after.isEmpty() && after.back().isLetterOrNumber() && nextStart < shown.size();
    while (!after.isEmpty() && !after.back().isLetterOrNumber())
        after.chop(1);
    around.beforeCapital = capital(written);
    around.afterCapital = capital(after);
    around.after = bare(after);
    around.next = bare(wordFrom(nextStart).first);
    while (!around.next.isEmpty() && !around.next.back().isLetterOrNumber())
        around.next.chop(1);
    return around;
}

/// Whether a line that ends at the space before `at` parts two words that a reader keeps together: the first leads into
/// the second, or the second completes the first. A word that ends on a stop or a comma leads into nothing.
bool partsWhatLeadsOn(const QString& shown, qsizetype at, const QString& locale) {
    const Neighbours around = neighboursAt(shown, at);
    if (around.before.isEmpty())
        return false;
    if (locale == u"ko_KR")
        return koreanLeadsIntoTheNext(around.before) || completesAKoreanVerb(around.after);
    // A word of one letter leads into the next, as an article, a preposition or the French auxiliary a does.
    if (around.before.size() == 1 && around.before.front().isLetter())
        return true;
    if (gradesANumber(locale, around.before, around.after))
        return true;
    // The Turkish conjunction ya da leads into what it joins, as any conjunction does.
    if (locale == u"tr_TR" && around.previous == u"ya" && around.before == u"da")
        return true;
    // A Russian pronoun before a preposition is the verb's object, as их in "Скопируйте их / в папку".
    const bool leads = leadingWords(locale).contains(around.before) && !isConjunction(locale, around.after) &&
                       !(locale == u"ru_RU" && isRussianShortWord(around.after));
    return leads || completesTheWordBefore(locale, around.after, around.next, around.afterLeadsOn);
}

/// Whether a line that ends at the space before `at` parts a German noun from the adjective between it and its
/// article, as das gewählte / Foto does: the noun is written with a capital.
bool partsANounPhrase(const QString& shown, qsizetype at, const QString& locale) {
    const Neighbours around = neighboursAt(shown, at);
    return locale == u"de_DE" && !around.before.isEmpty() && leadingWords(locale).contains(around.previous) &&
           !around.beforeCapital && around.afterCapital;
}

/// The words of `shown` before and after the place `at`, nearest first, as a reader reads them: lower case and
/// without the punctuation around them; a word that ends on a pause ends the words before the place.
std::pair<QStringList, QStringList> wordsAround(const QString& shown, qsizetype at, qsizetype count) {
    const auto bare = [](QString word) {
        word.remove(wordJoiner);
        while (!word.isEmpty() && !word.front().isLetterOrNumber())
            word.remove(0, 1);
        const bool pause = !word.isEmpty() && !word.back().isLetterOrNumber();
        while (!word.isEmpty() && !word.back().isLetterOrNumber())
            word.chop(1);
        return std::pair{word.toLower(), pause};
    };
    const QStringList before = shown.left(at).split(u' ', Qt::SkipEmptyParts);
    const QStringList after = shown.mid(at).split(u' ', Qt::SkipEmptyParts);
    std::pair<QStringList, QStringList> words;
    for (qsizetype i = before.size() - 1; i >= 0 && words.first.size() < count; --i) {
        const auto [word, pause] = bare(before[i]);
        if (pause && !words.first.isEmpty())
            break;
        words.first << word;
        if (pause)
            break;
    }
    for (qsizetype i = 0; i < after.size() && words.second.size() < count; ++i) {
        const auto [word, pause] = bare(after[i]);
        words.second << word;
        if (pause)
            break;
    }
    return words;
}

/// Whether a line that ends at the space before `at` parts one of the language's phrases that hold together, which no
/// general rule tells: a noun written as two words (brush size), a verb and what completes it (está disponible), a set
/// phrase (one or more). Each is listed with a + between its words.
bool partsAHeldPhrase(const QString& shown, qsizetype at, const QString& locale) {
    const QStringList& phrases = wordsOf(locale, u"phrases");
    if (phrases.isEmpty())
        return false;
    const auto [before, after] = wordsAround(shown, at, 4);
    return std::ranges::any_of(phrases, [&](const QString& phrase) {
        const QStringList words = phrase.split(u'+');
        for (qsizetype split = 1; split < words.size(); ++split) {
            bool matches = split <= before.size() && words.size() - split <= after.size();
            for (qsizetype i = 0; matches && i < split; ++i)
                matches = before[split - 1 - i] == words[i];
            for (qsizetype i = split; matches && i < words.size(); ++i)
                matches = after[i - split] == words[i];
            if (matches)
                return true;
        }
        return false;
    });
}

/// Whether the words after the place `at` begin one of the Korean phrases that hold together, so that a word before
/// it that leads into the next leads into the whole phrase, which the break keeps whole: 이미 사용 중인 / 이메일
/// 주소입니다 rather than 이미 사용 중인 이메일 / 주소입니다.
bool leadsIntoAHeldKoreanPhrase(const QString& shown, qsizetype at, const QString& locale) {
    if (locale != u"ko_KR")
        return false;
    const QStringList after = wordsAround(shown, at, 4).second;
    return std::ranges::any_of(wordsOf(locale, u"phrases"), [&](const QString& phrase) {
        const QStringList words = phrase.split(u'+');
        return words.size() <= after.size() && std::ranges::equal(words, after.first(words.size()));
    });
}

/// Whether a line that ends at the space before `at` parts a Korean object from the verb after it: 강도를 / 조절하거나.
/// A typesetter allows it where nothing better fits, as after 주소를 in 올바른 이메일 주소를 / 입력하세요.
bool partsAKoreanObject(const QString& shown, qsizetype at, const QString& locale) {
    if (locale != u"ko_KR")
        return false;
    const auto [before, after] = wordsAround(shown, at, 1);
    const QStringList& objects = wordsOf(locale, u"objects");
    return !before.isEmpty() && !after.isEmpty() && !before.front().isEmpty() &&
           objects.contains(QString(before.front().back())) && !completesAKoreanVerb(after.front());
}

/// Whether a line that ends at the space before `at` ends on a word that leads into the next loosely, as an English
/// possessive does: Discard your / unsaved changes.
bool leadsLoosely(const QString& shown, qsizetype at, const QString& locale) {
    const QStringList& loose = wordsOf(locale, u"loose");
    const auto [before, after] = wordsAround(shown, at, 1);
    return !before.isEmpty() && !after.isEmpty() && loose.contains(before.front());
}

/// Whether the word before the place `at` is one letter, which a typesetter least of all leaves at a line's end:
/// para a / área.
bool isOneLetterWord(const QString& shown, qsizetype at, const QString& locale) {
    const auto [before, after] = wordsAround(shown, at, 1);
    return locale != u"ko_KR" && !before.isEmpty() && before.front().size() == 1 && before.front().front().isLetter();
}

/// Whether the word before the place `at` is the first of a sentence that begins on that line, so that it stands
/// alone at its end: Bir sorun oluştu. Lütfen / tekrar dene.
bool beginsASentenceAlone(const QString& shown, qsizetype at) {
    const QStringList before = shown.left(at).split(u' ', Qt::SkipEmptyParts);
    if (before.size() < 2 || !before.back().back().isLetterOrNumber())
        return false;
    const QString& previous = before[before.size() - 2];
    return QStringView(u".!?").contains(previous.back()) && previous.size() > 3;
}

/// What a typesetter holds against a setting, in demerits that add up, so that a worse fault outweighs any number of
/// lesser ones only as far as it is worse. Each is a fault that a typesetter of the language names: a break that parts
/// what a reader reads as one costs most, a short word alone on a line less. How even the lines are is no fault: it
/// only chooses between settings with the same faults.
namespace demerits {
/// A break inside a word, which only the plain fill makes, where a word is wider than the line.
constexpr double partedWord = 1000;
/// A break inside a name, an address or a file's name that no line holds, after one of its parts.
constexpr double partedToken = 300;
/// A word of one letter at a line's end, parted from the word that it leads into.
constexpr double oneLetter = 150;
/// A word parted from the one that it leads into or that completes it: an article, a preposition, a one-letter word
/// or a determiner at a line's end, a compound or a number parted from what it counts or what grades it, or the words
/// of a phrase that the language holds together.
constexpr double stranded = 100;
/// One short word alone on the first, a middle or the last line of several: one that fills less than half of it; or
/// the first word of a sentence alone at the end of a line.
constexpr double loneWord = 40;
/// A compound parted after its hyphen, which a typesetter allows: E-Mail- / Adresse.
constexpr double hyphen = 20;
/// A noun phrase parted between an adjective and its noun, a possessive from its noun or a Korean object from its
/// verb, which a typesetter allows.
constexpr double partedPhrase = 10;
} // namespace demerits

/// How a setting looks, among those with the same faults: for each line, the square of the share of the width that it
/// leaves empty, less for a line that ends where a reader pauses, and more for a word alone the less of its line it
/// fills.
namespace looks {
constexpr double uneven = 1;
constexpr double pause = uneven / 4;
constexpr double loneWord = 2;
} // namespace looks

/// The words of a line, as a reader counts them: those that hold to each other count apart.
int wordsIn(const QString& line) {
    int words = 0;
    bool inWord = false;
    for (const QChar c : line) {
        if (c.isSpace()) {
            inWord = false;
        } else if (c.isLetterOrNumber() && !inWord) {
            inWord = true;
            ++words;
        }
    }
    return words;
}

/// Whether a Korean line is the predicate that ends its sentence, as 입력하세요. is: the normal ending of a language
/// whose verb comes last, and no word left over.
bool isKoreanPredicate(const QString& line) {
    QString word = line;
    while (!word.isEmpty() && !word.back().isLetter())
        word.chop(1);
    return !word.isEmpty() && QStringView(u"다요까죠오").contains(word.back());
}

/// A paragraph of a spaced language as a typesetter weighs it: the places where its lines may end, at a space or where
/// a token parts, after a hyphen with a word of three letters on either side, or where the plain fill ends one, which
/// may part the syllables of Korean or a word wider than the line; and the faults and the looks of a line from one
/// place to another.
class SpacedParagraph {
public:
    /// The faults and the looks of a line or a setting.
    struct Weight {
        double faults = 0;
        double looks = 0;
    };

    SpacedParagraph(const Prepared& text, const Filled& filled, const QFont& font, double width, const QString& locale)
        : text(text), font(font), width(width), locale(locale) {
        places.push_back(0);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.laidOut);
        for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
            if (at > places.back() && atAGap(at))
                places.push_back(at);
        places.insert(places.end(), filled.ends.begin(), filled.ends.end());
        places.push_back(text.laidOut.size());
        std::ranges::sort(places);
        places.erase(std::unique(places.begin(), places.end()), places.end());
        endCost.resize(places.size(), 0);
        for (size_t at = 1; at + 1 < places.size(); ++at)
            endCost[at] = faultAtEnd(places[at]);
    }

    size_t size() const { return places.size(); }

    QString lineOf(size_t from, size_t to) const {
        return text.shown.mid(places[from], places[to] - places[from]).remove(wordJoiner).trimmed();
    }

    /// The line from one place to another, unless it is wider than the line and more than one word.
    std::optional<Weight> weightOf(size_t from, size_t to) const {
        const QString line = lineOf(from, to);
        const double used = widthOf(line, font);
        if (used > width && to > from + 1)
            return std::nullopt;
        const bool last = to + 1 == places.size();
        Weight weight{endCost[to], 0};
        const double room = std::clamp(width - used, 0.0, width) / width;
        weight.looks += looks::uneven * room * room;
        if (!last && QStringView(u",.;:!?").contains(line.back()))
            weight.looks -= looks::pause;
        const bool alone = !(from == 0 && last) && wordsIn(line) == 1 && !partsAToken(from) && !partsAToken(to) &&
                           !(last && locale == u"ko_KR" && isKoreanPredicate(line));
        if (alone) {
            weight.faults += used < width / 2 ? demerits::loneWord : 0;
            weight.looks += looks::loneWord * std::clamp(1 - used / width, 0.0, 1.0);
        }
        return weight;
    }

    /// The places where `lines`, from the first, end, as far as they set this paragraph; none if they set it
    /// otherwise.
    std::optional<std::vector<size_t>> endsOf(const QStringList& lines, qsizetype first) const {
        std::vector<size_t> ends;
        size_t from = 0;
        for (qsizetype i = first; i < lines.size() && from + 1 < places.size(); ++i) {
            size_t to = from + 1;
            while (to < places.size() && lineOf(from, to) != lines[i])
                ++to;
            if (to == places.size())
                return std::nullopt;
            // Of places that only spaces part, the line ends at the last.
            while (to + 1 < places.size() && lineOf(from, to + 1) == lines[i])
                ++to;
            ends.push_back(to);
            from = to;
        }
        if (from + 1 != places.size())
            return std::nullopt;
        return ends;
    }

    /// The faults of the lines that end at `ends`.
    double faultsOf(const std::vector<size_t>& ends) const {
        double faults = 0;
        size_t from = 0;
        for (const size_t to : ends) {
            const std::optional<Weight> line = weightOf(from, to);
            faults += line ? line->faults : demerits::partedWord;
            from = to;
        }
        return faults;
    }

private:
    int letters(qsizetype from, int step) const {
        int count = 0;
        for (qsizetype i = from; i >= 0 && i < text.shown.size() && text.shown[i].isLetter(); i += step)
            ++count;
        return count;
    }

    bool atAGap(qsizetype at) const {
        const QChar before = at < text.laidOut.size() ? text.laidOut[at - 1] : u' ';
        return before.isSpace() || before == zeroWidthSpace ||
               (before == u'-' && letters(at - 2, -1) >= 3 && letters(at, 1) >= 3);
    }

    bool partsAToken(size_t at) const {
        return at > 0 && at + 1 < places.size() && text.laidOut[places[at] - 1] == zeroWidthSpace;
    }

    /// What a line's end at the place `at` costs, whatever the line before it.
    double faultAtEnd(qsizetype at) const {
        const QChar before = text.laidOut[at - 1];
        if (!atAGap(at))
            return demerits::partedWord;
        if (before == zeroWidthSpace)
            return demerits::partedToken;
        if (before == u'-')
            return demerits::hyphen;
        if (!before.isSpace())
            return 0;
        if (partsWhatLeadsOn(text.shown, at, locale))
            return isOneLetterWord(text.shown, at, locale)              ? demerits::oneLetter
                   : leadsIntoAHeldKoreanPhrase(text.shown, at, locale) ? demerits::partedPhrase
                                                                        : demerits::stranded;
        if (partsAHeldPhrase(text.shown, at, locale))
            return demerits::stranded;
        if (beginsASentenceAlone(text.shown, at))
            return demerits::loneWord;
        if (partsANounPhrase(text.shown, at, locale) || partsAKoreanObject(text.shown, at, locale) ||
            leadsLoosely(text.shown, at, locale))
            return demerits::partedPhrase;
        return 0;
    }

    const Prepared& text;
    const QFont& font;
    double width;
    const QString& locale;
    std::vector<qsizetype> places;
    std::vector<double> endCost;
};

/// The lines of the plain fill, unless it has a fault that a typesetter names and a setting of no more lines, at the
/// places where the wrapping may break them, has fewer: then the one whose faults weigh least, and of those the one
/// that looks best. Evenness alone never moves a break from the plain fill. `filled` is the plain fill.
QStringList typesetLines(const Prepared& text, const Filled& filled, const QFont& font, double width,
                         const QString& locale) {
    const SpacedParagraph paragraph(text, filled, font, width, locale);
    using Weight = SpacedParagraph::Weight;
    // The fewest lines that reach each place, and the best setting with as many: fewest faults, then best looks.
    struct Reach {
        qsizetype lines = std::numeric_limits<qsizetype>::max();
        Weight weight;
        size_t lineStart = 0;
    };
    const auto better = [](const Reach& a, const Reach& b) {
        constexpr double same = 1e-9;
        if (a.lines != b.lines)
            return a.lines < b.lines;
        if (std::abs(a.weight.faults - b.weight.faults) > same)
            return a.weight.faults < b.weight.faults;
        return a.weight.looks < b.weight.looks - same;
    };
    std::vector<Reach> best(paragraph.size());
    best[0] = {0, {}, 0};
    for (size_t from = 0; from + 1 < paragraph.size(); ++from) {
        if (best[from].lines == std::numeric_limits<qsizetype>::max())
            continue;
        for (size_t to = from + 1; to < paragraph.size(); ++to) {
            const std::optional<Weight> line = paragraph.weightOf(from, to);
            if (!line)
                break;
            const Reach reach{best[from].lines + 1,
                              {best[from].weight.faults + line->faults, best[from].weight.looks + line->looks},
                              from};
            if (better(reach, best[to]))
                best[to] = reach;
        }
    }
    if (best.back().lines > filled.lines.size())
        return {};
    // The plain fill's own faults: the setting leaves it only for one with fewer.
    const std::optional<std::vector<size_t>> plain = paragraph.endsOf(filled.lines, 0);
    if (!plain || paragraph.faultsOf(*plain) <= best.back().weight.faults + 1e-9)
        return filled.lines;
    QStringList lines;
    for (size_t to = paragraph.size() - 1; to > 0; to = best[to].lineStart)
        lines.prepend(paragraph.lineOf(best[to].lineStart, to));
    return lines;
}

/// The plain fill of a paragraph, and the text laid out for it: a token parts only where no line holds it, and a name
/// lets go of the short word before it that would hold it when no line holds both.
std::pair<Prepared, Filled> plainFill(const QString& paragraph, const QFont& font, double width,
                                      const QString& locale) {
    Prepared text = prepared(paragraph, locale, false, false);
    Filled filled = anyLines(text, font, width);
    for (const bool partTokens : {false, true}) {
        if (!filled.partsToken)
            break;
        text = prepared(paragraph, locale, partTokens, true);
        filled = anyLines(text, font, width);
    }
    return {text, filled};
}

QStringList spacedLines(const QString& paragraph, const QFont& font, double width, const QString& locale) {
    const auto [text, filled] = plainFill(paragraph, font, width, locale);
    // A label that has no width yet gets no weighing: any setting puts a word to a line.
    if (width <= 0)
        return filled.lines;
    const QStringList even = typesetLines(text, filled, font, width, locale);
    return even.isEmpty() ? filled.lines : even;
}

bool isIdeographic(const QString& locale) {
    return locale == u"ja_JP" || locale == u"zh_TW";
}

} // namespace

QStringList wrappedLines(const QString& text, const QFont& font, double width) {
    const QString locale = Texts::locale();
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n'))
        if (isIdeographic(locale))
            lines << ideographLines(paragraph, font, width, locale == u"ja_JP", false);
        else
            lines << spacedLines(paragraph, font, width, locale);
    return lines;
}

QString heldName(QString name) {
    return name.replace(u' ', QChar::Nbsp);
}

double lineFaults(const QString& text, const QStringList& lines, const QFont& font, double width) {
    const QString locale = Texts::locale();
    double faults = 0;
    qsizetype first = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        if (paragraph.isEmpty()) {
            ++first;
            continue;
        }
        std::optional<std::pair<double, qsizetype>> set;
        if (isIdeographic(locale)) {
            set = ideographFaults(paragraph, lines, first, font, width, locale == u"ja_JP");
        } else {
            const auto [prepared, filled] = plainFill(paragraph, font, width, locale);
            const SpacedParagraph weighed(prepared, filled, font, width, locale);
            if (const auto ends = weighed.endsOf(lines, first))
                set = std::pair{weighed.faultsOf(*ends), qsizetype(ends->size())};
        }
        if (!set)
            return std::numeric_limits<double>::infinity();
        faults += set->first;
        first += set->second;
    }
    return first == lines.size() ? faults : std::numeric_limits<double>::infinity();
}

QStringList plainLines(const QString& text, const QFont& font, double width) {
    const QString locale = Texts::locale();
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n'))
        if (isIdeographic(locale))
            lines << ideographLines(paragraph, font, width, locale == u"ja_JP", true);
        else
            lines << plainFill(paragraph, font, width, locale).second.lines;
    return lines;
}
