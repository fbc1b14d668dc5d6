<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="de_DE">
<context>
    <name>EnumTranslator</name>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Ungültig</source>
        <translation>Ungültig</translation>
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
        <translation>Brak</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Drehmoment</translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation>Drehwinkel</translation>
    </message>
    <message>
        <source>Drehmoment (+ Drehwinkel)</source>
        <translation>Drehmoment (+ Drehwinkel)</translation>
    </message>
    <message>
        <source>Drehwinkel (+ Drehmoment)</source>
        <translation>Drehwinkel (+ Drehmoment)</translation>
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
        <translation>Auslösend</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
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
        <translation>Dane klucza</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Mb:</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>Identnummer:</source>
        <translation>Numer identyfikacyjny:</translation>
    </message>
    <message>
        <source>Verbindungsstat.:</source>
        <translation>Stan połącz.:</translation>
    </message>
    <message>
        <source>Schraubfall</source>
        <translation>Przypadek dokręcania</translation>
    </message>
    <message>
        <source>Messmodus:</source>
        <translation>Tryb pomiaru:</translation>
    </message>
    <message>
        <source>Funktionsmodus:</source>
        <translation>Tryb funkcji:</translation>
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
        <translation>Informacje o kalibracji</translation>
    </message>
    <message>
        <source>Kalibrierdatum:</source>
        <translation>Data kalibracji:</translation>
    </message>
    <message>
        <source>Kalibrierbelast.:</source>
        <translation>Obciąż. kalibr.:</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Komunikaty</translation>
    </message>
    <message>
        <source>Keine Meldungen</source>
        <translation>Brak komunikatów</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Akcja</translation>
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
        <translation>Stan połączenia</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Wartości</translation>
    </message>
    <message>
        <source> Drehmoment:</source>
        <translation> Moment obrotowy:</translation>
    </message>
    <message>
        <source> Drehwinkel:</source>
        <translation> Kąt obrotu:</translation>
    </message>
    <message>
        <source>Kurveninformation</source>
        <translation>Informacje o krzywej</translation>
    </message>
    <message>
        <source> Datum:</source>
        <translation> Data:</translation>
    </message>
    <message>
        <source> Uhrzeit:</source>
        <translation> Godzina:</translation>
    </message>
    <message>
        <source> max. M:</source>
        <translation> maks. M:</translation>
    </message>
    <message>
        <source> max. a:</source>
        <translation> maks. a:</translation>
    </message>
    <message>
        <source> Anzugdauer:</source>
        <translation> Czas dokręcania:</translation>
    </message>
    <message>
        <source>RELOAD</source>
        <translation>ODŚWIEŻ</translation>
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
        <translation>Klucz</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Schraub-
Programme</source>
        <translation>Programy
