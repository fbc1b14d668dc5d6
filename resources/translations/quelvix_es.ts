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
<context>
    <name>mdl_FastenerSettings</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Drehmoment
Soll</source>
        <translation>Par de apriete
nominal</translation>
    </message>
    <message>
        <source>Drehmoment-
toleranz</source>
        <translation>Tolerancia del
par de apriete</translation>
    </message>
    <message>
        <source>Drehwinkel
Soll</source>
        <translation>Ángulo de apriete
nominal</translation>
    </message>
    <message>
        <source>Drehwinkel-
toleranz</source>
        <translation>Tolerancia del
ángulo de apriete</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Par de acoplamiento</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation>Tipo de llave</translation>
    </message>
    <message>
        <source>Kraftvervielfältiger</source>
        <translation>Multiplicador de fuerza</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung</source>
        <translation>Detección de tornillo
ya apretado
Par de apriete</translation>
    </message>
    <message>
        <source>Einsteck-
werkzeug</source>
        <translation>Útil acoplable</translation>
    </message>
    <message>
        <source>Erstelldatum</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Valor objetivo</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Direktschraubfall</source>
        <translation>Tarea de 
atornillado directo</translation>
    </message>
    <message>
        <source>Vorwarnung</source>
        <translation>Umbral de preaviso</translation>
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
