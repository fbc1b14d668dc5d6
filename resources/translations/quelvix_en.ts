<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>EnumTranslator</name>
    <message>
        <source>Ungültig</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>i.O.</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>n.i.O.</source>
        <translation>NOK</translation>
    </message>
    <message>
        <source>Kein</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Drehmoment (+ Drehwinkel)</source>
        <translation>Torque (+ Angle)</translation>
    </message>
    <message>
        <source>Drehwinkel (+ Drehmoment)</source>
        <translation>Angle (+ Torque)</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Peak</translation>
    </message>
    <message>
        <source>Auslösend</source>
        <translation>Releasing</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Wrench</translation>
    </message>
    <message>
        <source>Schraub-
Programme</source>
        <translation>Fastening
programs</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Funk</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Quelvix 4.0</source>
        <translation>Quelvix 4.0</translation>
    </message>
    <message>
        <source>Schlüsseldaten</source>
        <translation>Wrench data</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Mb:</source>
        <translation>MR:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>Identnummer:</source>
        <translation>ID number:</translation>
    </message>
    <message>
        <source>Verbindungsstat.:</source>
        <translation>Connection stat.:</translation>
    </message>
    <message>
        <source>Schraubfall</source>
        <translation>Joint setting</translation>
    </message>
    <message>
        <source>Messmodus:</source>
        <translation>Measurement mode:</translation>
    </message>
    <message>
        <source>Funktionsmodus:</source>
        <translation>Function mode:</translation>
    </message>
    <message>
        <source>M-:</source>
        <translation>M-:</translation>
    </message>
    <message>
        <source>MT:</source>
        <translation>MT:</translation>
    </message>
    <message>
        <source>M+:</source>
        <translation>M+:</translation>
    </message>
    <message>
        <source>a-:</source>
        <translation>a-:</translation>
    </message>
    <message>
        <source>aT:</source>
        <translation>aT:</translation>
    </message>
    <message>
        <source>a+:</source>
        <translation>a+:</translation>
    </message>
    <message>
        <source>Mf</source>
        <translation>Ms</translation>
    </message>
    <message>
        <source>Kalibrierinformationen</source>
        <translation>Calibration information</translation>
    </message>
    <message>
        <source>Kalibrierdatum:</source>
        <translation>Calibration date:</translation>
    </message>
    <message>
        <source>Kalibrierbelast.:</source>
        <translation>Calibr. loads:</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Keine Meldungen</source>
        <translation>No messages</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Verbindungsstatus</source>
        <translation>Connection status</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source> Drehmoment:</source>
        <translation> Torque:</translation>
    </message>
    <message>
        <source> Drehwinkel:</source>
        <translation> Angle:</translation>
    </message>
    <message>
        <source>Kurveninformation</source>
        <translation>Curve information</translation>
    </message>
    <message>
        <source> Datum:</source>
        <translation> Date:</translation>
    </message>
    <message>
        <source> Uhrzeit:</source>
        <translation> Time:</translation>
    </message>
    <message>
        <source> max. M:</source>
        <translation> max. M:</translation>
    </message>
    <message>
        <source> max. a:</source>
        <translation> max. a:</translation>
    </message>
    <message>
        <source> Anzugdauer:</source>
        <translation> Tightening time:</translation>
    </message>
    <message>
        <source>RELOAD</source>
        <translation>RELOAD</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Drehmomentschlüssel</source>
        <translation>Torque wrench</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Direkteinstellungen</source>
        <translation>Direct settings</translation>
    </message>
    <message>
        <source>Drehmomentbewertung</source>
        <translation>Torque evaluation</translation>
    </message>
    <message>
        <source>Obere Grenze</source>
        <translation>Upper limit</translation>
    </message>
    <message>
        <source>Keine Bewertung</source>
        <translation>No evaluation</translation>
    </message>
    <message>
        <source>Absolut</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>Relativ</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>Untere Grenze</source>
        <translation>Lower limit</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Drehwinkeleinstellungen</source>
        <translation>Angle settings</translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation>Target angle</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Snug point</translation>
    </message>
    <message>
        <source>N·m</source>
        <translation>N·m</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Betriebsmodus</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Measurement mode</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Drehmoment (+Winkel)</source>
        <translation>Torque (+Angle)</translation>
    </message>
    <message>
        <source>Winkel (+Drehmoment)</source>
        <translation>Angle (+Torque)</translation>
    </message>
    <message>
        <source>Funktionsmodus</source>
        <translation>Function mode</translation>
    </message>
    <message>
        <source>Auslösung</source>
        <translation>Releasing</translation>
    </message>
    <message>
        <source>Spitzenwertanzeige</source>
        <translation>Peak value display</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Einsteckwerkzeug</source>
        <translation>Adaption</translation>
    </message>
    <message>
        <source>Stichmaß</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>17,5</source>
        <translation>17.5</translation>
    </message>
    <message>
        <source>25,0</source>
        <translation>25.0</translation>
    </message>
    <message>
        <source>55,0</source>
        <translation>55.0</translation>
    </message>
    <message>
        <source>Andere</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Drehmomenteinstellungen</source>
        <translation>Torque settings</translation>
    </message>
    <message>
        <source>Solldrehmoment</source>
        <translation>Target torque</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Drehwinkelbewertung</source>
        <translation>Angle evaluation</translation>
    </message>
    <message>
        <source>Vorwarnschwelle</source>
        <translation>Prewarning threshold</translation>
    </message>
    <message>
        <source>Vorwarnschwelle:</source>
        <translation>Prewarning level:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Messeinheit</source>
        <translation>Measurement unit</translation>
    </message>
    <message>
        <source>Schlüsselparameter</source>
        <translation>Wrench parameters</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>Sperren bei Überlast</source>
        <translation>Lock on overload</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ein, Ok</source>
        <translation>On, OK</translation>
    </message>
    <message>
        <source>Ein, PC</source>
        <translation>On, PC</translation>
    </message>
    <message>
        <source>Sequenz speichern</source>
        <translation>Save sequence</translation>
    </message>
    <message>
        <source>Nur Warnung</source>
        <translation>Warning only</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Geführt</source>
        <translation>Guided</translation>
    </message>
    <message>
        <source>Kalibriersperre:</source>
        <translation>Calibration lock:</translation>
    </message>
    <message>
        <source>Sperrmodus:</source>
        <translation>Lock mode:</translation>
    </message>
    <message>
        <source>Sequenzkorrektur:</source>
        <translation>Sequence correction:</translation>
    </message>
    <message>
        <source>Schlüssel sperren:</source>
        <translation>Lock wrench:</translation>
    </message>
    <message>
        <source>Kalibriereinstellungen</source>
        <translation>Calibration settings</translation>
    </message>
    <message>
        <source>Kalibrierbelastungen:</source>
        <translation>Calibration loads:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Belastungen:</source>
        <translation>Loads:</translation>
    </message>
    <message>
        <source>Bootloader Version:</source>
        <translation>Bootloader version:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware version:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardware version:</translation>
    </message>
    <message>
        <source>Maximale Belastungen</source>
        <translation>Maximum loads</translation>
    </message>
    <message>
        <source>Wert 1 in Nm:</source>
        <translation>Value 1 in Nm:</translation>
    </message>
    <message>
        <source>Wert 3 in Nm:</source>
        <translation>Value 3 in Nm:</translation>
    </message>
    <message>
        <source>Wert 4 in Nm:</source>
        <translation>Value 4 in Nm:</translation>
    </message>
    <message>
        <source>Wert 2 in Nm:</source>
        <translation>Value 2 in Nm:</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>NOK Bestätigung ein</source>
        <translation>NOK confirmation on</translation>
    </message>
    <message>
        <source>Flexible NOK Bestätigung</source>
        <translation>Flexible NOK confirmation</translation>
    </message>
    <message>
        <source>Sequenzauswertung:</source>
        <translation>Sequence evaluation:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Autoabschaltung:</source>
        <translation>Auto power-off:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Daten speichern</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>0000</source>
        <translation>0000</translation>
    </message>
    <message>
        <source>Passwort setzen:</source>
        <translation>Set password:</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Passwort Justierung:</source>
        <translation>Adjustment password:</translation>
    </message>
    <message>
        <source>Werkseinstellungen:</source>
        <translation>Factory settings:</translation>
    </message>
    <message>
        <source>Kopfzeileninhalt:</source>
        <translation>Header content:</translation>
    </message>
    <message>
        <source>Schlüsselsprache</source>
        <translation>Wrench language</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> sec</translation>
    </message>
    <message>
        <source>50% von MA</source>
        <translation>50% of MA</translation>
    </message>
    <message>
        <source>25% von MA</source>
        <translation>25% of MA</translation>
    </message>
    <message>
        <source>12.5% von MA</source>
        <translation>12.5% of MA</translation>
    </message>
    <message>
        <source>6.25% von MA</source>
        <translation>6.25% of MA</translation>
    </message>
    <message>
        <source>3.1% von MA</source>
        <translation>3.1% of MA</translation>
    </message>
    <message>
        <source>1.6% von MA</source>
        <translation>1.6% of MA</translation>
    </message>
    <message>
        <source>0.78% von MA</source>
        <translation>0.78% of MA</translation>
    </message>
    <message>
        <source>Anzeige Spitzenwert:</source>
        <translation>Peak value display:</translation>
    </message>
    <message>
        <source>Vibrator</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>Energiesparmodus:</source>
        <translation>Power-saving mode:</translation>
    </message>
    <message>
        <source>Akkumodus</source>
        <translation>Battery mode</translation>
    </message>
    <message>
        <source>Autom. Tarierung</source>
        <translation>Auto tare</translation>
    </message>
    <message>
        <source>Nullpunktspreizung</source>
        <translation>Zero-point spread</translation>
    </message>
    <message>
        <source>Default-Einheit</source>
        <translation>Default unit</translation>
    </message>
    <message>
        <source>Nm</source>
        <translation>Nm</translation>
    </message>
    <message>
        <source>cNm</source>
        <translation>cNm</translation>
    </message>
    <message>
        <source>in/lb</source>
        <translation>in/lb</translation>
    </message>
    <message>
        <source>ft/lb</source>
        <translation>ft/lb</translation>
    </message>
    <message>
        <source>aktivieren</source>
        <translation>enable</translation>
    </message>
    <message>
        <source> Verwendete Einheiten</source>
        <translation> Units used</translation>
    </message>
    <message>
        <source>Ftlb</source>
        <translation>Ftlb</translation>
    </message>
    <message>
        <source>Inlb</source>
        <translation>Inlb</translation>
    </message>
    <message>
        <source>Objektnummer:</source>
        <translation>Object number:</translation>
    </message>
    <message>
        <source>Admin-Passwort:</source>
        <translation>Admin password:</translation>
    </message>
    <message>
        <source>Arbeiter-Passwort:</source>
        <translation>Operator password:</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Joint settings</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Cpy</source>
        <translation>Cpy</translation>
    </message>
    <message>
        <source>Hist</source>
        <translation>Hist</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Direktschraubfälle ausblenden</source>
        <translation>Hide direct settings</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Sequences</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Nur i.O</source>
        <translation>OK only</translation>
    </message>
    <message>
        <source>Nur N.i.O.</source>
        <translation>NOK only</translation>
    </message>
    <message>
        <source>VK</source>
        <translation>VK</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Virtual keyboard</translation>
    </message>
    <message>
        <source>M / t</source>
        <translation>M / t</translation>
    </message>
    <message>
        <source>M / a</source>
        <translation>M / a</translation>
    </message>
    <message>
        <source>a / t</source>
        <translation>a / t</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Zeitstempel</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe</source>
        <translation>Excel workbook</translation>
    </message>
    <message>
        <source>CSV-Datei</source>
        <translation>CSV file</translation>
    </message>
    <message>
        <source>OpenDocument-Kalkulationstabelle</source>
        <translation>OpenDocument spreadsheet</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Open file...</translation>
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
        <translation>Directory not found</translation>
    </message>
    <message>
        <source>Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht gefunden werden.</source>
        <translation>The export directory you specified does not exist or could not be found.</translation>
    </message>
    <message>
        <source>Die Daten konnten nicht exportiert werden.</source>
        <translation>The data could not be exported.</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Bedienungsanleitung konnte nicht geöffnet werden</source>
        <translation>The operating instructions could not be opened</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es wurde ein nicht unterstütztes Gerät gefunden. Bitte schließen Sie ein anderes Gerät an.</source>
        <translation>An unsupported device was found. Please connect another device.</translation>
    </message>
    <message>
        <source>Getrennt</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>VHT-Dongle</source>
        <translation>VHT dongle</translation>
    </message>
    <message>
        <source>Ausgelesene Schraubdaten:</source>
        <translation>Results read:</translation>
    </message>
    <message>
        <source>Schlüssel erfolgreich zurückgesetzt</source>
        <translation>Wrench reset successfully</translation>
    </message>
    <message>
        <source>Der Schlüssel wurde erfolgreich auf Werkseinstellungen zurückgesetzt</source>
        <translation>The wrench has been successfully reset to factory settings</translation>
    </message>
    <message>
        <source>Ausgelesene Datensätze:</source>
        <translation>Records read:</translation>
    </message>
    <message>
        <source>Lese Schlüsseldaten...</source>
        <translation>Reading wrench data...</translation>
    </message>
    <message>
        <source>Aktuelle Einstellungen als Vorgabe speichern</source>
        <translation>Save current settings as defaults</translation>
    </message>
    <message>
        <source>Vorgabewerte wiederherstellen</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>Spaltenbreiten an Inhalt anpassen</source>
        <translation>Fit column widths to content</translation>
    </message>
    <message>
        <source>Nach .csv</source>
        <translation>To .csv</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Von .csv</source>
        <translation>From .csv</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message>
        <source>Montageobjekt</source>
        <translation>Assembly object</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Direktschraubfall</source>
        <translation>Direct setting</translation>
    </message>
    <message>
        <source>Ablaufplan</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Schraubfall</source>
        <translation>Joint setting</translation>
    </message>
    <message>
        <source>Moment Soll</source>
        <translation>Torque target</translation>
    </message>
    <message>
        <source>Moment Ist</source>
        <translation>Torque actual</translation>
    </message>
    <message>
        <source>Moment Toleranz</source>
        <translation>Torque tolerance</translation>
    </message>
    <message>
        <source>Winkel Soll</source>
        <translation>Angle target</translation>
    </message>
    <message>
        <source>Winkel Ist</source>
        <translation>Angle actual</translation>
    </message>
    <message>
        <source>Winkel Toleranz</source>
        <translation>Angle tolerance</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Snug point</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation>Wrench type</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Target value</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolerances</translation>
    </message>
    <message>
        <source>Kraftmultiplizierer</source>
        <translation>Torque multiplier</translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation>Fixed fastener detection</translation>
    </message>
    <message>
        <source>Montageobjekt-Bezeichner</source>
        <translation>Assembly object identifier</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Peak</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Ungültig</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Auslösend</source>
        <translation>Releasing</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Moment/Winkel</source>
        <translation>Torque/angle</translation>
    </message>
    <message>
        <source>Winkel/Moment</source>
        <translation>Angle/torque</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>N·m</source>
        <translation>N·m</translation>
    </message>
    <message>
        <source>in·lb</source>
        <translation>in·lb</translation>
    </message>
    <message>
        <source>ft·lb</source>
        <translation>ft·lb</translation>
    </message>
    <message>
        <source>cN·m</source>
        <translation>cN·m</translation>
    </message>
    <message>
        <source>in·oz</source>
        <translation>in·oz</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>Unbekanntes Gerät</source>
        <translation>Unknown device</translation>
    </message>
    <message>
        <source>Das angeschlossene Gerät ist nicht bekannt.</source>
        <translation>The connected device is unknown.</translation>
    </message>
    <message>
        <source>Protokollfehler</source>
        <translation>Protocol error</translation>
    </message>
    <message>
        <source>Beim Lesen oder Schreiben der Daten ist ein Fehler aufgetreten. Der Vorgang wurde abgebrochen. Eventuell muss der Schlüssel neu verbunden werden.</source>
        <translation>An error occurred while reading or writing the data. The operation has been cancelled. The wrench may need to be reconnected.</translation>
    </message>
    <message>
        <source>Falsches Stichmaß</source>
        <translation>Wrong extension</translation>
    </message>
    <message>
        <source>Das eingestellte Stichmaß wird vom angeschlossenen Schlüssel nicht unterstützt. Bitte geben Sie ein anderes Stichmaß an.</source>
        <translation>The set extension is not supported by the connected wrench. Please enter another extension.</translation>
    </message>
    <message>
        <source>Ablaufplan fehlerhaft</source>
        <translation>Sequence faulty</translation>
    </message>
    <message>
        <source>Der Ablaufplan enthält zu viele Schraubfälle, oder der gewählte Schlüssel unterstützt keine Ablaufpläne.</source>
        <translation>The sequence contains too many joint settings, or the selected wrench does not support sequences.</translation>
    </message>
    <message>
        <source>Unbekannter Speicherblock</source>
        <translation>Unknown memory block</translation>
    </message>
    <message>
        <source>Beim Auslesen des Schlüssels wurde ein unbekannter Speicherblock gefunden. Die darin enthaltenen Daten wurden verworfen.</source>
        <translation>An unknown memory block was found while reading the wrench. The data it contained has been discarded.</translation>
    </message>
    <message>
        <source>Falsche Strukturlänge</source>
        <translation>Wrong structure length</translation>
    </message>
    <message>
        <source>Das zuletzt empfangene Telegram enthält eine Struktur mit falscher Länge. Der Lesevorgang wird abgebrochen.</source>
        <translation>The last telegram received contains a structure of the wrong length. Reading is being cancelled.</translation>
    </message>
    <message>
        <source>Lesevorgang abgebrochen</source>
        <translation>Reading cancelled</translation>
    </message>
    <message>
        <source>Der Lesevorgang wurde abgebrochen.</source>
        <translation>Reading has been cancelled.</translation>
    </message>
    <message>
        <source>Dateninkonsistenz</source>
        <translation>Data inconsistency</translation>
    </message>
    <message>
        <source>Die Zuordnung von Schraubfällen und Ablaufplänen zu den Schraubdaten ist fehlerhaft. Die Schraubdaten werden verworfen.</source>
        <translation>The assignment of joint settings and sequences to the results is faulty. The results are being discarded.</translation>
    </message>
    <message>
        <source>Defekte Datenstruktur</source>
        <translation>Defective data structure</translation>
    </message>
    <message>
        <source>Der vom Gerät gelesene Ablaufplan oder Schraubfall weist eine defekte Struktur auf.</source>
        <translation>The sequence or joint setting read from the device has a defective structure.</translation>
    </message>
    <message>
        <source>Fehlerhafte Daten gefunden</source>
        <translation>Faulty data found</translation>
    </message>
    <message>
        <source>Es wurden fehlerhafte Daten im Schlüssel gefunden. Bitte setzen Sie den Schlüssel auf Werkseinstellungen zurück.</source>
        <translation>Faulty data was found in the wrench. Please reset the wrench to factory settings.</translation>
    </message>
    <message>
        <source>Ablaufplan nicht gefunden</source>
        <translation>Sequence not found</translation>
    </message>
    <message>
        <source>Der Ablaufplan wurde nicht im Gerät gefunden.</source>
        <translation>The sequence was not found in the device.</translation>
    </message>
    <message>
        <source>Beim Umsortieren der Schraubprogramme im Schlüssel ist ein Fehler aufgetreten.</source>
        <translation>An error occurred while reordering the fastening programs in the wrench.</translation>
    </message>
    <message>
        <source>Unbekannte Operation</source>
        <translation>Unknown operation</translation>
    </message>
    <message>
        <source>Die gewünschte Operation ist für das gewählte Schraubprogramm nicht verfügbar.</source>
        <translation>The requested operation is not available for the selected fastening program.</translation>
    </message>
    <message>
        <source>Datenbankverbindung nicht initialisiert</source>
        <translation>Database connection not initialised</translation>
    </message>
    <message>
        <source>Die Datenbankverbindung wurde nicht initialisiert. Operation nicht möglich.</source>
        <translation>The database connection has not been initialised. Operation not possible.</translation>
    </message>
    <message>
        <source>Datenbankmigration fehlgeschlagen</source>
        <translation>Database migration failed</translation>
    </message>
    <message>
        <source>Die Migration der Datenbank ist fehlgeschlagen.</source>
        <translation>The database migration has failed.</translation>
    </message>
    <message>
        <source>Keine Datenbank gefunden</source>
        <translation>No database found</translation>
    </message>
    <message>
        <source>Es wurde keine Datenbank gefunden. Eine leere Datenbank wird erstellt.</source>
        <translation>No database was found. An empty database will be created.</translation>
    </message>
    <message>
        <source>Unbekanntes Datenbankschema</source>
        <translation>Unknown database schema</translation>
    </message>
    <message>
        <source>Das Schema der vebundenen Datenbank ist nicht bekannt.</source>
        <translation>The schema of the connected database is unknown.</translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation>Name already in use</translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Schraubprogramm verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation>This name is already used by another fastening program. Please choose another name</translation>
    </message>
    <message>
        <source>Id ungültig</source>
        <translation>ID invalid</translation>
    </message>
    <message>
        <source>Die Datenbank ID des Objektes ist ungültig</source>
        <translation>The database ID of the object is invalid</translation>
    </message>
    <message>
        <source>Schraubfall nicht eindeutig</source>
        <translation>Joint setting not unique</translation>
    </message>
    <message>
        <source>Die vorgenommen Änderungen am Schraubfall verletzen seine Eindeutigkeit in der Datenbank. Bitte ändern Sie die Werte entsprechend.</source>
        <translation>The changes made to the joint setting violate its uniqueness in the database. Please change the values accordingly.</translation>
    </message>
    <message>
        <source>Schraubprogramm passt nicht zum Gerät</source>
        <translation>Fastening program does not match the device</translation>
    </message>
    <message>
        <source>Das ausgewählte Schraubprogramm passt nicht zum angeschlossenen Gerät. Bitte wählen Sie ein anderes Schraubprogramm.</source>
        <translation>The selected fastening program does not match the connected device. Please select another fastening program.</translation>
    </message>
    <message>
        <source>Funktion nicht implementiert</source>
        <translation>Function not implemented</translation>
    </message>
    <message>
        <source>Die ausgewählte Funktion ist noch nicht implementiert und steht derzeit nicht zur Verfügung</source>
        <translation>The selected function has not been implemented yet and is currently not available</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Ein unbekannter Fehler ist aufgetreten. Bitte kontaktieren Sie den Support.</source>
        <translation>An unknown error has occurred. Please contact support.</translation>
    </message>
    <message>
        <source>Interne Fehlerbezeichnung:</source>
        <translation>Internal error designation:</translation>
    </message>
    <message>
        <source>Interne Fehlerbeschreibung:</source>
        <translation>Internal error description:</translation>
    </message>
    <message>
        <source>Parameter des Schraubfalls</source>
        <translation>Parameters of the joint setting</translation>
    </message>
    <message>
        <source>Name des Schraubfalls</source>
        <translation>Name of the joint setting</translation>
    </message>
    <message>
        <source>Speicher voll</source>
        <translation>Memory full</translation>
    </message>
    <message>
        <source>Schraube überzogen</source>
        <translation>Fastener overtightened</translation>
    </message>
    <message>
        <source>Tara unter Last</source>
        <translation>Tare under load</translation>
    </message>
    <message>
        <source>Feste Schraube</source>
        <translation>Fixed fastener</translation>
    </message>
    <message>
        <source>Überlast</source>
        <translation>Overload</translation>
    </message>
    <message>
        <source>Kalibrierung fällig</source>
        <translation>Calibration due</translation>
    </message>
    <message>
        <source>Batteriespannung kritisch</source>
        <translation>Battery voltage critical</translation>
    </message>
    <message>
        <source>Batteriespannung instabil</source>
        <translation>Battery voltage unstable</translation>
    </message>
    <message>
        <source>Keine Auslösung</source>
        <translation>No release</translation>
    </message>
    <message>
        <source>Fehler ADC DMS1</source>
        <translation>ADC error SG1</translation>
    </message>
    <message>
        <source>Fehler ADC DMS2</source>
        <translation>ADC error SG2</translation>
    </message>
    <message>
        <source>Fehler ADC Gyro</source>
        <translation>ADC error gyro</translation>
    </message>
    <message>
        <source>Justierung fehlt</source>
        <translation>Adjustment missing</translation>
    </message>
    <message>
        <source>Speicher-Prüfsummenfehler</source>
        <translation>Memory checksum error</translation>
    </message>
    <message>
        <source>Service empfohlen</source>
        <translation>Service recommended</translation>
    </message>
    <message>
        <source>Keine Meldungen</source>
        <translation>No messages</translation>
    </message>
    <message>
        <source>Meldung(en) aktiv!</source>
        <translation>Message(s) active!</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Um die Meldung dauerhaft zurückzusetzen, muss das Kalibrierdatum entsprechend eingestellt werden.</source>
        <translation>To reset the message permanently, the calibration date must be set accordingly.</translation>
    </message>
    <message>
        <source>Daten exportiert</source>
        <translation>Data exported</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze in die Datei %2 exportiert</source>
        <translation>%1 records were exported to the file %2</translation>
    </message>
    <message>
        <source>Ungültige Datei</source>
        <translation>Invalid file</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält keine gültigen Daten zum importieren. Bitte wählen Sie eine andere Datei.</source>
        <translation>The file %1 contains no valid data to import. Please select another file.</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden. Es wurden keine Daten exportiert.</source>
        <translation>The file %1 could not be written. No data has been exported.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Möchten Sie die ausgewählten %1 wirklich löschen?</source>
        <translation>Do you really want to delete the selected %1?</translation>
    </message>
    <message>
        <source>Schraubfall erstellen</source>
        <translation>Create joint setting</translation>
    </message>
    <message>
        <source>Schraubfall bearbeiten</source>
        <translation>Edit joint setting</translation>
    </message>
    <message>
        <source>Schraubfall kopieren</source>
        <translation>Copy joint setting</translation>
    </message>
    <message>
        <source>Historie</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Der Schraubfall %1 wird in mindestens einem Ablaufplan verwendet. Der Schraubfall kann nicht gelöscht werden.</source>
        <translation>Joint setting %1 is used in at least one sequence. The joint setting cannot be deleted.</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Joint settings</translation>
    </message>
    <message>
        <source>Ablaufplan erstellen</source>
        <translation>Create sequence</translation>
    </message>
    <message>
        <source>Ablaufplan bearbeiten</source>
        <translation>Edit sequence</translation>
    </message>
    <message>
        <source>Ablaufplan kopieren</source>
        <translation>Copy sequence</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Sequences</translation>
    </message>
    <message>
        <source>Statistik von </source>
        <translation>Statistics for </translation>
    </message>
    <message>
        <source>Schraubdaten</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze aus der Datei %2 importiert.</source>
        <translation>%1 records were imported from the file %2.</translation>
    </message>
    <message>
        <source>%1 weitere Datensätze waren bereits in der in der Datenbank vorhanden oder ungültig und wurden nicht importiert.</source>
        <translation>%1 further records were already in the database or invalid and were not imported.</translation>
    </message>
    <message>
        <source>Daten importiert</source>
        <translation>Data imported</translation>
    </message>
    <message>
        <source>Programmeinstellungen</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Solldrehmoment Untergrenze</source>
        <translation>Target torque lower limit</translation>
    </message>
    <message>
        <source>Solldrehmoment</source>
        <translation>Target torque</translation>
    </message>
    <message>
        <source>Solldrehmoment Obergrenze</source>
        <translation>Target torque upper limit</translation>
    </message>
    <message>
        <source>Sollwinkel Untergrenze</source>
        <translation>Target angle lower limit</translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation>Target angle</translation>
    </message>
    <message>
        <source>Sollwinkel Obergrenze</source>
        <translation>Target angle upper limit</translation>
    </message>
    <message>
        <source>Schlüsselparameter öffnen</source>
        <translation>Open wrench parameters</translation>
    </message>
    <message>
        <source>Einstellungen für Zieldrehmoment und Einheit</source>
        <translation>Settings for target torque and unit</translation>
    </message>
    <message>
        <source>Einstellungen für optional geänderte Einsteckwerkzeuglängen</source>
        <translation>Settings for optionally changed adaption lengths</translation>
    </message>
    <message>
        <source>Details zur installierten Firmware</source>
        <translation>Details of the installed firmware</translation>
    </message>
    <message>
        <source>Aufzeichnung der maximalen Belastungen des Drehmomentschlüssels</source>
        <translation>Record of the maximum loads of the torque wrench</translation>
    </message>
    <message>
        <source>Im Schlüssel gespeicherte Meldungen anzeigen und löschen</source>
        <translation>Show and delete messages stored in the wrench</translation>
    </message>
    <message>
        <source>Alle Einstellungen zur Kalibrierüberwachung</source>
        <translation>All settings for calibration monitoring</translation>
    </message>
    <message>
        <source>Grundeinstellungen des Drehmomentschlüssels</source>
        <translation>Basic settings of the torque wrench</translation>
    </message>
    <message>
        <source>Lösche ausgewähltes Element aus der Meldungsliste</source>
        <translation>Delete selected item from the message list</translation>
    </message>
    <message>
        <source>Ein/Ausschalten der datumsbasierten Kalibrierwarnung und Einstellung des Zieldatums</source>
        <translation>Switch the date-based calibration warning on or off and set the target date</translation>
    </message>
    <message>
        <source>Ein/Ausschalten der zählerbasierten Kalibrierwarnung und Rückstellung des Zählers</source>
        <translation>Switch the counter-based calibration warning on or off and reset the counter</translation>
    </message>
    <message>
        <source>Einstellen der Zeit bis zur automatischen Abschaltung des Drehmomentschlüssels.&lt;br&gt;0 = Autoabschaltung deaktiviert</source>
        <translation>Set the time until the torque wrench switches off automatically.&lt;br&gt;0 = auto power-off disabled</translation>
    </message>
    <message>
        <source>Durch Drücken dieses Knopfes wird der Schlüssel auf die Werkseinstellungen zurückgesetzt.&lt;br&gt;Alle Daten und Einstellungen gehen verloren!</source>
        <translation>Pressing this button resets the wrench to factory settings.&lt;br&gt;All data and settings will be lost!</translation>
    </message>
    <message>
        <source>Filtere Daten nach in Ordnung / nicht in Ordnung</source>
        <translation>Filter data by OK / NOK</translation>
    </message>
    <message>
        <source>Suchfilter nach Auswahl</source>
        <translation>Search filter by selection</translation>
    </message>
    <message>
        <source>Mess- und Funktionsmodus des Schraubfalls</source>
        <translation>Measurement and function mode of the joint setting</translation>
    </message>
    <message>
        <source>Einstellungen zur Auswertung des erreichten Drehmoments</source>
        <translation>Settings for evaluating the torque reached</translation>
    </message>
    <message>
        <source>Einstellungen für Zielwinkel und Winkelstartmoment</source>
        <translation>Settings for target angle and snug point</translation>
    </message>
    <message>
        <source>Einstellungen zur Auswertung des erreichten Drehwinkels</source>
        <translation>Settings for evaluating the angle reached</translation>
    </message>
    <message>
        <source>Identnummer des Drehmomentschlüssels</source>
        <translation>ID number of the torque wrench</translation>
    </message>
    <message>
        <source>Verschraubungsdaten im Schlüssel speichern</source>
        <translation>Save results in the wrench</translation>
    </message>
    <message>
        <source>Zeit bis zum Wechsel in den Energiesparmodus</source>
        <translation>Time until switching to power-saving mode</translation>
    </message>
    <message>
        <source>Kopieren von Einstellungen zwischen Drehmomentschlüssel und Datenbank</source>
        <translation>Copy settings between torque wrench and database</translation>
    </message>
    <message>
        <source>Einstellungen für aktuell angeschlossenen Drehmomentschlüssel</source>
        <translation>Settings for the currently connected torque wrench</translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne verwalten</source>
        <translation>Manage joint settings and sequences</translation>
    </message>
    <message>
        <source>In die Datenbank geladene Verschraubungsdaten verwalten</source>
        <translation>Manage results loaded into the database</translation>
    </message>
    <message>
        <source>Live-Anzeige aktivieren</source>
        <translation>Enable live display</translation>
    </message>
    <message>
        <source>Zeige den Dialog zur Programmkonfiguration</source>
        <translation>Show the program configuration dialog</translation>
    </message>
    <message>
        <source>Zeige den Dialog zur Funkschnittstelle</source>
        <translation>Show the radio interface dialog</translation>
    </message>
    <message>
        <source>Zeige die Programmhilfedatei an</source>
        <translation>Show the program help file</translation>
    </message>
    <message>
        <source>Lese die Einstellungen und Daten vom Drehmomentschlüssel in die Datenbank</source>
        <translation>Read the settings and data from the torque wrench into the database</translation>
    </message>
    <message>
        <source>Schreibe die Einstellungen in den Drehmomentschlüssel</source>
        <translation>Write the settings to the torque wrench</translation>
    </message>
    <message>
        <source>Parameter des angeschlossenen Drehmomentschlüssels</source>
        <translation>Parameters of the connected torque wrench</translation>
    </message>
    <message>
        <source>Schraubfall, mit dem der Drehmomentschlüssel direkt arbeitet</source>
        <translation>Joint setting with which the torque wrench works directly</translation>
    </message>
    <message>
        <source>Kalibrierinformationen des Drehmomentschlüssels</source>
        <translation>Calibration information of the torque wrench</translation>
    </message>
    <message>
        <source>Im Drehmomentschlüssel gespeicherte Meldungen</source>
        <translation>Messages stored in the torque wrench</translation>
    </message>
    <message>
        <source>Aktionen mit dem angeschlossenen Drehmomentschlüssel</source>
        <translation>Actions with the connected torque wrench</translation>
    </message>
    <message>
        <source>Direkteinstellung des Schraubfalls öffnen</source>
        <translation>Open the direct joint setting</translation>
    </message>
    <message>
        <source>Kopiere ausgewähltes Element auf den Drehmomentschlüssel</source>
        <translation>Copy selected item to the torque wrench</translation>
    </message>
    <message>
        <source>Kopiere ausgewähltes Element in die Datenbank</source>
        <translation>Copy selected item to the database</translation>
    </message>
    <message>
        <source>Bewege ausgewähltes Element eine Stufe nach oben</source>
        <translation>Move selected item up one level</translation>
    </message>
    <message>
        <source>Bewege ausgewähltes Element eine Stufe nach unten</source>
        <translation>Move selected item down one level</translation>
    </message>
    <message>
        <source>Ersetze veraltete Einstellungen im Schlüssel durch aktuelle Einstellungen</source>
        <translation>Replace outdated settings in the wrench with current settings</translation>
    </message>
    <message>
        <source>Lösche das ausgewählte Element</source>
        <translation>Delete the selected item</translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne im Schlüssel.&lt;br&gt;Gelb = Veraltet&lt;br&gt;Blau = nicht in Datenbank</source>
        <translation>Joint settings and sequences in the wrench.&lt;br&gt;Yellow = outdated&lt;br&gt;Blue = not in database</translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne in der Datenbank</source>
        <translation>Joint settings and sequences in the database</translation>
    </message>
    <message>
        <source>Alle Einstellungen in der Schlüsselanzeige ausblenden</source>
        <translation>Hide all settings on the wrench display</translation>
    </message>
    <message>
        <source>Alle Einstellungen in der Schlüsselanzeige einblenden</source>
        <translation>Show all settings on the wrench display</translation>
    </message>
    <message>
        <source>Messmodus in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Show or hide the measurement mode on the wrench display</translation>
    </message>
    <message>
        <source>Funktionsmodus in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Show or hide the function mode on the wrench display</translation>
    </message>
    <message>
        <source>Einheit in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Show or hide the unit on the wrench display</translation>
    </message>
    <message>
        <source>Solldrehmoment in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Show or hide the target torque on the wrench display</translation>
    </message>
    <message>
        <source>Drehmomentauswertung in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Show or hide the torque evaluation on the wrench display</translation>
    </message>
    <message>
        <source>Schwelle, ab der der Schlüssel vor dem Solldrehmoment warnt</source>
        <translation>Threshold from which the wrench warns before the target torque</translation>
    </message>
    <message>
        <source>Messmodus auswählen (Nur Drehmoment beim 356)</source>
        <translation>Select the measurement mode (torque only on the 356)</translation>
    </message>
    <message>
        <source>Messeinheit des 356 auswählen</source>
        <translation>Select the measurement unit of the 356</translation>
    </message>
    <message>
        <source>Sprache der Schlüsselanzeige auswählen</source>
        <translation>Select the language of the wrench display</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen des Drehmomentschlüssels</source>
        <translation>Advanced settings of the torque wrench</translation>
    </message>
    <message>
        <source>Einheit, mit der der 356 nach dem Einschalten misst</source>
        <translation>Unit in which the 356 measures after switching on</translation>
    </message>
    <message>
        <source>Grundeinstellungen des 356</source>
        <translation>Basic settings of the 356</translation>
    </message>
    <message>
        <source>Am Schlüssel auswählbare Einheiten</source>
        <translation>Units selectable on the wrench</translation>
    </message>
    <message>
        <source>Nach dem Einschalten mit der Standardeinheit messen</source>
        <translation>Measure in the default unit after switching on</translation>
    </message>
    <message>
        <source>Standardeinheit auswählen</source>
        <translation>Select the default unit</translation>
    </message>
    <message>
        <source>Vibrationsalarm ein- oder ausschalten</source>
        <translation>Switch vibration alarm on or off</translation>
    </message>
    <message>
        <source>Nullpunktspreizung ein- oder ausschalten</source>
        <translation>Switch zero-point spread on or off</translation>
    </message>
    <message>
        <source>Summer ein- oder ausschalten</source>
        <translation>Switch buzzer on or off</translation>
    </message>
    <message>
        <source>Automatische Tarierung ein- oder ausschalten</source>
        <translation>Switch automatic tare on or off</translation>
    </message>
    <message>
        <source>Bereich der automatischen Tarierung auswählen</source>
        <translation>Select the automatic tare range</translation>
    </message>
    <message>
        <source>Zeit bis zur automatischen Abschaltung des 356</source>
        <translation>Time until the 356 switches off automatically</translation>
    </message>
    <message>
        <source>Anzeigedauer des Spitzenwerts</source>
        <translation>Display duration of the peak value</translation>
    </message>
    <message>
        <source>Betrieb mit Lithium-Ionen-Akku ein- oder ausschalten</source>
        <translation>Switch operation with lithium-ion battery on or off</translation>
    </message>
    <message>
        <source>Passwortschutz der Schlüsseleinstellungen ein- oder ausschalten</source>
        <translation>Switch password protection of the wrench settings on or off</translation>
    </message>
    <message>
        <source>Stand des Ablaufplans im Schlüssel speichern</source>
        <translation>Save the sequence progress in the wrench</translation>
    </message>
    <message>
        <source>Sperrverhalten des Drehmomentschlüssels auswählen</source>
        <translation>Select the locking behaviour of the torque wrench</translation>
    </message>
    <message>
        <source>Korrekturmöglichkeit im Ablaufplan auswählen</source>
        <translation>Select the correction option in the sequence</translation>
    </message>
    <message>
        <source>Verhalten bei fälliger Kalibrierung auswählen</source>
        <translation>Select the behaviour when calibration is due</translation>
    </message>
    <message>
        <source>Auswertung des Ablaufplans auswählen</source>
        <translation>Select the evaluation of the sequence</translation>
    </message>
    <message>
        <source>Drehmomentschlüssel entsperren</source>
        <translation>Unlock torque wrench</translation>
    </message>
    <message>
        <source>Drehmomentschlüssel sperren</source>
        <translation>Lock torque wrench</translation>
    </message>
    <message>
        <source>Schraubfälle in der Datenbank</source>
        <translation>Joint settings in the database</translation>
    </message>
    <message>
        <source>Neuen Schraubfall anlegen</source>
        <translation>Create new joint setting</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall bearbeiten</source>
        <translation>Edit selected joint setting</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall kopieren</source>
        <translation>Copy selected joint setting</translation>
    </message>
    <message>
        <source>Frühere Versionen des ausgewählten Schraubfalls anzeigen</source>
        <translation>Show earlier versions of the selected joint setting</translation>
    </message>
    <message>
        <source>Schraubfälle nach Namen suchen</source>
        <translation>Search joint settings by name</translation>
    </message>
    <message>
        <source>Schraubfälle der Direkteinstellung ausblenden</source>
        <translation>Hide the joint settings used for direct setting</translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle löschen</source>
        <translation>Delete selected joint settings</translation>
    </message>
    <message>
        <source>Ablaufpläne in der Datenbank mit ihren Schraubfällen</source>
        <translation>Sequences in the database with their joint settings</translation>
    </message>
    <message>
        <source>Neuen Ablaufplan anlegen</source>
        <translation>Create new sequence</translation>
    </message>
    <message>
        <source>Ausgewählten Ablaufplan bearbeiten</source>
        <translation>Edit selected sequence</translation>
    </message>
    <message>
        <source>Ausgewählten Ablaufplan kopieren</source>
        <translation>Copy selected sequence</translation>
    </message>
    <message>
        <source>Frühere Versionen des ausgewählten Ablaufplans anzeigen</source>
        <translation>Show earlier versions of the selected sequence</translation>
    </message>
    <message>
        <source>Ablaufpläne nach Namen suchen</source>
        <translation>Search sequences by name</translation>
    </message>
    <message>
        <source>Ausgewählte Ablaufpläne löschen</source>
        <translation>Delete selected sequences</translation>
    </message>
    <message>
        <source>Verschraubungsdaten in der Datenbank</source>
        <translation>Results in the database</translation>
    </message>
    <message>
        <source>Angezeigte Verschraubungsdaten drucken oder in eine Datei exportieren</source>
        <translation>Print the displayed results or export them to a file</translation>
    </message>
    <message>
        <source>Angezeigte Verschraubungsdaten eingrenzen</source>
        <translation>Narrow down the displayed results</translation>
    </message>
    <message>
        <source>Ausgewählte Verschraubungsdaten löschen</source>
        <translation>Delete selected results</translation>
    </message>
    <message>
        <source>Verschraubungsdaten nach Datum filtern</source>
        <translation>Filter results by date</translation>
    </message>
    <message>
        <source>Statistikdaten des ausgewählten Schraubfalls anzeigen</source>
        <translation>Show statistics of the selected joint setting</translation>
    </message>
    <message>
        <source>Anzeigen der Daten des angeschlossenen Schlüssels oder alle Daten</source>
        <translation>Show the data of the connected wrench or all data</translation>
    </message>
    <message>
        <source>Kein</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Kalibrierdatum:</source>
        <translation>Calibration date:</translation>
    </message>
    <message>
        <source>Kopfzeileninhalt:</source>
        <translation>Header content:</translation>
    </message>
    <message>
        <source>NOK Bestätigung ein</source>
        <translation>NOK confirmation on</translation>
    </message>
    <message>
        <source>Geführte Korrektur</source>
        <translation>Guided correction</translation>
    </message>
    <message>
        <source>Der Schlüssel enthält mehr Daten, als ein Lesevorgang erreichen kann. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation>The wrench holds more data than one read can reach. No results were stored and nothing was deleted on the wrench.</translation>
    </message>
    <message>
        <source>Der Schlüssel hat einen Datensatz gesendet, der nicht gelesen werden kann. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation>The wrench sent a record that cannot be read. No results were stored and nothing was deleted on the wrench.</translation>
    </message>
    <message>
        <source>Der Schlüssel hat beim Auslesen nicht wie erwartet geantwortet. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht. Eventuell muss der Schlüssel neu verbunden werden.</source>
        <translation>The wrench did not answer as expected while it was read. No results were stored and nothing was deleted on the wrench. The wrench may need to be reconnected.</translation>
    </message>
    <message>
        <source>Die Schraubdaten konnten nicht in der Datenbank gespeichert werden. Im Schlüssel wurde nichts gelöscht.</source>
        <translation>The results could not be stored in the database. Nothing was deleted on the wrench.</translation>
    </message>
    <message>
        <source>Nicht unterstützter Schlüssel</source>
        <translation>Unsupported wrench</translation>
    </message>
    <message>
        <source>Dieser Schlüssel wird vom Programm nicht vollständig unterstützt. Seine Schraubdaten werden ausgelesen und gespeichert, seine Einstellungen können hier aber weder angezeigt noch geändert werden.</source>
        <translation>This wrench is not fully supported by the program. Its results are read and stored, but its settings can neither be shown nor changed here.</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Factory settings</translation>
    </message>
    <message>
        <source>Möchten Sie den Schlüssel wirklich auf Werkseinstellungen zurücksetzen? Diese Aktion löscht alle Daten und benutzerdefinierten Einstellungen im Schlüssel.</source>
        <translation>Do you really want to reset the wrench to factory settings? This action deletes all data and user-defined settings in the wrench.</translation>
    </message>
    <message>
        <source>Passwort zu kurz</source>
        <translation>Password too short</translation>
    </message>
    <message>
        <source>Das eingegebene Passwort ist zu kurz. Ein Passwort muss aus genau 4 Zeichen bestehen.</source>
        <translation>The password entered is too short. A password must consist of exactly 4 characters.</translation>
    </message>
    <message>
        <source>Schreiben abgelehnt</source>
        <translation>Writing refused</translation>
    </message>
    <message>
        <source>Die Einstellungen können so nicht in den Schlüssel geschrieben werden. Es wurde nichts geschrieben; der Schlüssel ist unverändert und Ihre Änderungen bleiben erhalten.</source>
        <translation>The settings cannot be written to the wrench as they are. Nothing was written; the wrench is unchanged and your changes are kept.</translation>
    </message>
    <message>
        <source>Schlüssel nicht gelöscht</source>
        <translation>Wrench not erased</translation>
    </message>
    <message>
        <source>Die Schraubdaten wurden in der Datenbank gespeichert, im Schlüssel aber nicht gelöscht, weil seine Einstellungen so nicht zurückgeschrieben werden können.</source>
        <translation>The results were stored in the database but not erased on the wrench, because its settings cannot be written back as they are.</translation>
    </message>
    <message>
        <source>Schreiben unterbrochen</source>
        <translation>Writing interrupted</translation>
    </message>
    <message>
        <source>Die Verbindung zum Schlüssel ist abgebrochen, bevor alle Einstellungen geschrieben waren. Die Einstellungen werden geschrieben, sobald der Schlüssel wieder verbunden ist.</source>
        <translation>The connection to the wrench was lost before all settings had been written. The settings will be written as soon as the wrench is connected again.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Schlüssel ist während des Lesens abgebrochen. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation>The connection to the wrench was lost during the read. No results were stored and nothing was deleted on the wrench.</translation>
    </message>
    <message>
        <source>Einstellungen geschrieben</source>
        <translation>Settings written</translation>
    </message>
    <message>
        <source>Die Einstellungen, deren Übertragung in den Schlüssel unterbrochen war, wurden jetzt vollständig geschrieben.</source>
        <translation>The settings whose transfer to the wrench was interrupted have now been written completely.</translation>
    </message>
    <message>
        <source>Anderer Schlüssel</source>
        <translation>Another wrench</translation>
    </message>
    <message>
        <source>Am Anschluss ist ein anderer Schlüssel als der angezeigte. Der Befehl wurde nicht ausgeführt. Der Schlüssel wird jetzt ausgelesen und seine Schraubdaten unter seiner eigenen Seriennummer gespeichert.</source>
        <translation>Another wrench than the one shown is connected. The command was not carried out. The wrench is now read, and its results are stored under its own serial number.</translation>
    </message>
