<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>AddAnswerWidget</name>
    <message>
        <source>Answer true</source>
        <translation>Answer true</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Answer:</translation>
    </message>
    <message>
        <source>Explanation:</source>
        <translation>Explanation:</translation>
    </message>
</context>
<context>
    <name>AddQuestion</name>
    <message>
        <source>Categories:</source>
        <translation>Categories:</translation>
    </message>
    <message>
        <source>Add new category:</source>
        <translation>Add new category:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Question:</translation>
    </message>
    <message>
        <source>Answer 1:</source>
        <translation>Answer 1:</translation>
    </message>
    <message>
        <source>Answer 2:</source>
        <translation>Answer 2:</translation>
    </message>
    <message>
        <source>Answer 3:</source>
        <translation>Answer 3:</translation>
    </message>
    <message>
        <source>Answer 4:</source>
        <translation>Answer 4:</translation>
    </message>
    <message>
        <source>Back to &amp;manage questions</source>
        <translation>Back to &amp;manage questions</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>The question could not be stored; nothing was changed. %1</source>
        <translation>The question could not be stored; nothing was changed. %1</translation>
    </message>
    <message>
        <source>Add questions</source>
        <translation>Add questions</translation>
    </message>
    <message>
        <source>The question was added.</source>
        <translation>The question was added.</translation>
    </message>
</context>
<context>
    <name>AddQuestionsPerFile</name>
    <message>
        <source>Open CSV-file here!
This is a CSV template:
Delimiter: ; (semicolon)
If explanation is set, the answer is correct.</source>
        <translation>Open CSV-file here!
This is a CSV template:
Delimiter: ; ( semicolon )
If explanation is set, the answer is correct.</translation>
    </message>
    <message>
        <source>CSV-file is incorrect!</source>
        <translation>CSV-file is incorrect!</translation>
    </message>
    <message>
        <source>Number of questions:</source>
        <translation>Number of questions:</translation>
    </message>
    <message>
        <source>Back to &amp;manage questions</source>
        <translation>Back to &amp;manage questions</translation>
    </message>
    <message>
        <source>&amp;Open file</source>
        <translation>&amp;Open file</translation>
    </message>
    <message>
        <source>&amp;Add values</source>
        <translation>&amp;Add values</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Open file...</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The questions could not be stored; nothing was changed. %1</source>
        <translation>The questions could not be stored; nothing was changed. %1</translation>
    </message>
    <message>
        <source>Import questions</source>
        <translation>Import questions</translation>
    </message>
    <message>
        <source>Questions imported: %1</source>
        <translation>Questions imported: %1</translation>
    </message>
</context>
<context>
    <name>AnswerExplanationWidget</name>
    <message>
        <source>You answered the question correctly!</source>
        <translation>You answered the question correctly!</translation>
    </message>
    <message>
        <source>You answered the question wrongly!</source>
        <translation>You answered the question wrongly!</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the whole texts</source>
        <translation>Show the whole texts</translation>
    </message>
</context>
<context>
    <name>BankWatch</name>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 is no longer there.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has not answered for %n second(s).</source>
        <translation>
            <numerusform>%1 has not answered for %n second.</numerusform>
            <numerusform>%1 has not answered for %n seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CancelWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>CheckListModel</name>
    <message>
        <source>There is nothing to show!</source>
        <translation>There is nothing to show!</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Heading</translation>
    </message>
