#include "assets/Phrases.h"
#include "assets/Fonts.h"
#include "assets/TextLines.h"
#include "assets/Texts.h"
#include "controls/TextBoxes.h"

#include <QFile>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <cmath>
#include <gmock/gmock.h>
#include <limits>

namespace {

using testing::ElementsAre;

constexpr int em = 32;
/// The widths of the message box's text: 400 design pixels in a toast and 320 in a question, at 32 to the em.
constexpr double toast = 12.5;
constexpr double question = 10;
constexpr QChar wordJoiner(0x2060);
constexpr QChar ellipsis(0x2026);
constexpr QChar centredEllipsis(0x22EF);

QFont interfaceFont() {
    QFont font = Fonts::regular();
    font.setPixelSize(em);
    return font;
}

double widthOf(const QString& text, const QFont& font = interfaceFont()) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.naturalTextWidth();
}

/// The lines of the message box, as a reader sees them.
QStringList linesOf(const QString& text, double ems) {
    return wrappedLines(text, interfaceFont(), ems * em);
}

/// The type of a kind of box, as its label sets it on the screen of a 640 x 1136 phone, in the faces that the app
/// carries.
QFont fontOf(const TextBox& box) {
    static const bool loaded = (Fonts::load(), true);
    Q_UNUSED(loaded);
    QFont font = Fonts::regular();
    font.setPixelSize(int(box.fontSize));
    font.setWeight(box.medium ? QFont::Medium : QFont::Normal);
    return font;
}

QStringList linesIn(const TextBox& box, const QString& text) {
    return wrappedLines(text, fontOf(box), box.width);
}

/// A text in a box that shows it, with what a user's values fill its parameters with.
struct Shown {
    QString id;
    TextBox box;
    QString message;

    QString where(const QStringList& lines) const { return id + " in " + box.kind + ": " + lines.join(" / "); }
};

/// Every text of the installed bundle in every box that shows it.
std::vector<Shown> everyShownText() {
    const QHash<QString, QStringList> samples{
        {"an_email_has_been_sent_to", {"alexandra.konstantinopoulou@example.com"}},
        {"device_consent_question", {heldName("Alexandra Konstantinopoulou")}},
        {"device_no_photos_hint", {"/home/alexandra/Pictures"}},
        {"picture_saved_as", {"Zolvani_20240320_140537-2.jpg", "Pictures"}},
    };
    std::vector<Shown> shown;
    for (const TextBox& box : TextBoxes::all())
        for (const QString& id : box.keys) {
            QString message = qtTrId(qPrintable(id));
            for (const QString& value : samples.value(id))
                message = message.arg(value);
            shown.push_back({id, box, message});
        }
    return shown;
}

struct Wrapping {
    const char* locale;
    const char* key;
    /// The box that shows it.
    const TextBox TextBoxes::*box;
    /// Separated by " / ".
    std::string lines;
    /// What a user's own values fill the message's parameters with.
    std::vector<QString> arguments = {};

    friend void PrintTo(const Wrapping& wrapping, std::ostream* out) {
        *out << wrapping.locale << ' ' << wrapping.key << ' ' << (TextBoxes().*wrapping.box).kind.toStdString();
    }
};

class Wraps : public testing::TestWithParam<Wrapping> {};

