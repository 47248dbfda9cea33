<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About Lumet-S4 Setup</source>
        <translation>À propos de Lumet-S4 Setup</translation>
    </message>
    <message>
        <source>Technical support:</source>
        <translation>Assistance technique :</translation>
    </message>
</context>
<context>
    <name>ProgramFacts</name>
    <message>
        <source>No licence has been granted for this program yet: all rights are reserved.</source>
        <translation>Aucune licence n’a encore été accordée pour ce programme : tous droits réservés.</translation>
    </message>
</context>
</TS>