</context>
<context>
    <name>dlg_AssemblyObject</name>
    <message>
        <source>Geben Sie eine Bezeichnung für das Montageobjekt ein:</source>
        <translation>Enter a designation for the assembly object:</translation>
    </message>
    <message>
        <source>(z.B. Seriennummer, Identnummer,...)</source>
        <translation>(e.g. serial number, ID number, ...)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
</context>
<context>
    <name>dlg_ExportSelection</name>
    <message>
        <source>Exportierte Spalten konfigurieren</source>
        <translation>Configure exported columns</translation>
    </message>
    <message>
        <source>Verfügbare Spalten</source>
        <translation>Available columns</translation>
    </message>
    <message>
        <source>Exportierte Spalten</source>
        <translation>Exported columns</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlg_FastenerSettingCreation</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Schraubfallname:</source>
        <translation>Joint setting name:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Anmerkung:</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source>Gerätetyp:</source>
        <translation>Device type:</translation>
    </message>
    <message>
        <source>Auswählen...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>847</source>
        <translation>847</translation>
    </message>
    <message>
        <source>847i</source>
        <translation>847i</translation>
    </message>
    <message>
        <source>356</source>
        <translation>356</translation>
    </message>
    <message>
        <source>845</source>
        <translation>845</translation>
    </message>
    <message>
        <source>846</source>
        <translation>846</translation>
    </message>
    <message>
        <source>874D</source>
        <translation>874D</translation>
    </message>
    <message>
        <source>RAVENQUILL</source>
        <translation>RAVENQUILL</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Schlüsselgröße:</source>
        <translation>Wrench size:</translation>
    </message>
    <message>
        <source>Betriebsmodus</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Measurement mode</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Drehmoment (+Winkel)</source>
        <translation>Torque (+Angle)</translation>
    </message>
    <message>
        <source>Winkel (+Drehmoment)</source>
        <translation>Angle (+Torque)</translation>
    </message>
    <message>
        <source>Funktionsmodus</source>
        <translation>Function mode</translation>
    </message>
    <message>
        <source>Auslösung</source>
        <translation>Releasing</translation>
    </message>
    <message>
        <source>Spitzenwertanzeige</source>
        <translation>Peak value display</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Einsteckwerkzeug</source>
        <translation>Adaption</translation>
    </message>
    <message>
        <source>Stichmaß</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>17,5</source>
        <translation>17.5</translation>
    </message>
    <message>
        <source>25,0</source>
        <translation>25.0</translation>
    </message>
    <message>
        <source>55,0</source>
        <translation>55.0</translation>
    </message>
    <message>
        <source>Andere</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Drehmomenteinstellungen</source>
        <translation>Torque settings</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>N·m</source>
        <translation>N·m</translation>
    </message>
    <message>
        <source>in·lb</source>
        <translation>in·lb</translation>
    </message>
    <message>
        <source>ft·lb</source>
        <translation>ft·lb</translation>
    </message>
    <message>
        <source>Solldrehmoment</source>
        <translation>Target torque</translation>
    </message>
    <message>
        <source>Kraftvervielfältiger</source>
        <translation>Torque multiplier</translation>
    </message>
    <message>
        <source>Drehwinkeleinstellungen</source>
        <translation>Angle settings</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Snug point</translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation>Target angle</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Drehmomentbewertung</source>
        <translation>Torque evaluation</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Keine Bewertung</source>
        <translation>No evaluation</translation>
    </message>
    <message>
        <source>Absolut</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>Relativ</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Obere Grenze</source>
        <translation>Upper limit</translation>
    </message>
    <message>
        <source>Untere Grenze</source>
        <translation>Lower limit</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Drehwinkelbewertung</source>
        <translation>Angle evaluation</translation>
    </message>
    <message>
        <source>Vorwarnschwelle</source>
        <translation>Prewarning threshold</translation>
    </message>
    <message>
        <source>Vorwarnschwelle:</source>
        <translation>Prewarning threshold:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation>Fixed fastener detection</translation>
    </message>
    <message>
        <source>aktivieren</source>
        <translation>enable</translation>
    </message>
    <message>
        <source>N·m /</source>
        <translation>N·m /</translation>
    </message>
    <message>
        <source>Werte vorschlagen</source>
        <translation>Suggest values</translation>
    </message>
    <message>
        <source>0,0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>cN·m</source>
        <translation>cN·m</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>in·oz</source>
        <translation>in·oz</translation>
    </message>
    <message>
        <source>Ok und Copy</source>
        <translation>Ok and Copy</translation>
    </message>
    <message>
        <source>Ok und Neu</source>
        <translation>Ok and New</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Name ungültig</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>Dieser Name ist ungültig. Bitte wählen Sie einen anderen Namen</source>
        <translation>This name is invalid. Please choose another name</translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation>Name already in use</translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Schraubfall verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation>This name is already used by another joint setting. Please choose another name</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Absturz vorprogrammiert</source>
        <translation>Crash imminent</translation>
    </message>