// Japanese keeps its phrases together, and parts a phrase that no line holds between its words; of the settings with
// fewest lines it takes the one that breaks after 、 or 。, and a line does not end short between two long ones.
// Chinese takes fewest lines, breaking between words and after a comma where it can, and keeps a word on the last line
// with its stop. Korean breaks at its spaces, and before (으)로 where a name and it are wider than a line; Russian
// never ends a line on a one-letter word or не or begins one with a dash, and Turkish none with its question particle.
// A file's name breaks only between its parts, and a particle after it or a name stays with it. The message box's tests
// hold the toasts that a new user meets first.
INSTANTIATE_TEST_SUITE_P(
    MessageBox, Wraps,
    testing::Values(
        Wrapping{"ja_JP", "are_you_sure_cancel", &TextBoxes::question, "変更を破棄して / コラージュに / 戻りますか？"},
        Wrapping{"ja_JP", "instagram_not_install", &TextBoxes::toast, "Instagramがインストール / されていません。"},
        Wrapping{"ja_JP", "no_store_page_is_set_up", &TextBoxes::toast,
                 "この端末には / ストアのページが / 設定されていません。"},
        Wrapping{"ja_JP", "error_try_again", &TextBoxes::toast, "問題が発生しました。 / もう一度お試しください。"},
        Wrapping{"ja_JP", "forgot_password_hint", &TextBoxes::loginHint,
                 "メールアドレスを入力すると、 / 新しいパスワードをお送りします。"},
        Wrapping{"ja_JP", "tavinne_promotion", &TextBoxes::promotion,
                 "Zolvaniの開発チームが贈るアプリ、 / Tavinneをお試しください。"},
        Wrapping{"ja_JP", "password_min_chars", &TextBoxes::toast, "パスワードは6文字以上に / してください。"},
        Wrapping{"ja_JP", "invalid_email", &TextBoxes::toast, "有効なメールアドレスを / 入力してください。"},
        Wrapping{"ja_JP", "rate_thanks", &TextBoxes::rate, "応援ありがとうございます！"},
        Wrapping{"ja_JP", "help_pinch", &TextBoxes::helpGesture, "2本の指またはマウスホイールで / 拡大・縮小します"},
        Wrapping{"ja_JP",
                 "device_consent_question",
                 &TextBoxes::promptQuestion,
                 "Alexandra Konstantinopoulou / として Zolvani に / ログインしますか？",
                 {heldName("Alexandra Konstantinopoulou")}},
        Wrapping{"ja_JP",
                 "picture_saved_as",
                 &TextBoxes::toast,
                 "Zolvani_20240320_ / 140537-2.jpgとして / Picturesに保存しました。",
                 {"Zolvani_20240320_140537-2.jpg", "Pictures"}},
        Wrapping{"zh_TW", "picture_too_large", &TextBoxes::toast, "這張相片太大，無法開啟。"},
        Wrapping{"zh_TW",
                 "device_no_photos_hint",
                 &TextBoxes::galleryHint,
                 "請將相片 / 複製到 /home/alexandra/Pictures， / 或查看其他資料夾。",
                 {"/home/alexandra/Pictures"}},
        Wrapping{"zh_TW", "username_min_chars", &TextBoxes::toast, "使用者名稱至少需要 / 5 個字元。"},
        Wrapping{"zh_TW", "invalid_email", &TextBoxes::toast, "請輸入有效的 / 電子郵件地址。"},
        Wrapping{"zh_TW", "help_collage_editor", &TextBoxes::helpPointer, "在編輯器中 / 開啟這張相片"},
        Wrapping{"ko_KR", "help_collage_swap", &TextBoxes::helpSmallGesture,
                 "선택한 사진을 / 드래그해 옮기고, / 다른 칸에 놓으면 / 서로 바뀝니다"},
        Wrapping{"ko_KR",
                 "device_consent_question",
                 &TextBoxes::promptQuestion,
                 "Alexandra / Konstantinopoulou(으)로 / Zolvani에 로그인할까요?",
                 {heldName("Alexandra Konstantinopoulou")}},
        Wrapping{"ko_KR", "help_pinch", &TextBoxes::helpGesture, "두 손가락이나 마우스 휠로 / 확대/축소하세요"},
        Wrapping{"tr_TR", "rate_enjoying", &TextBoxes::rateHeading, "Uygulamayı beğendin mi?"},
        Wrapping{"tr_TR", "help_pinch", &TextBoxes::helpGesture,
                 "Yakınlaştırmak için iki parmağını / ya da fare tekerleğini kullan"},
        Wrapping{"ru_RU", "instagram_not_install", &TextBoxes::toast, "Instagram не установлен."},
        Wrapping{"ru_RU", "tavinne_promotion", &TextBoxes::promotion,
                 "Попробуйте Tavinne — ещё одно / приложение от создателей Zolvani."},
        Wrapping{"ru_RU", "email_and_password_is_incorrect", &TextBoxes::toast,
                 "Неверный адрес / эл. почты или пароль."},
        Wrapping{"ru_RU", "help_history", &TextBoxes::helpWidePointer, "Вернуться / к прежнему шагу"},
        Wrapping{"en_US", "are_you_sure_cancel", &TextBoxes::question,
                 "Go back to the collage / without your changes?"},
        Wrapping{"en_US", "help_touchup", &TextBoxes::helpGesture, "Paint over the area / that you want to change"}));

TEST_P(Wraps, BetweenWhatAReaderKeepsTogether) {
    Texts::install(GetParam().locale);
    const TextBoxes boxes;
    const TextBox& box = boxes.*GetParam().box;
    ASSERT_TRUE(box.keys.contains(GetParam().key)) << "no " << box.kind.toStdString() << " shows it";
    QString message = qtTrId(GetParam().key);
    for (const QString& argument : GetParam().arguments)
        message = message.arg(argument);
    EXPECT_EQ(linesIn(box, message).join(" / ").toStdString(), GetParam().lines);
}

/// A text of a reader's, set in a kind of box.
struct Setting {
    const char* locale;
    QString text;
    const TextBox TextBoxes::*box;
    /// Separated by " / ".
    std::string lines;

    friend void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.text.toStdString(); }
};

class Sets : public testing::TestWithParam<Setting> {};

