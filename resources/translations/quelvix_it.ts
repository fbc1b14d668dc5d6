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
<context>
    <name>mdl_FastenerSettings</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Drehmoment
Soll</source>
        <translation>Coppia
nominale</translation>
    </message>
    <message>
        <source>Drehmoment-
toleranz</source>
        <translation>Tolleranza
coppia</translation>
    </message>
    <message>
        <source>Drehwinkel
Soll</source>
        <translation>Angolo rotazione
nominale</translation>
    </message>
    <message>
        <source>Drehwinkel-
toleranz</source>
        <translation>Tolleranza
angolo rotazione</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Coppia prevalente</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Annotazione</translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation>Tipo chiave</translation>
    </message>
    <message>
        <source>Kraftvervielfältiger</source>
        <translation>Moltiplicatore
di forza</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung</source>
        <translation>Rilevamento
serraggio saldo</translation>
    </message>
    <message>
        <source>Einsteck-
werkzeug</source>
        <translation>Utensile
ad innesto</translation>
    </message>
    <message>
        <source>Erstelldatum</source>
        <translation>Data creazione</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Valore target</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>Direktschraubfall</source>
        <translation>Situazione
avvitatura diretta</translation>
    </message>
    <message>
        <source>Vorwarnung</source>
        <translation>Soglia preavviso</translation>
    </message>
</context>
<context>
    <name>app_Quelvix</name>
    <message>
        <source>Nm</source>
        <translation>Nm</translation>
    </message>
    <message>
        <source>cNm</source>
        <translation>cNm</translation>
    </message>
    <message>
        <source>inlb</source>
        <translation>inlb</translation>
    </message>
    <message>
        <source>ftlb</source>
        <translation>ftlb</translation>
    </message>
</context>
</TS>
