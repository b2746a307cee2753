#pragma once

#include "collage/model/Template.h"
#include "collage/photos/TemporaryFiles.h"
#include "core/LaterPtr.h"

#include <map>

class UrlDownloader;

/// Brings the cells' photos in from their files, and looks after those files. Nothing in a cell changes until the
/// picture that is to replace it has been decoded.
class CellPhotos : public QObject {
    Q_OBJECT

public:
    CellPhotos(Template& layout, TemporaryFiles files);
    ~CellPhotos() override;

    /// Into the first empty cell. The layout's first cell selects itself when its photo shows.
    void add(const QString& path);
    void replace(PhotoId id, const QString& path);
    /// Reads every released photo again. A cell whose file cannot be used becomes empty.
    void reBackup();
    bool isLoading() const { return !m_readers.empty(); }

    /// The selected photo as it is turned; the null image when there is none.
    Image getSelectedChildBitmapData() const;
    /// An edited picture takes the place of the selected photo.
    void setSelectedChildBitmapData(const Image& image);
    /// Empties the selected cell.
    void onChildDelete();
    /// Forgets the loads that are running, and deletes every temporary file.
    void clearAll();

signals:
    void loadingChanged();

private:
    void load(const CellPhoto& photo, bool autoTap);
    void read(PhotoId id, const QString& path, std::function<void(const Image&)> done);
    /// Changes the cell of a photo that is leaving the collage, whose temporary file goes with it.
    void retire(PhotoId id, const std::function<void(TemplateChild&)>& edit);

    Template& m_template;
    TemporaryFiles m_files;
    /// By the photo that each is read for.
    std::map<PhotoId, LaterPtr<UrlDownloader>> m_readers;
};
