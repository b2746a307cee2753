#include "assets/Phrases.h"
#include "assets/Typesetting.h"

#include <algorithm>
#include <limits>
#include <tuple>

// The phrase setting of Chinese and Japanese, their plain fill, and the setting that leaves it to mend a fault: where
// a line may end between two characters, what each place breaks and costs, and the cheapest setting of the paragraph.

namespace typesetting {

namespace {

constexpr QChar ellipsis(0x2026);
/// The ellipsis centred on the line, as Chinese and Japanese set it; the interface face lacks it, so that it comes
/// from the ideographs' face as the text around it does.
constexpr QChar centredEllipsis(0x22EF);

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

} // namespace

QStringList ideographLines(const QString& marked, const QFont& font, double width, bool japanese, bool plain) {
    const QString text = QString(marked).remove(wordJoiner);
    if (text.isEmpty())
        return {text};
    const QString shown = QString(text).replace(ellipsis, centredEllipsis);
    const std::vector<Place> places = placesOf(text, japanese);
    return plain ? linesBetween(shown, phraseFill(shown, places, font, width))
                 : cheapestLines(shown, places, font, width);
}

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

} // namespace typesetting
