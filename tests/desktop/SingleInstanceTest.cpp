/*
 * Launches several instances on one data folder and follows their arguments to the one that
 * started first.
 */
#include "desktop/SingleInstance.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gmock/gmock.h>

TEST(SingleInstance, LaterLaunchesHandOverUntilTheFirstHasEnded) {
    const QTemporaryDir data;
    // A space, a letter beyond ASCII and a line break must all arrive unchanged.
    const QStringList arguments{"zolvani://imagepath=/a b/ü\n.jpg"};
    {
        SingleInstance first(data.path());
        QSignalSpy invoked(&first, &SingleInstance::invoked);
        ASSERT_FALSE(first.handOver({}));
        // A launch without arguments is announced too, with an empty list.
        for (const QStringList& handed : {arguments, QStringList()}) {
            EXPECT_TRUE(SingleInstance(data.path()).handOver(handed));
            ASSERT_TRUE(invoked.wait());
            EXPECT_EQ(invoked.takeFirst().first().toStringList(), handed);
        }
        EXPECT_FALSE(SingleInstance(data.filePath("other")).handOver(arguments));
    }
    // The first instance ended with the block, so nobody is left to take the arguments.
    EXPECT_FALSE(SingleInstance(data.path()).handOver(arguments));
}
