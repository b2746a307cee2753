/*
 * Tests what the program keeps on disk: new files written under a free name, the JSON store, and
 * the profile and configuration files that are read at the start of a test. Each test works in a
 * temporary folder of its own, and the input files are themselves made with writeNewFile, so a
 * fault there can show up in the other tests too.
 */
#include "platform/Files.h"

#include "platform/Config.h"
#include "platform/DeviceProfile.h"
#include "platform/LocalStore.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

// Being a QTemporaryDir itself, the fixture offers filePath() directly and removes the folder with
// all its files when the test ends.
class Files : public testing::Test, protected QTemporaryDir {
protected:
    // Use the path that is returned, not the name asked for: a second call in one test finds
    // file.ini taken and gets file-2.ini.
    QString file(const QByteArray& text) { return writeNewFile(filePath("file.ini"), text); }
};

TEST_F(Files, ANewFileNeverReplacesAnotherAndLeavesNoDraft) {
    const QString wanted = filePath("album/a.b.jpg");
    writeNewFile(wanted, "first");
    // A link to nowhere does not exist for a check that follows links, yet its name is taken. The
    // next file must therefore skip 2 and become a.b-3.jpg.
    QFile::link("nowhere", filePath("album/a.b-2.jpg"));

    EXPECT_EQ(writeNewFile(wanted, "second"), filePath("album/a.b-3.jpg"));
    EXPECT_EQ(contentsOf(wanted), "first");
    EXPECT_THROW(writeNewFile(filePath("album/" + QString(300, 'x')), "too long a name"), FileError);
    // Hidden files are listed so that a draft left by the failed write would show. The dangling
    // link is absent because QDir lists such links only with its System filter.
    EXPECT_EQ(QDir(filePath("album")).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.b-3.jpg", "a.b.jpg"}));
}

TEST_F(Files, AFailedWriteTellsWhetherTheFolderOrTheRoomIsMissing) {
    using enum FileError::Cause;
    const auto causeOf = [](const QString& path) {
        try {
            writeNewFile(path, "more than a few bytes");
        } catch (const FileError& error) {
            return error.cause();
        }
        ADD_FAILURE() << qPrintable(path) << " was written";
        return Other;
    };
    writeNewFile(filePath("file"), "a file");
    // Not even the superuser may add a file there.
    EXPECT_EQ(causeOf("/sys/zolvani.jpg"), NotWritable);
    // The parent is a regular file, so no album folder can be made beneath it.
    EXPECT_EQ(causeOf(filePath("file/album/a.jpg")), NotWritable);
    EXPECT_EQ(causeOf(filePath(QString(300, 'x'))), Other);
    const FullDisk disk(8);
    EXPECT_EQ(causeOf(filePath("a.jpg")), NoSpace);
}

TEST_F(Files, AStoreKeepsTypesAndTellsAbsentFromNull) {
    const QString path = filePath("new/zvData.json");
    const QJsonObject values{{"flag", false}, {"count", 1}, {"text", "1,2"}, {"none", QJsonValue()}};
    LocalStore written(path);
    written.set(values);
    written.set("gone", 1);
    written.remove("gone");

    // The first store is still alive here, so its changes must have reached the disk without
    // waiting for its destructor.
    const LocalStore read(path);
    for (const QString& key : values.keys())
        EXPECT_EQ(read.value(key), values.value(key)) << qPrintable(key);
    // A key set to null is present; a removed key is not.
    EXPECT_TRUE(read.contains("none"));
    EXPECT_FALSE(read.contains("gone"));
}

TEST_F(Files, ADamagedStoreIsSetAside) {
    // The first text breaks off inside a string. The second is valid JSON, but an array where the
    // store needs an object, and counts as damaged as well.
    for (const QByteArray damaged : {"{\"dpi\": \"5M", "[1]"}) {
        const QString path = file(damaged);
        LocalStore(path).set("language", "de_DE");
        EXPECT_EQ(contentsOf(path + ".damaged"), damaged);
        EXPECT_EQ(LocalStore(path).value("language"), "de_DE");
    }
}

TEST_F(Files, AProfileFileChangesTheBuiltInOneThatItNames) {
    const auto phone = DeviceProfile::named(file("platform=ios\nosDescription=iPhone OS 12 iPhone10,3\nmemoryMB=4096\n"
                                                 "languages=pt-BR, en-US\ncameraPicture=scene.jpg\n[social]\nid=7"));
    EXPECT_TRUE(phone.isIOS());
    EXPECT_EQ(phone.osDescription, "iPhone OS 12 iPhone10,3");
    // 4096 MB are 4096 times 2^20 bytes, which is 4 times 2^30.
    EXPECT_EQ(phone.totalMemory, 4LL << 30);
    EXPECT_EQ(phone.languages, (QStringList{"pt-BR", "en-US"}));
    // A bare picture name is looked up in the folder of the profile file.
    EXPECT_EQ(phone.cameraPicture, filePath("scene.jpg"));
    EXPECT_EQ(phone.socialAccount.id, "7");

    // The model alone does not make a Kindle; the market has to be Amazon too.
    EXPECT_TRUE(DeviceProfile::named(file("market=Amazon\nmodel=KFTHWI")).isKindle());
    EXPECT_FALSE(DeviceProfile::named(file("model=KFTHWI")).isKindle());
    for (const char* wrong : {"platform=palm", "screenWidth=0", "dpi=high", "camera=maybe"})
        EXPECT_THROW(DeviceProfile::named(file(wrong)), std::runtime_error) << wrong;
    EXPECT_THROW(DeviceProfile::named(filePath("missing.ini")), std::runtime_error);
}

TEST_F(Files, OnlyAHostThatIsSetHasAddresses) {
    const Config config = Config::read(file("[hosts]\nweb=example.test:8443\n[links]\niosStore=itms://a/b?id=1&at=x"));
    EXPECT_EQ(config.webUrl("oauth.php"), QUrl("https://example.test:8443/oauth.php"));
    EXPECT_EQ(config.webUrl("/_mobile/a.php"), QUrl("https://example.test:8443/_mobile/a.php"));
    // Only the web host is set, so an upload address stays empty instead of falling back on that
    // host.
    EXPECT_TRUE(config.uploadUrl("a.php").isEmpty());
    EXPECT_EQ(config.iosStoreLink, QUrl("itms://a/b?id=1&at=x"));
}

} // namespace