</context>
<context>
    <name>Controller</name>
    <message>
        <source>Review answers</source>
        <translation>Review answers</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Quiz settings</source>
        <translation>Quiz settings</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Quiz Evaluation</source>
        <translation>Quiz Evaluation</translation>
    </message>
    <message>
        <source>Manage questions</source>
        <translation>Manage questions</translation>
    </message>
    <message>
        <source>Add questions</source>
        <translation>Add questions</translation>
    </message>
    <message>
        <source>Add questions per CSV-file</source>
        <translation>Add questions per CSV-file</translation>
    </message>
    <message>
        <source>Delete questions</source>
        <translation>Delete questions</translation>
    </message>
    <message>
        <source>Do you want to cancel the quiz?</source>
        <translation>Do you want to cancel the quiz?</translation>
    </message>
    <message>
        <source>Database editor</source>
        <translation>Database editor</translation>
    </message>
    <message>
        <source>The database editor could not be started. The program &quot;quillstone&quot; must stand beside this program or on the PATH.</source>
        <translation>The database editor could not be started. The program &quot;quillstone&quot; must stand beside this program or on the PATH.</translation>
    </message>
    <message>
        <source>Question bank</source>
        <translation>Question bank</translation>
    </message>
    <message>
        <source>The question bank is unavailable.</source>
        <translation>The question bank is unavailable.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>The language could not be stored; it is used until the program ends. %1</source>
        <translation>The language could not be stored; it is used until the program ends. %1</translation>
    </message>
    <message>
        <source>The quiz settings could not be stored; they are used until the program ends. %1</source>
        <translation>The quiz settings could not be stored; they are used until the program ends. %1</translation>
    </message>
    <message>
        <source>Changes cannot be stored in %1.</source>
        <translation>Changes cannot be stored in %1.</translation>
    </message>
    <message>
        <source>The question bank %1 cannot be read, so what was asked for cannot be shown.</source>
        <translation>The question bank %1 cannot be read, so what was asked for cannot be shown.</translation>
    </message>
    <message>
        <source>The answers given could not be kept: %1</source>
        <translation>The answers given could not be kept: %1</translation>
    </message>
    <message>
        <source>The questions answered so far are kept in your results.</source>
        <translation>The questions answered so far are kept in your results.</translation>
    </message>
    <message>
        <source>My results</source>
        <translation>My results</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Time: </source>
        <translation>Time: </translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>%1 is too large: %2 MiB, at most %3 MiB can be read.</source>
        <translation>%1 is too large: %2 MiB, at most %3 MiB can be read.</translation>
    </message>
    <message>
        <source>%1: the file cannot be opened (%2).</source>
        <translation>%1: the file cannot be opened (%2).</translation>
    </message>
    <message>
        <source>%1, line %2: the file is UTF-8 with a damaged character there.</source>
        <translation>%1, line %2: the file is UTF-8 with a damaged character there.</translation>
    </message>
    <message>
        <source>%1, line %2: the file holds a NUL character there, so it is no text file.</source>
        <translation>%1, line %2: the file holds a NUL character there, so it is no text file.</translation>
    </message>
    <message>
        <source>%1, line %2: a quoted field starts on this line and is never closed.</source>
        <translation>%1, line %2: a quoted field starts on this line and is never closed.</translation>
    </message>
    <message>
        <source>%1, line %2: this line holds column titles, but the quiz layout has no header row: it would be read as a question and shift every line after it. Delete the line.</source>
        <translation>%1, line %2: this line holds column titles, but the quiz layout has no header row: it would be read as a question and shift every line after it. Delete the line.</translation>
    </message>
    <message>
        <source>%1, line %2: the fields are separated by %3, not by &quot;;&quot;. Save the sheet again as CSV with &quot;;&quot; as the field separator (in LibreOffice Calc: File, Save As, Text CSV, Edit filter settings).</source>
        <translation>%1, line %2: the fields are separated by %3, not by &quot;;&quot;. Save the sheet again as CSV with &quot;;&quot; as the field separator (in LibreOffice Calc: File, Save As, Text CSV, Edit filter settings).</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabs</translation>
    </message>
</context>
<context>
    <name>DatabaseLumoraApp</name>
    <message>
        <source>The question bank %1 cannot be used: the tables %2 are missing.</source>
        <translation>The question bank %1 cannot be used: the tables %2 are missing.</translation>
    </message>
    <message>
        <source>The question bank %1 cannot be opened.</source>
        <translation>The question bank %1 cannot be opened.</translation>
    </message>
    <message>
        <source>The question bank %1 cannot be used.</source>
        <translation>The question bank %1 cannot be used.</translation>
    </message>
    <message>
        <source>The question bank %1 stores the language id %2 for its texts, which is none of its languages, so no text can be shown. Choose a language in the main menu.</source>
        <translation>The question bank %1 stores the language id %2 for its texts, which is none of its languages, so no text can be shown. Choose a language in the main menu.</translation>
    </message>
    <message>
        <source>The question bank %1 holds code that neither this program nor the editor makes, and that is never run: %2.</source>
        <translation>The question bank %1 holds code that neither this program nor the editor makes, and that is never run: %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseProvisioning</name>
    <message>
        <source>%1 is not a regular file; its permissions were left as they are.</source>
        <translation>%1 is not a regular file; its permissions were left as they are.</translation>
    </message>
