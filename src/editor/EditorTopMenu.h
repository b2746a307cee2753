#pragma once

#include "platform/Clock.h"
#include "raster/Image.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class EditorContainer;

/// The bar across the top of the editor: leave, new photo and share, or back and done for a collage cell.
class EditorTopMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isBackToCollage READ isBackToCollage NOTIFY changed)
    Q_PROPERTY(bool isDoneEnabled READ isDoneEnabled NOTIFY changed)

public:
    explicit EditorTopMenu(EditorContainer& editor);

    /// The photo is a collage cell's. The collage sets it, and this bar clears it when it goes back there.
    bool isBackToCollage() const { return m_isBackToCollage; }
    void setBackToCollage(bool isBackToCollage);
    bool isDoneEnabled() const { return !m_isFinishing; }

    Q_INVOKABLE void backButton_clickHandler();
    Q_INVOKABLE void doneButton_clickHandler();
    Q_INVOKABLE void share();
    Q_INVOKABLE void pickNewPhoto();

signals:
    void changed();
    void saveMenuRequested();
    void pickerRequested();
    /// Done was pressed on a cell's photo that has been edited: its full-size image.
    void cellEdited(const Image& image);
    /// The collage is the current view again, after done or back.
    void returnedToCollage();

private:
    void setFinishing(bool isFinishing);
    void applyDoneHandler();
    void collageBackHandler();

    EditorContainer& m_editor;
    bool m_isBackToCollage = false;
    bool m_isFinishing = false;
    Delay m_handBack;
};