dokręcania</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Dane</translation>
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
        <translation>Na żywo</translation>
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
        <translation>Baza danych</translation>
    </message>
    <message>
        <source>Drehmomentschlüssel</source>
        <translation>Klucz dynamometryczny</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Direkteinstellungen</source>
        <translation>Ustawienia bezpośrednie</translation>
    </message>
    <message>
        <source>Drehmomentbewertung</source>
        <translation>Ocena momentu obrotowego</translation>
    </message>
    <message>
        <source>Obere Grenze</source>
        <translation>Granica górna</translation>
    </message>
    <message>
        <source>Keine Bewertung</source>
        <translation>Bez oceny</translation>
    </message>
    <message>
        <source>Absolut</source>
        <translation>Bezwzględna</translation>
    </message>
    <message>
        <source>Relativ</source>
        <translation>Względna</translation>
    </message>
    <message>
        <source>Untere Grenze</source>
        <translation>Granica dolna</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Drehwinkeleinstellungen</source>
        <translation>Ustawienia kąta obrotu</translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation>Kąt zadany</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Moment startowy kąta</translation>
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
        <translation>Tryb pracy</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Tryb pomiaru</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Moment obrotowy</translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation>Kąt obrotu</translation>
    </message>
    <message>
        <source>Drehmoment (+Winkel)</source>
        <translation>Moment obrotowy (+kąt)</translation>
    </message>
    <message>
        <source>Winkel (+Drehmoment)</source>
        <translation>Kąt (+moment obrotowy)</translation>
    </message>
    <message>
        <source>Funktionsmodus</source>
        <translation>Tryb funkcji</translation>
    </message>
    <message>
        <source>Auslösung</source>
        <translation>Wyzwalanie</translation>
    </message>
    <message>
        <source>Spitzenwertanzeige</source>
        <translation>Wskazanie wartości szczytowej</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Einsteckwerkzeug</source>
        <translation>Narzędzie wtykowe</translation>
    </message>
    <message>
        <source>Stichmaß</source>
        <translation>Długość efektywna</translation>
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
        <translation>Inne</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Drehmomenteinstellungen</source>
        <translation>Ustawienia momentu obrotowego</translation>
    </message>
    <message>
        <source>Solldrehmoment</source>
        <translation>Moment zadany</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Drehwinkelbewertung</source>
        <translation>Ocena kąta obrotu</translation>
    </message>
    <message>
        <source>Vorwarnschwelle</source>
        <translation>Próg ostrzeżenia</translation>
    </message>
    <message>
        <source>Vorwarnschwelle:</source>
        <translation>Próg ostrzeżenia:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Messeinheit</source>
        <translation>Jednostka pomiaru</translation>
    </message>
    <message>
        <source>Schlüsselparameter</source>
        <translation>Parametry klucza</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Sperren bei Überlast</source>
        <translation>Blokada przy przeciążeniu</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Ein, Ok</source>
        <translation>Wł., OK</translation>
    </message>
    <message>
        <source>Ein, PC</source>
        <translation>Wł., PC</translation>
    </message>
    <message>
        <source>Sequenz speichern</source>
        <translation>Zapis sekwencji</translation>
    </message>
    <message>
        <source>Nur Warnung</source>
        <translation>Tylko ostrzeżenie</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Geführt</source>
        <translation>Prowadzona</translation>
    </message>
    <message>
        <source>Kalibriersperre:</source>
        <translation>Blokada kalibracji:</translation>
    </message>
    <message>
        <source>Sperrmodus:</source>
        <translation>Tryb blokady:</translation>
    </message>
    <message>
        <source>Sequenzkorrektur:</source>
        <translation>Korekta sekwencji:</translation>
    </message>
    <message>
        <source>Schlüssel sperren:</source>
        <translation>Blokada klucza:</translation>
    </message>
    <message>
        <source>Kalibriereinstellungen</source>
        <translation>Ustawienia kalibracji</translation>
    </message>
    <message>
        <source>Kalibrierbelastungen:</source>
        <translation>Obciążenia kalibracyjne:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Belastungen:</source>
        <translation>Obciążenia:</translation>
    </message>
    <message>
        <source>Bootloader Version:</source>
        <translation>Wersja bootloadera:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Wersja sprzętu:</translation>
    </message>
    <message>
        <source>Maximale Belastungen</source>
        <translation>Maksymalne obciążenia</translation>
    </message>
    <message>
        <source>Wert 1 in Nm:</source>
        <translation>Wartość 1 w Nm:</translation>
    </message>
    <message>
        <source>Wert 3 in Nm:</source>
        <translation>Wartość 3 w Nm:</translation>
    </message>
    <message>
        <source>Wert 4 in Nm:</source>
        <translation>Wartość 4 w Nm:</translation>
    </message>
    <message>
        <source>Wert 2 in Nm:</source>
        <translation>Wartość 2 w Nm:</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>NOK Bestätigung ein</source>
        <translation>Potwierdzanie NOK wł.</translation>
    </message>
    <message>
        <source>Flexible NOK Bestätigung</source>
        <translation>Elastyczne potwierdzanie NOK</translation>
    </message>
    <message>
        <source>Sequenzauswertung:</source>
        <translation>Ocena sekwencji:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>Autoabschaltung:</source>
        <translation>Autowyłączanie:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Daten speichern</source>
        <translation>Zapis danych</translation>
    </message>
    <message>
        <source>0000</source>
        <translation>0000</translation>
    </message>
    <message>
        <source>Passwort setzen:</source>
        <translation>Ustaw hasło:</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Passwort Justierung:</source>
        <translation>Hasło justowania:</translation>
    </message>
    <message>
        <source>Werkseinstellungen:</source>
        <translation>Ustawienia fabryczne:</translation>
    </message>
    <message>
        <source>Kopfzeileninhalt:</source>
        <translation>Zawartość nagłówka:</translation>
    </message>
    <message>
        <source>Schlüsselsprache</source>
        <translation>Język klucza</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>50% von MA</source>
        <translation>50% z MA</translation>
    </message>
    <message>
        <source>25% von MA</source>
        <translation>25% z MA</translation>
    </message>
    <message>
        <source>12.5% von MA</source>
        <translation>12,5% z MA</translation>
    </message>
    <message>
        <source>6.25% von MA</source>
        <translation>6,25% z MA</translation>
    </message>
    <message>
        <source>3.1% von MA</source>
        <translation>3,1% z MA</translation>
    </message>
    <message>
        <source>1.6% von MA</source>
        <translation>1,6% z MA</translation>
    </message>
    <message>
        <source>0.78% von MA</source>
        <translation>0,78% z MA</translation>
    </message>
    <message>
        <source>Anzeige Spitzenwert:</source>
        <translation>Wyśw. wart. szczytowej:</translation>
    </message>
    <message>
        <source>Vibrator</source>
        <translation>Wibracja</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Brzęczyk</translation>
    </message>
    <message>
        <source>Energiesparmodus:</source>
        <translation>Tryb oszczędzania energii:</translation>
    </message>
    <message>
        <source>Akkumodus</source>
        <translation>Tryb akumulatora</translation>
    </message>
    <message>
        <source>Autom. Tarierung</source>
        <translation>Autom. tarowanie</translation>
    </message>
    <message>
        <source>Nullpunktspreizung</source>
        <translation>Rozszerzenie zera</translation>
    </message>
    <message>
        <source>Default-Einheit</source>
        <translation>Jednostka domyślna</translation>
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
        <translation>włącz</translation>
    </message>
    <message>
        <source> Verwendete Einheiten</source>
        <translation> Używane jednostki</translation>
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
        <translation>Numer obiektu:</translation>
    </message>
    <message>
        <source>Admin-Passwort:</source>
        <translation>Hasło administratora:</translation>
    </message>
    <message>
        <source>Arbeiter-Passwort:</source>
        <translation>Hasło operatora:</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Przypadki dokręcania</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Cpy</source>
        <translation>Kop.</translation>
    </message>
    <message>
        <source>Hist</source>
        <translation>Hist.</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source>Direktschraubfälle ausblenden</source>
        <translation>Ukryj bezpośrednie przypadki dokręcania</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Sekwencje</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>von</source>
        <translation>od</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Nur i.O</source>
        <translation>Tylko OK</translation>
    </message>
    <message>
        <source>Nur N.i.O.</source>
        <translation>Tylko NOK</translation>
    </message>
    <message>
        <source>VK</source>
        <translation>KW</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Klawiatura wirtualna</translation>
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
        <translation>Liczby</translation>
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
        <translation>Znacznik czasu</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe</source>
        <translation>Skoroszyt programu Excel</translation>
    </message>
    <message>
        <source>CSV-Datei</source>
        <translation>Plik CSV</translation>
    </message>
    <message>
        <source>OpenDocument-Kalkulationstabelle</source>
        <translation>Arkusz kalkulacyjny OpenDocument</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Otwórz plik...</translation>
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
        <translation>Nie znaleziono katalogu</translation>
    </message>
    <message>
        <source>Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht gefunden werden.</source>
        <translation>Podany katalog eksportu nie istnieje lub nie można go znaleźć.</translation>
    </message>
    <message>
        <source>Die Daten konnten nicht exportiert werden.</source>
        <translation>Nie można wyeksportować danych.</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Die Bedienungsanleitung konnte nicht geöffnet werden</source>
        <translation>Nie można otworzyć instrukcji obsługi</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Es wurde ein nicht unterstütztes Gerät gefunden. Bitte schließen Sie ein anderes Gerät an.</source>
        <translation>Wykryto nieobsługiwane urządzenie. Podłącz inne urządzenie.</translation>
    </message>
    <message>
        <source>Getrennt</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>VHT-Dongle</source>
        <translation>Adapter VHT</translation>
    </message>
    <message>
        <source>Ausgelesene Schraubdaten:</source>
        <translation>Odczytane dane dokręcania:</translation>
    </message>
    <message>
        <source>Schlüssel erfolgreich zurückgesetzt</source>
        <translation>Klucz pomyślnie zresetowany</translation>
    </message>
    <message>
        <source>Der Schlüssel wurde erfolgreich auf Werkseinstellungen zurückgesetzt</source>
        <translation>Klucz został pomyślnie przywrócony do ustawień fabrycznych</translation>
    </message>
    <message>
        <source>Ausgelesene Datensätze:</source>
        <translation>Odczytane rekordy:</translation>
    </message>
    <message>
        <source>Lese Schlüsseldaten...</source>
        <translation>Odczyt danych klucza...</translation>
    </message>
    <message>
        <source>Aktuelle Einstellungen als Vorgabe speichern</source>
        <translation>Zapisz bieżące ustawienia jako domyślne</translation>
    </message>
    <message>
        <source>Vorgabewerte wiederherstellen</source>
        <translation>Przywróć wartości domyślne</translation>
    </message>
    <message>
        <source>Spaltenbreiten an Inhalt anpassen</source>
        <translation>Dopasuj szerokość kolumn do zawartości</translation>
    </message>
    <message>
        <source>Nach .csv</source>
        <translation>Do pliku .csv</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Von .csv</source>
        <translation>Z pliku .csv</translation>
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
        <translation>Obiekt montażowy</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Direktschraubfall</source>
        <translation>Bezpośredni przypadek dokręcania</translation>
    </message>
    <message>
        <source>Ablaufplan</source>
        <translation>Sekwencja</translation>
    </message>
    <message>
        <source>Schraubfall</source>
        <translation>Przypadek dokręcania</translation>
    </message>
    <message>
        <source>Moment Soll</source>
        <translation>Moment zad.</translation>
    </message>
    <message>
        <source>Moment Ist</source>
        <translation>Moment rzecz.</translation>
    </message>
    <message>
        <source>Moment Toleranz</source>
        <translation>Tolerancja momentu</translation>
    </message>
    <message>
        <source>Winkel Soll</source>
        <translation>Kąt zad.</translation>
    </message>
    <message>
        <source>Winkel Ist</source>
        <translation>Kąt rzecz.</translation>
    </message>
    <message>
        <source>Winkel Toleranz</source>
        <translation>Tolerancja kąta</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Moment startowy kąta</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation>Typ klucza</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Wartość docelowa</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolerancje</translation>
    </message>
    <message>
        <source>Kraftmultiplizierer</source>
        <translation>Multiplikator momentu</translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation>Wykrywanie dokręconej śruby</translation>
    </message>
    <message>
        <source>Montageobjekt-Bezeichner</source>
        <translation>Oznaczenie obiektu montażowego</translation>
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
        <translation>Nieprawidłowy</translation>
    </message>
    <message>
        <source>Auslösend</source>
        <translation>Wyzwalający</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Moment/Winkel</source>
        <translation>Moment/kąt</translation>
    </message>
    <message>
        <source>Winkel/Moment</source>
        <translation>Kąt/moment</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Okno</translation>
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
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Moment obrotowy</translation>
    </message>
    <message>
        <source>Unbekanntes Gerät</source>
        <translation>Nieznane urządzenie</translation>
    </message>
    <message>
        <source>Das angeschlossene Gerät ist nicht bekannt.</source>
        <translation>Podłączone urządzenie jest nieznane.</translation>
    </message>
    <message>
        <source>Protokollfehler</source>
        <translation>Błąd protokołu</translation>
    </message>
    <message>
        <source>Beim Lesen oder Schreiben der Daten ist ein Fehler aufgetreten. Der Vorgang wurde abgebrochen. Eventuell muss der Schlüssel neu verbunden werden.</source>
        <translation>Podczas odczytu lub zapisu danych wystąpił błąd. Operacja została przerwana. Może być konieczne ponowne połączenie klucza.</translation>
    </message>
    <message>
        <source>Falsches Stichmaß</source>
        <translation>Nieprawidłowa długość efektywna</translation>
    </message>
    <message>
        <source>Das eingestellte Stichmaß wird vom angeschlossenen Schlüssel nicht unterstützt. Bitte geben Sie ein anderes Stichmaß an.</source>
        <translation>Ustawiona długość efektywna nie jest obsługiwana przez podłączony klucz. Podaj inną długość efektywną.</translation>
    </message>
    <message>
        <source>Ablaufplan fehlerhaft</source>
        <translation>Sekwencja jest błędna</translation>
    </message>
    <message>
        <source>Der Ablaufplan enthält zu viele Schraubfälle, oder der gewählte Schlüssel unterstützt keine Ablaufpläne.</source>
        <translation>Sekwencja zawiera zbyt wiele przypadków dokręcania lub wybrany klucz nie obsługuje sekwencji.</translation>
    </message>
    <message>
        <source>Unbekannter Speicherblock</source>
        <translation>Nieznany blok pamięci</translation>
    </message>
    <message>
        <source>Beim Auslesen des Schlüssels wurde ein unbekannter Speicherblock gefunden. Die darin enthaltenen Daten wurden verworfen.</source>
        <translation>Podczas odczytu klucza znaleziono nieznany blok pamięci. Zawarte w nim dane zostały odrzucone.</translation>
    </message>
    <message>
        <source>Falsche Strukturlänge</source>
        <translation>Nieprawidłowa długość struktury</translation>
    </message>
    <message>
        <source>Das zuletzt empfangene Telegram enthält eine Struktur mit falscher Länge. Der Lesevorgang wird abgebrochen.</source>
        <translation>Ostatnio odebrany telegram zawiera strukturę o nieprawidłowej długości. Odczyt zostanie przerwany.</translation>
    </message>
    <message>
        <source>Lesevorgang abgebrochen</source>
        <translation>Odczyt przerwany</translation>
    </message>
    <message>
        <source>Der Lesevorgang wurde abgebrochen.</source>
        <translation>Odczyt został przerwany.</translation>
    </message>
    <message>
        <source>Dateninkonsistenz</source>
        <translation>Niespójność danych</translation>
    </message>
    <message>
        <source>Die Zuordnung von Schraubfällen und Ablaufplänen zu den Schraubdaten ist fehlerhaft. Die Schraubdaten werden verworfen.</source>
        <translation>Przypisanie przypadków dokręcania i sekwencji do danych dokręcania jest błędne. Dane dokręcania zostaną odrzucone.</translation>
    </message>
    <message>
        <source>Defekte Datenstruktur</source>
        <translation>Uszkodzona struktura danych</translation>
    </message>
    <message>
        <source>Der vom Gerät gelesene Ablaufplan oder Schraubfall weist eine defekte Struktur auf.</source>
        <translation>Odczytana z urządzenia sekwencja lub przypadek dokręcania ma uszkodzoną strukturę.</translation>
    </message>
    <message>
        <source>Fehlerhafte Daten gefunden</source>
        <translation>Wykryto błędne dane</translation>
    </message>
    <message>
        <source>Es wurden fehlerhafte Daten im Schlüssel gefunden. Bitte setzen Sie den Schlüssel auf Werkseinstellungen zurück.</source>
        <translation>W kluczu wykryto błędne dane. Przywróć ustawienia fabryczne klucza.</translation>
    </message>
    <message>
        <source>Ablaufplan nicht gefunden</source>
        <translation>Nie znaleziono sekwencji</translation>
    </message>
    <message>
        <source>Der Ablaufplan wurde nicht im Gerät gefunden.</source>
        <translation>Nie znaleziono sekwencji w urządzeniu.</translation>
    </message>
    <message>
        <source>Beim Umsortieren der Schraubprogramme im Schlüssel ist ein Fehler aufgetreten.</source>
        <translation>Podczas zmiany kolejności programów dokręcania w kluczu wystąpił błąd.</translation>
    </message>
    <message>
        <source>Unbekannte Operation</source>
        <translation>Nieznana operacja</translation>
    </message>
    <message>
        <source>Die gewünschte Operation ist für das gewählte Schraubprogramm nicht verfügbar.</source>
        <translation>Żądana operacja nie jest dostępna dla wybranego programu dokręcania.</translation>
    </message>
    <message>
        <source>Datenbankverbindung nicht initialisiert</source>
        <translation>Połączenie z bazą danych niezainicjowane</translation>
    </message>
    <message>
        <source>Die Datenbankverbindung wurde nicht initialisiert. Operation nicht möglich.</source>
        <translation>Połączenie z bazą danych nie zostało zainicjowane. Operacja niemożliwa.</translation>
    </message>
    <message>
        <source>Datenbankmigration fehlgeschlagen</source>
        <translation>Migracja bazy danych nie powiodła się</translation>
    </message>
    <message>
        <source>Die Migration der Datenbank ist fehlgeschlagen.</source>
        <translation>Migracja bazy danych nie powiodła się.</translation>
    </message>
    <message>
        <source>Keine Datenbank gefunden</source>
        <translation>Nie znaleziono bazy danych</translation>
    </message>
    <message>
        <source>Es wurde keine Datenbank gefunden. Eine leere Datenbank wird erstellt.</source>
        <translation>Nie znaleziono bazy danych. Zostanie utworzona pusta baza danych.</translation>
    </message>
    <message>
        <source>Unbekanntes Datenbankschema</source>
        <translation>Nieznany schemat bazy danych</translation>
    </message>
    <message>
        <source>Das Schema der vebundenen Datenbank ist nicht bekannt.</source>
        <translation>Schemat połączonej bazy danych jest nieznany.</translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation>Nadaj nazwę</translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Schraubprogramm verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation>Ta nazwa jest już używana przez inny program dokręcania. Wybierz inną nazwę</translation>
    </message>
    <message>
        <source>Id ungültig</source>
        <translation>Nieprawidłowy identyfikator</translation>
    </message>
    <message>
        <source>Die Datenbank ID des Objektes ist ungültig</source>
        <translation>Identyfikator obiektu w bazie danych jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Schraubfall nicht eindeutig</source>
        <translation>Przypadek dokręcania niejednoznaczny</translation>
    </message>
    <message>
        <source>Die vorgenommen Änderungen am Schraubfall verletzen seine Eindeutigkeit in der Datenbank. Bitte ändern Sie die Werte entsprechend.</source>
        <translation>Wprowadzone zmiany naruszają unikalność przypadku dokręcania w bazie danych. Zmień odpowiednio wartości.</translation>
    </message>
    <message>
        <source>Schraubprogramm passt nicht zum Gerät</source>
        <translation>Program dokręcania nie pasuje do urządzenia</translation>
    </message>
    <message>
        <source>Das ausgewählte Schraubprogramm passt nicht zum angeschlossenen Gerät. Bitte wählen Sie ein anderes Schraubprogramm.</source>
        <translation>Wybrany program dokręcania nie pasuje do podłączonego urządzenia. Wybierz inny program dokręcania.</translation>
    </message>
    <message>
        <source>Funktion nicht implementiert</source>
        <translation>Funkcja niezaimplementowana</translation>
    </message>
    <message>
        <source>Die ausgewählte Funktion ist noch nicht implementiert und steht derzeit nicht zur Verfügung</source>
        <translation>Wybrana funkcja nie została jeszcze zaimplementowana i jest obecnie niedostępna</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Ein unbekannter Fehler ist aufgetreten. Bitte kontaktieren Sie den Support.</source>
        <translation>Wystąpił nieznany błąd. Skontaktuj się z pomocą techniczną.</translation>
    </message>
    <message>
        <source>Interne Fehlerbezeichnung:</source>
        <translation>Wewnętrzne oznaczenie błędu:</translation>
    </message>
    <message>
        <source>Interne Fehlerbeschreibung:</source>
        <translation>Wewnętrzny opis błędu:</translation>
    </message>
    <message>
        <source>Parameter des Schraubfalls</source>
        <translation>Parametry przypadku dokręcania</translation>
    </message>
    <message>
        <source>Name des Schraubfalls</source>
        <translation>Nazwa przypadku dokręcania</translation>
    </message>
    <message>
        <source>Speicher voll</source>
        <translation>Pamięć pełna</translation>
    </message>
    <message>
        <source>Schraube überzogen</source>
        <translation>Śruba przekręcona</translation>
    </message>
    <message>
        <source>Tara unter Last</source>
        <translation>Tarowanie pod obciążeniem</translation>
    </message>
    <message>
        <source>Feste Schraube</source>
        <translation>Śruba dokręcona</translation>
    </message>
    <message>
        <source>Überlast</source>
        <translation>Przeciążenie</translation>
    </message>
    <message>
        <source>Kalibrierung fällig</source>
        <translation>Wymagana kalibracja</translation>
    </message>
    <message>
        <source>Batteriespannung kritisch</source>
        <translation>Krytyczne napięcie akumulatora</translation>
    </message>
    <message>
        <source>Batteriespannung instabil</source>
        <translation>Niestabilne napięcie akumulatora</translation>
    </message>
    <message>
        <source>Keine Auslösung</source>
        <translation>Brak wyzwolenia</translation>
    </message>
    <message>
        <source>Fehler ADC DMS1</source>
        <translation>Błąd ADC DMS1</translation>
    </message>
    <message>
        <source>Fehler ADC DMS2</source>
        <translation>Błąd ADC DMS2</translation>
    </message>
    <message>
        <source>Fehler ADC Gyro</source>
        <translation>Błąd ADC żyroskopu</translation>
    </message>
    <message>
        <source>Justierung fehlt</source>
        <translation>Brak justowania</translation>
    </message>
    <message>
        <source>Speicher-Prüfsummenfehler</source>
        <translation>Błąd sumy kontrolnej pamięci</translation>
    </message>
    <message>
        <source>Service empfohlen</source>
        <translation>Zalecany serwis</translation>
    </message>
    <message>
        <source>Keine Meldungen</source>
        <translation>Brak komunikatów</translation>
    </message>
    <message>
        <source>Meldung(en) aktiv!</source>
        <translation>Aktywne komunikaty!</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Um die Meldung dauerhaft zurückzusetzen, muss das Kalibrierdatum entsprechend eingestellt werden.</source>
        <translation>Aby trwale skasować komunikat, należy odpowiednio ustawić datę kalibracji.</translation>
    </message>
    <message>
        <source>Daten exportiert</source>
        <translation>Dane wyeksportowane</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze in die Datei %2 exportiert</source>
        <translation>Liczba rekordów wyeksportowanych do pliku %2: %1</translation>
    </message>
    <message>
        <source>Ungültige Datei</source>
        <translation>Nieprawidłowy plik</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält keine gültigen Daten zum importieren. Bitte wählen Sie eine andere Datei.</source>
        <translation>Plik %1 nie zawiera prawidłowych danych do zaimportowania. Wybierz inny plik.</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden. Es wurden keine Daten exportiert.</source>
        <translation>Nie można zapisać pliku %1. Nie wyeksportowano żadnych danych.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Möchten Sie die ausgewählten %1 wirklich löschen?</source>
        <translation>Czy na pewno usunąć wybrane %1?</translation>
    </message>
    <message>
        <source>Schraubfall erstellen</source>
        <translation>Utwórz przypadek dokręcania</translation>
    </message>
    <message>
        <source>Schraubfall bearbeiten</source>
        <translation>Edytuj przypadek dokręcania</translation>
    </message>
    <message>
        <source>Schraubfall kopieren</source>
        <translation>Kopiuj przypadek dokręcania</translation>
    </message>
    <message>
        <source>Historie</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Der Schraubfall %1 wird in mindestens einem Ablaufplan verwendet. Der Schraubfall kann nicht gelöscht werden.</source>
        <translation>Przypadek dokręcania %1 jest używany w co najmniej jednej sekwencji. Nie można usunąć przypadku dokręcania.</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Przypadki dokręcania</translation>
    </message>
    <message>
        <source>Ablaufplan erstellen</source>
        <translation>Utwórz sekwencję</translation>
    </message>
    <message>
        <source>Ablaufplan bearbeiten</source>
        <translation>Edytuj sekwencję</translation>
    </message>
    <message>
        <source>Ablaufplan kopieren</source>
        <translation>Kopiuj sekwencję</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Sekwencje</translation>
    </message>
    <message>
        <source>Statistik von </source>
        <translation>Statystyka dla </translation>
    </message>
    <message>
        <source>Schraubdaten</source>
        <translation>Dane dokręcania</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze aus der Datei %2 importiert.</source>
        <translation>Liczba rekordów zaimportowanych z pliku %2: %1.</translation>
    </message>
    <message>
        <source>%1 weitere Datensätze waren bereits in der in der Datenbank vorhanden oder ungültig und wurden nicht importiert.</source>
        <translation>Liczba dalszych rekordów, które już istniały w bazie danych lub były nieprawidłowe i nie zostały zaimportowane: %1.</translation>
    </message>
    <message>
        <source>Daten importiert</source>
        <translation>Dane zaimportowane</translation>
    </message>
    <message>
        <source>Programmeinstellungen</source>
        <translation>Ustawienia programu</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Obiekty</translation>
    </message>
    <message>
        <source>Solldrehmoment Untergrenze</source>
        <translation>Dolna granica momentu zadanego</translation>
    </message>
    <message>
        <source>Solldrehmoment</source>
        <translation>Moment zadany</translation>
    </message>
    <message>
        <source>Solldrehmoment Obergrenze</source>
        <translation>Górna granica momentu zadanego</translation>
    </message>
    <message>
        <source>Sollwinkel Untergrenze</source>
        <translation>Dolna granica kąta zadanego</translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation>Kąt zadany</translation>
    </message>
    <message>
        <source>Sollwinkel Obergrenze</source>
        <translation>Górna granica kąta zadanego</translation>
    </message>
    <message>
        <source>Schlüsselparameter öffnen</source>
        <translation>Otwórz parametry klucza</translation>
    </message>
    <message>
        <source>Einstellungen für Zieldrehmoment und Einheit</source>
        <translation>Ustawienia momentu docelowego i jednostki</translation>
    </message>
    <message>
        <source>Einstellungen für optional geänderte Einsteckwerkzeuglängen</source>
        <translation>Ustawienia dla opcjonalnie zmienionych długości narzędzi wtykowych</translation>
    </message>
    <message>
        <source>Details zur installierten Firmware</source>
        <translation>Szczegóły zainstalowanego firmware</translation>
    </message>
    <message>
        <source>Aufzeichnung der maximalen Belastungen des Drehmomentschlüssels</source>
        <translation>Rejestr maksymalnych obciążeń klucza dynamometrycznego</translation>
    </message>
    <message>
        <source>Im Schlüssel gespeicherte Meldungen anzeigen und löschen</source>
        <translation>Wyświetl i usuń komunikaty zapisane w kluczu</translation>
    </message>
    <message>
        <source>Alle Einstellungen zur Kalibrierüberwachung</source>
        <translation>Wszystkie ustawienia nadzoru kalibracji</translation>
    </message>
    <message>
        <source>Grundeinstellungen des Drehmomentschlüssels</source>
        <translation>Ustawienia podstawowe klucza dynamometrycznego</translation>
    </message>
    <message>
        <source>Lösche ausgewähltes Element aus der Meldungsliste</source>
        <translation>Usuń wybrany element z listy komunikatów</translation>
    </message>
    <message>
        <source>Ein/Ausschalten der datumsbasierten Kalibrierwarnung und Einstellung des Zieldatums</source>
        <translation>Włączanie/wyłączanie ostrzeżenia o kalibracji według daty i ustawianie daty docelowej</translation>
    </message>
    <message>
        <source>Ein/Ausschalten der zählerbasierten Kalibrierwarnung und Rückstellung des Zählers</source>
        <translation>Włączanie/wyłączanie ostrzeżenia o kalibracji według licznika i zerowanie licznika</translation>
    </message>
    <message>
        <source>Einstellen der Zeit bis zur automatischen Abschaltung des Drehmomentschlüssels.&lt;br&gt;0 = Autoabschaltung deaktiviert</source>
        <translation>Ustaw czas do automatycznego wyłączenia klucza dynamometrycznego.&lt;br&gt;0 = automatyczne wyłączanie nieaktywne</translation>
    </message>
    <message>
        <source>Durch Drücken dieses Knopfes wird der Schlüssel auf die Werkseinstellungen zurückgesetzt.&lt;br&gt;Alle Daten und Einstellungen gehen verloren!</source>
        <translation>Naciśnięcie tego przycisku przywraca ustawienia fabryczne klucza.&lt;br&gt;Wszystkie dane i ustawienia zostaną utracone!</translation>
    </message>
    <message>
        <source>Filtere Daten nach in Ordnung / nicht in Ordnung</source>
        <translation>Filtruj dane według OK / NOK</translation>
    </message>
    <message>
        <source>Suchfilter nach Auswahl</source>
        <translation>Filtr wyszukiwania według wyboru</translation>
    </message>
    <message>
        <source>Mess- und Funktionsmodus des Schraubfalls</source>
        <translation>Tryb pomiaru i tryb funkcji przypadku dokręcania</translation>
    </message>
    <message>
        <source>Einstellungen zur Auswertung des erreichten Drehmoments</source>
        <translation>Ustawienia oceny osiągniętego momentu obrotowego</translation>
    </message>
    <message>
        <source>Einstellungen für Zielwinkel und Winkelstartmoment</source>
        <translation>Ustawienia kąta docelowego i momentu startowego kąta</translation>
    </message>
    <message>
        <source>Einstellungen zur Auswertung des erreichten Drehwinkels</source>
        <translation>Ustawienia oceny osiągniętego kąta obrotu</translation>
    </message>
    <message>
        <source>Identnummer des Drehmomentschlüssels</source>
        <translation>Numer identyfikacyjny klucza dynamometrycznego</translation>
    </message>
    <message>
        <source>Verschraubungsdaten im Schlüssel speichern</source>
        <translation>Zapisuj dane dokręcania w kluczu</translation>
    </message>
    <message>
        <source>Zeit bis zum Wechsel in den Energiesparmodus</source>
        <translation>Czas do przejścia w tryb oszczędzania energii</translation>
    </message>
    <message>
        <source>Kopieren von Einstellungen zwischen Drehmomentschlüssel und Datenbank</source>
        <translation>Kopiowanie ustawień między kluczem dynamometrycznym a bazą danych</translation>
    </message>
    <message>
        <source>Einstellungen für aktuell angeschlossenen Drehmomentschlüssel</source>
        <translation>Ustawienia aktualnie podłączonego klucza dynamometrycznego</translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne verwalten</source>
        <translation>Zarządzaj przypadkami dokręcania i sekwencjami</translation>
    </message>
    <message>
        <source>In die Datenbank geladene Verschraubungsdaten verwalten</source>
        <translation>Zarządzaj danymi dokręcania wczytanymi do bazy danych</translation>
    </message>
    <message>
        <source>Live-Anzeige aktivieren</source>
        <translation>Włącz podgląd na żywo</translation>
    </message>
    <message>
        <source>Zeige den Dialog zur Programmkonfiguration</source>
        <translation>Pokaż okno dialogowe konfiguracji programu</translation>
    </message>
    <message>
        <source>Zeige den Dialog zur Funkschnittstelle</source>
        <translation>Pokaż okno dialogowe interfejsu radiowego</translation>
    </message>
    <message>
        <source>Zeige die Programmhilfedatei an</source>
        <translation>Pokaż plik pomocy programu</translation>
    </message>
    <message>
        <source>Lese die Einstellungen und Daten vom Drehmomentschlüssel in die Datenbank</source>
        <translation>Wczytaj ustawienia i dane z klucza dynamometrycznego do bazy danych</translation>
    </message>
    <message>
        <source>Schreibe die Einstellungen in den Drehmomentschlüssel</source>
        <translation>Zapisz ustawienia w kluczu dynamometrycznym</translation>
    </message>
    <message>
        <source>Parameter des angeschlossenen Drehmomentschlüssels</source>
        <translation>Parametry podłączonego klucza dynamometrycznego</translation>
    </message>
    <message>
        <source>Schraubfall, mit dem der Drehmomentschlüssel direkt arbeitet</source>
        <translation>Przypadek dokręcania, z którym klucz dynamometryczny pracuje bezpośrednio</translation>
    </message>
    <message>
        <source>Kalibrierinformationen des Drehmomentschlüssels</source>
        <translation>Informacje o kalibracji klucza dynamometrycznego</translation>
    </message>
    <message>
        <source>Im Drehmomentschlüssel gespeicherte Meldungen</source>
        <translation>Komunikaty zapisane w kluczu dynamometrycznym</translation>
    </message>
    <message>
        <source>Aktionen mit dem angeschlossenen Drehmomentschlüssel</source>
        <translation>Działania z podłączonym kluczem dynamometrycznym</translation>
    </message>
    <message>
        <source>Direkteinstellung des Schraubfalls öffnen</source>
        <translation>Otwórz ustawienia bezpośrednie przypadku dokręcania</translation>
    </message>
    <message>
        <source>Kopiere ausgewähltes Element auf den Drehmomentschlüssel</source>
        <translation>Kopiuj wybrany element do klucza dynamometrycznego</translation>
    </message>
    <message>
        <source>Kopiere ausgewähltes Element in die Datenbank</source>
        <translation>Kopiuj wybrany element do bazy danych</translation>
    </message>
    <message>
        <source>Bewege ausgewähltes Element eine Stufe nach oben</source>
        <translation>Przesuń wybrany element o jedną pozycję w górę</translation>
    </message>
    <message>
        <source>Bewege ausgewähltes Element eine Stufe nach unten</source>
        <translation>Przesuń wybrany element o jedną pozycję w dół</translation>
    </message>
    <message>
        <source>Ersetze veraltete Einstellungen im Schlüssel durch aktuelle Einstellungen</source>
        <translation>Zastąp nieaktualne ustawienia w kluczu bieżącymi ustawieniami</translation>
    </message>
    <message>
        <source>Lösche das ausgewählte Element</source>
        <translation>Usuń wybrany element</translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne im Schlüssel.&lt;br&gt;Gelb = Veraltet&lt;br&gt;Blau = nicht in Datenbank</source>
        <translation>Przypadki dokręcania i sekwencje w kluczu.&lt;br&gt;Żółty = nieaktualne&lt;br&gt;Niebieski = brak w bazie danych</translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne in der Datenbank</source>
        <translation>Przypadki dokręcania i sekwencje w bazie danych</translation>
    </message>
    <message>
        <source>Alle Einstellungen in der Schlüsselanzeige ausblenden</source>
        <translation>Ukryj wszystkie ustawienia na wyświetlaczu klucza</translation>
    </message>
    <message>
        <source>Alle Einstellungen in der Schlüsselanzeige einblenden</source>
        <translation>Pokaż wszystkie ustawienia na wyświetlaczu klucza</translation>
    </message>
    <message>
        <source>Messmodus in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Pokaż lub ukryj tryb pomiaru na wyświetlaczu klucza</translation>
    </message>
    <message>
        <source>Funktionsmodus in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Pokaż lub ukryj tryb funkcji na wyświetlaczu klucza</translation>
    </message>
    <message>
        <source>Einheit in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Pokaż lub ukryj jednostkę na wyświetlaczu klucza</translation>
    </message>
    <message>
        <source>Solldrehmoment in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Pokaż lub ukryj moment zadany na wyświetlaczu klucza</translation>
    </message>
    <message>
        <source>Drehmomentauswertung in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Pokaż lub ukryj ocenę momentu obrotowego na wyświetlaczu klucza</translation>
    </message>
    <message>
        <source>Schwelle, ab der der Schlüssel vor dem Solldrehmoment warnt</source>
        <translation>Próg, od którego klucz ostrzega przed osiągnięciem momentu zadanego</translation>
    </message>
    <message>
        <source>Messmodus auswählen (Nur Drehmoment beim 356)</source>
        <translation>Wybierz tryb pomiaru (w 356 tylko moment obrotowy)</translation>
    </message>
    <message>
        <source>Messeinheit des 356 auswählen</source>
        <translation>Wybierz jednostkę pomiaru 356</translation>
    </message>
    <message>
        <source>Sprache der Schlüsselanzeige auswählen</source>
        <translation>Wybierz język wyświetlacza klucza</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen des Drehmomentschlüssels</source>
        <translation>Zaawansowane ustawienia klucza dynamometrycznego</translation>
    </message>
    <message>
        <source>Einheit, mit der der 356 nach dem Einschalten misst</source>
        <translation>Jednostka, w której 356 mierzy po włączeniu</translation>
    </message>
    <message>
        <source>Grundeinstellungen des 356</source>
        <translation>Ustawienia podstawowe 356</translation>
    </message>
    <message>
        <source>Am Schlüssel auswählbare Einheiten</source>
        <translation>Jednostki do wyboru na kluczu</translation>
    </message>
    <message>
        <source>Nach dem Einschalten mit der Standardeinheit messen</source>
        <translation>Po włączeniu mierz w jednostce domyślnej</translation>
    </message>
    <message>
        <source>Standardeinheit auswählen</source>
        <translation>Wybierz jednostkę domyślną</translation>
    </message>
    <message>
        <source>Vibrationsalarm ein- oder ausschalten</source>
        <translation>Włącz lub wyłącz alarm wibracyjny</translation>
    </message>
    <message>
        <source>Nullpunktspreizung ein- oder ausschalten</source>
        <translation>Włącz lub wyłącz rozszerzenie zera</translation>
    </message>
    <message>
        <source>Summer ein- oder ausschalten</source>
        <translation>Włącz lub wyłącz brzęczyk</translation>
    </message>
    <message>
        <source>Automatische Tarierung ein- oder ausschalten</source>
        <translation>Włącz lub wyłącz automatyczne tarowanie</translation>
    </message>
    <message>
        <source>Bereich der automatischen Tarierung auswählen</source>
        <translation>Wybierz zakres automatycznego tarowania</translation>
    </message>
    <message>
        <source>Zeit bis zur automatischen Abschaltung des 356</source>
        <translation>Czas do automatycznego wyłączenia 356</translation>
    </message>
    <message>
        <source>Anzeigedauer des Spitzenwerts</source>
        <translation>Czas wyświetlania wartości szczytowej</translation>
    </message>
    <message>
        <source>Betrieb mit Lithium-Ionen-Akku ein- oder ausschalten</source>
        <translation>Włącz lub wyłącz pracę z akumulatorem litowo-jonowym</translation>
    </message>
    <message>
        <source>Passwortschutz der Schlüsseleinstellungen ein- oder ausschalten</source>
        <translation>Włącz lub wyłącz ochronę hasłem ustawień klucza</translation>
    </message>
    <message>
        <source>Stand des Ablaufplans im Schlüssel speichern</source>
        <translation>Zapisz stan sekwencji w kluczu</translation>
    </message>
    <message>
        <source>Sperrverhalten des Drehmomentschlüssels auswählen</source>
        <translation>Wybierz sposób blokowania klucza dynamometrycznego</translation>
    </message>
    <message>
        <source>Korrekturmöglichkeit im Ablaufplan auswählen</source>
        <translation>Wybierz możliwość korekty w sekwencji</translation>
    </message>
    <message>
        <source>Verhalten bei fälliger Kalibrierung auswählen</source>
        <translation>Wybierz zachowanie przy wymaganej kalibracji</translation>
    </message>
    <message>
        <source>Auswertung des Ablaufplans auswählen</source>
        <translation>Wybierz sposób oceny sekwencji</translation>
    </message>
    <message>
        <source>Drehmomentschlüssel entsperren</source>
        <translation>Odblokuj klucz dynamometryczny</translation>
    </message>
    <message>
        <source>Drehmomentschlüssel sperren</source>
        <translation>Zablokuj klucz dynamometryczny</translation>
    </message>
    <message>
        <source>Schraubfälle in der Datenbank</source>
        <translation>Przypadki dokręcania w bazie danych</translation>
    </message>
    <message>
        <source>Neuen Schraubfall anlegen</source>
        <translation>Utwórz nowy przypadek dokręcania</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall bearbeiten</source>
        <translation>Edytuj wybrany przypadek dokręcania</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall kopieren</source>
        <translation>Kopiuj wybrany przypadek dokręcania</translation>
    </message>
    <message>
        <source>Frühere Versionen des ausgewählten Schraubfalls anzeigen</source>
        <translation>Pokaż wcześniejsze wersje wybranego przypadku dokręcania</translation>
    </message>
    <message>
        <source>Schraubfälle nach Namen suchen</source>
        <translation>Szukaj przypadków dokręcania według nazwy</translation>
    </message>
    <message>
        <source>Schraubfälle der Direkteinstellung ausblenden</source>
        <translation>Ukryj przypadki dokręcania z ustawień bezpośrednich</translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle löschen</source>
        <translation>Usuń wybrane przypadki dokręcania</translation>
    </message>
    <message>
        <source>Ablaufpläne in der Datenbank mit ihren Schraubfällen</source>
        <translation>Sekwencje w bazie danych wraz z ich przypadkami dokręcania</translation>
    </message>
    <message>
        <source>Neuen Ablaufplan anlegen</source>
        <translation>Utwórz nową sekwencję</translation>
    </message>
    <message>
        <source>Ausgewählten Ablaufplan bearbeiten</source>
        <translation>Edytuj wybraną sekwencję</translation>
    </message>
    <message>
        <source>Ausgewählten Ablaufplan kopieren</source>
        <translation>Kopiuj wybraną sekwencję</translation>
    </message>
    <message>
        <source>Frühere Versionen des ausgewählten Ablaufplans anzeigen</source>
        <translation>Pokaż wcześniejsze wersje wybranej sekwencji</translation>
    </message>
    <message>
        <source>Ablaufpläne nach Namen suchen</source>
        <translation>Szukaj sekwencji według nazwy</translation>
    </message>
    <message>
        <source>Ausgewählte Ablaufpläne löschen</source>
        <translation>Usuń wybrane sekwencje</translation>
    </message>
    <message>
        <source>Verschraubungsdaten in der Datenbank</source>
        <translation>Dane dokręcania w bazie danych</translation>
    </message>
    <message>
        <source>Angezeigte Verschraubungsdaten drucken oder in eine Datei exportieren</source>
        <translation>Drukuj wyświetlane dane dokręcania lub eksportuj je do pliku</translation>
    </message>
    <message>
        <source>Angezeigte Verschraubungsdaten eingrenzen</source>
        <translation>Zawęź wyświetlane dane dokręcania</translation>
    </message>
    <message>
        <source>Ausgewählte Verschraubungsdaten löschen</source>
        <translation>Usuń wybrane dane dokręcania</translation>
    </message>
    <message>
        <source>Verschraubungsdaten nach Datum filtern</source>
        <translation>Filtruj dane dokręcania według daty</translation>
    </message>
    <message>
        <source>Statistikdaten des ausgewählten Schraubfalls anzeigen</source>
        <translation>Pokaż statystykę wybranego przypadku dokręcania</translation>
    </message>
    <message>
        <source>Anzeigen der Daten des angeschlossenen Schlüssels oder alle Daten</source>
        <translation>Pokaż dane podłączonego klucza lub wszystkie dane</translation>
    </message>
    <message>
        <source>Kein</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Kalibrierdatum:</source>
        <translation>Data kalibracji:</translation>
    </message>
    <message>
        <source>Kopfzeileninhalt:</source>
        <translation>Zawartość nagłówka:</translation>
    </message>
    <message>
        <source>NOK Bestätigung ein</source>
        <translation>Potwierdzanie NOK wł.</translation>
    </message>
    <message>
        <source>Geführte Korrektur</source>
        <translation>Korekta prowadzona</translation>
    </message>
    <message>
        <source>Der Schlüssel enthält mehr Daten, als ein Lesevorgang erreichen kann. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation>Klucz zawiera więcej danych, niż może objąć jeden odczyt. Nie zapisano żadnych danych dokręcania i w kluczu niczego nie usunięto.</translation>
    </message>
    <message>
        <source>Der Schlüssel hat einen Datensatz gesendet, der nicht gelesen werden kann. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation>Klucz wysłał rekord, którego nie można odczytać. Nie zapisano żadnych danych dokręcania i w kluczu niczego nie usunięto.</translation>
    </message>
    <message>
        <source>Der Schlüssel hat beim Auslesen nicht wie erwartet geantwortet. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht. Eventuell muss der Schlüssel neu verbunden werden.</source>
        <translation>Klucz nie odpowiedział podczas odczytu zgodnie z oczekiwaniami. Nie zapisano żadnych danych dokręcania i w kluczu niczego nie usunięto. Może być konieczne ponowne połączenie klucza.</translation>
    </message>
    <message>
        <source>Die Schraubdaten konnten nicht in der Datenbank gespeichert werden. Im Schlüssel wurde nichts gelöscht.</source>
        <translation>Nie udało się zapisać danych dokręcania w bazie danych. W kluczu niczego nie usunięto.</translation>
    </message>
    <message>
        <source>Nicht unterstützter Schlüssel</source>
        <translation>Nieobsługiwany klucz</translation>
    </message>
    <message>
        <source>Dieser Schlüssel wird vom Programm nicht vollständig unterstützt. Seine Schraubdaten werden ausgelesen und gespeichert, seine Einstellungen können hier aber weder angezeigt noch geändert werden.</source>
        <translation>Ten klucz nie jest w pełni obsługiwany przez program. Jego dane dokręcania są odczytywane i zapisywane, ale jego ustawień nie można tu ani wyświetlić, ani zmienić.</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>Möchten Sie den Schlüssel wirklich auf Werkseinstellungen zurücksetzen? Diese Aktion löscht alle Daten und benutzerdefinierten Einstellungen im Schlüssel.</source>
        <translation>Czy na pewno przywrócić ustawienia fabryczne klucza? Ta operacja usuwa wszystkie dane i ustawienia użytkownika zapisane w kluczu.</translation>
    </message>
    <message>
        <source>Passwort zu kurz</source>
        <translation>Hasło za krótkie</translation>
    </message>
    <message>
        <source>Das eingegebene Passwort ist zu kurz. Ein Passwort muss aus genau 4 Zeichen bestehen.</source>
        <translation>Wprowadzone hasło jest za krótkie. Hasło musi składać się dokładnie z 4 znaków.</translation>
    </message>
    <message>
        <source>Schreiben abgelehnt</source>
        <translation>Zapis odrzucony</translation>
    </message>
    <message>
        <source>Die Einstellungen können so nicht in den Schlüssel geschrieben werden. Es wurde nichts geschrieben; der Schlüssel ist unverändert und Ihre Änderungen bleiben erhalten.</source>
        <translation>Ustawień nie można zapisać w kluczu w tej postaci. Nic nie zostało zapisane; klucz jest niezmieniony, a Twoje zmiany zostają zachowane.</translation>
    </message>
    <message>
        <source>Schlüssel nicht gelöscht</source>
        <translation>Klucz nie został wyczyszczony</translation>
    </message>
    <message>
        <source>Die Schraubdaten wurden in der Datenbank gespeichert, im Schlüssel aber nicht gelöscht, weil seine Einstellungen so nicht zurückgeschrieben werden können.</source>
        <translation>Dane dokręcania zapisano w bazie danych, ale nie usunięto ich z klucza, ponieważ jego ustawień nie można zapisać z powrotem w tej postaci.</translation>
    </message>
    <message>
        <source>Schreiben unterbrochen</source>
        <translation>Zapis przerwany</translation>
    </message>
    <message>
        <source>Die Verbindung zum Schlüssel ist abgebrochen, bevor alle Einstellungen geschrieben waren. Die Einstellungen werden geschrieben, sobald der Schlüssel wieder verbunden ist.</source>
        <translation>Połączenie z kluczem zostało przerwane, zanim zapisano wszystkie ustawienia. Ustawienia zostaną zapisane, gdy tylko klucz zostanie ponownie podłączony.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Schlüssel ist während des Lesens abgebrochen. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation>Połączenie z kluczem zostało przerwane podczas odczytu. Nie zapisano żadnych danych dokręcania i w kluczu niczego nie usunięto.</translation>
    </message>
    <message>
        <source>Einstellungen geschrieben</source>
        <translation>Ustawienia zapisane</translation>
    </message>
    <message>
        <source>Die Einstellungen, deren Übertragung in den Schlüssel unterbrochen war, wurden jetzt vollständig geschrieben.</source>
        <translation>Ustawienia, których przesyłanie do klucza zostało przerwane, zostały teraz w całości zapisane.</translation>
    </message>
    <message>
        <source>Anderer Schlüssel</source>
        <translation>Inny klucz</translation>
    </message>
    <message>
        <source>Am Anschluss ist ein anderer Schlüssel als der angezeigte. Der Befehl wurde nicht ausgeführt. Der Schlüssel wird jetzt ausgelesen und seine Schraubdaten unter seiner eigenen Seriennummer gespeichert.</source>
        <translation>Podłączony jest inny klucz niż wyświetlany. Polecenie nie zostało wykonane. Klucz jest teraz odczytywany, a jego dane dokręcania są zapisywane pod jego własnym numerem seryjnym.</translation>
    </message>
