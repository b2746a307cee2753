#pragma once

#include <QFont>
#include <QStringList>

/// The faces that the app carries, under the names of art/manifests/fonts.txt. Each is loaded on first use.
class Fonts {
public:
    /// Loads the interface faces and makes the regular one the application's font.
    static void load();

    /// The interface faces, which fall back on the Chinese, Japanese or Korean face that suits the current locale.
    static QFont light();
    static QFont regular();
    static QFont bold();

    /// The names of the faces that the text tool offers.
    static QStringList displayNames();

    /// The face that the app carries under that name, or else the device's family of that name.
    static QFont font(const QString& name);
};
