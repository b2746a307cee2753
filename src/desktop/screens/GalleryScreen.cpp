/*
 * Turns taps on photos into a pick or an ordered selection, and the back key into a step through
 * earlier folders before it cancels.
 */
#include "desktop/screens/GalleryScreen.h"

GalleryScreen::GalleryScreen(Stage& stage, Options options)
    : DeviceScreen(stage, "GalleryView"), m_options(std::move(options)), m_browser(m_options.folder) {
    m_browser.setParent(this);
    connect(&m_browser, &FolderBrowser::changed, this, &GalleryScreen::titleChanged);
}

QString GalleryScreen::title() const {
    return m_browser.canGoBack() || m_options.title.isEmpty() ? m_browser.name() : m_options.title;
}

void GalleryScreen::back() {
    if (!m_browser.goBack())
        cancel();
}

void GalleryScreen::choose(const QString& path) {
    if (!isMultiple()) {
        emit picked({path});
        return;
    }
    if (!m_selection.removeOne(path)) {
        // With a limit of 1 a new tap replaces the old choice; with 3, a fourth photo is refused.
        if (limit() == 1)
            m_selection.clear();
        if (m_selection.size() < limit())
            m_selection.append(path);
        else
            emit limitReached();
    }
    emit selectionChanged();
}
