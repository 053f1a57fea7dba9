<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddAnswerWidget</name>
    <message>
        <source>Answer true</source>
        <translation>Antwort richtig</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwort:</translation>
    </message>
    <message>
        <source>Explanation:</source>
        <translation>Erklärung:</translation>
    </message>
</context>
<context>
    <name>AddQuestion</name>
    <message>
        <source>Categories:</source>
        <translation>Kategorien:</translation>
    </message>
    <message>
        <source>Add new category:</source>
        <translation>Neue Kategorie hinzufügen:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Answer 1:</source>
        <translation>Antwort 1:</translation>
    </message>
    <message>
        <source>Answer 2:</source>
        <translation>Antwort 2:</translation>
    </message>
    <message>
        <source>Answer 3:</source>
        <translation>Antwort 3:</translation>
    </message>
    <message>
        <source>Answer 4:</source>
        <translation>Antwort 4:</translation>
    </message>
    <message>
        <source>Back to &amp;manage questions</source>
        <translation>Zurück zu Fragen &amp;verwalten</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>The question could not be stored; nothing was changed. %1</source>
        <translation>Die Frage konnte nicht gespeichert werden; nichts wurde geändert. %1</translation>
    </message>
    <message>
        <source>Add questions</source>
        <translation>Fragen hinzufügen</translation>
    </message>
    <message>
        <source>The question was added.</source>
        <translation>Die Frage wurde hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>AddQuestionsPerFile</name>
    <message>
        <source>Open CSV-file here!
This is a CSV template:
Delimiter: ; (semicolon)
If explanation is set, the answer is correct.</source>
        <translation>Öffne CSV-Datei hier!
Das ist eine CSV Vorlage:
Trennzeichen: ; ( Semikolon )
Wenn die Erklärung angegeben ist, ist die Frage richtig.</translation>
    </message>
    <message>
        <source>CSV-file is incorrect!</source>
        <translation>CSV-Datei ist fehlerhaft!</translation>
    </message>
    <message>
        <source>Number of questions:</source>
        <translation>Anzahl der Fragen:</translation>
    </message>
    <message>
        <source>Back to &amp;manage questions</source>
        <translation>Zurück zu Fragen &amp;verwalten</translation>
    </message>
    <message>
        <source>&amp;Open file</source>
        <translation>Datei &amp;öffnen</translation>
    </message>
    <message>
        <source>&amp;Add values</source>
        <translation>Werte &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Datei öffnen...</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The questions could not be stored; nothing was changed. %1</source>
        <translation>Die Fragen konnten nicht gespeichert werden; nichts wurde geändert. %1</translation>
    </message>
    <message>
        <source>Import questions</source>
        <translation>Fragen importieren</translation>
    </message>
    <message>
        <source>Questions imported: %1</source>
        <translation>Importierte Fragen: %1</translation>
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
    <message>
        <source>Show the whole texts</source>
        <translation>Ganze Texte zeigen</translation>
    </message>
</context>
<context>
    <name>BankWatch</name>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 ist nicht mehr da.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has not answered for %n second(s).</source>
        <translation>
            <numerusform>%1 hat seit %n Sekunde nicht geantwortet.</numerusform>
            <numerusform>%1 hat seit %n Sekunden nicht geantwortet.</numerusform>
        </translation>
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
    <name>CheckListModel</name>
    <message>
        <source>There is nothing to show!</source>
        <translation>Es gibt nichts zum anzeigen!</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Überschrift</translation>
    </message>
