#include "bake/Svg.h"

#include <QColor>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <stdexcept>
#include <vector>

namespace {

/// How an element paints, from its own attributes or its parent's.
struct Paint {
    QString fill = "#000";
    QString stroke = "none";
    double strokeWidth = 1;

    Paint within(const QXmlStreamAttributes& attributes) const {
        Paint paint = *this;
        if (attributes.hasAttribute("fill"))
            paint.fill = attributes.value("fill").toString();
        if (attributes.hasAttribute("stroke"))
            paint.stroke = attributes.value("stroke").toString();
        if (attributes.hasAttribute("stroke-width"))
            paint.strokeWidth = attributes.value("stroke-width").toDouble();
        return paint;
    }
};

bool isShape(QStringView element) {
    static const QStringList shapes{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
    return shapes.contains(element);
}

bool shows(const QString& paint) {
    return paint != "none" && paint != "transparent";
}

/// The copy's own names, so that a reference in the picture on top still finds the shape that it meant.
QString renamed(const QString& name, QString value) {
    if (name.endsWith("href") && value.startsWith('#'))
        value.insert(1, "edge-");
    return value.replace("url(#", "url(#edge-");
}

/// Every shape of the body in the edge's colour, widened by the width all round: together, the picture's silhouette
/// grown by the width, so that the contour runs round the whole outline without ends. A shape painted only in the
/// colours of details is left out, so that a detail that pokes a little past the outline does not bend the contour.
QString contourOf(const QString& body, const QColor& edge, double width, const QList<QColor>& details) {
    // The contour's own, round, lines and joins: a widened shape is the shape grown by a disc.
    static const QStringList ownPaint{"fill",           "stroke",          "stroke-width",
                                      "stroke-linecap", "stroke-linejoin", "stroke-miterlimit"};
    QXmlStreamReader reader("<g>" + body + "</g>");
    reader.setNamespaceProcessing(false);
    QString copy;
    QXmlStreamWriter writer(&copy);
    std::vector<Paint> paints{Paint()};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            paints.pop_back();
            writer.writeEndElement();
        }
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const Paint paint = paints.back().within(attributes);
        paints.push_back(paint);
        writer.writeStartElement(reader.qualifiedName().toString());
        const bool shape = isShape(reader.name());
        for (const QXmlStreamAttribute& attribute : attributes) {
            const QString name = attribute.qualifiedName().toString();
            if (name == "id")
                writer.writeAttribute(name, "edge-" + attribute.value().toString());
            else if (!ownPaint.contains(name))
                writer.writeAttribute(name, renamed(name, attribute.value().toString()));
        }
        if (!shape)
            continue;
        const auto outlines = [&](const QString& colour) {
            return shows(colour) && !details.contains(QColor::fromString(colour));
        };
        const bool filled = outlines(paint.fill);
        const bool stroked = outlines(paint.stroke);
        writer.writeAttribute("fill", filled ? edge.name() : "none");
        writer.writeAttribute("stroke", filled || stroked ? edge.name() : "none");
        writer.writeAttribute("stroke-width", QString::number((stroked ? paint.strokeWidth : 0) + 2 * width));
    }
    if (reader.hasError())
        throw std::invalid_argument("cannot read the picture: " + reader.errorString().toStdString());
    return copy;
}

} // namespace

Svg Svg::edged(const QColor& colour, double width, const QList<QColor>& details) const {
    const QString group = R"(<g stroke-linejoin="round" stroke-linecap="round">)";
    return {box.adjusted(-width, -width, width, width),
            group + contourOf(body, colour, width, details) + "</g>" + body};
}
