#pragma once

#include "collage/model/CellPhoto.h"
#include "dashboard/DropGuard.h"
#include "platform/Clock.h"

#include <QObject>

class EditorContainer;
class PhotoGrid;
class Upload;

/// Takes the selected cell's photo to the photo editor as a fresh photo, and the result back to its cell.
/// The other cells let go of their pixels meanwhile. Any other photo that enters the editor ends the visit.
class CellVisit : public QObject {
    Q_OBJECT

public:
    /// The photo in the editor gives way to the cell's, once the guard lets it go.
    CellVisit(PhotoGrid& grid, EditorContainer& editor, Upload& upload, DropGuard& dropGuard);

private:
    void begin();
    void fetch();
    void handOver();
    void handBack(const Image& edited);

    PhotoGrid& m_grid;
    EditorContainer& m_editor;
    Upload& m_upload;
    DropGuard& m_dropGuard;
    PhotoId m_visitor = PhotoId::None;
    Delay m_handOver;
};
