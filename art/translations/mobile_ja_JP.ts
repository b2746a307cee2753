<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="a_verification_email_sent"><source>We have sent you a verification e-mail.</source><translation>確認メールを送信しました。</translation></message>
    <message id="account"><source>Account</source><translation>アカウント</translation></message>
    <message id="account_invitation"><source>Sign in to keep your photos in your online gallery.</source><translation>ログインして写真をオンラインギャラリーに保存しましょう。</translation></message>
    <message id="already_have_account"><source>I already have an account</source><translation>アカウントを持っています</translation></message>
    <message id="an_email_has_been_sent_to"><source>An e-mail has been sent to %1.</source><translation>%1 にメールを送信しました。</translation></message>
    <message id="apply"><source>Apply</source><translation>適用</translation></message>
    <message id="are_you_sure"><source>Are you sure?</source><translation>よろしいですか？</translation></message>
    <message id="back"><source>Back</source><translation>戻る</translation></message>
    <message id="back_to_log_in"><source>Back to log-in</source><translation>ログインに戻る</translation></message>
    <message id="cancel"><source>Cancel</source><translation>キャンセル</translation></message>
    <message id="choose_username"><source>Choose a username</source><translation>ユーザー名を決めましょう</translation></message>
    <message id="choose_username_hint"><source>It appears with your photos in the online gallery.</source><translation>オンラインギャラリーで写真と一緒に表示されます。</translation></message>
    <message id="close"><source>Close</source><translation>閉じる</translation></message>
    <message id="continue_with_email"><source>Continue with e-mail</source><translation>メールで続ける</translation></message>
    <message id="continue_with_facebook"><source>Continue with Facebook</source><translation>Facebookで続ける</translation></message>
    <message id="create_account"><source>Create account</source><translation>アカウントを作成</translation></message>
    <message id="done"><source>Done</source><translation>完了</translation></message>
    <message id="email"><source>E-mail</source><translation>メールアドレス</translation></message>
    <message id="email_and_password_is_incorrect"><source>The e-mail or password is incorrect.</source><translation>メールアドレスまたはパスワードが正しくありません。</translation></message>
    <message id="email_is_being_used"><source>This e-mail address is already in use.</source><translation>このメールアドレスは既に使用されています。</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>問題が発生しました。もう一度お試しください。</translation></message>
    <message id="facebook_account"><source>Facebook account</source><translation>Facebookアカウント</translation></message>
    <message id="facebook_not_available"><source>Facebook is not available right now.</source><translation>現在Facebookを利用できません。</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>写真を開いています</translation></message>
    <message id="forgot_password"><source>Forgot your password?</source><translation>パスワードをお忘れですか？</translation></message>
    <message id="forgot_password_hint"><source>Enter your e-mail address and we will send you a new one.</source><translation>メールアドレスを入力すると、新しいパスワードをお送りします。</translation></message>
    <message id="instagram_not_install"><source>Instagram is not installed.</source><translation>Instagramがインストールされていません。</translation></message>
    <message id="invalid_email"><source>Please enter a valid e-mail address.</source><translation>有効なメールアドレスを入力してください。</translation></message>
    <message id="language"><source>Language</source><translation>言語</translation></message>
    <message id="log_in"><source>Log in</source><translation>ログイン</translation></message>
    <message id="name_tag_should"><source>Please give your photo a title or tags.</source><translation>写真にタイトルかタグを付けてください。</translation></message>
    <message id="ok"><source>OK</source><translation>OK</translation></message>
    <message id="password"><source>Password</source><translation>パスワード</translation></message>
    <message id="password_min_chars"><source>The password needs at least 6 characters.</source><translation>パスワードは6文字以上にしてください。</translation></message>
    <message id="photo_resolution"><source>Resolution</source><translation>解像度</translation></message>
    <message id="please_check_your_internet_connection"><source>Please check your internet connection.</source><translation>インターネット接続を確認してください。</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>お待ちください</translation></message>
    <message id="register"><source>Register</source><translation>新規登録</translation></message>
    <message id="save_completed"><source>Your photo has been saved.</source><translation>写真を保存しました。</translation></message>
    <message id="save_folder"><source>Save folder</source><translation>保存先フォルダ</translation></message>
    <message id="save_to_gallery"><source>Save to gallery</source><translation>ギャラリーに保存</translation></message>
    <message id="save_to_zolvani_album"><source>Save to the Zolvani album</source><translation>Zolvaniアルバムに保存</translation></message>
    <message id="send"><source>Send</source><translation>送信</translation></message>
    <message id="settings"><source>Settings</source><translation>設定</translation></message>
    <message id="settings_general"><source>General</source><translation>一般</translation></message>
    <message id="settings_like_zolvani"><source>Do you like Zolvani?</source><translation>Zolvaniはいかがですか？</translation></message>
    <message id="settings_rate"><source>Rate</source><translation>評価する</translation></message>
    <message id="settings_rating"><source>Rating</source><translation>評価</translation></message>
    <message id="share_more"><source>More</source><translation>その他</translation></message>
    <message id="share_on_facebook"><source>Share on Facebook</source><translation>Facebookでシェア</translation></message>
    <message id="share_on_instagram"><source>Share on Instagram</source><translation>Instagramでシェア</translation></message>
    <message id="succesfully_logged_out"><source>You have been signed out.</source><translation>ログアウトしました。</translation></message>
    <message id="title_and_tags"><source>Title and #tags</source><translation>タイトルと #タグ</translation></message>
    <message id="upload_to_zolvani"><source>Upload to Zolvani</source><translation>Zolvaniにアップロード</translation></message>
    <message id="username"><source>Username</source><translation>ユーザー名</translation></message>
    <message id="username_is_being_used"><source>This username is already taken.</source><translation>このユーザー名は既に使用されています。</translation></message>
    <message id="username_min_chars"><source>The username needs at least 5 characters.</source><translation>ユーザー名は5文字以上にしてください。</translation></message>
    <message id="you_need_to_verify_your_email"><source>Please verify your e-mail address.</source><translation>メールアドレスの確認を完了してください。</translation></message>
    <message id="zolvani_account"><source>Zolvani account</source><translation>Zolvaniアカウント</translation></message>
</context>
</TS>
