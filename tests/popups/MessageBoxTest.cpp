#include "assets/Fonts.h"
#include "assets/Texts.h"
#include "popups/GeneralConfirmationPanel.h"
#include "popups/ProgressPanel.h"
#include "support/StageDriver.h"

#include <QtQml/qqmlextensionplugin.h>
#include <array>
#include <gmock/gmock.h>

Q_IMPORT_QML_PLUGIN(Zolvani_CorePlugin)
Q_IMPORT_QML_PLUGIN(Zolvani_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Zolvani_PopupsPlugin)

namespace {

enum class Box { Toast, Question, Busy };

constexpr std::array boxNames{"toast", "question", "busy"};

struct Shown {
    const char* locale;
    const char* key;
    Box box;
    /// Separated by " / ".
    std::string lines;
};

/// The message box and the busy indicator on the screen of a 640 x 1136 phone, where a design pixel is a screen pixel.
class MessageBox : public testing::TestWithParam<Shown>, public StageDriver {
protected:
    void SetUp() override {
        Texts::install(GetParam().locale);
        Fonts::load();
        drive(m_stage);
    }

    void show(const QString& message) {
        switch (GetParam().box) {
        case Box::Toast: m_box.toast(message, {.isWarning = true}); break;
        case Box::Question: m_box.ask(message, {}); break;
        case Box::Busy: m_busy.show(message, {}); break;
        }
        settle();
    }

    Stage m_stage{{}};
    GeneralConfirmationPanel m_box{m_stage};
    ProgressPanel m_busy{m_stage};
};

// The toasts that a new user meets on a computer: sharing to Instagram, and signing in or up with a short password or
// name; a question in Japanese, and a toast and a question in English; and the busy indicator with a text too long for
// one line.
INSTANTIATE_TEST_SUITE_P(
    Texts, MessageBox,
    testing::Values(
        Shown{"ja_JP", "instagram_not_install", Box::Toast, "Instagramがインストール / されていません。"},
        Shown{"ja_JP", "password_min_chars", Box::Toast, "パスワードは6文字以上に / してください。"},
        Shown{"ja_JP", "username_min_chars", Box::Toast, "ユーザー名は5文字以上に / してください。"},
        Shown{"ja_JP", "removed_from_favorites", Box::Toast, "お気に入りから / 削除しました"},
        Shown{"ja_JP", "are_you_sure_cancel", Box::Question, "変更を破棄して / コラージュに / 戻りますか？"},
        Shown{"ja_JP", "you_need_to_verify_your_email", Box::Busy, "メールアドレスの確認を / 完了してください。"},
        Shown{"en_US", "please_give_us_permission_to_access", Box::Toast,
              "Please allow access / to your photos in Settings."},
        Shown{"en_US", "are_you_sure_clear_collage", Box::Question,
              "Remove all photos, / texts and stickers / from the collage?"},
        Shown{"en_US", "please_give_us_permission_to_access", Box::Busy,
              "Please allow access / to your photos in Settings."}),
    [](const testing::TestParamInfo<Shown>& info) {
        return std::string(info.param.locale) + '_' + info.param.key + '_' + boxNames.at(size_t(info.param.box));
    });

TEST_P(MessageBox, IsAsWideAsTheLongestLineOfItsMessage) {
    const QString message = qtTrId(GetParam().key);
    show(message);
    QQuickItem* label = find(message);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString().replace('\n', " / ").toStdString(), GetParam().lines);
    const QRectF text = boundsOf(*label);
    const double inked = label->property("contentWidth").toDouble();
    EXPECT_NEAR(inked,
                label->width() - label->property("leftPadding").toDouble() - label->property("rightPadding").toDouble(),
                1);
    switch (GetParam().box) {
    case Box::Toast: {
        EXPECT_LE(inked, 400);
        // The box ends as far to the right of the text as it begins to the left of the icon.
        const QRectF box = boundsOf("warningToast");
        const QRectF icon = label->parentItem()->childItems().front()->mapRectToScene(
            QRectF({}, label->parentItem()->childItems().front()->size()));
        EXPECT_NEAR(box.right() - text.right(), icon.left() - box.left(), 1);
        break;
    }
    case Box::Question: {
        EXPECT_LE(inked, 320);
        const QRectF card = boundsOf(*label->parentItem()->parentItem());
        EXPECT_EQ(card.width(), 400);
        EXPECT_NEAR(text.center().x(), card.center().x(), 1);
        break;
    }
    case Box::Busy: {
        EXPECT_LE(inked, 420);
        // The box keeps its inset on either side of the text, and no more.
        const QRectF box = boundsOf("progressPanel");
        EXPECT_NEAR(text.left() - box.left(), 20, 1);
        EXPECT_NEAR(box.right() - text.right(), 20, 1);
        break;
    }
    }
}

TEST(Toasts, OnlyATextThatReportsSomethingDoneWearsTheCheckMark) {
    for (const char* done : {"save_completed", "picture_saved_as", "succesfully_logged_out"})
        EXPECT_FALSE(GeneralConfirmationPanel::toastOf(done).isWarning) << done;
    for (const char* failed : {"sorry_your_photo_cannot_be_uploaded", "picture_not_saved_disk_full", "name_tag_should",
                               "a_failure_that_is_not_written_yet"})
        EXPECT_TRUE(GeneralConfirmationPanel::toastOf(failed).isWarning) << failed;
}

} // namespace
