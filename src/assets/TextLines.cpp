#include "assets/TextLines.h"

#include "assets/Phrases.h"
#include "assets/Texts.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <limits>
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
/// addresses, file names, folders' paths and links, whose letters and digits hang together by . _ / or @. A word joined
/// only by hyphens, as E-Mail, is a word of its language, and a stop after a token ends the sentence.
QList<std::pair<qsizetype, qsizetype>> tokensIn(const QString& text) {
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
    return found;
}

/// Whether the token that runs from `from` to `end` may break before its unit `i`: after a dot, a hyphen, an
/// underscore or a slash that a letter or a digit follows, or before the @, so that no name or number is cut in two;
/// never right after a leading slash, as of /home. A break after a dot or a hyphen leaves more than the token's last
/// part with its extension: 140537-2.jpg may begin a line, 2.jpg and co.jp may not.
bool tokenBreaksBefore(const QString& text, qsizetype i, qsizetype from, qsizetype end) {
    if (text[i] == u'@')
        return true;
    if (!text[i].isLetterOrNumber() ||
        std::none_of(text.begin() + from, text.begin() + i, [](QChar c) { return c.isLetterOrNumber(); }))
        return false;
    if (QStringView(u"_/").contains(text[i - 1]))
        return true;
    if (!QStringView(u".-").contains(text[i - 1]))
        return false;
    const QStringView rest = QStringView(text).sliced(i, end - i);
    const qsizetype extension = rest.lastIndexOf(u'.');
    const QStringView head = extension < 0 ? rest : rest.first(extension);
    return std::any_of(head.begin(), head.end(), [](QChar c) { return QStringView(u"._-/@").contains(c); });
}

/// How much worse a setting grows for a line that ends at a place: first by what it breaks, which counts before the
/// number of lines, then by what it costs a reader, which counts after it.
struct Place {
    int breaks = 0;
    int costs = 0;
};

