/*
 * Hands files that hold no loadable photo to the app through the device's invoke signal, one after
 * another in a single session, and expects the same message for all of them. The opened photo and
 * the stored path are read once, before the loop, so harm done by one file also shows in the
 * checks after it.
 */
#include "core/Settings.h"
#include "photo/History.h"
#include "platform/Files.h"
#include "support/Journey.h"
#include "support/Jpeg.h"
#include "support/RawFixture.h"

#include <QDir>
#include <sys/stat.h>

using BadFiles = Journey;

TEST_F(BadFiles, HandedOverTheyEndInAToastAndLoseNothing) {
    openPhoto(quarters({400, 300}));
    const Image photo = history().readedBitmapData();
    const QString stored = settings().currentUploadedFile();

    const QDir folder(folders().cache + "/bad");
    QByteArray hugeRaw = redRawFile({64, 64});
    // Both sides are overwritten with 20,000, so the header claims 400 million pixels over the
    // data of a 64 x 64 picture.
    for (const int sideAt : {18, 30})
        qToLittleEndian<quint32>(20'000, hugeRaw.data() + sideAt);
    replaceFile(folder.filePath("huge.dng"), hugeRaw);
    for (const QString suffix : {".jpg", ".dng"}) {
        replaceFile(folder.filePath("empty" + suffix), {});
        replaceFile(folder.filePath("drawing" + suffix), R"(<svg xmlns="http://www.w3.org/2000/svg" width="8"/>)");
        folder.mkdir("folder" + suffix);
        // Opening a pipe that nobody writes to blocks, so a reader that simply opened it would
        // hang here.
        mkfifo(qPrintable(folder.filePath("pipe" + suffix)), 0600);
    }

    // Without QDir::System the listing would leave out the pipes.
    for (const QFileInfo& file : folder.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        SCOPED_TRACE(qPrintable(file.fileName()));
        emit device().invoke({"zolvani://imagepath=" + file.filePath()});
        EXPECT_TRUE(comesToSee(qtTrId("sorry_your_photo_cannot_be_uploaded")));
        // The message is the same for all files, so one still on screen would satisfy the check
        // for the next file.
        wait(3000);
        EXPECT_EQ(history().readedBitmapData(), photo);
        EXPECT_EQ(settings().currentUploadedFile(), stored);
        EXPECT_NO_THROW(reach("shareButton"));
    }
}
