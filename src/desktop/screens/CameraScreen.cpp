/*
 * Ends the viewfinder with the scene file decoded as the shot; the work captures copies, not the
 * screen itself.
 */
#include "desktop/screens/CameraScreen.h"

#include "photo/PhotoDecoder.h"

CameraScreen::CameraScreen(Stage& stage, QString scene, std::optional<QSize> box)
    : DeviceScreen(stage, "CameraView"), m_scene(std::move(scene)), m_box(box) {}

void CameraScreen::shoot() {
    finishWith([scene = m_scene, box = m_box] {
        return StatusEvent{.code = Status::ok, .image = loadPhoto(scene, {box}).toQImage()};
    });
}
