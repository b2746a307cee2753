<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="apply"><source>Apply</source><translation>適用</translation></message>
    <message id="back"><source>Back</source><translation>戻る</translation></message>
    <message id="cancel"><source>Cancel</source><translation>キャンセル</translation></message>
    <message id="close"><source>Close</source><translation>閉じる</translation></message>
    <message id="done"><source>Done</source><translation>完了</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>問題が発生しました。もう一度お試しください。</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>写真を開いています</translation></message>
    <message id="ok"><source>OK</source><translation>OK</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>お待ちください</translation></message>
</context>
</TS>
