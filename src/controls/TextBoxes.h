#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

/// A kind of box that wraps its text: the width at which its lines break and the type that they are set in, in design
/// pixels, with the keys of the texts that it shows. A `WrappedLabel` is laid out by one, and so is its listing.
struct TextBox {
    Q_GADGET
    QML_VALUE_TYPE(textBox)
    Q_PROPERTY(double width MEMBER width CONSTANT)
    Q_PROPERTY(double fontSize MEMBER fontSize CONSTANT)
    Q_PROPERTY(bool medium MEMBER medium CONSTANT)

public:
    /// What the listing of the lines calls it.
    QString kind;
    double width = 0;
    double fontSize = 28;
    bool medium = false;
    QStringList keys;
    /// For a key that reaches the box through a path of its own rather than by name where the box is opened: how it
    /// comes, as the listing says in its row.
    QHash<QString, QString> paths = {};
};

/// Every kind of box that wraps text, each by the name that the views use. A text that a view shows wrapped is listed
/// under its box here, so that `render texts` lays it out as the window does.
class TextBoxes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(TextBox toast MEMBER toast CONSTANT)
    Q_PROPERTY(TextBox question MEMBER question CONSTANT)
    Q_PROPERTY(TextBox busy MEMBER busy CONSTANT)
    Q_PROPERTY(TextBox rateHeading MEMBER rateHeading CONSTANT)
    Q_PROPERTY(TextBox rate MEMBER rate CONSTANT)
    Q_PROPERTY(TextBox promotion MEMBER promotion CONSTANT)
    Q_PROPERTY(TextBox helpTitle MEMBER helpTitle CONSTANT)
    Q_PROPERTY(TextBox helpHint MEMBER helpHint CONSTANT)
    Q_PROPERTY(TextBox help MEMBER help CONSTANT)
    Q_PROPERTY(TextBox helpGesture MEMBER helpGesture CONSTANT)
    Q_PROPERTY(TextBox helpSmallGesture MEMBER helpSmallGesture CONSTANT)
    Q_PROPERTY(TextBox helpPointer MEMBER helpPointer CONSTANT)
    Q_PROPERTY(TextBox helpWidePointer MEMBER helpWidePointer CONSTANT)
    Q_PROPERTY(TextBox helpWiderPointer MEMBER helpWiderPointer CONSTANT)
    Q_PROPERTY(TextBox helpNarrowPointer MEMBER helpNarrowPointer CONSTANT)
    Q_PROPERTY(TextBox loginHeading MEMBER loginHeading CONSTANT)
    Q_PROPERTY(TextBox loginHint MEMBER loginHint CONSTANT)
    Q_PROPERTY(TextBox albumSwitch MEMBER albumSwitch CONSTANT)
    Q_PROPERTY(TextBox promptQuestion MEMBER promptQuestion CONSTANT)
    Q_PROPERTY(TextBox promptDetail MEMBER promptDetail CONSTANT)
    Q_PROPERTY(TextBox galleryHint MEMBER galleryHint CONSTANT)