</context>
<context>
    <name>dlg_FastenerSettingsHistory</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Vorgängerversionen von</source>
        <translation>Previous versions of</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>dlg_QuelvixSettings</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Flexibler
Workflow</source>
        <translation>Flexible
workflow</translation>
    </message>
    <message>
        <source>Sicherer
Workflow 1</source>
        <translation>Secure
workflow 1</translation>
    </message>
    <message>
        <source>Sicherer
Workflow 2</source>
        <translation>Secure
workflow 2</translation>
    </message>
    <message>
        <source>Versionsinformationen</source>
        <translation>Version information</translation>
    </message>
    <message>
        <source>Programmversion:</source>
        <translation>Program version:</translation>
    </message>
    <message>
        <source>Programmrevision:</source>
        <translation>Program revision:</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Datenbankrevision:</source>
        <translation>Database revision:</translation>
    </message>
    <message>
        <source>Datenbankpfad:</source>
        <translation>Database path:</translation>
    </message>
    <message>
        <source>Datenbankpfad öffnen</source>
        <translation>Open database path</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>DB</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Löschen von Daten bestätigen</source>
        <translation>Confirm deletion of data</translation>
    </message>
    <message>
        <source>Maximiert starten</source>
        <translation>Start maximised</translation>
    </message>
    <message>
        <source>Spalte ID verstecken (Daten)</source>
        <translation>Hide ID column (Data)</translation>
    </message>
    <message>
        <source>Lösche Daten automatisch nach Import</source>
        <translation>Delete data automatically after import</translation>
    </message>
    <message>
        <source>Spalte ID verstecken (Start)</source>
        <translation>Hide ID column (Start)</translation>
    </message>
    <message>
        <source>Aktiviere Montagedaten-Dialog</source>
        <translation>Enable assembly data dialog</translation>
    </message>
    <message>
        <source>Unbenutzte Schraubfälle import.</source>
        <translation>Import unused joint settings</translation>
    </message>
    <message>
        <source>Autom. Export aktivieren</source>
        <translation>Enable auto export</translation>
    </message>
    <message>
        <source>Importdialog anzeigen</source>
        <translation>Show import dialog</translation>
    </message>
    <message>
        <source>Programmsprache</source>
        <translation>Program language</translation>
    </message>
    <message>
        <source>Default Toleranzen</source>
        <translation>Default tolerances</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Obere Grenze in %</source>
        <translation>Upper limit in %</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Untere Grenze in %</source>
        <translation>Lower limit in %</translation>
    </message>
    <message>
        <source>Bluetooth Manager</source>
        <translation>Bluetooth Manager</translation>
    </message>
    <message>
        <source>BT Manager COM Port:</source>
        <translation>BT Manager COM port:</translation>
    </message>
    <message>
        <source>Log Output</source>
        <translation>Log output</translation>
    </message>
    <message>
        <source>Communication Log</source>
        <translation>Communication log</translation>
    </message>
    <message>
        <source>Full Log</source>
        <translation>Full log</translation>
    </message>
    <message>
        <source>Flexiblen Workflow aktivieren</source>
        <translation>Enable flexible workflow</translation>
    </message>
    <message>
        <source>Keinen Importdialog anzeigen (automatische Bestätigung)</source>
        <translation>Do not show import dialog (automatic confirmation)</translation>
    </message>
    <message>
        <source>Ausdruck erzeugen</source>
        <translation>Create printout</translation>
    </message>
    <message>
        <source>Exportmethode</source>
        <translation>Export method</translation>
    </message>
    <message>
        <source>Eine .csv Datei für alle Ergebnisdaten erzeugen</source>
        <translation>Create one .csv file for all results</translation>
    </message>
    <message>
        <source>Für jede Sequenz eine separate .csv Datei erzeugen</source>
        <translation>Create a separate .csv file for each sequence</translation>
    </message>
    <message>
        <source>Für jede untersch. Sequenz eine separate .csv Datei erzeugen</source>
        <translation>Create a separate .csv file for each different sequence</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Exportierte Spalten:</source>
        <translation>Exported columns:</translation>
    </message>
    <message>
        <source>Konfigurieren</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>.csv Datei erzeugen</source>
        <translation>Create .csv file</translation>
    </message>
    <message>
        <source>.ods Datei erzeugen</source>
        <translation>Create .ods file</translation>
    </message>
    <message>
        <source>.xls Datei erzeugen</source>
        <translation>Create .xls file</translation>
    </message>
    <message>
        <source>.xlsx Datei erzeugen</source>
        <translation>Create .xlsx file</translation>
    </message>
    <message>
        <source>Exportpfad:</source>
        <translation>Export path:</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Timestamp</translation>
    </message>
    <message>
        <source>Benutzerfeld 1</source>
        <translation>User field 1</translation>
    </message>
    <message>
        <source>Benutzerfeld 2</source>
        <translation>User field 2</translation>
    </message>
    <message>
        <source>Benutzerfeld 3</source>
        <translation>User field 3</translation>
    </message>
    <message>
        <source>Benutzerfeld 4</source>
        <translation>User field 4</translation>
    </message>
    <message>
        <source>Importdialog</source>
        <translation>Import dialog</translation>
    </message>
    <message>
        <source>Label Text (nur anzeigend)</source>
        <translation>Label text (display only)</translation>
    </message>
    <message>
        <source>Benutzereingabefelder</source>
        <translation>User input fields</translation>
    </message>
    <message>
        <source>verwenden</source>
        <translation>use</translation>
    </message>
    <message>
        <source>Label 1</source>
        <translation>Label 1</translation>
    </message>
    <message>
        <source>Label 2</source>
        <translation>Label 2</translation>
    </message>
    <message>
        <source>Label 3</source>
        <translation>Label 3</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>Label 4</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Terminal-Name:</source>
        <translation>Terminal name:</translation>
    </message>
    <message>
        <source>Win Name</source>
        <translation>Win Name</translation>
    </message>
    <message>
        <source>MAC-Adresse:</source>
        <translation>MAC address:</translation>
    </message>
    <message>
        <source>Dieser PC</source>
        <translation>This PC</translation>
    </message>
    <message>
        <source>Infrastruktur</source>
        <translation>Infrastructure</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Schlüsseltyp:</source>
        <translation>Wrench type:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Seriennummer:</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>Produktionszelle:</source>
        <translation>Production cell:</translation>
    </message>
    <message>
        <source>Sequenz speichern:</source>
        <translation>Save sequence:</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Sperrmodus:</source>
        <translation>Lock mode:</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Ein, Ok</source>
        <translation>On, OK</translation>
    </message>
    <message>
        <source>Ein, PC</source>
        <translation>On, PC</translation>
    </message>
    <message>
        <source>Sequenzkorrektur:</source>
        <translation>Sequence correction:</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Geführt</source>
        <translation>Guided</translation>
    </message>
    <message>
        <source>Kalibriersperre:</source>
        <translation>Calibration lock:</translation>
    </message>
    <message>
        <source>Nur Warnung</source>
        <translation>Warning only</translation>
    </message>
    <message>
        <source>Sequenzauswertung:</source>
        <translation>Sequence evaluation:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Prozessschritt</source>
        <translation>Process step</translation>
    </message>
    <message>
        <source>Ablaufplan:</source>
        <translation>Sequence:</translation>
    </message>
    <message>
        <source>Produktionszellen</source>
        <translation>Production cells</translation>
    </message>
    <message>
        <source>Zellenname:</source>
        <translation>Cell name:</translation>
    </message>
    <message>
        <source>.csv Datei</source>
        <translation>.csv file</translation>
    </message>
    <message>
        <source>Nach Datenimport .csv Datei erzeugen</source>
        <translation>Create .csv file after data import</translation>
    </message>
    <message>
        <source>.csv Exportpfad:</source>
        <translation>.csv export path:</translation>
    </message>
    <message>
        <source>.csv Dateiname:</source>
        <translation>.csv file name:</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Joint settings</translation>
    </message>
    <message>
        <source>Benutzerfeld 5</source>
        <translation>User field 5</translation>
    </message>
    <message>
        <source>Benutzerfeld 6</source>
        <translation>User field 6</translation>
    </message>
    <message>
        <source>Wenn kein Name eingegeben wird, wird ein Default-Name
