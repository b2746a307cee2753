/*
 * Pins the measures worked out from a screen's size, and the part of the screen that is left
 * usable on a notched phone.
 */
#include "core/PublicVarsList.h"

#include <gtest/gtest.h>

TEST(PublicVarsList, TheDesignSizeGivesTheDesignValues) {
    const PublicVarsList metrics({640, 1136}, 326);
    EXPECT_EQ(metrics.editorHeadingY(metrics.settingsDefaultHeight), 843);
    EXPECT_EQ(metrics.displayBox(), QSize(620, 804));
    EXPECT_EQ(QSize(metrics.THUMB_IMG_WIDTH, metrics.THUMB_IMG_HEIGHT), QSize(130, 160));
}

TEST(PublicVarsList, OnlyAWidthOfExactly640KeepsTheBarsUnscaled) {
    EXPECT_EQ(PublicVarsList({640, 960}, 326).topMenuHeight, 90);
    EXPECT_EQ(PublicVarsList({640, 960}, 326).settingsDefaultHeight, 171);
    EXPECT_EQ(PublicVarsList({641, 1000}, 326).topMenuHeight, 79);
}

TEST(PublicVarsList, ANotchedPhoneIsKnownByItsModelOrItsHeight) {
    // The insets are 31 at each side, 132 above and 102 below: 1125 - 62 = 1063 and 2436 - 234 =
    // 2202. Here the height gives the phone away, in the next case the model does.
    EXPECT_EQ(PublicVarsList::usableArea({1125, 2436}, "iPhone OS 12.1"), QRect(31, 132, 1063, 2202));
    EXPECT_EQ(PublicVarsList::usableArea({640, 1136}, "iPhone OS 12.1 iPhone11,8"), QRect(31, 132, 578, 902));
    EXPECT_EQ(PublicVarsList::usableArea({750, 1334}, "iPhone OS 12.1 iPhone10,4"), QRect(0, 0, 750, 1334));
}
