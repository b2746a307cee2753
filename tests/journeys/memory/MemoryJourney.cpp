/*
 * Measures what the process holds after ten and after twenty edits of a large photo, and its peak
 * after saving. Each edit is made through the editor's own controls and is checked to have
 * produced new pixels, since an edit without effect would make the figures meaningless. The
 * figures come from glibc's allocator and from Linux's /proc.
 */
#include "core/Settings.h"
#include "journeys/editor/EditorJourney.h"

#include <fstream>
#include <malloc.h>

namespace {

long mebibytesAllocated() {
    // The heap's count leaves out blocks that were mapped on their own, as large ones are, so both
    // are added. The shift turns bytes into whole mebibytes, rounded down.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) >> 20);
}

/// The most that the process has had resident.
long peakMebibytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    // Without the label the stream has already failed and the result stays 0.
    long kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

class MemoryJourney : public EditorJourney {
protected:
    void apply(const QStringList& taps, const std::function<void()>& change = {}) {
        // Let go when this method returns, so it does not count in the figures taken between
        // rounds.
        const Image before = history().displayedBitmapData();
        for (const QString& name : taps)
            tap(name);
        if (change)
            change();
        tap("Apply");
        EXPECT_FALSE(history().displayedBitmapData().sharesPixelsWith(before)) << qPrintable(taps.last());
        // Tools lie at different depths, so it goes back until the share button can be touched,
        // three times at most.
        for (int level = 0; level < 3 && !canTouch("shareButton"); ++level)
            back();
    }

    void applyTenChanges() {
        const auto stroke = [this] { drag(inPicture(0.2, 0.4), inPicture(0.8, 0.6)); };
        apply({"Effects", "Orton"});
        apply({"Edit", "Smart Sharpen"});
        apply({"Touch Up", "Wrinkles"}, stroke);
        apply({"Frames", "Grunge 1"});
        apply({"Effects", "Gritty HDR"});
        apply({"Overlays", "Stars", "olay_stars_1"});
        apply({"Edit", "Fill Light"});
        apply({"Text"}, [this] {
            type("Summer");
            tap("Done");
        });
        apply({"Stickers", "Love", "hearts_1", "Back"});
        apply({"Effects", "Old Photo 2"});
    }
};

TEST_F(MemoryJourney, TwentyAppliesToA12MegapixelPhotoStayWithinBounds) {
    start();
    // Must be set before the photo is opened, or a lower resolution could shrink it.
    settings().setDpiSharedObj("12MP");
    openPhoto(quarters({4032, 3024}));

    applyTenChanges();
    const long afterTen = mebibytesAllocated();
    applyTenChanges();
    const long afterTwenty = mebibytesAllocated();
    EXPECT_THAT(saveToGallery(), HasSize(4032, 3024));
    // Read after saving, so that the peak covers the full-size save as well.
    const long peak = peakMebibytes();

    std::cout << afterTen << " MiB after ten, " << afterTwenty << " MiB after twenty, " << peak << " MiB at the peak\n";
    EXPECT_LE(peak, 600);
    // Large images are rounded up to whole huge pages, which moves the figure by a few megabytes either way.
    EXPECT_LE(afterTwenty, afterTen + 12);
}

} // namespace
