// `drawing FILE` makes one of our SVGs self-contained, so that its source can say <text> and borrow from the sets.

#include "bake/Generator.h"
#include "bake/PictureSet.h"

#include <QPainterPath>
#include <QRegularExpression>
#include <QTransform>
#include <QXmlStreamReader>
#include <stdexcept>

namespace {

/// An element without children, whose attributes are taken out one by one as they are dealt with.
class Element {
public:
    // Attributes are copied before readElementText moves the reader on, because they are available
    // only while it stands on the start tag. The one error check at the end covers both reads; a
    // child element also counts as an error, since readElementText refuses children.
    explicit Element(const QString& source) {
        QXmlStreamReader reader(source);
        reader.readNextStartElement();
        for (const QXmlStreamAttribute& attribute : reader.attributes())
            m_attributes.insert(attribute.name().toString(), attribute.value().toString());
        m_text = reader.readElementText();
        if (reader.hasError())
            throw std::invalid_argument("cannot read " + source.toStdString());
    }

    const QString& text() const { return m_text; }
    // An absent attribute comes back as an empty string, and so as 0 from takeNumber: a text
    // without x starts at 0.
    QString take(const QString& name) { return m_attributes.take(name); }
    double takeNumber(const QString& name) { return take(name).toDouble(); }

    /// A group that hands the attributes not yet taken down to the content.
    QString replacedBy(const QString& content) const {
        // What is left in the map, such as a fill or a transform, applies to the whole content. An
        // attribute that a caller has used up must be taken first, or it would be applied a second
        // time here.
        QString group = "<g";
        for (const auto& [name, value] : m_attributes.asKeyValueRange())
            group += QString(R"( %1="%2")").arg(name, value);
        return group + '>' + content + "</g>";
    }

private:
    QMap<QString, QString> m_attributes;
    QString m_text;
};

QString fontFile(const QString& family) {
    static const QMap<QString, QString> files{
        {"Bangers", "bangers/400Regular/Bangers_400Regular.ttf"},
        {"Luckiest Guy", "luckiest-guy/400Regular/LuckiestGuy_400Regular.ttf"},
        {"Pacifico", "pacifico/400Regular/Pacifico_400Regular.ttf"},
        {"Permanent Marker", "permanent-marker/400Regular/PermanentMarker_400Regular.ttf"},
        {"Spicy Rice", "spicy-rice/SpicyRice_400Regular.ttf"},
    };
    if (!files.contains(family))
        throw std::invalid_argument("there is no font " + family.toStdString());
    return "node_modules/@expo-google-fonts/" + files[family];
}

// Centring comes before scaling, in the outline's own units, so that x ends up at the middle of
// the bounding box. With font-size 40 the scale is 0.4, and an outline point at 50 lands at 50 *
// 0.4 + x.
QString outlined(Element text) {
    QPainterPath outline = textOutline(text.text(), fontFile(text.take("font-family")));
    if (text.take("text-anchor") == "middle")
        outline.translate(-outline.boundingRect().center().x(), 0);
    const double scale = text.takeNumber("font-size") / 100;
    const QString data =
        pathData(QTransform(scale, 0, 0, scale, text.takeNumber("x"), text.takeNumber("y")).map(outline));

    QString paths = QString(R"(<path fill-rule="nonzero" d="%1"/>)").arg(data);
    if (text.take("paint-order") == "stroke") // unknown to Qt SVG: fill once more, over the stroke
        paths += QString(R"(<path fill-rule="nonzero" stroke="none" d="%1"/>)").arg(data);
    return text.replacedBy(paths);
}

QString inlined(Element image) {
    const QRectF target(image.takeNumber("x"), image.takeNumber("y"), image.takeNumber("width"),
                        image.takeNumber("height"));
    QString picture = pictureFromSet(image.take("href")).placed(target);
    // Plain text replacement, so every mention of currentColor in the picture gets the same
    // colour.
    picture.replace("currentColor", image.take("color"));
    return image.replacedBy(picture);
}

// The search restarts from the top after each replacement, as the old offsets no longer fit the
// changed document. A replacement that matches the pattern is therefore replaced in turn, and the
// loop ends only once nothing matches.
void replaceEach(QString& document, const QRegularExpression& pattern, QString (*replacement)(Element)) {
    for (auto match = pattern.match(document); match.hasMatch(); match = pattern.match(document))
        document.replace(match.capturedStart(), match.capturedLength(), replacement(Element(match.captured())));
}

const Generator drawing("drawing", [](const Recipe& recipe) {
    // A text with child elements, such as a tspan, does not match and stays as it is; an image
    // must close itself with a slash.
    static const QRegularExpression text("<text [^>]*>[^<]*</text>");
    static const QRegularExpression image("<image [^>]*/>");
    QString document = QString::fromUtf8(Artwork::file(recipe.argument(0)).bytes);
    // Text goes first, so a text element inside a picture borrowed by the second pass is not
    // outlined.
    replaceEach(document, text, outlined);
    replaceEach(document, image, inlined);
    return Artwork::svg(document);
});

} // namespace
