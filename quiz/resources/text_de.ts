<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Controller</name>
    <message>
        <source>Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Quiz settings</source>
        <translation>Quiz Einstellungen</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Quiz Evaluation</source>
        <translation>Quiz Auswertung</translation>
    </message>
    <message>
        <source>Manage questions</source>
        <translation>Fragen verwalten</translation>
    </message>
    <message>
        <source>Add questions</source>
        <translation>Fragen hinzufügen</translation>
    </message>
    <message>
        <source>Add questions per CSV-file</source>
        <translation>Fragen hinzufügen per CSV-Datei</translation>
    </message>
    <message>
        <source>Delete questions</source>
        <translation>Fragen löschen</translation>
    </message>
    <message>
        <source>Do you want to cancel the quiz?</source>
        <translation>Willst du wirklich das Quiz abbrechen?</translation>
    </message>
    <message>
        <source>Database editor</source>
        <translation>Datenbank-Editor</translation>
    </message>
    <message>
        <source>The database editor could not be started. The program "quillstone" must stand beside this program or in its working directory.</source>
        <translation>Der Datenbank-Editor konnte nicht gestartet werden. Das Programm "quillstone" muss neben diesem Programm oder in seinem Arbeitsverzeichnis liegen.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Start quiz</source>
        <translation>Quiz &amp;starten</translation>
    </message>
    <message>
        <source>Manage questions</source>
        <translation>Fragen verwalten</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Be&amp;enden</translation>
    </message>
</context>
</TS>