// Short words, numbers and conjunctions of two words hold to their neighbours; a slash between two words is no path's,
// and a path does not break after its leading slash nor a file's name before its last part; where the plain fill has
// a fault, a setting of as many lines avoids parting words from those that they lead into (an article from its noun,
// "to" from its verb, a Korean noun or modifier from the noun after it, a Korean object from its verb) or from those
// that complete them (set up, mot de passe, a Turkish postposition) before it avoids one short word alone on a line;
// where it has none, as in the code that we / sent you, the plain fill stands however uneven. A German particle before
// "und" leads into nothing, nor a Russian pronoun before a preposition. Chinese breaks between phrases before it parts
// a compound or a measure word from its noun, keeps a verb with its object, and does not end on a stub.
INSTANTIATE_TEST_SUITE_P(
    Typesetting, Sets,
    testing::Values(
        Setting{"ru_RU", "Мы отправили новую ссылку на адрес для входа", &TextBoxes::toast,
                "Мы отправили новую / ссылку на адрес / для входа"},
        Setting{"ru_RU", "Выберите фото из альбома или сделайте его без вспышки", &TextBoxes::toast,
                "Выберите фото / из альбома или сделайте / его без вспышки"},
        Setting{"ru_RU", "Имя должно содержать не менее 12 символов.", &TextBoxes::help,
                "Имя должно содержать / не менее 12 символов."},
        Setting{"de_DE", "Der Name braucht mindestens 8 Zeichen.", &TextBoxes::question,
                "Der Name braucht / mindestens / 8 Zeichen."},
        Setting{"fr_FR", "Copiez-en dans /home/alexandra/Images", &TextBoxes::question,
                "Copiez-en / dans /home/ / alexandra/Images"},
        Setting{"en_US", "The code that we sent you has 12 digits.", &TextBoxes::helpPointer,
                "The code that we / sent you has / 12 digits."},
        Setting{"ko_KR", "손가락 두 개로 사진을 확대/축소하세요", &TextBoxes::toast,
                "손가락 두 개로 / 사진을 확대/축소하세요"},
        Setting{"tr_TR", "Bir fotoğraf seçmek için dokun ya da kaydır", &TextBoxes::helpWidePointer,
                "Bir fotoğraf seçmek için / dokun ya da kaydır"},
        Setting{"zh_TW", "請在相簿中選取這張圖片", &TextBoxes::helpPointer, "請在相簿中 / 選取這張圖片"},
        Setting{"en_US", "Kept as Holiday_20240101_120000-3.jpg", &TextBoxes::toast,
                "Kept as Holiday_20240101_ / 120000-3.jpg"},
        Setting{"en_US", "Drag a sticker over the photo to where you want it", &TextBoxes::help,
                "Drag a sticker over the photo to where / you want it"},
        Setting{"es_ES", "Toca la foto dos veces para verla entera", &TextBoxes::toast,
                "Toca la foto dos veces / para verla entera"},
        Setting{"zh_TW", "請輸入有效的電子郵件地址", &TextBoxes::question, "請輸入有效的 / 電子郵件地址"},
        Setting{"zh_TW", "標題至少需要 3 個字元。", &TextBoxes::question, "標題至少需要 / 3 個字元。"},
        Setting{"zh_TW", "這台裝置尚未設定相機權限。", &TextBoxes::toast, "這台裝置尚未設定 / 相機權限。"},
        Setting{"en_US", "Please check your camera settings.", &TextBoxes::toast,
                "Please check / your camera settings."},
        Setting{"en_US", "Do you want to leave the album?", &TextBoxes::question, "Do you want to leave / the album?"},
        Setting{"en_US", "No printer is set up on this phone.", &TextBoxes::toast,
                "No printer is set up / on this phone."},
        Setting{"es_ES", "Tu nombre de usuario es muy corto.", &TextBoxes::toast,
                "Tu nombre de usuario es / muy corto."},
        Setting{"fr_FR", "Le nom ou le mot de passe est faux.", &TextBoxes::toast,
                "Le nom ou le mot de passe / est faux."},
        Setting{"de_DE", "Gib deinen neuen Namen ein und wir speichern ihn gleich.", &TextBoxes::loginHint,
                "Gib deinen neuen Namen ein / und wir speichern ihn gleich."},
        Setting{"tr_TR", "Albümün başına koymak için yıldıza dokun", &TextBoxes::helpWidePointer,
                "Albümün başına / koymak için yıldıza dokun"},
        Setting{"ko_KR", "계정 이름을 입력하시면 새 이메일을 보내 드립니다.", &TextBoxes::loginHint,
                "계정 이름을 입력하시면 / 새 이메일을 보내 드립니다."},
        Setting{"ko_KR", "두 손가락이나 마우스 휠로 사진을 돌리세요", &TextBoxes::helpGesture,
                "두 손가락이나 마우스 휠로 / 사진을 돌리세요"},
        Setting{"ru_RU", "Пароль должен содержать не менее 8 букв.", &TextBoxes::toast,
                "Пароль должен / содержать / не менее 8 букв."},
        Setting{"ru_RU", "Сдвигайте рамку двумя пальцами или стрелками", &TextBoxes::helpGesture,
                "Сдвигайте рамку двумя пальцами / или стрелками"},
        Setting{"ru_RU", "Скопируйте их в другую папку.", &TextBoxes::toast, "Скопируйте их / в другую папку."}));

TEST_P(Sets, AsATypesetterSetsThem) {
    Texts::install(GetParam().locale);
    EXPECT_EQ(linesIn(TextBoxes().*GetParam().box, GetParam().text).join(" / ").toStdString(), GetParam().lines);
}

/// What a judgement sets: a message that its box shows, by its id, or a text of our own (`Wording::own`).
struct Wording {
    Wording(const char* key) : key(key) {}
    static Wording own(QString text) {
        Wording wording(nullptr);
        wording.text = std::move(text);
        return wording;
    }

    const char* key;
    QString text;
};

/// A text set in a kind of box as a typesetter of its language sets it, rather than as a reader found it set.
struct Judgement {
    const char* locale;
    Wording wording;
    const TextBox TextBoxes::*box;
    /// Separated by " / ".
    std::string wanted;
    std::string rather;
    /// What a user's own values fill the message's parameters with.
    std::vector<QString> arguments = {};

    friend void PrintTo(const Judgement& judgement, std::ostream* out) {
        *out << judgement.locale << ' '
             << (judgement.wording.key ? judgement.wording.key : judgement.wording.text.toStdString()) << ' '
             << (TextBoxes().*judgement.box).kind.toStdString();
    }
};

class Judges : public testing::TestWithParam<Judgement> {};

