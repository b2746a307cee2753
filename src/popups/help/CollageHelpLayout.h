#pragma once

#include <QLineF>
#include <QObject>
#include <QRectF>
#include <QtQmlIntegration/qqmlintegration.h>

class PublicVarsList;

/// Where the parts of the collage's help stand, so that none of them covers another: the pointer at the callout's
/// editor button, the finger over the selected cell, and the title. All in the help screen's pixels.
struct CollageHelpParts {
    /// The control and the callout that holds it, the selected cell, and the sizes that the texts take.
    struct Given {
        QSizeF screen;
        /// The screen's top bar, where it shows: no part covers its buttons.
        QRectF bar;
        QRectF button;
        QRectF callout;
        QRectF cell;
        QSizeF label;
        /// The finger's picture, and its label under it.
        QSizeF finger;
        QSizeF title;
    };

    /// Where the label stands: at the end of the arrow over or under the button, or beside an arrow under it.
    enum class Place { Above, Below, BesideRight, BesideLeft };

    Place place = Place::Above;
    /// The arrow goes from the label to the button, its head at the button.
    QLineF arrow;
    QRectF label;
    QRectF finger;
    QRectF title;

    /// The arrow's own rectangle, as wide as its head, which meets the button.
    QRectF arrowBounds(const PublicVarsList& metrics) const;

    static CollageHelpParts lay(const Given& given, const PublicVarsList& metrics);
};

/// Lays out the collage's help for its view.
class CollageHelpLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF screen READ screen WRITE setScreen)
    Q_PROPERTY(QRectF bar READ bar WRITE setBar)
    Q_PROPERTY(QRectF button READ button WRITE setButton)
    Q_PROPERTY(QRectF callout READ callout WRITE setCallout)
    Q_PROPERTY(QRectF cell READ cell WRITE setCell)
    Q_PROPERTY(QSizeF label READ label WRITE setLabel)
    Q_PROPERTY(QSizeF finger READ finger WRITE setFinger)
    Q_PROPERTY(QSizeF title READ title WRITE setTitle)
    Q_PROPERTY(QPointF arrowFrom READ arrowFrom NOTIFY laidOut)
    Q_PROPERTY(QPointF arrowTo READ arrowTo NOTIFY laidOut)
    Q_PROPERTY(QPointF labelAt READ labelAt NOTIFY laidOut)
    /// The label's lines keep to the side of the arrow.
    Q_PROPERTY(Qt::Alignment labelAlignment READ labelAlignment NOTIFY laidOut)
    Q_PROPERTY(QPointF fingerAt READ fingerAt NOTIFY laidOut)
    Q_PROPERTY(double titleY READ titleY NOTIFY laidOut)

public:
    using QObject::QObject;

    QSizeF screen() const { return m_given.screen; }
    QRectF bar() const { return m_given.bar; }
    QRectF button() const { return m_given.button; }
    QRectF callout() const { return m_given.callout; }
    QRectF cell() const { return m_given.cell; }
    QSizeF label() const { return m_given.label; }
    QSizeF finger() const { return m_given.finger; }
    QSizeF title() const { return m_given.title; }
    void setScreen(QSizeF size) { update(m_given.screen, size); }
    void setBar(const QRectF& spot) { update(m_given.bar, spot); }
    void setButton(const QRectF& spot) { update(m_given.button, spot); }
    void setCallout(const QRectF& spot) { update(m_given.callout, spot); }
    void setCell(const QRectF& spot) { update(m_given.cell, spot); }
    void setLabel(QSizeF size) { update(m_given.label, size); }
    void setFinger(QSizeF size) { update(m_given.finger, size); }
    void setTitle(QSizeF size) { update(m_given.title, size); }

    QPointF arrowFrom() const { return m_parts.arrow.p1(); }
    QPointF arrowTo() const { return m_parts.arrow.p2(); }
    QPointF labelAt() const { return m_parts.label.topLeft(); }
    Qt::Alignment labelAlignment() const;
    QPointF fingerAt() const { return m_parts.finger.topLeft(); }
    double titleY() const { return m_parts.title.y(); }

signals:
    void laidOut();

private:
    template <class Value>
    void update(Value& field, const Value& value) {
        if (field == value)
            return;
        field = value;
        relayout();
    }
    void relayout();
    const PublicVarsList& metrics() const;

    CollageHelpParts::Given m_given;
    CollageHelpParts m_parts;
};