</context>
<context>
    <name>dlg_AssemblyObject</name>
    <message>
        <source>Geben Sie eine Bezeichnung für das Montageobjekt ein:</source>
        <translation>Wprowadź oznaczenie obiektu montażowego:</translation>
    </message>
    <message>
        <source>(z.B. Seriennummer, Identnummer,...)</source>
        <translation>(np. numer seryjny, numer identyfikacyjny,...)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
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
        <translation>Konfiguruj eksportowane kolumny</translation>
    </message>
    <message>
        <source>Verfügbare Spalten</source>
        <translation>Dostępne kolumny</translation>
    </message>
    <message>
        <source>Exportierte Spalten</source>
        <translation>Eksportowane kolumny</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>dlg_FastenerSettingCreation</name>
    <message>
        <source>MainWindow</source>
        <translation>Okno główne</translation>
    </message>
    <message>
        <source>Schraubfallname:</source>
        <translation>Nazwa przyp. dokręcania:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Anmerkung:</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>Gerätetyp:</source>
        <translation>Typ urządzenia:</translation>
    </message>
    <message>
        <source>Auswählen...</source>
        <translation>Wybierz...</translation>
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
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Schlüsselgröße:</source>
        <translation>Rozmiar klucza:</translation>
    </message>
    <message>
        <source>Betriebsmodus</source>
        <translation>Tryb pracy</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Tryb pomiaru</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Moment obrotowy</translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation>Kąt obrotu</translation>
    </message>
    <message>
        <source>Drehmoment (+Winkel)</source>
        <translation>Moment obrotowy (+kąt)</translation>
    </message>
    <message>
        <source>Winkel (+Drehmoment)</source>
        <translation>Kąt (+moment obrotowy)</translation>
    </message>
    <message>
        <source>Funktionsmodus</source>
        <translation>Tryb funkcji</translation>
    </message>
    <message>
        <source>Auslösung</source>
        <translation>Wyzwalanie</translation>
    </message>
    <message>
        <source>Spitzenwertanzeige</source>
        <translation>Wskazanie wartości szczytowej</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Einsteckwerkzeug</source>
        <translation>Narzędzie wtykowe</translation>
    </message>
    <message>
        <source>Stichmaß</source>
        <translation>Długość efektywna</translation>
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
        <translation>Inne</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Drehmomenteinstellungen</source>
        <translation>Ustawienia momentu obrotowego</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Jednostka</translation>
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
        <translation>Moment zadany</translation>
    </message>
    <message>
        <source>Kraftvervielfältiger</source>
        <translation>Multiplikator momentu</translation>
    </message>
    <message>
        <source>Drehwinkeleinstellungen</source>
        <translation>Ustawienia kąta obrotu</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Moment startowy kąta</translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation>Kąt zadany</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Drehmomentbewertung</source>
        <translation>Ocena momentu obrotowego</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Keine Bewertung</source>
        <translation>Bez oceny</translation>
    </message>
    <message>
        <source>Absolut</source>
        <translation>Bezwzględna</translation>
    </message>
    <message>
        <source>Relativ</source>
        <translation>Względna</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Obere Grenze</source>
        <translation>Granica górna</translation>
    </message>
    <message>
        <source>Untere Grenze</source>
        <translation>Granica dolna</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Drehwinkelbewertung</source>
        <translation>Ocena kąta obrotu</translation>
    </message>
    <message>
        <source>Vorwarnschwelle</source>
        <translation>Próg ostrzeżenia</translation>
    </message>
    <message>
        <source>Vorwarnschwelle:</source>
        <translation>Próg ostrzeżenia:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation>Wykrywanie dokręconej śruby</translation>
    </message>
    <message>
        <source>aktivieren</source>
        <translation>włącz</translation>
    </message>
    <message>
        <source>N·m /</source>
        <translation>N·m /</translation>
    </message>
    <message>
        <source>Werte vorschlagen</source>
        <translation>Zaproponuj wartości</translation>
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
        <translation>Tolerancja</translation>
    </message>
    <message>
        <source>in·oz</source>
        <translation>in·oz</translation>
    </message>
    <message>
        <source>Ok und Copy</source>
        <translation>OK i kopiuj</translation>
    </message>
    <message>
        <source>Ok und Neu</source>
        <translation>OK i nowy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Name ungültig</source>
        <translation>Nieprawidłowa nazwa</translation>
    </message>
    <message>
        <source>Dieser Name ist ungültig. Bitte wählen Sie einen anderen Namen</source>
        <translation>Ta nazwa jest nieprawidłowa. Wybierz inną nazwę</translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation>Nadaj nazwę</translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Schraubfall verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation>Ta nazwa jest już używana przez inny przypadek dokręcania. Wybierz inną nazwę</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Absturz vorprogrammiert</source>
        <translation>Nieuchronna awaria</translation>
    </message>