Place japanesePlace(LineBreak place) {
    switch (place) {
    case LineBreak::Never: return {1'000'000, 0};
    case LineBreak::Letter: return {1'000, 0};
    case LineBreak::Word: return {1, 0};
    case LineBreak::Phrase: return {0, 1};
    case LineBreak::Stop: return {};
    }
    return {};
}

/// A Chinese reader reads a word parted at the end of a line, where a Japanese one loses the phrase: a line is saved
/// before a word is kept whole. Of as many lines, those that end after a comma or a stop read best: 這張相片太大， /
/// 無法開啟。 rather than 這張相片太大，無法 / 開啟。
Place chinesePlace(LineBreak place) {
    switch (place) {
    case LineBreak::Never: return {1'000'000, 0};
    case LineBreak::Letter: return {0, 10};
    case LineBreak::Word: return {0, 3};
    case LineBreak::Phrase: return {0, 1};
    case LineBreak::Stop: return {};
    }
    return {};
}

/// The places of a Japanese or Chinese paragraph, where a token breaks only where it may, and only if it is wider than
/// the line.
std::vector<Place> placesOf(const QString& text, bool japanese) {
    const std::vector<LineBreak> breaks = japanese ? japaneseLineBreaks(text) : chineseLineBreaks(text);
    std::vector<Place> places;
    places.reserve(breaks.size());
    for (const LineBreak place : breaks)
        places.push_back(japanese ? japanesePlace(place) : chinesePlace(place));
    // Of as many lines, a token breaks best between its words, after an underscore or a slash, and keeps 140537-2
    // whole.
    for (const auto& [from, to] : tokensIn(text))
        for (qsizetype i = from + 1; i < to; ++i)
            places[size_t(i)] = {tokenBreaksBefore(text, i, from, to) ? 1'000 : 1'000'000,
                                 QStringView(u".-").contains(text[i - 1]) ? 1 : 0};
    return places;
}

/// Of all the ways to break the paragraph into lines no wider than `width`, the one that breaks least, then the one
/// with fewest lines, then the one that costs a reader least, then the one whose lines but the last come closest to
/// the width: no short line between two long ones, as この端末にはストアの / ページが / 設定されていません would have.
QStringList cheapestLines(const QString& text, const std::vector<Place>& places, const QFont& font, double width) {
    const qsizetype end = text.size();
    using Cost = std::tuple<int, int, int, double>; // what the places break, the lines, what the places cost, the room
    constexpr Cost unreached{std::numeric_limits<int>::max(), 0, 0, 0};
    std::vector<Cost> best(size_t(end) + 1, unreached);
    std::vector<qsizetype> lineStart(size_t(end) + 1, 0);
    best[0] = {0, 0, 0, 0};
    for (qsizetype from = 0; from < end; ++from) {
        if (best[size_t(from)] == unreached || text[from].isLowSurrogate())
            continue;
        for (qsizetype to = from + 1; to <= end; ++to) {
            if (to < end && text[to].isLowSurrogate())
                continue;
            const double used = widthOf(text.mid(from, to - from).trimmed(), font);
            if (used > width && to > from + 1)
                break;
            const auto& [breaks, lines, costs, room] = best[size_t(from)];
            const Place place = to < end ? places[size_t(to)] : Place{};
            const Cost cost{breaks + place.breaks, lines + 1, costs + place.costs,
                            room + (to < end ? (width - used) * (width - used) : 0)};
            if (cost < best[size_t(to)]) {
                best[size_t(to)] = cost;
                lineStart[size_t(to)] = from;
            }
        }
    }
    QStringList lines;
    for (qsizetype to = end; to > 0; to = lineStart[size_t(to)])
        lines.prepend(text.mid(lineStart[size_t(to)], to - lineStart[size_t(to)]).trimmed().replace(QChar::Nbsp, u' '));
    return lines;
}

/// The places are those of the ellipsis that the text holds, which never begins a line; the centred one is only drawn.
QStringList ideographLines(const QString& marked, const QFont& font, double width, bool japanese) {
    const QString text = QString(marked).remove(wordJoiner);
    if (text.isEmpty())
        return {text};
    return cheapestLines(QString(text).replace(ellipsis, centredEllipsis), placesOf(text, japanese), font, width);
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

/// Whether a Russian word that leads into the word after it ends at `i`: a preposition or a conjunction of up to three
/// letters, or the negation не or ни, which a line never leaves behind: Instagram / не установлен, адрес / для входа.
bool leadsIntoTheNext(const QString& text, qsizetype i) {
    static const QStringList words{"в",   "к",   "с",   "у",   "о",   "и",   "а",   "я",   "не",  "ни",  "во",  "ко",
                                   "со",  "об",  "от",  "до",  "из",  "на",  "по",  "за",  "но",  "да",  "для", "без",
                                   "над", "под", "при", "про", "изо", "обо", "ото", "или", "что", "как", "чем"};
    const QStringView word = wordEndingAt(text, i);
    return !word.isEmpty() && words.contains(word.toString().toLower());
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
/// эл. почты, and in Turkish inside ya da. A token is held whole by word joiners, and when `partTokens` is set the
/// places where it may break hold a zero-width space instead; a slash between two words outside a token, as in
/// 확대/축소, holds them with a word joiner.
Prepared prepared(const QString& paragraph, const QString& locale, bool partTokens) {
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
             (russian && (leadsIntoTheNext(paragraph, i - 1) || isAbbreviation(paragraph, i - 1, i + 1))) ||
             (turkish && (isQuestionParticle(paragraph, i + 1) || beginsAConjunction(paragraph, i - 1, i + 1))));
        text.laidOut += holds ? QChar(QChar::Nbsp) : paragraph[i];
        text.shown += paragraph[i];
    }
    return text;
}

/// The lines as a wrapping text item breaks them, at spaces or anywhere, and whether one of them ends inside a
/// token, which is then too wide for any line.
std::pair<QStringList, bool> anyLines(const Prepared& text, const QFont& font, double width) {
    const QString whole = QString(text.shown).remove(wordJoiner);
    const auto tokens = tokensIn(whole);
    QTextLayout layout(text.laidOut, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    bool partsToken = false;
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
        lines << part.trimmed();
    }
    layout.endLayout();
    return {lines, partsToken};
}

/// Whether the last line, from `from` on, is one short word alone where it ends a paragraph of several lines.
bool isRunt(qsizetype from, bool oneWord, double used, double width) {
    return from > 0 && oneWord && used < width / 2;
}

/// The lines at the places where the wrapping may break them, as few as `most` at most, and of those settings the one
/// that parts fewest tokens, then whose last line is no short word alone, then whose lines are the most even: a
/// typesetter's lines. None if no setting fits, as where a word wider than the line is cut.
QStringList evenLines(const Prepared& text, const QFont& font, double width, qsizetype most) {
    std::vector<qsizetype> places{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.laidOut);
    // A line ends at a space or where a token parts, or after a hyphen with a word of three letters on either side;
    // the wrapping may also part the syllables of Korean, which breaks at its spaces.
    const auto letters = [&](qsizetype from, int step) {
        int count = 0;
        for (qsizetype i = from; i >= 0 && i < text.shown.size() && text.shown[i].isLetter(); i += step)
            ++count;
        return count;
    };
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        const QChar before = at < text.laidOut.size() ? text.laidOut[at - 1] : u' ';
        if (at > places.back() && (before.isSpace() || before == zeroWidthSpace ||
                                   (before == u'-' && letters(at - 2, -1) >= 3 && letters(at, 1) >= 3)))
            places.push_back(at);
    }
    if (places.back() != text.laidOut.size())
        places.push_back(text.laidOut.size());
    const auto lineOf = [&](size_t from, size_t to) {
        return text.shown.mid(places[from], places[to] - places[from]).remove(wordJoiner).trimmed();
    };
    // The lines, the tokens parted, the runts, the room left squared.
    using Cost = std::tuple<qsizetype, int, int, double>;
    constexpr Cost unreached{std::numeric_limits<qsizetype>::max(), 0, 0, 0};
    std::vector<Cost> best(places.size(), unreached);
    std::vector<size_t> lineStart(places.size(), 0);
    best[0] = {0, 0, 0, 0};
    for (size_t from = 0; from + 1 < places.size(); ++from) {
        if (best[from] == unreached)
            continue;
        for (size_t to = from + 1; to < places.size(); ++to) {
            const double used = widthOf(lineOf(from, to), font);
            if (used > width)
                break;
            const auto& [lines, parted, runts, room] = best[from];
            const bool last = to + 1 == places.size();
            // A line that ends where a reader pauses, after a comma or a stop, counts as a third fuller.
            const QString line = lineOf(from, to);
            const double pause = !last && QStringView(u",.;:!?").contains(line.back()) ? width / 3 : 0;
            const Cost cost{lines + 1, parted + (!last && text.laidOut[places[to] - 1] == zeroWidthSpace ? 1 : 0),
                            runts + (last && isRunt(from, to == from + 1, used, width) ? 1 : 0),
                            room + (width - used) * (width - used) - pause * pause};
            if (cost < best[to]) {
                best[to] = cost;
                lineStart[to] = from;
            }
        }
    }
    if (std::get<0>(best.back()) > most)
        return {};
    QStringList lines;
    for (size_t to = places.size() - 1; to > 0; to = lineStart[to])
        lines.prepend(lineOf(lineStart[to], to));
    return lines;
}

QStringList spacedLines(const QString& paragraph, const QFont& font, double width, const QString& locale) {
    Prepared text = prepared(paragraph, locale, false);
    auto [lines, partsToken] = anyLines(text, font, width);
    if (partsToken) {
        text = prepared(paragraph, locale, true);
        lines = anyLines(text, font, width).first;
    }
    const QStringList even = evenLines(text, font, width, lines.size());
    return even.isEmpty() ? lines : even;
}

} // namespace

QStringList wrappedLines(const QString& text, const QFont& font, double width) {
    const QString locale = Texts::locale();
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n'))
        if (locale == u"ja_JP" || locale == u"zh_TW")
            lines << ideographLines(paragraph, font, width, locale == u"ja_JP");
        else
            lines << spacedLines(paragraph, font, width, locale);
    return lines;
}
