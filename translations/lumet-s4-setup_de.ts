<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About Lumet-S4 Setup</source>
        <translation>Über Lumet-S4 Setup</translation>
    </message>
    <message>
        <source>Technical support:</source>
        <translation>Technischer Support:</translation>
    </message>
</context>
<context>
    <name>ProgramFacts</name>
    <message>
        <source>No licence has been granted for this program yet: all rights are reserved.</source>
        <translation>Für dieses Programm wurde noch keine Lizenz erteilt: Alle Rechte vorbehalten.</translation>
    </message>
</context>
</TS>
