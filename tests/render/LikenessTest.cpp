#include "imaging/Likeness.h"

namespace {

// The fit gives a 3:4 portrait's display copy a hair less than 804 rows and keeps 803, so the copy shows a little less
// than the whole photo: a likeness that stretched the photo to the copy's size would find them a pixel apart at the
// bottom.
TEST(Likeness, FindsAWorkingPhotoLikeItsDisplayCopyAlsoWhereTheFitCutARow) {
    const QSize landscape = workingPhotoSize();
    for (const QSize size : {landscape, landscape.transposed()}) {
        const PhoneShot shot(size);
        if (size.height() > size.width()) {
            ASSERT_GT(shot.photo.height() / shot.scale() - shot.display.height(), 0.9);
        }
        const Likeness seen = likeness(shot.display, shot.photo, shot.scale());
        EXPECT_LE(seen.mean, 0.1) << size.width() << " x " << size.height() << " with " << seen;
        EXPECT_LE(seen.p99, 1) << size.width() << " x " << size.height() << " with " << seen;
    }
}

} // namespace
