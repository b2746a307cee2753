<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="apply"><source>Apply</source><translation>Применить</translation></message>
    <message id="back"><source>Back</source><translation>Назад</translation></message>
    <message id="cancel"><source>Cancel</source><translation>Отмена</translation></message>
    <message id="close"><source>Close</source><translation>Закрыть</translation></message>
    <message id="done"><source>Done</source><translation>Готово</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>Что-то пошло не так. Попробуйте ещё раз.</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>Открываем фото</translation></message>
    <message id="ok"><source>OK</source><translation>ОК</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>Подождите</translation></message>
</context>
</TS>
