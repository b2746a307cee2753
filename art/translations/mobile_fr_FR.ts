<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="apply"><source>Apply</source><translation>Appliquer</translation></message>
    <message id="back"><source>Back</source><translation>Retour</translation></message>
    <message id="cancel"><source>Cancel</source><translation>Annuler</translation></message>
    <message id="close"><source>Close</source><translation>Fermer</translation></message>
    <message id="done"><source>Done</source><translation>Terminé</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>Une erreur s’est produite. Veuillez réessayer.</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>Ouverture de la photo</translation></message>
    <message id="ok"><source>OK</source><translation>OK</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>Veuillez patienter</translation></message>
</context>
</TS>
