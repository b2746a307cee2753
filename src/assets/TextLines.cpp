#include "assets/TextLines.h"

#include "assets/Phrases.h"
#include "assets/Texts.h"

#include <QRegularExpression>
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

/// Whether the token that ends before `end` may break before its unit `i`: after a dot, a hyphen, an underscore or a
/// slash that a letter or a digit follows, or before the @, so that no name or number is cut in two. A file's
/// extension and a domain's last part stay with what they end: photo.jpg, example.co.jp.
bool tokenBreaksBefore(const QString& text, qsizetype i, qsizetype end) {
    if (text[i] == u'@')
        return true;
    if (!text[i].isLetterOrNumber())
        return false;
    return QStringView(u"_/").contains(text[i - 1]) || (QStringView(u".-").contains(text[i - 1]) && end - i > 4);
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
    case LineBreak::Letter:
    case LineBreak::Word: return {0, 10};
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
            places[size_t(i)] = {tokenBreaksBefore(text, i, to) ? 1'000 : 1'000'000,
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

/// Whether a word that leads into the word after it ends at `i`: a one-letter preposition or conjunction, or the
/// negation не or ни, which a line never leaves behind: Instagram / не установлен.
bool isOneLetterWord(const QString& text, qsizetype i) {
    const auto startsWord = [&](qsizetype at) { return at == 0 || !text[at - 1].isLetter(); };
    if (QStringView(u"вксуоиаяВКСУОИАЯ").contains(text[i]) && startsWord(i))
        return true;
    return i > 0 && QStringView(u"нН").contains(text[i - 1]) && QStringView(u"еи").contains(text[i]) &&
           startsWord(i - 1);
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
/// line, and in Russian after a one-letter word and inside эл. почты. A token is held whole by word joiners, and when
/// `partTokens` is set the places where it may break hold a zero-width space instead.
Prepared prepared(const QString& paragraph, const QString& locale, bool partTokens) {
    const bool russian = locale == u"ru_RU";
    const bool turkish = locale == u"tr_TR";
    const auto tokens = tokensIn(paragraph);
    // The end of the token that holds the place before `i`, or -1; what follows a token without a space, as the
    // particle in Pictures에, stays with it.
    const auto tokenEnd = [&](qsizetype i) {
        for (const auto& [from, to] : tokens)
            if (i > from && (i < to || (i == to && !paragraph[i].isSpace())))
                return to;
        return qsizetype(-1);
    };
    Prepared text;
    for (qsizetype i = 0; i < paragraph.size(); ++i) {
        if (const qsizetype end = tokenEnd(i); end >= 0)
            text.laidOut += partTokens && i < end && tokenBreaksBefore(paragraph, i, end) ? zeroWidthSpace : wordJoiner;
        else if (partTokens && isParticleMark(paragraph, i))
            text.laidOut += zeroWidthSpace;
        text.shown.resize(text.laidOut.size(), wordJoiner);
        const bool holds =
            paragraph[i] == u' ' && i > 0 && i + 1 < paragraph.size() &&
            (isDash(paragraph[i + 1]) ||
             (russian && (isOneLetterWord(paragraph, i - 1) || isAbbreviation(paragraph, i - 1, i + 1))) ||
             (turkish && isQuestionParticle(paragraph, i + 1)));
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

QStringList spacedLines(const QString& paragraph, const QFont& font, double width, const QString& locale) {
    const auto [whole, partsToken] = anyLines(prepared(paragraph, locale, false), font, width);
    return partsToken ? anyLines(prepared(paragraph, locale, true), font, width).first : whole;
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
