/*
 * Checks that a process killed in the middle of a write leaves earlier files whole. Every write
 * first runs to its end in the test process, then again in the child process of a death test,
 * where it is killed. The visible files are compared before and after by path and content, so a
 * half-written file under a new name fails just as a damaged old one does.
 */
#include "collage/photos/TemporaryFiles.h"
#include "desktop/pictures/PhotoWriter.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/LocalStore.h"
#include "support/FullDisk.h"
#include "support/Pictures.h"

#include <QDirIterator>
#include <QImage>
#include <QTemporaryDir>

namespace {

/// Hidden drafts, which some file systems leave behind, are nothing that the user or the application reads.
QMap<QString, QByteArray> visibleFilesBelow(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (QDirIterator found(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); found.hasNext();) {
        const QFileInfo file = found.nextFileInfo();
        // Files with other suffixes are not compared, so a new kind of stored file has to be added
        // here to be covered.
        if (!file.isHidden() && QStringList{"jpg", "json"}.contains(file.suffix()))
            files[file.filePath()] = contentsOf(file.filePath());
    }
    return files;
}

TEST(KilledDeathTest, InTheMiddleOfAWriteEveryFileIsAsItWas) {
    const QTemporaryDir root;
    const Folders folders = Folders::below(root.path());
    const Image photo = quarters({64, 64});
    const TemporaryFiles collageFiles(folders, DeviceProfile::Platform::Android);
    const std::function<void()> writes[] = {
        [&] { writePhoto(photo.toQImage(), folders.pictures + "/saved"); },
        [&] { collageFiles.writeEffectedFile(photo); },
        [&] { LocalStore(folders.data + "/zvData.json").set("language", "de_DE"); }};

    for (const auto& write : writes) {
        write();
        const auto before = visibleFilesBelow(root.path());
        const auto dieWriting = [&] {
            // Made inside the lambda, the FullDisk exists only in the child, and the writes of the
            // test process keep their room.
            const FullDisk disk(10, FullDisk::KillsTheProcess);
            write();
        };
        // A write that finishes, or fails without being killed, does not pass: the child has to
        // die by SIGKILL.
        EXPECT_EXIT(dieWriting(), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(visibleFilesBelow(root.path()), before);
    }
}

} // namespace