verwendet.</source>
        <translation>If no name is entered, a default name
is used.</translation>
    </message>
    <message>
        <source>Kiosk Modus</source>
        <translation>Kiosk mode</translation>
    </message>
    <message>
        <source>Aktualisierungszyklus der lokalen Datenbank:</source>
        <translation>Update cycle of the local database:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Letzte Aktualisierung:</source>
        <translation>Last update:</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Verwendete Workflows</source>
        <translation>Workflows used</translation>
    </message>
    <message>
        <source>Keine Workflows</source>
        <translation>No workflows</translation>
    </message>
    <message>
        <source>Flexibler Workflow</source>
        <translation>Flexible workflow</translation>
    </message>
    <message>
        <source>Sicherer Workflow</source>
        <translation>Secure workflow</translation>
    </message>
    <message>
        <source>Remote Datenbank</source>
        <translation>Remote database</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Beim Start verbinden</source>
        <translation>Connect at startup</translation>
    </message>
    <message>
        <source>Funk</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Funkunterstützung aktivieren</source>
        <translation>Enable radio support</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>COM port</translation>
    </message>
    <message>
        <source>Response timeout [ms]</source>
        <translation>Response timeout [ms]</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Basis timeout [ms]</source>
        <translation>Base timeout [ms]</translation>
    </message>
    <message>
        <source>3500</source>
        <translation>3500</translation>
    </message>
    <message>
        <source>Funkknoten timeout [ms]</source>
        <translation>Radio node timeout [ms]</translation>
    </message>
    <message>
        <source>1500</source>
        <translation>1500</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Hier werden Versionsinformationen zu dieser Software angezeigt</source>
        <translation>Version information about this software is shown here</translation>
    </message>
    <message>
        <source>Hier werden Versionsinformationen zur Datenbank angezeigt</source>
        <translation>Version information about the database is shown here</translation>
    </message>
    <message>
        <source>Starte einen Windows-Dateidialog mit Pfad zur Datenbank</source>
        <translation>Open a Windows file dialog with the path to the database</translation>
    </message>
    <message>
        <source>Diverse Programmeinstellungen</source>
        <translation>Miscellaneous program settings</translation>
    </message>
    <message>
        <source>Einstellen der Programmsprache durch Drücken auf eine Flagge</source>
        <translation>Set the program language by clicking a flag</translation>
    </message>
    <message>
        <source>Vorgabewerte für neue Schraubfälle verwalten</source>
        <translation>Manage default values for new joint settings</translation>
    </message>
    <message>
        <source>Einstellungen zur Funkschnittstelle vornehmen</source>
        <translation>Configure the radio interface</translation>
    </message>
    <message>
        <source>Rückfrage beim Löschen von Daten aktivieren</source>
        <translation>Enable confirmation prompt when deleting data</translation>
    </message>
    <message>
        <source>Verstecke die Datenbank-ID bei den Programmen und bei den Schlüsseldaten</source>
        <translation>Hide the database ID in the programs and in the wrench data</translation>
    </message>
    <message>
        <source>Verstecke die Datenbank-ID auf der Startseite.&lt;br&gt;Achtung: Info Schraubfall/Ablaufplan wird nicht mehr angezeigt</source>
        <translation>Hide the database ID on the start page.&lt;br&gt;Note: joint setting/sequence info is no longer displayed</translation>
    </message>
    <message>
        <source>Starte die Software im Vollbildmodus</source>
        <translation>Start the software in full-screen mode</translation>
    </message>
    <message>
        <source>Zeige zusätzlichen Dialog beim Datenimport für Montagedaten an</source>
        <translation>Show an additional dialog for assembly data when importing data</translation>
    </message>
    <message>
        <source>Daten im Schlüssel nach Import ohne Rückfrage löschen</source>
        <translation>Delete data in the wrench after import without confirmation</translation>
    </message>
    <message>
        <source>Auch Schraubfälle importieren, zu denen keine Schraubdaten existieren</source>
        <translation>Also import joint settings for which no results exist</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die untere Toleranz des Drehmoments</source>
        <translation>Default lower torque tolerance for joint settings</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die obere Toleranz des Drehmoments</source>
        <translation>Default upper torque tolerance for joint settings</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die untere Toleranz des Winkels</source>
        <translation>Default lower angle tolerance for joint settings</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die obere Toleranz des Winkels</source>
        <translation>Default upper angle tolerance for joint settings</translation>
    </message>
    <message>
        <source>Hier können Einstellungen zur Konfiguration des Import Dialogs vorgenommen werden</source>
        <translation>Settings for configuring the import dialog can be made here</translation>
    </message>
    <message>
        <source>Hier können Einstellungen zum automatischen Export von Schraubdaten vorgenommen werden</source>
        <translation>Settings for the automatic export of results can be made here</translation>
    </message>
    <message>
        <source>SQL Datei (*.db)</source>
        <translation>SQL file (*.db)</translation>
    </message>
    <message>
        <source>Verzeichnis öffnen</source>
        <translation>Open directory</translation>
    </message>
    <message>
        <source>Fehlender Dateipfad</source>
        <translation>Missing file path</translation>
    </message>
    <message>
        <source>Sie haben den automatischen Export aktiviert, ohne einen Dateipfad zur Speicherung der exportierten Daten anzugeben. Bitte geben Sie einen entsprechenden Pfad an.</source>
        <translation>You have enabled automatic export without specifying a file path for storing the exported data. Please enter a suitable path.</translation>
    </message>
    <message>
        <source>Fehlender Dateiname</source>
        <translation>Missing file name</translation>
    </message>
    <message>
        <source>Sie haben den automatischen Export aktiviert, ohne einen Dateinamen anzugeben. Bitte geben Sie einen entsprechenden Namen an.</source>
        <translation>You have enabled automatic export without specifying a file name. Please enter a suitable name.</translation>
    </message>
    <message>
        <source>Verzeichnis nicht gefunden</source>
        <translation>Directory not found</translation>
    </message>
    <message>
        <source>Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht gefunden werden. Soll das Verzeichnis jetzt angelegt werden?</source>
        <translation>The export directory you specified does not exist or could not be found. Do you want to create the directory now?</translation>
    </message>
