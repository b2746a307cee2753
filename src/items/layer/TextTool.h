#pragma once

#include "items/layer/FreeItem.h"
#include "items/layer/Lettering.h"

/// What a text keeps through every change of its wording and style.
struct TextFinish {
    /// Both from 0 to 1.
    double opacity = 1;
    double backgroundOpacity = 1;
    std::optional<QRgb> outline;

    bool operator==(const TextFinish&) const = default;
};

/// A block of plain text over an optional background box, with an optional outline.
class TextTool : public FreeItem {
    Q_OBJECT

public:
    TextTool(const QString& text, const FontVo& style, double iconWidthFactor);

    const QString& text() const { return m_text; }
    /// Whether the user has written the wording. Until then it is a stand-in that invites them to, whatever it says.
    bool isWritten() const { return m_isWritten; }
    void setWritten(bool isWritten);
    const FontVo& selectedFont() const { return m_selectedFont; }
    /// An app font that lacks a character of the text gives way to the device's default font, which has no name.
    void setFontStyle(const QString& text, const FontVo& style);

    const TextFinish& finish() const { return m_finish; }
    void setFinish(const TextFinish& finish);

    QSizeF size() const override { return m_lettering.size; }
    /// Keeps the text's bounds to 4000 layer units. The width decides whenever it is too large.
    double allowedScale(const ItemPlacement& wanted) const override;

protected:
    QRectF ink() const override;
    int spread(const QTransform& toPixels) const override;
    Image draw(const QTransform& toPixels, QSize pixels) const override;

private:
    static FontVo fontFor(const QString& text, const FontVo& style);
    void letter(const QString& text, const FontVo& style);
    double outlineBlur(const QTransform& toPixels) const;

    double m_iconWidthFactor;
    QString m_text;
    bool m_isWritten = false;
    FontVo m_selectedFont;
    TextFinish m_finish;
    Lettering m_lettering;
};
