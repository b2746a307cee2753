#pragma once

#include "desktop/screens/DeviceScreen.h"
#include "desktop/screens/FolderBrowser.h"

/// A grid of photos to pick one from, or several in order. It answers "CANCEL" or "CAMERA"; a pick is announced
/// instead, and whoever opened the gallery ends it.
class GalleryScreen : public DeviceScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(FolderBrowser* browser READ browser CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString confirmText READ confirmText CONSTANT)
    Q_PROPERTY(QString cameraText READ cameraText CONSTANT)
    Q_PROPERTY(bool isMultiple READ isMultiple CONSTANT)
    Q_PROPERTY(int limit READ limit CONSTANT)
    Q_PROPERTY(QStringList selection MEMBER m_selection NOTIFY selectionChanged)

public:
    struct Options {
        QString folder;
        /// Stands for the name of that first folder.
        QString title;
        /// Several photos are selected and then confirmed; a single one is picked by its tap.
        bool isMultiple = false;
        int limit = 1;
        QString confirmText;
        /// Without it there is no camera entry.
        QString cameraText;
    };

    GalleryScreen(Stage& stage, Options options);

    FolderBrowser* browser() { return &m_browser; }
    QString title() const;
    QString confirmText() const { return m_options.confirmText; }
    QString cameraText() const { return m_options.cameraText; }
    bool isMultiple() const { return m_options.isMultiple; }
    int limit() const { return m_options.limit; }

    void back() override;
    Q_INVOKABLE void choose(const QString& path);
    Q_INVOKABLE void confirm() { emit picked(m_selection); }
    Q_INVOKABLE void chooseCamera() { finish({Status::camera}); }
    using DeviceScreen::finish;

signals:
    void picked(const QStringList& paths);
    /// A photo was tapped with the selection already full.
    void limitReached();
    void titleChanged();
    void selectionChanged();

private:
    Options m_options;
    FolderBrowser m_browser;
    QStringList m_selection;
};
