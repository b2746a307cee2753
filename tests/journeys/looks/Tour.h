#pragma once

#include "support/Journey.h"

#include <QSet>

/// A language on a screen.
struct Edition {
    QString locale;
    QSize screenSize;

    friend std::ostream& operator<<(std::ostream& out, const Edition& edition) {
        return out << qPrintable(edition.locale) << '_' << edition.screenSize.width();
    }
};

/// A walk through the application that proofreads every stop and keeps a screenshot of it.
/// ZOLVANI_PHOTOS may name a folder whose JPEG files then stand in for the drawn photos.
class Tour : public Journey, public testing::WithParamInterface<Edition> {
protected:
    Tour();

    /// A phone of the edition's language and size, with a camera and the social apps.
    DeviceProfile phone(DeviceProfile device) const;
    /// The screen with a notch is an iPhone's; the others show Android's rows, which are more.
    DeviceProfile phone() const;
    void openEditor();

    /// Taps one thing after the other, each given by a text key or by its name.
    void go(std::initializer_list<const char*> names);
    void stop(const QString& name);
    /// A stop at a help screen, which is then put away.
    void stopAtHelp(const QString& name);
    /// A stop at a list, whose further pages are stops too.
    void stopAndBrowse(const QString& name);

    QTemporaryDir outside;
    /// The names of the gallery's photos.
    QStringList photos;

private:
    void expectNoFault(const QString& stop);

    QSet<QString> m_reported;
};
