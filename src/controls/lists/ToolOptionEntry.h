#pragma once

#include <QObject>

/// One cell of a `ToolOptionsList`.
struct ToolOptionEntry {
    Q_GADGET
    Q_PROPERTY(QString src MEMBER src)
    Q_PROPERTY(QString srcDown MEMBER srcDown)
    Q_PROPERTY(QString lang MEMBER lang)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString calloutid MEMBER calloutid)
    Q_PROPERTY(bool showsSelection READ showsSelection CONSTANT)
    Q_PROPERTY(bool hostsColorPicker READ hostsColorPicker CONSTANT)
    Q_PROPERTY(int cellWidth READ cellWidth CONSTANT)
    Q_PROPERTY(int iconHeight READ iconHeight CONSTANT)

public:
    enum Type { Plain, Crop, Rotate, TextAlign, GoodieSettings, ColorCallout, Callout, TextAction, TextCallout };

    Type type = Plain;
    /// A source for `PictureView`.
    QString src;
    /// What a `ColorCallout` row shows while its callout is open.
    QString srcDown;
    /// The label's key.
    QString lang;
    /// The label of a row without a key, the same in every language.
    QString name;
    /// Which of the strip's `callouts` a `Callout` or `TextCallout` row holds.
    QString calloutid;

    bool showsSelection() const { return type == Crop; }
    bool hostsColorPicker() const { return type == ColorCallout; }

    /// In design pixels.
    int cellWidth() const {
        switch (type) {
        case Plain: return 96;
        case Crop: return 102;
        case Rotate:
        case TextAlign: return 146;
        case TextCallout: return 128;
        default: return 118;
        }
    }
    int iconHeight() const { return type == Plain || type == Crop ? 75 : 102; }

    bool operator==(const ToolOptionEntry&) const = default;
};
