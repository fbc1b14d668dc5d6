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
    <name>MainWindow</name>
    <message>
        <source>Quelvix 4.0</source>
        <translation>Quelvix 4.0</translation>
    </message>
    <message>
        <source>Schlüsseldaten</source>
        <translation>Sleutelgegevens</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Mb:</source>
        <translation>Mb:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>Identnummer:</source>
        <translation>ID-nummer:</translation>
    </message>
    <message>
        <source>Verbindungsstat.:</source>
        <translation>Verbindingsstat.:</translation>
    </message>
    <message>
        <source>Schraubfall</source>
        <translation>Schroefverbinding</translation>
    </message>
    <message>
        <source>Messmodus:</source>
        <translation>Meetmodus:</translation>
    </message>
    <message>
        <source>Funktionsmodus:</source>
        <translation>Functiemodus:</translation>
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
        <translation>Mf</translation>
    </message>
    <message>
        <source>Kalibrierinformationen</source>
        <translation>Kalibratie-informatie</translation>
    </message>
    <message>
        <source>Kalibrierdatum:</source>
        <translation>Kalibratiedatum:</translation>
    </message>
    <message>
        <source>Kalibrierbelast.:</source>
        <translation>Kalibratiebelast.:</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Keine Meldungen</source>
        <translation>Geen meldingen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Actie</translation>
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
        <translation>Verbindingsstatus</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Waarden</translation>
    </message>
    <message>
        <source> Drehmoment:</source>
        <translation> Koppel:</translation>
    </message>
    <message>
        <source> Drehwinkel:</source>
        <translation> Hoek:</translation>
    </message>
    <message>
        <source>Kurveninformation</source>
        <translation>Curve-informatie</translation>
    </message>
    <message>
        <source> Datum:</source>
        <translation> Datum:</translation>
    </message>
    <message>
        <source> Uhrzeit:</source>
        <translation> Tijd:</translation>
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
        <translation> Aanhaalduur:</translation>
    </message>
    <message>
        <source>RELOAD</source>
        <translation>HERLADEN</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Sleutel</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Schraub-
Programme</source>
        <translation>Schroef-