// A stranded article, preposition, one-letter word or determiner, and a number parted from what grades or counts it,
// weigh more than a short last line; a lone word opening the box weighs as one closing it; a pair held by a no-break
// space is two words, not a short one alone; a Korean predicate alone on the last line is the sentence's ending; a
// Chinese numeral counts as a digit does, and a postposition closes its phrase.
INSTANTIATE_TEST_SUITE_P(
    Faults, Judges,
    testing::Values(Judgement{"de_DE", "picture_copied", &TextBoxes::toast, "Bild in die Zwischenablage / kopiert.",
                              "Bild in die / Zwischenablage kopiert."},
                    Judgement{"fr_FR", "save_completed", &TextBoxes::toast, "Votre photo / a été enregistrée.",
                              "Votre photo a / été enregistrée."},
                    Judgement{"ru_RU", "please_check_your_internet_connection", &TextBoxes::toast,
                              "Проверьте подключение / к интернету.", "Проверьте / подключение к интернету."},
                    Judgement{"ru_RU", "you_need_to_verify_your_email", &TextBoxes::toast,
                              "Подтвердите свой адрес / эл. почты.", "Подтвердите / свой адрес эл. почты."},
                    Judgement{"ru_RU", "password_min_chars", &TextBoxes::toast,
                              "Пароль должен / содержать / не менее 6 символов.",
                              "Пароль / должен содержать / не менее 6 символов."},
                    Judgement{"es_ES", "please_check_your_internet_connection", &TextBoxes::toast,
                              "Comprueba tu conexión / a internet.", "Comprueba / tu conexión a internet."},
                    Judgement{"tr_TR", "password_min_chars", &TextBoxes::toast, "Şifre en az 6 karakter / olmalı.",
                              "Şifre en az / 6 karakter olmalı."},
                    Judgement{"tr_TR", "username_min_chars", &TextBoxes::toast,
                              "Kullanıcı adı / en az 5 karakter olmalı.", "Kullanıcı adı en az / 5 karakter olmalı."},
                    Judgement{"ko_KR", "invalid_email", &TextBoxes::toast, "올바른 이메일 주소를 / 입력하세요.",
                              "올바른 이메일 / 주소를 입력하세요."},
                    Judgement{"ko_KR", "are_you_sure_clear_collage", &TextBoxes::question,
                              "콜라주의 모든 사진, / 텍스트, 스티커를 / 지울까요?",
                              "콜라주의 모든 / 사진, 텍스트, / 스티커를 지울까요?"},
                    Judgement{"zh_TW", "one_or_more_character_is_not_supported", &TextBoxes::toast,
                              "此字型不支援 / 其中一個或多個字元。", "此字型不支援其中 / 一個或多個字元。"},
                    Judgement{"zh_TW", "please_give_us_permission_to_access", &TextBoxes::toast,
                              "請在「設定」中 / 允許取用你的相片。", "請在「設定」中允許取用 / 你的相片。"}));

// The plain fill stands unless a typesetter of the language names a fault in it, and evenness alone moves no break: a
// noun written as two words, a verb and what completes it and a set phrase hold together, a possessive may end an
// English line, a name that the app puts into a sentence stays whole where a line holds it, a Korean object stays
// with its verb where a clause ends before it, and Chinese and Japanese keep an adverb or a verb with what follows it.
INSTANTIATE_TEST_SUITE_P(
    PlainFill, Judges,
    testing::Values(Judgement{"en_US", "help_brush_size", &TextBoxes::helpNarrowPointer, "Set / the brush size",
                              "Set the brush / size"},
                    Judgement{"ko_KR", "help_brush_size", &TextBoxes::helpNarrowPointer, "브러시 크기 / 조절",
                              "브러시 / 크기 조절"},
                    Judgement{"en_US", "unsaved_changes", &TextBoxes::question, "Discard your / unsaved changes?",
                              "Discard your unsaved / changes?"},
                    Judgement{"es_ES", "facebook_not_available", &TextBoxes::toast,
                              "Facebook / no está disponible / en este momento.",
                              "Facebook no está / disponible / en este momento."},
                    Judgement{"tr_TR", "are_you_sure_cancel", &TextBoxes::question,
                              "Değişiklikler / kaydedilmeden / kolaja dönülsün mü?",
                              "Değişiklikler / kaydedilmeden kolaja / dönülsün mü?"},
                    Judgement{"en_US", "one_or_more_character_is_not_supported", &TextBoxes::toast,
                              "This font lacks one or more / of your characters.",
                              "This font lacks one / or more of your characters."},
                    Judgement{"tr_TR", "please_check_your_internet_connection", &TextBoxes::toast,
                              "Lütfen internet bağlantını / kontrol et.", "Lütfen internet / bağlantını kontrol et."},
                    Judgement{"it_IT", "help_pinch", &TextBoxes::helpGesture,
                              "Usa due dita o la rotellina del mouse / per lo zoom",
                              "Usa due dita o la rotellina / del mouse per lo zoom"},
                    Judgement{"en_US",
                              "device_consent_question",
                              &TextBoxes::promptQuestion,
                              "Log in to Zolvani as / Alexandra Konstantinopoulou?",
                              "Log in to Zolvani as Alexandra / Konstantinopoulou?",
                              {heldName("Alexandra Konstantinopoulou")}},
                    Judgement{"tr_TR",
                              "device_consent_question",
                              &TextBoxes::promptQuestion,
                              "Zolvani’ye / Alexandra Konstantinopoulou / olarak giriş yapılsın mı?",
                              "Zolvani’ye Alexandra / Konstantinopoulou olarak / giriş yapılsın mı?",
                              {heldName("Alexandra Konstantinopoulou")}},
                    Judgement{"ko_KR", "help_effects", &TextBoxes::help,
                              "선택한 효과를 다시 탭하면 / 강도를 조절하거나 칠할 수 있습니다",
                              "선택한 효과를 다시 탭하면 강도를 / 조절하거나 칠할 수 있습니다"},
                    Judgement{"ja_JP", "email_is_being_used", &TextBoxes::toast,
                              "このメールアドレスは / 既に使用されています。",
                              "このメールアドレスは既に / 使用されています。"},
                    Judgement{"zh_TW", "help_collage_editor", &TextBoxes::helpPointer, "在編輯器中 / 開啟這張相片",
                              "在編輯器中開啟 / 這張相片"}));

