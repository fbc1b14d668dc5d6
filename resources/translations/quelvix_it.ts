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
    <name>MainWindow</name>
    <message>
        <source>Quelvix 4.0</source>
        <translation>Quelvix 4.0</translation>
    </message>
    <message>
        <source>Schlüsseldaten</source>
        <translation>Dati chiave</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Modello:</translation>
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
        <translation>Numero identificativo:</translation>
    </message>
    <message>
        <source>Verbindungsstat.:</source>
        <translation>Stato conness.:</translation>
    </message>
    <message>
        <source>Schraubfall</source>
        <translation>Situazione di avvitatura</translation>
    </message>
    <message>
        <source>Messmodus:</source>
        <translation>Modalità di misura:</translation>
    </message>
    <message>
        <source>Funktionsmodus:</source>
        <translation>Modalità funz.:</translation>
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
        <translation>Informazioni di calibrazione</translation>
    </message>
    <message>
        <source>Kalibrierdatum:</source>
        <translation>Data di calibrazione:</translation>
    </message>
    <message>
        <source>Kalibrierbelast.:</source>
        <translation>Carichi calibraz.:</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Keine Meldungen</source>
        <translation>Nessun messaggio</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Azione</translation>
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
        <translation>Stato connessione</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source> Drehmoment:</source>
        <translation> Coppia:</translation>
    </message>
    <message>
        <source> Drehwinkel:</source>
        <translation> Angolo:</translation>
    </message>
    <message>
        <source>Kurveninformation</source>
        <translation>Informazioni curva</translation>
    </message>
    <message>
        <source> Datum:</source>
        <translation> Data:</translation>
    </message>
    <message>
        <source> Uhrzeit:</source>
        <translation> Ora:</translation>
    </message>
    <message>
        <source> max. M:</source>
        <translation> M max.:</translation>
    </message>
    <message>
        <source> max. a:</source>
        <translation> a max.:</translation>
    </message>
    <message>
        <source> Anzugdauer:</source>
        <translation> Durata serraggio:</translation>
    </message>
    <message>
        <source>RELOAD</source>
        <translation>RICARICARE</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Chiave</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Schraub-
Programme</source>
        <translation>Programmi di