</context>
<context>
    <name>DeleteQuestion</name>
    <message>
        <source>Selected questions:</source>
        <translation>Selected questions:</translation>
    </message>
    <message>
        <source>Back to manage questions</source>
        <translation>Back to manage questions</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete questions</source>
        <translation>Delete questions</translation>
    </message>
    <message>
        <source>The questions could not be deleted; all of them are kept. %1</source>
        <translation>The questions could not be deleted; all of them are kept. %1</translation>
    </message>
    <message>
        <source>Delete the chosen questions with their answers? Questions: %1</source>
        <translation>Delete the chosen questions with their answers? Questions: %1</translation>
    </message>
    <message>
        <source>Questions deleted: %1</source>
        <translation>Questions deleted: %1</translation>
    </message>
    <message>
        <source>Questions to delete</source>
        <translation>Questions to delete</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
</context>
<context>
    <name>LocalQuizSettings</name>
    <message>
        <source>The settings file %1 cannot be written; the choice is used until the program ends.</source>
        <translation>The settings file %1 cannot be written; the choice is used until the program ends.</translation>
    </message>
</context>
<context>
    <name>LockWaitLine</name>
    <message>
        <source>Waiting for another program that is using the question bank ...</source>
        <translation>Waiting for another program that is using the question bank ...</translation>
    </message>
</context>
<context>
    <name>ManageQuestionsMenu</name>
    <message>
        <source>Database editor ( recommended ):</source>
        <translation>Database editor ( recommended ):</translation>
    </message>
    <message>
        <source>Database editor</source>
        <translation>Database editor</translation>
    </message>
    <message>
        <source>Add questions</source>
        <translation>Add questions</translation>
    </message>
    <message>
        <source>Import questions via CSV-File</source>
        <translation>Import questions via CSV-file</translation>
    </message>
    <message>
        <source>Export all questions as CSV-file</source>
        <translation>Export all questions as CSV-file</translation>
    </message>
    <message>
        <source>Delete questions</source>
        <translation>Delete questions</translation>
    </message>
    <message>
        <source>Back to &amp;menu</source>
        <translation>Back to &amp;menu</translation>
    </message>
    <message>
        <source>Export questions...</source>
        <translation>Export questions...</translation>
    </message>
    <message>
        <source>Questions exported: %1 (%2)</source>
        <translation>Questions exported: %1 (%2)</translation>
    </message>
    <message>
        <source>Left out, as a question of the file has four answers: %1</source>
        <translation>Left out, as a question of the file has four answers: %1</translation>
    </message>
</context>
<context>
    <name>ManagementPassword</name>
    <message>
        <source>The password must not be empty.</source>
        <translation>The password must not be empty.</translation>
    </message>
    <message>
        <source>The password library cannot be started.</source>
        <translation>The password library cannot be started.</translation>
    </message>
    <message>
        <source>Not enough memory to hash the password.</source>
        <translation>Not enough memory to hash the password.</translation>
    </message>
    <message>
        <source>%1 cannot be read or holds no password, so no password is accepted. Set a new one with lumoraquiz --set-password.</source>
        <translation>%1 cannot be read or holds no password, so no password is accepted. Set a new one with lumoraquiz --set-password.</translation>
    </message>
    <message>
        <source>The password must not hold a NUL character: it could never be typed.</source>
        <translation>The password must not hold a NUL character: it could never be typed.</translation>
    </message>
    <message>
        <source>%1 is a link; the password is stored only in a file of its own. Nothing was changed.</source>
        <translation>%1 is a link; the password is stored only in a file of its own. Nothing was changed.</translation>
    </message>
    <message>
        <source>%1 is not a regular file. Nothing was changed.</source>
        <translation>%1 is not a regular file. Nothing was changed.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Nothing was changed.</source>
        <translation>%1 cannot be written. Nothing was changed.</translation>
    </message>
    <message>
        <source>The new password is in force, but others may be able to read %1: its permissions could not be set to its owner&apos;s alone.</source>
        <translation>The new password is in force, but others may be able to read %1: its permissions could not be set to its owner&apos;s alone.</translation>
    </message>
    <message>
        <source>%1 held lines that could not be read; they were dropped.</source>
        <translation>%1 held lines that could not be read; they were dropped.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Start quiz</source>
        <translation>&amp;Start quiz</translation>
    </message>
    <message>
        <source>Manage questions</source>
        <translation>Manage questions</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>Show the quiz in German</source>
        <translation>Show the quiz in German</translation>
    </message>
    <message>
        <source>Show the quiz in English</source>
        <translation>Show the quiz in English</translation>
    </message>
    <message>
        <source>Show the quiz in Estonian</source>
        <translation>Show the quiz in Estonian</translation>
    </message>
    <message>
        <source>My &amp;results</source>
        <translation>My &amp;results</translation>
    </message>