TEST_P(Judges, SetsTheBoxAsATypesetterWould) {
    Texts::install(GetParam().locale);
    const TextBoxes boxes;
    const TextBox& box = boxes.*GetParam().box;
    QString message = GetParam().wording.text;
    if (const char* key = GetParam().wording.key) {
        ASSERT_TRUE(box.keys.contains(key)) << "no " << box.kind.toStdString() << " shows it";
        message = qtTrId(key);
        for (const QString& argument : GetParam().arguments)
            message = message.arg(argument);
    }
    EXPECT_EQ(linesIn(box, message).join(" / ").replace(QChar::Nbsp, u' ').toStdString(), GetParam().wanted)
        << "rather than " << GetParam().rather;
}

// The rules on texts that the app does not show: a name held whole where a line holds it, a number with the word that
// grades it, a phrase that the language holds, no break moved for evenness alone from a plain fill without a fault,
// and a Chinese or Japanese verb kept with its object.
INSTANTIATE_TEST_SUITE_P(
    OwnTexts, Judges,
    testing::Values(Judgement{"en_US",
                              Wording::own("Send a copy to " + heldName("Alexandra Konstantinopoulou") + " as well?"),
                              &TextBoxes::promptQuestion, "Send a copy / to Alexandra Konstantinopoulou / as well?",
                              "Send a copy to Alexandra / Konstantinopoulou as well?"},
                    Judgement{"en_US", Wording::own("Each collage holds at most 9 photos and 4 texts."),
                              &TextBoxes::toast, "Each collage holds at most / 9 photos and 4 texts.",
                              "Each collage holds at / most 9 photos and 4 texts."},
                    Judgement{"en_US", Wording::own("Remove one or more photos from the collage first."),
                              &TextBoxes::toast, "Remove one or more / photos from the collage / first.",
                              "Remove one / or more photos / from the collage first."},
                    Judgement{"en_US", Wording::own("Photos that you delete stay in the bin for a month."),
                              &TextBoxes::toast, "Photos that you delete stay / in the bin for a month.",
                              "Photos that you delete / stay in the bin for a month."},
                    Judgement{"en_US", Wording::own("Use the mouse wheel or two fingers to turn the sticker"),
                              &TextBoxes::helpGesture, "Use the mouse wheel or two fingers / to turn the sticker",
                              "Use the mouse wheel or two / fingers to turn the sticker"},
                    Judgement{"zh_TW", Wording::own("請在相簿中刪除這些相片"), &TextBoxes::helpPointer,
                              "請在相簿中 / 刪除這些相片", "請在相簿中刪除 / 這些相片"},
                    Judgement{"zh_TW", Wording::own("你可以在設定中開啟這個功能"), &TextBoxes::helpPointer,
                              "你可以在設定中 / 開啟這個功能", "你可以在設定中開啟 / 這個功能"},
                    Judgement{"ja_JP", Wording::own("フォルダに写真をコピーしてから開いてください。"),
                              &TextBoxes::toast, "フォルダに / 写真をコピーしてから / 開いてください。",
                              "フォルダに写真を / コピーしてから / 開いてください。"}));

// Over every box of every language, the setting takes no more lines than the plain fill, no locale more than it set
// before the plain fill became the rule, and a box differs from its plain fill only where that mends a fault that the
// language names: where the faults of its setting, as its tables and rules weigh them, are fewer than the plain fill's.
TEST(Lines, NeverWorseThanThePlainFill) {
    const QHash<QString, int> linesBefore{{"en_US", 134}, {"es_ES", 145}, {"fr_FR", 149}, {"de_DE", 156},
                                          {"pt_BR", 141}, {"it_IT", 144}, {"tr_TR", 143}, {"ru_RU", 151},
                                          {"zh_TW", 109}, {"ja_JP", 145}, {"ko_KR", 130}};
    for (const QString& locale : Texts::locales()) {
        Texts::install(locale);
        int lineCount = 0;
        for (const Shown& text : everyShownText()) {
            const QFont font = fontOf(text.box);
            const QStringList lines = linesIn(text.box, text.message);
            const QStringList plain = plainLines(text.message, font, text.box.width);
            const QString where = locale + " " + text.where(lines) + ", plainly " + plain.join(" / ");
            lineCount += int(lines.size());
            EXPECT_LE(lines.size(), plain.size()) << qPrintable(where);
            const double faults = lineFaults(text.message, lines, font, text.box.width);
            ASSERT_LT(faults, std::numeric_limits<double>::infinity()) << qPrintable(where);
            if (lines != plain) {
                EXPECT_LT(faults, lineFaults(text.message, plain, font, text.box.width)) << qPrintable(where);
            }
        }
        EXPECT_LE(lineCount, linesBefore.value(locale)) << qPrintable(locale);
    }
}

TEST(Lines, ALabelWithNoWidthYetSetsAWordToALine) {
    for (const char* locale : {"en_US", "ru_RU", "ko_KR"}) {
        Texts::install(locale);
        const QString text = qtTrId("are_you_sure_clear_collage");
        EXPECT_EQ(wrappedLines(text, interfaceFont(), 0), plainLines(text, interfaceFont(), 0)) << locale;
    }
}

TEST(Phrases, AWordWiderThanTheLineBreaksWhereTheRulesAllow) {
    Texts::install("ja_JP");
    // Never ー, a small kana or 。 first, nor a letter alone, as in ーバー / が or ん。 on a line of its own.
    EXPECT_THAT(linesOf("アカウントサーバーが", 3.5), ElementsAre("アカウ", "ント", "サー", "バーが"));
    EXPECT_THAT(linesOf("インストールされていません。", 3.5),
                ElementsAre("インス", "トール", "されて", "いま", "せん。"));
}

