/*
 * Checks Favorites against the raw text in its store: a new id goes in front, repeats are kept,
 * and empty or "null" entries are dropped.
 */
#include "editor/tools/Favorites.h"

#include "platform/LocalStore.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FavoritesStore : public testing::Test {
protected:
    // Declared first so that the folder outlives the store in it.
    QTemporaryDir folder;
    LocalStore store{folder.filePath("favoritesitem")};
    Favorites favorites{store};
};

TEST_F(FavoritesStore, HoldsTheIdsAsOneText) {
    store.set("effect", "null,,bw");
    favorites.setFavorites("sepia");
    favorites.setFavorites("bw");
    favorites.removeFavorites("lomo");
    EXPECT_EQ(store.value("effect"), "bw,sepia,bw");
    // Takes out both copies of bw, as the empty text below shows.
    favorites.removeFavorites("bw");
    favorites.removeFavorites("sepia");
    EXPECT_EQ(store.value("effect"), "");
    EXPECT_TRUE(favorites.getFavorites().isEmpty());
}

TEST_F(FavoritesStore, IsClearedWhenItHoldsAList) {
    store.set({{"effect", QJsonArray{"bw"}}, {"other", "kept?"}});
    EXPECT_TRUE(favorites.getFavorites().isEmpty());
    EXPECT_FALSE(store.contains("other"));
}

} // namespace
