#pragma once

#include <QQuickItem>
#include <optional>

/// The value and the touch of a slider whose thumb runs past both ends of a track that ends at the item's right edge.
/// Only the user's own moves send `moved` and `changeEnd`.
class Slider : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double from MEMBER m_from NOTIFY fromChanged)
    Q_PROPERTY(double to MEMBER m_to NOTIFY toChanged)
    /// The interval to which the user's values snap; 0 for none.
    Q_PROPERTY(double stepSize MEMBER m_stepSize NOTIFY stepSizeChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    /// When false the value follows the thumb only when the finger lifts.
    Q_PROPERTY(bool liveDragging MEMBER m_liveDragging NOTIFY liveDraggingChanged)
    Q_PROPERTY(double trackX MEMBER m_trackX NOTIFY trackXChanged)
    /// The thumb's left edge, from the start of the track. The thumb is a square as high as the item.
    Q_PROPERTY(double thumbX READ thumbX NOTIFY thumbChanged)
    Q_PROPERTY(bool held READ isHeld NOTIFY thumbChanged)
    /// The value under the thumb, with as many decimals as the step has.
    Q_PROPERTY(QString valueText READ valueText NOTIFY thumbChanged)

public:
    explicit Slider(QQuickItem* parent = nullptr);

    /// Within the range, in whichever order range and value were set.
    double value() const { return inRange(m_value); }
    void setValue(double value);
    double thumbX() const;
    bool isHeld() const { return m_hold.has_value(); }
    QString valueText() const;

    bool contains(const QPointF& point) const override;

signals:
    void moved();
    void changeEnd();
    void fromChanged();
    void toChanged();
    void stepSizeChanged();
    void valueChanged();
    void liveDraggingChanged();
    void trackXChanged();
    void thumbChanged();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override { letGo(); }
    void mouseUngrabEvent() override { letGo(); }

private:
    struct Hold {
        /// From the thumb's left edge to the finger.
        double grip;
        double value;
    };

    double thumbValue() const { return m_hold ? m_hold->value : value(); }
    double inRange(double value) const { return std::max(m_from, std::min(value, m_to)); }
    double travel() const { return width() - m_trackX - height() + m_extraTravel; }
    double exactThumbX() const;
    double valueAt(double thumbX) const;
    void dragTo(double fingerX);
    void commit(double value);
    void letGo();

    double m_from = 0;
    double m_to = 100;
    double m_stepSize = 1;
    double m_value = 0;
    bool m_liveDragging = true;
    double m_trackX = 0;
    int m_overhang = 0;
    int m_extraTravel = 0;
    std::optional<Hold> m_hold;
};
