#pragma once

#include <QObject>

/// One cell of a `ThumbLabelList`.
struct ThumbLabelEntry {
    Q_GADGET
    Q_PROPERTY(QString src MEMBER src)
    Q_PROPERTY(QString lang MEMBER lang)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int pictureHeight READ pictureHeight CONSTANT)

public:
    enum Kind { Plain, TouchUp, Overlay };

    /// A source for `PictureView`.
    QString src;
    /// The label's key.
    QString lang;
    /// The label of a row without a key, the same in every language.
    QString name;
    Kind kind = Plain;

    /// In design pixels.
    int pictureHeight() const { return kind == TouchUp ? 116 : kind == Overlay ? 80 : 102; }

    bool operator==(const ThumbLabelEntry&) const = default;
};
