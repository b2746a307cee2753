/*
 * Overfills a log and checks that the newest call is still in it while the files stay within their
 * limit.
 */
#include "desktop/extensions/AnalyticsLog.h"

#include "platform/Files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gmock/gmock.h>

TEST(AnalyticsLog, KeepsTheLatestCallsWithinItsLimit) {
    const QTemporaryDir data;
    AnalyticsLog log(data.filePath("analytics.log"));
    // Each call takes more than a tenth of the limit, so 40 of them come to over four times as
    // much.
    for (int i = 0; i < 40; ++i)
        log.call("trackException", {QString(AnalyticsLog::sizeLimit / 10, 'x')}, {});
    log.call("trackEvent", {"SAVE", "two\nlines", -1}, {});

    EXPECT_TRUE(contentsOf(data.filePath("analytics.log")).endsWith("\"trackEvent\",\"SAVE\",\"two\\nlines\",-1]\n"));
    qint64 total = 0;
    for (const QFileInfo& file : QDir(data.path()).entryInfoList(QDir::Files))
        total += file.size();
    EXPECT_LE(total, 2 * AnalyticsLog::sizeLimit);
}
