#pragma once

#include <QFont>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// Breaks the text of a wrapped label into the lines that it shows, so that the label can be as wide as its longest.
class WrappedText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// `text` in lines no wider than `width` in that font, one after another with "\n" between them.
    Q_INVOKABLE static QString lines(const QString& text, const QFont& font, double width);
};
