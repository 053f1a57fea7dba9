<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE">
<context>
    <name>Controller</name>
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
        <source>The database editor could not be started. The program "quillstone" must stand beside this program or in its working directory.</source>
        <translation>Andmebaasi redaktorit ei õnnestunud käivitada. Programm "quillstone" peab asuma selle programmi kõrval või selle töökaustas.</translation>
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
</context>
<context>
    <name>RadioButtonSelection</name>
    <message>
        <source>There is nothing to show!</source>
        <translation>Ei ole midagi kuvada!</translation>
    </message>
</context>
<context>
    <name>CheckBoxSelection</name>
    <message>
        <source>There is nothing to show!</source>
        <translation>Ei ole midagi näidata!</translation>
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
</context>
<context>
    <name>Countdown</name>
    <message>
        <source>Time: </source>
        <translation>Aeg:</translation>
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
        <translation>Selgitus</translation>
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
</context>
<context>
    <name>QuizEvaluation</name>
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
</context>
</TS>
