/*
 * Checks the size of the upright rectangle that StraightenTool keeps at each angle, and the cut
 * that it makes from a photo larger than the opened display copy.
 */
#include "editor/tools/StraightenTool.h"

#include "support/Pictures.h"

namespace {

// The rectangle keeps the picture's own proportions. At 10 degrees, 500 x 376 shrinks by cos + 500
// / 376 * sin, about 1.216, to 411 x 309, and the sign of the angle makes no difference.
TEST(StraightenTool, TheMaskIsTheLargestRectangleInsideTheTurnedPicture) {
    const struct {
        QSize picture;
        double degrees;
        QSize mask;
    } cases[] = {
        {{500, 376}, 0, {500, 376}},  {{500, 376}, 10, {411, 309}}, {{500, 376}, -10, {411, 309}},
        {{376, 500}, 10, {309, 411}}, {{500, 500}, 45, {354, 354}}, {{600, 400}, -45, {339, 226}},
        {{621, 466}, 0, {620, 465}},
    };
    StraightenTool tool;
    for (const auto& each : cases) {
        tool.open(flat(each.picture, 0));
        tool.straighten_changed(each.degrees);
        EXPECT_THAT(tool.quzomask(), HasSize(each.mask.width(), each.mask.height())) << each.degrees;
    }
}

TEST(StraightenTool, TheCutIsEnlargedToThePhotoAndAtZeroIsThePhoto) {
    const Image photo = quarters({2000, 1504});
    StraightenTool tool;
    tool.open(flat({500, 376}, 0));
    EXPECT_EQ(tool.cut(photo, 4), photo);
    tool.straighten_changed(10);
    // The height follows the rounded mask: 2000 * 309 / 411 is 1503.6, which is cut down to 1503.
    EXPECT_THAT(tool.cut(photo, 4), HasSize(2000, 1503));
}

TEST(StraightenTool, NoAngleLetsWhiteIntoACorner) {
    StraightenTool tool;
    for (const QSize display : {QSize(62, 46), QSize(61, 47), QSize(35, 80), QSize(62, 5)}) {
        tool.open(flat(display, 0));
        for (int degrees = -45; degrees <= 45; ++degrees) {
            tool.straighten_changed(degrees);
            const Image cut = tool.cut(flat(display * 6.5, 0x000000), 6.5);
            // The comparison uses the cut's own size, so it judges colour alone: a single corner
            // pixel mixed with white from outside the photo fails it.
            ASSERT_EQ(cut, flat(cut.size(), 0x000000)) << degrees << " degrees at a width of " << display.width();
        }
    }
}

} // namespace