programma&apos;s</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Funk</source>
        <translation>Draadloos</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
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
        <translation>Momentsleutel</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Neer</translation>
    </message>
    <message>
        <source>Direkteinstellungen</source>
        <translation>Directe instellingen</translation>
    </message>
    <message>
        <source>Drehmomentbewertung</source>
        <translation>Koppelbeoordeling</translation>
    </message>
    <message>
        <source>Obere Grenze</source>
        <translation>Bovengrens</translation>
    </message>
    <message>
        <source>Keine Bewertung</source>
        <translation>Geen beoordeling</translation>
    </message>
    <message>
        <source>Absolut</source>
        <translation>Absoluut</translation>
    </message>
    <message>
        <source>Relativ</source>
        <translation>Relatief</translation>
    </message>
    <message>
        <source>Untere Grenze</source>
        <translation>Ondergrens</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Resultaat:</translation>
    </message>
    <message>
        <source>Drehwinkeleinstellungen</source>
        <translation>Hoekinstellingen</translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation>Instelhoek</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Voegmoment</translation>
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
        <translation>Bedrijfsmodus</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Meetmodus</translation>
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
        <source>Drehmoment (+Winkel)</source>
        <translation>Koppel (+hoek)</translation>
    </message>
    <message>
        <source>Winkel (+Drehmoment)</source>
        <translation>Hoek (+koppel)</translation>
    </message>
    <message>
        <source>Funktionsmodus</source>
        <translation>Functiemodus</translation>
    </message>
    <message>
        <source>Auslösung</source>
        <translation>Uitschakeling</translation>
    </message>
    <message>
        <source>Spitzenwertanzeige</source>
        <translation>Piekwaardeweergave</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Volgen</translation>
    </message>
    <message>
        <source>Einsteckwerkzeug</source>
        <translation>Insteekgereedschap</translation>
    </message>
    <message>
        <source>Stichmaß</source>
        <translation>Hartafstand</translation>
    </message>
    <message>
        <source>17,5</source>
        <translation>17,5</translation>
    </message>
    <message>
        <source>25,0</source>
        <translation>25,0</translation>
    </message>
    <message>
        <source>55,0</source>
        <translation>55,0</translation>
    </message>
    <message>
        <source>Andere</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Drehmomenteinstellungen</source>
        <translation>Koppelinstellingen</translation>
    </message>
    <message>
        <source>Solldrehmoment</source>
        <translation>Instelkoppel</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Drehwinkelbewertung</source>
        <translation>Hoekbeoordeling</translation>
    </message>
    <message>
        <source>Vorwarnschwelle</source>
        <translation>Voorwaarschuwing</translation>
    </message>
    <message>
        <source>Vorwarnschwelle:</source>
        <translation>Voorwaarschuwing:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Messeinheit</source>
        <translation>Meeteenheid</translation>
    </message>
    <message>
        <source>Schlüsselparameter</source>
        <translation>Sleutelparameters</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Sperren bei Überlast</source>
        <translation>Blokkeren bij overbelasting</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Ein, Ok</source>
        <translation>Aan, OK</translation>
    </message>
    <message>
        <source>Ein, PC</source>
        <translation>Aan, pc</translation>
    </message>
    <message>
        <source>Sequenz speichern</source>
        <translation>Sequentie opslaan</translation>
    </message>
    <message>
        <source>Nur Warnung</source>
        <translation>Alleen waarschuwing</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Geführt</source>
        <translation>Begeleid</translation>
    </message>
    <message>
        <source>Kalibriersperre:</source>
        <translation>Kalibratievergrendeling:</translation>
    </message>
    <message>
        <source>Sperrmodus:</source>
        <translation>Vergrendelmodus:</translation>
    </message>
    <message>
        <source>Sequenzkorrektur:</source>
        <translation>Sequentiecorrectie:</translation>
    </message>
    <message>
        <source>Schlüssel sperren:</source>
        <translation>Sleutel vergrendelen:</translation>
    </message>
    <message>
        <source>Kalibriereinstellungen</source>
        <translation>Kalibratie-instellingen</translation>
    </message>
    <message>
        <source>Kalibrierbelastungen:</source>
        <translation>Kalibratiebelastingen:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Belastungen:</source>
        <translation>Belastingen:</translation>
    </message>
    <message>
        <source>Bootloader Version:</source>
        <translation>Bootloaderversie:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardwareversie:</translation>
    </message>
    <message>
        <source>Maximale Belastungen</source>
        <translation>Maximale belastingen</translation>
    </message>
    <message>
        <source>Wert 1 in Nm:</source>
        <translation>Waarde 1 in Nm:</translation>
    </message>
    <message>
        <source>Wert 3 in Nm:</source>
        <translation>Waarde 3 in Nm:</translation>
    </message>
    <message>
        <source>Wert 4 in Nm:</source>
        <translation>Waarde 4 in Nm:</translation>
    </message>
    <message>
        <source>Wert 2 in Nm:</source>
        <translation>Waarde 2 in Nm:</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>NOK Bestätigung ein</source>
        <translation>NOK-bevestiging aan</translation>
    </message>
    <message>
        <source>Flexible NOK Bestätigung</source>
        <translation>Flexibele NOK-bevestiging</translation>
    </message>
    <message>
        <source>Sequenzauswertung:</source>
        <translation>Sequentie-evaluatie:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Autoabschaltung:</source>
        <translation>Auto-uitschakeling:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Daten speichern</source>
        <translation>Gegevens opslaan</translation>
    </message>
    <message>
        <source>0000</source>
        <translation>0000</translation>
    </message>
    <message>
        <source>Passwort setzen:</source>
        <translation>Wachtwoord instellen:</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Passwort Justierung:</source>
        <translation>Wachtwoord justering:</translation>
    </message>
    <message>
        <source>Werkseinstellungen:</source>
        <translation>Fabrieksinstellingen:</translation>
    </message>
    <message>
        <source>Kopfzeileninhalt:</source>
        <translation>Inhoud koptekst:</translation>
    </message>
    <message>
        <source>Schlüsselsprache</source>
        <translation>Sleuteltaal</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> sec</translation>
    </message>
    <message>
        <source>50% von MA</source>
        <translation>50% van MA</translation>
    </message>
    <message>
        <source>25% von MA</source>
        <translation>25% van MA</translation>
    </message>
    <message>
        <source>12.5% von MA</source>
        <translation>12.5% van MA</translation>
    </message>
    <message>
        <source>6.25% von MA</source>
        <translation>6.25% van MA</translation>
    </message>
    <message>
        <source>3.1% von MA</source>
        <translation>3.1% van MA</translation>
    </message>
    <message>
        <source>1.6% von MA</source>
        <translation>1.6% van MA</translation>
    </message>
    <message>
        <source>0.78% von MA</source>
        <translation>0.78% van MA</translation>
    </message>
    <message>
        <source>Anzeige Spitzenwert:</source>
        <translation>Weergave piekwaarde:</translation>
    </message>
    <message>
        <source>Vibrator</source>
        <translation>Trilfunctie</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Zoemer</translation>
    </message>
    <message>
        <source>Energiesparmodus:</source>
        <translation>Energiespaarmodus:</translation>
    </message>
    <message>
        <source>Akkumodus</source>
        <translation>Accumodus</translation>
    </message>
    <message>
        <source>Autom. Tarierung</source>
        <translation>Autom. tarering</translation>
    </message>
    <message>
        <source>Nullpunktspreizung</source>
        <translation>Nulpuntspreiding</translation>
    </message>
    <message>
        <source>Default-Einheit</source>
        <translation>Standaardeenheid</translation>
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
        <translation>activeren</translation>
    </message>
    <message>
        <source> Verwendete Einheiten</source>
        <translation> Gebruikte eenheden</translation>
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
        <translation>Objectnummer:</translation>
    </message>
    <message>
        <source>Admin-Passwort:</source>
        <translation>Beheerderswachtwoord:</translation>
    </message>
    <message>
        <source>Arbeiter-Passwort:</source>
        <translation>Medewerkerswachtwoord:</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Schroefverbindingen</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bew.</translation>
    </message>
    <message>
        <source>Cpy</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Hist</source>
        <translation>Hist</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>Direktschraubfälle ausblenden</source>
        <translation>Directe schroefverbindingen verbergen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Wis</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Sequenties</translation>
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
        <translation>van</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Nur i.O</source>
        <translation>Alleen OK</translation>
    </message>
    <message>
        <source>Nur N.i.O.</source>
        <translation>Alleen niet OK</translation>
    </message>
    <message>
        <source>VK</source>
        <translation>VT</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Virtueel toetsenbord</translation>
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
        <translation>Tijdstempel</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe</source>
        <translation>Excel-werkmap</translation>
    </message>
    <message>
        <source>CSV-Datei</source>
        <translation>CSV-bestand</translation>
    </message>
    <message>
        <source>OpenDocument-Kalkulationstabelle</source>
        <translation>OpenDocument-spreadsheet</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Bestand openen...</translation>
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
        <translation>Map niet gevonden</translation>
    </message>
    <message>
        <source>Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht gefunden werden.</source>
        <translation>De door u opgegeven exportmap bestaat niet of kon niet worden gevonden.</translation>
    </message>
    <message>
        <source>Die Daten konnten nicht exportiert werden.</source>
        <translation>De gegevens konden niet worden geëxporteerd.</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Die Bedienungsanleitung konnte nicht geöffnet werden</source>
        <translation>De gebruiksaanwijzing kon niet worden geopend</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Es wurde ein nicht unterstütztes Gerät gefunden. Bitte schließen Sie ein anderes Gerät an.</source>
        <translation>Er is een niet-ondersteund apparaat gevonden. Sluit een ander apparaat aan.</translation>
    </message>
    <message>
        <source>Getrennt</source>
        <translation>Verbroken</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>VHT-Dongle</source>
        <translation>VHT-dongle</translation>
    </message>
    <message>
        <source>Ausgelesene Schraubdaten:</source>
        <translation>Uitgelezen schroefresultaten:</translation>
    </message>
    <message>
        <source>Schlüssel erfolgreich zurückgesetzt</source>
        <translation>Sleutel met succes teruggezet</translation>
    </message>
    <message>
        <source>Der Schlüssel wurde erfolgreich auf Werkseinstellungen zurückgesetzt</source>
        <translation>De sleutel is met succes teruggezet naar de fabrieksinstellingen</translation>
    </message>
    <message>
        <source>Ausgelesene Datensätze:</source>
        <translation>Uitgelezen records:</translation>
    </message>
    <message>
        <source>Lese Schlüsseldaten...</source>
        <translation>Sleutelgegevens lezen...</translation>
    </message>
    <message>
        <source>Aktuelle Einstellungen als Vorgabe speichern</source>
        <translation>Huidige instellingen als standaard opslaan</translation>
    </message>
    <message>
        <source>Vorgabewerte wiederherstellen</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Spaltenbreiten an Inhalt anpassen</source>
        <translation>Kolombreedtes aan inhoud aanpassen</translation>
    </message>
    <message>
        <source>Nach .csv</source>
        <translation>Naar .csv</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Von .csv</source>
        <translation>Van .csv</translation>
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
        <translation>Montageobject</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Direktschraubfall</source>
        <translation>Directe schroefverbinding</translation>
    </message>
    <message>
        <source>Ablaufplan</source>
        <translation>Sequentie</translation>
    </message>
    <message>
        <source>Schraubfall</source>
        <translation>Schroefverbinding</translation>
    </message>
    <message>
        <source>Moment Soll</source>
        <translation>Koppel instelwaarde</translation>
    </message>
    <message>
        <source>Moment Ist</source>
        <translation>Koppel werkelijk</translation>
    </message>
    <message>
        <source>Moment Toleranz</source>
        <translation>Koppeltolerantie</translation>
    </message>
    <message>
        <source>Winkel Soll</source>
        <translation>Hoek instelwaarde</translation>
    </message>
    <message>
        <source>Winkel Ist</source>
        <translation>Hoek werkelijk</translation>
    </message>
    <message>
        <source>Winkel Toleranz</source>
        <translation>Hoektolerantie</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Voegmoment</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation>Sleuteltype</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Streefwaarde</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Toleranties</translation>
    </message>
    <message>
        <source>Kraftmultiplizierer</source>
        <translation>Krachtvermeerderaar</translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation>Herkenning vastzittende schroef</translation>
    </message>
    <message>
        <source>Montageobjekt-Bezeichner</source>
        <translation>Aanduiding montageobject</translation>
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
        <translation>Piek</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Volgen</translation>
    </message>
    <message>
        <source>Ungültig</source>
        <translation>Ongeldig</translation>
    </message>
    <message>
        <source>Auslösend</source>
        <translation>Uitschakelend</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Koppel</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Hoek</translation>
    </message>
    <message>
        <source>Moment/Winkel</source>
        <translation>Koppel/hoek</translation>
    </message>
    <message>
        <source>Winkel/Moment</source>
        <translation>Hoek/koppel</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Venster</translation>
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
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Koppel</translation>
    </message>
    <message>
        <source>Unbekanntes Gerät</source>
        <translation>Onbekend apparaat</translation>
    </message>
    <message>
        <source>Das angeschlossene Gerät ist nicht bekannt.</source>
        <translation>Het aangesloten apparaat is onbekend.</translation>
    </message>
    <message>
        <source>Protokollfehler</source>
        <translation>Protocolfout</translation>
    </message>
    <message>
        <source>Beim Lesen oder Schreiben der Daten ist ein Fehler aufgetreten. Der Vorgang wurde abgebrochen. Eventuell muss der Schlüssel neu verbunden werden.</source>
        <translation>Bij het lezen of schrijven van de gegevens is een fout opgetreden. De bewerking is afgebroken. Mogelijk moet de sleutel opnieuw worden verbonden.</translation>
    </message>
    <message>
        <source>Falsches Stichmaß</source>
        <translation>Onjuiste hartafstand</translation>
    </message>
    <message>
        <source>Das eingestellte Stichmaß wird vom angeschlossenen Schlüssel nicht unterstützt. Bitte geben Sie ein anderes Stichmaß an.</source>
        <translation>De ingestelde hartafstand wordt door de aangesloten sleutel niet ondersteund. Geef een andere hartafstand op.</translation>
    </message>
    <message>
        <source>Ablaufplan fehlerhaft</source>
        <translation>Sequentie onjuist</translation>
    </message>
    <message>
        <source>Der Ablaufplan enthält zu viele Schraubfälle, oder der gewählte Schlüssel unterstützt keine Ablaufpläne.</source>
        <translation>De sequentie bevat te veel schroefverbindingen, of de gekozen sleutel ondersteunt geen sequenties.</translation>
    </message>
    <message>
        <source>Unbekannter Speicherblock</source>
        <translation>Onbekend geheugenblok</translation>
    </message>
    <message>
        <source>Beim Auslesen des Schlüssels wurde ein unbekannter Speicherblock gefunden. Die darin enthaltenen Daten wurden verworfen.</source>
        <translation>Bij het uitlezen van de sleutel is een onbekend geheugenblok gevonden. De gegevens daarin zijn verworpen.</translation>
    </message>
    <message>
        <source>Falsche Strukturlänge</source>
        <translation>Onjuiste structuurlengte</translation>
    </message>
    <message>
        <source>Das zuletzt empfangene Telegram enthält eine Struktur mit falscher Länge. Der Lesevorgang wird abgebrochen.</source>
        <translation>Het laatst ontvangen telegram bevat een structuur met een verkeerde lengte. Het lezen wordt afgebroken.</translation>
    </message>
    <message>
        <source>Lesevorgang abgebrochen</source>
        <translation>Lezen afgebroken</translation>
    </message>
    <message>
        <source>Der Lesevorgang wurde abgebrochen.</source>
        <translation>Het lezen is afgebroken.</translation>
    </message>
    <message>
        <source>Dateninkonsistenz</source>
        <translation>Inconsistente gegevens</translation>
    </message>
    <message>
        <source>Die Zuordnung von Schraubfällen und Ablaufplänen zu den Schraubdaten ist fehlerhaft. Die Schraubdaten werden verworfen.</source>
        <translation>De toewijzing van schroefverbindingen en sequenties aan de schroefresultaten is onjuist. De schroefresultaten worden verworpen.</translation>
    </message>
    <message>
        <source>Defekte Datenstruktur</source>
        <translation>Defecte gegevensstructuur</translation>
    </message>
    <message>
        <source>Der vom Gerät gelesene Ablaufplan oder Schraubfall weist eine defekte Struktur auf.</source>
        <translation>De uit het apparaat gelezen sequentie of schroefverbinding heeft een defecte structuur.</translation>
    </message>
    <message>
        <source>Fehlerhafte Daten gefunden</source>
        <translation>Onjuiste gegevens gevonden</translation>
    </message>
    <message>
        <source>Es wurden fehlerhafte Daten im Schlüssel gefunden. Bitte setzen Sie den Schlüssel auf Werkseinstellungen zurück.</source>
        <translation>Er zijn onjuiste gegevens in de sleutel gevonden. Zet de sleutel terug naar de fabrieksinstellingen.</translation>
    </message>
    <message>
        <source>Ablaufplan nicht gefunden</source>
        <translation>Sequentie niet gevonden</translation>
    </message>
    <message>
        <source>Der Ablaufplan wurde nicht im Gerät gefunden.</source>
        <translation>De sequentie is niet in het apparaat gevonden.</translation>
    </message>
    <message>
        <source>Beim Umsortieren der Schraubprogramme im Schlüssel ist ein Fehler aufgetreten.</source>
        <translation>Bij het herordenen van de schroefprogramma&apos;s in de sleutel is een fout opgetreden.</translation>
    </message>
    <message>
        <source>Unbekannte Operation</source>
        <translation>Onbekende bewerking</translation>
    </message>
    <message>
        <source>Die gewünschte Operation ist für das gewählte Schraubprogramm nicht verfügbar.</source>
        <translation>De gewenste bewerking is voor het gekozen schroefprogramma niet beschikbaar.</translation>
    </message>
    <message>
        <source>Datenbankverbindung nicht initialisiert</source>
        <translation>Databaseverbinding niet geïnitialiseerd</translation>
    </message>
    <message>
        <source>Die Datenbankverbindung wurde nicht initialisiert. Operation nicht möglich.</source>
        <translation>De databaseverbinding is niet geïnitialiseerd. Bewerking niet mogelijk.</translation>
    </message>
    <message>
        <source>Datenbankmigration fehlgeschlagen</source>
        <translation>Databasemigratie mislukt</translation>
    </message>
    <message>
        <source>Die Migration der Datenbank ist fehlgeschlagen.</source>
        <translation>De migratie van de database is mislukt.</translation>
    </message>
    <message>
        <source>Keine Datenbank gefunden</source>
        <translation>Geen database gevonden</translation>
    </message>
    <message>
        <source>Es wurde keine Datenbank gefunden. Eine leere Datenbank wird erstellt.</source>
        <translation>Er is geen database gevonden. Er wordt een lege database aangemaakt.</translation>
    </message>
    <message>
        <source>Unbekanntes Datenbankschema</source>
        <translation>Onbekend databaseschema</translation>
    </message>
    <message>
        <source>Das Schema der vebundenen Datenbank ist nicht bekannt.</source>
        <translation>Het schema van de verbonden database is onbekend.</translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation>Naam toekennen</translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Schraubprogramm verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation>Deze naam wordt al door een ander schroefprogramma gebruikt. Kies een andere naam</translation>
    </message>
    <message>
        <source>Id ungültig</source>
        <translation>ID ongeldig</translation>
    </message>
    <message>
        <source>Die Datenbank ID des Objektes ist ungültig</source>
        <translation>De database-ID van het object is ongeldig</translation>
    </message>
    <message>
        <source>Schraubfall nicht eindeutig</source>
        <translation>Schroefverbinding niet uniek</translation>
    </message>
    <message>
        <source>Die vorgenommen Änderungen am Schraubfall verletzen seine Eindeutigkeit in der Datenbank. Bitte ändern Sie die Werte entsprechend.</source>
        <translation>De aangebrachte wijzigingen aan de schroefverbinding maken deze niet meer uniek in de database. Pas de waarden dienovereenkomstig aan.</translation>
    </message>
    <message>
        <source>Schraubprogramm passt nicht zum Gerät</source>
        <translation>Schroefprogramma past niet bij het apparaat</translation>
    </message>
    <message>
        <source>Das ausgewählte Schraubprogramm passt nicht zum angeschlossenen Gerät. Bitte wählen Sie ein anderes Schraubprogramm.</source>
        <translation>Het geselecteerde schroefprogramma past niet bij het aangesloten apparaat. Selecteer een ander schroefprogramma.</translation>
    </message>
    <message>
        <source>Funktion nicht implementiert</source>
        <translation>Functie niet geïmplementeerd</translation>
    </message>
    <message>
        <source>Die ausgewählte Funktion ist noch nicht implementiert und steht derzeit nicht zur Verfügung</source>
        <translation>De geselecteerde functie is nog niet geïmplementeerd en is momenteel niet beschikbaar</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Ein unbekannter Fehler ist aufgetreten. Bitte kontaktieren Sie den Support.</source>
        <translation>Er is een onbekende fout opgetreden. Neem contact op met de support.</translation>
    </message>
    <message>
        <source>Interne Fehlerbezeichnung:</source>
        <translation>Interne foutaanduiding:</translation>
    </message>
    <message>
        <source>Interne Fehlerbeschreibung:</source>
        <translation>Interne foutbeschrijving:</translation>
    </message>
    <message>
        <source>Parameter des Schraubfalls</source>
        <translation>Parameters van de schroefverbinding</translation>
    </message>
    <message>
        <source>Name des Schraubfalls</source>
        <translation>Naam van de schroefverbinding</translation>
    </message>
    <message>
        <source>Speicher voll</source>
        <translation>Geheugen vol</translation>
    </message>
    <message>
        <source>Schraube überzogen</source>
        <translation>Schroef te ver aangehaald</translation>
    </message>
    <message>
        <source>Tara unter Last</source>
        <translation>Tarering onder belasting</translation>
    </message>
    <message>
        <source>Feste Schraube</source>
        <translation>Vastzittende schroef</translation>
    </message>
    <message>
        <source>Überlast</source>
        <translation>Overbelasting</translation>
    </message>
    <message>
        <source>Kalibrierung fällig</source>
        <translation>Kalibratie vereist</translation>
    </message>
    <message>
        <source>Batteriespannung kritisch</source>
        <translation>Batterijspanning kritiek</translation>
    </message>
    <message>
        <source>Batteriespannung instabil</source>
        <translation>Batterijspanning instabiel</translation>
    </message>
    <message>
        <source>Keine Auslösung</source>
        <translation>Geen uitschakeling</translation>
    </message>
    <message>
        <source>Fehler ADC DMS1</source>
        <translation>Fout ADC DMS1</translation>
    </message>
    <message>
        <source>Fehler ADC DMS2</source>
        <translation>Fout ADC DMS2</translation>
    </message>
    <message>
        <source>Fehler ADC Gyro</source>
        <translation>Fout ADC gyro</translation>
    </message>
    <message>
        <source>Justierung fehlt</source>
        <translation>Justering ontbreekt</translation>
    </message>
    <message>
        <source>Speicher-Prüfsummenfehler</source>
        <translation>Geheugen-checksumfout</translation>
    </message>
    <message>
        <source>Service empfohlen</source>
        <translation>Service aanbevolen</translation>
    </message>
    <message>
        <source>Keine Meldungen</source>
        <translation>Geen meldingen</translation>
    </message>
    <message>
        <source>Meldung(en) aktiv!</source>
        <translation>Melding(en) actief!</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Um die Meldung dauerhaft zurückzusetzen, muss das Kalibrierdatum entsprechend eingestellt werden.</source>
        <translation>Om de melding blijvend terug te zetten, moet de kalibratiedatum overeenkomstig worden ingesteld.</translation>
    </message>
    <message>
        <source>Daten exportiert</source>
        <translation>Gegevens geëxporteerd</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze in die Datei %2 exportiert</source>
        <translation>Er zijn %1 records naar het bestand %2 geëxporteerd</translation>
    </message>
    <message>
        <source>Ungültige Datei</source>
        <translation>Ongeldig bestand</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält keine gültigen Daten zum importieren. Bitte wählen Sie eine andere Datei.</source>
        <translation>Het bestand %1 bevat geen geldige gegevens om te importeren. Selecteer een ander bestand.</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation>Export mislukt</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden. Es wurden keine Daten exportiert.</source>
        <translation>Het bestand %1 kon niet worden geschreven. Er zijn geen gegevens geëxporteerd.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Möchten Sie die ausgewählten %1 wirklich löschen?</source>
        <translation>Wilt u de geselecteerde %1 echt verwijderen?</translation>
    </message>
    <message>
        <source>Schraubfall erstellen</source>
        <translation>Schroefverbinding aanmaken</translation>
    </message>
    <message>
        <source>Schraubfall bearbeiten</source>
        <translation>Schroefverbinding bewerken</translation>
    </message>
    <message>
        <source>Schraubfall kopieren</source>
        <translation>Schroefverbinding kopiëren</translation>
    </message>
    <message>
        <source>Historie</source>
        <translation>Versiegeschiedenis</translation>
    </message>
    <message>
        <source>Der Schraubfall %1 wird in mindestens einem Ablaufplan verwendet. Der Schraubfall kann nicht gelöscht werden.</source>
        <translation>De schroefverbinding %1 wordt in ten minste één sequentie gebruikt. De schroefverbinding kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Schroefverbindingen</translation>
    </message>
    <message>
        <source>Ablaufplan erstellen</source>
        <translation>Sequentie aanmaken</translation>
    </message>
    <message>
        <source>Ablaufplan bearbeiten</source>
        <translation>Sequentie bewerken</translation>
    </message>
    <message>
        <source>Ablaufplan kopieren</source>
        <translation>Sequentie kopiëren</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Sequenties</translation>
    </message>
    <message>
        <source>Statistik von </source>
        <translation>Statistiek van </translation>
    </message>
    <message>
        <source>Schraubdaten</source>
        <translation>Schroefresultaten</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze aus der Datei %2 importiert.</source>
        <translation>Er zijn %1 records uit het bestand %2 geïmporteerd.</translation>
    </message>
    <message>
        <source>%1 weitere Datensätze waren bereits in der in der Datenbank vorhanden oder ungültig und wurden nicht importiert.</source>
        <translation>%1 andere records waren al in de database aanwezig of ongeldig en zijn niet geïmporteerd.</translation>
    </message>
    <message>
        <source>Daten importiert</source>
        <translation>Gegevens geïmporteerd</translation>
    </message>
    <message>
        <source>Programmeinstellungen</source>
        <translation>Programma-instellingen</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Objecten</translation>
    </message>
    <message>
        <source>Solldrehmoment Untergrenze</source>
        <translation>Instelkoppel ondergrens</translation>
    </message>
    <message>
        <source>Solldrehmoment</source>
        <translation>Instelkoppel</translation>
    </message>
    <message>
        <source>Solldrehmoment Obergrenze</source>
        <translation>Instelkoppel bovengrens</translation>
    </message>
    <message>
        <source>Sollwinkel Untergrenze</source>
        <translation>Instelhoek ondergrens</translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation>Instelhoek</translation>
    </message>
    <message>
        <source>Sollwinkel Obergrenze</source>
        <translation>Instelhoek bovengrens</translation>
    </message>
    <message>
        <source>Schlüsselparameter öffnen</source>
        <translation>Sleutelparameters openen</translation>
    </message>
    <message>
        <source>Einstellungen für Zieldrehmoment und Einheit</source>
        <translation>Instellingen voor streefkoppel en eenheid</translation>
    </message>
    <message>
        <source>Einstellungen für optional geänderte Einsteckwerkzeuglängen</source>
        <translation>Instellingen voor eventueel gewijzigde lengtes van het insteekgereedschap</translation>
    </message>
    <message>
        <source>Details zur installierten Firmware</source>
        <translation>Details van de geïnstalleerde firmware</translation>
    </message>
    <message>
        <source>Aufzeichnung der maximalen Belastungen des Drehmomentschlüssels</source>
        <translation>Registratie van de maximale belastingen van de momentsleutel</translation>
    </message>
    <message>
        <source>Im Schlüssel gespeicherte Meldungen anzeigen und löschen</source>
        <translation>In de sleutel opgeslagen meldingen weergeven en verwijderen</translation>
    </message>
    <message>
        <source>Alle Einstellungen zur Kalibrierüberwachung</source>
        <translation>Alle instellingen voor de kalibratiebewaking</translation>
    </message>
    <message>
        <source>Grundeinstellungen des Drehmomentschlüssels</source>
        <translation>Basisinstellingen van de momentsleutel</translation>
    </message>
    <message>
        <source>Lösche ausgewähltes Element aus der Meldungsliste</source>
        <translation>Geselecteerd element uit de meldingenlijst verwijderen</translation>
    </message>
    <message>
        <source>Ein/Ausschalten der datumsbasierten Kalibrierwarnung und Einstellung des Zieldatums</source>
        <translation>Op datum gebaseerde kalibratiewaarschuwing in-/uitschakelen en streefdatum instellen</translation>
    </message>
    <message>
        <source>Ein/Ausschalten der zählerbasierten Kalibrierwarnung und Rückstellung des Zählers</source>
        <translation>Op teller gebaseerde kalibratiewaarschuwing in-/uitschakelen en teller terugzetten</translation>
    </message>
    <message>
        <source>Einstellen der Zeit bis zur automatischen Abschaltung des Drehmomentschlüssels.&lt;br&gt;0 = Autoabschaltung deaktiviert</source>
        <translation>Instellen van de tijd tot het automatisch uitschakelen van de momentsleutel.&lt;br&gt;0 = auto-uitschakeling gedeactiveerd</translation>
    </message>
    <message>
        <source>Durch Drücken dieses Knopfes wird der Schlüssel auf die Werkseinstellungen zurückgesetzt.&lt;br&gt;Alle Daten und Einstellungen gehen verloren!</source>
        <translation>Met deze knop wordt de sleutel teruggezet naar de fabrieksinstellingen.&lt;br&gt;Alle gegevens en instellingen gaan verloren!</translation>
    </message>
    <message>
        <source>Filtere Daten nach in Ordnung / nicht in Ordnung</source>
        <translation>Gegevens filteren op OK / niet OK</translation>
    </message>
    <message>
        <source>Suchfilter nach Auswahl</source>
        <translation>Zoekfilter op selectie</translation>
    </message>
    <message>
        <source>Mess- und Funktionsmodus des Schraubfalls</source>
        <translation>Meet- en functiemodus van de schroefverbinding</translation>
    </message>
    <message>
        <source>Einstellungen zur Auswertung des erreichten Drehmoments</source>
        <translation>Instellingen voor de beoordeling van het bereikte koppel</translation>
    </message>
    <message>
        <source>Einstellungen für Zielwinkel und Winkelstartmoment</source>
        <translation>Instellingen voor streefhoek en voegmoment</translation>
    </message>
    <message>
        <source>Einstellungen zur Auswertung des erreichten Drehwinkels</source>
        <translation>Instellingen voor de beoordeling van de bereikte hoek</translation>
    </message>
    <message>
        <source>Identnummer des Drehmomentschlüssels</source>
        <translation>ID-nummer van de momentsleutel</translation>
    </message>
    <message>
        <source>Verschraubungsdaten im Schlüssel speichern</source>
        <translation>Schroefresultaten in de sleutel opslaan</translation>
    </message>
    <message>
        <source>Zeit bis zum Wechsel in den Energiesparmodus</source>
        <translation>Tijd tot het overschakelen naar de energiespaarmodus</translation>
    </message>
    <message>
        <source>Kopieren von Einstellungen zwischen Drehmomentschlüssel und Datenbank</source>
        <translation>Instellingen kopiëren tussen momentsleutel en database</translation>
    </message>
    <message>
        <source>Einstellungen für aktuell angeschlossenen Drehmomentschlüssel</source>
        <translation>Instellingen voor de momenteel aangesloten momentsleutel</translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne verwalten</source>
        <translation>Schroefverbindingen en sequenties beheren</translation>
    </message>
    <message>
        <source>In die Datenbank geladene Verschraubungsdaten verwalten</source>
        <translation>In de database geladen schroefresultaten beheren</translation>
    </message>
    <message>
        <source>Live-Anzeige aktivieren</source>
        <translation>Live-weergave activeren</translation>
    </message>
    <message>
        <source>Zeige den Dialog zur Programmkonfiguration</source>
        <translation>Dialoogvenster voor de programmaconfiguratie weergeven</translation>
    </message>
    <message>
        <source>Zeige den Dialog zur Funkschnittstelle</source>
        <translation>Dialoogvenster voor de draadloze interface weergeven</translation>
    </message>
    <message>
        <source>Zeige die Programmhilfedatei an</source>
        <translation>Helpbestand van het programma weergeven</translation>
    </message>
    <message>
        <source>Lese die Einstellungen und Daten vom Drehmomentschlüssel in die Datenbank</source>
        <translation>Instellingen en gegevens van de momentsleutel in de database inlezen</translation>
    </message>
    <message>
        <source>Schreibe die Einstellungen in den Drehmomentschlüssel</source>
        <translation>De instellingen naar de momentsleutel schrijven</translation>
    </message>
    <message>
        <source>Parameter des angeschlossenen Drehmomentschlüssels</source>
        <translation>Parameters van de aangesloten momentsleutel</translation>
    </message>
    <message>
        <source>Schraubfall, mit dem der Drehmomentschlüssel direkt arbeitet</source>
        <translation>Schroefverbinding waarmee de momentsleutel direct werkt</translation>
    </message>
    <message>
        <source>Kalibrierinformationen des Drehmomentschlüssels</source>
        <translation>Kalibratie-informatie van de momentsleutel</translation>
    </message>
    <message>
        <source>Im Drehmomentschlüssel gespeicherte Meldungen</source>
        <translation>In de momentsleutel opgeslagen meldingen</translation>
    </message>
    <message>
        <source>Aktionen mit dem angeschlossenen Drehmomentschlüssel</source>
        <translation>Acties met de aangesloten momentsleutel</translation>
    </message>
    <message>
        <source>Direkteinstellung des Schraubfalls öffnen</source>
        <translation>Directe instelling van de schroefverbinding openen</translation>
    </message>
    <message>
        <source>Kopiere ausgewähltes Element auf den Drehmomentschlüssel</source>
        <translation>Geselecteerd element naar de momentsleutel kopiëren</translation>
    </message>
    <message>
        <source>Kopiere ausgewähltes Element in die Datenbank</source>
        <translation>Geselecteerd element naar de database kopiëren</translation>
    </message>
    <message>
        <source>Bewege ausgewähltes Element eine Stufe nach oben</source>
        <translation>Geselecteerd element één niveau omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Bewege ausgewähltes Element eine Stufe nach unten</source>
        <translation>Geselecteerd element één niveau omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Ersetze veraltete Einstellungen im Schlüssel durch aktuelle Einstellungen</source>
        <translation>Verouderde instellingen in de sleutel vervangen door actuele instellingen</translation>
    </message>
    <message>
        <source>Lösche das ausgewählte Element</source>
        <translation>Het geselecteerde element verwijderen</translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne im Schlüssel.&lt;br&gt;Gelb = Veraltet&lt;br&gt;Blau = nicht in Datenbank</source>
        <translation>Schroefverbindingen en sequenties in de sleutel.&lt;br&gt;Geel = verouderd&lt;br&gt;Blauw = niet in database</translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne in der Datenbank</source>
        <translation>Schroefverbindingen en sequenties in de database</translation>
    </message>
    <message>
        <source>Alle Einstellungen in der Schlüsselanzeige ausblenden</source>
        <translation>Alle instellingen in het sleuteldisplay verbergen</translation>
    </message>
    <message>
        <source>Alle Einstellungen in der Schlüsselanzeige einblenden</source>
        <translation>Alle instellingen in het sleuteldisplay weergeven</translation>
    </message>
    <message>
        <source>Messmodus in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Meetmodus in het sleuteldisplay weergeven of verbergen</translation>
    </message>
    <message>
        <source>Funktionsmodus in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Functiemodus in het sleuteldisplay weergeven of verbergen</translation>
    </message>
    <message>
        <source>Einheit in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Eenheid in het sleuteldisplay weergeven of verbergen</translation>
    </message>
    <message>
        <source>Solldrehmoment in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Instelkoppel in het sleuteldisplay weergeven of verbergen</translation>
    </message>
    <message>
        <source>Drehmomentauswertung in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Koppelbeoordeling in het sleuteldisplay weergeven of verbergen</translation>
    </message>
    <message>
        <source>Schwelle, ab der der Schlüssel vor dem Solldrehmoment warnt</source>
        <translation>Drempel waarboven de sleutel vóór het instelkoppel waarschuwt</translation>
    </message>
    <message>
        <source>Messmodus auswählen (Nur Drehmoment beim 356)</source>
        <translation>Meetmodus selecteren (alleen koppel bij de 356)</translation>
    </message>
    <message>
        <source>Messeinheit des 356 auswählen</source>
        <translation>Meeteenheid van de 356 selecteren</translation>
    </message>
    <message>
        <source>Sprache der Schlüsselanzeige auswählen</source>
        <translation>Taal van het sleuteldisplay selecteren</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen des Drehmomentschlüssels</source>
        <translation>Geavanceerde instellingen van de momentsleutel</translation>
    </message>
    <message>
        <source>Einheit, mit der der 356 nach dem Einschalten misst</source>
        <translation>Eenheid waarmee de 356 na het inschakelen meet</translation>
    </message>
    <message>
        <source>Grundeinstellungen des 356</source>
        <translation>Basisinstellingen van de 356</translation>
    </message>
    <message>
        <source>Am Schlüssel auswählbare Einheiten</source>
        <translation>Op de sleutel selecteerbare eenheden</translation>
    </message>
    <message>
        <source>Nach dem Einschalten mit der Standardeinheit messen</source>
        <translation>Na het inschakelen met de standaardeenheid meten</translation>
    </message>
    <message>
        <source>Standardeinheit auswählen</source>
        <translation>Standaardeenheid selecteren</translation>
    </message>
    <message>
        <source>Vibrationsalarm ein- oder ausschalten</source>
        <translation>Trilalarm in- of uitschakelen</translation>
    </message>
    <message>
        <source>Nullpunktspreizung ein- oder ausschalten</source>
        <translation>Nulpuntspreiding in- of uitschakelen</translation>
    </message>
    <message>
        <source>Summer ein- oder ausschalten</source>
        <translation>Zoemer in- of uitschakelen</translation>
    </message>
    <message>
        <source>Automatische Tarierung ein- oder ausschalten</source>
        <translation>Automatische tarering in- of uitschakelen</translation>
    </message>
    <message>
        <source>Bereich der automatischen Tarierung auswählen</source>
        <translation>Bereik van de automatische tarering selecteren</translation>
    </message>
    <message>
        <source>Zeit bis zur automatischen Abschaltung des 356</source>
        <translation>Tijd tot het automatisch uitschakelen van de 356</translation>
    </message>
    <message>
        <source>Anzeigedauer des Spitzenwerts</source>
        <translation>Weergaveduur van de piekwaarde</translation>
    </message>
    <message>
        <source>Betrieb mit Lithium-Ionen-Akku ein- oder ausschalten</source>
        <translation>Gebruik met lithium-ionaccu in- of uitschakelen</translation>
    </message>
    <message>
        <source>Passwortschutz der Schlüsseleinstellungen ein- oder ausschalten</source>
        <translation>Wachtwoordbeveiliging van de sleutelinstellingen in- of uitschakelen</translation>
    </message>
    <message>
        <source>Stand des Ablaufplans im Schlüssel speichern</source>
        <translation>Stand van de sequentie in de sleutel opslaan</translation>
    </message>
    <message>
        <source>Sperrverhalten des Drehmomentschlüssels auswählen</source>
        <translation>Vergrendelgedrag van de momentsleutel selecteren</translation>
    </message>
    <message>
        <source>Korrekturmöglichkeit im Ablaufplan auswählen</source>
        <translation>Correctiemogelijkheid in de sequentie selecteren</translation>
    </message>
    <message>
        <source>Verhalten bei fälliger Kalibrierung auswählen</source>
        <translation>Gedrag bij vereiste kalibratie selecteren</translation>
    </message>
    <message>
        <source>Auswertung des Ablaufplans auswählen</source>
        <translation>Evaluatie van de sequentie selecteren</translation>
    </message>
    <message>
        <source>Drehmomentschlüssel entsperren</source>
        <translation>Momentsleutel ontgrendelen</translation>
    </message>
    <message>
        <source>Drehmomentschlüssel sperren</source>
        <translation>Momentsleutel vergrendelen</translation>
    </message>
    <message>
        <source>Schraubfälle in der Datenbank</source>
        <translation>Schroefverbindingen in de database</translation>
    </message>
    <message>
        <source>Neuen Schraubfall anlegen</source>
        <translation>Nieuwe schroefverbinding aanmaken</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall bearbeiten</source>
        <translation>Geselecteerde schroefverbinding bewerken</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall kopieren</source>
        <translation>Geselecteerde schroefverbinding kopiëren</translation>
    </message>
    <message>
        <source>Frühere Versionen des ausgewählten Schraubfalls anzeigen</source>
        <translation>Eerdere versies van de geselecteerde schroefverbinding weergeven</translation>
    </message>
    <message>
        <source>Schraubfälle nach Namen suchen</source>
        <translation>Schroefverbindingen op naam zoeken</translation>
    </message>
    <message>
        <source>Schraubfälle der Direkteinstellung ausblenden</source>
        <translation>Schroefverbindingen van de directe instelling verbergen</translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle löschen</source>
        <translation>Geselecteerde schroefverbindingen verwijderen</translation>
    </message>
    <message>
        <source>Ablaufpläne in der Datenbank mit ihren Schraubfällen</source>
        <translation>Sequenties in de database met hun schroefverbindingen</translation>
    </message>
    <message>
        <source>Neuen Ablaufplan anlegen</source>
        <translation>Nieuwe sequentie aanmaken</translation>
    </message>
    <message>
        <source>Ausgewählten Ablaufplan bearbeiten</source>
        <translation>Geselecteerde sequentie bewerken</translation>
    </message>
    <message>
        <source>Ausgewählten Ablaufplan kopieren</source>
        <translation>Geselecteerde sequentie kopiëren</translation>
    </message>
    <message>
        <source>Frühere Versionen des ausgewählten Ablaufplans anzeigen</source>
        <translation>Eerdere versies van de geselecteerde sequentie weergeven</translation>
    </message>
    <message>
        <source>Ablaufpläne nach Namen suchen</source>
        <translation>Sequenties op naam zoeken</translation>
    </message>
    <message>
        <source>Ausgewählte Ablaufpläne löschen</source>
        <translation>Geselecteerde sequenties verwijderen</translation>
    </message>
    <message>
        <source>Verschraubungsdaten in der Datenbank</source>
        <translation>Schroefresultaten in de database</translation>
    </message>
    <message>
        <source>Angezeigte Verschraubungsdaten drucken oder in eine Datei exportieren</source>
        <translation>Weergegeven schroefresultaten afdrukken of naar een bestand exporteren</translation>
    </message>
    <message>
        <source>Angezeigte Verschraubungsdaten eingrenzen</source>
        <translation>Weergegeven schroefresultaten beperken</translation>
    </message>
    <message>
        <source>Ausgewählte Verschraubungsdaten löschen</source>
        <translation>Geselecteerde schroefresultaten verwijderen</translation>
    </message>
    <message>
        <source>Verschraubungsdaten nach Datum filtern</source>
        <translation>Schroefresultaten op datum filteren</translation>
    </message>
    <message>
        <source>Statistikdaten des ausgewählten Schraubfalls anzeigen</source>
        <translation>Statistiekgegevens van de geselecteerde schroefverbinding weergeven</translation>
    </message>
    <message>
        <source>Anzeigen der Daten des angeschlossenen Schlüssels oder alle Daten</source>
        <translation>Gegevens van de aangesloten sleutel of alle gegevens weergeven</translation>
    </message>
    <message>
        <source>Kein</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Kalibrierdatum:</source>
        <translation>Kalibratiedatum:</translation>
    </message>
    <message>
        <source>Kopfzeileninhalt:</source>
        <translation>Inhoud koptekst:</translation>
    </message>
    <message>
        <source>NOK Bestätigung ein</source>
        <translation>NOK-bevestiging aan</translation>
    </message>
    <message>
        <source>Geführte Korrektur</source>
        <translation>Begeleide correctie</translation>
    </message>
    <message>
        <source>Der Schlüssel enthält mehr Daten, als ein Lesevorgang erreichen kann. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation>De sleutel bevat meer gegevens dan één leesbewerking kan bereiken. Er zijn geen schroefresultaten opgeslagen en in de sleutel is niets gewist.</translation>
    </message>
    <message>
        <source>Der Schlüssel hat einen Datensatz gesendet, der nicht gelesen werden kann. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation>De sleutel heeft een record verzonden dat niet kan worden gelezen. Er zijn geen schroefresultaten opgeslagen en in de sleutel is niets gewist.</translation>
    </message>
    <message>
        <source>Der Schlüssel hat beim Auslesen nicht wie erwartet geantwortet. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht. Eventuell muss der Schlüssel neu verbunden werden.</source>
        <translation>De sleutel heeft tijdens het lezen niet zoals verwacht geantwoord. Er zijn geen schroefresultaten opgeslagen en in de sleutel is niets gewist. Mogelijk moet de sleutel opnieuw worden verbonden.</translation>
    </message>
    <message>
        <source>Die Schraubdaten konnten nicht in der Datenbank gespeichert werden. Im Schlüssel wurde nichts gelöscht.</source>
        <translation>De schroefresultaten konden niet in de database worden opgeslagen. In de sleutel is niets gewist.</translation>
    </message>
    <message>
        <source>Nicht unterstützter Schlüssel</source>
        <translation>Niet-ondersteunde sleutel</translation>
    </message>
    <message>
        <source>Dieser Schlüssel wird vom Programm nicht vollständig unterstützt. Seine Schraubdaten werden ausgelesen und gespeichert, seine Einstellungen können hier aber weder angezeigt noch geändert werden.</source>
        <translation>Deze sleutel wordt niet volledig door het programma ondersteund. Zijn schroefresultaten worden gelezen en opgeslagen, maar zijn instellingen kunnen hier niet worden weergegeven of gewijzigd.</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Fabrieksinstellingen</translation>
    </message>
    <message>
        <source>Möchten Sie den Schlüssel wirklich auf Werkseinstellungen zurücksetzen? Diese Aktion löscht alle Daten und benutzerdefinierten Einstellungen im Schlüssel.</source>
        <translation>Wilt u de sleutel echt terugzetten naar de fabrieksinstellingen? Deze actie wist alle gegevens en gebruikersinstellingen in de sleutel.</translation>
    </message>
    <message>
        <source>Passwort zu kurz</source>
        <translation>Wachtwoord te kort</translation>
    </message>
    <message>
        <source>Das eingegebene Passwort ist zu kurz. Ein Passwort muss aus genau 4 Zeichen bestehen.</source>
        <translation>Het ingevoerde wachtwoord is te kort. Een wachtwoord moet uit precies 4 tekens bestaan.</translation>
    </message>
    <message>
        <source>Schreiben abgelehnt</source>
        <translation>Schrijven geweigerd</translation>
    </message>
    <message>
        <source>Die Einstellungen können so nicht in den Schlüssel geschrieben werden. Es wurde nichts geschrieben; der Schlüssel ist unverändert und Ihre Änderungen bleiben erhalten.</source>
        <translation>De instellingen kunnen zo niet naar de sleutel worden geschreven. Er is niets geschreven; de sleutel is ongewijzigd en uw wijzigingen blijven behouden.</translation>
    </message>
    <message>
        <source>Schlüssel nicht gelöscht</source>
        <translation>Sleutel niet gewist</translation>
    </message>
    <message>
        <source>Die Schraubdaten wurden in der Datenbank gespeichert, im Schlüssel aber nicht gelöscht, weil seine Einstellungen so nicht zurückgeschrieben werden können.</source>
        <translation>De schroefgegevens zijn in de database opgeslagen, maar niet in de sleutel gewist, omdat de instellingen ervan zo niet teruggeschreven kunnen worden.</translation>
    </message>
    <message>
        <source>Schreiben unterbrochen</source>
        <translation>Schrijven onderbroken</translation>
    </message>
    <message>
        <source>Die Verbindung zum Schlüssel ist abgebrochen, bevor alle Einstellungen geschrieben waren. Die Einstellungen werden geschrieben, sobald der Schlüssel wieder verbunden ist.</source>
        <translation>De verbinding met de sleutel is verbroken voordat alle instellingen waren geschreven. De instellingen worden geschreven zodra de sleutel weer is verbonden.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Schlüssel ist während des Lesens abgebrochen. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation>De verbinding met de sleutel is tijdens het lezen verbroken. Er zijn geen schroefresultaten opgeslagen en in de sleutel is niets gewist.</translation>
    </message>
    <message>
        <source>Einstellungen geschrieben</source>
        <translation>Instellingen geschreven</translation>
    </message>
    <message>
        <source>Die Einstellungen, deren Übertragung in den Schlüssel unterbrochen war, wurden jetzt vollständig geschrieben.</source>
        <translation>De instellingen waarvan de overdracht naar de sleutel was onderbroken, zijn nu volledig geschreven.</translation>
    </message>
    <message>
        <source>Anderer Schlüssel</source>
        <translation>Andere sleutel</translation>
    </message>
    <message>
        <source>Am Anschluss ist ein anderer Schlüssel als der angezeigte. Der Befehl wurde nicht ausgeführt. Der Schlüssel wird jetzt ausgelesen und seine Schraubdaten unter seiner eigenen Seriennummer gespeichert.</source>
        <translation>Er is een andere sleutel aangesloten dan de getoonde. De opdracht is niet uitgevoerd. De sleutel wordt nu gelezen en zijn schroefresultaten worden onder zijn eigen serienummer opgeslagen.</translation>
    </message>