TEST(Phrases, KeepWhatBelongsTogether) {
    const auto placesInside = [](const QString& text, qsizetype from, qsizetype to) {
        const std::vector<LineBreak> breaks = japaneseLineBreaks(text);
        return std::vector<LineBreak>(breaks.begin() + from + 1, breaks.begin() + to);
    };
    // お気に入り is one word although に is a particle; a number stays with its counter, also across a space.
    EXPECT_THAT(placesInside("お気に入りから削除", 0, 5), testing::Each(testing::Lt(LineBreak::Word)));
    EXPECT_THAT(placesInside("%1 / %2 枚を選択中", 5, 9), testing::Each(LineBreak::Never));
    EXPECT_THAT(placesInside("「写真」を保存", 0, 2), testing::Each(LineBreak::Never));
    EXPECT_THAT(placesInside("%1 として Zolvani に", 13, 16), testing::Each(LineBreak::Never));
    // A particle of more than one word is one, after a word or a name's last letter alike.
    for (const QString particle : {"として", "について", "に対して", "のために", "によって", "にとって"})
        for (const QString before : {"写真", "Zolvani_2.jpg", "Alexandra "}) {
            EXPECT_THAT(placesInside(before + particle + "保存", before.size(), before.size() + particle.size()),
                        testing::Each(LineBreak::Never))
                << qPrintable(before + particle);
            EXPECT_GE(japaneseLineBreaks(before + particle + "保存")[size_t(before.size() + particle.size())],
                      LineBreak::Phrase)
                << qPrintable(before + particle);
        }
    // So does 以上 after them.
    EXPECT_THAT(placesInside("6文字以上に", 0, 5), testing::Each(testing::Lt(LineBreak::Word)));
    // A verb or an adjective before a noun, and a prefix after a word, end or begin a phrase.
    EXPECT_GE(japaneseLineBreaks("チームが贈るアプリ")[6], LineBreak::Phrase);
    EXPECT_GE(japaneseLineBreaks("有効なメール")[3], LineBreak::Phrase);
    EXPECT_GE(japaneseLineBreaks("もう一度お試し")[4], LineBreak::Phrase);
    // The kana after a kanji are the rest of its verb, unless they are a verb of their own: 読み込めません against
    // 保存できません.
    EXPECT_LT(japaneseLineBreaks("一部しか読み込めません")[7], LineBreak::Word);
    EXPECT_EQ(japaneseLineBreaks("保存できません")[2], LineBreak::Word);
}

/// The lines of every Japanese message in the message box, with what a reader would set against each.
TEST(Phrases, EveryJapaneseMessageKeepsTheRulesOfLineBreaking) {
    Texts::install("ja_JP");
    const QString neverFirst =
        "、。，．・：；？！ー々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ」』）］｝〕〉》】";
    const QString neverLast = "「『（［｛〔〈《【";
    const auto letters = [](const QString& line) {
        return std::count_if(line.begin(), line.end(), [](QChar c) { return c.isLetterOrNumber(); });
    };

    int messages = 0;
    for (const Shown& text : everyShownText()) {
        const QString& marked = text.message;
        ++messages;
        // What shows, without the spaces that a break takes; and whether each letter is the next of a Latin word.
        QString shown;
        std::vector<bool> latinWord;
        for (qsizetype i = 0; i < marked.size(); ++i) {
            if (marked[i] != wordJoiner && !marked[i].isSpace()) {
                shown += marked[i];
                const auto latin = [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); };
                latinWord.push_back(i > 0 && latin(marked[i - 1]) && latin(marked[i]));
            }
        }
        {
            const QStringList lines = linesIn(text.box, marked);
            const QString where = text.where(lines);
            EXPECT_EQ(lines.join("").remove(' ').replace(centredEllipsis, ellipsis), shown) << qPrintable(where);
            qsizetype at = 0;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QString& line = lines[i];
                EXPECT_LE(widthOf(line, fontOf(text.box)), text.box.width) << qPrintable(where);
                EXPECT_FALSE(neverFirst.contains(line.front())) << qPrintable(where);
                EXPECT_FALSE(neverLast.contains(line.back())) << qPrintable(where);
                EXPECT_FALSE(letters(line) == 1 && lines.size() > 1) << qPrintable(where);
                EXPECT_FALSE(line.endsWith("お気に")) << qPrintable(where);
                at += QString(line).remove(' ').size();
                if (i + 1 == lines.size() || at >= shown.size())
                    break;
                EXPECT_FALSE(line.back().isDigit() && lines[i + 1].front().script() == QChar::Script_Han)
                    << qPrintable(where);
                EXPECT_FALSE(latinWord[size_t(at)]) << qPrintable(where);
            }
        }
    }
    EXPECT_GE(messages, 75);
}

