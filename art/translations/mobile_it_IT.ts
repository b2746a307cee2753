<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="a_verification_email_sent"><source>We have sent you a verification e-mail.</source><translation>Ti abbiamo inviato un'e-mail di verifica.</translation></message>
    <message id="account"><source>Account</source><translation>Account</translation></message>
    <message id="account_invitation"><source>Sign in to keep your photos in your online gallery.</source><translation>Accedi per conservare le foto nella tua galleria online.</translation></message>
    <message id="already_have_account"><source>I already have an account</source><translation>Ho già un account</translation></message>
    <message id="an_email_has_been_sent_to"><source>An e-mail has been sent to %1.</source><translation>È stata inviata un'e-mail a %1.</translation></message>
    <message id="apply"><source>Apply</source><translation>Applica</translation></message>
    <message id="are_you_sure"><source>Are you sure?</source><translation>Sei sicuro?</translation></message>
    <message id="back"><source>Back</source><translation>Indietro</translation></message>
    <message id="back_to_log_in"><source>Back to log-in</source><translation>Torna all'accesso</translation></message>
    <message id="cancel"><source>Cancel</source><translation>Annulla</translation></message>
    <message id="choose_username"><source>Choose a username</source><translation>Scegli un nome utente</translation></message>
    <message id="choose_username_hint"><source>It appears with your photos in the online gallery.</source><translation>Apparirà con le tue foto nella galleria online.</translation></message>
    <message id="close"><source>Close</source><translation>Chiudi</translation></message>
    <message id="continue_with_email"><source>Continue with e-mail</source><translation>Continua con l'e-mail</translation></message>
    <message id="continue_with_facebook"><source>Continue with Facebook</source><translation>Continua con Facebook</translation></message>
    <message id="create_account"><source>Create account</source><translation>Crea account</translation></message>
    <message id="done"><source>Done</source><translation>Fatto</translation></message>
    <message id="email"><source>E-mail</source><translation>E-mail</translation></message>
    <message id="email_and_password_is_incorrect"><source>The e-mail or password is incorrect.</source><translation>L'e-mail o la password non è corretta.</translation></message>
    <message id="email_is_being_used"><source>This e-mail address is already in use.</source><translation>Questo indirizzo e-mail è già in uso.</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>Qualcosa è andato storto. Riprova.</translation></message>
    <message id="facebook_account"><source>Facebook account</source><translation>Account Facebook</translation></message>
    <message id="facebook_not_available"><source>Facebook is not available right now.</source><translation>Facebook non è disponibile al momento.</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>Apertura della foto</translation></message>
    <message id="forgot_password"><source>Forgot your password?</source><translation>Password dimenticata?</translation></message>
    <message id="forgot_password_hint"><source>Enter your e-mail address and we will send you a new one.</source><translation>Inserisci la tua e-mail e te ne invieremo una nuova.</translation></message>
    <message id="instagram_not_install"><source>Instagram is not installed.</source><translation>Instagram non è installato.</translation></message>
    <message id="invalid_email"><source>Please enter a valid e-mail address.</source><translation>Inserisci un indirizzo e-mail valido.</translation></message>
    <message id="language"><source>Language</source><translation>Lingua</translation></message>
    <message id="log_in"><source>Log in</source><translation>Accedi</translation></message>
    <message id="name_tag_should"><source>Please give your photo a title or tags.</source><translation>Dai un titolo o dei tag alla tua foto.</translation></message>
    <message id="ok"><source>OK</source><translation>OK</translation></message>
    <message id="password"><source>Password</source><translation>Password</translation></message>
    <message id="password_min_chars"><source>The password needs at least 6 characters.</source><translation>La password deve avere almeno 6 caratteri.</translation></message>
    <message id="photo_resolution"><source>Resolution</source><translation>Risoluzione</translation></message>
    <message id="please_check_your_internet_connection"><source>Please check your internet connection.</source><translation>Controlla la connessione a Internet.</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>Attendi</translation></message>
    <message id="register"><source>Register</source><translation>Registrati</translation></message>
    <message id="save_completed"><source>Your photo has been saved.</source><translation>La tua foto è stata salvata.</translation></message>
    <message id="save_folder"><source>Save folder</source><translation>Cartella di salvataggio</translation></message>
    <message id="save_to_gallery"><source>Save to gallery</source><translation>Salva nella galleria</translation></message>
    <message id="save_to_zolvani_album"><source>Save to the Zolvani album</source><translation>Salva nell'album Zolvani</translation></message>
    <message id="send"><source>Send</source><translation>Invia</translation></message>
    <message id="settings"><source>Settings</source><translation>Impostazioni</translation></message>
    <message id="settings_general"><source>General</source><translation>Generali</translation></message>
    <message id="settings_like_zolvani"><source>Do you like Zolvani?</source><translation>Ti piace Zolvani?</translation></message>
    <message id="settings_rate"><source>Rate</source><translation>Valuta</translation></message>
    <message id="settings_rating"><source>Rating</source><translation>Valutazione</translation></message>
    <message id="share_more"><source>More</source><translation>Altro</translation></message>
    <message id="share_on_facebook"><source>Share on Facebook</source><translation>Condividi su Facebook</translation></message>
    <message id="share_on_instagram"><source>Share on Instagram</source><translation>Condividi su Instagram</translation></message>
    <message id="succesfully_logged_out"><source>You have been signed out.</source><translation>Hai effettuato la disconnessione.</translation></message>
    <message id="title_and_tags"><source>Title and #tags</source><translation>Titolo e #tag</translation></message>
    <message id="upload_to_zolvani"><source>Upload to Zolvani</source><translation>Carica su Zolvani</translation></message>
    <message id="username"><source>Username</source><translation>Nome utente</translation></message>
    <message id="username_is_being_used"><source>This username is already taken.</source><translation>Questo nome utente è già in uso.</translation></message>
    <message id="username_min_chars"><source>The username needs at least 5 characters.</source><translation>Il nome utente deve avere almeno 5 caratteri.</translation></message>
    <message id="you_need_to_verify_your_email"><source>Please verify your e-mail address.</source><translation>Verifica il tuo indirizzo e-mail.</translation></message>
    <message id="zolvani_account"><source>Zolvani account</source><translation>Account Zolvani</translation></message>
</context>
</TS>
