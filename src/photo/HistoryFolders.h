#pragma once

#include <QString>

struct Folders;
class Image;

/// Housekeeping in the application's own folders. Every failure is ignored.
namespace HistoryFolders {

/// Deletes the files of the cache and the picker's copies, apart from its own records and `keepPath`.
/// It enters no folder below them and follows no link.
void deleteAllFolderItems(const Folders& folders, const QString& keepPath = {});

/// Keeps a thumbnail of the photo being edited, in place of the one before.
void writeUploadedThumbToFolder(const Folders& folders, const Image& thumb);
/// That thumbnail's URL, or "not_found".
QString getCurrentUploadedThumb(const Folders& folders);

} // namespace HistoryFolders
