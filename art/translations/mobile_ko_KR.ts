<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="a_verification_email_sent"><source>We have sent you a verification e-mail.</source><translation>인증 이메일을 보냈습니다.</translation></message>
    <message id="account"><source>Account</source><translation>계정</translation></message>
    <message id="account_invitation"><source>Sign in to keep your photos in your online gallery.</source><translation>로그인하고 사진을 온라인 갤러리에 보관하세요.</translation></message>
    <message id="already_have_account"><source>I already have an account</source><translation>이미 계정이 있습니다</translation></message>
    <message id="an_email_has_been_sent_to"><source>An e-mail has been sent to %1.</source><translation>%1(으)로 이메일을 보냈습니다.</translation></message>
    <message id="apply"><source>Apply</source><translation>적용</translation></message>
    <message id="are_you_sure"><source>Are you sure?</source><translation>계속하시겠습니까?</translation></message>
    <message id="back"><source>Back</source><translation>뒤로</translation></message>
    <message id="back_to_log_in"><source>Back to log-in</source><translation>로그인으로 돌아가기</translation></message>
    <message id="cancel"><source>Cancel</source><translation>취소</translation></message>
    <message id="choose_username"><source>Choose a username</source><translation>사용자 이름을 정하세요</translation></message>
    <message id="choose_username_hint"><source>It appears with your photos in the online gallery.</source><translation>온라인 갤러리에서 사진과 함께 표시됩니다.</translation></message>
    <message id="close"><source>Close</source><translation>닫기</translation></message>
    <message id="continue_with_email"><source>Continue with e-mail</source><translation>이메일로 계속하기</translation></message>
    <message id="continue_with_facebook"><source>Continue with Facebook</source><translation>Facebook으로 계속하기</translation></message>
    <message id="create_account"><source>Create account</source><translation>계정 만들기</translation></message>
    <message id="done"><source>Done</source><translation>완료</translation></message>
    <message id="email"><source>E-mail</source><translation>이메일</translation></message>
    <message id="email_and_password_is_incorrect"><source>The e-mail or password is incorrect.</source><translation>이메일 또는 비밀번호가 올바르지 않습니다.</translation></message>
    <message id="email_is_being_used"><source>This e-mail address is already in use.</source><translation>이미 사용 중인 이메일 주소입니다.</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>문제가 발생했습니다. 다시 시도해 주세요.</translation></message>
    <message id="facebook_account"><source>Facebook account</source><translation>Facebook 계정</translation></message>
    <message id="facebook_not_available"><source>Facebook is not available right now.</source><translation>지금은 Facebook을 사용할 수 없습니다.</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>사진을 여는 중</translation></message>
    <message id="forgot_password"><source>Forgot your password?</source><translation>비밀번호를 잊으셨나요?</translation></message>
    <message id="forgot_password_hint"><source>Enter your e-mail address and we will send you a new one.</source><translation>이메일 주소를 입력하시면 새 비밀번호를 보내 드립니다.</translation></message>
    <message id="instagram_not_install"><source>Instagram is not installed.</source><translation>Instagram이 설치되어 있지 않습니다.</translation></message>
    <message id="invalid_email"><source>Please enter a valid e-mail address.</source><translation>올바른 이메일 주소를 입력하세요.</translation></message>
    <message id="language"><source>Language</source><translation>언어</translation></message>
    <message id="log_in"><source>Log in</source><translation>로그인</translation></message>
    <message id="name_tag_should"><source>Please give your photo a title or tags.</source><translation>사진에 제목이나 태그를 입력하세요.</translation></message>
    <message id="ok"><source>OK</source><translation>확인</translation></message>
    <message id="password"><source>Password</source><translation>비밀번호</translation></message>
    <message id="password_min_chars"><source>The password needs at least 6 characters.</source><translation>비밀번호는 6자 이상이어야 합니다.</translation></message>
    <message id="photo_resolution"><source>Resolution</source><translation>해상도</translation></message>
    <message id="please_check_your_internet_connection"><source>Please check your internet connection.</source><translation>인터넷 연결을 확인하세요.</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>잠시만 기다려 주세요</translation></message>
    <message id="register"><source>Register</source><translation>회원가입</translation></message>
    <message id="save_completed"><source>Your photo has been saved.</source><translation>사진을 저장했습니다.</translation></message>
    <message id="save_folder"><source>Save folder</source><translation>저장 폴더</translation></message>
    <message id="save_to_gallery"><source>Save to gallery</source><translation>갤러리에 저장</translation></message>
    <message id="save_to_zolvani_album"><source>Save to the Zolvani album</source><translation>Zolvani 앨범에 저장</translation></message>
    <message id="send"><source>Send</source><translation>보내기</translation></message>
    <message id="settings"><source>Settings</source><translation>설정</translation></message>
    <message id="settings_general"><source>General</source><translation>일반</translation></message>
    <message id="settings_like_zolvani"><source>Do you like Zolvani?</source><translation>Zolvani가 마음에 드세요?</translation></message>
    <message id="settings_rate"><source>Rate</source><translation>평가하기</translation></message>
    <message id="settings_rating"><source>Rating</source><translation>평가</translation></message>
    <message id="share_more"><source>More</source><translation>더 보기</translation></message>
    <message id="share_on_facebook"><source>Share on Facebook</source><translation>Facebook에 공유</translation></message>
    <message id="share_on_instagram"><source>Share on Instagram</source><translation>Instagram에 공유</translation></message>
    <message id="succesfully_logged_out"><source>You have been signed out.</source><translation>로그아웃되었습니다.</translation></message>
    <message id="title_and_tags"><source>Title and #tags</source><translation>제목 및 #태그</translation></message>
    <message id="upload_to_zolvani"><source>Upload to Zolvani</source><translation>Zolvani에 업로드</translation></message>
    <message id="username"><source>Username</source><translation>사용자 이름</translation></message>
    <message id="username_is_being_used"><source>This username is already taken.</source><translation>이미 사용 중인 사용자 이름입니다.</translation></message>
    <message id="username_min_chars"><source>The username needs at least 5 characters.</source><translation>사용자 이름은 5자 이상이어야 합니다.</translation></message>
    <message id="you_need_to_verify_your_email"><source>Please verify your e-mail address.</source><translation>이메일 주소를 인증하세요.</translation></message>
    <message id="zolvani_account"><source>Zolvani account</source><translation>Zolvani 계정</translation></message>
</context>
</TS>
