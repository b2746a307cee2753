#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class PhotoGrid;
struct Services;

/// The bar across the top of the collage: home, clear all and share.
class CollageTopMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Not while a picker is open, nor for a moment after it.
    Q_PROPERTY(bool isShareEnabled MEMBER m_isShareEnabled NOTIFY isShareEnabledChanged)

public:
    CollageTopMenu(const Services& services, PhotoGrid& grid);

    Q_INVOKABLE void backButton_clickHandler();
    Q_INVOKABLE void refreshButton_clickHandler();
    Q_INVOKABLE void SaveButton_clickHandler();

signals:
    void isShareEnabledChanged();
    void saveMenuRequested();
    /// The user has agreed to lose everything in the collage.
    void clearAllConfirmed();

private:
    void setShareEnabled(bool enabled);

    const Services& m_services;
    PhotoGrid& m_grid;
    bool m_isShareEnabled = true;
    Delay m_shareEnabling;
};