</context>
<context>
    <name>Controller</name>
    <message>
        <source>Review answers</source>
        <translation>Antworten ansehen</translation>
    </message>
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
        <source>The database editor could not be started. The program &quot;quillstone&quot; must stand beside this program or on the PATH.</source>
        <translation>Der Datenbank-Editor konnte nicht gestartet werden. Das Programm &quot;quillstone&quot; muss neben diesem Programm oder im Suchpfad (PATH) liegen.</translation>
    </message>
    <message>
        <source>Question bank</source>
        <translation>Fragenbank</translation>
    </message>
    <message>
        <source>The question bank is unavailable.</source>
        <translation>Die Fragenbank ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language could not be stored; it is used until the program ends. %1</source>
        <translation>Die Sprache konnte nicht gespeichert werden; sie gilt bis zum Ende des Programms. %1</translation>
    </message>
    <message>
        <source>The quiz settings could not be stored; they are used until the program ends. %1</source>
        <translation>Die Quiz-Einstellungen konnten nicht gespeichert werden; sie gelten bis zum Ende des Programms. %1</translation>
    </message>
    <message>
        <source>Changes cannot be stored in %1.</source>
        <translation>Änderungen können nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The question bank %1 cannot be read, so what was asked for cannot be shown.</source>
        <translation>Die Fragenbank %1 kann nicht gelesen werden, daher kann das Gewünschte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>The answers given could not be kept: %1</source>
        <translation>Die gegebenen Antworten konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The questions answered so far are kept in your results.</source>
        <translation>Die bisher beantworteten Fragen bleiben in deinen Ergebnissen.</translation>
    </message>
    <message>
        <source>My results</source>
        <translation>Meine Ergebnisse</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Time: </source>
        <translation>Zeit: </translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>%1 is too large: %2 MiB, at most %3 MiB can be read.</source>
        <translation>%1 ist zu groß: %2 MiB, höchstens %3 MiB können gelesen werden.</translation>
    </message>
    <message>
        <source>%1: the file cannot be opened (%2).</source>
        <translation>%1: Die Datei kann nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>%1, line %2: the file is UTF-8 with a damaged character there.</source>
        <translation>%1, Zeile %2: Die Datei ist UTF-8 und enthält dort ein beschädigtes Zeichen.</translation>
    </message>
    <message>
        <source>%1, line %2: the file holds a NUL character there, so it is no text file.</source>
        <translation>%1, Zeile %2: Die Datei enthält dort ein NUL-Zeichen, sie ist also keine Textdatei.</translation>
    </message>
    <message>
        <source>%1, line %2: a quoted field starts on this line and is never closed.</source>
        <translation>%1, Zeile %2: In dieser Zeile beginnt ein Feld in Anführungszeichen, das nie geschlossen wird.</translation>
    </message>
    <message>
        <source>%1, line %2: this line holds column titles, but the quiz layout has no header row: it would be read as a question and shift every line after it. Delete the line.</source>
        <translation>%1, Zeile %2: Diese Zeile enthält Spaltenüberschriften, aber das Quiz-Format hat keine Kopfzeile: Sie würde als Frage gelesen und jede folgende Zeile verschieben. Lösche die Zeile.</translation>
    </message>
    <message>
        <source>%1, line %2: the fields are separated by %3, not by &quot;;&quot;. Save the sheet again as CSV with &quot;;&quot; as the field separator (in LibreOffice Calc: File, Save As, Text CSV, Edit filter settings).</source>
        <translation>%1, Zeile %2: Die Felder sind durch %3 getrennt, nicht durch &quot;;&quot;. Speichere die Tabelle erneut als CSV mit &quot;;&quot; als Feldtrenner (in LibreOffice Calc: Datei, Speichern unter, Text CSV, Filtereinstellungen bearbeiten).</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>Tabulatoren</translation>
    </message>
</context>
<context>
    <name>DatabaseLumoraApp</name>
    <message>
        <source>The question bank %1 cannot be used: the tables %2 are missing.</source>
        <translation>Die Fragenbank %1 kann nicht verwendet werden: die Tabellen %2 fehlen.</translation>
    </message>
    <message>
        <source>The question bank %1 cannot be opened.</source>
        <translation>Die Fragenbank %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The question bank %1 cannot be used.</source>
        <translation>Die Fragenbank %1 kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The question bank %1 stores the language id %2 for its texts, which is none of its languages, so no text can be shown. Choose a language in the main menu.</source>
        <translation>Die Fragenbank %1 speichert für ihre Texte die Sprachnummer %2, die keine ihrer Sprachen ist, daher kann kein Text angezeigt werden. Wähle im Hauptmenü eine Sprache.</translation>
    </message>
    <message>
        <source>The question bank %1 holds code that neither this program nor the editor makes, and that is never run: %2.</source>
        <translation>Die Fragenbank %1 enthält Code, den weder dieses Programm noch der Editor anlegt und der nie ausgeführt wird: %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseProvisioning</name>
    <message>
        <source>%1 is not a regular file; its permissions were left as they are.</source>
        <translation>%1 ist keine gewöhnliche Datei; ihre Zugriffsrechte blieben unverändert.</translation>
    </message>
