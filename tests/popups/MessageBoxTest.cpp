#include "assets/Fonts.h"
#include "assets/Texts.h"
#include "popups/GeneralConfirmationPanel.h"
#include "support/StageDriver.h"

#include <QtQml/qqmlextensionplugin.h>
#include <gmock/gmock.h>

Q_IMPORT_QML_PLUGIN(Zolvani_CorePlugin)
Q_IMPORT_QML_PLUGIN(Zolvani_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Zolvani_PopupsPlugin)

namespace {

struct Shown {
    const char* locale;
    const char* key;
    bool isToast;
    /// Separated by " / ".
    std::string lines;
};

/// The message box on the screen of a 640 x 1136 phone, where a design pixel is a screen pixel.
class MessageBox : public testing::TestWithParam<Shown>, public StageDriver {
protected:
    void SetUp() override {
        Texts::install(GetParam().locale);
        Fonts::load();
        drive(m_stage);
    }

    void show(const QString& message) {
        if (GetParam().isToast)
            m_box.toast(message, {.isWarning = true});
        else
            m_box.ask(message, {});
        settle();
    }

    Stage m_stage{{}};
    GeneralConfirmationPanel m_box{m_stage};
};

// The toasts that a new user meets on a computer: sharing to Instagram, and signing in or up with a short password or
// name; a question in Japanese, and a toast and a question in English.
INSTANTIATE_TEST_SUITE_P(
    Texts, MessageBox,
    testing::Values(Shown{"ja_JP", "instagram_not_install", true, "Instagramがインストール / されていません。"},
                    Shown{"ja_JP", "password_min_chars", true, "パスワードは6文字以上に / してください。"},
                    Shown{"ja_JP", "username_min_chars", true, "ユーザー名は5文字以上に / してください。"},
                    Shown{"ja_JP", "removed_from_favorites", true, "お気に入りから / 削除しました"},
                    Shown{"ja_JP", "are_you_sure_cancel", false, "変更を破棄して / コラージュに / 戻りますか？"},
                    Shown{"en_US", "please_give_us_permission_to_access", true,
                          "Please allow access to your / photos in Settings."},
                    Shown{"en_US", "are_you_sure_clear_collage", false,
                          "Remove all photos, / texts and stickers / from the collage?"}),
    [](const testing::TestParamInfo<Shown>& info) {
        return std::string(info.param.locale) + '_' + info.param.key + (info.param.isToast ? "_toast" : "_question");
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
    if (GetParam().isToast) {
        EXPECT_LE(inked, 400);
        // The box ends as far to the right of the text as it begins to the left of the icon.
        const QRectF box = boundsOf("warningToast");
        const QRectF icon = label->parentItem()->childItems().front()->mapRectToScene(
            QRectF({}, label->parentItem()->childItems().front()->size()));
        EXPECT_NEAR(box.right() - text.right(), icon.left() - box.left(), 1);
    } else {
        EXPECT_LE(inked, 320);
        const QRectF card = boundsOf(*label->parentItem()->parentItem());
        EXPECT_EQ(card.width(), 400);
        EXPECT_NEAR(text.center().x(), card.center().x(), 1);
    }
}

} // namespace
