<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TFixture</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Not translated yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTestForm</name>
    <message>
        <source>Title text</source>
        <translation>Titeltext</translation>
    </message>
    <message>
        <source>first line</source>
        <translation>erste Zeile</translation>
    </message>
</context>
<context>
    <name>TOtherFixture</name>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden (anderswo)</translation>
    </message>
</context>
</TS>