</context>
<context>
    <name>MultiLanguageEdit</name>
    <message>
        <source>German:</source>
        <translation>German:</translation>
    </message>
    <message>
        <source>English:</source>
        <translation>English:</translation>
    </message>
    <message>
        <source>Estonian:</source>
        <translation>Estonian:</translation>
    </message>
</context>
<context>
    <name>PasswordCheck</name>
    <message>
        <source>Please enter the right password!</source>
        <translation>Please enter the right password!</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>Manage questions</source>
        <translation>Manage questions</translation>
    </message>
</context>
<context>
    <name>QuestionAnswerWidget</name>
    <message>
        <source>Show the whole texts</source>
        <translation>Show the whole texts</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Right answer</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Wrong answer</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>Question:</source>
        <translation>Question:</translation>
    </message>
    <message>
        <source>Current category:</source>
        <translation>Current category:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>Explanation </source>
        <translation>Explanation </translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>QuizCsvReader</name>
    <message>
        <source>No file was chosen.</source>
        <translation>No file was chosen.</translation>
    </message>
    <message>
        <source>%1, line %2: %3 fields. A line needs 3 fields, or 6 for a right answer; empty fields do not count.</source>
        <translation>%1, line %2: %3 fields. A line needs 3 fields, or 6 for a right answer; empty fields do not count.</translation>
    </message>
    <message>
        <source>%1, line %2: the file ends after %3 of the 6 lines of this question.</source>
        <translation>%1, line %2: the file ends after %3 of the 6 lines of this question.</translation>
    </message>
</context>
<context>
    <name>QuizCsvWriter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <source>The questions cannot be read, so nothing was exported and %1 was left as it was. %2</source>
        <translation>The questions cannot be read, so nothing was exported and %1 was left as it was. %2</translation>
    </message>
    <message>
        <source>%1 is the question bank itself; nothing was exported.</source>
        <translation>%1 is the question bank itself; nothing was exported.</translation>
    </message>
</context>
<context>
    <name>QuizEvaluation</name>
    <message>
        <source>Repeat wrong answers</source>
        <translation>Repeat wrong answers</translation>
    </message>
    <message>
        <source>Review answers</source>
        <translation>Review answers</translation>
    </message>
    <message>
        <source>Quiz settings:</source>
        <translation>Quiz settings:</translation>
    </message>
    <message>
        <source>Number of questions:</source>
        <translation>Number of questions:</translation>
    </message>
    <message>
        <source>Time per question:</source>
        <translation>Time per question:</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Categories:</translation>
    </message>
    <message>
        <source>Quiz evaluation:</source>
        <translation>Quiz evaluation:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Correct:</translation>
    </message>
    <message>
        <source>Correct ( in % ):</source>
        <translation>Correct ( in % ):</translation>
    </message>
    <message>
        <source>Total time:</source>
        <translation>Total time:</translation>
    </message>
    <message>
        <source>Average time per question:</source>
        <translation>Average time per question:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>Back to menu</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) were left out: deleted while the quiz ran.</source>
        <translation>
            <numerusform>%n question was left out: deleted while the quiz ran.</numerusform>
            <numerusform>%n questions were left out: deleted while the quiz ran.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results could not be kept in the question bank: %1</source>
        <translation>The results could not be kept in the question bank: %1</translation>
    </message>
</context>
<context>
    <name>QuizReview</name>
    <message>
        <source>time out</source>
        <translation>time out</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Question %1 / %2: %3</source>
        <translation>Question %1 / %2: %3</translation>
    </message>
    <message>
        <source>Back to evaluation</source>
        <translation>Back to evaluation</translation>
    </message>
    <message>
        <source>Your answers</source>
        <translation>Your answers</translation>
    </message>