avvitatura</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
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
        <translation>Chiave dinamometrica</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Direkteinstellungen</source>
        <translation>Impostazioni dirette</translation>
    </message>
    <message>
        <source>Drehmomentbewertung</source>
        <translation>Valutazione coppia</translation>
    </message>
    <message>
        <source>Obere Grenze</source>
        <translation>Limite superiore</translation>
    </message>
    <message>
        <source>Keine Bewertung</source>
        <translation>Nessuna valutazione</translation>
    </message>
    <message>
        <source>Absolut</source>
        <translation>Assoluto</translation>
    </message>
    <message>
        <source>Relativ</source>
        <translation>Relativo</translation>
    </message>
    <message>
        <source>Untere Grenze</source>
        <translation>Limite inferiore</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Risultato:</translation>
    </message>
    <message>
        <source>Drehwinkeleinstellungen</source>
        <translation>Impostazioni angolo</translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation>Angolo nominale</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Coppia prevalente</translation>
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
        <translation>Modalità operativa</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Modalità di misura</translation>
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
        <source>Drehmoment (+Winkel)</source>
        <translation>Coppia (+angolo)</translation>
    </message>
    <message>
        <source>Winkel (+Drehmoment)</source>
        <translation>Angolo (+coppia)</translation>
    </message>
    <message>
        <source>Funktionsmodus</source>
        <translation>Modalità funz.</translation>
    </message>
    <message>
        <source>Auslösung</source>
        <translation>Scatto</translation>
    </message>
    <message>
        <source>Spitzenwertanzeige</source>
        <translation>Visualizzazione picco</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Einsteckwerkzeug</source>
        <translation>Utensile ad innesto</translation>
    </message>
    <message>
        <source>Stichmaß</source>
        <translation>Interasse</translation>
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
        <translation>Altro</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Drehmomenteinstellungen</source>
        <translation>Impostazioni coppia</translation>
    </message>
    <message>
        <source>Solldrehmoment</source>
        <translation>Coppia nominale</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Drehwinkelbewertung</source>
        <translation>Valutazione angolo</translation>
    </message>
    <message>
        <source>Vorwarnschwelle</source>
        <translation>Soglia preavviso</translation>
    </message>
    <message>
        <source>Vorwarnschwelle:</source>
        <translation>Soglia preavviso:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Messeinheit</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>Schlüsselparameter</source>
        <translation>Parametri chiave</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Sperren bei Überlast</source>
        <translation>Blocco per sovraccarico</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Ein, Ok</source>
        <translation>Attivo, OK</translation>
    </message>
    <message>
        <source>Ein, PC</source>
        <translation>Attivo, PC</translation>
    </message>
    <message>
        <source>Sequenz speichern</source>
        <translation>Salvare sequenza</translation>
    </message>
    <message>
        <source>Nur Warnung</source>
        <translation>Solo avviso</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Geführt</source>
        <translation>Guidato</translation>
    </message>
    <message>
        <source>Kalibriersperre:</source>
        <translation>Blocco calibrazione:</translation>
    </message>
    <message>
        <source>Sperrmodus:</source>
        <translation>Modalità di blocco:</translation>
    </message>
    <message>
        <source>Sequenzkorrektur:</source>
        <translation>Correzione sequenza:</translation>
    </message>
    <message>
        <source>Schlüssel sperren:</source>
        <translation>Bloccare chiave:</translation>
    </message>
    <message>
        <source>Kalibriereinstellungen</source>
        <translation>Impostazioni di calibrazione</translation>
    </message>
    <message>
        <source>Kalibrierbelastungen:</source>
        <translation>Carichi di calibrazione:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Belastungen:</source>
        <translation>Carichi:</translation>
    </message>
    <message>
        <source>Bootloader Version:</source>
        <translation>Versione bootloader:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Versione hardware:</translation>
    </message>
    <message>
        <source>Maximale Belastungen</source>
        <translation>Carichi massimi</translation>
    </message>
    <message>
        <source>Wert 1 in Nm:</source>
        <translation>Valore 1 in Nm:</translation>
    </message>
    <message>
        <source>Wert 3 in Nm:</source>
        <translation>Valore 3 in Nm:</translation>
    </message>
    <message>
        <source>Wert 4 in Nm:</source>
        <translation>Valore 4 in Nm:</translation>
    </message>
    <message>
        <source>Wert 2 in Nm:</source>
        <translation>Valore 2 in Nm:</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>NOK Bestätigung ein</source>
        <translation>Conferma NOK attiva</translation>
    </message>
    <message>
        <source>Flexible NOK Bestätigung</source>
        <translation>Conferma NOK flessibile</translation>
    </message>
    <message>
        <source>Sequenzauswertung:</source>
        <translation>Valutazione sequenza:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistica</translation>
    </message>
    <message>
        <source>Autoabschaltung:</source>
        <translation>Spegnimento autom.:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Daten speichern</source>
        <translation>Salvare dati</translation>
    </message>
    <message>
        <source>0000</source>
        <translation>0000</translation>
    </message>
    <message>
        <source>Passwort setzen:</source>
        <translation>Imposta password:</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Passwort Justierung:</source>
        <translation>Password regolazione:</translation>
    </message>
    <message>
        <source>Werkseinstellungen:</source>
        <translation>Impostazioni di fabbrica:</translation>
    </message>
    <message>
        <source>Kopfzeileninhalt:</source>
        <translation>Contenuto intestazione:</translation>
    </message>
    <message>
        <source>Schlüsselsprache</source>
        <translation>Lingua chiave</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>50% von MA</source>
        <translation>50% di MA</translation>
    </message>
    <message>
        <source>25% von MA</source>
        <translation>25% di MA</translation>
    </message>
    <message>
        <source>12.5% von MA</source>
        <translation>12,5% di MA</translation>
    </message>
    <message>
        <source>6.25% von MA</source>
        <translation>6,25% di MA</translation>
    </message>
    <message>
        <source>3.1% von MA</source>
        <translation>3,1% di MA</translation>
    </message>
    <message>
        <source>1.6% von MA</source>
        <translation>1,6% di MA</translation>
    </message>
    <message>
        <source>0.78% von MA</source>
        <translation>0,78% di MA</translation>
    </message>
    <message>
        <source>Anzeige Spitzenwert:</source>
        <translation>Visualizzazione picco:</translation>
    </message>
    <message>
        <source>Vibrator</source>
        <translation>Vibrazione</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Cicalino</translation>
    </message>
    <message>
        <source>Energiesparmodus:</source>
        <translation>Risparmio energetico:</translation>
    </message>
    <message>
        <source>Akkumodus</source>
        <translation>Modalità batteria</translation>
    </message>
    <message>
        <source>Autom. Tarierung</source>
        <translation>Tara automatica</translation>
    </message>
    <message>
        <source>Nullpunktspreizung</source>
        <translation>Banda punto zero</translation>
    </message>
    <message>
        <source>Default-Einheit</source>
        <translation>Unità predefinita</translation>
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
        <translation>attivare</translation>
    </message>
    <message>
        <source> Verwendete Einheiten</source>
        <translation> Unità utilizzate</translation>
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
        <translation>Numero oggetto:</translation>
    </message>
    <message>
        <source>Admin-Passwort:</source>
        <translation>Password admin:</translation>
    </message>
    <message>
        <source>Arbeiter-Passwort:</source>
        <translation>Password operatore:</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Situazioni di avvitatura</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modificare</translation>
    </message>
    <message>
        <source>Cpy</source>
        <translation>Copiare</translation>
    </message>
    <message>
        <source>Hist</source>
        <translation>Cron.</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Direktschraubfälle ausblenden</source>
        <translation>Nascondere situazioni di avvitatura dirette</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Eliminare</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Sequenze</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esportazione</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>von</source>
        <translation>da</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Nur i.O</source>
        <translation>Solo OK</translation>
    </message>
    <message>
        <source>Nur N.i.O.</source>
        <translation>Solo NOK</translation>
    </message>
    <message>
        <source>VK</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Tastiera virtuale</translation>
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
        <translation>Numeri</translation>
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
        <translation>Marca temporale</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe</source>
        <translation>Cartella di lavoro Excel</translation>
    </message>
    <message>
        <source>CSV-Datei</source>
        <translation>File CSV</translation>
    </message>
    <message>
        <source>OpenDocument-Kalkulationstabelle</source>
        <translation>Foglio di calcolo OpenDocument</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Apri file...</translation>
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
    <message>
        <source>Verzeichnis nicht gefunden</source>
        <translation>Cartella non trovata</translation>
    </message>
    <message>
        <source>Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht gefunden werden.</source>
        <translation>La cartella di esportazione indicata non esiste o non è stata trovata.</translation>
    </message>
    <message>
        <source>Die Daten konnten nicht exportiert werden.</source>
        <translation>Impossibile esportare i dati.</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Esportare</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampare</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Die Bedienungsanleitung konnte nicht geöffnet werden</source>
        <translation>Impossibile aprire il manuale d&apos;uso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Es wurde ein nicht unterstütztes Gerät gefunden. Bitte schließen Sie ein anderes Gerät an.</source>
        <translation>È stato rilevato un dispositivo non supportato. Collegare un altro dispositivo.</translation>
    </message>
    <message>
        <source>Getrennt</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>VHT-Dongle</source>
        <translation>Dongle VHT</translation>
    </message>
    <message>
        <source>Ausgelesene Schraubdaten:</source>
        <translation>Dati di avvitatura letti:</translation>
    </message>
    <message>
        <source>Schlüssel erfolgreich zurückgesetzt</source>
        <translation>Chiave ripristinata correttamente</translation>
    </message>
    <message>
        <source>Der Schlüssel wurde erfolgreich auf Werkseinstellungen zurückgesetzt</source>
        <translation>La chiave è stata ripristinata alle impostazioni di fabbrica</translation>
    </message>
    <message>
        <source>Ausgelesene Datensätze:</source>
        <translation>Record letti:</translation>
    </message>
    <message>
        <source>Lese Schlüsseldaten...</source>
        <translation>Lettura dati chiave...</translation>
    </message>
    <message>
        <source>Aktuelle Einstellungen als Vorgabe speichern</source>
        <translation>Salvare le impostazioni attuali come predefinite</translation>
    </message>
    <message>
        <source>Vorgabewerte wiederherstellen</source>
        <translation>Ripristinare i valori predefiniti</translation>
    </message>
    <message>
        <source>Spaltenbreiten an Inhalt anpassen</source>
        <translation>Adattare la larghezza delle colonne al contenuto</translation>
    </message>
    <message>
        <source>Nach .csv</source>
        <translation>In .csv</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importare</translation>
    </message>
    <message>
        <source>Von .csv</source>
        <translation>Da .csv</translation>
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
        <translation>Oggetto di montaggio</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Direktschraubfall</source>
        <translation>Situazione avvitatura diretta</translation>
    </message>
    <message>
        <source>Ablaufplan</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>Schraubfall</source>
        <translation>Situazione di avvitatura</translation>
    </message>
    <message>
        <source>Moment Soll</source>
        <translation>Coppia (nominale)</translation>
    </message>
    <message>
        <source>Moment Ist</source>
        <translation>Coppia (effettiva)</translation>
    </message>
    <message>
        <source>Moment Toleranz</source>
        <translation>Coppia (tolleranza)</translation>
    </message>
    <message>
        <source>Winkel Soll</source>
        <translation>Angolo (nominale)</translation>
    </message>
    <message>
        <source>Winkel Ist</source>
        <translation>Angolo (effettivo)</translation>
    </message>
    <message>
        <source>Winkel Toleranz</source>
        <translation>Angolo (tolleranza)</translation>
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
        <source>Methode</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation>Tipo chiave</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Valore target</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolleranze</translation>
    </message>
    <message>
        <source>Kraftmultiplizierer</source>
        <translation>Moltiplicatore di forza</translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation>Rilevamento serraggio saldo</translation>
    </message>
    <message>
        <source>Montageobjekt-Bezeichner</source>
        <translation>Identificativo oggetto di montaggio</translation>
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
        <translation>Picco</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Ungültig</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>Auslösend</source>
        <translation>Scatto</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Coppia</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Moment/Winkel</source>
        <translation>Coppia/angolo</translation>
    </message>
    <message>
        <source>Winkel/Moment</source>
        <translation>Angolo/coppia</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Finestra</translation>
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
        <translation>Utente</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Coppia</translation>
    </message>
    <message>
        <source>Unbekanntes Gerät</source>
        <translation>Dispositivo sconosciuto</translation>
    </message>
    <message>
        <source>Das angeschlossene Gerät ist nicht bekannt.</source>
        <translation>Il dispositivo collegato è sconosciuto.</translation>
    </message>
    <message>
        <source>Protokollfehler</source>
        <translation>Errore di protocollo</translation>
    </message>
    <message>
        <source>Beim Lesen oder Schreiben der Daten ist ein Fehler aufgetreten. Der Vorgang wurde abgebrochen. Eventuell muss der Schlüssel neu verbunden werden.</source>
        <translation>Si è verificato un errore durante la lettura o la scrittura dei dati. L&apos;operazione è stata annullata. Potrebbe essere necessario ricollegare la chiave.</translation>
    </message>
    <message>
        <source>Falsches Stichmaß</source>
        <translation>Interasse errato</translation>
    </message>
    <message>
        <source>Das eingestellte Stichmaß wird vom angeschlossenen Schlüssel nicht unterstützt. Bitte geben Sie ein anderes Stichmaß an.</source>
        <translation>L&apos;interasse impostato non è supportato dalla chiave collegata. Indicare un altro interasse.</translation>
    </message>
    <message>
        <source>Ablaufplan fehlerhaft</source>
        <translation>Sequenza errata</translation>
    </message>
    <message>
        <source>Der Ablaufplan enthält zu viele Schraubfälle, oder der gewählte Schlüssel unterstützt keine Ablaufpläne.</source>
        <translation>La sequenza contiene troppe situazioni di avvitatura oppure la chiave selezionata non supporta le sequenze.</translation>
    </message>
    <message>
        <source>Unbekannter Speicherblock</source>
        <translation>Blocco di memoria sconosciuto</translation>
    </message>
    <message>
        <source>Beim Auslesen des Schlüssels wurde ein unbekannter Speicherblock gefunden. Die darin enthaltenen Daten wurden verworfen.</source>
        <translation>Durante la lettura della chiave è stato trovato un blocco di memoria sconosciuto. I dati in esso contenuti sono stati scartati.</translation>
    </message>
    <message>
        <source>Falsche Strukturlänge</source>
        <translation>Lunghezza struttura errata</translation>
    </message>
    <message>
        <source>Das zuletzt empfangene Telegram enthält eine Struktur mit falscher Länge. Der Lesevorgang wird abgebrochen.</source>
        <translation>L&apos;ultimo telegramma ricevuto contiene una struttura di lunghezza errata. La lettura viene annullata.</translation>
    </message>
    <message>
        <source>Lesevorgang abgebrochen</source>
        <translation>Lettura annullata</translation>
    </message>
    <message>
        <source>Der Lesevorgang wurde abgebrochen.</source>
        <translation>La lettura è stata annullata.</translation>
    </message>
    <message>
        <source>Dateninkonsistenz</source>
        <translation>Incoerenza dei dati</translation>
    </message>
    <message>
        <source>Die Zuordnung von Schraubfällen und Ablaufplänen zu den Schraubdaten ist fehlerhaft. Die Schraubdaten werden verworfen.</source>
        <translation>L&apos;assegnazione di situazioni di avvitatura e sequenze ai dati di avvitatura è errata. I dati di avvitatura vengono scartati.</translation>
    </message>
    <message>
        <source>Defekte Datenstruktur</source>
        <translation>Struttura dati danneggiata</translation>
    </message>
    <message>
        <source>Der vom Gerät gelesene Ablaufplan oder Schraubfall weist eine defekte Struktur auf.</source>
        <translation>La sequenza o la situazione di avvitatura letta dal dispositivo presenta una struttura danneggiata.</translation>
    </message>
    <message>
        <source>Fehlerhafte Daten gefunden</source>
        <translation>Rilevati dati errati</translation>
    </message>
    <message>
        <source>Es wurden fehlerhafte Daten im Schlüssel gefunden. Bitte setzen Sie den Schlüssel auf Werkseinstellungen zurück.</source>
        <translation>Sono stati rilevati dati errati nella chiave. Ripristinare le impostazioni di fabbrica della chiave.</translation>
    </message>
    <message>
        <source>Ablaufplan nicht gefunden</source>
        <translation>Sequenza non trovata</translation>
    </message>
    <message>
        <source>Der Ablaufplan wurde nicht im Gerät gefunden.</source>
        <translation>La sequenza non è stata trovata nel dispositivo.</translation>
    </message>
    <message>
        <source>Beim Umsortieren der Schraubprogramme im Schlüssel ist ein Fehler aufgetreten.</source>
        <translation>Si è verificato un errore durante il riordino dei programmi di avvitatura nella chiave.</translation>
    </message>
    <message>
        <source>Unbekannte Operation</source>
        <translation>Operazione sconosciuta</translation>
    </message>
    <message>
        <source>Die gewünschte Operation ist für das gewählte Schraubprogramm nicht verfügbar.</source>
        <translation>L&apos;operazione richiesta non è disponibile per il programma di avvitatura selezionato.</translation>
    </message>
    <message>
        <source>Datenbankverbindung nicht initialisiert</source>
        <translation>Connessione al database non inizializzata</translation>
    </message>
    <message>
        <source>Die Datenbankverbindung wurde nicht initialisiert. Operation nicht möglich.</source>
        <translation>La connessione al database non è stata inizializzata. Operazione non possibile.</translation>
    </message>
    <message>
        <source>Datenbankmigration fehlgeschlagen</source>
        <translation>Migrazione del database non riuscita</translation>
    </message>
    <message>
        <source>Die Migration der Datenbank ist fehlgeschlagen.</source>
        <translation>La migrazione del database non è riuscita.</translation>
    </message>
    <message>
        <source>Keine Datenbank gefunden</source>
        <translation>Nessun database trovato</translation>
    </message>
    <message>
        <source>Es wurde keine Datenbank gefunden. Eine leere Datenbank wird erstellt.</source>
        <translation>Nessun database trovato. Verrà creato un database vuoto.</translation>
    </message>
    <message>
        <source>Unbekanntes Datenbankschema</source>
        <translation>Schema del database sconosciuto</translation>
    </message>
    <message>
        <source>Das Schema der vebundenen Datenbank ist nicht bekannt.</source>
        <translation>Lo schema del database collegato è sconosciuto.</translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation>Nome già in uso</translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Schraubprogramm verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation>Questo nome è già utilizzato da un altro programma di avvitatura. Scegliere un altro nome</translation>
    </message>
    <message>
        <source>Id ungültig</source>
        <translation>ID non valido</translation>
    </message>
    <message>
        <source>Die Datenbank ID des Objektes ist ungültig</source>
        <translation>L&apos;ID database dell&apos;oggetto non è valido</translation>
    </message>
    <message>
        <source>Schraubfall nicht eindeutig</source>
        <translation>Situazione di avvitatura non univoca</translation>
    </message>
    <message>
        <source>Die vorgenommen Änderungen am Schraubfall verletzen seine Eindeutigkeit in der Datenbank. Bitte ändern Sie die Werte entsprechend.</source>
        <translation>Le modifiche apportate alla situazione di avvitatura ne violano l&apos;univocità nel database. Modificare i valori di conseguenza.</translation>
    </message>
    <message>
        <source>Schraubprogramm passt nicht zum Gerät</source>
        <translation>Programma di avvitatura non compatibile con il dispositivo</translation>
    </message>
    <message>
        <source>Das ausgewählte Schraubprogramm passt nicht zum angeschlossenen Gerät. Bitte wählen Sie ein anderes Schraubprogramm.</source>
        <translation>Il programma di avvitatura selezionato non è compatibile con il dispositivo collegato. Selezionare un altro programma di avvitatura.</translation>
    </message>
    <message>
        <source>Funktion nicht implementiert</source>
        <translation>Funzione non implementata</translation>
    </message>
    <message>
        <source>Die ausgewählte Funktion ist noch nicht implementiert und steht derzeit nicht zur Verfügung</source>
        <translation>La funzione selezionata non è ancora implementata e al momento non è disponibile</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Ein unbekannter Fehler ist aufgetreten. Bitte kontaktieren Sie den Support.</source>
        <translation>Si è verificato un errore sconosciuto. Contattare l&apos;assistenza.</translation>
    </message>
    <message>
        <source>Interne Fehlerbezeichnung:</source>
        <translation>Denominazione interna dell&apos;errore:</translation>
    </message>
    <message>
        <source>Interne Fehlerbeschreibung:</source>
        <translation>Descrizione interna dell&apos;errore:</translation>
    </message>
    <message>
        <source>Parameter des Schraubfalls</source>
        <translation>Parametri della situazione di avvitatura</translation>
    </message>
    <message>
        <source>Name des Schraubfalls</source>
        <translation>Nome della situazione di avvitatura</translation>
    </message>
    <message>
        <source>Speicher voll</source>
        <translation>Memoria piena</translation>
    </message>
    <message>
        <source>Schraube überzogen</source>
        <translation>Vite sovraserrata</translation>
    </message>
    <message>
        <source>Tara unter Last</source>
        <translation>Tara sotto carico</translation>
    </message>
    <message>
        <source>Feste Schraube</source>
        <translation>Serraggio saldo</translation>
    </message>
    <message>
        <source>Überlast</source>
        <translation>Sovraccarico</translation>
    </message>
    <message>
        <source>Kalibrierung fällig</source>
        <translation>Calibrazione scaduta</translation>
    </message>
    <message>
        <source>Batteriespannung kritisch</source>
        <translation>Tensione batteria critica</translation>
    </message>
    <message>
        <source>Batteriespannung instabil</source>
        <translation>Tensione batteria instabile</translation>
    </message>
    <message>
        <source>Keine Auslösung</source>
        <translation>Nessuno scatto</translation>
    </message>
    <message>
        <source>Fehler ADC DMS1</source>
        <translation>Errore ADC estensimetro 1</translation>
    </message>
    <message>
        <source>Fehler ADC DMS2</source>
        <translation>Errore ADC estensimetro 2</translation>
    </message>
    <message>
        <source>Fehler ADC Gyro</source>
        <translation>Errore ADC giroscopio</translation>
    </message>
    <message>
        <source>Justierung fehlt</source>
        <translation>Regolazione mancante</translation>
    </message>
    <message>
        <source>Speicher-Prüfsummenfehler</source>
        <translation>Errore checksum memoria</translation>
    </message>
    <message>
        <source>Service empfohlen</source>
        <translation>Assistenza consigliata</translation>
    </message>
    <message>
        <source>Keine Meldungen</source>
        <translation>Nessun messaggio</translation>
    </message>
    <message>
        <source>Meldung(en) aktiv!</source>
        <translation>Messaggi attivi!</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Um die Meldung dauerhaft zurückzusetzen, muss das Kalibrierdatum entsprechend eingestellt werden.</source>
        <translation>Per azzerare definitivamente il messaggio, impostare di conseguenza la data di calibrazione.</translation>
    </message>
    <message>
        <source>Daten exportiert</source>
        <translation>Dati esportati</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze in die Datei %2 exportiert</source>
        <translation>Sono stati esportati %1 record nel file %2</translation>
    </message>
    <message>
        <source>Ungültige Datei</source>
        <translation>File non valido</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält keine gültigen Daten zum importieren. Bitte wählen Sie eine andere Datei.</source>
        <translation>Il file %1 non contiene dati validi da importare. Selezionare un altro file.</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden. Es wurden keine Daten exportiert.</source>
        <translation>Impossibile scrivere il file %1. Nessun dato è stato esportato.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Eliminazione</translation>
    </message>
    <message>
        <source>Möchten Sie die ausgewählten %1 wirklich löschen?</source>
        <translation>Eliminare davvero gli elementi selezionati (%1)?</translation>
    </message>
    <message>
        <source>Schraubfall erstellen</source>
        <translation>Crea situazione di avvitatura</translation>
    </message>
    <message>
        <source>Schraubfall bearbeiten</source>
        <translation>Modifica situazione di avvitatura</translation>
    </message>
    <message>
        <source>Schraubfall kopieren</source>
        <translation>Copia situazione di avvitatura</translation>
    </message>
    <message>
        <source>Historie</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Der Schraubfall %1 wird in mindestens einem Ablaufplan verwendet. Der Schraubfall kann nicht gelöscht werden.</source>
        <translation>La situazione di avvitatura %1 è utilizzata in almeno una sequenza. La situazione di avvitatura non può essere eliminata.</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Situazioni di avvitatura</translation>
    </message>
    <message>
        <source>Ablaufplan erstellen</source>
        <translation>Crea sequenza</translation>
    </message>
    <message>
        <source>Ablaufplan bearbeiten</source>
        <translation>Modifica sequenza</translation>
    </message>
    <message>
        <source>Ablaufplan kopieren</source>
        <translation>Copia sequenza</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Sequenze</translation>
    </message>
    <message>
        <source>Statistik von </source>
        <translation>Statistica di </translation>
    </message>
    <message>
        <source>Schraubdaten</source>
        <translation>Dati di avvitatura</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze aus der Datei %2 importiert.</source>
        <translation>Sono stati importati %1 record dal file %2.</translation>
    </message>
    <message>
        <source>%1 weitere Datensätze waren bereits in der in der Datenbank vorhanden oder ungültig und wurden nicht importiert.</source>
        <translation>Altri %1 record erano già presenti nel database o non validi e non sono stati importati.</translation>
    </message>
    <message>
        <source>Daten importiert</source>
        <translation>Dati importati</translation>
    </message>
    <message>
        <source>Programmeinstellungen</source>
        <translation>Impostazioni del programma</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>Solldrehmoment Untergrenze</source>
        <translation>Limite inferiore coppia nominale</translation>
    </message>
    <message>
        <source>Solldrehmoment</source>
        <translation>Coppia nominale</translation>
    </message>
    <message>
        <source>Solldrehmoment Obergrenze</source>
        <translation>Limite superiore coppia nominale</translation>
    </message>
    <message>
        <source>Sollwinkel Untergrenze</source>
        <translation>Limite inferiore angolo nominale</translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation>Angolo nominale</translation>
    </message>
    <message>
        <source>Sollwinkel Obergrenze</source>
        <translation>Limite superiore angolo nominale</translation>
    </message>
    <message>
        <source>Schlüsselparameter öffnen</source>
        <translation>Apri parametri chiave</translation>
    </message>
    <message>
        <source>Einstellungen für Zieldrehmoment und Einheit</source>
        <translation>Impostazioni per coppia target e unità</translation>
    </message>
    <message>
        <source>Einstellungen für optional geänderte Einsteckwerkzeuglängen</source>
        <translation>Impostazioni per lunghezze modificate degli utensili ad innesto</translation>
    </message>
    <message>
        <source>Details zur installierten Firmware</source>
        <translation>Dettagli sul firmware installato</translation>
    </message>
    <message>
        <source>Aufzeichnung der maximalen Belastungen des Drehmomentschlüssels</source>
        <translation>Registrazione dei carichi massimi della chiave dinamometrica</translation>
    </message>
    <message>
        <source>Im Schlüssel gespeicherte Meldungen anzeigen und löschen</source>
        <translation>Visualizza ed elimina i messaggi memorizzati nella chiave</translation>
    </message>
    <message>
        <source>Alle Einstellungen zur Kalibrierüberwachung</source>
        <translation>Tutte le impostazioni per il monitoraggio della calibrazione</translation>
    </message>
    <message>
        <source>Grundeinstellungen des Drehmomentschlüssels</source>
        <translation>Impostazioni di base della chiave dinamometrica</translation>
    </message>
    <message>
        <source>Lösche ausgewähltes Element aus der Meldungsliste</source>
        <translation>Elimina l&apos;elemento selezionato dall&apos;elenco dei messaggi</translation>
    </message>
    <message>
        <source>Ein/Ausschalten der datumsbasierten Kalibrierwarnung und Einstellung des Zieldatums</source>
        <translation>Attiva/disattiva l&apos;avviso di calibrazione basato sulla data e imposta la data di scadenza</translation>
    </message>
    <message>
        <source>Ein/Ausschalten der zählerbasierten Kalibrierwarnung und Rückstellung des Zählers</source>
        <translation>Attiva/disattiva l&apos;avviso di calibrazione basato sul contatore e azzera il contatore</translation>
    </message>
    <message>
        <source>Einstellen der Zeit bis zur automatischen Abschaltung des Drehmomentschlüssels.&lt;br&gt;0 = Autoabschaltung deaktiviert</source>
        <translation>Imposta il tempo fino allo spegnimento automatico della chiave dinamometrica.&lt;br&gt;0 = spegnimento automatico disattivato</translation>
    </message>
    <message>
        <source>Durch Drücken dieses Knopfes wird der Schlüssel auf die Werkseinstellungen zurückgesetzt.&lt;br&gt;Alle Daten und Einstellungen gehen verloren!</source>
        <translation>Premendo questo pulsante la chiave viene ripristinata alle impostazioni di fabbrica.&lt;br&gt;Tutti i dati e le impostazioni andranno persi!</translation>
    </message>
    <message>
        <source>Filtere Daten nach in Ordnung / nicht in Ordnung</source>
        <translation>Filtra i dati per OK / non OK</translation>
    </message>
    <message>
        <source>Suchfilter nach Auswahl</source>
        <translation>Filtro di ricerca per selezione</translation>
    </message>
    <message>
        <source>Mess- und Funktionsmodus des Schraubfalls</source>
        <translation>Modalità di misura e di funzionamento della situazione di avvitatura</translation>
    </message>
    <message>
        <source>Einstellungen zur Auswertung des erreichten Drehmoments</source>
        <translation>Impostazioni per la valutazione della coppia raggiunta</translation>
    </message>
    <message>
        <source>Einstellungen für Zielwinkel und Winkelstartmoment</source>
        <translation>Impostazioni per angolo target e coppia prevalente</translation>
    </message>
    <message>
        <source>Einstellungen zur Auswertung des erreichten Drehwinkels</source>
        <translation>Impostazioni per la valutazione dell&apos;angolo raggiunto</translation>
    </message>
    <message>
        <source>Identnummer des Drehmomentschlüssels</source>
        <translation>Numero identificativo della chiave dinamometrica</translation>
    </message>
    <message>
        <source>Verschraubungsdaten im Schlüssel speichern</source>
        <translation>Salva i dati di avvitatura nella chiave</translation>
    </message>
    <message>
        <source>Zeit bis zum Wechsel in den Energiesparmodus</source>
        <translation>Tempo fino al passaggio alla modalità di risparmio energetico</translation>
    </message>
    <message>
        <source>Kopieren von Einstellungen zwischen Drehmomentschlüssel und Datenbank</source>
        <translation>Copia delle impostazioni tra chiave dinamometrica e database</translation>
    </message>
    <message>
        <source>Einstellungen für aktuell angeschlossenen Drehmomentschlüssel</source>
        <translation>Impostazioni per la chiave dinamometrica attualmente collegata</translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne verwalten</source>
        <translation>Gestisci situazioni di avvitatura e sequenze</translation>
    </message>
    <message>
        <source>In die Datenbank geladene Verschraubungsdaten verwalten</source>
        <translation>Gestisci i dati di avvitatura caricati nel database</translation>
    </message>
    <message>
        <source>Live-Anzeige aktivieren</source>
        <translation>Attiva visualizzazione live</translation>
    </message>
    <message>
        <source>Zeige den Dialog zur Programmkonfiguration</source>
        <translation>Mostra la finestra di dialogo della configurazione del programma</translation>
    </message>
    <message>
        <source>Zeige den Dialog zur Funkschnittstelle</source>
        <translation>Mostra la finestra di dialogo dell&apos;interfaccia radio</translation>
    </message>
    <message>
        <source>Zeige die Programmhilfedatei an</source>
        <translation>Mostra il file della guida del programma</translation>
    </message>
    <message>
        <source>Lese die Einstellungen und Daten vom Drehmomentschlüssel in die Datenbank</source>
        <translation>Legge le impostazioni e i dati dalla chiave dinamometrica nel database</translation>
    </message>
    <message>
        <source>Schreibe die Einstellungen in den Drehmomentschlüssel</source>
        <translation>Scrive le impostazioni nella chiave dinamometrica</translation>
    </message>
    <message>
        <source>Parameter des angeschlossenen Drehmomentschlüssels</source>
        <translation>Parametri della chiave dinamometrica collegata</translation>
    </message>
    <message>
        <source>Schraubfall, mit dem der Drehmomentschlüssel direkt arbeitet</source>
        <translation>Situazione di avvitatura con cui la chiave dinamometrica lavora direttamente</translation>
    </message>
    <message>
        <source>Kalibrierinformationen des Drehmomentschlüssels</source>
        <translation>Informazioni di calibrazione della chiave dinamometrica</translation>
    </message>
    <message>
        <source>Im Drehmomentschlüssel gespeicherte Meldungen</source>
        <translation>Messaggi memorizzati nella chiave dinamometrica</translation>
    </message>
    <message>
        <source>Aktionen mit dem angeschlossenen Drehmomentschlüssel</source>
        <translation>Azioni con la chiave dinamometrica collegata</translation>
    </message>
    <message>
        <source>Direkteinstellung des Schraubfalls öffnen</source>
        <translation>Apri l&apos;impostazione diretta della situazione di avvitatura</translation>
    </message>
    <message>
        <source>Kopiere ausgewähltes Element auf den Drehmomentschlüssel</source>
        <translation>Copia l&apos;elemento selezionato sulla chiave dinamometrica</translation>
    </message>
    <message>
        <source>Kopiere ausgewähltes Element in die Datenbank</source>
        <translation>Copia l&apos;elemento selezionato nel database</translation>
    </message>
    <message>
        <source>Bewege ausgewähltes Element eine Stufe nach oben</source>
        <translation>Sposta l&apos;elemento selezionato di una posizione verso l&apos;alto</translation>
    </message>
    <message>
        <source>Bewege ausgewähltes Element eine Stufe nach unten</source>
        <translation>Sposta l&apos;elemento selezionato di una posizione verso il basso</translation>
    </message>
    <message>
        <source>Ersetze veraltete Einstellungen im Schlüssel durch aktuelle Einstellungen</source>
        <translation>Sostituisci le impostazioni obsolete nella chiave con quelle attuali</translation>
    </message>
    <message>
        <source>Lösche das ausgewählte Element</source>
        <translation>Elimina l&apos;elemento selezionato</translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne im Schlüssel.&lt;br&gt;Gelb = Veraltet&lt;br&gt;Blau = nicht in Datenbank</source>
        <translation>Situazioni di avvitatura e sequenze nella chiave.&lt;br&gt;Giallo = obsoleto&lt;br&gt;Blu = non nel database</translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne in der Datenbank</source>
        <translation>Situazioni di avvitatura e sequenze nel database</translation>
    </message>
    <message>
        <source>Alle Einstellungen in der Schlüsselanzeige ausblenden</source>
        <translation>Nascondi tutte le impostazioni nel display della chiave</translation>
    </message>
    <message>
        <source>Alle Einstellungen in der Schlüsselanzeige einblenden</source>
        <translation>Mostra tutte le impostazioni nel display della chiave</translation>
    </message>
    <message>
        <source>Messmodus in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Mostra o nascondi la modalità di misura nel display della chiave</translation>
    </message>
    <message>
        <source>Funktionsmodus in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Mostra o nascondi la modalità di funzionamento nel display della chiave</translation>
    </message>
    <message>
        <source>Einheit in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Mostra o nascondi l&apos;unità nel display della chiave</translation>
    </message>
    <message>
        <source>Solldrehmoment in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Mostra o nascondi la coppia nominale nel display della chiave</translation>
    </message>
    <message>
        <source>Drehmomentauswertung in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Mostra o nascondi la valutazione della coppia nel display della chiave</translation>
    </message>
    <message>
        <source>Schwelle, ab der der Schlüssel vor dem Solldrehmoment warnt</source>
        <translation>Soglia oltre la quale la chiave avvisa prima della coppia nominale</translation>
    </message>
    <message>
        <source>Messmodus auswählen (Nur Drehmoment beim 356)</source>
        <translation>Selezionare la modalità di misura (solo coppia con il 356)</translation>
    </message>
    <message>
        <source>Messeinheit des 356 auswählen</source>
        <translation>Selezionare l&apos;unità di misura del 356</translation>
    </message>
    <message>
        <source>Sprache der Schlüsselanzeige auswählen</source>
        <translation>Selezionare la lingua del display della chiave</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen des Drehmomentschlüssels</source>
        <translation>Impostazioni avanzate della chiave dinamometrica</translation>
    </message>
    <message>
        <source>Einheit, mit der der 356 nach dem Einschalten misst</source>
        <translation>Unità con cui il 356 misura dopo l&apos;accensione</translation>
    </message>
    <message>
        <source>Grundeinstellungen des 356</source>
        <translation>Impostazioni di base del 356</translation>
    </message>
    <message>
        <source>Am Schlüssel auswählbare Einheiten</source>
        <translation>Unità selezionabili sulla chiave</translation>
    </message>
    <message>
        <source>Nach dem Einschalten mit der Standardeinheit messen</source>
        <translation>Dopo l&apos;accensione misura con l&apos;unità standard</translation>
    </message>
    <message>
        <source>Standardeinheit auswählen</source>
        <translation>Selezionare l&apos;unità standard</translation>
    </message>
    <message>
        <source>Vibrationsalarm ein- oder ausschalten</source>
        <translation>Attiva o disattiva l&apos;allarme a vibrazione</translation>
    </message>
    <message>
        <source>Nullpunktspreizung ein- oder ausschalten</source>
        <translation>Attiva o disattiva la banda del punto zero</translation>
    </message>
    <message>
        <source>Summer ein- oder ausschalten</source>
        <translation>Attiva o disattiva il cicalino</translation>
    </message>
    <message>
        <source>Automatische Tarierung ein- oder ausschalten</source>
        <translation>Attiva o disattiva la tara automatica</translation>
    </message>
    <message>
        <source>Bereich der automatischen Tarierung auswählen</source>
        <translation>Selezionare il campo della tara automatica</translation>
    </message>
    <message>
        <source>Zeit bis zur automatischen Abschaltung des 356</source>
        <translation>Tempo fino allo spegnimento automatico del 356</translation>
    </message>
    <message>
        <source>Anzeigedauer des Spitzenwerts</source>
        <translation>Durata di visualizzazione del valore di picco</translation>
    </message>
    <message>
        <source>Betrieb mit Lithium-Ionen-Akku ein- oder ausschalten</source>
        <translation>Attiva o disattiva il funzionamento con batteria agli ioni di litio</translation>
    </message>
    <message>
        <source>Passwortschutz der Schlüsseleinstellungen ein- oder ausschalten</source>
        <translation>Attiva o disattiva la protezione con password delle impostazioni della chiave</translation>
    </message>
    <message>
        <source>Stand des Ablaufplans im Schlüssel speichern</source>
        <translation>Salva lo stato della sequenza nella chiave</translation>
    </message>
    <message>
        <source>Sperrverhalten des Drehmomentschlüssels auswählen</source>
        <translation>Selezionare il comportamento di blocco della chiave dinamometrica</translation>
    </message>
    <message>
        <source>Korrekturmöglichkeit im Ablaufplan auswählen</source>
        <translation>Selezionare la possibilità di correzione nella sequenza</translation>
    </message>
    <message>
        <source>Verhalten bei fälliger Kalibrierung auswählen</source>
        <translation>Selezionare il comportamento in caso di calibrazione scaduta</translation>
    </message>
    <message>
        <source>Auswertung des Ablaufplans auswählen</source>
        <translation>Selezionare la valutazione della sequenza</translation>
    </message>
    <message>
        <source>Drehmomentschlüssel entsperren</source>
        <translation>Sblocca chiave dinamometrica</translation>
    </message>
    <message>
        <source>Drehmomentschlüssel sperren</source>
        <translation>Blocca chiave dinamometrica</translation>
    </message>
    <message>
        <source>Schraubfälle in der Datenbank</source>
        <translation>Situazioni di avvitatura nel database</translation>
    </message>
    <message>
        <source>Neuen Schraubfall anlegen</source>
        <translation>Crea nuova situazione di avvitatura</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall bearbeiten</source>
        <translation>Modifica la situazione di avvitatura selezionata</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall kopieren</source>
        <translation>Copia la situazione di avvitatura selezionata</translation>
    </message>
    <message>
        <source>Frühere Versionen des ausgewählten Schraubfalls anzeigen</source>
        <translation>Mostra le versioni precedenti della situazione di avvitatura selezionata</translation>
    </message>
    <message>
        <source>Schraubfälle nach Namen suchen</source>
        <translation>Cerca situazioni di avvitatura per nome</translation>
    </message>
    <message>
        <source>Schraubfälle der Direkteinstellung ausblenden</source>
        <translation>Nascondi le situazioni di avvitatura dell&apos;impostazione diretta</translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle löschen</source>
        <translation>Elimina le situazioni di avvitatura selezionate</translation>
    </message>
    <message>
        <source>Ablaufpläne in der Datenbank mit ihren Schraubfällen</source>
        <translation>Sequenze nel database con le relative situazioni di avvitatura</translation>
    </message>
    <message>
        <source>Neuen Ablaufplan anlegen</source>
        <translation>Crea nuova sequenza</translation>
    </message>
    <message>
        <source>Ausgewählten Ablaufplan bearbeiten</source>
        <translation>Modifica la sequenza selezionata</translation>
    </message>
    <message>
        <source>Ausgewählten Ablaufplan kopieren</source>
        <translation>Copia la sequenza selezionata</translation>
    </message>
    <message>
        <source>Frühere Versionen des ausgewählten Ablaufplans anzeigen</source>
        <translation>Mostra le versioni precedenti della sequenza selezionata</translation>
    </message>
    <message>
        <source>Ablaufpläne nach Namen suchen</source>
        <translation>Cerca sequenze per nome</translation>
    </message>
    <message>
        <source>Ausgewählte Ablaufpläne löschen</source>
        <translation>Elimina le sequenze selezionate</translation>
    </message>
    <message>
        <source>Verschraubungsdaten in der Datenbank</source>
        <translation>Dati di avvitatura nel database</translation>
    </message>
    <message>
        <source>Angezeigte Verschraubungsdaten drucken oder in eine Datei exportieren</source>
        <translation>Stampa i dati di avvitatura visualizzati o esportali in un file</translation>
    </message>
    <message>
        <source>Angezeigte Verschraubungsdaten eingrenzen</source>
        <translation>Limita i dati di avvitatura visualizzati</translation>
    </message>
    <message>
        <source>Ausgewählte Verschraubungsdaten löschen</source>
        <translation>Elimina i dati di avvitatura selezionati</translation>
    </message>
    <message>
        <source>Verschraubungsdaten nach Datum filtern</source>
        <translation>Filtra i dati di avvitatura per data</translation>
    </message>
    <message>
        <source>Statistikdaten des ausgewählten Schraubfalls anzeigen</source>
        <translation>Mostra i dati statistici della situazione di avvitatura selezionata</translation>
    </message>
    <message>
        <source>Anzeigen der Daten des angeschlossenen Schlüssels oder alle Daten</source>
        <translation>Mostra i dati della chiave collegata o tutti i dati</translation>
    </message>
    <message>
        <source>Kein</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Kalibrierdatum:</source>
        <translation>Data di calibrazione:</translation>
    </message>
    <message>
        <source>Kopfzeileninhalt:</source>
        <translation>Contenuto intestazione:</translation>
    </message>
    <message>
        <source>NOK Bestätigung ein</source>
        <translation>Conferma NOK attiva</translation>
    </message>
    <message>
        <source>Geführte Korrektur</source>
        <translation>Correzione guidata</translation>
    </message>
    <message>
        <source>Der Schlüssel enthält mehr Daten, als ein Lesevorgang erreichen kann. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation>La chiave contiene più dati di quanti una lettura possa raggiungere. Non sono stati salvati dati di avvitatura e nella chiave non è stato cancellato nulla.</translation>
    </message>
    <message>
        <source>Der Schlüssel hat einen Datensatz gesendet, der nicht gelesen werden kann. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation>La chiave ha inviato un record che non può essere letto. Non sono stati salvati dati di avvitatura e nella chiave non è stato cancellato nulla.</translation>
    </message>
    <message>
        <source>Der Schlüssel hat beim Auslesen nicht wie erwartet geantwortet. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht. Eventuell muss der Schlüssel neu verbunden werden.</source>
        <translation>Durante la lettura la chiave non ha risposto come previsto. Non sono stati salvati dati di avvitatura e nella chiave non è stato cancellato nulla. Potrebbe essere necessario ricollegare la chiave.</translation>
    </message>
    <message>
        <source>Die Schraubdaten konnten nicht in der Datenbank gespeichert werden. Im Schlüssel wurde nichts gelöscht.</source>
        <translation>Non è stato possibile salvare i dati di avvitatura nel database. Nella chiave non è stato cancellato nulla.</translation>
    </message>
    <message>
        <source>Nicht unterstützter Schlüssel</source>
        <translation>Chiave non supportata</translation>
    </message>
    <message>
        <source>Dieser Schlüssel wird vom Programm nicht vollständig unterstützt. Seine Schraubdaten werden ausgelesen und gespeichert, seine Einstellungen können hier aber weder angezeigt noch geändert werden.</source>
        <translation>Questa chiave non è completamente supportata dal programma. I suoi dati di avvitatura vengono letti e salvati, ma le sue impostazioni non possono essere né visualizzate né modificate qui.</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Impostazioni di fabbrica</translation>
    </message>
    <message>
        <source>Möchten Sie den Schlüssel wirklich auf Werkseinstellungen zurücksetzen? Diese Aktion löscht alle Daten und benutzerdefinierten Einstellungen im Schlüssel.</source>
        <translation>Ripristinare davvero le impostazioni di fabbrica della chiave? Questa azione cancella tutti i dati e le impostazioni personalizzate della chiave.</translation>
    </message>
    <message>
        <source>Passwort zu kurz</source>
        <translation>Password troppo corta</translation>
    </message>
    <message>
        <source>Das eingegebene Passwort ist zu kurz. Ein Passwort muss aus genau 4 Zeichen bestehen.</source>
        <translation>La password inserita è troppo corta. Una password deve essere composta da esattamente 4 caratteri.</translation>
    </message>
    <message>
        <source>Schreiben abgelehnt</source>
        <translation>Scrittura rifiutata</translation>
    </message>
    <message>
        <source>Die Einstellungen können so nicht in den Schlüssel geschrieben werden. Es wurde nichts geschrieben; der Schlüssel ist unverändert und Ihre Änderungen bleiben erhalten.</source>
        <translation>Le impostazioni non possono essere scritte nella chiave così come sono. Non è stato scritto nulla; la chiave è invariata e le modifiche restano.</translation>
    </message>
    <message>
        <source>Schlüssel nicht gelöscht</source>
        <translation>Chiave non cancellata</translation>
    </message>
    <message>
        <source>Die Schraubdaten wurden in der Datenbank gespeichert, im Schlüssel aber nicht gelöscht, weil seine Einstellungen so nicht zurückgeschrieben werden können.</source>
        <translation>I dati di avvitatura sono stati salvati nel database, ma non cancellati nella chiave, perché le sue impostazioni non possono essere riscritte così come sono.</translation>
    </message>
    <message>
        <source>Schreiben unterbrochen</source>
        <translation>Scrittura interrotta</translation>
    </message>
    <message>
        <source>Die Verbindung zum Schlüssel ist abgebrochen, bevor alle Einstellungen geschrieben waren. Die Einstellungen werden geschrieben, sobald der Schlüssel wieder verbunden ist.</source>
        <translation>La connessione con la chiave si è interrotta prima che tutte le impostazioni fossero scritte. Le impostazioni verranno scritte non appena la chiave sarà di nuovo collegata.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Schlüssel ist während des Lesens abgebrochen. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation>La connessione con la chiave si è interrotta durante la lettura. Non sono stati salvati dati di avvitatura e nella chiave non è stato cancellato nulla.</translation>
    </message>
    <message>
        <source>Einstellungen geschrieben</source>
        <translation>Impostazioni scritte</translation>
    </message>
    <message>
        <source>Die Einstellungen, deren Übertragung in den Schlüssel unterbrochen war, wurden jetzt vollständig geschrieben.</source>
        <translation>Le impostazioni il cui trasferimento nella chiave era stato interrotto sono ora state scritte completamente.</translation>
    </message>
    <message>
        <source>Anderer Schlüssel</source>
        <translation>Un&apos;altra chiave</translation>
    </message>
    <message>
        <source>Am Anschluss ist ein anderer Schlüssel als der angezeigte. Der Befehl wurde nicht ausgeführt. Der Schlüssel wird jetzt ausgelesen und seine Schraubdaten unter seiner eigenen Seriennummer gespeichert.</source>
        <translation>È collegata una chiave diversa da quella visualizzata. Il comando non è stato eseguito. La chiave viene ora letta e i suoi dati di avvitatura vengono salvati con il suo numero di serie.</translation>
    </message>
