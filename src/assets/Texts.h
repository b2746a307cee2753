#pragma once

#include <QStringList>

/// The text bundle "mobile", read by key through qtTrId and qsTrId.
class Texts {
public:
    /// The locales of the bundle, in the order in which the settings list them.
    static QStringList locales();

    /// Switches every later lookup to the locale, or to English if the bundle lacks it.
    static void install(const QString& locale);

    /// The locale installed last; empty before the first.
    static QString locale();
};