</context>
<context>
    <name>dlg_AssemblyObject</name>
    <message>
        <source>Geben Sie eine Bezeichnung für das Montageobjekt ein:</source>
        <translation>Voer een aanduiding voor het montageobject in:</translation>
    </message>
    <message>
        <source>(z.B. Seriennummer, Identnummer,...)</source>
        <translation>(bijv. serienummer, ID-nummer,...)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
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
        <translation>Geëxporteerde kolommen configureren</translation>
    </message>
    <message>
        <source>Verfügbare Spalten</source>
        <translation>Beschikbare kolommen</translation>
    </message>
    <message>
        <source>Exportierte Spalten</source>
        <translation>Geëxporteerde kolommen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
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
        <translation>Verbindingsnaam:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Auteur:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Anmerkung:</source>
        <translation>Opmerking:</translation>
    </message>
    <message>
        <source>Gerätetyp:</source>
        <translation>Apparaattype:</translation>
    </message>
    <message>
        <source>Auswählen...</source>
        <translation>Selecteren...</translation>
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
        <translation>Alle</translation>
    </message>
    <message>
        <source>Schlüsselgröße:</source>
        <translation>Sleutelgrootte:</translation>
    </message>
    <message>
        <source>Betriebsmodus</source>
        <translation>Bedrijfsmodus</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Meetmodus</translation>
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
        <source>Drehmoment (+Winkel)</source>
        <translation>Koppel (+hoek)</translation>
    </message>
    <message>
        <source>Winkel (+Drehmoment)</source>
        <translation>Hoek (+koppel)</translation>
    </message>
    <message>
        <source>Funktionsmodus</source>
        <translation>Functiemodus</translation>
    </message>
    <message>
        <source>Auslösung</source>
        <translation>Uitschakeling</translation>
    </message>
    <message>
        <source>Spitzenwertanzeige</source>
        <translation>Piekwaardeweergave</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Volgen</translation>
    </message>
    <message>
        <source>Einsteckwerkzeug</source>
        <translation>Insteekgereedschap</translation>
    </message>
    <message>
        <source>Stichmaß</source>
        <translation>Hartafstand</translation>
    </message>
    <message>
        <source>17,5</source>
        <translation>17,5</translation>
    </message>
    <message>
        <source>25,0</source>
        <translation>25,0</translation>
    </message>
    <message>
        <source>55,0</source>
        <translation>55,0</translation>
    </message>
    <message>
        <source>Andere</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Drehmomenteinstellungen</source>
        <translation>Koppelinstellingen</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Eenheid</translation>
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
        <translation>Instelkoppel</translation>
    </message>
    <message>
        <source>Kraftvervielfältiger</source>
        <translation>Krachtvermeerderaar</translation>
    </message>
    <message>
        <source>Drehwinkeleinstellungen</source>
        <translation>Hoekinstellingen</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Voegmoment</translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation>Instelhoek</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Drehmomentbewertung</source>
        <translation>Koppelbeoordeling</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Keine Bewertung</source>
        <translation>Geen beoordeling</translation>
    </message>
    <message>
        <source>Absolut</source>
        <translation>Absoluut</translation>
    </message>
    <message>
        <source>Relativ</source>
        <translation>Relatief</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>Obere Grenze</source>
        <translation>Bovengrens</translation>
    </message>
    <message>
        <source>Untere Grenze</source>
        <translation>Ondergrens</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Resultaat:</translation>
    </message>
    <message>
        <source>Drehwinkelbewertung</source>
        <translation>Hoekbeoordeling</translation>
    </message>
    <message>
        <source>Vorwarnschwelle</source>
        <translation>Voorwaarschuwing</translation>
    </message>
    <message>
        <source>Vorwarnschwelle:</source>
        <translation>Voorwaarschuwing:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation>Herkenning vastzittende schroef</translation>
    </message>
    <message>
        <source>aktivieren</source>
        <translation>activeren</translation>
    </message>
    <message>
        <source>N·m /</source>
        <translation>N·m /</translation>
    </message>
    <message>
        <source>Werte vorschlagen</source>
        <translation>Waarden voorstellen</translation>
    </message>
    <message>
        <source>0,0</source>
        <translation>0,0</translation>
    </message>
    <message>
        <source>cN·m</source>
        <translation>cN·m</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerantie</translation>
    </message>
    <message>
        <source>in·oz</source>
        <translation>in·oz</translation>
    </message>
    <message>
        <source>Ok und Copy</source>
        <translation>OK en kopie</translation>
    </message>
    <message>
        <source>Ok und Neu</source>
        <translation>OK en nieuw</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Name ungültig</source>
        <translation>Naam ongeldig</translation>
    </message>
    <message>
        <source>Dieser Name ist ungültig. Bitte wählen Sie einen anderen Namen</source>
        <translation>Deze naam is ongeldig. Kies een andere naam</translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation>Naam toekennen</translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Schraubfall verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation>Deze naam wordt al door een andere schroefverbinding gebruikt. Kies een andere naam</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Absturz vorprogrammiert</source>
        <translation>Kritieke fout</translation>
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
        <translation>Eerdere versies van</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Flexibler
