#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class PhotoGrid;
struct Services;

/// The callout over the selected cell: replace, edit, turn and delete. It stays open through presses outside it.
class PhotoOptionsMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isOpen MEMBER m_isOpen NOTIFY isOpenChanged)

public:
    PhotoOptionsMenu(const Services& services, PhotoGrid& grid);

    bool isOpen() const { return m_isOpen; }
    void toggle() { m_isOpen ? closeButtonBar() : openButtonBar(); }
    /// Also calls off an opening that is due.
    void closeButtonBar();

    Q_INVOKABLE void replace();
    Q_INVOKABLE void openEditor();
    Q_INVOKABLE void bitmapRotate();
    Q_INVOKABLE void onChildDelete();

signals:
    void isOpenChanged();
    /// The selected photo is to visit the photo editor.
    void editorWanted();

private:
    void openButtonBar();
    void openWhenInFront();
    void callOffOpening();
    bool isCollageInFront() const;

    const Services& m_services;
    PhotoGrid& m_grid;
    bool m_isOpen = false;
    Delay m_opening;
    /// An opening that was due while a question showed.
    bool m_opensAfterQuestions = false;
};
