<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="a_verification_email_sent"><source>We have sent you a verification e-mail.</source><translation>Мы отправили вам письмо для подтверждения.</translation></message>
    <message id="account"><source>Account</source><translation>Аккаунт</translation></message>
    <message id="account_invitation"><source>Sign in to keep your photos in your online gallery.</source><translation>Войдите, чтобы хранить фото в своей онлайн-галерее.</translation></message>
    <message id="already_have_account"><source>I already have an account</source><translation>У меня уже есть аккаунт</translation></message>
    <message id="an_email_has_been_sent_to"><source>An e-mail has been sent to %1.</source><translation>Письмо отправлено на адрес %1.</translation></message>
    <message id="apply"><source>Apply</source><translation>Применить</translation></message>
    <message id="are_you_sure"><source>Are you sure?</source><translation>Вы уверены?</translation></message>
    <message id="back"><source>Back</source><translation>Назад</translation></message>
    <message id="back_to_log_in"><source>Back to log-in</source><translation>Вернуться ко входу</translation></message>
    <message id="cancel"><source>Cancel</source><translation>Отмена</translation></message>
    <message id="choose_username"><source>Choose a username</source><translation>Выберите имя пользователя</translation></message>
    <message id="choose_username_hint"><source>It appears with your photos in the online gallery.</source><translation>Оно будет указано рядом с вашими фото в онлайн-галерее.</translation></message>
    <message id="close"><source>Close</source><translation>Закрыть</translation></message>
    <message id="continue_with_email"><source>Continue with e-mail</source><translation>Войти по эл. почте</translation></message>
    <message id="continue_with_facebook"><source>Continue with Facebook</source><translation>Войти через Facebook</translation></message>
    <message id="create_account"><source>Create account</source><translation>Создать аккаунт</translation></message>
    <message id="done"><source>Done</source><translation>Готово</translation></message>
    <message id="email"><source>E-mail</source><translation>Эл. почта</translation></message>
    <message id="email_and_password_is_incorrect"><source>The e-mail or password is incorrect.</source><translation>Неверный адрес эл. почты или пароль.</translation></message>
    <message id="email_is_being_used"><source>This e-mail address is already in use.</source><translation>Этот адрес эл. почты уже используется.</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>Что-то пошло не так. Попробуйте ещё раз.</translation></message>
    <message id="facebook_account"><source>Facebook account</source><translation>Аккаунт Facebook</translation></message>
    <message id="facebook_not_available"><source>Facebook is not available right now.</source><translation>Facebook сейчас недоступен.</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>Открываем фото</translation></message>
    <message id="forgot_password"><source>Forgot your password?</source><translation>Забыли пароль?</translation></message>
    <message id="forgot_password_hint"><source>Enter your e-mail address and we will send you a new one.</source><translation>Введите адрес эл. почты, и мы вышлем вам новый.</translation></message>
    <message id="instagram_not_install"><source>Instagram is not installed.</source><translation>Instagram не установлен.</translation></message>
    <message id="invalid_email"><source>Please enter a valid e-mail address.</source><translation>Введите правильный адрес эл. почты.</translation></message>
    <message id="language"><source>Language</source><translation>Язык</translation></message>
    <message id="log_in"><source>Log in</source><translation>Войти</translation></message>
    <message id="name_tag_should"><source>Please give your photo a title or tags.</source><translation>Добавьте к фото название или теги.</translation></message>
    <message id="ok"><source>OK</source><translation>ОК</translation></message>
    <message id="password"><source>Password</source><translation>Пароль</translation></message>
    <message id="password_min_chars"><source>The password needs at least 6 characters.</source><translation>Пароль должен содержать не менее 6 символов.</translation></message>
    <message id="photo_resolution"><source>Resolution</source><translation>Разрешение</translation></message>
    <message id="please_check_your_internet_connection"><source>Please check your internet connection.</source><translation>Проверьте подключение к интернету.</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>Подождите</translation></message>
    <message id="register"><source>Register</source><translation>Регистрация</translation></message>
    <message id="save_completed"><source>Your photo has been saved.</source><translation>Фото сохранено.</translation></message>
    <message id="save_folder"><source>Save folder</source><translation>Папка для сохранения</translation></message>
    <message id="save_to_gallery"><source>Save to gallery</source><translation>Сохранить в галерею</translation></message>
    <message id="save_to_zolvani_album"><source>Save to the Zolvani album</source><translation>Сохранять в альбом Zolvani</translation></message>
    <message id="send"><source>Send</source><translation>Отправить</translation></message>
    <message id="settings"><source>Settings</source><translation>Настройки</translation></message>
    <message id="settings_general"><source>General</source><translation>Общие</translation></message>
    <message id="settings_like_zolvani"><source>Do you like Zolvani?</source><translation>Нравится Zolvani?</translation></message>
    <message id="settings_rate"><source>Rate</source><translation>Оценить</translation></message>
    <message id="settings_rating"><source>Rating</source><translation>Оценка</translation></message>
    <message id="share_more"><source>More</source><translation>Ещё</translation></message>
    <message id="share_on_facebook"><source>Share on Facebook</source><translation>Поделиться в Facebook</translation></message>
    <message id="share_on_instagram"><source>Share on Instagram</source><translation>Поделиться в Instagram</translation></message>
    <message id="succesfully_logged_out"><source>You have been signed out.</source><translation>Вы вышли из аккаунта.</translation></message>
    <message id="title_and_tags"><source>Title and #tags</source><translation>Название и #теги</translation></message>
    <message id="upload_to_zolvani"><source>Upload to Zolvani</source><translation>Загрузить в Zolvani</translation></message>
    <message id="username"><source>Username</source><translation>Имя пользователя</translation></message>
    <message id="username_is_being_used"><source>This username is already taken.</source><translation>Это имя пользователя уже занято.</translation></message>
    <message id="username_min_chars"><source>The username needs at least 5 characters.</source><translation>Имя пользователя должно содержать не менее 5 символов.</translation></message>
    <message id="you_need_to_verify_your_email"><source>Please verify your e-mail address.</source><translation>Подтвердите свой адрес эл. почты.</translation></message>
    <message id="zolvani_account"><source>Zolvani account</source><translation>Аккаунт Zolvani</translation></message>
</context>
</TS>
