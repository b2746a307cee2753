/*
 * Writes an image's pixels to a temporary file once, in the constructor, and rebuilds the image
 * from the same open file on demand. The image's kind is held in memory and not in the file, so
 * the file alone does not suffice to restore it.
 */
#include "photo/HistorySnapshotFile.h"

#include "platform/Files.h"

#include <QDir>
#include <QtEndian>
#include <array>

namespace {

using Header = std::array<qint32_be, 3>;
constexpr qint64 bytesPerPixel = sizeof(QRgb);

} // namespace

HistorySnapshotFile::HistorySnapshotFile(const Image& image, const QString& folder)
    : m_file(QDir(folder).filePath("step-XXXXXX")), m_kind(image.kind()) {
    const qint64 rowBytes = image.width() * bytesPerPixel;
    // For 4000 by 3000 pixels the words are 4000, 3000 and 48,000,000.
    const Header header{qint32_be(image.width()), qint32_be(image.height()),
                        qint32_be(static_cast<qint32>(rowBytes * image.height()))};
    bool isWritten = QDir().mkpath(folder) && m_file.open() &&
                     m_file.write(reinterpret_cast<const char*>(header.data()), sizeof header) == sizeof header;
    QByteArray row(rowBytes, Qt::Uninitialized);
    for (int y = 0; isWritten && y < image.height(); ++y) {
        qToBigEndian<QRgb>(image.row(y), image.width(), row.data());
        isWritten = m_file.write(row) == rowBytes;
    }
    // Flushing brings out a write error, such as a full disk, here instead of at a later read. The
    // throw destroys `m_file`, which removes the partial file.
    if (!isWritten || !m_file.flush())
        throw FileError(m_file.fileTemplate(), m_file.errorString());
}

Image HistorySnapshotFile::read() {
    Header header{};
    // Rewinding lets the same snapshot be read more than once.
    m_file.seek(0);
    m_file.read(reinterpret_cast<char*>(header.data()), sizeof header);
    const QSize size(header[0], header[1]);
    const qint64 pixelBytes = m_file.size() - qint64{sizeof header};
    // Checked before the image is allocated. A header that could not be read stays zero and fails
    // as an empty size.
    if (size.isEmpty() || header[2] != pixelBytes || qint64{size.width()} * size.height() != pixelBytes / bytesPerPixel)
        throw FileError(m_file.fileName(), "The snapshot is damaged");

    Image image = Image::uninitialised(size, m_kind);
    const qint64 rowBytes = size.width() * bytesPerPixel;
    for (int y = 0; y < size.height(); ++y) {
        QRgb* row = image.writableRow(y);
        if (m_file.read(reinterpret_cast<char*>(row), rowBytes) != rowBytes)
            throw FileError(m_file.fileName(), m_file.errorString());
        // Converts in place, so no second row buffer is needed.
        qFromBigEndian<QRgb>(row, size.width(), row);
    }
    return image;
}
