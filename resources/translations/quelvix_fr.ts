<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>EnumTranslator</name>
    <message>
        <source>Ungültig</source>
        <translation>Non valide</translation>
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
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Couple</translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Drehmoment (+ Drehwinkel)</source>
        <translation>Couple (+ Angle)</translation>
    </message>
    <message>
        <source>Drehwinkel (+ Drehmoment)</source>
        <translation>Angle (+ Couple)</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Crête</translation>
    </message>
    <message>
        <source>Auslösend</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Zeitstempel</source>
        <translation>Horodatage</translation>
    </message>
</context>
</TS>
