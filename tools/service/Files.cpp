#include "service/Files.h"

#include <QDir>
#include <QSaveFile>
#include <stdexcept>

QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writePrivateFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(content) != content.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QStringList numberedFiles(const QString& folder, const QString& suffix) {
    QStringList paths;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*" + suffix}, QDir::Files, QDir::Name))
        paths << file.filePath();
    return paths;
}

QString addNumberedFile(const QString& folder, const QString& suffix, const QByteArray& content) {
    const QStringList earlier = numberedFiles(folder, suffix);
    const int last = earlier.isEmpty() ? 0 : QFileInfo(earlier.last()).baseName().toInt();
    QString path = folder + '/' + QString::number(last + 1).rightJustified(6, '0') + suffix;
    writePrivateFile(path, content);
    return path;
}
