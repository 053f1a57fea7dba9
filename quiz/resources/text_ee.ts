<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE">
<context>
    <name>AddAnswerWidget</name>
    <message>
        <source>Answer true</source>
        <translation>õige vastus</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Vastus:</translation>
    </message>
    <message>
        <source>Explanation:</source>
        <translation>Selgitus:</translation>
    </message>
</context>
<context>
    <name>AddQuestion</name>
    <message>
        <source>Categories:</source>
        <translation type="unfinished">Kategooriad:</translation>
    </message>
    <message>
        <source>Add new category:</source>
        <translation>Lisa uus kategooria:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Küsimus:</translation>
    </message>
    <message>
        <source>Answer 1:</source>
        <translation>Vastus 1:</translation>
    </message>
    <message>
        <source>Answer 2:</source>
        <translation>Vastus 2:</translation>
    </message>
    <message>
        <source>Answer 3:</source>
        <translation>Vastus 3:</translation>
    </message>
    <message>
        <source>Answer 4:</source>
        <translation>Vastus 4:</translation>
    </message>
    <message>
        <source>Back to &amp;manage questions</source>
        <translation>Tagasi küsimuste &amp;juurde</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Lisa</translation>
    </message>
    <message>
        <source>The question could not be stored; nothing was changed. %1</source>
        <translation>Küsimust ei õnnestunud salvestada; midagi ei muudetud. %1</translation>
    </message>
    <message>
        <source>Add questions</source>
        <translation>Lisa küsimusi</translation>
    </message>
    <message>
        <source>The question was added.</source>
        <translation>Küsimus lisati.</translation>
    </message>
</context>
<context>
    <name>AddQuestionsPerFile</name>
    <message>
        <source>Open CSV-file here!
This is a CSV template:
Delimiter: ; (semicolon)
If explanation is set, the answer is correct.</source>
        <translation>Ava CSV fail siit!
See on CSV mall:
Piiritleja: ; ( semikoolon )
Kui seletus on seatud, on vastus õige.</translation>
    </message>
    <message>
        <source>CSV-file is incorrect!</source>
        <translation>CSV fail on vigane!</translation>
    </message>
    <message>
        <source>Number of questions:</source>
        <translation>Küsimuste arv:</translation>
    </message>
    <message>
        <source>Back to &amp;manage questions</source>
        <translation>Tagasi küsimuste &amp;juurde</translation>
    </message>
    <message>
        <source>&amp;Open file</source>
        <translation>&amp;Ava fail</translation>
    </message>
    <message>
        <source>&amp;Add values</source>
        <translation>&amp;Lisa väärtuseid</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Ava fail...</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The questions could not be stored; nothing was changed. %1</source>
        <translation>Küsimusi ei õnnestunud salvestada; midagi ei muudetud. %1</translation>
    </message>
    <message>
        <source>Import questions</source>
        <translation>Impordi küsimusi</translation>
    </message>
    <message>
        <source>Questions imported: %1</source>
        <translation>Imporditud küsimusi: %1</translation>
    </message>
</context>
<context>
    <name>AnswerExplanationWidget</name>
    <message>
        <source>You answered the question correctly!</source>
        <translation>Vastasid küsimusele õigesti!</translation>
    </message>
    <message>
        <source>You answered the question wrongly!</source>
        <translation>Vastasid küsimusele valesti!</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the whole texts</source>
        <translation>Näita tekste tervikuna</translation>
    </message>
</context>
<context>
    <name>BankWatch</name>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 pole enam olemas.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has not answered for %n second(s).</source>
        <translation>
            <numerusform>%1 pole %n sekundi jooksul vastanud.</numerusform>
            <numerusform>%1 pole %n sekundi jooksul vastanud.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CancelWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
</context>
<context>
    <name>CheckListModel</name>
    <message>
        <source>There is nothing to show!</source>
        <translation>Ei ole midagi näidata!</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Pealkiri</translation>
    </message>
