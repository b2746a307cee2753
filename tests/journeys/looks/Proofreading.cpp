/*
 * Goes through a stage's touchable items and collects a quoted line for each picture that has no
 * size and each visible text that fails a check. The checks on a text run in a fixed order and
 * stop at the first that fails, so a label gives one line at most. The last two compare the place
 * of its lines, worked out from its alignment, with its parent and then with the top layer. Items
 * are read through named Qt properties, so a renamed property reads as empty or zero instead of
 * failing to compile.
 */
#include "Proofreading.h"

#include "core/Stage.h"
#include "support/Scene.h"

#include <QGlyphRun>
#include <QRegularExpression>
#include <QTextLayout>

namespace {

/// In design pixels.
constexpr double smallestLegibleSize = 18;
/// A label that fits by shrinking more than this looks smaller than its neighbours, which share its size.
constexpr double smallestShareOfItsSize = 0.85;

// Climbs the chain of parents until one passes the test. The item itself is not tested, and an
// item without a parent is inside nothing.
template <typename Test>
bool isInside(const QQuickItem& item, Test test) {
    return item.parentItem() && (test(*item.parentItem()) || isInside(*item.parentItem(), test));
}

// Takes a lower-case word of two or more characters, or a placeholder left unfilled anywhere in
// the text. "save_completed" and "Page %1" match, "Save" does not.
bool looksLikeKey(const QString& text) {
    static const QRegularExpression key("^[a-z][a-z0-9_]+$|%\\d");
    return text.contains(key);
}

// Glyph index 0 is a font's own sign for a missing character. Line breaks go first, so that they
// cannot count as one.
bool lacksGlyph(QString text, const QFont& font) {
    QTextLayout layout(text.remove('\n'), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return std::ranges::any_of(layout.glyphRuns(), [](const QGlyphRun& run) { return run.glyphIndexes().contains(0); });
}

/// Where the lines are, which may be more or less than the label's own box.
QRectF inkOf(const QQuickItem& label) {
    const QSizeF size(label.property("contentWidth").toReal(), label.property("contentHeight").toReal());
    const auto share = [&](const char* alignment, int middle, int end) {
        const int value = label.property(alignment).toInt();
        return value == middle ? 0.5 : value == end ? 1 : 0;
    };
    const QSizeF spare = label.size() - size;
    return {QPointF(spare.width() * share("horizontalAlignment", Qt::AlignHCenter, Qt::AlignRight),
                    spare.height() * share("verticalAlignment", Qt::AlignVCenter, Qt::AlignBottom)),
            size};
}

bool staysWithin(const QQuickItem& label, const QQuickItem& frame) {
    // A line is higher than its letters.
    const double leading = label.property("font").value<QFont>().pixelSize() / 4.0;
    const QRectF letters = label.mapRectToItem(&frame, inkOf(label).adjusted(1, leading, -1, -leading));
    // A frame without a size gives no bounds to check, so the label passes.
    return frame.size().isEmpty() || QRectF({}, frame.size()).contains(letters);
}

QString faultOf(const QQuickItem& label, const QQuickItem& screen) {
    const QString text = label.property("text").toString();
    const bool namesFolder = isInside(label, [](const QQuickItem& item) { return item.objectName() == "devicePath"; });
    const bool scrolls = isInside(label, [](const QQuickItem& item) { return item.inherits("QQuickFlickable"); });
    const double size = label.property("fontInfo").value<QJSValue>().property("pixelSize").toNumber();
    const double given = label.property("font").value<QFont>().pixelSize();

    if (looksLikeKey(text) && !namesFolder)
        return "is a bare key";
    if (lacksGlyph(text, label.property("font").value<QFont>()))
        return "lacks a glyph";
    if (label.property("truncated").toBool())
        return "is cut short";
    // The limit grows with the screen: 18 pixels at a width of 640 and 30 at 1080, where 30.375 is
    // rounded down.
    if (size < std::floor(smallestLegibleSize * screen.width() / 640))
        return "is too small";
    // Drawn at 20 where 24 was given, a label is at 83 % and is reported; at 21 it passes.
    if (size < smallestShareOfItsSize * given)
        return QString("is drawn at %1 % of its row's size").arg(std::lround(100 * size / given));
    if (!staysWithin(label, *label.parentItem()))
        return "runs outside its parent";
    // Text in a scrolling area may lie past the screen's edge, since it can be scrolled into view.
    if (!scrolls && !staysWithin(label, screen))
        return "runs off the screen";
    return {};
}

} // namespace

QStringList proofread(const Stage& stage) {
    QStringList faults;
    for (const QQuickItem* item : Scene::touchableItems(stage)) {
        const QString source = item->property("source").toString();
        if (item->inherits("PictureView") && !source.isEmpty() && item->implicitWidth() == 0)
            faults << QString("\"%1\" names no picture").arg(source);

        const QString text = item->property("text").toString();
        // Labels out of view are passed over, so a long list must be scrolled and proofread again.
        if (!item->inherits("QQuickText") || text.isEmpty() || Scene::visiblePartOf(stage, *item).isEmpty())
            continue;
        if (const QString fault = faultOf(*item, *stage.topLayer()); !fault.isEmpty())
            faults << QString("\"%1\" %2").arg(text, fault);
    }
    return faults;
}
