<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="apply"><source>Apply</source><translation>Apply</translation></message>
    <message id="back"><source>Back</source><translation>Back</translation></message>
    <message id="cancel"><source>Cancel</source><translation>Cancel</translation></message>
    <message id="close"><source>Close</source><translation>Close</translation></message>
    <message id="done"><source>Done</source><translation>Done</translation></message>
    <message id="error_try_again"><source>Something went wrong. Please try again.</source><translation>Something went wrong. Please try again.</translation></message>
    <message id="fetching_image"><source>Opening the photo</source><translation>Opening the photo</translation></message>
    <message id="ok"><source>OK</source><translation>OK</translation></message>
    <message id="please_wait"><source>Please wait</source><translation>Please wait</translation></message>
</context>
</TS>
