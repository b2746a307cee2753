#include "assets/Typesetting.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <limits>

// The weighing of a spaced language's settings: what each fault costs, how a setting looks among those with the same
// faults, and the setting of a paragraph that leaves the plain fill only for one whose faults weigh less.

namespace typesetting {

namespace {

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

} // namespace

SpacedParagraph::SpacedParagraph(const Prepared& text, const Filled& filled, const QFont& font, double width,
                                 const QString& locale)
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

QString SpacedParagraph::lineOf(size_t from, size_t to) const {
    return text.shown.mid(places[from], places[to] - places[from]).remove(wordJoiner).trimmed();
}

std::optional<SpacedParagraph::Weight> SpacedParagraph::weightOf(size_t from, size_t to) const {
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

std::optional<std::vector<size_t>> SpacedParagraph::endsOf(const QStringList& lines, qsizetype first) const {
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

double SpacedParagraph::faultsOf(const std::vector<size_t>& ends) const {
    double faults = 0;
    size_t from = 0;
    for (const size_t to : ends) {
        const std::optional<Weight> line = weightOf(from, to);
        faults += line ? line->faults : demerits::partedWord;
        from = to;
    }
    return faults;
}

int SpacedParagraph::letters(qsizetype from, int step) const {
    int count = 0;
    for (qsizetype i = from; i >= 0 && i < text.shown.size() && text.shown[i].isLetter(); i += step)
        ++count;
    return count;
}

bool SpacedParagraph::atAGap(qsizetype at) const {
    const QChar before = at < text.laidOut.size() ? text.laidOut[at - 1] : u' ';
    return before.isSpace() || before == zeroWidthSpace ||
           (before == u'-' && letters(at - 2, -1) >= 3 && letters(at, 1) >= 3);
}

bool SpacedParagraph::partsAToken(size_t at) const {
    return at > 0 && at + 1 < places.size() && text.laidOut[places[at] - 1] == zeroWidthSpace;
}

double SpacedParagraph::faultAtEnd(qsizetype at) const {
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

} // namespace typesetting
