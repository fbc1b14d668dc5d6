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
<context>
    <name>mdl_FastenerSettings</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Procédé</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Drehmoment
Soll</source>
        <translation>Valeur de consigne
couple</translation>
    </message>
    <message>
        <source>Drehmoment-
toleranz</source>
        <translation>Tolérance
du couple</translation>
    </message>
    <message>
        <source>Drehwinkel
Soll</source>
        <translation>Consigne angle
de rotation</translation>
    </message>
    <message>
        <source>Drehwinkel-
toleranz</source>
        <translation>Tolérance 
angle de rotation</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Couple 
d'assemblage</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation>Type de clé</translation>
    </message>
    <message>
        <source>Kraftvervielfältiger</source>
        <translation>Multiplicateur
couple</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung</source>
        <translation>Détection 
vis déjà 
serrée couple</translation>
    </message>
    <message>
        <source>Einsteck-
werkzeug</source>
        <translation>Embout</translation>
    </message>
    <message>
        <source>Erstelldatum</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Valeur cible</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Direktschraubfall</source>
        <translation>Cas de 
vissage direct</translation>
    </message>
    <message>
        <source>Vorwarnung</source>
        <translation>Seuil d'alerte</translation>
    </message>
</context>
<context>
    <name>app_Quelvix</name>
    <message>
        <source>Nm</source>
        <translation>N·m</translation>
    </message>
    <message>
        <source>cNm</source>
        <translation>cN·m</translation>
    </message>
    <message>
        <source>inlb</source>
        <translation>in·lb</translation>
    </message>
    <message>
        <source>ftlb</source>
        <translation>ft·lb</translation>
    </message>
</context>
</TS>
