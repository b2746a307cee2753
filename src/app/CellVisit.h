#pragma once

#include "collage/model/CellPhoto.h"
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
    CellVisit(PhotoGrid& grid, EditorContainer& editor, Upload& upload);

private:
    void begin();
    void handOver();
    void handBack(const Image& edited);

    PhotoGrid& m_grid;
    EditorContainer& m_editor;
    Upload& m_upload;
    PhotoId m_visitor = PhotoId::None;
    Delay m_handOver;
};
