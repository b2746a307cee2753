#include "desktop/screens/CameraScreen.h"

#include "desktop/pictures/PhotoReader.h"

CameraScreen::CameraScreen(Stage& stage, QString scene, QSize box)
    : DeviceScreen(stage, "CameraView"), m_scene(std::move(scene)), m_box(box) {}

void CameraScreen::shoot() {
    finishWith([scene = m_scene, box = m_box] {
        const QImage glimpse = readThumbnail(scene, 64);
        const bool liesAsBox = (glimpse.width() >= glimpse.height()) == (box.width() >= box.height());
        return StatusEvent{.code = Status::ok, .image = readPhoto(scene, liesAsBox ? box : box.transposed())};
    });
}