</context>
<context>
    <name>Controller</name>
    <message>
        <source>Review answers</source>
        <translation>Vastuste ülevaade</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menüü</translation>
    </message>
    <message>
        <source>Quiz settings</source>
        <translation>Küsimustiku sätted</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Küsimustik</translation>
    </message>
    <message>
        <source>Quiz Evaluation</source>
        <translation>Küsimustiku hindamine</translation>
    </message>
    <message>
        <source>Manage questions</source>
        <translation>Halda küsimusi</translation>
    </message>
    <message>
        <source>Add questions</source>
        <translation>Lisa küsimusi</translation>
    </message>
    <message>
        <source>Add questions per CSV-file</source>
        <translation>Lisa küsimusi iga CSV faili kohta</translation>
    </message>
    <message>
        <source>Delete questions</source>
        <translation>Kustuta küsimused</translation>
    </message>
    <message>
        <source>Do you want to cancel the quiz?</source>
        <translation>Kas soovid küsimustikku katkestada?</translation>
    </message>
    <message>
        <source>Database editor</source>
        <translation>Andmebaasi redaktor</translation>
    </message>
    <message>
        <source>The database editor could not be started. The program &quot;quillstone&quot; must stand beside this program or on the PATH.</source>
        <translation>Andmebaasi redaktorit ei õnnestunud käivitada. Programm &quot;quillstone&quot; peab asuma selle programmi kõrval või otsinguteel (PATH).</translation>
    </message>
    <message>
        <source>Question bank</source>
        <translation>Küsimuste pank</translation>
    </message>
    <message>
        <source>The question bank is unavailable.</source>
        <translation>Küsimuste pank pole saadaval.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>The language could not be stored; it is used until the program ends. %1</source>
        <translation>Keelt ei õnnestunud salvestada; seda kasutatakse programmi lõpuni. %1</translation>
    </message>
    <message>
        <source>The quiz settings could not be stored; they are used until the program ends. %1</source>
        <translation>Küsimustiku sätteid ei õnnestunud salvestada; neid kasutatakse programmi lõpuni. %1</translation>
    </message>
    <message>
        <source>Changes cannot be stored in %1.</source>
        <translation>Muudatusi ei saa salvestada faili %1.</translation>
    </message>
    <message>
        <source>The question bank %1 cannot be read, so what was asked for cannot be shown.</source>
        <translation>Küsimuste panka %1 ei saa lugeda, seega ei saa soovitut näidata.</translation>
    </message>
    <message>
        <source>The answers given could not be kept: %1</source>
        <translation>Antud vastuseid ei saanud salvestada: %1</translation>
    </message>
    <message>
        <source>The questions answered so far are kept in your results.</source>
        <translation>Seni vastatud küsimused jäävad sinu tulemustesse.</translation>
    </message>
    <message>
        <source>My results</source>
        <translation>Minu tulemused</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Time: </source>
        <translation>Aeg: </translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <source>%1 is too large: %2 MiB, at most %3 MiB can be read.</source>
        <translation>%1 on liiga suur: %2 MiB, lugeda saab kuni %3 MiB.</translation>
    </message>
    <message>
        <source>%1: the file cannot be opened (%2).</source>
        <translation>%1: faili ei saa avada (%2).</translation>
    </message>
    <message>
        <source>%1, line %2: the file is UTF-8 with a damaged character there.</source>
        <translation>%1, rida %2: fail on UTF-8 ja selles kohas on rikutud märk.</translation>
    </message>
    <message>
        <source>%1, line %2: the file holds a NUL character there, so it is no text file.</source>
        <translation>%1, rida %2: failis on seal NUL-märk, seega pole see tekstifail.</translation>
    </message>
    <message>
        <source>%1, line %2: a quoted field starts on this line and is never closed.</source>
        <translation>%1, rida %2: sellel real algab jutumärkides väli, mis ei sulgu kunagi.</translation>
    </message>
    <message>
        <source>%1, line %2: this line holds column titles, but the quiz layout has no header row: it would be read as a question and shift every line after it. Delete the line.</source>
        <translation>%1, rida %2: see rida sisaldab veergude pealkirju, kuid küsimustiku vormingus päiserida ei ole: see loetaks küsimuseks ja nihutaks kõiki järgnevaid ridu. Kustuta see rida.</translation>
    </message>
    <message>
        <source>%1, line %2: the fields are separated by %3, not by &quot;;&quot;. Save the sheet again as CSV with &quot;;&quot; as the field separator (in LibreOffice Calc: File, Save As, Text CSV, Edit filter settings).</source>
        <translation>%1, rida %2: väljad on eraldatud: %3, mitte märgiga &quot;;&quot;. Salvesta tabel uuesti CSV-failina, väljade eraldajaks &quot;;&quot; (LibreOffice Calcis: Fail, Salvesta kui, Tekst CSV, Redigeeri filtri sätteid).</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabeldusmärgid</translation>
    </message>
