<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="a_verification_email_sent"><source>We have sent you a verification e-mail.</source><translation>Sana bir doğrulama e-postası gönderdik.</translation></message>
    <message id="account"><source>Account</source><translation>Hesap</translation></message>
    <message id="account_invitation"><source>Sign in to keep your photos in your online gallery.</source><translation>Fotoğraflarını çevrimiçi galerinde saklamak için giriş yap.</translation></message>
    <message id="already_have_account"><source>I already have an account</source><translation>Zaten bir hesabım var</translation></message>
    <message id="an_email_has_been_sent_to"><source>An e-mail has been sent to %1.</source><translation>%1 adresine bir e-posta gönderildi.</translation></message>
    <message id="apply"><source>Apply</source><translation>Uygula</translation></message>
    <message id="are_you_sure"><source>Are you sure?</source><translation>Emin misin?</translation></message>
    <message id="back"><source>Back</source><translation>Geri</translation></message>
    <message id="back_to_log_in"><source>Back to log-in</source><translation>Girişe dön</translation></message>
    <message id="cancel"><source>Cancel</source><translation>İptal</translation></message>
    <message id="choose_username"><source>Choose a username</source><translation>Bir kullanıcı adı seç</translation></message>
    <message id="choose_username_hint"><source>It appears with your photos in the online gallery.</source><translation>Çevrimiçi galeride fotoğraflarınla birlikte görünür.</translation></message>
    <message id="close"><source>Close</source><translation>Kapat</translation></message>
    <message id="continue_with_email"><source>Continue with e-mail</source><translation>E-posta ile devam et</translation></message>
    <message id="continue_with_facebook"><source>Continue with Facebook</source><translation>Facebook ile devam et</translation></message>
    <message id="create_account"><source>Create account</source><translation>Hesap oluştur</translation></message>
    <message id="done"><source>Done</source><translation>Bitti</translation></message>
    <message id="email"><source>E-mail</source><translation>E-posta</translation></message>
    <message id="email_and_password_is_incorrect"><source>The e-mail or password is incorrect.</source><translation>E-posta veya şifre yanlış.</translation></message>
    <message id="email_is_being_used"><source>This e-mail address is already in use.</source><translation>Bu e-posta adresi zaten kullanılıyor.</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>Bir sorun oluştu. Lütfen tekrar deneyin.</translation></message>
    <message id="facebook_account"><source>Facebook account</source><translation>Facebook hesabı</translation></message>
    <message id="facebook_not_available"><source>Facebook is not available right now.</source><translation>Facebook şu anda kullanılamıyor.</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>Fotoğraf açılıyor</translation></message>
    <message id="forgot_password"><source>Forgot your password?</source><translation>Şifreni mi unuttun?</translation></message>
    <message id="forgot_password_hint"><source>Enter your e-mail address and we will send you a new one.</source><translation>E-posta adresini gir, sana yenisini gönderelim.</translation></message>
    <message id="instagram_not_install"><source>Instagram is not installed.</source><translation>Instagram yüklü değil.</translation></message>
    <message id="invalid_email"><source>Please enter a valid e-mail address.</source><translation>Lütfen geçerli bir e-posta adresi gir.</translation></message>
    <message id="language"><source>Language</source><translation>Dil</translation></message>
    <message id="log_in"><source>Log in</source><translation>Giriş yap</translation></message>
    <message id="name_tag_should"><source>Please give your photo a title or tags.</source><translation>Lütfen fotoğrafına bir başlık veya etiket ekle.</translation></message>
    <message id="ok"><source>OK</source><translation>Tamam</translation></message>
    <message id="password"><source>Password</source><translation>Şifre</translation></message>
    <message id="password_min_chars"><source>The password needs at least 6 characters.</source><translation>Şifre en az 6 karakter olmalı.</translation></message>
    <message id="photo_resolution"><source>Resolution</source><translation>Çözünürlük</translation></message>
    <message id="please_check_your_internet_connection"><source>Please check your internet connection.</source><translation>Lütfen internet bağlantını kontrol et.</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>Lütfen bekleyin</translation></message>
    <message id="register"><source>Register</source><translation>Kaydol</translation></message>
    <message id="save_completed"><source>Your photo has been saved.</source><translation>Fotoğrafın kaydedildi.</translation></message>
    <message id="save_folder"><source>Save folder</source><translation>Kayıt klasörü</translation></message>
    <message id="save_to_gallery"><source>Save to gallery</source><translation>Galeriye kaydet</translation></message>
    <message id="save_to_zolvani_album"><source>Save to the Zolvani album</source><translation>Zolvani albümüne kaydet</translation></message>
    <message id="send"><source>Send</source><translation>Gönder</translation></message>
    <message id="settings"><source>Settings</source><translation>Ayarlar</translation></message>
    <message id="settings_general"><source>General</source><translation>Genel</translation></message>
    <message id="settings_like_zolvani"><source>Do you like Zolvani?</source><translation>Zolvani'yi sevdin mi?</translation></message>
    <message id="settings_rate"><source>Rate</source><translation>Puan ver</translation></message>
    <message id="settings_rating"><source>Rating</source><translation>Değerlendirme</translation></message>
    <message id="share_more"><source>More</source><translation>Diğer</translation></message>
    <message id="share_on_facebook"><source>Share on Facebook</source><translation>Facebook'ta paylaş</translation></message>
    <message id="share_on_instagram"><source>Share on Instagram</source><translation>Instagram'da paylaş</translation></message>
    <message id="succesfully_logged_out"><source>You have been signed out.</source><translation>Çıkış yaptın.</translation></message>
    <message id="title_and_tags"><source>Title and #tags</source><translation>Başlık ve #etiketler</translation></message>
    <message id="upload_to_zolvani"><source>Upload to Zolvani</source><translation>Zolvani'ye yükle</translation></message>
    <message id="username"><source>Username</source><translation>Kullanıcı adı</translation></message>
    <message id="username_is_being_used"><source>This username is already taken.</source><translation>Bu kullanıcı adı zaten alınmış.</translation></message>
    <message id="username_min_chars"><source>The username needs at least 5 characters.</source><translation>Kullanıcı adı en az 5 karakter olmalı.</translation></message>
    <message id="you_need_to_verify_your_email"><source>Please verify your e-mail address.</source><translation>Lütfen e-posta adresini doğrula.</translation></message>
    <message id="zolvani_account"><source>Zolvani account</source><translation>Zolvani hesabı</translation></message>
</context>
</TS>
