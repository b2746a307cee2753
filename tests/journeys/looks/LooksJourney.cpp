/*
 * Walks through the application's screens and stops under a name at each look worth keeping, once
 * for each parameter of the tour. No test here states an expectation of its own; the walk itself
 * has to succeed. Each step starts from the screen that the one before left, so a missing back()
 * or a changed order leads the rest of the walk astray.
 */
#include "Tour.h"
#include "core/Settings.h"
#include "core/Shell.h"
#include "desktop/extensions/AndroidExtension.h"
#include "platform/LocalStore.h"
#include "service/AccountService.h"

TEST_P(Tour, StartScreenAndSettings) {
    start(phone());
    stop("start");
    go({"settingsButton"});
    stop("settings");
    go({"language"});
    stopAndBrowse("settings-language");
    back();
    go({"photo_resolution"});
    stopAndBrowse("settings-resolution");
}

TEST_P(Tour, PopUps) {
    start(phone(DeviceProfile::ios()));
    for (const char* key : {"save_completed", "no_server_is_set_up", "no_store_page_is_set_up",
                            "one_or_more_character_is_not_supported"}) {
        shell().openToast(key);
        settle();
        stop(QString("toast-") + key);
        // Leaves time between one toast and the next, so that each is seen alone.
        wait(2000);
    }
    shell().openProgressPanel(qtTrId("applying_changes"));
    settle();
    stop("busy");
    back();
    for (const char* prompt : {"ratePanel", "tavinnePanel"}) {
        // Calls the rate manager until the wanted prompt shows, at most 12 times, so a prompt that
        // never comes cannot hang the test. While the second prompt is sought, a rate panel in the
        // way is closed first.
        for (int save = 0; save < 12 && !sees(prompt); ++save) {
            if (sees("ratePanel"))
                back();
            shell().iRateManager();
            settle();
        }
        reach(prompt);
        stop(prompt);
    }
}

TEST_P(Tour, Pickers) {
    start(phone(DeviceProfile::ios()));
    go({"editorButton"});
    stop("picker-ios");
    tap(photos.first());
    stop("picker-crop");

    start(phone(desktop()));
    go({"editorButton"});
    stop("picker");
    go({"Holidays"});
    stop("picker-empty");
    back();
    go({"deviceCamera"});
    reach("deviceShutter");
    stop("picker-camera");

    // Has to be refused before the start, because the permission question is awaited straight
    // after it, with no tap between.
    device().store(AndroidExtension::permissionStore).set(AndroidExtension::storagePermission, false);
    start(phone(DeviceProfile::android()));
    reach(qtTrId("device_allow"));
    stop("picker-permission");
}

TEST_P(Tour, Account) {
    // A local of the test, so the service lives until the walk ends, through the restart too. The
    // application is configured for it before the editor opens.
    const AccountService service({.folder = outside.filePath("service")});
    configure(service.configuration());
    openEditor();
    go({"shareButton", "upload_to_zolvani"});
    stop("account");
    go({"continue_with_email"});
    stop("account-log-in");
    go({"forgot_password"});
    stop("account-forgot");
    go({"back_to_log_in", "register"});
    stop("account-register");
    // Several pages were opened one from another, so this goes back until the panel itself has
    // gone.
    while (sees("loginPanel"))
        back();
    go({"upload_to_zolvani", "continue_with_facebook"});
    stop("account-consent");
    go({"deviceConfirm"});
    reach("txtUserNameUn");
    settle();
    stop("account-name");
    go({"create_account"});
    reach("titleField");
    wait(5000);
    stop("account-title");

    restart();
    stop("account-start");
    go({"settingsButton", "zolvaniToggle"});
    stop("account-sign-out");
}

TEST_P(Tour, SaveSheet) {
    openEditor();
    go({"shareButton"});
    stop("save");
    // Not every phone of the tour need offer a folder; where the row is absent, the walk goes
    // straight on to posting.
    if (sees(qtTrId("save_folder"))) {
        go({"save_folder"});
        stop("save-folder");
        back();
    }
    go({"share_on_facebook"});
    stop("save-post");
    go({"deviceBack", "share_more"});
    stop("save-more");
    go({"device_save_as"});
    stop("save-as");
}

