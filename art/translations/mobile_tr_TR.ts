<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="apply"><source>Apply</source><translation>Uygula</translation></message>
    <message id="back"><source>Back</source><translation>Geri</translation></message>
    <message id="cancel"><source>Cancel</source><translation>İptal</translation></message>
    <message id="close"><source>Close</source><translation>Kapat</translation></message>
    <message id="done"><source>Done</source><translation>Bitti</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>Bir sorun oluştu. Lütfen tekrar deneyin.</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>Fotoğraf açılıyor</translation></message>
    <message id="ok"><source>OK</source><translation>Tamam</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>Lütfen bekleyin</translation></message>
</context>
</TS>