</context>
<context>
    <name>DatabaseLumoraApp</name>
    <message>
        <source>The question bank %1 cannot be used: the tables %2 are missing.</source>
        <translation>Küsimuste panka %1 ei saa kasutada: tabelid %2 puuduvad.</translation>
    </message>
    <message>
        <source>The question bank %1 cannot be opened.</source>
        <translation>Küsimuste panka %1 ei saa avada.</translation>
    </message>
    <message>
        <source>The question bank %1 cannot be used.</source>
        <translation>Küsimuste panka %1 ei saa kasutada.</translation>
    </message>
    <message>
        <source>The question bank %1 stores the language id %2 for its texts, which is none of its languages, so no text can be shown. Choose a language in the main menu.</source>
        <translation>Küsimuste pangas %1 on tekstide keeleks salvestatud number %2, mis ei vasta ühelegi selle keelele, seega ei saa ühtegi teksti näidata. Vali peamenüüs keel.</translation>
    </message>
    <message>
        <source>The question bank %1 holds code that neither this program nor the editor makes, and that is never run: %2.</source>
        <translation>Küsimuste pank %1 sisaldab koodi, mida ei loo see programm ega redaktor ja mida kunagi ei käivitata: %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseProvisioning</name>
    <message>
        <source>%1 is not a regular file; its permissions were left as they are.</source>
        <translation>%1 ei ole tavaline fail; selle õigusi ei muudetud.</translation>
    </message>
</context>
<context>
    <name>DeleteQuestion</name>
    <message>
        <source>Selected questions:</source>
        <translation>Valitud küsimused:</translation>
    </message>
    <message>
        <source>Back to manage questions</source>
        <translation>Tagasi küsimuste juurde</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Delete questions</source>
        <translation>Kustuta küsimused</translation>
    </message>
    <message>
        <source>The questions could not be deleted; all of them are kept. %1</source>
        <translation>Küsimusi ei õnnestunud kustutada; kõik jäävad alles. %1</translation>
    </message>
    <message>
        <source>Delete the chosen questions with their answers? Questions: %1</source>
        <translation>Kas kustutada valitud küsimused koos vastustega? Küsimusi: %1</translation>
    </message>
    <message>
        <source>Questions deleted: %1</source>
        <translation>Kustutatud küsimusi: %1</translation>
    </message>
    <message>
        <source>Questions to delete</source>
        <translation>Kustutatavad küsimused</translation>
    </message>
</context>
<context>
    <name>ExportTarget</name>
    <message>
        <source>it is a folder</source>
        <translation>see on kaust</translation>
    </message>
</context>
<context>
    <name>LocalQuizSettings</name>
    <message>
        <source>The settings file %1 cannot be written; the choice is used until the program ends.</source>
        <translation>Sätete faili %1 ei saa kirjutada; valikut kasutatakse programmi lõpuni.</translation>
    </message>
</context>
<context>
    <name>LockWaitLine</name>
    <message>
        <source>Waiting for another program that is using the question bank ...</source>
        <translation>Ootan teist programmi, mis küsimuste panka kasutab ...</translation>
    </message>
</context>
<context>
    <name>ManageQuestionsMenu</name>
    <message>
        <source>Database editor ( recommended ):</source>
        <translation>Andmebaasi redigeerija ( soovitatav ):</translation>
    </message>
    <message>
        <source>Database editor</source>
        <translation>Andmebaasi redigeerija</translation>
    </message>
    <message>
        <source>Add questions</source>
        <translation>Lisa küsimusi</translation>
    </message>
    <message>
        <source>Import questions via CSV-File</source>
        <translation>Impordi küsimused CSV failist</translation>
    </message>
    <message>
        <source>Export all questions as CSV-file</source>
        <translation>Ekspordi kõik küsimused CSV failina</translation>
    </message>
    <message>
        <source>Delete questions</source>
        <translation>Kustuta küsimused</translation>
    </message>
    <message>
        <source>Back to &amp;menu</source>
        <translation>Tagasi &amp;Menüüsse</translation>
    </message>
    <message>
        <source>Export questions...</source>
        <translation>Ekspordi küsimusi...</translation>
    </message>
    <message>
        <source>Questions exported: %1 (%2)</source>
        <translation>Eksporditud küsimusi: %1 (%2)</translation>
    </message>
    <message>
        <source>Left out, as a question of the file has four answers: %1</source>
        <translation>Välja jäetud, sest faili küsimusel on neli vastust: %1</translation>
    </message>