Workflow</source>
        <translation>Flexibele
workflow</translation>
    </message>
    <message>
        <source>Sicherer
Workflow 1</source>
        <translation>Veilige
workflow 1</translation>
    </message>
    <message>
        <source>Sicherer
Workflow 2</source>
        <translation>Veilige
workflow 2</translation>
    </message>
    <message>
        <source>Versionsinformationen</source>
        <translation>Versie-informatie</translation>
    </message>
    <message>
        <source>Programmversion:</source>
        <translation>Programmaversie:</translation>
    </message>
    <message>
        <source>Programmrevision:</source>
        <translation>Programmarevisie:</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Datenbankrevision:</source>
        <translation>Databaserevisie:</translation>
    </message>
    <message>
        <source>Datenbankpfad:</source>
        <translation>Databasepad:</translation>
    </message>
    <message>
        <source>Datenbankpfad öffnen</source>
        <translation>Databasepad openen</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>DB</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Löschen von Daten bestätigen</source>
        <translation>Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>Maximiert starten</source>
        <translation>Gemaximaliseerd starten</translation>
    </message>
    <message>
        <source>Spalte ID verstecken (Daten)</source>
        <translation>Kolom ID verbergen (gegevens)</translation>
    </message>
    <message>
        <source>Lösche Daten automatisch nach Import</source>
        <translation>Gegevens na import autom. verwijderen</translation>
    </message>
    <message>
        <source>Spalte ID verstecken (Start)</source>
        <translation>Kolom ID verbergen (start)</translation>
    </message>
    <message>
        <source>Aktiviere Montagedaten-Dialog</source>
        <translation>Dialoog montagegegevens activeren</translation>
    </message>
    <message>
        <source>Unbenutzte Schraubfälle import.</source>
        <translation>Ongebruikte schroefverb. import.</translation>
    </message>
    <message>
        <source>Autom. Export aktivieren</source>
        <translation>Autom. export activeren</translation>
    </message>
    <message>
        <source>Importdialog anzeigen</source>
        <translation>Importdialoogvenster weergeven</translation>
    </message>
    <message>
        <source>Programmsprache</source>
        <translation>Programmataal</translation>
    </message>
    <message>
        <source>Default Toleranzen</source>
        <translation>Standaardtoleranties</translation>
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
        <source>Obere Grenze in %</source>
        <translation>Bovengrens in %</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Untere Grenze in %</source>
        <translation>Ondergrens in %</translation>
    </message>
    <message>
        <source>Bluetooth Manager</source>
        <translation>Bluetooth-beheer</translation>
    </message>
    <message>
        <source>BT Manager COM Port:</source>
        <translation>BT-manager COM-poort:</translation>
    </message>
    <message>
        <source>Log Output</source>
        <translation>Loguitvoer</translation>
    </message>
    <message>
        <source>Communication Log</source>
        <translation>Communicatielog</translation>
    </message>
    <message>
        <source>Full Log</source>
        <translation>Volledig log</translation>
    </message>
    <message>
        <source>Flexiblen Workflow aktivieren</source>
        <translation>Flexibele workflow activeren</translation>
    </message>
    <message>
        <source>Keinen Importdialog anzeigen (automatische Bestätigung)</source>
        <translation>Geen importdialoogvenster weergeven (automatische bevestiging)</translation>
    </message>
    <message>
        <source>Ausdruck erzeugen</source>
        <translation>Afdruk maken</translation>
    </message>
    <message>
        <source>Exportmethode</source>
        <translation>Exportmethode</translation>
    </message>
    <message>
        <source>Eine .csv Datei für alle Ergebnisdaten erzeugen</source>
        <translation>Eén .csv-bestand voor alle resultaatgegevens aanmaken</translation>
    </message>
    <message>
        <source>Für jede Sequenz eine separate .csv Datei erzeugen</source>
        <translation>Voor elke sequentie een apart .csv-bestand aanmaken</translation>
    </message>
    <message>
        <source>Für jede untersch. Sequenz eine separate .csv Datei erzeugen</source>
        <translation>Voor elke afzonderlijke sequentie een apart .csv-bestand aanmaken</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Exportierte Spalten:</source>
        <translation>Geëxporteerde kolommen:</translation>
    </message>
    <message>
        <source>Konfigurieren</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>.csv Datei erzeugen</source>
        <translation>.csv-bestand aanmaken</translation>
    </message>
    <message>
        <source>.ods Datei erzeugen</source>
        <translation>.ods-bestand aanmaken</translation>
    </message>
    <message>
        <source>.xls Datei erzeugen</source>
        <translation>.xls-bestand aanmaken</translation>
    </message>
    <message>
        <source>.xlsx Datei erzeugen</source>
        <translation>.xlsx-bestand aanmaken</translation>
    </message>
    <message>
        <source>Exportpfad:</source>
        <translation>Exportpad:</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Tijdstempel</translation>
    </message>
    <message>
        <source>Benutzerfeld 1</source>
        <translation>Gebruikersveld 1</translation>
    </message>
    <message>
        <source>Benutzerfeld 2</source>
        <translation>Gebruikersveld 2</translation>
    </message>
    <message>
        <source>Benutzerfeld 3</source>
        <translation>Gebruikersveld 3</translation>
    </message>
    <message>
        <source>Benutzerfeld 4</source>
        <translation>Gebruikersveld 4</translation>
    </message>
    <message>
        <source>Importdialog</source>
        <translation>Importdialoogvenster</translation>
    </message>
    <message>
        <source>Label Text (nur anzeigend)</source>
        <translation>Labeltekst (alleen weergave)</translation>
    </message>
    <message>
        <source>Benutzereingabefelder</source>
        <translation>Gebruikersinvoervelden</translation>
    </message>
    <message>
        <source>verwenden</source>
        <translation>gebruiken</translation>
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
        <translation>Terminalnaam:</translation>
    </message>
    <message>
        <source>Win Name</source>
        <translation>Win-naam</translation>
    </message>
    <message>
        <source>MAC-Adresse:</source>
        <translation>MAC-adres:</translation>
    </message>
    <message>
        <source>Dieser PC</source>
        <translation>Deze pc</translation>
    </message>
    <message>
        <source>Infrastruktur</source>
        <translation>Infrastructuur</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Schlüsseltyp:</source>
        <translation>Sleuteltype:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Seriennummer:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Produktionszelle:</source>
        <translation>Productiecel:</translation>
    </message>
    <message>
        <source>Sequenz speichern:</source>
        <translation>Sequentie opslaan:</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Sperrmodus:</source>
        <translation>Vergrendelmodus:</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Ein, Ok</source>
        <translation>Aan, OK</translation>
    </message>
    <message>
        <source>Ein, PC</source>
        <translation>Aan, pc</translation>
    </message>
    <message>
        <source>Sequenzkorrektur:</source>
        <translation>Sequentiecorrectie:</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Geführt</source>
        <translation>Begeleid</translation>
    </message>
    <message>
        <source>Kalibriersperre:</source>
        <translation>Kalibratievergrendeling:</translation>
    </message>
    <message>
        <source>Nur Warnung</source>
        <translation>Alleen waarschuwing</translation>
    </message>
    <message>
        <source>Sequenzauswertung:</source>
        <translation>Sequentie-evaluatie:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Prozessschritt</source>
        <translation>Processtap</translation>
    </message>
    <message>
        <source>Ablaufplan:</source>
        <translation>Sequentie:</translation>
    </message>
    <message>
        <source>Produktionszellen</source>
        <translation>Productiecellen</translation>
    </message>
    <message>
        <source>Zellenname:</source>
        <translation>Celnaam:</translation>
    </message>
    <message>
        <source>.csv Datei</source>
        <translation>.csv-bestand</translation>
    </message>
    <message>
        <source>Nach Datenimport .csv Datei erzeugen</source>
        <translation>Na gegevensimport .csv-bestand aanmaken</translation>
    </message>
    <message>
        <source>.csv Exportpfad:</source>
        <translation>.csv-exportpad:</translation>
    </message>
    <message>
        <source>.csv Dateiname:</source>
        <translation>.csv-bestandsnaam:</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Schroefverb.</translation>
    </message>
    <message>
        <source>Benutzerfeld 5</source>
        <translation>Gebruikersveld 5</translation>
    </message>
    <message>
        <source>Benutzerfeld 6</source>
        <translation>Gebruikersveld 6</translation>
    </message>
    <message>
        <source>Wenn kein Name eingegeben wird, wird ein Default-Name
