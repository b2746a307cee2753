#pragma once

#include "core/DeviceFacts.h"
#include "core/ViewState.h"

#include <QObject>
#include <QSize>

class LocalStore;

/// The user's settings and one-time flags, kept in the store "zvData".
class Settings : public QObject {
    Q_OBJECT

public:
    /// Applies what is stored, and chooses a language and a resolution on the first run.
    Settings(LocalStore& zvData, DeviceFacts facts, const QStringList& deviceLanguages);

    LocalStore& zvSharedObj() { return m_store; }
    const DeviceFacts& facts() const { return m_facts; }

    bool isImageSaveToZolvaniFolder() const;
    void imageSaveToDefaultFolder(bool toOwnAlbum);

    QString language() const;
    /// False for the languages that Android 5 and later fall back from.
    bool offersLanguage(const QString& code) const;
    /// Announces the change, unlike the language that is applied at start.
    void setLanguageSaredObj(const QString& code);

    /// The resolution preset's code, such as "5MP".
    QString dpi() const;
    /// The preset's box, into which a loaded photo is fitted.
    QSize defaultResize() const { return m_defaultResize; }
    void setDpiSharedObj(const QString& code);

    /// The photo to reopen; empty when there is none.
    QString currentUploadedFile() const;
    /// An empty path and a raw camera file both leave no photo to reopen.
    void saveToCurrentUploadedPath(const QString& path);

    /// True the first time that it is asked for a kind, and never again on this installation.
    bool takeGestureHelp(GestureHelp kind);

signals:
    void languageChanged();

private:
    void storeLanguage(const QString& code);

    LocalStore& m_store;
    DeviceFacts m_facts;
    QSize m_defaultResize{2048, 1536};
};