</context>
<context>
    <name>ManagementPassword</name>
    <message>
        <source>The password must not be empty.</source>
        <translation>Parool ei tohi olla tühi.</translation>
    </message>
    <message>
        <source>The password library cannot be started.</source>
        <translation>Paroolide teeki ei saa kasutusele võtta.</translation>
    </message>
    <message>
        <source>Not enough memory to hash the password.</source>
        <translation>Parooli räsimiseks pole piisavalt mälu.</translation>
    </message>
    <message>
        <source>%1 cannot be read or holds no password, so no password is accepted. Set a new one with lumoraquiz --set-password.</source>
        <translation>Faili %1 ei saa lugeda või selles pole parooli, seega ühtegi parooli ei võeta vastu. Määra uus käsuga lumoraquiz --set-password.</translation>
    </message>
    <message>
        <source>The password must not hold a NUL character: it could never be typed.</source>
        <translation>Parool ei tohi sisaldada NUL-märki: seda ei saaks kunagi sisestada.</translation>
    </message>
    <message>
        <source>%1 is a link; the password is stored only in a file of its own. Nothing was changed.</source>
        <translation>%1 on sümbolviit; parool salvestatakse ainult eraldi faili. Midagi ei muudetud.</translation>
    </message>
    <message>
        <source>%1 is not a regular file. Nothing was changed.</source>
        <translation>%1 pole tavaline fail. Midagi ei muudetud.</translation>
    </message>
    <message>
        <source>%1 cannot be written. Nothing was changed.</source>
        <translation>Faili %1 ei saa kirjutada. Midagi ei muudetud.</translation>
    </message>
    <message>
        <source>The new password is in force, but others may be able to read %1: its permissions could not be set to its owner&apos;s alone.</source>
        <translation>Uus parool kehtib, kuid teised võivad faili %1 lugeda: selle õigusi ei saanud seada ainult omanikule.</translation>
    </message>
    <message>
        <source>%1 held lines that could not be read; they were dropped.</source>
        <translation>Failis %1 oli ridu, mida ei saanud lugeda; need jäeti välja.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Start quiz</source>
        <translation>&amp;Alusta küsimustikku</translation>
    </message>
    <message>
        <source>Manage questions</source>
        <translation>Halda küsimusi</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Välju</translation>
    </message>
    <message>
        <source>Show the quiz in German</source>
        <translation>Näita küsimustikku saksa keeles</translation>
    </message>
    <message>
        <source>Show the quiz in English</source>
        <translation>Näita küsimustikku inglise keeles</translation>
    </message>
    <message>
        <source>Show the quiz in Estonian</source>
        <translation>Näita küsimustikku eesti keeles</translation>
    </message>
    <message>
        <source>My &amp;results</source>
        <translation>Minu &amp;tulemused</translation>
    </message>
</context>
<context>
    <name>MultiLanguageEdit</name>
    <message>
        <source>German:</source>
        <translation>Saksa:</translation>
    </message>
    <message>
        <source>English:</source>
        <translation>Inglise:</translation>
    </message>
    <message>
        <source>Estonian:</source>
        <translation>Eesti:</translation>
    </message>
</context>
<context>
    <name>PasswordCheck</name>
    <message>
        <source>Please enter the right password!</source>
        <translation>Sisesta õige parool!</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Sisesta parool</translation>
    </message>
    <message>
        <source>Manage questions</source>
        <translation>Halda küsimusi</translation>
    </message>
</context>
<context>
    <name>QuestionAnswerWidget</name>
    <message>
        <source>Show the whole texts</source>
        <translation>Näita tekste tervikuna</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Õige vastus</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Vale vastus</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>Question:</source>
        <translation>Küsimus:</translation>
    </message>
    <message>
        <source>Current category:</source>
        <translation>Praegune kategooria:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>Explanation </source>
        <translation>Selgitus </translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Edasi</translation>
    </message>
</context>
<context>
    <name>QuizCsvReader</name>
    <message>
        <source>No file was chosen.</source>
        <translation>Ühtegi faili ei valitud.</translation>
    </message>
    <message>
        <source>%1, line %2: %3 fields. A line needs 3 fields, or 6 for a right answer; empty fields do not count.</source>
        <translation>%1, rida %2: %3 välja. Real peab olema 3 välja, õige vastuse puhul 6; tühje välju ei arvestata.</translation>
    </message>
    <message>
        <source>%1, line %2: the file ends after %3 of the 6 lines of this question.</source>
        <translation>%1, rida %2: fail lõpeb, kui selle küsimuse kuuest reast on olemas alles %3.</translation>
    </message>