</context>
<context>
    <name>dlg_SequenceCreation</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Ablaufplanname:</source>
        <translation>Sequence name:</translation>
    </message>
    <message>
        <source>Name des Ablaufplans</source>
        <translation>Name of the sequence</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Name des Erstellers</source>
        <translation>Name of the creator</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Bemerkung:</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source>Bemerkungen des Erstellers</source>
        <translation>Creator&apos;s remarks</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Namen eines Schraubfalles eingeben, um danach zu suchen</source>
        <translation>Enter the name of a joint setting to search for it</translation>
    </message>
    <message>
        <source>Neuen Schraubfall erstellen</source>
        <translation>Create new joint setting</translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle in Ablaufplan kopieren</source>
        <translation>Copy selected joint settings to the sequence</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall eine Position nach unten verschieben</source>
        <translation>Move selected joint setting down one position</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall eine Position nach oben verschieben</source>
        <translation>Move selected joint setting up one position</translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle aus Ablaufplan entfernen</source>
        <translation>Remove selected joint settings from the sequence</translation>
    </message>
    <message>
        <source>Ablaufplan</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Ok and Copy</source>
        <translation>Ok and Copy</translation>
    </message>
    <message>
        <source>Ok und Neu</source>
        <translation>Ok and New</translation>
    </message>
    <message>
        <source>Änderungen übernehmen und Ablaufplan speichern</source>
        <translation>Apply changes and save the sequence</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Bearbeiten des Ablaufplans abbrechen</source>
        <translation>Cancel editing the sequence</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Spaltenbreiten an Inhalt anpassen</source>
        <translation>Fit column widths to content</translation>
    </message>
    <message>
        <source>Name ungültig</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>Dieser Name ist ungültig. Bitte wählen Sie einen anderen Namen</source>
        <translation>This name is invalid. Please choose another name</translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation>Name already in use</translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Ablaufplan verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation>This name is already used by another sequence. Please choose another name</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Schraubfall erstellen</source>
        <translation>Create joint setting</translation>
    </message>