</context>
<context>
    <name>DeleteQuestion</name>
    <message>
        <source>Selected questions:</source>
        <translation>Ausgewählte Fragen:</translation>
    </message>
    <message>
        <source>Back to manage questions</source>
        <translation>Zurück zu Fragen verwalten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete questions</source>
        <translation>Fragen löschen</translation>
    </message>
    <message>
        <source>The questions could not be deleted; all of them are kept. %1</source>
        <translation>Die Fragen konnten nicht gelöscht werden; alle bleiben erhalten. %1</translation>
    </message>
    <message>
        <source>Delete the chosen questions with their answers? Questions: %1</source>
        <translation>Die gewählten Fragen mit ihren Antworten löschen? Fragen: %1</translation>
    </message>
    <message>
        <source>Questions deleted: %1</source>
        <translation>Gelöschte Fragen: %1</translation>
    </message>
    <message>
        <source>Questions to delete</source>
        <translation>Zu löschende Fragen</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
</context>
<context>
    <name>LocalQuizSettings</name>
    <message>
        <source>The settings file %1 cannot be written; the choice is used until the program ends.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden; die Auswahl gilt, bis das Programm endet.</translation>
    </message>
</context>
<context>
    <name>LockWaitLine</name>
    <message>
        <source>Waiting for another program that is using the question bank ...</source>
        <translation>Warte auf ein anderes Programm, das die Fragenbank gerade benutzt ...</translation>
    </message>
</context>
<context>
    <name>ManageQuestionsMenu</name>
    <message>
        <source>Database editor ( recommended ):</source>
        <translation>Datenbank Editor ( empfohlen ):</translation>
    </message>
    <message>
        <source>Database editor</source>
        <translation>Datenbank Editor</translation>
    </message>
    <message>
        <source>Add questions</source>
        <translation>Fragen hinzufügen</translation>
    </message>
    <message>
        <source>Import questions via CSV-File</source>
        <translation>Importiere Fragen via CSV-Datei</translation>
    </message>
    <message>
        <source>Export all questions as CSV-file</source>
        <translation>Exportiere alle Fragen als CSV-Datei</translation>
    </message>
    <message>
        <source>Delete questions</source>
        <translation>Fragen löschen</translation>
    </message>
    <message>
        <source>Back to &amp;menu</source>
        <translation>Zurück zum &amp;Menü</translation>
    </message>
    <message>
        <source>Export questions...</source>
        <translation>Fragen exportieren...</translation>
    </message>
    <message>
        <source>Questions exported: %1 (%2)</source>
        <translation>Exportierte Fragen: %1 (%2)</translation>
    </message>
    <message>
        <source>Left out, as a question of the file has four answers: %1</source>
        <translation>Ausgelassen, weil eine Frage der Datei vier Antworten hat: %1</translation>
    </message>
</context>
<context>
    <name>ManagementPassword</name>
    <message>
        <source>The password must not be empty.</source>
        <translation>Das Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The password library cannot be started.</source>
        <translation>Die Passwort-Bibliothek kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Not enough memory to hash the password.</source>
        <translation>Nicht genug Speicher, um das Passwort zu hashen.</translation>
    </message>
    <message>
        <source>%1 cannot be read or holds no password, so no password is accepted. Set a new one with lumoraquiz --set-password.</source>
        <translation>%1 kann nicht gelesen werden oder enthält kein Passwort, daher wird kein Passwort angenommen. Setze ein neues mit lumoraquiz --set-password.</translation>
    </message>
    <message>
        <source>The password must not hold a NUL character: it could never be typed.</source>
        <translation>Das Passwort darf kein NUL-Zeichen enthalten: es könnte nie eingegeben werden.</translation>
    </message>
    <message>
        <source>%1 is a link; the password is stored only in a file of its own. Nothing was changed.</source>
        <translation>%1 ist eine Verknüpfung; das Passwort wird nur in einer eigenen Datei gespeichert. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 is not a regular file. Nothing was changed.</source>
        <translation>%1 ist keine gewöhnliche Datei. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Nothing was changed.</source>
        <translation>%1 kann nicht geschrieben werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The new password is in force, but others may be able to read %1: its permissions could not be set to its owner&apos;s alone.</source>
        <translation>Das neue Passwort gilt, aber andere können %1 womöglich lesen: die Rechte konnten nicht auf den Eigentümer allein gesetzt werden.</translation>
    </message>
    <message>
        <source>%1 held lines that could not be read; they were dropped.</source>
        <translation>%1 enthielt Zeilen, die nicht gelesen werden konnten; sie wurden verworfen.</translation>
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
    <message>
        <source>Show the quiz in German</source>
        <translation>Das Quiz auf Deutsch zeigen</translation>
    </message>
    <message>
        <source>Show the quiz in English</source>
        <translation>Das Quiz auf Englisch zeigen</translation>
    </message>
    <message>
        <source>Show the quiz in Estonian</source>
        <translation>Das Quiz auf Estnisch zeigen</translation>
    </message>
    <message>
        <source>My &amp;results</source>
        <translation>Meine Er&amp;gebnisse</translation>
    </message>
