#pragma once

#include <QString>

/// Where the application keeps its files. A folder is made by whoever first writes to it.
struct Folders {
    /// The user's XDG folders.
    static Folders standard();
    /// A private set below one folder.
    static Folders below(const QString& root);

    /// Holds zolvani.ini.
    QString config;
    /// The stores, sealed credentials and the analytics log.
    QString data;
    /// The application's own documents, not the user's.
    QString documents;
    QString cache;
    /// The device gallery.
    QString pictures;
};