</context>
<context>
    <name>dlg_FastenerSettingsHistory</name>
    <message>
        <source>MainWindow</source>
        <translation>Okno główne</translation>
    </message>
    <message>
        <source>Vorgängerversionen von</source>
        <translation>Poprzednie wersje</translation>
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
        <translation>Okno główne</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Flexibler
Workflow</source>
        <translation>Elastyczny
przepływ pracy</translation>
    </message>
    <message>
        <source>Sicherer
Workflow 1</source>
        <translation>Bezpieczny
przepływ pracy 1</translation>
    </message>
    <message>
        <source>Sicherer
Workflow 2</source>
        <translation>Bezpieczny
przepływ pracy 2</translation>
    </message>
    <message>
        <source>Versionsinformationen</source>
        <translation>Informacje o wersji</translation>
    </message>
    <message>
        <source>Programmversion:</source>
        <translation>Wersja programu:</translation>
    </message>
    <message>
        <source>Programmrevision:</source>
        <translation>Rewizja programu:</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Baza danych</translation>
    </message>
    <message>
        <source>Datenbankrevision:</source>
        <translation>Rewizja bazy danych:</translation>
    </message>
    <message>
        <source>Datenbankpfad:</source>
        <translation>Ścieżka bazy danych:</translation>
    </message>
    <message>
        <source>Datenbankpfad öffnen</source>
        <translation>Otwórz ścieżkę bazy danych</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>BD</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Löschen von Daten bestätigen</source>
        <translation>Potwierdzaj usuwanie danych</translation>
    </message>
    <message>
        <source>Maximiert starten</source>
        <translation>Uruchamiaj zmaksymalizowany</translation>
    </message>
    <message>
        <source>Spalte ID verstecken (Daten)</source>
        <translation>Ukryj kolumnę ID (Dane)</translation>
    </message>
    <message>
        <source>Lösche Daten automatisch nach Import</source>
        <translation>Usuń dane autom. po imporcie</translation>
    </message>
    <message>
        <source>Spalte ID verstecken (Start)</source>
        <translation>Ukryj kolumnę ID (Start)</translation>
    </message>
    <message>
        <source>Aktiviere Montagedaten-Dialog</source>
        <translation>Włącz okno danych montażowych</translation>
    </message>
    <message>
        <source>Unbenutzte Schraubfälle import.</source>
        <translation>Importuj nieużywane przyp. dokręcania</translation>
    </message>
    <message>
        <source>Autom. Export aktivieren</source>
        <translation>Włącz autom. eksport</translation>
    </message>
    <message>
        <source>Importdialog anzeigen</source>
        <translation>Pokaż okno importu</translation>
    </message>
    <message>
        <source>Programmsprache</source>
        <translation>Język programu</translation>
    </message>
    <message>
        <source>Default Toleranzen</source>
        <translation>Tolerancje domyślne</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Moment obrotowy</translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation>Kąt obrotu</translation>
    </message>
    <message>
        <source>Obere Grenze in %</source>
        <translation>Granica górna w %</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Untere Grenze in %</source>
        <translation>Granica dolna w %</translation>
    </message>
    <message>
        <source>Bluetooth Manager</source>
        <translation>Menedżer Bluetooth</translation>
    </message>
    <message>
        <source>BT Manager COM Port:</source>
        <translation>Port COM menedżera BT:</translation>
    </message>
    <message>
        <source>Log Output</source>
        <translation>Wyjście dziennika</translation>
    </message>
    <message>
        <source>Communication Log</source>
        <translation>Dziennik komunikacji</translation>
    </message>
    <message>
        <source>Full Log</source>
        <translation>Pełny dziennik</translation>
    </message>
    <message>
        <source>Flexiblen Workflow aktivieren</source>
        <translation>Włącz elastyczny przepływ pracy</translation>
    </message>
    <message>
        <source>Keinen Importdialog anzeigen (automatische Bestätigung)</source>
        <translation>Nie pokazuj okna importu (automatyczne potwierdzenie)</translation>
    </message>
    <message>
        <source>Ausdruck erzeugen</source>
        <translation>Utwórz wydruk</translation>
    </message>
    <message>
        <source>Exportmethode</source>
        <translation>Metoda eksportu</translation>
    </message>
    <message>
        <source>Eine .csv Datei für alle Ergebnisdaten erzeugen</source>
        <translation>Utwórz jeden plik .csv dla wszystkich wyników</translation>
    </message>
    <message>
        <source>Für jede Sequenz eine separate .csv Datei erzeugen</source>
        <translation>Utwórz osobny plik .csv dla każdej sekwencji</translation>
    </message>
    <message>
        <source>Für jede untersch. Sequenz eine separate .csv Datei erzeugen</source>
        <translation>Utwórz osobny plik .csv dla każdej z różnych sekwencji</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Exportierte Spalten:</source>
        <translation>Eksportowane kolumny:</translation>
    </message>
    <message>
        <source>Konfigurieren</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>.csv Datei erzeugen</source>
        <translation>Utwórz plik .csv</translation>
    </message>
    <message>
        <source>.ods Datei erzeugen</source>
        <translation>Utwórz plik .ods</translation>
    </message>
    <message>
        <source>.xls Datei erzeugen</source>
        <translation>Utwórz plik .xls</translation>
    </message>
    <message>
        <source>.xlsx Datei erzeugen</source>
        <translation>Utwórz plik .xlsx</translation>
    </message>
    <message>
        <source>Exportpfad:</source>
        <translation>Ścieżka eksportu:</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Znacznik czasu</translation>
    </message>
    <message>
        <source>Benutzerfeld 1</source>
        <translation>Pole użytkownika 1</translation>
    </message>
    <message>
        <source>Benutzerfeld 2</source>
        <translation>Pole użytkownika 2</translation>
    </message>
    <message>
        <source>Benutzerfeld 3</source>
        <translation>Pole użytkownika 3</translation>
    </message>
    <message>
        <source>Benutzerfeld 4</source>
        <translation>Pole użytkownika 4</translation>
    </message>
    <message>
        <source>Importdialog</source>
        <translation>Okno importu</translation>
    </message>
    <message>
        <source>Label Text (nur anzeigend)</source>
        <translation>Tekst etykiety (tylko do wyświetlania)</translation>
    </message>
    <message>
        <source>Benutzereingabefelder</source>
        <translation>Pola wprowadzania użytkownika</translation>
    </message>
    <message>
        <source>verwenden</source>
        <translation>używaj</translation>
    </message>
    <message>
        <source>Label 1</source>
        <translation>Etykieta 1</translation>
    </message>
    <message>
        <source>Label 2</source>
        <translation>Etykieta 2</translation>
    </message>
    <message>
        <source>Label 3</source>
        <translation>Etykieta 3</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>Etykieta 4</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Terminal-Name:</source>
        <translation>Nazwa terminala:</translation>
    </message>
    <message>
        <source>Win Name</source>
        <translation>Nazwa Windows</translation>
    </message>
    <message>
        <source>MAC-Adresse:</source>
        <translation>Adres MAC:</translation>
    </message>
    <message>
        <source>Dieser PC</source>
        <translation>Ten komputer</translation>
    </message>
    <message>
        <source>Infrastruktur</source>
        <translation>Infrastruktura</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Schlüsseltyp:</source>
        <translation>Typ klucza:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Seriennummer:</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>Produktionszelle:</source>
        <translation>Gniazdo produkcyjne:</translation>
    </message>
    <message>
        <source>Sequenz speichern:</source>
        <translation>Zapis sekwencji:</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Sperrmodus:</source>
        <translation>Tryb blokady:</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Ein, Ok</source>
        <translation>Wł., OK</translation>
    </message>
    <message>
        <source>Ein, PC</source>
        <translation>Wł., PC</translation>
    </message>
    <message>
        <source>Sequenzkorrektur:</source>
        <translation>Korekta sekwencji:</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Geführt</source>
        <translation>Prowadzona</translation>
    </message>
    <message>
        <source>Kalibriersperre:</source>
        <translation>Blokada kalibracji:</translation>
    </message>
    <message>
        <source>Nur Warnung</source>
        <translation>Tylko ostrzeżenie</translation>
    </message>
    <message>
        <source>Sequenzauswertung:</source>
        <translation>Ocena sekwencji:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>Prozessschritt</source>
        <translation>Krok procesu</translation>
    </message>
    <message>
        <source>Ablaufplan:</source>
        <translation>Sekwencja:</translation>
    </message>
    <message>
        <source>Produktionszellen</source>
        <translation>Gniazda produkcyjne</translation>
    </message>
    <message>
        <source>Zellenname:</source>
        <translation>Nazwa gniazda:</translation>
    </message>
    <message>
        <source>.csv Datei</source>
        <translation>Plik .csv</translation>
    </message>
    <message>
        <source>Nach Datenimport .csv Datei erzeugen</source>
        <translation>Po imporcie danych utwórz plik .csv</translation>
    </message>
    <message>
        <source>.csv Exportpfad:</source>
        <translation>Ścieżka eksportu .csv:</translation>
    </message>
    <message>
        <source>.csv Dateiname:</source>
        <translation>Nazwa pliku .csv:</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Przypadki dokręcania</translation>
    </message>
    <message>
        <source>Benutzerfeld 5</source>
        <translation>Pole użytkownika 5</translation>
    </message>
    <message>
        <source>Benutzerfeld 6</source>
        <translation>Pole użytkownika 6</translation>
    </message>
    <message>
        <source>Wenn kein Name eingegeben wird, wird ein Default-Name
