<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="a_verification_email_sent"><source>We have sent you a verification e-mail.</source><translation>We have sent you a verification e-mail.</translation></message>
    <message id="account"><source>Account</source><translation>Account</translation></message>
    <message id="account_invitation"><source>Sign in to keep your photos in your online gallery.</source><translation>Sign in to keep your photos in your online gallery.</translation></message>
    <message id="already_have_account"><source>I already have an account</source><translation>I already have an account</translation></message>
    <message id="an_email_has_been_sent_to"><source>An e-mail has been sent to %1.</source><translation>An e-mail has been sent to %1.</translation></message>
    <message id="apply"><source>Apply</source><translation>Apply</translation></message>
    <message id="are_you_sure"><source>Are you sure?</source><translation>Are you sure?</translation></message>
    <message id="back"><source>Back</source><translation>Back</translation></message>
    <message id="back_to_log_in"><source>Back to log-in</source><translation>Back to log-in</translation></message>
    <message id="cancel"><source>Cancel</source><translation>Cancel</translation></message>
    <message id="choose_username"><source>Choose a username</source><translation>Choose a username</translation></message>
    <message id="choose_username_hint"><source>It appears with your photos in the online gallery.</source><translation>It appears with your photos in the online gallery.</translation></message>
    <message id="close"><source>Close</source><translation>Close</translation></message>
    <message id="continue_with_email"><source>Continue with e-mail</source><translation>Continue with e-mail</translation></message>
    <message id="continue_with_facebook"><source>Continue with Facebook</source><translation>Continue with Facebook</translation></message>
    <message id="create_account"><source>Create account</source><translation>Create account</translation></message>
    <message id="done"><source>Done</source><translation>Done</translation></message>
    <message id="email"><source>E-mail</source><translation>E-mail</translation></message>
    <message id="email_and_password_is_incorrect"><source>The e-mail or password is incorrect.</source><translation>The e-mail or password is incorrect.</translation></message>
    <message id="email_is_being_used"><source>This e-mail address is already in use.</source><translation>This e-mail address is already in use.</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>Something went wrong. Please try again.</translation></message>
    <message id="facebook_account"><source>Facebook account</source><translation>Facebook account</translation></message>
    <message id="facebook_not_available"><source>Facebook is not available right now.</source><translation>Facebook is not available right now.</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>Opening the photo</translation></message>
    <message id="forgot_password"><source>Forgot your password?</source><translation>Forgot your password?</translation></message>
    <message id="forgot_password_hint"><source>Enter your e-mail address and we will send you a new one.</source><translation>Enter your e-mail address and we will send you a new one.</translation></message>
    <message id="instagram_not_install"><source>Instagram is not installed.</source><translation>Instagram is not installed.</translation></message>
    <message id="invalid_email"><source>Please enter a valid e-mail address.</source><translation>Please enter a valid e-mail address.</translation></message>
    <message id="language"><source>Language</source><translation>Language</translation></message>
    <message id="log_in"><source>Log in</source><translation>Log in</translation></message>
    <message id="name_tag_should"><source>Please give your photo a title or tags.</source><translation>Please give your photo a title or tags.</translation></message>
    <message id="ok"><source>OK</source><translation>OK</translation></message>
    <message id="password"><source>Password</source><translation>Password</translation></message>
    <message id="password_min_chars"><source>The password needs at least 6 characters.</source><translation>The password needs at least 6 characters.</translation></message>
    <message id="photo_resolution"><source>Resolution</source><translation>Resolution</translation></message>
    <message id="please_check_your_internet_connection"><source>Please check your internet connection.</source><translation>Please check your internet connection.</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>Please wait</translation></message>
    <message id="register"><source>Register</source><translation>Register</translation></message>
    <message id="save_completed"><source>Your photo has been saved.</source><translation>Your photo has been saved.</translation></message>
    <message id="save_folder"><source>Save folder</source><translation>Save folder</translation></message>
    <message id="save_to_gallery"><source>Save to gallery</source><translation>Save to gallery</translation></message>
    <message id="save_to_zolvani_album"><source>Save to the Zolvani album</source><translation>Save to the Zolvani album</translation></message>
    <message id="send"><source>Send</source><translation>Send</translation></message>
    <message id="settings"><source>Settings</source><translation>Settings</translation></message>
    <message id="settings_general"><source>General</source><translation>General</translation></message>
    <message id="settings_like_zolvani"><source>Do you like Zolvani?</source><translation>Do you like Zolvani?</translation></message>
    <message id="settings_rate"><source>Rate</source><translation>Rate</translation></message>
    <message id="settings_rating"><source>Rating</source><translation>Rating</translation></message>
    <message id="share_more"><source>More</source><translation>More</translation></message>
    <message id="share_on_facebook"><source>Share on Facebook</source><translation>Share on Facebook</translation></message>
    <message id="share_on_instagram"><source>Share on Instagram</source><translation>Share on Instagram</translation></message>
    <message id="succesfully_logged_out"><source>You have been signed out.</source><translation>You have been signed out.</translation></message>
    <message id="title_and_tags"><source>Title and #tags</source><translation>Title and #tags</translation></message>
    <message id="upload_to_zolvani"><source>Upload to Zolvani</source><translation>Upload to Zolvani</translation></message>
    <message id="username"><source>Username</source><translation>Username</translation></message>
    <message id="username_is_being_used"><source>This username is already taken.</source><translation>This username is already taken.</translation></message>
    <message id="username_min_chars"><source>The username needs at least 5 characters.</source><translation>The username needs at least 5 characters.</translation></message>
    <message id="you_need_to_verify_your_email"><source>Please verify your e-mail address.</source><translation>Please verify your e-mail address.</translation></message>
    <message id="zolvani_account"><source>Zolvani account</source><translation>Zolvani account</translation></message>
</context>
</TS>
