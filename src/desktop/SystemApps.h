#pragma once

#include "desktop/pictures/PhotoLibrary.h"
#include "desktop/screens/GalleryScreen.h"
#include "desktop/screens/ScreenStack.h"

class Device;

/// What the extensions of both platforms open: the gallery, the camera, the share sheet and Instagram.
class SystemApps {
public:
    using Answer = ExtensionContext::Answer;
    /// Is handed the gallery, which it must finish, and the picked paths.
    using PickHandler = std::function<void(GalleryScreen&, const QStringList&)>;

    SystemApps(Device& device, Stage& stage);

    Device& device() const { return m_device; }
    ScreenStack& screens() { return m_screens; }
    PhotoLibrary& library() { return m_library; }

    /// A gallery that is still open gives way. The camera entry is left out where there is nothing to shoot.
    void openGallery(GalleryScreen::Options options, const PickHandler& onPick, const Answer& answer);
    /// Answers "OK" with the path of one photo.
    void pickFile(const QString& folder, const Answer& answer);

    bool canShoot() const;
    /// Answers "OK" with the path of the shot.
    void shootToFile(const Answer& answer);

    void share(const QImage& picture, const QString& text, const QString& link, const Answer& answer);
    bool hasInstagram() const;
    void postToInstagram(const QImage& picture, const QString& caption, const Answer& answer);

private:
    Device& m_device;
    PhotoLibrary m_library;
    ScreenStack m_screens;
    QPointer<GalleryScreen> m_gallery;
};