verwendet.</source>
        <translation>Jeśli nie zostanie podana nazwa, zostanie użyta nazwa
domyślna.</translation>
    </message>
    <message>
        <source>Kiosk Modus</source>
        <translation>Tryb kiosku</translation>
    </message>
    <message>
        <source>Aktualisierungszyklus der lokalen Datenbank:</source>
        <translation>Cykl aktualizacji lokalnej bazy danych:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Letzte Aktualisierung:</source>
        <translation>Ostatnia aktualizacja:</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Verwendete Workflows</source>
        <translation>Używane przepływy pracy</translation>
    </message>
    <message>
        <source>Keine Workflows</source>
        <translation>Brak przepływów pracy</translation>
    </message>
    <message>
        <source>Flexibler Workflow</source>
        <translation>Elastyczny przepływ pracy</translation>
    </message>
    <message>
        <source>Sicherer Workflow</source>
        <translation>Bezpieczny przepływ pracy</translation>
    </message>
    <message>
        <source>Remote Datenbank</source>
        <translation>Zdalna baza danych</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Beim Start verbinden</source>
        <translation>Połącz przy uruchomieniu</translation>
    </message>
    <message>
        <source>Funk</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Funkunterstützung aktivieren</source>
        <translation>Włącz obsługę radiową</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Response timeout [ms]</source>
        <translation>Limit czasu odpowiedzi [ms]</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Basis timeout [ms]</source>
        <translation>Podstawowy limit czasu [ms]</translation>
    </message>
    <message>
        <source>3500</source>
        <translation>3500</translation>
    </message>
    <message>
        <source>Funkknoten timeout [ms]</source>
        <translation>Limit czasu węzła radiowego [ms]</translation>
    </message>
    <message>
        <source>1500</source>
        <translation>1500</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Hier werden Versionsinformationen zu dieser Software angezeigt</source>
        <translation>Tutaj wyświetlane są informacje o wersji tego oprogramowania</translation>
    </message>
    <message>
        <source>Hier werden Versionsinformationen zur Datenbank angezeigt</source>
        <translation>Tutaj wyświetlane są informacje o wersji bazy danych</translation>
    </message>
    <message>
        <source>Starte einen Windows-Dateidialog mit Pfad zur Datenbank</source>
        <translation>Otwórz okno plików Windows ze ścieżką do bazy danych</translation>
    </message>
    <message>
        <source>Diverse Programmeinstellungen</source>
        <translation>Różne ustawienia programu</translation>
    </message>
    <message>
        <source>Einstellen der Programmsprache durch Drücken auf eine Flagge</source>
        <translation>Ustaw język programu, klikając flagę</translation>
    </message>
    <message>
        <source>Vorgabewerte für neue Schraubfälle verwalten</source>
        <translation>Zarządzaj wartościami domyślnymi nowych przypadków dokręcania</translation>
    </message>
    <message>
        <source>Einstellungen zur Funkschnittstelle vornehmen</source>
        <translation>Skonfiguruj interfejs radiowy</translation>
    </message>
    <message>
        <source>Rückfrage beim Löschen von Daten aktivieren</source>
        <translation>Włącz pytanie przy usuwaniu danych</translation>
    </message>
    <message>
        <source>Verstecke die Datenbank-ID bei den Programmen und bei den Schlüsseldaten</source>
        <translation>Ukryj identyfikator bazy danych w programach i danych klucza</translation>
    </message>
    <message>
        <source>Verstecke die Datenbank-ID auf der Startseite.&lt;br&gt;Achtung: Info Schraubfall/Ablaufplan wird nicht mehr angezeigt</source>
        <translation>Ukryj identyfikator bazy danych na stronie startowej.&lt;br&gt;Uwaga: informacje o przypadku dokręcania/sekwencji nie będą już wyświetlane</translation>
    </message>
    <message>
        <source>Starte die Software im Vollbildmodus</source>
        <translation>Uruchamiaj program w trybie pełnoekranowym</translation>
    </message>
    <message>
        <source>Zeige zusätzlichen Dialog beim Datenimport für Montagedaten an</source>
        <translation>Pokaż dodatkowe okno danych montażowych przy imporcie danych</translation>
    </message>
    <message>
        <source>Daten im Schlüssel nach Import ohne Rückfrage löschen</source>
        <translation>Usuwaj dane w kluczu po imporcie bez pytania</translation>
    </message>
    <message>
        <source>Auch Schraubfälle importieren, zu denen keine Schraubdaten existieren</source>
        <translation>Importuj również przypadki dokręcania, dla których nie ma danych dokręcania</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die untere Toleranz des Drehmoments</source>
        <translation>Wartość domyślna dolnej tolerancji momentu obrotowego dla przypadków dokręcania</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die obere Toleranz des Drehmoments</source>
        <translation>Wartość domyślna górnej tolerancji momentu obrotowego dla przypadków dokręcania</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die untere Toleranz des Winkels</source>
        <translation>Wartość domyślna dolnej tolerancji kąta obrotu dla przypadków dokręcania</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die obere Toleranz des Winkels</source>
        <translation>Wartość domyślna górnej tolerancji kąta obrotu dla przypadków dokręcania</translation>
    </message>
    <message>
        <source>Hier können Einstellungen zur Konfiguration des Import Dialogs vorgenommen werden</source>
        <translation>Tutaj można skonfigurować okno importu</translation>
    </message>
    <message>
        <source>Hier können Einstellungen zum automatischen Export von Schraubdaten vorgenommen werden</source>
        <translation>Tutaj można skonfigurować automatyczny eksport danych dokręcania</translation>
    </message>
    <message>
        <source>SQL Datei (*.db)</source>
        <translation>Plik SQL (*.db)</translation>
    </message>
    <message>
        <source>Verzeichnis öffnen</source>
        <translation>Otwórz katalog</translation>
    </message>
    <message>
        <source>Fehlender Dateipfad</source>
        <translation>Brak ścieżki pliku</translation>
    </message>
    <message>
        <source>Sie haben den automatischen Export aktiviert, ohne einen Dateipfad zur Speicherung der exportierten Daten anzugeben. Bitte geben Sie einen entsprechenden Pfad an.</source>
        <translation>Włączono automatyczny eksport bez podania ścieżki do zapisu eksportowanych danych. Podaj odpowiednią ścieżkę.</translation>
    </message>
    <message>
        <source>Fehlender Dateiname</source>
        <translation>Brak nazwy pliku</translation>
    </message>
    <message>
        <source>Sie haben den automatischen Export aktiviert, ohne einen Dateinamen anzugeben. Bitte geben Sie einen entsprechenden Namen an.</source>
        <translation>Włączono automatyczny eksport bez podania nazwy pliku. Podaj odpowiednią nazwę.</translation>
    </message>
    <message>
        <source>Verzeichnis nicht gefunden</source>
        <translation>Nie znaleziono katalogu</translation>
    </message>
    <message>
        <source>Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht gefunden werden. Soll das Verzeichnis jetzt angelegt werden?</source>
        <translation>Podany katalog eksportu nie istnieje lub nie można go znaleźć. Czy utworzyć teraz ten katalog?</translation>
    </message>
