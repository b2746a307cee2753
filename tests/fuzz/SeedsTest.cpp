/*
 * Runs each fuzz target on nothing, on its own seeds and on shortened seeds, without needing the
 * fuzzer.
 */
#include "fuzz/FuzzTargets.h"

#include <gtest/gtest.h>

TEST(FuzzSeeds, AreAcceptedAndDoNoHarmWhenCutShort) {
    for (const FuzzTarget& target : fuzzTargets()) {
        SCOPED_TRACE(target.name);
        EXPECT_FALSE(target.accepts({}));
        for (const QByteArray& seed : target.seeds()) {
            EXPECT_TRUE(target.accepts(seed)) << seed.toHex().constData();
            // Steps grow with the length, 1 to 8 singly, then 10, 12, 14, so long seeds stay
            // quick.
            for (qsizetype length = 1; length < seed.size(); length += 1 + length / 8)
                EXPECT_NO_THROW(target.accepts(seed.left(length))) << seed.left(length).toHex().constData();
        }
    }
}
