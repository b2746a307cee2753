#include "assets/TextLines.h"

#include "assets/Phrases.h"
#include "assets/Texts.h"

#include <QTextLayout>
#include <limits>
#include <tuple>

namespace {

constexpr QChar wordJoiner(0x2060);

double widthOf(const QString& line, const QFont& font) {
    QTextLayout layout(line, font);
    layout.beginLayout();
    const QTextLine only = layout.createLine();
    layout.endLayout();
    return only.naturalTextWidth();
}

QStringList anyLines(const QString& paragraph, const QFont& font, double width) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

/// How much worse a layout grows for each line that ends at such a place: a place that the rules forbid serves only a
/// word wider than the line, and one between letters only a phrase whose words are.
int costOf(LineBreak place) {
    switch (place) {
    case LineBreak::Never: return 1'000'000;
    case LineBreak::Letter: return 1'000;
    case LineBreak::Word: return 1;
    case LineBreak::Phrase: return 0;
    }
    return 0;
}

/// Of all the ways to break the text into lines no wider than `width`, the one that ends fewest lines inside phrases,
/// then the one with fewest lines, then the one whose lines but the last come closest to the width: no short line
/// between two long ones, as この端末にはストアの / ページが / 設定されていません would have.
QStringList japaneseLines(const QString& marked, const QFont& font, double width) {
    const QString text = QString(marked).remove(wordJoiner);
    if (text.isEmpty())
        return {text};
    const std::vector<LineBreak> breaks = japaneseLineBreaks(text);
    const qsizetype end = text.size();

    using Cost = std::tuple<int, int, double>; // the cost of the places, the lines, the room left on all but the last
    constexpr Cost unreached{std::numeric_limits<int>::max(), 0, 0};
    std::vector<Cost> best(size_t(end) + 1, unreached);
    std::vector<qsizetype> lineStart(size_t(end) + 1, 0);
    best[0] = {0, 0, 0};
    for (qsizetype from = 0; from < end; ++from) {
        if (best[size_t(from)] == unreached || text[from].isLowSurrogate())
            continue;
        for (qsizetype to = from + 1; to <= end; ++to) {
            if (to < end && text[to].isLowSurrogate())
                continue;
            const double used = widthOf(text.mid(from, to - from).trimmed(), font);
            if (used > width && to > from + 1)
                break;
            const auto& [places, lines, room] = best[size_t(from)];
            const Cost cost{places + costOf(breaks[size_t(to)]), lines + 1,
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

} // namespace

QStringList wrappedLines(const QString& text, const QFont& font, double width) {
    const bool japanese = Texts::locale() == u"ja_JP";
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n'))
        lines << (japanese ? japaneseLines(paragraph, font, width) : anyLines(paragraph, font, width));
    return lines;
}
