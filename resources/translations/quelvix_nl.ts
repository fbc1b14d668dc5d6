<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="de_DE">
<context>
    <name>EnumTranslator</name>
    <message>
        <source>Ungültig</source>
        <translation>Ongeldig</translation>
    </message>
    <message>
        <source>i.O.</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>n.i.O.</source>
        <translation>Niet OK</translation>
    </message>
    <message>
        <source>Kein</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Koppel</translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>Drehmoment (+ Drehwinkel)</source>
        <translation>Koppel (+ Hoek)</translation>
    </message>
    <message>
        <source>Drehwinkel (+ Drehmoment)</source>
        <translation>Hoek (+ Koppel)</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Volgen</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Piek</translation>
    </message>
    <message>
        <source>Auslösend</source>
        <translation>Uitschakelend</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Zeitstempel</source>
        <translation>Tijdstempel</translation>
    </message>
</context>
</TS>
