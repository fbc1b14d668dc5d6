<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>EnumTranslator</name>
    <message>
        <source>Ungültig</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>i.O.</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>n.i.O.</source>
        <translation>No OK</translation>
    </message>
    <message>
        <source>Kein</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Drehmoment (+ Drehwinkel)</source>
        <translation>Par (+ Ángulo)</translation>
    </message>
    <message>
        <source>Drehwinkel (+ Drehmoment)</source>
        <translation>Ángulo (+ Par)</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>Auslösend</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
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
        <translation>Marca de tiempo</translation>
    </message>
</context>
</TS>
