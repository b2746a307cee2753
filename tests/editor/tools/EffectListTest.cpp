/*
 * Changes the photo and the order of the rows from inside the list's own dataChanged signal, then
 * checks that no row is left with a picture of the earlier photo.
 */
#include "editor/tools/EffectList.h"

#include "support/Pictures.h"

namespace {

TEST(EffectList, EveryRowGetsTheLatestPhotoWhateverHappensMeanwhile) {
    const QSize thumbSize(26, 32);
    Clock::hold();
    EffectList list;
    int made = 0;
    QObject::connect(&list, &EffectList::dataChanged, [&] {
        if (++made == 10)
            list.showOn(quarters(thumbSize));
        if (made == 20)
            list.putFirst({"sepia", "no such effect", "bw", "sepia"});
    });
    list.showOn(flat(thumbSize, 0x808080));
    Clock::advance(1);

    ASSERT_EQ(list.rowCount(), 76);
    // The unknown id gets no row and the repeated sepia no second one, so the catalogue's first
    // effect follows directly.
    EXPECT_EQ(list.at(0).id, "bw");
    EXPECT_EQ(list.at(1).id, "sepia");
    EXPECT_EQ(list.at(2).id, effectCatalogue().front().id);
    for (int position = 0; position < list.rowCount(); ++position) {
        const EffectEntry& row = list.at(position);
        EXPECT_EQ(row.bmp, CallEffects().doCall(quarters(thumbSize), row, {true, 26, 32})) << qPrintable(row.id);
    }
}

} // namespace
