#include "bake/Svg.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QSvgRenderer>
#include <climits>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace {

/// The path with each of its figures closed, as a fill closes them, so that a stroke also runs along the closing sides.
QPainterPath closed(const QPainterPath& path) {
    QPainterPath shut;
    shut.setFillRule(path.fillRule());
    for (int at = 0; at < path.elementCount(); ++at) {
        const QPainterPath::Element element = path.elementAt(at);
        if (element.isMoveTo()) {
            shut.closeSubpath();
            shut.moveTo(element);
        } else if (element.isLineTo()) {
            shut.lineTo(element);
        } else if (element.isCurveTo()) {
            shut.cubicTo(element, path.elementAt(at + 1), path.elementAt(at + 2));
            at += 2;
        }
    }
    shut.closeSubpath();
    return shut;
}

/// Follows a picture as it is painted and keeps, on the page, what each shape covers.
class Tracer final : public QPaintEngine {
public:
    explicit Tracer(const QList<QColor>& details) : QPaintEngine(AllFeatures), details(details) {}

    /// What the contour runs round: every shape but those painted only in the colours of details.
    std::vector<QPainterPath> outlined;
    /// Whatever lets the ground show through it, however faintly.
    std::vector<QPainterPath> seeThrough;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    void drawPath(const QPainterPath& path) override { trace(path, true); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode != PolylineMode)
            path.closeSubpath();
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        trace(path, mode != PolylineMode);
    }

private:
    QList<QColor> details;

    void trace(const QPainterPath& path, bool fillable) {
        const QTransform toPage = painter()->combinedTransform();
        const double opacity = painter()->opacity();
        const auto keep = [&](const QBrush& paint, const QPainterPath& covered) {
            if (paint.style() == Qt::NoBrush || opacity <= 0)
                return;
            const bool solid = paint.style() == Qt::SolidPattern;
            // A gradient is as see-through as its faintest colour, and shows as much as its densest.
            double faintest = 1;
            double densest = 1;
            if (solid) {
                faintest = densest = paint.color().alphaF();
            } else if (const QGradient* gradient = paint.gradient(); gradient && !gradient->stops().isEmpty()) {
                const auto alphas = gradient->stops() | std::views::transform([](const QGradientStop& stop) {
                                        return stop.second.alphaF();
                                    });
                faintest = std::ranges::min(alphas);
                densest = std::ranges::max(alphas);
            }
            if (opacity * densest <= 0)
                return;
            const QPainterPath onPage = toPage.map(covered);
            if (opacity * faintest < 1)
                seeThrough.push_back(onPage);
            const bool detail = solid && std::ranges::any_of(details, [&](const QColor& colour) {
                                    return colour.rgb() == paint.color().rgb();
                                });
            if (!detail)
                outlined.push_back(onPage);
        };
        if (fillable)
            keep(painter()->brush(), closed(path));
        const QPen pen = painter()->pen();
        if (pen.style() != Qt::NoPen && pen.widthF() > 0) {
            QPainterPathStroker stroker(pen);
            keep(pen.brush(), stroker.createStroke(path));
        }
    }
};

/// A page that hands whatever is painted on it to a tracer.
class Page final : public QPaintDevice {
public:
    Page(QSize size, Tracer& tracer) : size(size), tracer(tracer) {}
    QPaintEngine* paintEngine() const override { return &tracer; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return size.width();
        case PdmHeight: return size.height();
        case PdmWidthMM: return size.width() * 254 / 720;
        case PdmHeightMM: return size.height() * 254 / 720;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 72;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size;
    Tracer& tracer;
};

QPainterPath unionOf(const std::vector<QPainterPath>& parts) {
    QPainterPath all;
    for (const QPainterPath& part : parts)
        all = all.united(part);
    return all;
}

} // namespace

/// The contour is every shape grown by the width all round, so that together they run round the whole picture without
/// ends; it lies under the picture. Under a see-through part it is cut away, so that the ground shows through there as
/// it did without the edge. Shapes are grown one by one, and cut only where they would reach under a see-through part:
/// a union of shapes that share a side can lose one, and a cut flattens curves.
Svg Svg::edged(const QColor& colour, double width, const QList<QColor>& details) const {
    QSvgRenderer renderer(document().toUtf8());
    if (!renderer.isValid())
        throw std::invalid_argument("the SVG is malformed");
    // Traced large, since cutting flattens curves to within a fraction of a page unit.
    constexpr double traced = 2048;
    const double scale = traced / std::max(box.width(), box.height());
    Tracer tracer(details);
    Page page((box.size() * scale).toSize() + QSize(1, 1), tracer);
    {
        QPainter painter(&page);
        renderer.render(&painter, QRectF(QPointF(), box.size() * scale));
    }
    const QTransform toBox = QTransform::fromTranslate(box.x(), box.y()).scale(1 / scale, 1 / scale);
    const QPainterPath seeThrough = unionOf(tracer.seeThrough);
    const double grown = 2 * width * scale;
    QPainterPathStroker grower;
    grower.setWidth(grown);
    grower.setJoinStyle(Qt::RoundJoin);
    grower.setCapStyle(Qt::RoundCap);
    QString contour = QString(R"(<g fill="%1" stroke="%1" stroke-width="%2" stroke-linejoin="round">)")
                          .arg(colour.name())
                          .arg(2 * width);
    for (const QPainterPath& shape : tracer.outlined) {
        const QRectF reach = shape.boundingRect().adjusted(-grown, -grown, grown, grown);
        if (seeThrough.intersects(reach))
            contour +=
                Svg::of(toBox.map(shape.united(grower.createStroke(shape)).subtracted(seeThrough)), colour.name())
                    .body.replace("<path ", R"(<path stroke="none" )");
        else
            contour += Svg::of(toBox.map(shape), colour.name()).body;
    }
    contour += "</g>";
    return {box.adjusted(-width, -width, width, width), contour + body};
}