</context>
<context>
    <name>dlg_SequenceHistory</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Vorgängerversionen von</source>
        <translation>Previous versions of</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>dlg_Statistik</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Ok:</source>
        <translation>OK:</translation>
    </message>
    <message>
        <source>Zu hoch:</source>
        <translation>Too high:</translation>
    </message>
    <message>
        <source>Zu niedrig:</source>
        <translation>Too low:</translation>
    </message>
    <message>
        <source>Gesamt:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Abweichung in %</source>
        <translation>Deviation in %</translation>
    </message>
    <message>
        <source>Prozessfähigkeit</source>
        <translation>Process capability</translation>
    </message>
    <message>
        <source>Abweichung:</source>
        <translation>Deviation:</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Mittelwert (µ):</source>
        <translation>Mean (µ):</translation>
    </message>
    <message>
        <source>Maximalwert</source>
        <translation>Maximum value</translation>
    </message>
    <message>
        <source>Minimalwert</source>
        <translation>Minimum value</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>Keine Spezifikationsgrenzen</source>
        <translation>No specification limits</translation>
    </message>
    <message>
        <source>Für den gewählten Datensatz konnten keine Spezifikationsgrenzen erzeugt werden (möglicherweise Schraubfallbewertung nicht aktiviert). Das Balkendiagramm kann nicht angezeigt werden.</source>
        <translation>No specification limits could be generated for the selected data set (joint setting evaluation possibly not enabled). The bar chart cannot be displayed.</translation>
    </message>
