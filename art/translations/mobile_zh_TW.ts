<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="apply"><source>Apply</source><translation>套用</translation></message>
    <message id="back"><source>Back</source><translation>返回</translation></message>
    <message id="cancel"><source>Cancel</source><translation>取消</translation></message>
    <message id="close"><source>Close</source><translation>關閉</translation></message>
    <message id="done"><source>Done</source><translation>完成</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>發生錯誤，請再試一次。</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>正在開啟相片</translation></message>
    <message id="ok"><source>OK</source><translation>確定</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>請稍候</translation></message>
</context>
</TS>
