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
<context>
    <name>RadioButtonSelection</name>
    <message>
        <source>There is nothing to show!</source>
        <translation>Es gibt nichts zum anzeigen!</translation>
    </message>
</context>
<context>
    <name>CheckBoxSelection</name>
    <message>
        <source>There is nothing to show!</source>
        <translation>Es gibt nichts zum anzeigen!</translation>
    </message>
</context>
<context>
    <name>QuizSettings</name>
    <message>
        <source>Number of questions:</source>
        <translation>Anzahl der Fragen:</translation>
    </message>
    <message>
        <source>Time per question:</source>
        <translation>Zeit pro Frage:</translation>
    </message>
    <message>
        <source>Time enable</source>
        <translation>Zeit aktivieren</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Kategorien:</translation>
    </message>
    <message>
        <source>Back to &amp;menu</source>
        <translation>Zurück zum &amp;Menü</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Time: </source>
        <translation>Zeit:</translation>
    </message>
</context>
<context>
    <name>CancelWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>Question:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Current category:</source>
        <translation>Aktuelle Kategorie:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>Explanation </source>
        <translation>Erklärung </translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnswerExplanationWidget</name>
    <message>
        <source>You answered the question correctly!</source>
        <translation>Du hast die Frage richtig beantwortet!</translation>
    </message>
    <message>
        <source>You answered the question wrongly!</source>
        <translation>Du hast die Frage falsch beantwortet!</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuizEvaluation</name>
    <message>
        <source>Quiz settings:</source>
        <translation>Quiz Einstellungen:</translation>
    </message>
    <message>
        <source>Number of questions:</source>
        <translation>Anzahl der Fragen:</translation>
    </message>
    <message>
        <source>Time per question:</source>
        <translation>Zeit pro Frage:</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Kategorien:</translation>
    </message>
    <message>
        <source>Quiz evaluation:</source>
        <translation>Quiz Auswertung:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Korrekt:</translation>
    </message>
    <message>
        <source>Correct ( in % ):</source>
        <translation>Korrekt ( in % ):</translation>
    </message>
    <message>
        <source>Total time:</source>
        <translation>Gesamtzeit:</translation>
    </message>
    <message>
        <source>Average time per question:</source>
        <translation>Durschnittliche Zeit pro Frage:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustarten</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
