#include "assets/Fonts.h"
#include "assets/Texts.h"
#include "support/StageDriver.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <gmock/gmock.h>

Q_IMPORT_QML_PLUGIN(Zolvani_CorePlugin)
Q_IMPORT_QML_PLUGIN(Zolvani_ControlsPlugin)

namespace {

/// A wrapped label on the screen of a 640 x 1136 phone, as the help screens show one.
class WrappedLabel : public testing::Test, public StageDriver {
protected:
    void SetUp() override {
        Texts::install("ja_JP");
        m_stage.engine().setUiLanguage(Texts::locale());
        Fonts::load();
        drive(m_stage);
        QQmlComponent component(&m_stage.engine());
        component.setData(
            "import Zolvani.Controls\nWrappedLabel { box: TextBoxes.help; maximumWidth: 460; font.pixelSize: 25 }", {});
        m_label.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(m_label) << component.errorString().toStdString();
        m_label->setParentItem(m_stage.layer(Stage::Layer::View));
        m_label->setProperty("message", qtTrId("help_effects"));
    }

    Stage m_stage{{}};
    std::unique_ptr<QQuickItem> m_label;
};

// The help text for effects, then with each thing that its lines hang on changed in turn.
TEST_F(WrappedLabel, LaysItsLinesOutAgainWhenWhatTheyHangOnChanges) {
    const auto expectLines = [&](const std::string& expected, double maximumWidth) {
        EXPECT_EQ(m_label->property("text").toString().remove(QChar(0x2060)).replace('\n', " / ").toStdString(),
                  expected);
        const double inked = m_label->property("contentWidth").toDouble();
        EXPECT_LE(inked, maximumWidth);
        EXPECT_NEAR(m_label->width(), inked, 1);
    };
    expectLines("選んだエフェクトを / もう一度タップすると、 / 強さの調整や部分塗りができます", 460);

    m_label->setProperty("maximumWidth", 300);
    expectLines("選んだエフェクトを / もう一度タップすると、 / 強さの調整や / 部分塗りができます", 300);

    QFont font = m_label->property("font").value<QFont>();
    font.setPixelSize(32);
    m_label->setProperty("font", font);
    expectLines("選んだエフェクトを / もう一度 / タップすると、 / 強さの調整や / 部分塗りができます", 300);

    m_label->setProperty("message", qtTrId("help_favorite"));
    expectLines("星をタップすると / リストの先頭に / 表示されます", 300);

    // Other languages break where the text item would, a Japanese text too.
    m_label->setProperty("message", qtTrId("forgot_password_hint"));
    expectLines("メールアドレスを / 入力すると、 / 新しいパスワードを / お送りします。", 300);
    Texts::install("en_US");
    m_stage.engine().setUiLanguage(Texts::locale());
    expectLines("メールアドレスを / 入力すると、新しい / パスワードを / お送りします。", 300);
}

} // namespace
