<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>EnumTranslator</name>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i.O.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n.i.O.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmoment (+ Drehwinkel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehwinkel (+ Drehmoment)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auslösend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quelvix 4.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüsseldaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mb:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identnummer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindungsstat.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messmodus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktionsmodus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M-:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M+:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a-:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a+:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierinformationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierdatum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierbelast.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Meldungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindungsstatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Drehmoment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Drehwinkel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurveninformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Datum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Uhrzeit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> max. M:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> max. a:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Anzugdauer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RELOAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraub-
Programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmomentschlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direkteinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmomentbewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obere Grenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untere Grenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehwinkeleinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N·m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmoment (+Winkel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel (+Drehmoment)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktionsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auslösung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spitzenwertanzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einsteckwerkzeug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stichmaß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17,5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25,0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>55,0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Andere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmomenteinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solldrehmoment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehwinkelbewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorwarnschwelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorwarnschwelle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messeinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüsselparameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sperren bei Überlast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein, Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein, PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequenz speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geführt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibriersperre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sperrmodus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequenzkorrektur:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssel sperren:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibriereinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierbelastungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belastungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bootloader Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximale Belastungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert 1 in Nm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert 3 in Nm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert 4 in Nm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert 2 in Nm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOK Bestätigung ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flexible NOK Bestätigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequenzauswertung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoabschaltung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort setzen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort Justierung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkseinstellungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopfzeileninhalt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüsselsprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50% von MA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25% von MA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12.5% von MA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6.25% von MA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.1% von MA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.6% von MA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.78% von MA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige Spitzenwert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energiesparmodus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Akkumodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autom. Tarierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nullpunktspreizung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default-Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cNm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in/lb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ft/lb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Verwendete Einheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ftlb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inlb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objektnummer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin-Passwort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeiter-Passwort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cpy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direktschraubfälle ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur i.O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur N.i.O.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M / t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M / a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a / t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Zeitstempel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenDocument-Kalkulationstabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>Verzeichnis nicht gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht gefunden werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Daten konnten nicht exportiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bedienungsanleitung konnte nicht geöffnet werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde ein nicht unterstütztes Gerät gefunden. Bitte schließen Sie ein anderes Gerät an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getrennt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VHT-Dongle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgelesene Schraubdaten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssel erfolgreich zurückgesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Schlüssel wurde erfolgreich auf Werkseinstellungen zurückgesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgelesene Datensätze:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lese Schlüsseldaten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Einstellungen als Vorgabe speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgabewerte wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaltenbreiten an Inhalt anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach .csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von .csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montageobjekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direktschraubfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ablaufplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moment Soll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moment Ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moment Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel Soll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel Ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kraftmultiplizierer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montageobjekt-Bezeichner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auslösend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moment/Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel/Moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N·m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in·lb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ft·lb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cN·m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in·oz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekanntes Gerät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das angeschlossene Gerät ist nicht bekannt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokollfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Lesen oder Schreiben der Daten ist ein Fehler aufgetreten. Der Vorgang wurde abgebrochen. Eventuell muss der Schlüssel neu verbunden werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsches Stichmaß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das eingestellte Stichmaß wird vom angeschlossenen Schlüssel nicht unterstützt. Bitte geben Sie ein anderes Stichmaß an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ablaufplan fehlerhaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ablaufplan enthält zu viele Schraubfälle, oder der gewählte Schlüssel unterstützt keine Ablaufpläne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannter Speicherblock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Auslesen des Schlüssels wurde ein unbekannter Speicherblock gefunden. Die darin enthaltenen Daten wurden verworfen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falsche Strukturlänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das zuletzt empfangene Telegram enthält eine Struktur mit falscher Länge. Der Lesevorgang wird abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesevorgang abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Lesevorgang wurde abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateninkonsistenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zuordnung von Schraubfällen und Ablaufplänen zu den Schraubdaten ist fehlerhaft. Die Schraubdaten werden verworfen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defekte Datenstruktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der vom Gerät gelesene Ablaufplan oder Schraubfall weist eine defekte Struktur auf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlerhafte Daten gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden fehlerhafte Daten im Schlüssel gefunden. Bitte setzen Sie den Schlüssel auf Werkseinstellungen zurück.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ablaufplan nicht gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ablaufplan wurde nicht im Gerät gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Umsortieren der Schraubprogramme im Schlüssel ist ein Fehler aufgetreten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die gewünschte Operation ist für das gewählte Schraubprogramm nicht verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankverbindung nicht initialisiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbankverbindung wurde nicht initialisiert. Operation nicht möglich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankmigration fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Migration der Datenbank ist fehlgeschlagen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Datenbank gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde keine Datenbank gefunden. Eine leere Datenbank wird erstellt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekanntes Datenbankschema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Schema der vebundenen Datenbank ist nicht bekannt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Schraubprogramm verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Id ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datenbank ID des Objektes ist ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfall nicht eindeutig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die vorgenommen Änderungen am Schraubfall verletzen seine Eindeutigkeit in der Datenbank. Bitte ändern Sie die Werte entsprechend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubprogramm passt nicht zum Gerät</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ausgewählte Schraubprogramm passt nicht zum angeschlossenen Gerät. Bitte wählen Sie ein anderes Schraubprogramm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktion nicht implementiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die ausgewählte Funktion ist noch nicht implementiert und steht derzeit nicht zur Verfügung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein unbekannter Fehler ist aufgetreten. Bitte kontaktieren Sie den Support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interne Fehlerbezeichnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interne Fehlerbeschreibung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter des Schraubfalls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name des Schraubfalls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicher voll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraube überzogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tara unter Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feste Schraube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überlast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierung fällig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batteriespannung kritisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batteriespannung instabil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Auslösung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler ADC DMS1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler ADC DMS2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler ADC Gyro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justierung fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicher-Prüfsummenfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service empfohlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Meldungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meldung(en) aktiv!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Um die Meldung dauerhaft zurückzusetzen, muss das Kalibrierdatum entsprechend eingestellt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten exportiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze in die Datei %2 exportiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültige Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 enthält keine gültigen Daten zum importieren. Bitte wählen Sie eine andere Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden. Es wurden keine Daten exportiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie die ausgewählten %1 wirklich löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfall erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfall bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfall kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Schraubfall %1 wird in mindestens einem Ablaufplan verwendet. Der Schraubfall kann nicht gelöscht werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ablaufplan erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ablaufplan bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ablaufplan kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik von </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze aus der Datei %2 importiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 weitere Datensätze waren bereits in der in der Datenbank vorhanden oder ungültig und wurden nicht importiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten importiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmeinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solldrehmoment Untergrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solldrehmoment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solldrehmoment Obergrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollwinkel Untergrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollwinkel Obergrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüsselparameter öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen für Zieldrehmoment und Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen für optional geänderte Einsteckwerkzeuglängen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details zur installierten Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufzeichnung der maximalen Belastungen des Drehmomentschlüssels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Schlüssel gespeicherte Meldungen anzeigen und löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Einstellungen zur Kalibrierüberwachung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grundeinstellungen des Drehmomentschlüssels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösche ausgewähltes Element aus der Meldungsliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein/Ausschalten der datumsbasierten Kalibrierwarnung und Einstellung des Zieldatums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein/Ausschalten der zählerbasierten Kalibrierwarnung und Rückstellung des Zählers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellen der Zeit bis zur automatischen Abschaltung des Drehmomentschlüssels.&lt;br&gt;0 = Autoabschaltung deaktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durch Drücken dieses Knopfes wird der Schlüssel auf die Werkseinstellungen zurückgesetzt.&lt;br&gt;Alle Daten und Einstellungen gehen verloren!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtere Daten nach in Ordnung / nicht in Ordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchfilter nach Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mess- und Funktionsmodus des Schraubfalls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen zur Auswertung des erreichten Drehmoments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen für Zielwinkel und Winkelstartmoment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen zur Auswertung des erreichten Drehwinkels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identnummer des Drehmomentschlüssels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschraubungsdaten im Schlüssel speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit bis zum Wechsel in den Energiesparmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren von Einstellungen zwischen Drehmomentschlüssel und Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen für aktuell angeschlossenen Drehmomentschlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne verwalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In die Datenbank geladene Verschraubungsdaten verwalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live-Anzeige aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeige den Dialog zur Programmkonfiguration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeige den Dialog zur Funkschnittstelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeige die Programmhilfedatei an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lese die Einstellungen und Daten vom Drehmomentschlüssel in die Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreibe die Einstellungen in den Drehmomentschlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter des angeschlossenen Drehmomentschlüssels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfall, mit dem der Drehmomentschlüssel direkt arbeitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierinformationen des Drehmomentschlüssels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im Drehmomentschlüssel gespeicherte Meldungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktionen mit dem angeschlossenen Drehmomentschlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direkteinstellung des Schraubfalls öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopiere ausgewähltes Element auf den Drehmomentschlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopiere ausgewähltes Element in die Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewege ausgewähltes Element eine Stufe nach oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewege ausgewähltes Element eine Stufe nach unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ersetze veraltete Einstellungen im Schlüssel durch aktuelle Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösche das ausgewählte Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne im Schlüssel.&lt;br&gt;Gelb = Veraltet&lt;br&gt;Blau = nicht in Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne in der Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Einstellungen in der Schlüsselanzeige ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Einstellungen in der Schlüsselanzeige einblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messmodus in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktionsmodus in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solldrehmoment in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmomentauswertung in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwelle, ab der der Schlüssel vor dem Solldrehmoment warnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messmodus auswählen (Nur Drehmoment beim 356)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messeinheit des 356 auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache der Schlüsselanzeige auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen des Drehmomentschlüssels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit, mit der der 356 nach dem Einschalten misst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grundeinstellungen des 356</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am Schlüssel auswählbare Einheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach dem Einschalten mit der Standardeinheit messen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardeinheit auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrationsalarm ein- oder ausschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nullpunktspreizung ein- oder ausschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer ein- oder ausschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatische Tarierung ein- oder ausschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereich der automatischen Tarierung auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit bis zur automatischen Abschaltung des 356</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigedauer des Spitzenwerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betrieb mit Lithium-Ionen-Akku ein- oder ausschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwortschutz der Schlüsseleinstellungen ein- oder ausschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stand des Ablaufplans im Schlüssel speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sperrverhalten des Drehmomentschlüssels auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korrekturmöglichkeit im Ablaufplan auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verhalten bei fälliger Kalibrierung auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswertung des Ablaufplans auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmomentschlüssel entsperren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmomentschlüssel sperren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfälle in der Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Schraubfall anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frühere Versionen des ausgewählten Schraubfalls anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfälle nach Namen suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfälle der Direkteinstellung ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ablaufpläne in der Datenbank mit ihren Schraubfällen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Ablaufplan anlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählten Ablaufplan bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählten Ablaufplan kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frühere Versionen des ausgewählten Ablaufplans anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ablaufpläne nach Namen suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählte Ablaufpläne löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschraubungsdaten in der Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angezeigte Verschraubungsdaten drucken oder in eine Datei exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angezeigte Verschraubungsdaten eingrenzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählte Verschraubungsdaten löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschraubungsdaten nach Datum filtern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistikdaten des ausgewählten Schraubfalls anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigen der Daten des angeschlossenen Schlüssels oder alle Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibrierdatum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopfzeileninhalt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOK Bestätigung ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geführte Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Schlüssel enthält mehr Daten, als ein Lesevorgang erreichen kann. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Schlüssel hat einen Datensatz gesendet, der nicht gelesen werden kann. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Schlüssel hat beim Auslesen nicht wie erwartet geantwortet. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht. Eventuell muss der Schlüssel neu verbunden werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Schraubdaten konnten nicht in der Datenbank gespeichert werden. Im Schlüssel wurde nichts gelöscht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht unterstützter Schlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Schlüssel wird vom Programm nicht vollständig unterstützt. Seine Schraubdaten werden ausgelesen und gespeichert, seine Einstellungen können hier aber weder angezeigt noch geändert werden.</source>
        <translation></translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie den Schlüssel wirklich auf Werkseinstellungen zurücksetzen? Diese Aktion löscht alle Daten und benutzerdefinierten Einstellungen im Schlüssel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwort zu kurz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das eingegebene Passwort ist zu kurz. Ein Passwort muss aus genau 4 Zeichen bestehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreiben abgelehnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungen können so nicht in den Schlüssel geschrieben werden. Es wurde nichts geschrieben; der Schlüssel ist unverändert und Ihre Änderungen bleiben erhalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssel nicht gelöscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Schraubdaten wurden in der Datenbank gespeichert, im Schlüssel aber nicht gelöscht, weil seine Einstellungen so nicht zurückgeschrieben werden können.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreiben unterbrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verbindung zum Schlüssel ist abgebrochen, bevor alle Einstellungen geschrieben waren. Die Einstellungen werden geschrieben, sobald der Schlüssel wieder verbunden ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Verbindung zum Schlüssel ist während des Lesens abgebrochen. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen geschrieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Einstellungen, deren Übertragung in den Schlüssel unterbrochen war, wurden jetzt vollständig geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anderer Schlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am Anschluss ist ein anderer Schlüssel als der angezeigte. Der Befehl wurde nicht ausgeführt. Der Schlüssel wird jetzt ausgelesen und seine Schraubdaten unter seiner eigenen Seriennummer gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlg_AssemblyObject</name>
    <message>
        <source>Geben Sie eine Bezeichnung für das Montageobjekt ein:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(z.B. Seriennummer, Identnummer,...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlg_ExportSelection</name>
    <message>
        <source>Exportierte Spalten konfigurieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verfügbare Spalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportierte Spalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlg_FastenerSettingCreation</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfallname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anmerkung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerätetyp:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswählen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>847</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>847i</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>356</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>845</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>846</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>874D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAVENQUILL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüsselgröße:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmoment (+Winkel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel (+Drehmoment)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funktionsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auslösung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spitzenwertanzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einsteckwerkzeug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stichmaß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17,5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25,0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>55,0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Andere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmomenteinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N·m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in·lb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ft·lb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solldrehmoment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kraftvervielfältiger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehwinkeleinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmomentbewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Bewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obere Grenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untere Grenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehwinkelbewertung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorwarnschwelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorwarnschwelle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N·m /</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werte vorschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0,0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cN·m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in·oz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok und Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok und Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Name ist ungültig. Bitte wählen Sie einen anderen Namen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Schraubfall verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absturz vorprogrammiert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlg_FastenerSettingsHistory</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgängerversionen von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlg_QuelvixSettings</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flexibler
Workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherer
Workflow 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherer
Workflow 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versionsinformationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmversion:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmrevision:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankrevision:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankpfad:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbankpfad öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen von Daten bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximiert starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spalte ID verstecken (Daten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösche Daten automatisch nach Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spalte ID verstecken (Start)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktiviere Montagedaten-Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbenutzte Schraubfälle import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autom. Export aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importdialog anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmsprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Toleranzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obere Grenze in %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untere Grenze in %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BT Manager COM Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flexiblen Workflow aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keinen Importdialog anzeigen (automatische Bestätigung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausdruck erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportmethode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine .csv Datei für alle Ergebnisdaten erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für jede Sequenz eine separate .csv Datei erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für jede untersch. Sequenz eine separate .csv Datei erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportierte Spalten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konfigurieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.csv Datei erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.ods Datei erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.xls Datei erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.xlsx Datei erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportpfad:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzerfeld 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzerfeld 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzerfeld 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzerfeld 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importdialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Text (nur anzeigend)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzereingabefelder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal-Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC-Adresse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrastruktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüsseltyp:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seriennummer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produktionszelle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequenz speichern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sperrmodus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein, Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein, PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequenzkorrektur:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geführt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalibriersperre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequenzauswertung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prozessschritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ablaufplan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produktionszellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zellenname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.csv Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach Datenimport .csv Datei erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.csv Exportpfad:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.csv Dateiname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzerfeld 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzerfeld 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wenn kein Name eingegeben wird, wird ein Default-Name
verwendet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiosk Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualisierungszyklus der lokalen Datenbank:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte Aktualisierung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwendete Workflows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Workflows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flexibler Workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherer Workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Start verbinden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkunterstützung aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response timeout [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis timeout [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkknoten timeout [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier werden Versionsinformationen zu dieser Software angezeigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier werden Versionsinformationen zur Datenbank angezeigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starte einen Windows-Dateidialog mit Pfad zur Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diverse Programmeinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellen der Programmsprache durch Drücken auf eine Flagge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgabewerte für neue Schraubfälle verwalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen zur Funkschnittstelle vornehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückfrage beim Löschen von Daten aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verstecke die Datenbank-ID bei den Programmen und bei den Schlüsseldaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verstecke die Datenbank-ID auf der Startseite.&lt;br&gt;Achtung: Info Schraubfall/Ablaufplan wird nicht mehr angezeigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starte die Software im Vollbildmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeige zusätzlichen Dialog beim Datenimport für Montagedaten an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten im Schlüssel nach Import ohne Rückfrage löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auch Schraubfälle importieren, zu denen keine Schraubdaten existieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die untere Toleranz des Drehmoments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die obere Toleranz des Drehmoments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die untere Toleranz des Winkels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die obere Toleranz des Winkels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier können Einstellungen zur Konfiguration des Import Dialogs vorgenommen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier können Einstellungen zum automatischen Export von Schraubdaten vorgenommen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQL Datei (*.db)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlender Dateipfad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben den automatischen Export aktiviert, ohne einen Dateipfad zur Speicherung der exportierten Daten anzugeben. Bitte geben Sie einen entsprechenden Pfad an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlender Dateiname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben den automatischen Export aktiviert, ohne einen Dateinamen anzugeben. Bitte geben Sie einen entsprechenden Namen an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnis nicht gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht gefunden werden. Soll das Verzeichnis jetzt angelegt werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlg_SequenceCreation</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ablaufplanname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name des Ablaufplans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name des Erstellers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkungen des Erstellers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Namen eines Schraubfalles eingeben, um danach zu suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuen Schraubfall erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle in Ablaufplan kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall eine Position nach unten verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall eine Position nach oben verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle aus Ablaufplan entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ablaufplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok and Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok und Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen übernehmen und Ablaufplan speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten des Ablaufplans abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaltenbreiten an Inhalt anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name ungültig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Name ist ungültig. Bitte wählen Sie einen anderen Namen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Ablaufplan verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfall erstellen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlg_SequenceHistory</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgängerversionen von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlg_Statistik</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu hoch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu niedrig:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abweichung in %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prozessfähigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abweichung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittelwert (µ):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximalwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimalwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Spezifikationsgrenzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für den gewählten Datensatz konnten keine Spezifikationsgrenzen erzeugt werden (möglicherweise Schraubfallbewertung nicht aktiviert). Das Balkendiagramm kann nicht angezeigt werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hlp_QXprinter</name>
    <message>
        <source>Schraubdaten drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite %1, gedruckt am: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mdl_FastenerData</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montageobjekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direkt-
schraubfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name
Ablaufplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name
Schraubfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmoment
Soll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmoment
Ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmoment-
toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehwinkel
Soll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehwinkel
Ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehwinkel
toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielwert (Ergebnis)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kraftmultiplizierer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mdl_FastenerSettings</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmoment
Soll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmoment-
toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehwinkel
Soll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehwinkel-
toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kraftvervielfältiger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einsteck-
werkzeug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstelldatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direktschraubfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorwarnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Drehwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Quotient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geräte ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moment
Soll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moment
Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel
Soll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel
Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssel-
Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kraft-
Vervielfältiger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Drehmoment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mdl_FastenerSettingsInSequence</name>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstelldatum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mdl_Sequences</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstelldatum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mdl_StartTabDbView</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messmethode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu viele Schraubfälle im Ablaufplan. Maximal %1 möglich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solldrehmoment: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehmomenttoleranz: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solldrehwinkel: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehwinkeltoleranz: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messmethode: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messmodus: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkelstartmoment: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stichmaß: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorwarnschwelle: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemerkung: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Die Festschraubenerkennung wird vom angeschlossenen Gerät nicht unterstützt.&lt;/span&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Der Kraftmultiplizierer wird vom angeschlossenen Gerät nicht unterstützt.&lt;/span&gt;&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mdl_StartTabWrenchView</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messmethode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mindestens ein Schraubfall des ausgewählten Ablaufplans passt nicht zum Messbereich des Schlüssels. Kopieren nicht möglich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der ausgewählte Schraubfall passt nicht zum Messbereich des Schlüssels. Kopieren nicht möglich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualisierung fehlgeschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Objekt %1 konnte nicht aktualisiert werden, da seine Parameter nicht (mehr) zum angeschlossenen Schlüssel passen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
