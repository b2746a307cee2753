<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="a_verification_email_sent"><source>We have sent you a verification e-mail.</source><translation>Te hemos enviado un correo de verificación.</translation></message>
    <message id="account"><source>Account</source><translation>Cuenta</translation></message>
    <message id="account_invitation"><source>Sign in to keep your photos in your online gallery.</source><translation>Inicia sesión para guardar tus fotos en tu galería en línea.</translation></message>
    <message id="already_have_account"><source>I already have an account</source><translation>Ya tengo una cuenta</translation></message>
    <message id="an_email_has_been_sent_to"><source>An e-mail has been sent to %1.</source><translation>Se ha enviado un correo a %1.</translation></message>
    <message id="apply"><source>Apply</source><translation>Aplicar</translation></message>
    <message id="are_you_sure"><source>Are you sure?</source><translation>¿Estás seguro?</translation></message>
    <message id="back"><source>Back</source><translation>Atrás</translation></message>
    <message id="back_to_log_in"><source>Back to log-in</source><translation>Volver al inicio de sesión</translation></message>
    <message id="cancel"><source>Cancel</source><translation>Cancelar</translation></message>
    <message id="choose_username"><source>Choose a username</source><translation>Elige un nombre de usuario</translation></message>
    <message id="choose_username_hint"><source>It appears with your photos in the online gallery.</source><translation>Aparecerá junto a tus fotos en la galería en línea.</translation></message>
    <message id="close"><source>Close</source><translation>Cerrar</translation></message>
    <message id="continue_with_email"><source>Continue with e-mail</source><translation>Continuar con el correo</translation></message>
    <message id="continue_with_facebook"><source>Continue with Facebook</source><translation>Continuar con Facebook</translation></message>
    <message id="create_account"><source>Create account</source><translation>Crear cuenta</translation></message>
    <message id="done"><source>Done</source><translation>Listo</translation></message>
    <message id="email"><source>E-mail</source><translation>Correo electrónico</translation></message>
    <message id="email_and_password_is_incorrect"><source>The e-mail or password is incorrect.</source><translation>El correo o la contraseña son incorrectos.</translation></message>
    <message id="email_is_being_used"><source>This e-mail address is already in use.</source><translation>Este correo ya está en uso.</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>Algo salió mal. Inténtalo de nuevo.</translation></message>
    <message id="facebook_account"><source>Facebook account</source><translation>Cuenta de Facebook</translation></message>
    <message id="facebook_not_available"><source>Facebook is not available right now.</source><translation>Facebook no está disponible en este momento.</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>Abriendo la foto</translation></message>
    <message id="forgot_password"><source>Forgot your password?</source><translation>¿Olvidaste tu contraseña?</translation></message>
    <message id="forgot_password_hint"><source>Enter your e-mail address and we will send you a new one.</source><translation>Introduce tu correo y te enviaremos una nueva.</translation></message>
    <message id="instagram_not_install"><source>Instagram is not installed.</source><translation>Instagram no está instalado.</translation></message>
    <message id="invalid_email"><source>Please enter a valid e-mail address.</source><translation>Introduce un correo electrónico válido.</translation></message>
    <message id="language"><source>Language</source><translation>Idioma</translation></message>
    <message id="log_in"><source>Log in</source><translation>Iniciar sesión</translation></message>
    <message id="name_tag_should"><source>Please give your photo a title or tags.</source><translation>Ponle un título o etiquetas a tu foto.</translation></message>
    <message id="ok"><source>OK</source><translation>Aceptar</translation></message>
    <message id="password"><source>Password</source><translation>Contraseña</translation></message>
    <message id="password_min_chars"><source>The password needs at least 6 characters.</source><translation>La contraseña debe tener al menos 6 caracteres.</translation></message>
    <message id="photo_resolution"><source>Resolution</source><translation>Resolución</translation></message>
    <message id="please_check_your_internet_connection"><source>Please check your internet connection.</source><translation>Comprueba tu conexión a internet.</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>Espera un momento</translation></message>
    <message id="register"><source>Register</source><translation>Registrarse</translation></message>
    <message id="save_completed"><source>Your photo has been saved.</source><translation>Tu foto se ha guardado.</translation></message>
    <message id="save_folder"><source>Save folder</source><translation>Carpeta de guardado</translation></message>
    <message id="save_to_gallery"><source>Save to gallery</source><translation>Guardar en la galería</translation></message>
    <message id="save_to_zolvani_album"><source>Save to the Zolvani album</source><translation>Guardar en el álbum Zolvani</translation></message>
    <message id="send"><source>Send</source><translation>Enviar</translation></message>
    <message id="settings"><source>Settings</source><translation>Ajustes</translation></message>
    <message id="settings_general"><source>General</source><translation>General</translation></message>
    <message id="settings_like_zolvani"><source>Do you like Zolvani?</source><translation>¿Te gusta Zolvani?</translation></message>
    <message id="settings_rate"><source>Rate</source><translation>Valorar</translation></message>
    <message id="settings_rating"><source>Rating</source><translation>Valoración</translation></message>
    <message id="share_more"><source>More</source><translation>Más</translation></message>
    <message id="share_on_facebook"><source>Share on Facebook</source><translation>Compartir en Facebook</translation></message>
    <message id="share_on_instagram"><source>Share on Instagram</source><translation>Compartir en Instagram</translation></message>
    <message id="succesfully_logged_out"><source>You have been signed out.</source><translation>Has cerrado la sesión.</translation></message>
    <message id="title_and_tags"><source>Title and #tags</source><translation>Título y #etiquetas</translation></message>
    <message id="upload_to_zolvani"><source>Upload to Zolvani</source><translation>Subir a Zolvani</translation></message>
    <message id="username"><source>Username</source><translation>Nombre de usuario</translation></message>
    <message id="username_is_being_used"><source>This username is already taken.</source><translation>Este nombre de usuario ya está en uso.</translation></message>
    <message id="username_min_chars"><source>The username needs at least 5 characters.</source><translation>El nombre de usuario debe tener al menos 5 caracteres.</translation></message>
    <message id="you_need_to_verify_your_email"><source>Please verify your e-mail address.</source><translation>Verifica tu dirección de correo.</translation></message>
    <message id="zolvani_account"><source>Zolvani account</source><translation>Cuenta de Zolvani</translation></message>
</context>
</TS>