</context>
<context>
    <name>dlg_AssemblyObject</name>
    <message>
        <source>Geben Sie eine Bezeichnung für das Montageobjekt ein:</source>
        <translation>Inserire una denominazione per l&apos;oggetto di montaggio:</translation>
    </message>
    <message>
        <source>(z.B. Seriennummer, Identnummer,...)</source>
        <translation>(ad es. numero di serie, numero identificativo,...)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annullare</translation>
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
        <translation>Configura colonne esportate</translation>
    </message>
    <message>
        <source>Verfügbare Spalten</source>
        <translation>Colonne disponibili</translation>
    </message>
    <message>
        <source>Exportierte Spalten</source>
        <translation>Colonne esportate</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annullare</translation>
    </message>
</context>
<context>
    <name>dlg_FastenerSettingCreation</name>
    <message>
        <source>MainWindow</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Schraubfallname:</source>
        <translation>Nome situaz. di avvitatura:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autore:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Anmerkung:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Gerätetyp:</source>
        <translation>Tipo dispositivo:</translation>
    </message>
    <message>
        <source>Auswählen...</source>
        <translation>Seleziona...</translation>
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
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Schlüsselgröße:</source>
        <translation>Dimensione chiave:</translation>
    </message>
    <message>
        <source>Betriebsmodus</source>
        <translation>Modalità operativa</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Modalità di misura</translation>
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
        <source>Drehmoment (+Winkel)</source>
        <translation>Coppia (+angolo)</translation>
    </message>
    <message>
        <source>Winkel (+Drehmoment)</source>
        <translation>Angolo (+coppia)</translation>
    </message>
    <message>
        <source>Funktionsmodus</source>
        <translation>Modalità funzionamento</translation>
    </message>
    <message>
        <source>Auslösung</source>
        <translation>Scatto</translation>
    </message>
    <message>
        <source>Spitzenwertanzeige</source>
        <translation>Visualizzazione picco</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Traccia</translation>
    </message>
    <message>
        <source>Einsteckwerkzeug</source>
        <translation>Utensile ad innesto</translation>
    </message>
    <message>
        <source>Stichmaß</source>
        <translation>Interasse</translation>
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
        <translation>Altro</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Drehmomenteinstellungen</source>
        <translation>Impostazioni coppia</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unità</translation>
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
        <translation>Coppia nominale</translation>
    </message>
    <message>
        <source>Kraftvervielfältiger</source>
        <translation>Moltiplicatore di forza</translation>
    </message>
    <message>
        <source>Drehwinkeleinstellungen</source>
        <translation>Impostazioni angolo</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Coppia prevalente</translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation>Angolo nominale</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Drehmomentbewertung</source>
        <translation>Valutazione coppia</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Keine Bewertung</source>
        <translation>Nessuna valutazione</translation>
    </message>
    <message>
        <source>Absolut</source>
        <translation>Assoluto</translation>
    </message>
    <message>
        <source>Relativ</source>
        <translation>Relativo</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Obere Grenze</source>
        <translation>Limite superiore</translation>
    </message>
    <message>
        <source>Untere Grenze</source>
        <translation>Limite inferiore</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Risultato:</translation>
    </message>
    <message>
        <source>Drehwinkelbewertung</source>
        <translation>Valutazione angolo</translation>
    </message>
    <message>
        <source>Vorwarnschwelle</source>
        <translation>Soglia preavviso</translation>
    </message>
    <message>
        <source>Vorwarnschwelle:</source>
        <translation>Soglia preavviso:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation>Rilevamento serraggio saldo</translation>
    </message>
    <message>
        <source>aktivieren</source>
        <translation>attivare</translation>
    </message>
    <message>
        <source>N·m /</source>
        <translation>N·m /</translation>
    </message>
    <message>
        <source>Werte vorschlagen</source>
        <translation>Proporre valori</translation>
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
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>in·oz</source>
        <translation>in·oz</translation>
    </message>
    <message>
        <source>Ok und Copy</source>
        <translation>OK e copia</translation>
    </message>
    <message>
        <source>Ok und Neu</source>
        <translation>OK e nuovo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annullare</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Name ungültig</source>
        <translation>Nome non valido</translation>
    </message>
    <message>
        <source>Dieser Name ist ungültig. Bitte wählen Sie einen anderen Namen</source>
        <translation>Questo nome non è valido. Scegliere un altro nome</translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation>Nome già in uso</translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Schraubfall verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation>Questo nome è già utilizzato da un&apos;altra situazione di avvitatura. Scegliere un altro nome</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Absturz vorprogrammiert</source>
        <translation>Errore critico</translation>
    </message>
