<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Controller</name>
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
        <source>The database editor could not be started. The program "quillstone" must stand beside this program or in its working directory.</source>
        <translation>The database editor could not be started. The program "quillstone" must stand beside this program or in its working directory.</translation>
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
</context>
</TS>
