#pragma once

#include <QColor>
#include <QObject>

/// One swatch of a colour strip.
struct ColorListEntry {
    Q_GADGET
    Q_PROPERTY(Type type MEMBER type)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QString src MEMBER src)
    Q_PROPERTY(bool isPalette READ isPalette CONSTANT)

public:
    /// A fixed colour, the palette picker (which holds the last colour picked), or no colour at all.
    enum Type { Color, Callout, ColorAlpha };
    Q_ENUM(Type)

    Type type = Color;
    QColor color;
    /// The icon of a `ColorAlpha` row.
    QString src;

    bool isPalette() const { return type == Callout; }
    bool operator==(const ColorListEntry&) const = default;
};