</context>
<context>
    <name>dlg_FastenerSettingsHistory</name>
    <message>
        <source>MainWindow</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Vorgängerversionen von</source>
        <translation>Versioni precedenti di</translation>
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
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Flexibler
Workflow</source>
        <translation>Workflow
flessibile</translation>
    </message>
    <message>
        <source>Sicherer
Workflow 1</source>
        <translation>Workflow
sicuro 1</translation>
    </message>
    <message>
        <source>Sicherer
Workflow 2</source>
        <translation>Workflow
sicuro 2</translation>
    </message>
    <message>
        <source>Versionsinformationen</source>
        <translation>Informazioni sulla versione</translation>
    </message>
    <message>
        <source>Programmversion:</source>
        <translation>Versione programma:</translation>
    </message>
    <message>
        <source>Programmrevision:</source>
        <translation>Revisione programma:</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Datenbankrevision:</source>
        <translation>Revisione database:</translation>
    </message>
    <message>
        <source>Datenbankpfad:</source>
        <translation>Percorso database:</translation>
    </message>
    <message>
        <source>Datenbankpfad öffnen</source>
        <translation>Apri percorso database</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>DB</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Löschen von Daten bestätigen</source>
        <translation>Confermare eliminazione dati</translation>
    </message>
    <message>
        <source>Maximiert starten</source>
        <translation>Avviare a schermo intero</translation>
    </message>
    <message>
        <source>Spalte ID verstecken (Daten)</source>
        <translation>Nascondere colonna ID (Dati)</translation>
    </message>
    <message>
        <source>Lösche Daten automatisch nach Import</source>
        <translation>Eliminare i dati dopo l&apos;importazione</translation>
    </message>
    <message>
        <source>Spalte ID verstecken (Start)</source>
        <translation>Nascondere colonna ID (Avvio)</translation>
    </message>
    <message>
        <source>Aktiviere Montagedaten-Dialog</source>
        <translation>Attivare finestra dati di montaggio</translation>
    </message>
    <message>
        <source>Unbenutzte Schraubfälle import.</source>
        <translation>Importare situaz. avvit. inutilizzate</translation>
    </message>
    <message>
        <source>Autom. Export aktivieren</source>
        <translation>Attivare esportaz. autom.</translation>
    </message>
    <message>
        <source>Importdialog anzeigen</source>
        <translation>Mostrare finestra di importazione</translation>
    </message>
    <message>
        <source>Programmsprache</source>
        <translation>Lingua del programma</translation>
    </message>
    <message>
        <source>Default Toleranzen</source>
        <translation>Tolleranze predefinite</translation>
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
        <source>Obere Grenze in %</source>
        <translation>Limite superiore in %</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Untere Grenze in %</source>
        <translation>Limite inferiore in %</translation>
    </message>
    <message>
        <source>Bluetooth Manager</source>
        <translation>Gestione Bluetooth</translation>
    </message>
    <message>
        <source>BT Manager COM Port:</source>
        <translation>Porta COM BT Manager:</translation>
    </message>
    <message>
        <source>Log Output</source>
        <translation>Output log</translation>
    </message>
    <message>
        <source>Communication Log</source>
        <translation>Log comunicazione</translation>
    </message>
    <message>
        <source>Full Log</source>
        <translation>Log completo</translation>
    </message>
    <message>
        <source>Flexiblen Workflow aktivieren</source>
        <translation>Attivare workflow flessibile</translation>
    </message>
    <message>
        <source>Keinen Importdialog anzeigen (automatische Bestätigung)</source>
        <translation>Non mostrare la finestra di importazione (conferma automatica)</translation>
    </message>
    <message>
        <source>Ausdruck erzeugen</source>
        <translation>Creare stampa</translation>
    </message>
    <message>
        <source>Exportmethode</source>
        <translation>Metodo di esportazione</translation>
    </message>
    <message>
        <source>Eine .csv Datei für alle Ergebnisdaten erzeugen</source>
        <translation>Creare un file .csv per tutti i dati dei risultati</translation>
    </message>
    <message>
        <source>Für jede Sequenz eine separate .csv Datei erzeugen</source>
        <translation>Creare un file .csv separato per ogni sequenza</translation>
    </message>
    <message>
        <source>Für jede untersch. Sequenz eine separate .csv Datei erzeugen</source>
        <translation>Creare un file .csv separato per ogni sequenza diversa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esportazione</translation>
    </message>
    <message>
        <source>Exportierte Spalten:</source>
        <translation>Colonne esportate:</translation>
    </message>
    <message>
        <source>Konfigurieren</source>
        <translation>Configurare</translation>
    </message>
    <message>
        <source>.csv Datei erzeugen</source>
        <translation>Creare file .csv</translation>
    </message>
    <message>
        <source>.ods Datei erzeugen</source>
        <translation>Creare file .ods</translation>
    </message>
    <message>
        <source>.xls Datei erzeugen</source>
        <translation>Creare file .xls</translation>
    </message>
    <message>
        <source>.xlsx Datei erzeugen</source>
        <translation>Creare file .xlsx</translation>
    </message>
    <message>
        <source>Exportpfad:</source>
        <translation>Percorso esportazione:</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Marca temporale</translation>
    </message>
    <message>
        <source>Benutzerfeld 1</source>
        <translation>Campo utente 1</translation>
    </message>
    <message>
        <source>Benutzerfeld 2</source>
        <translation>Campo utente 2</translation>
    </message>
    <message>
        <source>Benutzerfeld 3</source>
        <translation>Campo utente 3</translation>
    </message>
    <message>
        <source>Benutzerfeld 4</source>
        <translation>Campo utente 4</translation>
    </message>
    <message>
        <source>Importdialog</source>
        <translation>Finestra di importazione</translation>
    </message>
    <message>
        <source>Label Text (nur anzeigend)</source>
        <translation>Testo etichetta (solo visualizzazione)</translation>
    </message>
    <message>
        <source>Benutzereingabefelder</source>
        <translation>Campi di inserimento utente</translation>
    </message>
    <message>
        <source>verwenden</source>
        <translation>usa</translation>
    </message>
    <message>
        <source>Label 1</source>
        <translation>Etichetta 1</translation>
    </message>
    <message>
        <source>Label 2</source>
        <translation>Etichetta 2</translation>
    </message>
    <message>
        <source>Label 3</source>
        <translation>Etichetta 3</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>Etichetta 4</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
    <message>
        <source>Terminal-Name:</source>
        <translation>Nome terminale:</translation>
    </message>
    <message>
        <source>Win Name</source>
        <translation>Nome Win</translation>
    </message>
    <message>
        <source>MAC-Adresse:</source>
        <translation>Indirizzo MAC:</translation>
    </message>
    <message>
        <source>Dieser PC</source>
        <translation>Questo PC</translation>
    </message>
    <message>
        <source>Infrastruktur</source>
        <translation>Infrastruttura</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Schlüsseltyp:</source>
        <translation>Tipo chiave:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Seriennummer:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>Produktionszelle:</source>
        <translation>Cella di produzione:</translation>
    </message>
    <message>
        <source>Sequenz speichern:</source>
        <translation>Salvare sequenza:</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Sperrmodus:</source>
        <translation>Modalità di blocco:</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Ein, Ok</source>
        <translation>Attivo, OK</translation>
    </message>
    <message>
        <source>Ein, PC</source>
        <translation>Attivo, PC</translation>
    </message>
    <message>
        <source>Sequenzkorrektur:</source>
        <translation>Correzione sequenza:</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Geführt</source>
        <translation>Guidato</translation>
    </message>
    <message>
        <source>Kalibriersperre:</source>
        <translation>Blocco calibrazione:</translation>
    </message>
    <message>
        <source>Nur Warnung</source>
        <translation>Solo avviso</translation>
    </message>
    <message>
        <source>Sequenzauswertung:</source>
        <translation>Valutazione sequenza:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistica</translation>
    </message>
    <message>
        <source>Prozessschritt</source>
        <translation>Fase di processo</translation>
    </message>
    <message>
        <source>Ablaufplan:</source>
        <translation>Sequenza:</translation>
    </message>
    <message>
        <source>Produktionszellen</source>
        <translation>Celle di produzione</translation>
    </message>
    <message>
        <source>Zellenname:</source>
        <translation>Nome cella:</translation>
    </message>
    <message>
        <source>.csv Datei</source>
        <translation>File .csv</translation>
    </message>
    <message>
        <source>Nach Datenimport .csv Datei erzeugen</source>
        <translation>Creare file .csv dopo l&apos;importazione dati</translation>
    </message>
    <message>
        <source>.csv Exportpfad:</source>
        <translation>Percorso esportazione .csv:</translation>
    </message>
    <message>
        <source>.csv Dateiname:</source>
        <translation>Nome file .csv:</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Situazioni di avvitatura</translation>
    </message>
    <message>
        <source>Benutzerfeld 5</source>
        <translation>Campo utente 5</translation>
    </message>
    <message>
        <source>Benutzerfeld 6</source>
        <translation>Campo utente 6</translation>
    </message>
    <message>
        <source>Wenn kein Name eingegeben wird, wird ein Default-Name