</context>
<context>
    <name>dlg_SequenceCreation</name>
    <message>
        <source>MainWindow</source>
        <translation>Okno główne</translation>
    </message>
    <message>
        <source>Ablaufplanname:</source>
        <translation>Nazwa sekwencji:</translation>
    </message>
    <message>
        <source>Name des Ablaufplans</source>
        <translation>Nazwa sekwencji</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Name des Erstellers</source>
        <translation>Imię i nazwisko autora</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Bemerkung:</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>Bemerkungen des Erstellers</source>
        <translation>Uwagi autora</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Baza danych</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source>Namen eines Schraubfalles eingeben, um danach zu suchen</source>
        <translation>Wpisz nazwę przypadku dokręcania, aby go wyszukać</translation>
    </message>
    <message>
        <source>Neuen Schraubfall erstellen</source>
        <translation>Utwórz nowy przypadek dokręcania</translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle in Ablaufplan kopieren</source>
        <translation>Kopiuj wybrane przypadki dokręcania do sekwencji</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall eine Position nach unten verschieben</source>
        <translation>Przesuń wybrany przypadek dokręcania o jedną pozycję w dół</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall eine Position nach oben verschieben</source>
        <translation>Przesuń wybrany przypadek dokręcania o jedną pozycję w górę</translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle aus Ablaufplan entfernen</source>
        <translation>Usuń wybrane przypadki dokręcania z sekwencji</translation>
    </message>
    <message>
        <source>Ablaufplan</source>
        <translation>Sekwencja</translation>
    </message>
    <message>
        <source>Ok and Copy</source>
        <translation>OK i kopiuj</translation>
    </message>
    <message>
        <source>Ok und Neu</source>
        <translation>OK i nowy</translation>
    </message>
    <message>
        <source>Änderungen übernehmen und Ablaufplan speichern</source>
        <translation>Zastosuj zmiany i zapisz sekwencję</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bearbeiten des Ablaufplans abbrechen</source>
        <translation>Anuluj edycję sekwencji</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Spaltenbreiten an Inhalt anpassen</source>
        <translation>Dopasuj szerokość kolumn do zawartości</translation>
    </message>
    <message>
        <source>Name ungültig</source>
        <translation>Nieprawidłowa nazwa</translation>
    </message>
    <message>
        <source>Dieser Name ist ungültig. Bitte wählen Sie einen anderen Namen</source>
        <translation>Ta nazwa jest nieprawidłowa. Wybierz inną nazwę</translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation>Nadaj nazwę</translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Ablaufplan verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation>Ta nazwa jest już używana przez inną sekwencję. Wybierz inną nazwę</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Schraubfall erstellen</source>
        <translation>Utwórz przypadek dokręcania</translation>
    </message>