</context>
<context>
    <name>hlp_QXprinter</name>
    <message>
        <source>Schraubdaten drucken</source>
        <translation>Print results</translation>
    </message>
    <message>
        <source>Seite %1, gedruckt am: </source>
        <translation>Page %1, printed on: </translation>
    </message>
</context>
<context>
    <name>mdl_FastenerData</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message>
        <source>Montageobjekt</source>
        <translation>Assembly object</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Direkt-
schraubfall</source>
        <translation>Direct
setting</translation>
    </message>
    <message>
        <source>Name
Ablaufplan</source>
        <translation>Sequence
name</translation>
    </message>
    <message>
        <source>Name
Schraubfall</source>
        <translation>Joint setting
name</translation>
    </message>
    <message>
        <source>Drehmoment
Soll</source>
        <translation>Target
torque</translation>
    </message>
    <message>
        <source>Drehmoment
Ist</source>
        <translation>Actual
torque</translation>
    </message>
    <message>
        <source>Drehmoment-
toleranz</source>
        <translation>Torque
tolerance</translation>
    </message>
    <message>
        <source>Drehwinkel
Soll</source>
        <translation>Target
angle</translation>
    </message>
    <message>
        <source>Drehwinkel
Ist</source>
        <translation>Actual
angle</translation>
    </message>
    <message>
        <source>Drehwinkel
