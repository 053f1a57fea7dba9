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
</TS>
