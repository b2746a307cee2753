<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="a_verification_email_sent"><source>We have sent you a verification e-mail.</source><translation>Wir haben dir eine Bestätigungs-E-Mail gesendet.</translation></message>
    <message id="account"><source>Account</source><translation>Konto</translation></message>
    <message id="account_invitation"><source>Sign in to keep your photos in your online gallery.</source><translation>Melde dich an, um deine Fotos in deiner Online-Galerie zu sammeln.</translation></message>
    <message id="already_have_account"><source>I already have an account</source><translation>Ich habe schon ein Konto</translation></message>
    <message id="an_email_has_been_sent_to"><source>An e-mail has been sent to %1.</source><translation>Eine E-Mail wurde an %1 gesendet.</translation></message>
    <message id="apply"><source>Apply</source><translation>Anwenden</translation></message>
    <message id="are_you_sure"><source>Are you sure?</source><translation>Bist du sicher?</translation></message>
    <message id="back"><source>Back</source><translation>Zurück</translation></message>
    <message id="back_to_log_in"><source>Back to log-in</source><translation>Zurück zur Anmeldung</translation></message>
    <message id="cancel"><source>Cancel</source><translation>Abbrechen</translation></message>
    <message id="choose_username"><source>Choose a username</source><translation>Wähle einen Benutzernamen</translation></message>
    <message id="choose_username_hint"><source>It appears with your photos in the online gallery.</source><translation>Er erscheint bei deinen Fotos in der Online-Galerie.</translation></message>
    <message id="close"><source>Close</source><translation>Schließen</translation></message>
    <message id="continue_with_email"><source>Continue with e-mail</source><translation>Weiter mit E-Mail</translation></message>
    <message id="continue_with_facebook"><source>Continue with Facebook</source><translation>Weiter mit Facebook</translation></message>
    <message id="create_account"><source>Create account</source><translation>Konto erstellen</translation></message>
    <message id="done"><source>Done</source><translation>Fertig</translation></message>
    <message id="email"><source>E-mail</source><translation>E-Mail</translation></message>
    <message id="email_and_password_is_incorrect"><source>The e-mail or password is incorrect.</source><translation>E-Mail oder Passwort ist falsch.</translation></message>
    <message id="email_is_being_used"><source>This e-mail address is already in use.</source><translation>Diese E-Mail-Adresse wird bereits verwendet.</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>Etwas ist schiefgelaufen. Bitte versuche es erneut.</translation></message>
    <message id="facebook_account"><source>Facebook account</source><translation>Facebook-Konto</translation></message>
    <message id="facebook_not_available"><source>Facebook is not available right now.</source><translation>Facebook ist gerade nicht verfügbar.</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>Foto wird geöffnet</translation></message>
    <message id="forgot_password"><source>Forgot your password?</source><translation>Passwort vergessen?</translation></message>
    <message id="forgot_password_hint"><source>Enter your e-mail address and we will send you a new one.</source><translation>Gib deine E-Mail-Adresse ein und wir senden dir ein neues.</translation></message>
    <message id="instagram_not_install"><source>Instagram is not installed.</source><translation>Instagram ist nicht installiert.</translation></message>
    <message id="invalid_email"><source>Please enter a valid e-mail address.</source><translation>Bitte gib eine gültige E-Mail-Adresse ein.</translation></message>
    <message id="language"><source>Language</source><translation>Sprache</translation></message>
    <message id="log_in"><source>Log in</source><translation>Anmelden</translation></message>
    <message id="name_tag_should"><source>Please give your photo a title or tags.</source><translation>Bitte gib deinem Foto einen Titel oder Tags.</translation></message>
    <message id="ok"><source>OK</source><translation>OK</translation></message>
    <message id="password"><source>Password</source><translation>Passwort</translation></message>
    <message id="password_min_chars"><source>The password needs at least 6 characters.</source><translation>Das Passwort braucht mindestens 6 Zeichen.</translation></message>
    <message id="photo_resolution"><source>Resolution</source><translation>Auflösung</translation></message>
    <message id="please_check_your_internet_connection"><source>Please check your internet connection.</source><translation>Bitte prüfe deine Internetverbindung.</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>Bitte warten</translation></message>
    <message id="register"><source>Register</source><translation>Registrieren</translation></message>
    <message id="save_completed"><source>Your photo has been saved.</source><translation>Dein Foto wurde gespeichert.</translation></message>
    <message id="save_folder"><source>Save folder</source><translation>Speicherordner</translation></message>
    <message id="save_to_gallery"><source>Save to gallery</source><translation>In Galerie speichern</translation></message>
    <message id="save_to_zolvani_album"><source>Save to the Zolvani album</source><translation>Im Zolvani-Album speichern</translation></message>
    <message id="send"><source>Send</source><translation>Senden</translation></message>
    <message id="settings"><source>Settings</source><translation>Einstellungen</translation></message>
    <message id="settings_general"><source>General</source><translation>Allgemein</translation></message>
    <message id="settings_like_zolvani"><source>Do you like Zolvani?</source><translation>Gefällt dir Zolvani?</translation></message>
    <message id="settings_rate"><source>Rate</source><translation>Bewerten</translation></message>
    <message id="settings_rating"><source>Rating</source><translation>Bewertung</translation></message>
    <message id="share_more"><source>More</source><translation>Mehr</translation></message>
    <message id="share_on_facebook"><source>Share on Facebook</source><translation>Auf Facebook teilen</translation></message>
    <message id="share_on_instagram"><source>Share on Instagram</source><translation>Auf Instagram teilen</translation></message>
    <message id="succesfully_logged_out"><source>You have been signed out.</source><translation>Du wurdest abgemeldet.</translation></message>
    <message id="title_and_tags"><source>Title and #tags</source><translation>Titel und #Tags</translation></message>
    <message id="upload_to_zolvani"><source>Upload to Zolvani</source><translation>Zu Zolvani hochladen</translation></message>
    <message id="username"><source>Username</source><translation>Benutzername</translation></message>
    <message id="username_is_being_used"><source>This username is already taken.</source><translation>Dieser Benutzername ist bereits vergeben.</translation></message>
    <message id="username_min_chars"><source>The username needs at least 5 characters.</source><translation>Der Benutzername braucht mindestens 5 Zeichen.</translation></message>
    <message id="you_need_to_verify_your_email"><source>Please verify your e-mail address.</source><translation>Bitte bestätige deine E-Mail-Adresse.</translation></message>
    <message id="zolvani_account"><source>Zolvani account</source><translation>Zolvani-Konto</translation></message>
</context>
</TS>