toleranz</source>
        <translation>Angle
tolerance</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Snug point</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation>Wrench type</translation>
    </message>
    <message>
        <source>Zielwert (Ergebnis)</source>
        <translation>Target value (result)</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolerances</translation>
    </message>
    <message>
        <source>Kraftmultiplizierer</source>
        <translation>Torque multiplier</translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation>Fixed fastener detection</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Drehmoment
Soll</source>
        <translation>Target
torque</translation>
    </message>
    <message>
        <source>Drehmoment-
toleranz</source>
        <translation>Torque
tolerance</translation>
    </message>
    <message>
        <source>Drehwinkel
Soll</source>
        <translation>Target
angle</translation>
    </message>
    <message>
        <source>Drehwinkel-
toleranz</source>
        <translation>Angle
tolerance</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Snug point</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation>Wrench type</translation>
    </message>
    <message>
        <source>Kraftvervielfältiger</source>
        <translation>Torque 
multiplier</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung</source>
        <translation>Fixed fastener
detection</translation>
    </message>
    <message>
        <source>Einsteck-
werkzeug</source>
        <translation>Adaption</translation>
    </message>
    <message>
        <source>Erstelldatum</source>
        <translation>Creation date</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Target value</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Direktschraubfall</source>
        <translation>Direct setting</translation>
    </message>
    <message>
        <source>Vorwarnung</source>
        <translation>Prewarning</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Drehwinkel</source>
        <translation>Fixed fastener
detection
angle</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Quotient</source>
        <translation>Fixed fastener
detection
quotient</translation>
    </message>
    <message>
        <source>Geräte ID</source>
        <translation>Device ID</translation>
    </message>
    <message>
        <source>Moment
Soll</source>
        <translation>Torque
target</translation>
    </message>
    <message>
        <source>Moment
Toleranz</source>
        <translation>Torque
tol.</translation>
    </message>
    <message>
        <source>Winkel
Soll</source>
        <translation>Angle
target</translation>
    </message>
    <message>
        <source>Winkel
Toleranz</source>
        <translation>Angle
tol.</translation>
    </message>
    <message>
        <source>Schlüssel-
Typ</source>
        <translation>Type of
wrench</translation>
    </message>
    <message>
        <source>Kraft-
Vervielfältiger</source>
        <translation>Torque
multiplier</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Drehmoment</source>
        <translation>Fixed fastener
detection
torque</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>mdl_FastenerSettingsInSequence</name>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Target value</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Erstelldatum</source>
        <translation>Creation date</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>mdl_Sequences</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation>Number of
joint settings</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Target value</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Erstelldatum</source>
        <translation>Creation date</translation>
    </message>
</context>
<context>
    <name>mdl_StartTabDbView</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation>Number of
joint settings</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Target value</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolerances</translation>
    </message>
    <message>
        <source>Messmethode</source>
        <translation>Measurement method</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Measurement mode</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Sequences</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Joint settings</translation>
    </message>
    <message>
        <source>Zu viele Schraubfälle im Ablaufplan. Maximal %1 möglich.</source>
        <translation>Too many joint settings in the sequence. A maximum of %1 is possible.</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Solldrehmoment: </source>
        <translation>Target torque: </translation>
    </message>
    <message>
        <source>Drehmomenttoleranz: </source>
        <translation>Torque tolerance: </translation>
    </message>
    <message>
        <source>Solldrehwinkel: </source>
        <translation>Target angle: </translation>
    </message>
    <message>
        <source>Drehwinkeltoleranz: </source>
        <translation>Angle tolerance: </translation>
    </message>
    <message>
        <source>Messmethode: </source>
        <translation>Measurement method: </translation>
    </message>
    <message>
        <source>Messmodus: </source>
        <translation>Measurement mode: </translation>
    </message>
    <message>
        <source>Winkelstartmoment: </source>
        <translation>Snug point: </translation>
    </message>
    <message>
        <source>Einheit: </source>
        <translation>Unit: </translation>
    </message>
    <message>
        <source>Stichmaß: </source>
        <translation>Extension: </translation>
    </message>
    <message>
        <source>Vorwarnschwelle: </source>
        <translation>Prewarning threshold: </translation>
    </message>
    <message>
        <source>Autor: </source>
        <translation>Author: </translation>
    </message>
    <message>
        <source>Bemerkung: </source>
        <translation>Remark: </translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Die Festschraubenerkennung wird vom angeschlossenen Gerät nicht unterstützt.&lt;/span&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Fixed fastener detection is not supported by the connected device.&lt;/span&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Der Kraftmultiplizierer wird vom angeschlossenen Gerät nicht unterstützt.&lt;/span&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;The torque multiplier is not supported by the connected device.&lt;/span&gt;&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>mdl_StartTabWrenchView</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation>Number of
joint settings</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Target value</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolerances</translation>
    </message>
    <message>
        <source>Messmethode</source>
        <translation>Measurement method</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Measurement mode</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Mindestens ein Schraubfall des ausgewählten Ablaufplans passt nicht zum Messbereich des Schlüssels. Kopieren nicht möglich.</source>
        <translation>At least one joint setting of the selected sequence does not match the measuring range of the wrench. Copying not possible.</translation>
    </message>
    <message>
        <source>Der ausgewählte Schraubfall passt nicht zum Messbereich des Schlüssels. Kopieren nicht möglich.</source>
        <translation>The selected joint setting does not match the measuring range of the wrench. Copying not possible.</translation>
    </message>
    <message>
        <source>Aktualisierung fehlgeschlagen</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>Das Objekt %1 konnte nicht aktualisiert werden, da seine Parameter nicht (mehr) zum angeschlossenen Schlüssel passen.</source>
        <translation>The object %1 could not be updated because its parameters do not (or no longer) match the connected wrench.</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Sequences</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Joint settings</translation>
    </message>
</context>
</TS>