verwendet.</source>
        <translation>Se non viene inserito alcun nome, viene utilizzato
un nome predefinito.</translation>
    </message>
    <message>
        <source>Kiosk Modus</source>
        <translation>Modalità kiosk</translation>
    </message>
    <message>
        <source>Aktualisierungszyklus der lokalen Datenbank:</source>
        <translation>Ciclo di aggiornamento del database locale:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Letzte Aktualisierung:</source>
        <translation>Ultimo aggiornamento:</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Verwendete Workflows</source>
        <translation>Workflow utilizzati</translation>
    </message>
    <message>
        <source>Keine Workflows</source>
        <translation>Nessun workflow</translation>
    </message>
    <message>
        <source>Flexibler Workflow</source>
        <translation>Workflow flessibile</translation>
    </message>
    <message>
        <source>Sicherer Workflow</source>
        <translation>Workflow sicuro</translation>
    </message>
    <message>
        <source>Remote Datenbank</source>
        <translation>Database remoto</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Connettere</translation>
    </message>
    <message>
        <source>Beim Start verbinden</source>
        <translation>Connettere all&apos;avvio</translation>
    </message>
    <message>
        <source>Funk</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Funkunterstützung aktivieren</source>
        <translation>Attivare supporto radio</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>Porta COM</translation>
    </message>
    <message>
        <source>Response timeout [ms]</source>
        <translation>Timeout di risposta [ms]</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Basis timeout [ms]</source>
        <translation>Timeout di base [ms]</translation>
    </message>
    <message>
        <source>3500</source>
        <translation>3500</translation>
    </message>
    <message>
        <source>Funkknoten timeout [ms]</source>
        <translation>Timeout nodo radio [ms]</translation>
    </message>
    <message>
        <source>1500</source>
        <translation>1500</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applicare</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annullare</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Hier werden Versionsinformationen zu dieser Software angezeigt</source>
        <translation>Qui vengono visualizzate le informazioni sulla versione di questo software</translation>
    </message>
    <message>
        <source>Hier werden Versionsinformationen zur Datenbank angezeigt</source>
        <translation>Qui vengono visualizzate le informazioni sulla versione del database</translation>
    </message>
    <message>
        <source>Starte einen Windows-Dateidialog mit Pfad zur Datenbank</source>
        <translation>Apre una finestra di selezione file di Windows con il percorso del database</translation>
    </message>
    <message>
        <source>Diverse Programmeinstellungen</source>
        <translation>Impostazioni varie del programma</translation>
    </message>
    <message>
        <source>Einstellen der Programmsprache durch Drücken auf eine Flagge</source>
        <translation>Impostare la lingua del programma facendo clic su una bandiera</translation>
    </message>
    <message>
        <source>Vorgabewerte für neue Schraubfälle verwalten</source>
        <translation>Gestisci i valori predefiniti per le nuove situazioni di avvitatura</translation>
    </message>
    <message>
        <source>Einstellungen zur Funkschnittstelle vornehmen</source>
        <translation>Configurare l&apos;interfaccia radio</translation>
    </message>
    <message>
        <source>Rückfrage beim Löschen von Daten aktivieren</source>
        <translation>Attivare richiesta di conferma all&apos;eliminazione dei dati</translation>
    </message>
    <message>
        <source>Verstecke die Datenbank-ID bei den Programmen und bei den Schlüsseldaten</source>
        <translation>Nasconde l&apos;ID database nei programmi e nei dati della chiave</translation>
    </message>
    <message>
        <source>Verstecke die Datenbank-ID auf der Startseite.&lt;br&gt;Achtung: Info Schraubfall/Ablaufplan wird nicht mehr angezeigt</source>
        <translation>Nasconde l&apos;ID database nella pagina iniziale.&lt;br&gt;Attenzione: le informazioni su situazione di avvitatura/sequenza non vengono più visualizzate</translation>
    </message>
    <message>
        <source>Starte die Software im Vollbildmodus</source>
        <translation>Avvia il software in modalità schermo intero</translation>
    </message>
    <message>
        <source>Zeige zusätzlichen Dialog beim Datenimport für Montagedaten an</source>
        <translation>Mostra una finestra aggiuntiva per i dati di montaggio durante l&apos;importazione dati</translation>
    </message>
    <message>
        <source>Daten im Schlüssel nach Import ohne Rückfrage löschen</source>
        <translation>Eliminare i dati nella chiave dopo l&apos;importazione senza conferma</translation>
    </message>
    <message>
        <source>Auch Schraubfälle importieren, zu denen keine Schraubdaten existieren</source>
        <translation>Importare anche situazioni di avvitatura per cui non esistono dati di avvitatura</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die untere Toleranz des Drehmoments</source>
        <translation>Valore predefinito per la tolleranza inferiore della coppia nelle situazioni di avvitatura</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die obere Toleranz des Drehmoments</source>
        <translation>Valore predefinito per la tolleranza superiore della coppia nelle situazioni di avvitatura</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die untere Toleranz des Winkels</source>
        <translation>Valore predefinito per la tolleranza inferiore dell&apos;angolo nelle situazioni di avvitatura</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die obere Toleranz des Winkels</source>
        <translation>Valore predefinito per la tolleranza superiore dell&apos;angolo nelle situazioni di avvitatura</translation>
    </message>
    <message>
        <source>Hier können Einstellungen zur Konfiguration des Import Dialogs vorgenommen werden</source>
        <translation>Qui è possibile configurare la finestra di importazione</translation>
    </message>
    <message>
        <source>Hier können Einstellungen zum automatischen Export von Schraubdaten vorgenommen werden</source>
        <translation>Qui è possibile configurare l&apos;esportazione automatica dei dati di avvitatura</translation>
    </message>
    <message>
        <source>SQL Datei (*.db)</source>
        <translation>File SQL (*.db)</translation>
    </message>
    <message>
        <source>Verzeichnis öffnen</source>
        <translation>Aprire cartella</translation>
    </message>
    <message>
        <source>Fehlender Dateipfad</source>
        <translation>Percorso file mancante</translation>
    </message>
    <message>
        <source>Sie haben den automatischen Export aktiviert, ohne einen Dateipfad zur Speicherung der exportierten Daten anzugeben. Bitte geben Sie einen entsprechenden Pfad an.</source>
        <translation>È stata attivata l&apos;esportazione automatica senza indicare un percorso per il salvataggio dei dati esportati. Indicare un percorso adeguato.</translation>
    </message>
    <message>
        <source>Fehlender Dateiname</source>
        <translation>Nome file mancante</translation>
    </message>
    <message>
        <source>Sie haben den automatischen Export aktiviert, ohne einen Dateinamen anzugeben. Bitte geben Sie einen entsprechenden Namen an.</source>
        <translation>È stata attivata l&apos;esportazione automatica senza indicare un nome file. Indicare un nome adeguato.</translation>
    </message>
    <message>
        <source>Verzeichnis nicht gefunden</source>
        <translation>Cartella non trovata</translation>
    </message>
    <message>
        <source>Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht gefunden werden. Soll das Verzeichnis jetzt angelegt werden?</source>
        <translation>La cartella di esportazione indicata non esiste o non è stata trovata. Creare la cartella ora?</translation>
    </message>