verwendet.</source>
        <translation>Als er geen naam wordt ingevoerd, wordt een standaardnaam
gebruikt.</translation>
    </message>
    <message>
        <source>Kiosk Modus</source>
        <translation>Kioskmodus</translation>
    </message>
    <message>
        <source>Aktualisierungszyklus der lokalen Datenbank:</source>
        <translation>Vernieuwingscyclus van de lokale database:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Letzte Aktualisierung:</source>
        <translation>Laatste vernieuwing:</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Verwendete Workflows</source>
        <translation>Gebruikte workflows</translation>
    </message>
    <message>
        <source>Keine Workflows</source>
        <translation>Geen workflows</translation>
    </message>
    <message>
        <source>Flexibler Workflow</source>
        <translation>Flexibele workflow</translation>
    </message>
    <message>
        <source>Sicherer Workflow</source>
        <translation>Veilige workflow</translation>
    </message>
    <message>
        <source>Remote Datenbank</source>
        <translation>Externe database</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Beim Start verbinden</source>
        <translation>Bij opstarten verbinden</translation>
    </message>
    <message>
        <source>Funk</source>
        <translation>Draadloos</translation>
    </message>
    <message>
        <source>Funkunterstützung aktivieren</source>
        <translation>Draadloze ondersteuning activeren</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>COM-poort</translation>
    </message>
    <message>
        <source>Response timeout [ms]</source>
        <translation>Antwoord-time-out [ms]</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Basis timeout [ms]</source>
        <translation>Basis-time-out [ms]</translation>
    </message>
    <message>
        <source>3500</source>
        <translation>3500</translation>
    </message>
    <message>
        <source>Funkknoten timeout [ms]</source>
        <translation>Time-out knooppunt [ms]</translation>
    </message>
    <message>
        <source>1500</source>
        <translation>1500</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Hier werden Versionsinformationen zu dieser Software angezeigt</source>
        <translation>Hier wordt versie-informatie over deze software weergegeven</translation>
    </message>
    <message>
        <source>Hier werden Versionsinformationen zur Datenbank angezeigt</source>
        <translation>Hier wordt versie-informatie over de database weergegeven</translation>
    </message>
    <message>
        <source>Starte einen Windows-Dateidialog mit Pfad zur Datenbank</source>
        <translation>Een Windows-bestandsdialoogvenster met het pad naar de database openen</translation>
    </message>
    <message>
        <source>Diverse Programmeinstellungen</source>
        <translation>Diverse programma-instellingen</translation>
    </message>
    <message>
        <source>Einstellen der Programmsprache durch Drücken auf eine Flagge</source>
        <translation>Programmataal instellen door op een vlag te drukken</translation>
    </message>
    <message>
        <source>Vorgabewerte für neue Schraubfälle verwalten</source>
        <translation>Standaardwaarden voor nieuwe schroefverbindingen beheren</translation>
    </message>
    <message>
        <source>Einstellungen zur Funkschnittstelle vornehmen</source>
        <translation>Instellingen voor de draadloze interface opgeven</translation>
    </message>
    <message>
        <source>Rückfrage beim Löschen von Daten aktivieren</source>
        <translation>Bevestiging bij verwijderen van gegevens activeren</translation>
    </message>
    <message>
        <source>Verstecke die Datenbank-ID bei den Programmen und bei den Schlüsseldaten</source>
        <translation>De database-ID bij de programma&apos;s en de sleutelgegevens verbergen</translation>
    </message>
    <message>
        <source>Verstecke die Datenbank-ID auf der Startseite.&lt;br&gt;Achtung: Info Schraubfall/Ablaufplan wird nicht mehr angezeigt</source>
        <translation>De database-ID op de startpagina verbergen.&lt;br&gt;Let op: info schroefverbinding/sequentie wordt niet meer weergegeven</translation>
    </message>
    <message>
        <source>Starte die Software im Vollbildmodus</source>
        <translation>De software in volledig scherm starten</translation>
    </message>
    <message>
        <source>Zeige zusätzlichen Dialog beim Datenimport für Montagedaten an</source>
        <translation>Extra dialoogvenster voor montagegegevens weergeven bij gegevensimport</translation>
    </message>
    <message>
        <source>Daten im Schlüssel nach Import ohne Rückfrage löschen</source>
        <translation>Gegevens in de sleutel na import zonder bevestiging verwijderen</translation>
    </message>
    <message>
        <source>Auch Schraubfälle importieren, zu denen keine Schraubdaten existieren</source>
        <translation>Ook schroefverbindingen importeren waarvoor geen schroefresultaten bestaan</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die untere Toleranz des Drehmoments</source>
        <translation>Standaardwaarde bij schroefverbindingen voor de ondertolerantie van het koppel</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die obere Toleranz des Drehmoments</source>
        <translation>Standaardwaarde bij schroefverbindingen voor de boventolerantie van het koppel</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die untere Toleranz des Winkels</source>
        <translation>Standaardwaarde bij schroefverbindingen voor de ondertolerantie van de hoek</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die obere Toleranz des Winkels</source>
        <translation>Standaardwaarde bij schroefverbindingen voor de boventolerantie van de hoek</translation>
    </message>
    <message>
        <source>Hier können Einstellungen zur Konfiguration des Import Dialogs vorgenommen werden</source>
        <translation>Hier kunt u instellingen voor de configuratie van het importdialoogvenster opgeven</translation>
    </message>
    <message>
        <source>Hier können Einstellungen zum automatischen Export von Schraubdaten vorgenommen werden</source>
        <translation>Hier kunt u instellingen voor de automatische export van schroefresultaten opgeven</translation>
    </message>
    <message>
        <source>SQL Datei (*.db)</source>
        <translation>SQL-bestand (*.db)</translation>
    </message>
    <message>
        <source>Verzeichnis öffnen</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Fehlender Dateipfad</source>
        <translation>Ontbrekend bestandspad</translation>
    </message>
    <message>
        <source>Sie haben den automatischen Export aktiviert, ohne einen Dateipfad zur Speicherung der exportierten Daten anzugeben. Bitte geben Sie einen entsprechenden Pfad an.</source>
        <translation>U hebt de automatische export geactiveerd zonder een bestandspad voor het opslaan van de geëxporteerde gegevens op te geven. Geef een geschikt pad op.</translation>
    </message>
    <message>
        <source>Fehlender Dateiname</source>
        <translation>Ontbrekende bestandsnaam</translation>
    </message>
    <message>
        <source>Sie haben den automatischen Export aktiviert, ohne einen Dateinamen anzugeben. Bitte geben Sie einen entsprechenden Namen an.</source>
        <translation>U hebt de automatische export geactiveerd zonder een bestandsnaam op te geven. Geef een geschikte naam op.</translation>
    </message>
    <message>
        <source>Verzeichnis nicht gefunden</source>
        <translation>Map niet gevonden</translation>
    </message>
    <message>
        <source>Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht gefunden werden. Soll das Verzeichnis jetzt angelegt werden?</source>
        <translation>De door u opgegeven exportmap bestaat niet of kon niet worden gevonden. Wilt u de map nu aanmaken?</translation>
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
        <translation>Naam sequentie:</translation>
    </message>
    <message>
        <source>Name des Ablaufplans</source>
        <translation>Naam van de sequentie</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Auteur:</translation>
    </message>
    <message>
        <source>Name des Erstellers</source>
        <translation>Naam van de auteur</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Bemerkung:</source>
        <translation>Opmerking:</translation>
    </message>
    <message>
        <source>Bemerkungen des Erstellers</source>
        <translation>Opmerkingen van de auteur</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>Namen eines Schraubfalles eingeben, um danach zu suchen</source>
        <translation>Naam van een schroefverbinding invoeren om ernaar te zoeken</translation>
    </message>
    <message>
        <source>Neuen Schraubfall erstellen</source>
        <translation>Nieuwe schroefverbinding aanmaken</translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle in Ablaufplan kopieren</source>
        <translation>Geselecteerde schroefverbindingen naar sequentie kopiëren</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall eine Position nach unten verschieben</source>
        <translation>Geselecteerde schroefverbinding één positie omlaag verplaatsen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall eine Position nach oben verschieben</source>
        <translation>Geselecteerde schroefverbinding één positie omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle aus Ablaufplan entfernen</source>
        <translation>Geselecteerde schroefverbindingen uit sequentie verwijderen</translation>
    </message>
    <message>
        <source>Ablaufplan</source>
        <translation>Sequentie</translation>
    </message>
    <message>
        <source>Ok and Copy</source>
        <translation>OK en kopie</translation>
    </message>
    <message>
        <source>Ok und Neu</source>
        <translation>OK en nieuw</translation>
    </message>
    <message>
        <source>Änderungen übernehmen und Ablaufplan speichern</source>
        <translation>Wijzigingen toepassen en sequentie opslaan</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bearbeiten des Ablaufplans abbrechen</source>
        <translation>Bewerken van de sequentie annuleren</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Spaltenbreiten an Inhalt anpassen</source>
        <translation>Kolombreedtes aan inhoud aanpassen</translation>
    </message>
    <message>
        <source>Name ungültig</source>
        <translation>Naam ongeldig</translation>
    </message>
    <message>
        <source>Dieser Name ist ungültig. Bitte wählen Sie einen anderen Namen</source>
        <translation>Deze naam is ongeldig. Kies een andere naam</translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation>Naam toekennen</translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Ablaufplan verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation>Deze naam wordt al door een andere sequentie gebruikt. Kies een andere naam</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Schraubfall erstellen</source>
        <translation>Schroefverbinding aanmaken</translation>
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
        <translation>Eerdere versies van</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Aantal</translation>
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
        <translation>Te hoog:</translation>
    </message>
    <message>
        <source>Zu niedrig:</source>
        <translation>Te laag:</translation>
    </message>
    <message>
        <source>Gesamt:</source>
        <translation>Totaal:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Abweichung in %</source>
        <translation>Afwijking in %</translation>
    </message>
    <message>
        <source>Prozessfähigkeit</source>
        <translation>Procescapabiliteit</translation>
    </message>
    <message>
        <source>Abweichung:</source>
        <translation>Afwijking:</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Mittelwert (µ):</source>
        <translation>Gemiddelde (µ):</translation>
    </message>
    <message>
        <source>Maximalwert</source>
        <translation>Maximumwaarde</translation>
    </message>
    <message>
        <source>Minimalwert</source>
        <translation>Minimumwaarde</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Standaardafwijking</translation>
    </message>
    <message>
        <source>Keine Spezifikationsgrenzen</source>
        <translation>Geen specificatiegrenzen</translation>
    </message>
    <message>
        <source>Für den gewählten Datensatz konnten keine Spezifikationsgrenzen erzeugt werden (möglicherweise Schraubfallbewertung nicht aktiviert). Das Balkendiagramm kann nicht angezeigt werden.</source>
        <translation>Voor de gekozen record konden geen specificatiegrenzen worden bepaald (mogelijk is de beoordeling van de schroefverbinding niet geactiveerd). Het staafdiagram kan niet worden weergegeven.</translation>
    </message>
