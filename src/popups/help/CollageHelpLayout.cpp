#include "popups/help/CollageHelpLayout.h"

#include "core/PublicVarsList.h"

#include <QtQml/qqml.h>
#include <algorithm>
#include <optional>

namespace {

/// Spots that are as good as the best one, and nearer to where it is wanted, win.
class Search {
public:
    explicit Search(QPointF wanted) : m_wanted(wanted) {}

    void offer(QPointF at, double worth) {
        const double distance = QLineF(at, m_wanted).length();
        if (!m_isFound || worth > m_worth || (worth == m_worth && distance < m_distance)) {
            m_isFound = true;
            m_best = at;
            m_worth = worth;
            m_distance = distance;
        }
    }
    /// Where it is wanted when no spot was offered.
    QPointF best() const { return m_isFound ? m_best : m_wanted; }
    double worth() const { return m_worth; }

private:
    QPointF m_wanted;
    bool m_isFound = false;
    QPointF m_best;
    double m_worth = 0;
    double m_distance = 0;
};

/// The places from `from` to `to` a step apart, with `also` among them.
std::vector<double> placesBetween(double from, double to, double step, double also) {
    std::vector<double> places;
    for (double place = from; place <= to; place += step)
        places.push_back(place);
    if (also >= from && also <= to)
        places.push_back(also);
    return places;
}

bool isClear(const QRectF& part, const std::vector<QRectF>& taken) {
    return std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(part); });
}

double areaOf(const QRectF& rect) {
    return rect.isEmpty() ? 0 : rect.width() * rect.height();
}

/// The lengths of the layout, in the screen's pixels.
struct Lengths {
    explicit Lengths(const PublicVarsList& metrics)
        : margin(metrics.w(20)), gap(metrics.w(12)), step(std::max(1, metrics.w(8))), rise(metrics.h(60)),
          labelGap(metrics.h(8)), headGap(metrics.w(10)), besideArrow(metrics.w(26)), picture(metrics.w(148)) {}

    double margin, gap, step, rise, labelGap, headGap, besideArrow, picture;
};

QRectF withGap(const QRectF& part, double gap) {
    return part.adjusted(-gap, -gap, gap, gap);
}

/// The arrow, and the label at its end or beside it; nothing where the label would leave the screen.
struct Forcing {
    bool isForced = false;
};

std::optional<CollageHelpParts> pointer(const CollageHelpParts::Given& given, const Lengths& lengths,
                                        CollageHelpParts::Place place, Forcing forcing = {}) {
    using Place = CollageHelpParts::Place;
    const double tipX = given.button.center().x();
    const double screenRight = given.screen.width() - lengths.margin;
    CollageHelpParts parts;
    parts.place = place;
    if (place == Place::Above) {
        parts.arrow = {tipX, given.button.top() - lengths.rise, tipX, given.button.top() - lengths.headGap};
    } else {
        parts.arrow = {tipX, given.button.bottom() + lengths.rise, tipX, given.button.bottom() + lengths.headGap};
    }
    const double centredX = std::clamp(tipX - given.label.width() / 2, lengths.margin,
                                       std::max(lengths.margin, screenRight - given.label.width()));
    switch (place) {
    case Place::Above:
        parts.label = {{centredX, parts.arrow.y1() - lengths.labelGap - given.label.height()}, given.label};
        break;
    case Place::Below: parts.label = {{centredX, parts.arrow.y1() + lengths.labelGap}, given.label}; break;
    case Place::BesideRight:
    case Place::BesideLeft: {
        const double x =
            place == Place::BesideRight ? tipX + lengths.besideArrow : tipX - lengths.besideArrow - given.label.width();
        const double middle = (parts.arrow.y1() + parts.arrow.y2()) / 2;
        const double y = std::max(middle - given.label.height() / 2, given.callout.bottom() + lengths.gap);
        parts.label = {{x, y}, given.label};
        if ((x < lengths.margin || parts.label.right() > screenRight) && !forcing.isForced)
            return std::nullopt;
        break;
    }
    }
    if ((parts.label.top() < lengths.margin || parts.label.bottom() > given.screen.height() - lengths.margin) &&
        !forcing.isForced)
        return std::nullopt;
    return parts;
}