public:
    /// All of them, in the order above.
    static QList<TextBox> all();

    // The message box shows whatever text it is handed; these are the texts that the app hands it.
    const TextBox toast{
        .kind = "toast",
        .width = 400,
        .fontSize = 32,
        .keys = {"save_completed",
                 "picture_copied",
                 "picture_saved_as",
                 "picture_not_saved_disk_full",
                 "picture_not_saved_folder_locked",
                 "please_give_us_permission_to_access",
                 "error_try_again",
                 "name_tag_should",
                 "instagram_not_install",
                 "facebook_not_available",
                 "you_need_to_verify_your_email",
                 "please_check_your_internet_connection",
                 "sorry_your_photo_cannot_be_uploaded",
                 "picture_too_large",
                 "picture_incomplete",
                 "change_could_not_be_applied",
                 "added_to_favorites",
                 "removed_from_favorites",
                 "one_or_more_character_is_not_supported",
                 "succesfully_logged_out",
                 "no_store_page_is_set_up",
                 "a_verification_email_sent",
                 "an_email_has_been_sent_to",
                 "email_and_password_is_incorrect",
                 "email_is_being_used",
                 "username_is_being_used",
                 "invalid_email",
                 "password_min_chars",
                 "username_min_chars",
                 "no_server_is_set_up"},
        .paths = {{"save_completed", "a save's outcome"},
                  {"picture_not_saved_disk_full", "a save's outcome"},
                  {"picture_not_saved_folder_locked", "a save's outcome"},
                  {"please_give_us_permission_to_access", "a save's outcome"},
                  {"error_try_again", "also a save's outcome and the account server's answer"},
                  {"sorry_your_photo_cannot_be_uploaded", "the intake's failure"},
                  {"picture_too_large", "the intake's failure"},
                  {"email_and_password_is_incorrect", "the account server's answer"},
                  {"email_is_being_used", "the account server's answer"},
                  {"username_is_being_used", "the account server's answer"},
                  {"invalid_email", "the account form's checks"},
                  {"password_min_chars", "the account form's checks"},
                  {"username_min_chars", "the account form's checks"},
                  {"please_check_your_internet_connection", "also the account form's connection warning"},
                  {"no_server_is_set_up", "the account form's connection warning"}}};
    const TextBox question{.kind = "question",
                           .width = 320,
                           .fontSize = 32,
                           .keys = {"are_you_sure", "are_you_sure_cancel", "are_you_sure_clear_collage",
                                    "layout_leaves_out_photos", "quit_unsaved_changes", "unsaved_changes"}};
    const TextBox busy{.kind = "busy",
                       .width = 420,
                       .fontSize = 32,
                       .keys = {"applying_changes", "please_wait", "fetching_image", "downloading"}};
    // The rate-us and promotion cards are as wide as their lines and the card's padding.
    const TextBox rateHeading{
        .kind = "rate-us heading", .width = 460, .fontSize = 36, .medium = true, .keys = {"rate_enjoying"}};
    const TextBox rate{.kind = "rate-us", .width = 460, .keys = {"rate_request", "rate_thanks"}};
    const TextBox promotion{.kind = "promotion", .width = 496, .keys = {"tavinne_promotion"}};
    const TextBox helpTitle{.kind = "help title",
                            .width = 460,
                            .fontSize = 36,
                            .medium = true,
                            .keys = {"help_effects_title", "help_collage_title", "help_multiple_title",
                                     "help_zoom_title", "help_touchup_title", "help_flashspot_title",
                                     "help_paint_title"}};
    const TextBox helpHint{.kind = "help hint", .width = 460, .fontSize = 22, .keys = {"help_tap_to_continue"}};
    const TextBox help{.kind = "help", .width = 460, .fontSize = 25, .keys = {"help_effects", "help_multiple"}};
    // A gesture's label is as wide as its picture.
    const TextBox helpGesture{.kind = "help gesture",
                              .width = 420,
                              .fontSize = 25,
                              .keys = {"help_pinch", "help_pan", "help_touchup", "help_flashspot", "help_paint"}};
    const TextBox helpSmallGesture{
        .kind = "help small gesture", .width = 240, .fontSize = 25, .keys = {"help_collage_swap"}};
    // A pointer's label keeps clear of the screen's edges too, so near one it may break narrower than this.
    const TextBox helpPointer{
        .kind = "help pointer", .width = 230, .fontSize = 25, .keys = {"help_eraser", "help_collage_editor"}};
    const TextBox helpWidePointer{
        .kind = "help wide pointer", .width = 300, .fontSize = 25, .keys = {"help_history", "help_favorite"}};
    const TextBox helpWiderPointer{
        .kind = "help wider pointer", .width = 360, .fontSize = 25, .keys = {"help_effect_switch"}};
    const TextBox helpNarrowPointer{
        .kind = "help narrow pointer", .width = 160, .fontSize = 25, .keys = {"help_brush_size"}};
    const TextBox loginHeading{.kind = "login heading",
                               .width = 540,
                               .fontSize = 36,
                               .medium = true,
                               .keys = {"choose_username", "forgot_password"}};
    const TextBox loginHint{.kind = "login hint",
                            .width = 540,
                            .keys = {"account_invitation", "choose_username_hint", "forgot_password_hint"}};
    const TextBox albumSwitch{.kind = "album switch", .width = 350, .keys = {"save_to_zolvani_album"}};
    const TextBox promptQuestion{.kind = "device prompt",
                                 .width = 468,
                                 .fontSize = 32,
                                 .medium = true,
                                 .keys = {"device_storage_question", "device_consent_question"}};
    const TextBox promptDetail{.kind = "device prompt detail",
                               .width = 468,
                               .fontSize = 26,
                               .keys = {"device_storage_detail", "device_consent_detail"}};
    const TextBox galleryHint{.kind = "gallery hint", .width = 500, .fontSize = 26, .keys = {"device_no_photos_hint"}};
};