</context>
<context>
    <name>hlp_QXprinter</name>
    <message>
        <source>Schraubdaten drucken</source>
        <translation>Schroefresultaten afdrukken</translation>
    </message>
    <message>
        <source>Seite %1, gedruckt am: </source>
        <translation>Pagina %1, afgedrukt op: </translation>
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
        <translation>Montageobject</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Direkt-
schraubfall</source>
        <translation>Directe
schroefverbinding</translation>
    </message>
    <message>
        <source>Name
Ablaufplan</source>
        <translation>Naam
sequentie</translation>
    </message>
    <message>
        <source>Name
Schraubfall</source>
        <translation>Naam
schroefverbinding</translation>
    </message>
    <message>
        <source>Drehmoment
Soll</source>
        <translation>Instelmoment</translation>
    </message>
    <message>
        <source>Drehmoment
Ist</source>
        <translation>Werkelijk
moment</translation>
    </message>
    <message>
        <source>Drehmoment-
toleranz</source>
        <translation>Aanhaalmoment
tolerantie</translation>
    </message>
    <message>
        <source>Drehwinkel
Soll</source>
        <translation>Instel
draaiingshoek</translation>
    </message>
    <message>
        <source>Drehwinkel
Ist</source>
        <translation>Werkelijke
draaiingshoek</translation>
    </message>
    <message>
        <source>Drehwinkel