// Messages split into their phrases by a reader. A line ends inside one only where it is wider than the line, and a
// message takes no more lines than its phrases need.
TEST(Phrases, LinesEndBetweenThePhrasesOfAReader) {
    Texts::install("ja_JP");
    struct Split {
        const char* id;
        const char* phrases;
        std::vector<QString> arguments = {};
    };
    const Split messages[] = {
        {"tavinne_promotion", "Zolvaniの|開発チームが|贈る|アプリ、|Tavinneを|お試しください。"},
        {"error_try_again", "問題が|発生しました。|もう一度|お試しください。"},
        {"password_min_chars", "パスワードは|6文字以上に|してください。"},
        {"username_min_chars", "ユーザー名は|5文字以上に|してください。"},
        {"invalid_email", "有効な|メールアドレスを|入力してください。"},
        {"forgot_password_hint", "メールアドレスを|入力すると、|新しい|パスワードを|お送りします。"},
        {"help_collage_swap", "選んだ|写真は|ドラッグで|動かせます。|別の|枠まで|運ぶと|入れ替わります"},
        {"device_no_photos_hint", "%1 に|写真を|コピーするか、|別の|フォルダを|開いてください。"},
        {"are_you_sure_cancel", "変更を|破棄して|コラージュに|戻りますか？"},
        {"no_store_page_is_set_up", "この|端末には|ストアの|ページが|設定されていません。"},
        {"rate_request", "評価は|すぐに|終わり、|ほかの|人が|アプリを|見つける|助けに|なります。"},
        {"help_effects", "選んだ|エフェクトを|もう一度|タップすると、|強さの|調整や|部分塗りが|できます"},
        {"device_consent_detail", "Zolvani は|公開プロフィール、|メールアドレス、|写真を|受け取ります。"},
        {"device_consent_question", "Mai Sato として |Zolvani に|ログインしますか？", {"Mai Sato"}},
        {"picture_saved_as", "IMG_0001.jpgとして|Picturesに|保存しました。", {"IMG_0001.jpg", "Pictures"}},
        {"unsaved_changes", "保存していない|変更を|破棄しますか？"},
        {"picture_copied", "画像を|クリップボードに|コピーしました。"},
        {"picture_too_large", "この|写真は|大きすぎるため|開けません。"},
        {"picture_incomplete", "この|写真は|不完全です。|一部しか|読み込めませんでした。"},
        {"picture_not_saved_folder_locked", "保存できませんでした。|フォルダに|書き込めません。"},
    };
    for (const auto& [id, split, arguments] : messages) {
        const QStringList phrases = QString(split).split('|');
        QString message = qtTrId(id);
        for (const QString& argument : arguments)
            message = message.arg(argument);
        ASSERT_EQ(phrases.join(""), QString(message).remove(wordJoiner).replace(QChar::Nbsp, u' ')) << id;
        for (const double ems : {toast, question}) {
            const QStringList lines = linesOf(message, ems);
            const QString where = id + QString(" %1: ").arg(ems) + lines.join(" / ");
            // The phrases that each line fills, a line wherever the next phrase would not fit, and a phrase wider
            // than a line on lines of its own.
            int needed = 1;
            QString filled;
            for (const QString& phrase : phrases) {
                needed += !filled.isEmpty() && widthOf((filled + phrase).trimmed()) > ems * em ? 1 : 0;
                needed += int(std::ceil(widthOf(phrase.trimmed()) / (ems * em))) - 1;
                filled = widthOf((filled + phrase).trimmed()) > ems * em ? phrase : filled + phrase;
            }
            EXPECT_LE(lines.size(), needed) << qPrintable(where);
            qsizetype at = 0;
            for (const QString& line : lines.first(lines.size() - 1)) {
                at += QString(line).remove(' ').size();
                qsizetype start = 0;
                for (const QString& phrase : phrases) {
                    const qsizetype end = start + QString(phrase).remove(' ').size();
                    if (at > start && at < end) {
                        EXPECT_GT(widthOf(phrase.trimmed()), ems * em) << qPrintable(where + " inside " + phrase);
                    }
                    start = end;
                }
            }
        }
    }
}

// Every Chinese message ends on a line of two letters at least besides its stop, and parts none of the words that a
// reader keeps whole where the lines allow it.
TEST(Phrases, EveryChineseMessageKeepsItsWordsWhole) {
    Texts::install("zh_TW");
    const QStringList words = {"地址", "相片", "密碼", "字元", "變更", "使用", "錯誤", "一次",   "正確",
                               "標籤", "頁面", "移動", "互換", "調整", "個人", "檔案", "伺服器", "幫助"};
    const auto letters = [](const QString& line) {
        return std::count_if(line.begin(), line.end(), [](QChar c) { return c.isLetterOrNumber(); });
    };
    for (const Shown& text : everyShownText()) {
        const QStringList lines = linesIn(text.box, text.message);
        const QString where = text.where(lines);
        EXPECT_TRUE(lines.size() == 1 || letters(lines.back()) >= 2) << qPrintable(where);
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            EXPECT_LE(widthOf(lines[i], fontOf(text.box)), text.box.width) << qPrintable(where);
            for (const QString& word : words)
                for (qsizetype cut = 1; cut < word.size(); ++cut)
                    EXPECT_FALSE(lines[i].endsWith(word.left(cut)) && lines[i + 1].startsWith(word.mid(cut)))
                        << qPrintable(where + " parts " + word);
        }
    }
}

// No line of a Russian message ends on a preposition or a conjunction of up to three letters, on не or on эл., and
// none begins with a dash.
TEST(Phrases, EveryRussianMessageHoldsItsShortWordsToTheNext) {
    Texts::install("ru_RU");
    const QStringList leading{"для", "без", "над", "под", "при", "про", "или", "на", "за", "от", "из", "до", "по"};
    for (const Shown& text : everyShownText()) {
        const QStringList lines = linesIn(text.box, text.message);
        const QString where = text.where(lines);
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const QString last = lines[i].split(' ').constLast().toLower();
            EXPECT_FALSE(last.size() == 1 && last.front().isLetter()) << qPrintable(where);
            EXPECT_NE(last, "эл.") << qPrintable(where);
            EXPECT_NE(last, "не") << qPrintable(where);
            EXPECT_FALSE(leading.contains(last)) << qPrintable(where);
            EXPECT_FALSE(lines[i + 1].startsWith(u'—') || lines[i + 1].startsWith(u'–')) << qPrintable(where);
        }
    }
}