</context>
<context>
    <name>QuizSettings</name>
    <message>
        <source>Number of questions:</source>
        <translation>Number of questions:</translation>
    </message>
    <message>
        <source>Time per question:</source>
        <translation>Time per question:</translation>
    </message>
    <message>
        <source>Time enable</source>
        <translation>Time enable</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Categories:</translation>
    </message>
    <message>
        <source>Back to &amp;menu</source>
        <translation>Back to &amp;menu</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Quiz settings</source>
        <translation>Quiz settings</translation>
    </message>
    <message>
        <source>There are no questions in the chosen categories.</source>
        <translation>There are no questions in the chosen categories.</translation>
    </message>
    <message>
        <source>&amp;Name (optional):</source>
        <translation>&amp;Name (optional):</translation>
    </message>
    <message>
        <source>&amp;Forget my results</source>
        <translation>&amp;Forget my results</translation>
    </message>
    <message>
        <source>Shown with your results to whoever keeps the question bank. Without a name, your results are kept under a number this computer made for you.</source>
        <translation>Shown with your results to whoever keeps the question bank. Without a name, your results are kept under a number this computer made for you.</translation>
    </message>
    <message>
        <source>The name cannot be kept: the settings file cannot be written.</source>
        <translation>The name cannot be kept: the settings file cannot be written.</translation>
    </message>
    <message>
        <source>Your results are deleted.</source>
        <translation>Your results are deleted.</translation>
    </message>
    <message>
        <source>Your results could not be deleted: %1</source>
        <translation>Your results could not be deleted: %1</translation>
    </message>
    <message>
        <source>&amp;Practise weak questions</source>
        <translation>&amp;Practise weak questions</translation>
    </message>
    <message>
        <source>Asks first what you answered wrongly or too late, then what you were never asked, then the rest.</source>
        <translation>Asks first what you answered wrongly or too late, then what you were never asked, then the rest.</translation>
    </message>
    <message>
        <source>The choice cannot be kept: the settings file cannot be written.</source>
        <translation>The choice cannot be kept: the settings file cannot be written.</translation>
    </message>
    <message>
        <source>Delete all results of your quizzes from the question bank: those of this computer and, with a name, those under your name?</source>
        <translation>Delete all results of your quizzes from the question bank: those of this computer and, with a name, those under your name?</translation>
    </message>
</context>
<context>
    <name>RadioButtonSelection</name>
    <message>
        <source>There is nothing to show!</source>
        <translation>There is nothing to show!</translation>
    </message>
</context>
<context>
    <name>RedMark</name>
    <message>
        <source>Missing input</source>
        <translation>Missing input</translation>
    </message>
</context>
<context>
    <name>ShownText</name>
    <message>
        <source>Whole text</source>
        <translation>Whole text</translation>
    </message>
</context>
<context>
    <name>SqlFailure</name>
    <message>
        <source>The database gave no reason.</source>
        <translation>The database gave no reason.</translation>
    </message>
</context>
<context>
    <name>TransactionGuard</name>
    <message numerus="yes">
        <source>Another program has been writing to the question bank for %n minute(s); try again when it has finished.</source>
        <translation>
            <numerusform>Another program has been writing to the question bank for %n minute; try again when it has finished.</numerusform>
            <numerusform>Another program has been writing to the question bank for %n minutes; try again when it has finished.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MyResults</name>
    <message>
        <source>My results</source>
        <translation>My results</translation>
    </message>
    <message>
        <source>No results yet: they are kept from your first quiz on.</source>
        <translation>No results yet: they are kept from your first quiz on.</translation>
    </message>
    <message>
        <source>Back to &amp;menu</source>
        <translation>Back to &amp;menu</translation>
    </message>
    <message>
        <source>Your quizzes</source>
        <translation>Your quizzes</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>ProgressCharts</name>
    <message>
        <source>No quizzes yet.</source>
        <translation>No quizzes yet.</translation>
    </message>
    <message>
        <source>%1: %2 right.</source>
        <translation>%1: %2 right.</translation>
    </message>
    <message>
        <source>%1: %2 to %3 right, the latest %4.</source>
        <translation>%1: %2 to %3 right, the latest %4.</translation>
    </message>
    <message>
        <source>Right in each category, all your quizzes</source>
        <translation>Right in each category, all your quizzes</translation>
    </message>
    <message>
        <source>No categories yet.</source>
        <translation>No categories yet.</translation>
    </message>
    <message numerus="yes">
        <source>Your last %n quizzes</source>
        <translation>
            <numerusform>Your last quiz</numerusform>
            <numerusform>Your last %n quizzes</numerusform>
        </translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% right</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
</context>
</TS>
