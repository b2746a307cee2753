/*
 * Checks how an image fills its view, and that a new or empty image replaces the old.
 */
#include "ControlsPage.h"
#include "support/Pictures.h"

namespace {

using ImageViews = ControlsPage;

TEST_F(ImageViews, FitOrCoverWhicheverImageTheyAreGiven) {
    give("photo", quarters({400, 200}));
    show("ImageView { id: view; width: 200; height: 200; image: given.photo; fillMode: ImageView.Fit }");
    // Fitted, the image is 200 by 100 and covers rows 50 to 150, so row 20 stays blank.
    EXPECT_EQ(colourAt({20, 20}), Qt::white);
    EXPECT_EQ(colourAt({20, 70}), Qt::red);
    run("view.fillMode = ImageView.Cover");
    EXPECT_EQ(colourAt({20, 20}), Qt::red);

    give("photo", flat({400, 200}, 0xFF0000FF));
    EXPECT_EQ(colourAt({20, 20}), Qt::blue);
    give("photo", Image());
    EXPECT_EQ(colourAt({20, 20}), Qt::white);
}

} // namespace
