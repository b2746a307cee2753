<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="a_verification_email_sent"><source>We have sent you a verification e-mail.</source><translation>Enviamos um e-mail de verificação para você.</translation></message>
    <message id="account"><source>Account</source><translation>Conta</translation></message>
    <message id="account_invitation"><source>Sign in to keep your photos in your online gallery.</source><translation>Entre para guardar suas fotos na sua galeria on-line.</translation></message>
    <message id="already_have_account"><source>I already have an account</source><translation>Já tenho uma conta</translation></message>
    <message id="an_email_has_been_sent_to"><source>An e-mail has been sent to %1.</source><translation>Um e-mail foi enviado para %1.</translation></message>
    <message id="apply"><source>Apply</source><translation>Aplicar</translation></message>
    <message id="are_you_sure"><source>Are you sure?</source><translation>Tem certeza?</translation></message>
    <message id="back"><source>Back</source><translation>Voltar</translation></message>
    <message id="back_to_log_in"><source>Back to log-in</source><translation>Voltar para o login</translation></message>
    <message id="cancel"><source>Cancel</source><translation>Cancelar</translation></message>
    <message id="choose_username"><source>Choose a username</source><translation>Escolha um nome de usuário</translation></message>
    <message id="choose_username_hint"><source>It appears with your photos in the online gallery.</source><translation>Ele aparece com suas fotos na galeria on-line.</translation></message>
    <message id="close"><source>Close</source><translation>Fechar</translation></message>
    <message id="continue_with_email"><source>Continue with e-mail</source><translation>Continuar com e-mail</translation></message>
    <message id="continue_with_facebook"><source>Continue with Facebook</source><translation>Continuar com o Facebook</translation></message>
    <message id="create_account"><source>Create account</source><translation>Criar conta</translation></message>
    <message id="done"><source>Done</source><translation>Concluído</translation></message>
    <message id="email"><source>E-mail</source><translation>E-mail</translation></message>
    <message id="email_and_password_is_incorrect"><source>The e-mail or password is incorrect.</source><translation>O e-mail ou a senha está incorreto.</translation></message>
    <message id="email_is_being_used"><source>This e-mail address is already in use.</source><translation>Este e-mail já está em uso.</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>Algo deu errado. Tente novamente.</translation></message>
    <message id="facebook_account"><source>Facebook account</source><translation>Conta do Facebook</translation></message>
    <message id="facebook_not_available"><source>Facebook is not available right now.</source><translation>O Facebook não está disponível no momento.</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>Abrindo a foto</translation></message>
    <message id="forgot_password"><source>Forgot your password?</source><translation>Esqueceu sua senha?</translation></message>
    <message id="forgot_password_hint"><source>Enter your e-mail address and we will send you a new one.</source><translation>Digite seu e-mail e enviaremos uma nova.</translation></message>
    <message id="instagram_not_install"><source>Instagram is not installed.</source><translation>O Instagram não está instalado.</translation></message>
    <message id="invalid_email"><source>Please enter a valid e-mail address.</source><translation>Digite um endereço de e-mail válido.</translation></message>
    <message id="language"><source>Language</source><translation>Idioma</translation></message>
    <message id="log_in"><source>Log in</source><translation>Entrar</translation></message>
    <message id="name_tag_should"><source>Please give your photo a title or tags.</source><translation>Dê um título ou tags à sua foto.</translation></message>
    <message id="ok"><source>OK</source><translation>OK</translation></message>
    <message id="password"><source>Password</source><translation>Senha</translation></message>
    <message id="password_min_chars"><source>The password needs at least 6 characters.</source><translation>A senha precisa ter pelo menos 6 caracteres.</translation></message>
    <message id="photo_resolution"><source>Resolution</source><translation>Resolução</translation></message>
    <message id="please_check_your_internet_connection"><source>Please check your internet connection.</source><translation>Verifique sua conexão com a internet.</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>Aguarde</translation></message>
    <message id="register"><source>Register</source><translation>Cadastrar-se</translation></message>
    <message id="save_completed"><source>Your photo has been saved.</source><translation>Sua foto foi salva.</translation></message>
    <message id="save_folder"><source>Save folder</source><translation>Pasta de destino</translation></message>
    <message id="save_to_gallery"><source>Save to gallery</source><translation>Salvar na galeria</translation></message>
    <message id="save_to_zolvani_album"><source>Save to the Zolvani album</source><translation>Salvar no álbum Zolvani</translation></message>
    <message id="send"><source>Send</source><translation>Enviar</translation></message>
    <message id="settings"><source>Settings</source><translation>Configurações</translation></message>
    <message id="settings_general"><source>General</source><translation>Geral</translation></message>
    <message id="settings_like_zolvani"><source>Do you like Zolvani?</source><translation>Gosta do Zolvani?</translation></message>
    <message id="settings_rate"><source>Rate</source><translation>Avaliar</translation></message>
    <message id="settings_rating"><source>Rating</source><translation>Avaliação</translation></message>
    <message id="share_more"><source>More</source><translation>Mais</translation></message>
    <message id="share_on_facebook"><source>Share on Facebook</source><translation>Compartilhar no Facebook</translation></message>
    <message id="share_on_instagram"><source>Share on Instagram</source><translation>Compartilhar no Instagram</translation></message>
    <message id="succesfully_logged_out"><source>You have been signed out.</source><translation>Você saiu da conta.</translation></message>
    <message id="title_and_tags"><source>Title and #tags</source><translation>Título e #tags</translation></message>
    <message id="upload_to_zolvani"><source>Upload to Zolvani</source><translation>Enviar para o Zolvani</translation></message>
    <message id="username"><source>Username</source><translation>Nome de usuário</translation></message>
    <message id="username_is_being_used"><source>This username is already taken.</source><translation>Este nome de usuário já está em uso.</translation></message>
    <message id="username_min_chars"><source>The username needs at least 5 characters.</source><translation>O nome de usuário precisa ter pelo menos 5 caracteres.</translation></message>
    <message id="you_need_to_verify_your_email"><source>Please verify your e-mail address.</source><translation>Verifique seu endereço de e-mail.</translation></message>
    <message id="zolvani_account"><source>Zolvani account</source><translation>Conta Zolvani</translation></message>
</context>
</TS>