</context>
<context>
    <name>MultiLanguageEdit</name>
    <message>
        <source>German:</source>
        <translation>Deutsch:</translation>
    </message>
    <message>
        <source>English:</source>
        <translation>Englisch:</translation>
    </message>
    <message>
        <source>Estonian:</source>
        <translation>Estnisch:</translation>
    </message>
</context>
<context>
    <name>PasswordCheck</name>
    <message>
        <source>Please enter the right password!</source>
        <translation>Bitte geben das richtige Passwort ein!</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Manage questions</source>
        <translation>Fragen verwalten</translation>
    </message>
</context>
<context>
    <name>QuestionAnswerWidget</name>
    <message>
        <source>Show the whole texts</source>
        <translation>Ganze Texte zeigen</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Falsche Antwort</translation>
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
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>QuizCsvReader</name>
    <message>
        <source>No file was chosen.</source>
        <translation>Es wurde keine Datei ausgewählt.</translation>
    </message>
    <message>
        <source>%1, line %2: %3 fields. A line needs 3 fields, or 6 for a right answer; empty fields do not count.</source>
        <translation>%1, Zeile %2: %3 Felder. Eine Zeile braucht 3 Felder, bei einer richtigen Antwort 6; leere Felder zählen nicht.</translation>
    </message>
    <message>
        <source>%1, line %2: the file ends after %3 of the 6 lines of this question.</source>
        <translation>%1, Zeile %2: Die Datei endet nach %3 der 6 Zeilen dieser Frage.</translation>
    </message>
</context>
<context>
    <name>QuizCsvWriter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The questions cannot be read, so nothing was exported and %1 was left as it was. %2</source>
        <translation>Die Fragen können nicht gelesen werden, daher wurde nichts exportiert und %1 blieb unverändert. %2</translation>
    </message>
    <message>
        <source>%1 is the question bank itself; nothing was exported.</source>
        <translation>%1 ist die Fragenbank selbst; es wurde nichts exportiert.</translation>
    </message>
