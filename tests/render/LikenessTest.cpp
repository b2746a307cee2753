#include "imaging/Likeness.h"

namespace {

// The fit gives a 3:4 portrait's display copy a hair less than 804 rows and keeps 803, and the 5 MP copy of one a hair
// less than 603 columns too, so the copy shows a little less than the whole photo: a likeness that stretched the photo
// to the copy's size, or shrank it by the ratio of their widths, would find them a pixel apart at the bottom or the
// right.
TEST(Likeness, FindsAWorkingPhotoLikeItsDisplayCopyAlsoWhereTheFitCutARowOrAColumn) {
    for (const QSize size : workingPhotoSizes()) {
        const PhoneShot shot(size);
        ASSERT_EQ(shot.display.size(), shot.fit.size);
        if (size.height() > size.width()) {
            ASSERT_GT(shot.photo.height() / shot.scale() - shot.display.height(), 0.9);
        }
        if (size == QSize(1920, 2560)) {
            ASSERT_GT(shot.photo.width() / shot.scale() - shot.display.width(), 0.9);
        }
        const Likeness seen = likeness(shot.display, shot.photo, shot.scale());
        EXPECT_LE(seen.mean, 0.1) << nameOf(size) << " with " << seen;
        EXPECT_LE(seen.p99, 1) << nameOf(size) << " with " << seen;
    }
}

} // namespace
