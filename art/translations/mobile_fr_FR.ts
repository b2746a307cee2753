<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="a_verification_email_sent"><source>We have sent you a verification e-mail.</source><translation>Nous vous avons envoyé un e-mail de vérification.</translation></message>
    <message id="account"><source>Account</source><translation>Compte</translation></message>
    <message id="account_invitation"><source>Sign in to keep your photos in your online gallery.</source><translation>Connectez-vous pour garder vos photos dans votre galerie en ligne.</translation></message>
    <message id="already_have_account"><source>I already have an account</source><translation>J'ai déjà un compte</translation></message>
    <message id="an_email_has_been_sent_to"><source>An e-mail has been sent to %1.</source><translation>Un e-mail a été envoyé à %1.</translation></message>
    <message id="apply"><source>Apply</source><translation>Appliquer</translation></message>
    <message id="are_you_sure"><source>Are you sure?</source><translation>Êtes-vous sûr ?</translation></message>
    <message id="back"><source>Back</source><translation>Retour</translation></message>
    <message id="back_to_log_in"><source>Back to log-in</source><translation>Retour à la connexion</translation></message>
    <message id="cancel"><source>Cancel</source><translation>Annuler</translation></message>
    <message id="choose_username"><source>Choose a username</source><translation>Choisissez un nom d'utilisateur</translation></message>
    <message id="choose_username_hint"><source>It appears with your photos in the online gallery.</source><translation>Il apparaîtra avec vos photos dans la galerie en ligne.</translation></message>
    <message id="close"><source>Close</source><translation>Fermer</translation></message>
    <message id="continue_with_email"><source>Continue with e-mail</source><translation>Continuer avec un e-mail</translation></message>
    <message id="continue_with_facebook"><source>Continue with Facebook</source><translation>Continuer avec Facebook</translation></message>
    <message id="create_account"><source>Create account</source><translation>Créer un compte</translation></message>
    <message id="done"><source>Done</source><translation>Terminé</translation></message>
    <message id="email"><source>E-mail</source><translation>E-mail</translation></message>
    <message id="email_and_password_is_incorrect"><source>The e-mail or password is incorrect.</source><translation>L'e-mail ou le mot de passe est incorrect.</translation></message>
    <message id="email_is_being_used"><source>This e-mail address is already in use.</source><translation>Cette adresse e-mail est déjà utilisée.</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>Une erreur s’est produite. Veuillez réessayer.</translation></message>
    <message id="facebook_account"><source>Facebook account</source><translation>Compte Facebook</translation></message>
    <message id="facebook_not_available"><source>Facebook is not available right now.</source><translation>Facebook n'est pas disponible pour le moment.</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>Ouverture de la photo</translation></message>
    <message id="forgot_password"><source>Forgot your password?</source><translation>Mot de passe oublié ?</translation></message>
    <message id="forgot_password_hint"><source>Enter your e-mail address and we will send you a new one.</source><translation>Saisissez votre adresse e-mail et nous vous en enverrons un nouveau.</translation></message>
    <message id="instagram_not_install"><source>Instagram is not installed.</source><translation>Instagram n'est pas installé.</translation></message>
    <message id="invalid_email"><source>Please enter a valid e-mail address.</source><translation>Veuillez saisir une adresse e-mail valide.</translation></message>
    <message id="language"><source>Language</source><translation>Langue</translation></message>
    <message id="log_in"><source>Log in</source><translation>Se connecter</translation></message>
    <message id="name_tag_should"><source>Please give your photo a title or tags.</source><translation>Veuillez donner un titre ou des tags à votre photo.</translation></message>
    <message id="ok"><source>OK</source><translation>OK</translation></message>
    <message id="password"><source>Password</source><translation>Mot de passe</translation></message>
    <message id="password_min_chars"><source>The password needs at least 6 characters.</source><translation>Le mot de passe doit compter au moins 6 caractères.</translation></message>
    <message id="photo_resolution"><source>Resolution</source><translation>Résolution</translation></message>
    <message id="please_check_your_internet_connection"><source>Please check your internet connection.</source><translation>Veuillez vérifier votre connexion Internet.</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>Veuillez patienter</translation></message>
    <message id="register"><source>Register</source><translation>S'inscrire</translation></message>
    <message id="save_completed"><source>Your photo has been saved.</source><translation>Votre photo a été enregistrée.</translation></message>
    <message id="save_folder"><source>Save folder</source><translation>Dossier d'enregistrement</translation></message>
    <message id="save_to_gallery"><source>Save to gallery</source><translation>Enregistrer dans la galerie</translation></message>
    <message id="save_to_zolvani_album"><source>Save to the Zolvani album</source><translation>Enregistrer dans l'album Zolvani</translation></message>
    <message id="send"><source>Send</source><translation>Envoyer</translation></message>
    <message id="settings"><source>Settings</source><translation>Réglages</translation></message>
    <message id="settings_general"><source>General</source><translation>Général</translation></message>
    <message id="settings_like_zolvani"><source>Do you like Zolvani?</source><translation>Vous aimez Zolvani ?</translation></message>
    <message id="settings_rate"><source>Rate</source><translation>Noter</translation></message>
    <message id="settings_rating"><source>Rating</source><translation>Avis</translation></message>
    <message id="share_more"><source>More</source><translation>Plus</translation></message>
    <message id="share_on_facebook"><source>Share on Facebook</source><translation>Partager sur Facebook</translation></message>
    <message id="share_on_instagram"><source>Share on Instagram</source><translation>Partager sur Instagram</translation></message>
    <message id="succesfully_logged_out"><source>You have been signed out.</source><translation>Vous avez été déconnecté.</translation></message>
    <message id="title_and_tags"><source>Title and #tags</source><translation>Titre et #tags</translation></message>
    <message id="upload_to_zolvani"><source>Upload to Zolvani</source><translation>Envoyer sur Zolvani</translation></message>
    <message id="username"><source>Username</source><translation>Nom d'utilisateur</translation></message>
    <message id="username_is_being_used"><source>This username is already taken.</source><translation>Ce nom d'utilisateur est déjà pris.</translation></message>
    <message id="username_min_chars"><source>The username needs at least 5 characters.</source><translation>Le nom d'utilisateur doit compter au moins 5 caractères.</translation></message>
    <message id="you_need_to_verify_your_email"><source>Please verify your e-mail address.</source><translation>Veuillez vérifier votre adresse e-mail.</translation></message>
    <message id="zolvani_account"><source>Zolvani account</source><translation>Compte Zolvani</translation></message>
</context>
</TS>