toleranz</source>
        <translation>Draaiingshoek
tolerantie</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Voegmoment</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation>Sleuteltype</translation>
    </message>
    <message>
        <source>Zielwert (Ergebnis)</source>
        <translation>Streefwaarde (resultaat)</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Toleranties</translation>
    </message>
    <message>
        <source>Kraftmultiplizierer</source>
        <translation>Krachtvermeerderaar</translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation>Herkenning vastzittende schroef</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Drehmoment
Soll</source>
        <translation>Instelmoment</translation>
    </message>
    <message>
        <source>Drehmoment-
toleranz</source>
        <translation>Aanhaalmoment
tolerantie</translation>
    </message>
    <message>
        <source>Drehwinkel
Soll</source>
        <translation>Instel
draaiingshoek</translation>
    </message>
    <message>
        <source>Drehwinkel-
toleranz</source>
        <translation>Draaiingshoek
tolerantie</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Voegmoment</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation>Sleutel type</translation>
    </message>
    <message>
        <source>Kraftvervielfältiger</source>
        <translation>Krachtvermeerderaar</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung</source>
        <translation>Fixed fastener
herkenning</translation>
    </message>
    <message>
        <source>Einsteck-
werkzeug</source>
        <translation>Insteekgereedschap</translation>
    </message>
    <message>
        <source>Erstelldatum</source>
        <translation>Creatiedatum</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Streefwaarde</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerantie</translation>
    </message>
    <message>
        <source>Direktschraubfall</source>
        <translation>Directe