</context>
<context>
    <name>dlg_SequenceHistory</name>
    <message>
        <source>MainWindow</source>
        <translation>Okno główne</translation>
    </message>
    <message>
        <source>Vorgängerversionen von</source>
        <translation>Poprzednie wersje</translation>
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
        <translation>Okno główne</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Liczba</translation>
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
        <translation>Za wysoko:</translation>
    </message>
    <message>
        <source>Zu niedrig:</source>
        <translation>Za nisko:</translation>
    </message>
    <message>
        <source>Gesamt:</source>
        <translation>Razem:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Abweichung in %</source>
        <translation>Odchylenie w %</translation>
    </message>
    <message>
        <source>Prozessfähigkeit</source>
        <translation>Zdolność procesu</translation>
    </message>
    <message>
        <source>Abweichung:</source>
        <translation>Odchylenie:</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drukuj</translation>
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
        <translation>Wartość średnia (µ):</translation>
    </message>
    <message>
        <source>Maximalwert</source>
        <translation>Wartość maksymalna</translation>
    </message>
    <message>
        <source>Minimalwert</source>
        <translation>Wartość minimalna</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Odch. standardowe</translation>
    </message>
    <message>
        <source>Keine Spezifikationsgrenzen</source>
        <translation>Brak granic tolerancji</translation>
    </message>
    <message>
        <source>Für den gewählten Datensatz konnten keine Spezifikationsgrenzen erzeugt werden (möglicherweise Schraubfallbewertung nicht aktiviert). Das Balkendiagramm kann nicht angezeigt werden.</source>
        <translation>Dla wybranego zbioru danych nie można wyznaczyć granic tolerancji (możliwe, że ocena przypadku dokręcania nie jest włączona). Nie można wyświetlić wykresu słupkowego.</translation>
    </message>