/// The finger over as much of the selected cell as it can cover, centred on the cell where it fits there, and how
/// much it covers.
std::pair<QRectF, double> fingerOver(const CollageHelpParts::Given& given, const Lengths& lengths,
                                     const std::vector<QRectF>& taken) {
    const QSizeF picture(given.finger.width(), lengths.picture);
    const QPointF centred = given.cell.center() - QPointF(picture.width(), picture.height()) / 2;
    Search search(centred);
    for (const double x : placesBetween(lengths.margin, given.screen.width() - lengths.margin - given.finger.width(),
                                        lengths.step, centred.x())) {
        for (const double y :
             placesBetween(lengths.margin, given.screen.height() - lengths.margin - given.finger.height(), lengths.step,
                           centred.y())) {
            if (isClear({{x, y}, given.finger}, taken))
                search.offer({x, y}, areaOf(QRectF({x, y}, picture) & given.cell));
        }
    }
    return {{search.best(), given.finger}, search.worth()};
}

} // namespace

QRectF CollageHelpParts::arrowBounds(const PublicVarsList& metrics) const {
    // The head is centred a little short of the tip.
    const double halfHead = metrics.w(20);
    const double beyondTip = halfHead - metrics.w(5);
    const QRectF shaft = QRectF(arrow.p1(), arrow.p2()).normalized().adjusted(-halfHead, 0, halfHead, 0);
    return arrow.dy() > 0 ? shaft.adjusted(0, 0, 0, beyondTip) : shaft.adjusted(0, -beyondTip, 0, 0);
}

// The label stands over the button where it fits, which leaves the cell under the callout to the finger; under it
// where that leaves the finger more of the cell, beside the arrow before at its end, as that takes less of the cell.
CollageHelpParts CollageHelpParts::lay(const Given& given, const PublicVarsList& metrics) {
    const Lengths lengths(metrics);
    CollageHelpParts parts;
    std::vector<QRectF> taken;
    double covered = -1;
    for (const Place place : {Place::Above, Place::BesideRight, Place::BesideLeft, Place::Below}) {
        std::optional<CollageHelpParts> tried = pointer(given, lengths, place);
        // The label under the button is the last resort, which stands even where nothing fits.
        if (!tried && place == Place::Below && covered < 0)
            tried = pointer(given, lengths, place, {.isForced = true});
        if (!tried)
            continue;
        std::vector<QRectF> takenThere{withGap(given.callout | given.button, lengths.gap),
                                       withGap(tried->arrowBounds(metrics), lengths.gap),
                                       withGap(tried->label, lengths.gap)};
        if (!given.bar.isEmpty()) {
            const QRectF bar(0, given.bar.top(), given.screen.width(), given.bar.height());
            if (bar.intersects(tried->label) && place != Place::Below)
                continue;
            takenThere.push_back(bar);
        }
        const auto [spot, worth] = fingerOver(given, lengths, takenThere);
        if (worth > covered) {
            covered = worth;
            tried->finger = spot;
            parts = *tried;
            taken = std::move(takenThere);
        }
    }
    taken.push_back(withGap(parts.finger, lengths.gap));

    // The title as near the top as the other parts leave room for.
    const QPointF wanted((given.screen.width() - given.title.width()) / 2, metrics.h(40));
    Search title(wanted);
    for (const double y : placesBetween(lengths.margin, given.screen.height() - lengths.margin - given.title.height(),
                                        lengths.step, wanted.y())) {
        if (isClear({{wanted.x(), y}, given.title}, taken))
            title.offer({wanted.x(), y}, 0);
    }
    parts.title = {title.best(), given.title};
    return parts;
}

Qt::Alignment CollageHelpLayout::labelAlignment() const {
    switch (m_parts.place) {
    case CollageHelpParts::Place::BesideRight: return Qt::AlignLeft;
    case CollageHelpParts::Place::BesideLeft: return Qt::AlignRight;
    default: return Qt::AlignHCenter;
    }
}

void CollageHelpLayout::relayout() {
    if (m_given.screen.isEmpty() || m_given.button.isEmpty())
        return;
    m_parts = CollageHelpParts::lay(m_given, metrics());
    emit laidOut();
}

const PublicVarsList& CollageHelpLayout::metrics() const {
    return *PublicVarsList::create(qmlEngine(this), nullptr);
}