</context>
<context>
    <name>QuizCsvWriter</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Faili %1 ei saa kirjutada: %2</translation>
    </message>
    <message>
        <source>The questions cannot be read, so nothing was exported and %1 was left as it was. %2</source>
        <translation>Küsimusi ei saa lugeda, seega ei eksporditud midagi ja %1 jäi muutmata. %2</translation>
    </message>
    <message>
        <source>%1 is the question bank itself; nothing was exported.</source>
        <translation>%1 on küsimuste pank ise; midagi ei eksporditud.</translation>
    </message>
</context>
<context>
    <name>QuizEvaluation</name>
    <message>
        <source>Repeat wrong answers</source>
        <translation>Korda valesid vastuseid</translation>
    </message>
    <message>
        <source>Review answers</source>
        <translation>Vaata vastuseid</translation>
    </message>
    <message>
        <source>Quiz settings:</source>
        <translation>Küsimustiku sätted:</translation>
    </message>
    <message>
        <source>Number of questions:</source>
        <translation>Küsimuste arv:</translation>
    </message>
    <message>
        <source>Time per question:</source>
        <translation>Aega küsimuse kohta:</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Kategooriad:</translation>
    </message>
    <message>
        <source>Quiz evaluation:</source>
        <translation>Küsimustiku hindamine:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Tõene:</translation>
    </message>
    <message>
        <source>Correct ( in % ):</source>
        <translation>Tõene ( % ):</translation>
    </message>
    <message>
        <source>Total time:</source>
        <translation>Kogu ajakulu:</translation>
    </message>
    <message>
        <source>Average time per question:</source>
        <translation>Keskmine aeg küsimuse kohta:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Piiramatu</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>Tagasi menüüsse</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Taaskäivitus</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) were left out: deleted while the quiz ran.</source>
        <translation>
            <numerusform>%n küsimus jäeti välja: see kustutati küsimustiku ajal.</numerusform>
            <numerusform>%n küsimust jäeti välja: need kustutati küsimustiku ajal.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results could not be kept in the question bank: %1</source>
        <translation>Tulemusi ei saanud küsimuste panka salvestada: %1</translation>
    </message>
</context>
<context>
    <name>QuizReview</name>
    <message>
        <source>time out</source>
        <translation>aeg sai otsa</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Vale</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Õige</translation>
    </message>
    <message>
        <source>Question %1 / %2: %3</source>
        <translation>Küsimus %1 / %2: %3</translation>
    </message>
    <message>
        <source>Back to evaluation</source>
        <translation>Tagasi hindamise juurde</translation>
    </message>
    <message>
        <source>Your answers</source>
        <translation>Sinu vastused</translation>
    </message>
