/*
 * Decodes photos in the background, one reader for each photo id, and puts the results into the
 * layout's cells. A new photo takes its cell at once and gets its pixels later, while a
 * replacement is decoded before the old photo gives way. The entries of m_readers stand for the
 * loads still running, and isLoading rests on them.
 */
#include "collage/photos/CellPhotos.h"

#include "collage/photos/UrlDownloader.h"

CellPhotos::CellPhotos(Template& layout, TemporaryFiles files) : m_template(layout), m_files(std::move(files)) {}

CellPhotos::~CellPhotos() = default;

void CellPhotos::add(const QString& path) {
    const CellPhoto photo(path);
    if (m_template.addItem(photo))
        load(photo, m_template.cellOf(photo.id) == &m_template.cells().front());
}

void CellPhotos::replace(PhotoId id, const QString& path) {
    const CellPhoto incoming(path);
    read(incoming.id, path, [this, id, path](const Image& image) {
        if (!image.isNull())
            retire(id, [&](TemplateChild& cell) { cell.addItem(CellPhoto(path, image)); });
    });
}

void CellPhotos::reBackup() {
    for (const TemplateChild& cell : m_template.cells()) {
        const CellPhoto* photo = cell.photo();
        // A photo that is being read already is passed over, so a second call starts no second
        // read.
        if (photo && photo->pixels.isNull() && !m_readers.contains(photo->id))
            load(*photo, false);
    }
}

Image CellPhotos::getSelectedChildBitmapData() const {
    const TemplateChild* cell = m_template.selectedItem();
    return cell ? cell->photo()->pixels : Image();
}

void CellPhotos::setSelectedChildBitmapData(const Image& image) {
    m_template.change(m_template.selectedPhoto(),
                      [&](TemplateChild& cell) { cell.addItem(CellPhoto(m_files.writeEffectedFile(image), image)); });
}

void CellPhotos::onChildDelete() {
    retire(m_template.selectedPhoto(), &TemplateChild::removeBitmap);
}

void CellPhotos::clearAll() {
    // Cut off first, so that a late completion cannot fill a cell after the loads were given up.
    for (const auto& [id, reader] : m_readers)
        reader->disconnect(this);
    m_readers.clear();
    m_files.removeAll();
    emit loadingChanged();
}

void CellPhotos::load(const CellPhoto& photo, bool autoTap) {
    read(photo.id, photo.bitmapDataPath, [this, id = photo.id, autoTap](const Image& image) {
        m_template.reload(id, image);
        // The photo may have left the layout during the read.
        if (autoTap && m_template.cellOf(id))
            m_template.select(id);
    });
}

void CellPhotos::read(PhotoId id, const QString& path, std::function<void(const Image&)> done) {
    UrlDownloader& reader = *(m_readers[id] = makeLater<UrlDownloader>());
    connect(&reader, &UrlDownloader::complated, this, [this, id, done = std::move(done)](const Image& image) {
        // The entry goes before loadingChanged, so that isLoading is already false when the last
        // read reports.
        m_readers.erase(id);
        done(image);
        emit loadingChanged();
    });
    reader.start(path);
    emit loadingChanged();
}

void CellPhotos::retire(PhotoId id, const std::function<void(TemplateChild&)>& edit) {
    m_template.change(id, [&](TemplateChild& cell) {
        // The path has to be read before edit swaps or drops the photo. A picture outside the
        // temporary folder stays on disk, because TemporaryFiles::remove passes it over.
        m_files.remove(cell.photo()->bitmapDataPath);
        edit(cell);
    });
}