</context>
<context>
    <name>dlg_SequenceCreation</name>
    <message>
        <source>MainWindow</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Ablaufplanname:</source>
        <translation>Nome sequenza:</translation>
    </message>
    <message>
        <source>Name des Ablaufplans</source>
        <translation>Nome della sequenza</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autore:</translation>
    </message>
    <message>
        <source>Name des Erstellers</source>
        <translation>Nome dell&apos;autore</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Bemerkung:</source>
        <translation>Annotazione:</translation>
    </message>
    <message>
        <source>Bemerkungen des Erstellers</source>
        <translation>Annotazioni dell&apos;autore</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Namen eines Schraubfalles eingeben, um danach zu suchen</source>
        <translation>Inserire il nome di una situazione di avvitatura per cercarla</translation>
    </message>
    <message>
        <source>Neuen Schraubfall erstellen</source>
        <translation>Crea nuova situazione di avvitatura</translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle in Ablaufplan kopieren</source>
        <translation>Copia le situazioni di avvitatura selezionate nella sequenza</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall eine Position nach unten verschieben</source>
        <translation>Sposta la situazione di avvitatura selezionata di una posizione verso il basso</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall eine Position nach oben verschieben</source>
        <translation>Sposta la situazione di avvitatura selezionata di una posizione verso l&apos;alto</translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle aus Ablaufplan entfernen</source>
        <translation>Rimuovi le situazioni di avvitatura selezionate dalla sequenza</translation>
    </message>
    <message>
        <source>Ablaufplan</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>Ok and Copy</source>
        <translation>OK e copia</translation>
    </message>
    <message>
        <source>Ok und Neu</source>
        <translation>OK e nuovo</translation>
    </message>
    <message>
        <source>Änderungen übernehmen und Ablaufplan speichern</source>
        <translation>Applica le modifiche e salva la sequenza</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Bearbeiten des Ablaufplans abbrechen</source>
        <translation>Annulla la modifica della sequenza</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annullare</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Spaltenbreiten an Inhalt anpassen</source>
        <translation>Adattare la larghezza delle colonne al contenuto</translation>
    </message>
    <message>
        <source>Name ungültig</source>
        <translation>Nome non valido</translation>
    </message>
    <message>
        <source>Dieser Name ist ungültig. Bitte wählen Sie einen anderen Namen</source>
        <translation>Questo nome non è valido. Scegliere un altro nome</translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation>Nome già in uso</translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Ablaufplan verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation>Questo nome è già utilizzato da un&apos;altra sequenza. Scegliere un altro nome</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Schraubfall erstellen</source>
        <translation>Crea situazione di avvitatura</translation>
    </message>
