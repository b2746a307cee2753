#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

/// A folder or a photo, as a tile or as a step of the path.
struct FolderEntry {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString path MEMBER path CONSTANT)
    Q_PROPERTY(bool isFolder MEMBER isFolder CONSTANT)

public:
    QString name;
    QString path;
    bool isFolder = false;
};

/// Walks through the file system, showing one folder at a time: its folders by name, then its photos, newest first.
class FolderBrowser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString folder READ folder NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    /// The folders from the root down to this one.
    Q_PROPERTY(QVariantList steps READ steps NOTIFY changed)
    Q_PROPERTY(QVariantList entries MEMBER m_entries NOTIFY changed)

public:
    explicit FolderBrowser(const QString& start);

    const QString& folder() const { return m_visited.last(); }
    QString name() const;
    QVariantList steps() const;
    bool canGoBack() const { return m_visited.size() > 1; }

    Q_INVOKABLE void enter(const QString& folder);
    Q_INVOKABLE void enterHome();
    /// False when this is the folder that it started in.
    bool goBack();

signals:
    void changed();

private:
    void list();

    QStringList m_visited;
    QVariantList m_entries;
};
