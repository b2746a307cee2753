#include "assets/TextLines.h"

#include "assets/Texts.h"
#include "assets/Typesetting.h"

#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <limits>
#include <optional>

// The entry points that set a label's lines, and the plain fill of a spaced language: the paragraph prepared for the
// layout, with what may not break at a space held, the lines that a wrapping text item fills from it, and the
// measures and tokens that every setting shares. The weighing of a spaced setting's faults is `SpacedParagraph.cpp`,
// the tables that it reads `TypesettingTables.cpp`, the phrase setting of Chinese and Japanese `IdeographLines.cpp`.

using namespace typesetting;

namespace typesetting {

double widthOf(const QString& line, const QFont& font) {
    QTextLayout layout(line, font);
    layout.beginLayout();
    const QTextLine only = layout.createLine();
    layout.endLayout();
    return only.naturalTextWidth();
}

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

} // namespace typesetting

namespace {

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

/// Whether a Russian word that leads into the next (`isRussianShortWord`) ends at `i`.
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