</context>
<context>
    <name>hlp_QXprinter</name>
    <message>
        <source>Schraubdaten drucken</source>
        <translation>Drukuj dane dokręcania</translation>
    </message>
    <message>
        <source>Seite %1, gedruckt am: </source>
        <translation>Strona %1, wydrukowano: </translation>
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
        <translation>Obiekt montażowy</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Direkt-
schraubfall</source>
        <translation>Przypadek
bezpośredni</translation>
    </message>
    <message>
        <source>Name
Ablaufplan</source>
        <translation>Nazwa
sekwencji</translation>
    </message>
    <message>
        <source>Name
Schraubfall</source>
        <translation>Nazwa przypadku
dokręcania</translation>
    </message>
    <message>
        <source>Drehmoment
Soll</source>
        <translation>Moment
zadany</translation>
    </message>
    <message>
        <source>Drehmoment
Ist</source>
        <translation>Moment
rzeczywisty</translation>
    </message>
    <message>
        <source>Drehmoment-
toleranz</source>
        <translation>Tolerancja
momentu</translation>
    </message>
    <message>
        <source>Drehwinkel
Soll</source>
        <translation>Kąt
zadany</translation>
    </message>
    <message>
        <source>Drehwinkel
Ist</source>
        <translation>Kąt
rzeczywisty</translation>
    </message>
    <message>
        <source>Drehwinkel
toleranz</source>
        <translation>Tolerancja
kąta</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Moment startowy kąta</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation>Typ klucza</translation>
    </message>
    <message>
        <source>Zielwert (Ergebnis)</source>
        <translation>Wartość docelowa (wynik)</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolerancje</translation>
    </message>
    <message>
        <source>Kraftmultiplizierer</source>
        <translation>Multiplikator momentu</translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation>Wykrywanie dokręconej śruby</translation>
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
        <translation>Methode</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Drehmoment
Soll</source>
        <translation>Drehmoment
Soll</translation>
    </message>
    <message>
        <source>Drehmoment-
toleranz</source>
        <translation>Drehmoment-
toleranz</translation>
    </message>
    <message>
        <source>Drehwinkel
Soll</source>
        <translation>Drehwinkel
Soll</translation>
    </message>
    <message>
        <source>Drehwinkel-
toleranz</source>
        <translation>Drehwinkel-
toleranz</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Winkelstartmoment</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation>Schlüsseltyp</translation>
    </message>
    <message>
        <source>Kraftvervielfältiger</source>
        <translation>Kraftvervielfältiger</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung</source>
        <translation>Festschrauben-
erkennung</translation>
    </message>
    <message>
        <source>Einsteck-
werkzeug</source>
        <translation>Einsteck-
werkzeug</translation>
    </message>
    <message>
        <source>Erstelldatum</source>
        <translation>Erstelldatum</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Zielwert</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Direktschraubfall</source>
        <translation>Direktschraubfall</translation>
    </message>
    <message>
        <source>Vorwarnung</source>
        <translation>Vorwarnung</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Drehwinkel</source>
        <translation>Festschrauben-
erkennung
Drehwinkel</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Quotient</source>
        <translation>Festschrauben-
erkennung
Quotient</translation>
    </message>
    <message>
        <source>Geräte ID</source>
        <translation>Geräte ID</translation>
    </message>
    <message>
        <source>Moment
Soll</source>
        <translation>Moment
Soll</translation>
    </message>
    <message>
        <source>Moment
Toleranz</source>
        <translation>Moment
Toleranz</translation>
    </message>
    <message>
        <source>Winkel
Soll</source>
        <translation>Winkel
Soll</translation>
    </message>
    <message>
        <source>Winkel
Toleranz</source>
        <translation>Winkel
Toleranz</translation>
    </message>
    <message>
        <source>Schlüssel-
Typ</source>
        <translation>Schlüssel-
Typ</translation>
    </message>
    <message>
        <source>Kraft-
Vervielfältiger</source>
        <translation>Kraft-
Vervielfältiger</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Drehmoment</source>
        <translation>Festschrauben-
erkennung
Drehmoment</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>mdl_FastenerSettingsInSequence</name>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Wartość docelowa</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerancja</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Erstelldatum</source>
        <translation>Data utworzenia</translation>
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
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation>Liczba przypadków
dokręcania</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Wartość docelowa</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerancja</translation>
    </message>
    <message>
        <source>Erstelldatum</source>
        <translation>Data utworzenia</translation>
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
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation>Liczba przypadków
dokręcania</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Wartość docelowa</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolerancje</translation>
    </message>
    <message>
        <source>Messmethode</source>
        <translation>Metoda pomiaru</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Tryb pomiaru</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Sekwencje</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Przypadki dokręcania</translation>
    </message>
    <message>
        <source>Zu viele Schraubfälle im Ablaufplan. Maximal %1 möglich.</source>
        <translation>Zbyt wiele przypadków dokręcania w sekwencji. Możliwe maksymalnie %1.</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nazwa: </translation>
    </message>
    <message>
        <source>Solldrehmoment: </source>
        <translation>Moment zadany: </translation>
    </message>
    <message>
        <source>Drehmomenttoleranz: </source>
        <translation>Tolerancja momentu: </translation>
    </message>
    <message>
        <source>Solldrehwinkel: </source>
        <translation>Kąt zadany: </translation>
    </message>
    <message>
        <source>Drehwinkeltoleranz: </source>
        <translation>Tolerancja kąta: </translation>
    </message>
    <message>
        <source>Messmethode: </source>
        <translation>Metoda pomiaru: </translation>
    </message>
    <message>
        <source>Messmodus: </source>
        <translation>Tryb pomiaru: </translation>
    </message>
    <message>
        <source>Winkelstartmoment: </source>
        <translation>Moment startowy kąta: </translation>
    </message>
    <message>
        <source>Einheit: </source>
        <translation>Jednostka: </translation>
    </message>
    <message>
        <source>Stichmaß: </source>
        <translation>Długość efektywna: </translation>
    </message>
    <message>
        <source>Vorwarnschwelle: </source>
        <translation>Próg ostrzeżenia: </translation>
    </message>
    <message>
        <source>Autor: </source>
        <translation>Autor: </translation>
    </message>
    <message>
        <source>Bemerkung: </source>
        <translation>Uwagi: </translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Die Festschraubenerkennung wird vom angeschlossenen Gerät nicht unterstützt.&lt;/span&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Wykrywanie dokręconej śruby nie jest obsługiwane przez podłączone urządzenie.&lt;/span&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Der Kraftmultiplizierer wird vom angeschlossenen Gerät nicht unterstützt.&lt;/span&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Multiplikator momentu nie jest obsługiwany przez podłączone urządzenie.&lt;/span&gt;&lt;/b&gt;</translation>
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
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation>Liczba przypadków
dokręcania</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Wartość docelowa</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolerancje</translation>
    </message>
    <message>
        <source>Messmethode</source>
        <translation>Metoda pomiaru</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Tryb pomiaru</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Mindestens ein Schraubfall des ausgewählten Ablaufplans passt nicht zum Messbereich des Schlüssels. Kopieren nicht möglich.</source>
        <translation>Co najmniej jeden przypadek dokręcania wybranej sekwencji nie pasuje do zakresu pomiarowego klucza. Kopiowanie niemożliwe.</translation>
    </message>
    <message>
        <source>Der ausgewählte Schraubfall passt nicht zum Messbereich des Schlüssels. Kopieren nicht möglich.</source>
        <translation>Wybrany przypadek dokręcania nie pasuje do zakresu pomiarowego klucza. Kopiowanie niemożliwe.</translation>
    </message>
    <message>
        <source>Aktualisierung fehlgeschlagen</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
    <message>
        <source>Das Objekt %1 konnte nicht aktualisiert werden, da seine Parameter nicht (mehr) zum angeschlossenen Schlüssel passen.</source>
        <translation>Nie można zaktualizować obiektu %1, ponieważ jego parametry nie pasują (już) do podłączonego klucza.</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Sekwencje</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Przypadki dokręcania</translation>
    </message>
</context>
</TS>
