/*
 * Keeps a trail of visited folders whose last entry is the one shown. Entering a folder or going
 * back edits the trail, then `list` reads that folder anew and emits `changed`.
 */
#include "desktop/screens/FolderBrowser.h"

#include "desktop/pictures/PhotoReader.h"

#include <QDir>

namespace {

// The root has an empty file name, so its path serves as its name.
QString nameOf(const QString& folder) {
    return folder == QDir::rootPath() ? folder : QFileInfo(folder).fileName();
}

} // namespace

FolderBrowser::FolderBrowser(const QString& start) : m_visited{QDir::cleanPath(start)} {
    list();
}

QString FolderBrowser::name() const {
    return nameOf(folder());
}

QVariantList FolderBrowser::steps() const {
    QVariantList steps;
    // For /a/b the loop prepends b, a and /, which gives the order /, a, b.
    for (QString path = folder();; path = QFileInfo(path).absolutePath()) {
        steps.prepend(QVariant::fromValue(FolderEntry{nameOf(path), path, true}));
        if (path == QDir::rootPath())
            return steps;
    }
}

void FolderBrowser::enter(const QString& folder) {
    // A folder already on the trail cuts it back to that point: after a, b, c, entering a leaves
    // just a.
    if (const qsizetype earlier = m_visited.indexOf(folder); earlier >= 0)
        m_visited.resize(earlier + 1);
    else
        m_visited.append(folder);
    list();
}

void FolderBrowser::enterHome() {
    enter(QDir::homePath());
}

bool FolderBrowser::goBack() {
    if (!canGoBack())
        return false;
    m_visited.removeLast();
    list();
    return true;
}

void FolderBrowser::list() {
    const QDir directory(folder());
    const QFileInfoList files =
        directory.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name | QDir::IgnoreCase) +
        directory.entryInfoList(photoNamePatterns(), QDir::Files | QDir::Readable, QDir::Time);
    m_entries.clear();
    for (const QFileInfo& file : files)
        m_entries.append(QVariant::fromValue(FolderEntry{file.fileName(), file.filePath(), file.isDir()}));
    emit changed();
}