schroefverbinding</translation>
    </message>
    <message>
        <source>Vorwarnung</source>
        <translation>Voorwaarschuwing</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Drehwinkel</source>
        <translation>Detectie vaste
schroef
hoek</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Quotient</source>
        <translation>Detectie vaste
schroef
quotiënt</translation>
    </message>
    <message>
        <source>Geräte ID</source>
        <translation>Apparaat-ID</translation>
    </message>
    <message>
        <source>Moment
Soll</source>
        <translation>Koppel
instelwaarde</translation>
    </message>
    <message>
        <source>Moment
Toleranz</source>
        <translation>Koppel-
tolerantie</translation>
    </message>
    <message>
        <source>Winkel
Soll</source>
        <translation>Hoek
instelwaarde</translation>
    </message>
    <message>
        <source>Winkel
Toleranz</source>
        <translation>Hoek-
tolerantie</translation>
    </message>
    <message>
        <source>Schlüssel-
Typ</source>
        <translation>Sleutel-
type</translation>
    </message>
    <message>
        <source>Kraft-
Vervielfältiger</source>
        <translation>Kracht-
vermeerderaar</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Drehmoment</source>
        <translation>Detectie vaste
schroef
koppel</translation>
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
    <name>mdl_FastenerSettingsInSequence</name>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Streefwaarde</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerantie</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Erstelldatum</source>
        <translation>Creatiedatum</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation>Aantal
schroefverbindingen</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Streefwaarde</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerantie</translation>
    </message>
    <message>
        <source>Erstelldatum</source>
        <translation>Creatiedatum</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation>Aantal
schroefverbindingen</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Streefwaarde</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Toleranties</translation>
    </message>
    <message>
        <source>Messmethode</source>
        <translation>Meetmethode</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Meetmodus</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Sequenties</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Schroefverbindingen</translation>
    </message>
    <message>
        <source>Zu viele Schraubfälle im Ablaufplan. Maximal %1 möglich.</source>
        <translation>Te veel schroefverbindingen in de sequentie. Maximaal %1 mogelijk.</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Naam: </translation>
    </message>
    <message>
        <source>Solldrehmoment: </source>
        <translation>Instelkoppel: </translation>
    </message>
    <message>
        <source>Drehmomenttoleranz: </source>
        <translation>Koppeltolerantie: </translation>
    </message>
    <message>
        <source>Solldrehwinkel: </source>
        <translation>Instelhoek: </translation>
    </message>
    <message>
        <source>Drehwinkeltoleranz: </source>
        <translation>Hoektolerantie: </translation>
    </message>
    <message>
        <source>Messmethode: </source>
        <translation>Meetmethode: </translation>
    </message>
    <message>
        <source>Messmodus: </source>
        <translation>Meetmodus: </translation>
    </message>
    <message>
        <source>Winkelstartmoment: </source>
        <translation>Voegmoment: </translation>
    </message>
    <message>
        <source>Einheit: </source>
        <translation>Eenheid: </translation>
    </message>
    <message>
        <source>Stichmaß: </source>
        <translation>Hartafstand: </translation>
    </message>
    <message>
        <source>Vorwarnschwelle: </source>
        <translation>Voorwaarschuwing: </translation>
    </message>
    <message>
        <source>Autor: </source>
        <translation>Auteur: </translation>
    </message>
    <message>
        <source>Bemerkung: </source>
        <translation>Opmerking: </translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Die Festschraubenerkennung wird vom angeschlossenen Gerät nicht unterstützt.&lt;/span&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;De herkenning van vastzittende schroeven wordt door het aangesloten apparaat niet ondersteund.&lt;/span&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Der Kraftmultiplizierer wird vom angeschlossenen Gerät nicht unterstützt.&lt;/span&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;De krachtvermeerderaar wordt door het aangesloten apparaat niet ondersteund.&lt;/span&gt;&lt;/b&gt;</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation>Aantal
schroefverbindingen</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Streefwaarde</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Toleranties</translation>
    </message>
    <message>
        <source>Messmethode</source>
        <translation>Meetmethode</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Meetmodus</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Mindestens ein Schraubfall des ausgewählten Ablaufplans passt nicht zum Messbereich des Schlüssels. Kopieren nicht möglich.</source>
        <translation>Ten minste één schroefverbinding van de geselecteerde sequentie past niet bij het meetbereik van de sleutel. Kopiëren niet mogelijk.</translation>
    </message>
    <message>
        <source>Der ausgewählte Schraubfall passt nicht zum Messbereich des Schlüssels. Kopieren nicht möglich.</source>
        <translation>De geselecteerde schroefverbinding past niet bij het meetbereik van de sleutel. Kopiëren niet mogelijk.</translation>
    </message>
    <message>
        <source>Aktualisierung fehlgeschlagen</source>
        <translation>Vernieuwen mislukt</translation>
    </message>
    <message>
        <source>Das Objekt %1 konnte nicht aktualisiert werden, da seine Parameter nicht (mehr) zum angeschlossenen Schlüssel passen.</source>
        <translation>Het object %1 kon niet worden bijgewerkt, omdat de parameters ervan niet (meer) bij de aangesloten sleutel passen.</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Sequenties</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Schroefverbindingen</translation>
    </message>
</context>
</TS>
