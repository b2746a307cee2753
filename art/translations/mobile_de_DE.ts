<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="apply"><source>Apply</source><translation>Anwenden</translation></message>
    <message id="back"><source>Back</source><translation>Zurück</translation></message>
    <message id="cancel"><source>Cancel</source><translation>Abbrechen</translation></message>
    <message id="close"><source>Close</source><translation>Schließen</translation></message>
    <message id="done"><source>Done</source><translation>Fertig</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>Etwas ist schiefgelaufen. Bitte versuche es erneut.</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>Foto wird geöffnet</translation></message>
    <message id="ok"><source>OK</source><translation>OK</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>Bitte warten</translation></message>
</context>
</TS>
