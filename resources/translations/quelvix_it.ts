<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
<context>
    <name>EnumTranslator</name>
    <message>
        <source>Ungültig</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>i.O.</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>n.i.O.</source>
        <translation>Non OK</translation>
    </message>
    <message>
        <source>Kein</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Coppia</translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Drehmoment (+ Drehwinkel)</source>
        <translation>Coppia (+ Angolo)</translation>
    </message>
    <message>
        <source>Drehwinkel (+ Drehmoment)</source>
        <translation>Angolo (+ Coppia)</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Picco</translation>
    </message>
    <message>
        <source>Auslösend</source>
        <translation>Scatto</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Zeitstempel</source>
        <translation>Marca temporale</translation>
    </message>
</context>
</TS>
