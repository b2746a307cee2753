<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="a_verification_email_sent"><source>We have sent you a verification e-mail.</source><translation>我們已寄出驗證郵件給你。</translation></message>
    <message id="account"><source>Account</source><translation>帳號</translation></message>
    <message id="account_invitation"><source>Sign in to keep your photos in your online gallery.</source><translation>登入即可將相片存放在你的線上相簿。</translation></message>
    <message id="already_have_account"><source>I already have an account</source><translation>我已經有帳號</translation></message>
    <message id="an_email_has_been_sent_to"><source>An e-mail has been sent to %1.</source><translation>郵件已寄至 %1。</translation></message>
    <message id="apply"><source>Apply</source><translation>套用</translation></message>
    <message id="are_you_sure"><source>Are you sure?</source><translation>確定嗎？</translation></message>
    <message id="back"><source>Back</source><translation>返回</translation></message>
    <message id="back_to_log_in"><source>Back to log-in</source><translation>返回登入</translation></message>
    <message id="cancel"><source>Cancel</source><translation>取消</translation></message>
    <message id="choose_username"><source>Choose a username</source><translation>選擇使用者名稱</translation></message>
    <message id="choose_username_hint"><source>It appears with your photos in the online gallery.</source><translation>它會與你的相片一起顯示在線上相簿中。</translation></message>
    <message id="close"><source>Close</source><translation>關閉</translation></message>
    <message id="continue_with_email"><source>Continue with e-mail</source><translation>使用電子郵件繼續</translation></message>
    <message id="continue_with_facebook"><source>Continue with Facebook</source><translation>使用 Facebook 繼續</translation></message>
    <message id="create_account"><source>Create account</source><translation>建立帳號</translation></message>
    <message id="done"><source>Done</source><translation>完成</translation></message>
    <message id="email"><source>E-mail</source><translation>電子郵件</translation></message>
    <message id="email_and_password_is_incorrect"><source>The e-mail or password is incorrect.</source><translation>電子郵件或密碼不正確。</translation></message>
    <message id="email_is_being_used"><source>This e-mail address is already in use.</source><translation>此電子郵件地址已有人使用。</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>發生錯誤，請再試一次。</translation></message>
    <message id="facebook_account"><source>Facebook account</source><translation>Facebook 帳號</translation></message>
    <message id="facebook_not_available"><source>Facebook is not available right now.</source><translation>目前無法使用 Facebook。</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>正在開啟相片</translation></message>
    <message id="forgot_password"><source>Forgot your password?</source><translation>忘記密碼？</translation></message>
    <message id="forgot_password_hint"><source>Enter your e-mail address and we will send you a new one.</source><translation>輸入你的電子郵件地址，我們會寄給你新密碼。</translation></message>
    <message id="instagram_not_install"><source>Instagram is not installed.</source><translation>尚未安裝 Instagram。</translation></message>
    <message id="invalid_email"><source>Please enter a valid e-mail address.</source><translation>請輸入有效的電子郵件地址。</translation></message>
    <message id="language"><source>Language</source><translation>語言</translation></message>
    <message id="log_in"><source>Log in</source><translation>登入</translation></message>
    <message id="name_tag_should"><source>Please give your photo a title or tags.</source><translation>請為相片加上標題或標籤。</translation></message>
    <message id="ok"><source>OK</source><translation>確定</translation></message>
    <message id="password"><source>Password</source><translation>密碼</translation></message>
    <message id="password_min_chars"><source>The password needs at least 6 characters.</source><translation>密碼至少需要 6 個字元。</translation></message>
    <message id="photo_resolution"><source>Resolution</source><translation>解析度</translation></message>
    <message id="please_check_your_internet_connection"><source>Please check your internet connection.</source><translation>請檢查你的網路連線。</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>請稍候</translation></message>
    <message id="register"><source>Register</source><translation>註冊</translation></message>
    <message id="save_completed"><source>Your photo has been saved.</source><translation>相片已儲存。</translation></message>
    <message id="save_folder"><source>Save folder</source><translation>儲存資料夾</translation></message>
    <message id="save_to_gallery"><source>Save to gallery</source><translation>儲存到相簿</translation></message>
    <message id="save_to_zolvani_album"><source>Save to the Zolvani album</source><translation>儲存到 Zolvani 相簿</translation></message>
    <message id="send"><source>Send</source><translation>傳送</translation></message>
    <message id="settings"><source>Settings</source><translation>設定</translation></message>
    <message id="settings_general"><source>General</source><translation>一般</translation></message>
    <message id="settings_like_zolvani"><source>Do you like Zolvani?</source><translation>喜歡 Zolvani 嗎？</translation></message>
    <message id="settings_rate"><source>Rate</source><translation>給予評分</translation></message>
    <message id="settings_rating"><source>Rating</source><translation>評分</translation></message>
    <message id="share_more"><source>More</source><translation>更多</translation></message>
    <message id="share_on_facebook"><source>Share on Facebook</source><translation>分享到 Facebook</translation></message>
    <message id="share_on_instagram"><source>Share on Instagram</source><translation>分享到 Instagram</translation></message>
    <message id="succesfully_logged_out"><source>You have been signed out.</source><translation>你已登出。</translation></message>
    <message id="title_and_tags"><source>Title and #tags</source><translation>標題與 #標籤</translation></message>
    <message id="upload_to_zolvani"><source>Upload to Zolvani</source><translation>上傳到 Zolvani</translation></message>
    <message id="username"><source>Username</source><translation>使用者名稱</translation></message>
    <message id="username_is_being_used"><source>This username is already taken.</source><translation>此使用者名稱已有人使用。</translation></message>
    <message id="username_min_chars"><source>The username needs at least 5 characters.</source><translation>使用者名稱至少需要 5 個字元。</translation></message>
    <message id="you_need_to_verify_your_email"><source>Please verify your e-mail address.</source><translation>請驗證你的電子郵件地址。</translation></message>
    <message id="zolvani_account"><source>Zolvani account</source><translation>Zolvani 帳號</translation></message>
</context>
</TS>
