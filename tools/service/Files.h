#pragma once

#include <QString>

/// The whole file; empty when there is none.
QByteArray readWholeFile(const QString& path);

/// Writes the file whole or throws. Only its owner may read it.
void writePrivateFile(const QString& path, const QByteArray& content);

/// The files of a folder that end in `suffix`, oldest first.
QStringList numberedFiles(const QString& folder, const QString& suffix);

/// Adds a file named by the next number to a folder, and gives its path.
QString addNumberedFile(const QString& folder, const QString& suffix, const QByteArray& content);
