/*
 * Keeps the steps of an edit and the images of the current one: at full size for further work and
 * reduced for the display. New steps go through addHistory, which drops undone steps, limits the
 * list and moves the full image to a file where a snapshot folder is set. Going to a step reads
 * its image back and only then switches the current state, so a failed read leaves everything as
 * it was.
 */
#include "photo/History.h"

#include "core/PublicVarsList.h"
#include "imaging/blocks/ImageUtils.h"
#include "photo/HistorySnapshotFile.h"
#include "platform/Files.h"

History::History(const PublicVarsList& gLength, EditState& editState) : m_gLength(gLength), m_editState(editState) {}

Image History::displayCopyOf(const Image& image) const {
    const QSize box = m_gLength.displayBox();
    if (image.width() <= box.width() && image.height() <= box.height())
        return image;
    return ImageUtils::matrixResizeImage(image, box, {.ground = ImageUtils::onWhite});
}

void History::startWith(const Image& photo) {
    const Image displayCopy = displayCopyOf(photo);
    HistoryEntry entry = entryFor(photo, displayCopy, "Original");
    // entryFor has filled these from the edit state, which still belongs to the previous photo.
    entry.actionType = ActionType::Upload;
    entry.effectItemIndex.clear();

    emit aboutToReplacePhoto();
    clearHistory();
    m_editState = {.actionType = ActionType::Upload};
    addHistory(std::move(entry), displayCopy);
    m_openedPicture = currentPicture();
}

void History::addHistoryAction(const Image& image, const QString& name) {
    QString label = name.isEmpty() ? m_editState.historyActionName : name;
    if (label.isEmpty())
        label = m_editState.itemSelectedItemIndex;
    const Image displayCopy = displayCopyOf(image);
    addHistory(entryFor(image, displayCopy, label), displayCopy);
    // Used up by this step, so that it does not label the next one.
    m_editState.historyActionName.clear();
}

void History::changeHistoryAction(int index) {
    if (m_historyList.empty())
        return;
    const Image image = readActionImage(index);
    if (image.isNull()) {
        emit history_read_error();
        return;
    }
    m_displayedBitmapData = displayCopyOf(image);
    m_displayFit = displayFitIn(image.size(), m_gLength.displayBox());
    m_readedBitmapData = image;
    m_currentAction = index;
    emit history_readed();
}

void History::clearHistory() {
    m_historyList.clear();
    releaseWorkingImages();
}

void History::park() {
    // Leaves just the last step, which thereby gets index 0, the value that releaseWorkingImages
    // gives the current action.
    if (!m_historyList.empty())
        m_historyList.erase(m_historyList.begin(), m_historyList.end() - 1);
    releaseWorkingImages();
}

HistoryEntry History::entryFor(const Image& image, const Image& displayCopy, const QString& label) const {
    const QSize thumbBox(m_gLength.THUMB_IMG_WIDTH, m_gLength.THUMB_IMG_HEIGHT);
    return {.actionType = m_editState.actionType,
            .effectItemIndex = m_editState.itemSelectedItemIndex,
            .actionName = label,
            .thumb = ImageUtils::generateThumb(displayCopy, thumbBox),
            .actionImage = image};
}

void History::addHistory(HistoryEntry entry, const Image& displayCopy) {
    // A step that leaves the image as it was shares the current step's picture number. This has to
    // be found out before the working image is replaced below.
    const bool isUnchanged = !m_historyList.empty() && entry.actionImage == m_readedBitmapData;
    entry.picture = isUnchanged ? m_historyList[m_currentAction].picture : ++m_lastPicture;
    if (!m_historyList.empty())
        m_historyList.erase(m_historyList.begin() + m_currentAction + 1, m_historyList.end());
    // The first entry, the opened photo, is never dropped; the oldest step after it goes instead.
    // With a length of 3 the list holds the photo and up to 3 steps. The minimum of 1 ensures that
    // there is a second entry to erase.
    if (std::ssize(m_historyList) > std::max(1, m_historyLength))
        m_historyList.erase(m_historyList.begin() + 1);

    // The working image must be taken before moveToFile, which empties the entry's own image.
    m_readedBitmapData = entry.actionImage;
    m_displayedBitmapData = displayCopy;
    m_displayFit = displayFitIn(entry.actionImage.size(), m_gLength.displayBox());
    m_currentAction = static_cast<int>(m_historyList.size());
    if (!m_snapshotFolder.isEmpty())
        moveToFile(entry);
    m_historyList.push_back(std::move(entry));
    emit history_edded();
}

void History::moveToFile(HistoryEntry& entry) const {
    try {
        entry.snapshotFile = std::make_shared<HistorySnapshotFile>(entry.actionImage, m_snapshotFolder);
        // Reached only once the file exists; if writing throws, the entry still has its image.
        entry.actionImage = {};
    } catch (const FileError&) {
        // The step stays in memory.
    }
}

Image History::readActionImage(int index) const {
    if (index < 0 || index >= std::ssize(m_historyList))
        return {};
    const HistoryEntry& entry = m_historyList[index];
    try {
        return entry.snapshotFile ? entry.snapshotFile->read() : entry.actionImage;
    } catch (const FileError&) {
        // A null image, as for an index out of range, which changeHistoryAction reports as a read
        // error.
        return {};
    }
}

void History::releaseWorkingImages() {
    m_readedBitmapData = {};
    m_displayedBitmapData = {};
    m_displayFit = {};
    m_currentAction = 0;
    emit cleared();
}