</context>
<context>
    <name>QuizSettings</name>
    <message>
        <source>Number of questions:</source>
        <translation>Küsimuste arv:</translation>
    </message>
    <message>
        <source>Time per question:</source>
        <translation>Aega küsimuse kohta:</translation>
    </message>
    <message>
        <source>Time enable</source>
        <translation>Aega võimaldama</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>Kategooriad:</translation>
    </message>
    <message>
        <source>Back to &amp;menu</source>
        <translation>Tagasi &amp;menüüsse</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Alusta</translation>
    </message>
    <message>
        <source>Quiz settings</source>
        <translation>Küsimustiku sätted</translation>
    </message>
    <message>
        <source>There are no questions in the chosen categories.</source>
        <translation>Valitud kategooriates pole küsimusi.</translation>
    </message>
    <message>
        <source>&amp;Name (optional):</source>
        <translation>&amp;Nimi (vabatahtlik):</translation>
    </message>
    <message>
        <source>&amp;Forget my results</source>
        <translation>&amp;Unusta minu tulemused</translation>
    </message>
    <message>
        <source>Shown with your results to whoever keeps the question bank. Without a name, your results are kept under a number this computer made for you.</source>
        <translation>Näidatakse koos sinu tulemustega neile, kes küsimuste panka haldavad. Ilma nimeta salvestatakse sinu tulemused numbri all, mille see arvuti sulle lõi.</translation>
    </message>
    <message>
        <source>The name cannot be kept: the settings file cannot be written.</source>
        <translation>Nime ei saa salvestada: sätete faili ei saa kirjutada.</translation>
    </message>
    <message>
        <source>Your results are deleted.</source>
        <translation>Sinu tulemused on kustutatud.</translation>
    </message>
    <message>
        <source>Your results could not be deleted: %1</source>
        <translation>Sinu tulemusi ei saanud kustutada: %1</translation>
    </message>
    <message>
        <source>&amp;Practise weak questions</source>
        <translation>&amp;Harjuta nõrku küsimusi</translation>
    </message>
    <message>
        <source>Asks first what you answered wrongly or too late, then what you were never asked, then the rest.</source>
        <translation>Küsib kõigepealt seda, millele vastasid valesti või liiga hilja, siis seda, mida sinult pole veel küsitud, ja siis ülejäänut.</translation>
    </message>
    <message>
        <source>The choice cannot be kept: the settings file cannot be written.</source>
        <translation>Valikut ei saa salvestada: sätete faili ei saa kirjutada.</translation>
    </message>
    <message>
        <source>Delete all results of your quizzes from the question bank: those of this computer and, with a name, those under your name?</source>
        <translation>Kas kustutada kõik sinu küsimustike tulemused küsimuste pangast: selle arvuti omad ja, kui oled nime andnud, sinu nime all olevad?</translation>
    </message>
</context>
<context>
    <name>RadioButtonSelection</name>
    <message>
        <source>There is nothing to show!</source>
        <translation>Ei ole midagi kuvada!</translation>
    </message>
</context>
<context>
    <name>RedMark</name>
    <message>
        <source>Missing input</source>
        <translation>Puuduv sisestus</translation>
    </message>
</context>
<context>
    <name>ShownText</name>
    <message>
        <source>Whole text</source>
        <translation>Kogu tekst</translation>
    </message>
</context>
<context>
    <name>SqlFailure</name>
    <message>
        <source>The database gave no reason.</source>
        <translation>Andmebaas ei andnud põhjust.</translation>
    </message>
</context>
<context>
    <name>TransactionGuard</name>
    <message numerus="yes">
        <source>Another program has been writing to the question bank for %n minute(s); try again when it has finished.</source>
        <translation>
            <numerusform>Teine programm on küsimuste panka kirjutanud juba %n minuti; proovi uuesti, kui see on lõpetanud.</numerusform>
            <numerusform>Teine programm on küsimuste panka kirjutanud juba %n minutit; proovi uuesti, kui see on lõpetanud.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MyResults</name>
    <message>
        <source>My results</source>
        <translation>Minu tulemused</translation>
    </message>
    <message>
        <source>No results yet: they are kept from your first quiz on.</source>
        <translation>Tulemusi veel pole: neid hoitakse alates sinu esimesest küsimustikust.</translation>
    </message>
    <message>
        <source>Back to &amp;menu</source>
        <translation>Tagasi &amp;menüüsse</translation>
    </message>
    <message>
        <source>Your quizzes</source>
        <translation>Sinu küsimustikud</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Kuupäev</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategooriad</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Õigeid</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aeg</translation>
    </message>
</context>
<context>
    <name>ProgressCharts</name>
    <message>
        <source>No quizzes yet.</source>
        <translation>Küsimustikke veel pole.</translation>
    </message>
    <message>
        <source>%1: %2 right.</source>
        <translation>%1: %2 õigesti.</translation>
    </message>
    <message>
        <source>%1: %2 to %3 right, the latest %4.</source>
        <translation>%1: %2 kuni %3 õigesti, viimane %4.</translation>
    </message>
    <message>
        <source>Right in each category, all your quizzes</source>
        <translation>Õigeid vastuseid kategooriati, kõik küsimustikud</translation>
    </message>
    <message>
        <source>No categories yet.</source>
        <translation>Kategooriaid veel pole.</translation>
    </message>
    <message numerus="yes">
        <source>Your last %n quizzes</source>
        <translation>
            <numerusform>Sinu viimane küsimustik</numerusform>
            <numerusform>Sinu viimased %n küsimustikku</numerusform>
        </translation>
    </message>
    <message>
        <source>% right</source>
        <translation>% õigesti</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>About %1</source>
        <translation>%1 – teave</translation>
    </message>
</context>
</TS>
