<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="apply"><source>Apply</source><translation>Applica</translation></message>
    <message id="back"><source>Back</source><translation>Indietro</translation></message>
    <message id="cancel"><source>Cancel</source><translation>Annulla</translation></message>
    <message id="close"><source>Close</source><translation>Chiudi</translation></message>
    <message id="done"><source>Done</source><translation>Fatto</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>Qualcosa è andato storto. Riprova.</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>Apertura della foto</translation></message>
    <message id="ok"><source>OK</source><translation>OK</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>Attendi</translation></message>
</context>
</TS>
