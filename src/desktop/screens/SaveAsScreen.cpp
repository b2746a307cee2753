/*
 * Lets the user walk to a folder, then cleans the typed name and has the picture written there in
 * the background.
 */
#include "desktop/screens/SaveAsScreen.h"

#include "desktop/pictures/PhotoWriter.h"

#include <QDir>
#include <QRegularExpression>

SaveAsScreen::SaveAsScreen(Stage& stage, const QString& folder, QImage picture)
    : DeviceScreen(stage, "SaveAsView"), m_browser(folder), m_picture(std::move(picture)),
      m_suggestedName(newPhotoName()) {
    m_browser.setParent(this);
}

void SaveAsScreen::back() {
    if (!m_browser.goBack())
        cancel();
}

void SaveAsScreen::save(QString name) {
    static const QRegularExpression hidingDotsOrSuffix(R"(^\.+|\.(jpe?g|png)$)",
                                                       QRegularExpression::CaseInsensitiveOption);
    // "..Trip.JPG" becomes "Trip". A slash would name a subfolder, so "a/b" becomes "a-b".
    name = name.trimmed().remove(hidingDotsOrSuffix).replace('/', '-');
    const QString path = QDir(m_browser.folder()).filePath(name.isEmpty() ? m_suggestedName : name);
    finishWith([picture = m_picture, path] { return StatusEvent{Status::ok, writePhoto(picture, path)}; });
}
