#pragma once

#include "core/EditState.h"
#include "imaging/blocks/DisplayFit.h"
#include "raster/Image.h"

#include <QObject>

class HistorySnapshotFile;
class PublicVarsList;

/// One step of the photo's history.
struct HistoryEntry {
    ActionType actionType = ActionType::None;
    /// The name of the catalogue row that made the step.
    QString effectItemIndex;
    /// The step's label.
    QString actionName;
    Image thumb;
    /// The full-size result, in memory or else in a file.
    Image actionImage;
    std::shared_ptr<HistorySnapshotFile> snapshotFile = {};
    /// Names the picture that the step holds. A step that holds the same picture as the step that it was applied to
    /// has that step's number; no other picture, of this photo or any other, has it.
    quint64 picture = 0;
};

/// The steps of the photo being edited, and the two images of the current step that the whole editor works from.
/// An operation that throws, for want of memory, has changed nothing.
class History : public QObject {
    Q_OBJECT

public:
    History(const PublicVarsList& gLength, EditState& editState);

    /// Entry 0 is the photo as it was loaded.
    const std::vector<HistoryEntry>& historyList() const { return m_historyList; }
    int currentAction() const { return m_currentAction; }
    /// The number of the current step's picture; 0 while there is no photo.
    quint64 currentPicture() const { return m_historyList.empty() ? 0 : m_historyList[m_currentAction].picture; }
    /// The number of the picture that `startWith` was given, which the opened file holds.
    quint64 openedPicture() const { return m_openedPicture; }
    /// The full-size working image; null while there is no photo or the history is parked.
    const Image& readedBitmapData() const { return m_readedBitmapData; }
    /// Its copy that fits the display box.
    const Image& displayedBitmapData() const { return m_displayedBitmapData; }
    /// How that copy shows the working image, with the scale that turns its pixels into the working image's.
    const DisplayFit& displayFit() const { return m_displayFit; }
    /// An image as its display copy would be, for a preview that has changed its size.
    Image displayCopyOf(const Image& image) const;

    /// How many steps are kept besides entry 0.
    void setHistoryLength(int length) { m_historyLength = length; }
    int historyLength() const { return m_historyLength; }
    /// Later steps keep their full-size images in files of this folder instead of in memory.
    void keepSnapshotsIn(const QString& folder) { m_snapshotFolder = folder; }

    /// Replaces everything with a new photo, as the step "Original".
    void startWith(const Image& photo);
    /// Adds a step after the current one. Without a name it is labelled from the edit state.
    void addHistoryAction(const Image& image, const QString& name = {});
    /// Makes a kept step current. One that is not there or cannot be read changes nothing and gives
    /// "history_read_error".
    void changeHistoryAction(int index);

    void clearHistory();
    /// Keeps only the last step and lets go of the working images, until `changeHistoryAction` asks for them again.
    void park();

signals:
    /// `startWith` can no longer fail and is about to drop the present photo.
    void aboutToReplacePhoto();
    void history_edded();
    void history_readed();
    void history_read_error();
    /// The working images are gone: by `clearHistory`, by `park`, or to make way for a new photo.
    void cleared();

private:
    HistoryEntry entryFor(const Image& image, const Image& displayCopy, const QString& label) const;
    void addHistory(HistoryEntry entry, const Image& displayCopy);
    void moveToFile(HistoryEntry& entry) const;
    /// The null image for a step that is not there or cannot be read.
    Image readActionImage(int index) const;
    void releaseWorkingImages();

    const PublicVarsList& m_gLength;
    EditState& m_editState;
    std::vector<HistoryEntry> m_historyList;
    int m_currentAction = 0;
    int m_historyLength = 3;
    quint64 m_lastPicture = 0;
    quint64 m_openedPicture = 0;
    QString m_snapshotFolder;
    Image m_readedBitmapData;
    Image m_displayedBitmapData;
    DisplayFit m_displayFit;
};
