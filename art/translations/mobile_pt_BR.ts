<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="apply"><source>Apply</source><translation>Aplicar</translation></message>
    <message id="back"><source>Back</source><translation>Voltar</translation></message>
    <message id="cancel"><source>Cancel</source><translation>Cancelar</translation></message>
    <message id="close"><source>Close</source><translation>Fechar</translation></message>
    <message id="done"><source>Done</source><translation>Concluído</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>Algo deu errado. Tente novamente.</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>Abrindo a foto</translation></message>
    <message id="ok"><source>OK</source><translation>OK</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>Aguarde</translation></message>
</context>
</TS>
