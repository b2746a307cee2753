/*
 * Writes the picture and an optional caption in the background, then answers with the picture's
 * path.
 */
#include "desktop/screens/PostScreen.h"

#include "desktop/pictures/PhotoWriter.h"
#include "platform/Files.h"

PostScreen::PostScreen(Stage& stage, QString service, QString outbox, QImage picture, QString caption)
    : DeviceScreen(stage, "PostView"), m_service(std::move(service)), m_outbox(std::move(outbox)),
      m_picture(std::move(picture)), m_caption(std::move(caption)) {}

void PostScreen::post() {
    // The job captures copies instead of the screen, so it touches no member while it runs. A
    // picture written to `p.jpg` gets its caption in `p.jpg.txt`.
    finishWith([folder = m_outbox + '/' + m_service, picture = m_picture, caption = m_caption] {
        const QString path = writeNewFile(folder + '/' + newPhotoName() + ".jpg", jpegOf(picture));
        if (!caption.isEmpty())
            replaceFile(path + ".txt", caption.toUtf8());
        return StatusEvent{Status::ok, path};
    });
}
