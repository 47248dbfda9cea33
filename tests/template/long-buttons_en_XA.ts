<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_XA">
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation>[Þŕéṽîöûš ŵîţĥ å ṽéŕý ļöñĝ ñåɱé]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>[Ñéẋţ ~~~~~~~~~~~~~~~~~~~~~~~~~~~~]</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>[Ðöñé]</translation>
    </message>
</context>
</TS>