TEST_P(Tour, Collage) {
    start(phone());
    go({"collageButton"});
    stopAtHelp("collage-empty");
    stopAndBrowse("collage-empty");
    go({"plussign"});
    // first(3) needs a list of at least three photos.
    for (const QString& photo : photos.first(3))
        tap(photo);
    stop("picker-several");
    go({"deviceConfirm"});
    stopAtHelp("collage");
    stop("collage");
    go({"photoEditorButton"});
    stopAtHelp("cell");
    stop("collage-cell-in-editor");
    // Leaving the cell's editor raises a question. The "ok" below answers it, just as the "cancel"
    // after that turns down clearing the collage.
    back();
    stop("collage-leave-editor");
    go({"ok", "refreshButton"});
    stop("collage-clear");
    go({"cancel", "layouts"});
    stopAndBrowse("collage-layouts");
    go({"9 Photos"});
    stop("collage-layout-tiles");
    // One step back from the tiles to the layout groups, and another to the collage's own bar.
    back();
    back();
    go({"adjust"});
    stop("collage-adjust");
    back();
    go({"background"});
    stopAndBrowse("collage-patterns");
    go({"polka_dots", "polkadots1"});
    stop("collage-pattern-tiles");
    back();
    go({"color"});
    stop("collage-color");
    go({"custom_color"});
    stop("collage-palette");
}

TEST_P(Tour, EditFramesAndOverlays) {
    openEditor();
    stopAndBrowse("editor");
    go({"edit"});
    stop("edit");
    go({"crop"});
    stopAndBrowse("edit-crop");
    back();
    go({"rotate"});
    stopAndBrowse("edit-rotate");
    back();
    go({"straighten"});
    stop("edit-straighten");
    back();
    go({"brightness"});
    // The finger stays down at the slider's far end during the stop, so the look is that of a
    // slider in use; only then is it released.
    press(boundsOf("thumb").center());
    moveTo(boundsOf("s1slider").bottomRight());
    stop("edit-slider");
    release();
    // Adds a step, so that the history has more than "Original" to show.
    go({"applyButton"});
    stopAndBrowse("edit-further");
    go({"historyButton"});
    stop("editor-history");
    go({"Original", "full_screen"});
    stop("editor-full-screen");
    back();
    go({"color"});
    stop("edit-color");
    back();
    back();

    go({"frames"});
    stopAndBrowse("frames");
    // The first tap picks the frame, and the second, on the frame already chosen, opens its
    // settings. The overlay below is tapped twice for the same reason.
    go({"Instant 2", "Instant 2"});
    stop("frames-settings");
    back();
    back();

    go({"overlays"});
    stopAndBrowse("overlays");
    go({"hearts", "olay_heart_1"});
    stop("overlays-tiles");
    go({"olay_heart_1"});
    stop("overlays-settings");
}

TEST_P(Tour, EffectsAndTouchUps) {
    start(phone());
    go({"editorButton"});
    pickPhotos(*this, {photos.first()});
    stopAtHelp("zoom");
    go({"effects", "Instant 2"});
    stopAtHelp("effects");
    stop("effects");
    go({"chosenEffect"});
    stop("effects-strength");
    go({"paint_mode"});
    stopAtHelp("paint");
    stop("effects-paint");
    back();
    stopAndBrowse("effects-further");
    back();

    go({"touchup"});
    stopAndBrowse("touchup");
    go({"lipstick"});
    stopAtHelp("touchup");
    stop("touchup-color");
    back();
    go({"flashspot"});
    stopAtHelp("flashspot");
    stop("touchup-flashspot");
}

TEST_P(Tour, TextAndStickers) {
    // These callouts stay open until a tap beside them, so each visit ends with one near the left
    // edge.
    const auto stopAtCallout = [this](const char* key) {
        go({key});
        stop(QString("callout-") + key);
        tap(QPointF(5, 300));
    };
    openEditor();
    go({"text"});
    stop("text-entry");
    type("Summer");
    go({"done"});
    stop("text");
    stopAtCallout("write");
    stopAtCallout("more");
    // These open as panels and are left with back(). For a sticker, "color" is a callout instead
    // and goes through the helper above.
    for (const char* panel : {"font", "color", "align"}) {
        go({panel});
        stop(QString("text-") + panel);
        back();
    }
    go({"write", "editText"});
    stop("text-change");
    go({"cancel"});
    back();

    go({"stickers"});
    stopAndBrowse("stickers");
    go({"love", "Love_1"});
    stop("stickers-tiles");
    // A first sticker lands 50 points right of and below the middle; tapping it there brings up
    // its settings.
    tap(boundsOf("picture").center() + QPointF(50, 50));
    stop("stickers-settings");
    for (const char* key : {"color", "arrange", "flip"})
        stopAtCallout(key);
}