// No line of a Turkish question begins with its particle, which a reader takes with the word before it.
TEST(Phrases, EveryTurkishQuestionKeepsItsParticle) {
    Texts::install("tr_TR");
    const QRegularExpression particle("^m[iıuü](s[iıuü]n|s[iıuü]n[iıuü]z)?(?!\\p{L})");
    for (const Shown& text : everyShownText()) {
        const QStringList lines = linesIn(text.box, text.message);
        for (const QString& line : lines.sliced(1))
            EXPECT_FALSE(particle.match(line).hasMatch()) << qPrintable(text.where(lines));
    }
}

// A token that no space parts, an e-mail address, a file's name or a folder's path, breaks only where it is wider than
// a line: after a dot, a hyphen, an underscore or a slash or before the @, never before a file's extension or a
// domain's last part alone; one that a line holds stays whole, and so does what follows it without a space, in every
// script.
TEST(Phrases, ATokenBreaksBetweenItsParts) {
    struct Token {
        const char* key;
        QString value;
        QString other = {};
    };
    const Token tokens[] = {
        {"an_email_has_been_sent_to", "mariko.yamamoto-photography_studio@zolvani-example.co.jp"},
        {"an_email_has_been_sent_to", "mai@zolvani.jp"},
        {"picture_saved_as", "Zolvani_20240320_140537-2.jpg", "Pictures"},
        {"picture_saved_as", "IMG_0001.jpg", "Pictures"},
        {"device_no_photos_hint", "/home/alexandra/Pictures"},
        {"device_no_photos_hint", "/home/mai"},
    };
    for (const char* locale : {"ja_JP", "zh_TW", "ko_KR", "de_DE", "ru_RU", "en_US"})
        for (const auto& [key, token, other] : tokens) {
            Texts::install(locale);
            QString message = qtTrId(key).arg(token);
            if (!other.isEmpty())
                message = message.arg(other);
            const QString shown = QString(message).remove(wordJoiner).remove(' ').replace(QChar::Nbsp, "");
            // The token with what no line parts from it: a one-letter word before it, a particle or a stop after it.
            const QString plain = QString(message).remove(wordJoiner).replace(QChar::Nbsp, u' ');
            qsizetype from = plain.indexOf(token);
            qsizetype to = from + token.size();
            if (from >= 2 && plain[from - 1] == u' ' && (from == 2 || plain[from - 3] == u' '))
                from -= 2;
            if (to < plain.size() && plain[to] != u' ')
                ++to;
            else if (to + 1 < plain.size() && plain[to + 1].script() == QChar::Script_Hiragana)
                to += 2;
            const QString held = plain.mid(from, to - from);
            for (const double ems : {toast, question}) {
                const QStringList lines = linesOf(message, ems);
                const QString where = locale + QString(" %1: ").arg(ems) + lines.join(" / ");
                const qsizetype start = lines.join("").remove(' ').indexOf(token);
                ASSERT_GE(start, 0) << qPrintable(where);
                qsizetype at = 0;
                for (const QString& line : lines.first(lines.size() - 1)) {
                    at += QString(line).remove(' ').size();
                    const qsizetype inside = at - start;
                    if (inside > 0 && inside < token.size()) {
                        EXPECT_GT(widthOf(held), ems * em) << qPrintable(where);
                        EXPECT_TRUE(QString("._-/").contains(token[inside - 1]) || token[inside] == u'@')
                            << qPrintable(where);
                        EXPECT_NE(token.mid(inside), token.section('.', -1)) << qPrintable(where);
                    }
                    const bool spaceAfter = message.indexOf(token + ' ') >= 0 || message.endsWith(token);
                    EXPECT_FALSE(inside == token.size() && !spaceAfter && shown[at].isLetter()) << qPrintable(where);
                }
            }
        }
}

// The ellipsis of a Chinese or Japanese text is centred on the line as its ideographs are, an English one sits as a
// full stop does.
TEST(Phrases, TheEllipsisSitsAsTheScriptSetsIt) {
    const auto inkCentre = [](const QString& line, qsizetype at) {
        QTextLayout layout(line, interfaceFont());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns(int(at), 1))
            return run.rawFont().boundingRect(run.glyphIndexes().constFirst()).center().y() / em;
        return 0.0;
    };
    for (const auto& [locale, centred] : {std::pair{"ja_JP", true}, {"zh_TW", true}, {"en_US", false}}) {
        Texts::install(locale);
        Fonts::load();
        const QString line = linesOf(qtTrId("applying_changes"), toast).constLast();
        const double dots = inkCentre(line, line.size() - 1);
        EXPECT_NEAR(dots, centred ? inkCentre("変", 0) : inkCentre(".", 0), 0.05) << locale;
    }
}

TEST(Phrases, HoldTogetherInAnyWrappingLabel) {
    Texts::install("ja_JP");
    const QString marked = qtTrId("are_you_sure_cancel");
    // Other locales' texts wrap as any label wraps them.
    Texts::install("en_US");
    EXPECT_EQ(linesOf(marked, question).join(" / ").remove(wordJoiner), "変更を破棄して / コラージュに / 戻りますか？");
}

TEST(Phrases, JoinersTakeNoRoom) {
    QFont font = Fonts::regular();
    font.setPixelSize(em);
    const auto sizeOf = [&](const QString& text) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        return QSizeF(line.naturalTextWidth(), line.height());
    };
    const QString plain = "変更を破棄して";
    const QString joined = keepJapanesePhrasesWhole(plain);
    ASSERT_NE(joined, plain);
    EXPECT_EQ(sizeOf(joined).height(), sizeOf(plain).height());
    // Only the kerning across a joiner is lost.
    EXPECT_NEAR(sizeOf(joined).width(), sizeOf(plain).width(), 1);
    EXPECT_EQ(sizeOf(wordJoiner).width(), 0);
}

} // namespace
