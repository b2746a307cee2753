/*
 * Checks the defaults worked out from a device's memory, version, model and languages, and what
 * the settings make of later choices. The settings tests share a fixture with a fresh store in a
 * temporary folder, while the device facts need no store at all.
 */
#include "core/Settings.h"

#include "platform/LocalStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DeviceFacts, AndroidMemoryChoosesTheHistoryDepthAndTheFirstPreset) {
    // The cases sit on both sides of the steps. 512 still belongs to the lower preset and 513 to
    // the next, whereas 750, 1000 and 1500 already belong to the upper side.
    const struct {
        qint64 megabytes;
        int depth;
        const char* preset;
    } cases[] = {{512, 1, "2MP"}, {513, 1, "3MP"},  {749, 1, "3MP"},  {750, 2, "3MP"}, {850, 2, "4MP"},
                 {999, 2, "4MP"}, {1000, 2, "5MP"}, {1499, 2, "5MP"}, {1500, 3, "5MP"}};
    for (const auto& [megabytes, depth, preset] : cases) {
        // The amount is passed in bytes, so the megabytes are multiplied by 2 to the power of 20.
        const DeviceFacts facts = DeviceFacts::ofAndroid("4.4.4", megabytes << 20);
        EXPECT_EQ(facts.historyLength, depth) << megabytes;
        EXPECT_EQ(facts.firstDpi, preset) << megabytes;
    }
    EXPECT_EQ(DeviceFacts::ofAndroid("4.4.4", -1).historyLength, 1);
}

TEST(DeviceFacts, VersionAndModelAreReadToTheLetter) {
    // The major number is read whole: 10 counts as later than 5, not as 1.
    for (const char* version : {"5", "5.0.2", "10"})
        EXPECT_TRUE(DeviceFacts::ofAndroid(version, -1).IS_LOLLYPOP) << version;
    for (const char* version : {"4.9.1", "", "Q"})
        EXPECT_FALSE(DeviceFacts::ofAndroid(version, -1).IS_LOLLYPOP) << version;
    EXPECT_EQ(DeviceFacts::ofIOS("5c", false).firstDpi, "5MP");
    EXPECT_EQ(DeviceFacts::ofIOS("5C", false).firstDpi, "12MP");
    EXPECT_EQ(DeviceFacts::ofIOS({}, false).firstDpi, "2MP");
}

class SettingsTest : public testing::Test {
protected:
    // Declared before the store, so that the folder is removed only after the store is gone.
    QTemporaryDir folder;
    LocalStore store{folder.filePath("zvData")};
};

TEST_F(SettingsTest, TheFirstLanguageFollowsTheDevice) {
    // The second language counts only in the Android 5 case: there nl-NL is passed over for fr-FR,
    // while otherwise nl-NL alone leads to en_US.
    const struct {
        QStringList preferred;
        bool isAndroid5;
        const char* language;
    } cases[] = {{{"pt-BR"}, false, "pt_BR"},         {{"zh-CN", "de-DE"}, false, "zh_TW"}, {{"zh_HK"}, true, "en_US"},
                 {{"nl-NL", "fr-FR"}, true, "fr_FR"}, {{"nl-NL"}, false, "en_US"},          {{}, false, "en_US"}};
    for (const auto& [preferred, isAndroid5, language] : cases) {
        store.clear();
        EXPECT_EQ(Settings(store, {.IS_LOLLYPOP = isAndroid5}, preferred).language(), language) << language;
    }
}

TEST_F(SettingsTest, AnUnknownPresetKeepsTheBox) {
    Settings settings(store, {.firstDpi = "1MP"}, {});
    settings.setDpiSharedObj("8MP");
    // The name is taken over although no box is known for it, and the size stays as 1MP left it.
    EXPECT_EQ(settings.dpi(), "8MP");
    EXPECT_EQ(settings.defaultResize(), QSize(1280, 960));
}

TEST_F(SettingsTest, ARawFileIsNeverKeptForReopening) {
    Settings settings(store, {}, {});
    settings.saveToCurrentUploadedPath("/photos/a.jpg");
    settings.saveToCurrentUploadedPath("/photos/IMG_1.DNG");
    // The raw file also clears the earlier path, so a.jpg is not offered in its place. The ending
    // counts in capitals too.
    EXPECT_TRUE(store.value("currentUploadedFile").isNull());
}