</context>
<context>
    <name>dlg_SequenceHistory</name>
    <message>
        <source>MainWindow</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Vorgängerversionen von</source>
        <translation>Versioni precedenti di</translation>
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
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Numero</translation>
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
        <translation>Troppo alto:</translation>
    </message>
    <message>
        <source>Zu niedrig:</source>
        <translation>Troppo basso:</translation>
    </message>
    <message>
        <source>Gesamt:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistica</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Abweichung in %</source>
        <translation>Scostamento in %</translation>
    </message>
    <message>
        <source>Prozessfähigkeit</source>
        <translation>Capacità di processo</translation>
    </message>
    <message>
        <source>Abweichung:</source>
        <translation>Scostamento:</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampare</translation>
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
        <translation>Media (µ):</translation>
    </message>
    <message>
        <source>Maximalwert</source>
        <translation>Valore massimo</translation>
    </message>
    <message>
        <source>Minimalwert</source>
        <translation>Valore minimo</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>Keine Spezifikationsgrenzen</source>
        <translation>Nessun limite di specifica</translation>
    </message>
    <message>
        <source>Für den gewählten Datensatz konnten keine Spezifikationsgrenzen erzeugt werden (möglicherweise Schraubfallbewertung nicht aktiviert). Das Balkendiagramm kann nicht angezeigt werden.</source>
        <translation>Per il record selezionato non è stato possibile generare limiti di specifica (forse la valutazione della situazione di avvitatura non è attivata). Il grafico a barre non può essere visualizzato.</translation>
    </message>
