<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="apply"><source>Apply</source><translation>적용</translation></message>
    <message id="back"><source>Back</source><translation>뒤로</translation></message>
    <message id="cancel"><source>Cancel</source><translation>취소</translation></message>
    <message id="close"><source>Close</source><translation>닫기</translation></message>
    <message id="done"><source>Done</source><translation>완료</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>문제가 발생했습니다. 다시 시도해 주세요.</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>사진을 여는 중</translation></message>
    <message id="ok"><source>OK</source><translation>확인</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>잠시만 기다려 주세요</translation></message>
</context>
</TS>
