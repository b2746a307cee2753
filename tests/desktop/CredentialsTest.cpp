/*
 * Stores secrets through one object and reads them through another on the same folder, so that an
 * answer can come only from what is on disk. Each test starts with an empty folder, and whatever
 * cannot be opened yields no secret.
 */
#include "desktop/credentials/SealedCredentials.h"
#include "platform/Files.h"
#include "support/Answers.h"

#include <QDir>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

class Credentials : public testing::Test, protected QTemporaryDir {
protected:
    QString afterRestart(const QString& name) {
        Answers<QString> answers;
        SealedCredentials(path()).read(name, answers.reply());
        return answers.next();
    }
};

TEST_F(Credentials, ASecretLastsUnreadablyUntilItIsErased) {
    const QString secret = "pässword+1";
    SealedCredentials(path()).write("account", secret);
    EXPECT_EQ(afterRestart("account"), secret);
    // This goes through every file in the folder, the key's as well as the entries'.
    for (const QFileInfo& file : QDir(path()).entryInfoList(QDir::Files)) {
        EXPECT_FALSE(contentsOf(file.filePath()).contains(secret.toUtf8()));
        EXPECT_FALSE(file.permission(QFile::ReadGroup) || file.permission(QFile::ReadOther));
    }
    SealedCredentials(path()).erase("account");
    EXPECT_EQ(afterRestart("account"), "");
}

TEST_F(Credentials, AMovedEntryOrAnotherKeyOpensNothing) {
    SealedCredentials(path()).write("account", "secret");
    LocalStore entries(filePath("credentials.json"));
    // A sealed value is tied to its name, so a copy under another name does not open, nor does a
    // value that was never sealed.
    entries.set({{"token", entries.value("account")}, {"cut", "AAAA"}});
    EXPECT_EQ(afterRestart("token"), "");
    EXPECT_EQ(afterRestart("cut"), "");

    // The entry is untouched and under its own name; only the key differs.
    replaceFile(filePath("credentials.key"), QByteArray(32, 'k'));
    EXPECT_EQ(afterRestart("account"), "");
}

} // namespace