</context>
<context>
    <name>hlp_QXprinter</name>
    <message>
        <source>Schraubdaten drucken</source>
        <translation>Stampa dati di avvitatura</translation>
    </message>
    <message>
        <source>Seite %1, gedruckt am: </source>
        <translation>Pagina %1, stampata il: </translation>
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
        <translation>Oggetto di montaggio</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Direkt-
schraubfall</source>
        <translation>Situazione avvitatura
diretta</translation>
    </message>
    <message>
        <source>Name
Ablaufplan</source>
        <translation>Nome
sequenza</translation>
    </message>
    <message>
        <source>Name
Schraubfall</source>
        <translation>Nome situazione
avvitatura</translation>
    </message>
    <message>
        <source>Drehmoment
Soll</source>
        <translation>Coppia
nominale</translation>
    </message>
    <message>
        <source>Drehmoment
Ist</source>
        <translation>Coppia
effettiva</translation>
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
        <source>Drehwinkel
Ist</source>
        <translation>Angolo rotazione
effettivo</translation>
    </message>
    <message>
        <source>Drehwinkel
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
        <source>Methode</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation>Tipo chiave</translation>
    </message>
    <message>
        <source>Zielwert (Ergebnis)</source>
        <translation>Valore target (risultato)</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolleranze</translation>
    </message>
    <message>
        <source>Kraftmultiplizierer</source>
        <translation>Moltiplicatore di forza</translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation>Rilevamento serraggio saldo</translation>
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
    <message>
        <source>Festschrauben-
erkennung
Drehwinkel</source>
        <translation>Rilevamento
serraggio saldo
angolo</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Quotient</source>
        <translation>Rilevamento
serraggio saldo
quoziente</translation>
    </message>
    <message>
        <source>Geräte ID</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>Moment
Soll</source>
        <translation>Coppia
richiesta</translation>
    </message>
    <message>
        <source>Moment
Toleranz</source>
        <translation>Tolleranza
di coppia</translation>
    </message>
    <message>
        <source>Winkel
Soll</source>
        <translation>Angolo
nominale</translation>
    </message>
    <message>
        <source>Winkel
Toleranz</source>
        <translation>Tolleranza
angolo</translation>
    </message>
    <message>
        <source>Schlüssel-
Typ</source>
        <translation>Tipo
chiave</translation>
    </message>
    <message>
        <source>Kraft-
Vervielfältiger</source>
        <translation>Moltiplicatore
forza</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Drehmoment</source>
        <translation>Rilevamento
serraggio saldo
coppia</translation>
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
    <name>mdl_FastenerSettingsInSequence</name>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <source>Methode</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modalità</translation>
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
        <source>Erstelldatum</source>
        <translation>Data creazione</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation>Numero situazioni
avvitatura</translation>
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
        <source>Zielwert</source>
        <translation>Valore target</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>Erstelldatum</source>
        <translation>Data creazione</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation>Numero situazioni
avvitatura</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Valore target</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolleranze</translation>
    </message>
    <message>
        <source>Messmethode</source>
        <translation>Metodo di misura</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Modalità di misura</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Sequenze</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Situazioni di avvitatura</translation>
    </message>
    <message>
        <source>Zu viele Schraubfälle im Ablaufplan. Maximal %1 möglich.</source>
        <translation>Troppe situazioni di avvitatura nella sequenza. Massimo %1 consentite.</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <source>Solldrehmoment: </source>
        <translation>Coppia nominale: </translation>
    </message>
    <message>
        <source>Drehmomenttoleranz: </source>
        <translation>Tolleranza coppia: </translation>
    </message>
    <message>
        <source>Solldrehwinkel: </source>
        <translation>Angolo nominale: </translation>
    </message>
    <message>
        <source>Drehwinkeltoleranz: </source>
        <translation>Tolleranza angolo: </translation>
    </message>
    <message>
        <source>Messmethode: </source>
        <translation>Metodo di misura: </translation>
    </message>
    <message>
        <source>Messmodus: </source>
        <translation>Modalità di misura: </translation>
    </message>
    <message>
        <source>Winkelstartmoment: </source>
        <translation>Coppia prevalente: </translation>
    </message>
    <message>
        <source>Einheit: </source>
        <translation>Unità: </translation>
    </message>
    <message>
        <source>Stichmaß: </source>
        <translation>Interasse: </translation>
    </message>
    <message>
        <source>Vorwarnschwelle: </source>
        <translation>Soglia preavviso: </translation>
    </message>
    <message>
        <source>Autor: </source>
        <translation>Autore: </translation>
    </message>
    <message>
        <source>Bemerkung: </source>
        <translation>Annotazione: </translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Die Festschraubenerkennung wird vom angeschlossenen Gerät nicht unterstützt.&lt;/span&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Il rilevamento serraggio saldo non è supportato dal dispositivo collegato.&lt;/span&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Der Kraftmultiplizierer wird vom angeschlossenen Gerät nicht unterstützt.&lt;/span&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Il moltiplicatore di forza non è supportato dal dispositivo collegato.&lt;/span&gt;&lt;/b&gt;</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation>Numero situazioni
avvitatura</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Valore target</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolleranze</translation>
    </message>
    <message>
        <source>Messmethode</source>
        <translation>Metodo di misura</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Modalità di misura</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Mindestens ein Schraubfall des ausgewählten Ablaufplans passt nicht zum Messbereich des Schlüssels. Kopieren nicht möglich.</source>
        <translation>Almeno una situazione di avvitatura della sequenza selezionata non è compatibile con il campo di misura della chiave. Impossibile copiare.</translation>
    </message>
    <message>
        <source>Der ausgewählte Schraubfall passt nicht zum Messbereich des Schlüssels. Kopieren nicht möglich.</source>
        <translation>La situazione di avvitatura selezionata non è compatibile con il campo di misura della chiave. Impossibile copiare.</translation>
    </message>
    <message>
        <source>Aktualisierung fehlgeschlagen</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Das Objekt %1 konnte nicht aktualisiert werden, da seine Parameter nicht (mehr) zum angeschlossenen Schlüssel passen.</source>
        <translation>Impossibile aggiornare l&apos;oggetto %1 perché i suoi parametri non sono (più) compatibili con la chiave collegata.</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Sequenze</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Situazioni di avvitatura</translation>
    </message>
</context>
</TS>