</context>
<context>
    <name>QuizEvaluation</name>
    <message>
        <source>Repeat wrong answers</source>
        <translation>Falsche Antworten wiederholen</translation>
    </message>
    <message>
        <source>Review answers</source>
        <translation>Antworten ansehen</translation>
    </message>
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
    <message numerus="yes">
        <source>%n question(s) were left out: deleted while the quiz ran.</source>
        <translation>
            <numerusform>%n Frage wurde ausgelassen: sie wurde während des Quiz gelöscht.</numerusform>
            <numerusform>%n Fragen wurden ausgelassen: sie wurden während des Quiz gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results could not be kept in the question bank: %1</source>
        <translation>Die Ergebnisse konnten nicht in der Fragenbank gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>QuizReview</name>
    <message>
        <source>time out</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Question %1 / %2: %3</source>
        <translation>Frage %1 / %2: %3</translation>
    </message>
    <message>
        <source>Back to evaluation</source>
        <translation>Zurück zur Auswertung</translation>
    </message>
    <message>
        <source>Your answers</source>
        <translation>Deine Antworten</translation>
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
    <message>
        <source>Quiz settings</source>
        <translation>Quiz-Einstellungen</translation>
    </message>
    <message>
        <source>There are no questions in the chosen categories.</source>
        <translation>In den gewählten Kategorien gibt es keine Fragen.</translation>
    </message>
    <message>
        <source>&amp;Name (optional):</source>
        <translation>&amp;Name (freiwillig):</translation>
    </message>
    <message>
        <source>&amp;Forget my results</source>
        <translation>Meine Ergebnisse &amp;vergessen</translation>
    </message>
    <message>
        <source>Shown with your results to whoever keeps the question bank. Without a name, your results are kept under a number this computer made for you.</source>
        <translation>Wird mit deinen Ergebnissen denen gezeigt, die die Fragenbank pflegen. Ohne Namen werden deine Ergebnisse unter einer Nummer gespeichert, die dieser Computer für dich erzeugt hat.</translation>
    </message>
    <message>
        <source>The name cannot be kept: the settings file cannot be written.</source>
        <translation>Der Name kann nicht gespeichert werden: Die Einstellungsdatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Your results are deleted.</source>
        <translation>Deine Ergebnisse sind gelöscht.</translation>
    </message>
    <message>
        <source>Your results could not be deleted: %1</source>
        <translation>Deine Ergebnisse konnten nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>&amp;Practise weak questions</source>
        <translation>Schwache Fragen &amp;üben</translation>
    </message>
    <message>
        <source>Asks first what you answered wrongly or too late, then what you were never asked, then the rest.</source>
        <translation>Fragt zuerst, was du falsch oder zu spät beantwortet hast, dann, was dir noch nie gestellt wurde, dann den Rest.</translation>
    </message>
    <message>
        <source>The choice cannot be kept: the settings file cannot be written.</source>
        <translation>Die Auswahl kann nicht gespeichert werden: Die Einstellungsdatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Delete all results of your quizzes from the question bank: those of this computer and, with a name, those under your name?</source>
        <translation>Alle Ergebnisse deiner Quizze aus der Fragenbank löschen: die dieses Computers und, mit einem Namen, die unter deinem Namen?</translation>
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
    <name>RedMark</name>
    <message>
        <source>Missing input</source>
        <translation>Fehlende Eingabe</translation>
    </message>
</context>
<context>
    <name>ShownText</name>
    <message>
        <source>Whole text</source>
        <translation>Ganzer Text</translation>
    </message>
</context>
<context>
    <name>SqlFailure</name>
    <message>
        <source>The database gave no reason.</source>
        <translation>Die Datenbank nannte keinen Grund.</translation>
    </message>
</context>
<context>
    <name>TransactionGuard</name>
    <message numerus="yes">
        <source>Another program has been writing to the question bank for %n minute(s); try again when it has finished.</source>
        <translation>
            <numerusform>Ein anderes Programm schreibt seit %n Minute in die Fragenbank; versuche es erneut, wenn es fertig ist.</numerusform>
            <numerusform>Ein anderes Programm schreibt seit %n Minuten in die Fragenbank; versuche es erneut, wenn es fertig ist.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MyResults</name>
    <message>
        <source>My results</source>
        <translation>Meine Ergebnisse</translation>
    </message>
    <message>
        <source>No results yet: they are kept from your first quiz on.</source>
        <translation>Noch keine Ergebnisse: Sie werden ab deinem ersten Quiz gespeichert.</translation>
    </message>
    <message>
        <source>Back to &amp;menu</source>
        <translation>Zurück zum &amp;Menü</translation>
    </message>
    <message>
        <source>Your quizzes</source>
        <translation>Deine Quizze</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>ProgressCharts</name>
    <message>
        <source>No quizzes yet.</source>
        <translation>Noch keine Quizze.</translation>
    </message>
    <message>
        <source>%1: %2 right.</source>
        <translation>%1: %2 richtig.</translation>
    </message>
    <message>
        <source>%1: %2 to %3 right, the latest %4.</source>
        <translation>%1: %2 bis %3 richtig, zuletzt %4.</translation>
    </message>
    <message>
        <source>Right in each category, all your quizzes</source>
        <translation>Richtig in jeder Kategorie, alle deine Quizze</translation>
    </message>
    <message>
        <source>No categories yet.</source>
        <translation>Noch keine Kategorien.</translation>
    </message>
    <message numerus="yes">
        <source>Your last %n quizzes</source>
        <translation>
            <numerusform>Dein letztes Quiz</numerusform>
            <numerusform>Deine letzten %n Quizze</numerusform>
        </translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% richtig</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
</TS>
