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
    <name>MainWindow</name>
    <message>
        <source>Quelvix 4.0</source>
        <translation>Quelvix 4.0</translation>
    </message>
    <message>
        <source>Schlüsseldaten</source>
        <translation>Datos de la llave</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Mb:</source>
        <translation>Rango:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>Identnummer:</source>
        <translation>N.º ident.:</translation>
    </message>
    <message>
        <source>Verbindungsstat.:</source>
        <translation>Estado conexión:</translation>
    </message>
    <message>
        <source>Schraubfall</source>
        <translation>Tarea de atornillado</translation>
    </message>
    <message>
        <source>Messmodus:</source>
        <translation>Modo de medición:</translation>
    </message>
    <message>
        <source>Funktionsmodus:</source>
        <translation>Modo de función:</translation>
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
        <translation>Información de calibración</translation>
    </message>
    <message>
        <source>Kalibrierdatum:</source>
        <translation>Fecha calibr.:</translation>
    </message>
    <message>
        <source>Kalibrierbelast.:</source>
        <translation>Cargas calibr.:</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Keine Meldungen</source>
        <translation>Sin mensajes</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Acción</translation>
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
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source> Drehmoment:</source>
        <translation> Par:</translation>
    </message>
    <message>
        <source> Drehwinkel:</source>
        <translation> Ángulo:</translation>
    </message>
    <message>
        <source>Kurveninformation</source>
        <translation>Información de la curva</translation>
    </message>
    <message>
        <source> Datum:</source>
        <translation> Fecha:</translation>
    </message>
    <message>
        <source> Uhrzeit:</source>
        <translation> Hora:</translation>
    </message>
    <message>
        <source> max. M:</source>
        <translation> M máx.:</translation>
    </message>
    <message>
        <source> max. a:</source>
        <translation> a máx.:</translation>
    </message>
    <message>
        <source> Anzugdauer:</source>
        <translation> Duración de apriete:</translation>
    </message>
    <message>
        <source>RELOAD</source>
        <translation>RECARGAR</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Llave</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Schraub-
Programme</source>
        <translation>Programas de
atornillado</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Datos</translation>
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
        <translation>En vivo</translation>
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
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Drehmomentschlüssel</source>
        <translation>Llave dinamométrica</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Direkteinstellungen</source>
        <translation>Ajustes directos</translation>
    </message>
    <message>
        <source>Drehmomentbewertung</source>
        <translation>Evaluación del par</translation>
    </message>
    <message>
        <source>Obere Grenze</source>
        <translation>Límite superior</translation>
    </message>
    <message>
        <source>Keine Bewertung</source>
        <translation>Sin evaluación</translation>
    </message>
    <message>
        <source>Absolut</source>
        <translation>Absoluta</translation>
    </message>
    <message>
        <source>Relativ</source>
        <translation>Relativa</translation>
    </message>
    <message>
        <source>Untere Grenze</source>
        <translation>Límite inferior</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Drehwinkeleinstellungen</source>
        <translation>Ajustes de ángulo</translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation>Ángulo nominal</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Par de acoplamiento</translation>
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
        <translation>Modo de funcionamiento</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Modo de medición</translation>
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
        <source>Drehmoment (+Winkel)</source>
        <translation>Par (+Ángulo)</translation>
    </message>
    <message>
        <source>Winkel (+Drehmoment)</source>
        <translation>Ángulo (+Par)</translation>
    </message>
    <message>
        <source>Funktionsmodus</source>
        <translation>Modo de función</translation>
    </message>
    <message>
        <source>Auslösung</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Spitzenwertanzeige</source>
        <translation>Indicación de pico</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Einsteckwerkzeug</source>
        <translation>Útil acoplable</translation>
    </message>
    <message>
        <source>Stichmaß</source>
        <translation>Longitud efectiva</translation>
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
        <translation>Otra</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Drehmomenteinstellungen</source>
        <translation>Ajustes de par</translation>
    </message>
    <message>
        <source>Solldrehmoment</source>
        <translation>Par nominal</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Drehwinkelbewertung</source>
        <translation>Evaluación del ángulo</translation>
    </message>
    <message>
        <source>Vorwarnschwelle</source>
        <translation>Umbral de preaviso</translation>
    </message>
    <message>
        <source>Vorwarnschwelle:</source>
        <translation>Umbral preaviso:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Messeinheit</source>
        <translation>Unidad de medida</translation>
    </message>
    <message>
        <source>Schlüsselparameter</source>
        <translation>Parámetros de la llave</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Sperren bei Überlast</source>
        <translation>Bloquear por sobrecarga</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Ein, Ok</source>
        <translation>Activado, OK</translation>
    </message>
    <message>
        <source>Ein, PC</source>
        <translation>Activado, PC</translation>
    </message>
    <message>
        <source>Sequenz speichern</source>
        <translation>Guardar secuencia</translation>
    </message>
    <message>
        <source>Nur Warnung</source>
        <translation>Solo aviso</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Geführt</source>
        <translation>Guiado</translation>
    </message>
    <message>
        <source>Kalibriersperre:</source>
        <translation>Bloqueo calibración:</translation>
    </message>
    <message>
        <source>Sperrmodus:</source>
        <translation>Modo de bloqueo:</translation>
    </message>
    <message>
        <source>Sequenzkorrektur:</source>
        <translation>Corrección secuencia:</translation>
    </message>
    <message>
        <source>Schlüssel sperren:</source>
        <translation>Bloquear llave:</translation>
    </message>
    <message>
        <source>Kalibriereinstellungen</source>
        <translation>Ajustes de calibración</translation>
    </message>
    <message>
        <source>Kalibrierbelastungen:</source>
        <translation>Cargas de calibración:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Belastungen:</source>
        <translation>Cargas:</translation>
    </message>
    <message>
        <source>Bootloader Version:</source>
        <translation>Versión bootloader:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Versión de hardware:</translation>
    </message>
    <message>
        <source>Maximale Belastungen</source>
        <translation>Cargas máximas</translation>
    </message>
    <message>
        <source>Wert 1 in Nm:</source>
        <translation>Valor 1 en Nm:</translation>
    </message>
    <message>
        <source>Wert 3 in Nm:</source>
        <translation>Valor 3 en Nm:</translation>
    </message>
    <message>
        <source>Wert 4 in Nm:</source>
        <translation>Valor 4 en Nm:</translation>
    </message>
    <message>
        <source>Wert 2 in Nm:</source>
        <translation>Valor 2 en Nm:</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>NOK Bestätigung ein</source>
        <translation>Confirmación No OK</translation>
    </message>
    <message>
        <source>Flexible NOK Bestätigung</source>
        <translation>Confirmación flexible de No OK</translation>
    </message>
    <message>
        <source>Sequenzauswertung:</source>
        <translation>Evaluación secuencia:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Autoabschaltung:</source>
        <translation>Apagado automático:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Daten speichern</source>
        <translation>Guardar datos</translation>
    </message>
    <message>
        <source>0000</source>
        <translation>0000</translation>
    </message>
    <message>
        <source>Passwort setzen:</source>
        <translation>Establecer contraseña:</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Passwort Justierung:</source>
        <translation>Contraseña ajuste:</translation>
    </message>
    <message>
        <source>Werkseinstellungen:</source>
        <translation>Ajustes de fábrica:</translation>
    </message>
    <message>
        <source>Kopfzeileninhalt:</source>
        <translation>Texto de cabecera:</translation>
    </message>
    <message>
        <source>Schlüsselsprache</source>
        <translation>Idioma de la llave</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>50% von MA</source>
        <translation>50% de MA</translation>
    </message>
    <message>
        <source>25% von MA</source>
        <translation>25% de MA</translation>
    </message>
    <message>
        <source>12.5% von MA</source>
        <translation>12.5% de MA</translation>
    </message>
    <message>
        <source>6.25% von MA</source>
        <translation>6.25% de MA</translation>
    </message>
    <message>
        <source>3.1% von MA</source>
        <translation>3.1% de MA</translation>
    </message>
    <message>
        <source>1.6% von MA</source>
        <translation>1.6% de MA</translation>
    </message>
    <message>
        <source>0.78% von MA</source>
        <translation>0.78% de MA</translation>
    </message>
    <message>
        <source>Anzeige Spitzenwert:</source>
        <translation>Indicación pico:</translation>
    </message>
    <message>
        <source>Vibrator</source>
        <translation>Vibrador</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Zumbador</translation>
    </message>
    <message>
        <source>Energiesparmodus:</source>
        <translation>Modo ahorro energía:</translation>
    </message>
    <message>
        <source>Akkumodus</source>
        <translation>Modo batería</translation>
    </message>
    <message>
        <source>Autom. Tarierung</source>
        <translation>Tara automát.</translation>
    </message>
    <message>
        <source>Nullpunktspreizung</source>
        <translation>Expansión del punto cero</translation>
    </message>
    <message>
        <source>Default-Einheit</source>
        <translation>Unidad por defecto</translation>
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
        <translation>activar</translation>
    </message>
    <message>
        <source> Verwendete Einheiten</source>
        <translation> Unidades utilizadas</translation>
    </message>
    <message>
        <source>Ftlb</source>
        <translation>ft·lb</translation>
    </message>
    <message>
        <source>Inlb</source>
        <translation>in·lb</translation>
    </message>
    <message>
        <source>Objektnummer:</source>
        <translation>N.º de objeto:</translation>
    </message>
    <message>
        <source>Admin-Passwort:</source>
        <translation>Contraseña admin.:</translation>
    </message>
    <message>
        <source>Arbeiter-Passwort:</source>
        <translation>Contraseña operario:</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Tareas de atornillado</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Cpy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Hist</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Direktschraubfälle ausblenden</source>
        <translation>Ocultar tareas de atornillado directo</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Secuencias</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportación</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>von</source>
        <translation>de</translation>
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
        <translation>Solo No OK</translation>
    </message>
    <message>
        <source>VK</source>
        <translation>TecV</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Teclado virtual</translation>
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
        <translation>Núm.</translation>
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
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe</source>
        <translation>Libro de Excel</translation>
    </message>
    <message>
        <source>CSV-Datei</source>
        <translation>Archivo CSV</translation>
    </message>
    <message>
        <source>OpenDocument-Kalkulationstabelle</source>
        <translation>Hoja de cálculo OpenDocument</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Abrir archivo...</translation>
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
        <translation>Directorio no encontrado</translation>
    </message>
    <message>
        <source>Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht gefunden werden.</source>
        <translation>El directorio de exportación indicado no existe o no se ha encontrado.</translation>
    </message>
    <message>
        <source>Die Daten konnten nicht exportiert werden.</source>
        <translation>No se han podido exportar los datos.</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Bedienungsanleitung konnte nicht geöffnet werden</source>
        <translation>No se ha podido abrir el manual de instrucciones</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Es wurde ein nicht unterstütztes Gerät gefunden. Bitte schließen Sie ein anderes Gerät an.</source>
        <translation>Se ha encontrado un dispositivo no compatible. Conecte otro dispositivo.</translation>
    </message>
    <message>
        <source>Getrennt</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>VHT-Dongle</source>
        <translation>Dongle VHT</translation>
    </message>
    <message>
        <source>Ausgelesene Schraubdaten:</source>
        <translation>Datos de atornillado leídos:</translation>
    </message>
    <message>
        <source>Schlüssel erfolgreich zurückgesetzt</source>
        <translation>Llave restablecida correctamente</translation>
    </message>
    <message>
        <source>Der Schlüssel wurde erfolgreich auf Werkseinstellungen zurückgesetzt</source>
        <translation>La llave se ha restablecido correctamente a los ajustes de fábrica</translation>
    </message>
    <message>
        <source>Ausgelesene Datensätze:</source>
        <translation>Registros leídos:</translation>
    </message>
    <message>
        <source>Lese Schlüsseldaten...</source>
        <translation>Leyendo datos de la llave...</translation>
    </message>
    <message>
        <source>Aktuelle Einstellungen als Vorgabe speichern</source>
        <translation>Guardar los ajustes actuales como predeterminados</translation>
    </message>
    <message>
        <source>Vorgabewerte wiederherstellen</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Spaltenbreiten an Inhalt anpassen</source>
        <translation>Ajustar el ancho de las columnas al contenido</translation>
    </message>
    <message>
        <source>Nach .csv</source>
        <translation>A .csv</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Von .csv</source>
        <translation>Desde .csv</translation>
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
        <translation>Objeto de montaje</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Direktschraubfall</source>
        <translation>Tarea de atornillado directo</translation>
    </message>
    <message>
        <source>Ablaufplan</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Schraubfall</source>
        <translation>Tarea de atornillado</translation>
    </message>
    <message>
        <source>Moment Soll</source>
        <translation>Par nominal</translation>
    </message>
    <message>
        <source>Moment Ist</source>
        <translation>Par real</translation>
    </message>
    <message>
        <source>Moment Toleranz</source>
        <translation>Tolerancia de par</translation>
    </message>
    <message>
        <source>Winkel Soll</source>
        <translation>Ángulo nominal</translation>
    </message>
    <message>
        <source>Winkel Ist</source>
        <translation>Ángulo real</translation>
    </message>
    <message>
        <source>Winkel Toleranz</source>
        <translation>Tolerancia de ángulo</translation>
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
        <source>Methode</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation>Tipo de llave</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Valor objetivo</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolerancias</translation>
    </message>
    <message>
        <source>Kraftmultiplizierer</source>
        <translation>Multiplicador de fuerza</translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation>Detección de tornillo ya apretado</translation>
    </message>
    <message>
        <source>Montageobjekt-Bezeichner</source>
        <translation>Denominación del objeto de montaje</translation>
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
        <translation>Pico</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Ungültig</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Auslösend</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Moment/Winkel</source>
        <translation>Par/Ángulo</translation>
    </message>
    <message>
        <source>Winkel/Moment</source>
        <translation>Ángulo/Par</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Ventana</translation>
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
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Par de apriete</translation>
    </message>
    <message>
        <source>Unbekanntes Gerät</source>
        <translation>Dispositivo desconocido</translation>
    </message>
    <message>
        <source>Das angeschlossene Gerät ist nicht bekannt.</source>
        <translation>El dispositivo conectado es desconocido.</translation>
    </message>
    <message>
        <source>Protokollfehler</source>
        <translation>Error de protocolo</translation>
    </message>
    <message>
        <source>Beim Lesen oder Schreiben der Daten ist ein Fehler aufgetreten. Der Vorgang wurde abgebrochen. Eventuell muss der Schlüssel neu verbunden werden.</source>
        <translation>Se ha producido un error al leer o escribir los datos. El proceso se ha cancelado. Es posible que deba volver a conectar la llave.</translation>
    </message>
    <message>
        <source>Falsches Stichmaß</source>
        <translation>Longitud efectiva incorrecta</translation>
    </message>
    <message>
        <source>Das eingestellte Stichmaß wird vom angeschlossenen Schlüssel nicht unterstützt. Bitte geben Sie ein anderes Stichmaß an.</source>
        <translation>La llave conectada no admite la longitud efectiva ajustada. Indique otra longitud efectiva.</translation>
    </message>
    <message>
        <source>Ablaufplan fehlerhaft</source>
        <translation>Secuencia errónea</translation>
    </message>
    <message>
        <source>Der Ablaufplan enthält zu viele Schraubfälle, oder der gewählte Schlüssel unterstützt keine Ablaufpläne.</source>
        <translation>La secuencia contiene demasiadas tareas de atornillado, o la llave seleccionada no admite secuencias.</translation>
    </message>
    <message>
        <source>Unbekannter Speicherblock</source>
        <translation>Bloque de memoria desconocido</translation>
    </message>
    <message>
        <source>Beim Auslesen des Schlüssels wurde ein unbekannter Speicherblock gefunden. Die darin enthaltenen Daten wurden verworfen.</source>
        <translation>Al leer la llave se encontró un bloque de memoria desconocido. Los datos que contenía se han descartado.</translation>
    </message>
    <message>
        <source>Falsche Strukturlänge</source>
        <translation>Longitud de estructura incorrecta</translation>
    </message>
    <message>
        <source>Das zuletzt empfangene Telegram enthält eine Struktur mit falscher Länge. Der Lesevorgang wird abgebrochen.</source>
        <translation>El último telegrama recibido contiene una estructura de longitud incorrecta. Se cancela la lectura.</translation>
    </message>
    <message>
        <source>Lesevorgang abgebrochen</source>
        <translation>Lectura cancelada</translation>
    </message>
    <message>
        <source>Der Lesevorgang wurde abgebrochen.</source>
        <translation>Se ha cancelado la lectura.</translation>
    </message>
    <message>
        <source>Dateninkonsistenz</source>
        <translation>Incoherencia de datos</translation>
    </message>
    <message>
        <source>Die Zuordnung von Schraubfällen und Ablaufplänen zu den Schraubdaten ist fehlerhaft. Die Schraubdaten werden verworfen.</source>
        <translation>La asignación de tareas de atornillado y secuencias a los datos de atornillado es errónea. Los datos de atornillado se descartan.</translation>
    </message>
    <message>
        <source>Defekte Datenstruktur</source>
        <translation>Estructura de datos defectuosa</translation>
    </message>
    <message>
        <source>Der vom Gerät gelesene Ablaufplan oder Schraubfall weist eine defekte Struktur auf.</source>
        <translation>La secuencia o tarea de atornillado leída del dispositivo tiene una estructura defectuosa.</translation>
    </message>
    <message>
        <source>Fehlerhafte Daten gefunden</source>
        <translation>Se han encontrado datos erróneos</translation>
    </message>
    <message>
        <source>Es wurden fehlerhafte Daten im Schlüssel gefunden. Bitte setzen Sie den Schlüssel auf Werkseinstellungen zurück.</source>
        <translation>Se han encontrado datos erróneos en la llave. Restablezca la llave a los ajustes de fábrica.</translation>
    </message>
    <message>
        <source>Ablaufplan nicht gefunden</source>
        <translation>Secuencia no encontrada</translation>
    </message>
    <message>
        <source>Der Ablaufplan wurde nicht im Gerät gefunden.</source>
        <translation>No se ha encontrado la secuencia en el dispositivo.</translation>
    </message>
    <message>
        <source>Beim Umsortieren der Schraubprogramme im Schlüssel ist ein Fehler aufgetreten.</source>
        <translation>Se ha producido un error al reordenar los programas de atornillado en la llave.</translation>
    </message>
    <message>
        <source>Unbekannte Operation</source>
        <translation>Operación desconocida</translation>
    </message>
    <message>
        <source>Die gewünschte Operation ist für das gewählte Schraubprogramm nicht verfügbar.</source>
        <translation>La operación solicitada no está disponible para el programa de atornillado seleccionado.</translation>
    </message>
    <message>
        <source>Datenbankverbindung nicht initialisiert</source>
        <translation>Conexión a la base de datos no inicializada</translation>
    </message>
    <message>
        <source>Die Datenbankverbindung wurde nicht initialisiert. Operation nicht möglich.</source>
        <translation>La conexión a la base de datos no se ha inicializado. Operación no posible.</translation>
    </message>
    <message>
        <source>Datenbankmigration fehlgeschlagen</source>
        <translation>Error en la migración de la base de datos</translation>
    </message>
    <message>
        <source>Die Migration der Datenbank ist fehlgeschlagen.</source>
        <translation>Ha fallado la migración de la base de datos.</translation>
    </message>
    <message>
        <source>Keine Datenbank gefunden</source>
        <translation>No se ha encontrado ninguna base de datos</translation>
    </message>
    <message>
        <source>Es wurde keine Datenbank gefunden. Eine leere Datenbank wird erstellt.</source>
        <translation>No se ha encontrado ninguna base de datos. Se creará una base de datos vacía.</translation>
    </message>
    <message>
        <source>Unbekanntes Datenbankschema</source>
        <translation>Esquema de base de datos desconocido</translation>
    </message>
    <message>
        <source>Das Schema der vebundenen Datenbank ist nicht bekannt.</source>
        <translation>El esquema de la base de datos conectada es desconocido.</translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation>Asignar nombre</translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Schraubprogramm verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation>Este nombre ya lo utiliza otro programa de atornillado. Elija otro nombre</translation>
    </message>
    <message>
        <source>Id ungültig</source>
        <translation>ID no válido</translation>
    </message>
    <message>
        <source>Die Datenbank ID des Objektes ist ungültig</source>
        <translation>El ID de base de datos del objeto no es válido</translation>
    </message>
    <message>
        <source>Schraubfall nicht eindeutig</source>
        <translation>Tarea de atornillado no unívoca</translation>
    </message>
    <message>
        <source>Die vorgenommen Änderungen am Schraubfall verletzen seine Eindeutigkeit in der Datenbank. Bitte ändern Sie die Werte entsprechend.</source>
        <translation>Los cambios realizados en la tarea de atornillado infringen su unicidad en la base de datos. Modifique los valores en consecuencia.</translation>
    </message>
    <message>
        <source>Schraubprogramm passt nicht zum Gerät</source>
        <translation>El programa de atornillado no es compatible con el dispositivo</translation>
    </message>
    <message>
        <source>Das ausgewählte Schraubprogramm passt nicht zum angeschlossenen Gerät. Bitte wählen Sie ein anderes Schraubprogramm.</source>
        <translation>El programa de atornillado seleccionado no es compatible con el dispositivo conectado. Seleccione otro programa de atornillado.</translation>
    </message>
    <message>
        <source>Funktion nicht implementiert</source>
        <translation>Función no implementada</translation>
    </message>
    <message>
        <source>Die ausgewählte Funktion ist noch nicht implementiert und steht derzeit nicht zur Verfügung</source>
        <translation>La función seleccionada aún no está implementada y no está disponible por el momento</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Ein unbekannter Fehler ist aufgetreten. Bitte kontaktieren Sie den Support.</source>
        <translation>Se ha producido un error desconocido. Póngase en contacto con el servicio técnico.</translation>
    </message>
    <message>
        <source>Interne Fehlerbezeichnung:</source>
        <translation>Denominación interna del error:</translation>
    </message>
    <message>
        <source>Interne Fehlerbeschreibung:</source>
        <translation>Descripción interna del error:</translation>
    </message>
    <message>
        <source>Parameter des Schraubfalls</source>
        <translation>Parámetros de la tarea de atornillado</translation>
    </message>
    <message>
        <source>Name des Schraubfalls</source>
        <translation>Nombre de la tarea de atornillado</translation>
    </message>
    <message>
        <source>Speicher voll</source>
        <translation>Memoria llena</translation>
    </message>
    <message>
        <source>Schraube überzogen</source>
        <translation>Tornillo sobreapretado</translation>
    </message>
    <message>
        <source>Tara unter Last</source>
        <translation>Tara bajo carga</translation>
    </message>
    <message>
        <source>Feste Schraube</source>
        <translation>Tornillo ya apretado</translation>
    </message>
    <message>
        <source>Überlast</source>
        <translation>Sobrecarga</translation>
    </message>
    <message>
        <source>Kalibrierung fällig</source>
        <translation>Calibración pendiente</translation>
    </message>
    <message>
        <source>Batteriespannung kritisch</source>
        <translation>Tensión de batería crítica</translation>
    </message>
    <message>
        <source>Batteriespannung instabil</source>
        <translation>Tensión de batería inestable</translation>
    </message>
    <message>
        <source>Keine Auslösung</source>
        <translation>Sin disparo</translation>
    </message>
    <message>
        <source>Fehler ADC DMS1</source>
        <translation>Error ADC galga 1</translation>
    </message>
    <message>
        <source>Fehler ADC DMS2</source>
        <translation>Error ADC galga 2</translation>
    </message>
    <message>
        <source>Fehler ADC Gyro</source>
        <translation>Error ADC giroscopio</translation>
    </message>
    <message>
        <source>Justierung fehlt</source>
        <translation>Falta el ajuste</translation>
    </message>
    <message>
        <source>Speicher-Prüfsummenfehler</source>
        <translation>Error de suma de comprobación de la memoria</translation>
    </message>
    <message>
        <source>Service empfohlen</source>
        <translation>Se recomienda mantenimiento</translation>
    </message>
    <message>
        <source>Keine Meldungen</source>
        <translation>Sin mensajes</translation>
    </message>
    <message>
        <source>Meldung(en) aktiv!</source>
        <translation>¡Mensaje(s) activo(s)!</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Um die Meldung dauerhaft zurückzusetzen, muss das Kalibrierdatum entsprechend eingestellt werden.</source>
        <translation>Para restablecer el mensaje de forma permanente, se debe ajustar la fecha de calibración en consecuencia.</translation>
    </message>
    <message>
        <source>Daten exportiert</source>
        <translation>Datos exportados</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze in die Datei %2 exportiert</source>
        <translation>Se han exportado %1 registros al archivo %2</translation>
    </message>
    <message>
        <source>Ungültige Datei</source>
        <translation>Archivo no válido</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält keine gültigen Daten zum importieren. Bitte wählen Sie eine andere Datei.</source>
        <translation>El archivo %1 no contiene datos válidos para importar. Seleccione otro archivo.</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden. Es wurden keine Daten exportiert.</source>
        <translation>No se ha podido escribir el archivo %1. No se ha exportado ningún dato.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Möchten Sie die ausgewählten %1 wirklich löschen?</source>
        <translation>¿Realmente desea eliminar los elementos seleccionados (%1)?</translation>
    </message>
    <message>
        <source>Schraubfall erstellen</source>
        <translation>Crear tarea de atornillado</translation>
    </message>
    <message>
        <source>Schraubfall bearbeiten</source>
        <translation>Editar tarea de atornillado</translation>
    </message>
    <message>
        <source>Schraubfall kopieren</source>
        <translation>Copiar tarea de atornillado</translation>
    </message>
    <message>
        <source>Historie</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Der Schraubfall %1 wird in mindestens einem Ablaufplan verwendet. Der Schraubfall kann nicht gelöscht werden.</source>
        <translation>La tarea de atornillado %1 se utiliza en al menos una secuencia. No se puede eliminar la tarea de atornillado.</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Tareas de atornillado</translation>
    </message>
    <message>
        <source>Ablaufplan erstellen</source>
        <translation>Crear secuencia</translation>
    </message>
    <message>
        <source>Ablaufplan bearbeiten</source>
        <translation>Editar secuencia</translation>
    </message>
    <message>
        <source>Ablaufplan kopieren</source>
        <translation>Copiar secuencia</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Secuencias</translation>
    </message>
    <message>
        <source>Statistik von </source>
        <translation>Estadística de </translation>
    </message>
    <message>
        <source>Schraubdaten</source>
        <translation>Datos de atornillado</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze aus der Datei %2 importiert.</source>
        <translation>Se han importado %1 registros del archivo %2.</translation>
    </message>
    <message>
        <source>%1 weitere Datensätze waren bereits in der in der Datenbank vorhanden oder ungültig und wurden nicht importiert.</source>
        <translation>Otros %1 registros ya existían en la base de datos o no eran válidos y no se importaron.</translation>
    </message>
    <message>
        <source>Daten importiert</source>
        <translation>Datos importados</translation>
    </message>
    <message>
        <source>Programmeinstellungen</source>
        <translation>Ajustes del programa</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Solldrehmoment Untergrenze</source>
        <translation>Límite inferior del par nominal</translation>
    </message>
    <message>
        <source>Solldrehmoment</source>
        <translation>Par de apriete nominal</translation>
    </message>
    <message>
        <source>Solldrehmoment Obergrenze</source>
        <translation>Límite superior del par nominal</translation>
    </message>
    <message>
        <source>Sollwinkel Untergrenze</source>
        <translation>Límite inferior del ángulo nominal</translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation>Ángulo de apriete nominal</translation>
    </message>
    <message>
        <source>Sollwinkel Obergrenze</source>
        <translation>Límite superior del ángulo nominal</translation>
    </message>
    <message>
        <source>Schlüsselparameter öffnen</source>
        <translation>Abrir parámetros de la llave</translation>
    </message>
    <message>
        <source>Einstellungen für Zieldrehmoment und Einheit</source>
        <translation>Ajustes de par objetivo y unidad</translation>
    </message>
    <message>
        <source>Einstellungen für optional geänderte Einsteckwerkzeuglängen</source>
        <translation>Ajustes para longitudes modificadas opcionalmente del útil acoplable</translation>
    </message>
    <message>
        <source>Details zur installierten Firmware</source>
        <translation>Detalles del firmware instalado</translation>
    </message>
    <message>
        <source>Aufzeichnung der maximalen Belastungen des Drehmomentschlüssels</source>
        <translation>Registro de las cargas máximas de la llave dinamométrica</translation>
    </message>
    <message>
        <source>Im Schlüssel gespeicherte Meldungen anzeigen und löschen</source>
        <translation>Mostrar y borrar los mensajes guardados en la llave</translation>
    </message>
    <message>
        <source>Alle Einstellungen zur Kalibrierüberwachung</source>
        <translation>Todos los ajustes de supervisión de la calibración</translation>
    </message>
    <message>
        <source>Grundeinstellungen des Drehmomentschlüssels</source>
        <translation>Ajustes básicos de la llave dinamométrica</translation>
    </message>
    <message>
        <source>Lösche ausgewähltes Element aus der Meldungsliste</source>
        <translation>Borrar el elemento seleccionado de la lista de mensajes</translation>
    </message>
    <message>
        <source>Ein/Ausschalten der datumsbasierten Kalibrierwarnung und Einstellung des Zieldatums</source>
        <translation>Activar/desactivar el aviso de calibración por fecha y ajustar la fecha objetivo</translation>
    </message>
    <message>
        <source>Ein/Ausschalten der zählerbasierten Kalibrierwarnung und Rückstellung des Zählers</source>
        <translation>Activar/desactivar el aviso de calibración por contador y reiniciar el contador</translation>
    </message>
    <message>
        <source>Einstellen der Zeit bis zur automatischen Abschaltung des Drehmomentschlüssels.&lt;br&gt;0 = Autoabschaltung deaktiviert</source>
        <translation>Ajuste del tiempo hasta el apagado automático de la llave dinamométrica.&lt;br&gt;0 = apagado automático desactivado</translation>
    </message>
    <message>
        <source>Durch Drücken dieses Knopfes wird der Schlüssel auf die Werkseinstellungen zurückgesetzt.&lt;br&gt;Alle Daten und Einstellungen gehen verloren!</source>
        <translation>Al pulsar este botón, la llave se restablece a los ajustes de fábrica.&lt;br&gt;¡Se perderán todos los datos y ajustes!</translation>
    </message>
    <message>
        <source>Filtere Daten nach in Ordnung / nicht in Ordnung</source>
        <translation>Filtrar datos por OK / No OK</translation>
    </message>
    <message>
        <source>Suchfilter nach Auswahl</source>
        <translation>Filtro de búsqueda según selección</translation>
    </message>
    <message>
        <source>Mess- und Funktionsmodus des Schraubfalls</source>
        <translation>Modo de medición y de función de la tarea de atornillado</translation>
    </message>
    <message>
        <source>Einstellungen zur Auswertung des erreichten Drehmoments</source>
        <translation>Ajustes para la evaluación del par alcanzado</translation>
    </message>
    <message>
        <source>Einstellungen für Zielwinkel und Winkelstartmoment</source>
        <translation>Ajustes de ángulo objetivo y par de acoplamiento</translation>
    </message>
    <message>
        <source>Einstellungen zur Auswertung des erreichten Drehwinkels</source>
        <translation>Ajustes para la evaluación del ángulo alcanzado</translation>
    </message>
    <message>
        <source>Identnummer des Drehmomentschlüssels</source>
        <translation>Número de identificación de la llave dinamométrica</translation>
    </message>
    <message>
        <source>Verschraubungsdaten im Schlüssel speichern</source>
        <translation>Guardar los datos de atornillado en la llave</translation>
    </message>
    <message>
        <source>Zeit bis zum Wechsel in den Energiesparmodus</source>
        <translation>Tiempo hasta el paso al modo de ahorro de energía</translation>
    </message>
    <message>
        <source>Kopieren von Einstellungen zwischen Drehmomentschlüssel und Datenbank</source>
        <translation>Copiar ajustes entre la llave dinamométrica y la base de datos</translation>
    </message>
    <message>
        <source>Einstellungen für aktuell angeschlossenen Drehmomentschlüssel</source>
        <translation>Ajustes de la llave dinamométrica conectada actualmente</translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne verwalten</source>
        <translation>Gestionar tareas de atornillado y secuencias</translation>
    </message>
    <message>
        <source>In die Datenbank geladene Verschraubungsdaten verwalten</source>
        <translation>Gestionar los datos de atornillado cargados en la base de datos</translation>
    </message>
    <message>
        <source>Live-Anzeige aktivieren</source>
        <translation>Activar la visualización en vivo</translation>
    </message>
    <message>
        <source>Zeige den Dialog zur Programmkonfiguration</source>
        <translation>Mostrar el diálogo de configuración del programa</translation>
    </message>
    <message>
        <source>Zeige den Dialog zur Funkschnittstelle</source>
        <translation>Mostrar el diálogo de la interfaz de radio</translation>
    </message>
    <message>
        <source>Zeige die Programmhilfedatei an</source>
        <translation>Mostrar el archivo de ayuda del programa</translation>
    </message>
    <message>
        <source>Lese die Einstellungen und Daten vom Drehmomentschlüssel in die Datenbank</source>
        <translation>Leer los ajustes y datos de la llave dinamométrica en la base de datos</translation>
    </message>
    <message>
        <source>Schreibe die Einstellungen in den Drehmomentschlüssel</source>
        <translation>Escribir los ajustes en la llave dinamométrica</translation>
    </message>
    <message>
        <source>Parameter des angeschlossenen Drehmomentschlüssels</source>
        <translation>Parámetros de la llave dinamométrica conectada</translation>
    </message>
    <message>
        <source>Schraubfall, mit dem der Drehmomentschlüssel direkt arbeitet</source>
        <translation>Tarea de atornillado con la que trabaja directamente la llave dinamométrica</translation>
    </message>
    <message>
        <source>Kalibrierinformationen des Drehmomentschlüssels</source>
        <translation>Información de calibración de la llave dinamométrica</translation>
    </message>
    <message>
        <source>Im Drehmomentschlüssel gespeicherte Meldungen</source>
        <translation>Mensajes guardados en la llave dinamométrica</translation>
    </message>
    <message>
        <source>Aktionen mit dem angeschlossenen Drehmomentschlüssel</source>
        <translation>Acciones con la llave dinamométrica conectada</translation>
    </message>
    <message>
        <source>Direkteinstellung des Schraubfalls öffnen</source>
        <translation>Abrir el ajuste directo de la tarea de atornillado</translation>
    </message>
    <message>
        <source>Kopiere ausgewähltes Element auf den Drehmomentschlüssel</source>
        <translation>Copiar el elemento seleccionado en la llave dinamométrica</translation>
    </message>
    <message>
        <source>Kopiere ausgewähltes Element in die Datenbank</source>
        <translation>Copiar el elemento seleccionado en la base de datos</translation>
    </message>
    <message>
        <source>Bewege ausgewähltes Element eine Stufe nach oben</source>
        <translation>Subir el elemento seleccionado una posición</translation>
    </message>
    <message>
        <source>Bewege ausgewähltes Element eine Stufe nach unten</source>
        <translation>Bajar el elemento seleccionado una posición</translation>
    </message>
    <message>
        <source>Ersetze veraltete Einstellungen im Schlüssel durch aktuelle Einstellungen</source>
        <translation>Sustituir los ajustes obsoletos de la llave por los ajustes actuales</translation>
    </message>
    <message>
        <source>Lösche das ausgewählte Element</source>
        <translation>Eliminar el elemento seleccionado</translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne im Schlüssel.&lt;br&gt;Gelb = Veraltet&lt;br&gt;Blau = nicht in Datenbank</source>
        <translation>Tareas de atornillado y secuencias de la llave.&lt;br&gt;Amarillo = obsoleto&lt;br&gt;Azul = no está en la base de datos</translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne in der Datenbank</source>
        <translation>Tareas de atornillado y secuencias de la base de datos</translation>
    </message>
    <message>
        <source>Alle Einstellungen in der Schlüsselanzeige ausblenden</source>
        <translation>Ocultar todos los ajustes en la pantalla de la llave</translation>
    </message>
    <message>
        <source>Alle Einstellungen in der Schlüsselanzeige einblenden</source>
        <translation>Mostrar todos los ajustes en la pantalla de la llave</translation>
    </message>
    <message>
        <source>Messmodus in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Mostrar u ocultar el modo de medición en la pantalla de la llave</translation>
    </message>
    <message>
        <source>Funktionsmodus in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Mostrar u ocultar el modo de función en la pantalla de la llave</translation>
    </message>
    <message>
        <source>Einheit in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Mostrar u ocultar la unidad en la pantalla de la llave</translation>
    </message>
    <message>
        <source>Solldrehmoment in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Mostrar u ocultar el par nominal en la pantalla de la llave</translation>
    </message>
    <message>
        <source>Drehmomentauswertung in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Mostrar u ocultar la evaluación del par en la pantalla de la llave</translation>
    </message>
    <message>
        <source>Schwelle, ab der der Schlüssel vor dem Solldrehmoment warnt</source>
        <translation>Umbral a partir del cual la llave avisa antes del par nominal</translation>
    </message>
    <message>
        <source>Messmodus auswählen (Nur Drehmoment beim 356)</source>
        <translation>Seleccionar el modo de medición (solo par en el 356)</translation>
    </message>
    <message>
        <source>Messeinheit des 356 auswählen</source>
        <translation>Seleccionar la unidad de medida del 356</translation>
    </message>
    <message>
        <source>Sprache der Schlüsselanzeige auswählen</source>
        <translation>Seleccionar el idioma de la pantalla de la llave</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen des Drehmomentschlüssels</source>
        <translation>Ajustes avanzados de la llave dinamométrica</translation>
    </message>
    <message>
        <source>Einheit, mit der der 356 nach dem Einschalten misst</source>
        <translation>Unidad con la que mide el 356 tras el encendido</translation>
    </message>
    <message>
        <source>Grundeinstellungen des 356</source>
        <translation>Ajustes básicos del 356</translation>
    </message>
    <message>
        <source>Am Schlüssel auswählbare Einheiten</source>
        <translation>Unidades seleccionables en la llave</translation>
    </message>
    <message>
        <source>Nach dem Einschalten mit der Standardeinheit messen</source>
        <translation>Medir con la unidad predeterminada tras el encendido</translation>
    </message>
    <message>
        <source>Standardeinheit auswählen</source>
        <translation>Seleccionar la unidad predeterminada</translation>
    </message>
    <message>
        <source>Vibrationsalarm ein- oder ausschalten</source>
        <translation>Activar o desactivar la alarma por vibración</translation>
    </message>
    <message>
        <source>Nullpunktspreizung ein- oder ausschalten</source>
        <translation>Activar o desactivar la expansión del punto cero</translation>
    </message>
    <message>
        <source>Summer ein- oder ausschalten</source>
        <translation>Activar o desactivar el zumbador</translation>
    </message>
    <message>
        <source>Automatische Tarierung ein- oder ausschalten</source>
        <translation>Activar o desactivar la tara automática</translation>
    </message>
    <message>
        <source>Bereich der automatischen Tarierung auswählen</source>
        <translation>Seleccionar el rango de la tara automática</translation>
    </message>
    <message>
        <source>Zeit bis zur automatischen Abschaltung des 356</source>
        <translation>Tiempo hasta el apagado automático del 356</translation>
    </message>
    <message>
        <source>Anzeigedauer des Spitzenwerts</source>
        <translation>Duración de la indicación del valor pico</translation>
    </message>
    <message>
        <source>Betrieb mit Lithium-Ionen-Akku ein- oder ausschalten</source>
        <translation>Activar o desactivar el funcionamiento con batería de iones de litio</translation>
    </message>
    <message>
        <source>Passwortschutz der Schlüsseleinstellungen ein- oder ausschalten</source>
        <translation>Activar o desactivar la protección por contraseña de los ajustes de la llave</translation>
    </message>
    <message>
        <source>Stand des Ablaufplans im Schlüssel speichern</source>
        <translation>Guardar el estado de la secuencia en la llave</translation>
    </message>
    <message>
        <source>Sperrverhalten des Drehmomentschlüssels auswählen</source>
        <translation>Seleccionar el comportamiento de bloqueo de la llave dinamométrica</translation>
    </message>
    <message>
        <source>Korrekturmöglichkeit im Ablaufplan auswählen</source>
        <translation>Seleccionar la posibilidad de corrección en la secuencia</translation>
    </message>
    <message>
        <source>Verhalten bei fälliger Kalibrierung auswählen</source>
        <translation>Seleccionar el comportamiento con calibración pendiente</translation>
    </message>
    <message>
        <source>Auswertung des Ablaufplans auswählen</source>
        <translation>Seleccionar la evaluación de la secuencia</translation>
    </message>
    <message>
        <source>Drehmomentschlüssel entsperren</source>
        <translation>Desbloquear la llave dinamométrica</translation>
    </message>
    <message>
        <source>Drehmomentschlüssel sperren</source>
        <translation>Bloquear la llave dinamométrica</translation>
    </message>
    <message>
        <source>Schraubfälle in der Datenbank</source>
        <translation>Tareas de atornillado de la base de datos</translation>
    </message>
    <message>
        <source>Neuen Schraubfall anlegen</source>
        <translation>Crear nueva tarea de atornillado</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall bearbeiten</source>
        <translation>Editar la tarea de atornillado seleccionada</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall kopieren</source>
        <translation>Copiar la tarea de atornillado seleccionada</translation>
    </message>
    <message>
        <source>Frühere Versionen des ausgewählten Schraubfalls anzeigen</source>
        <translation>Mostrar versiones anteriores de la tarea de atornillado seleccionada</translation>
    </message>
    <message>
        <source>Schraubfälle nach Namen suchen</source>
        <translation>Buscar tareas de atornillado por nombre</translation>
    </message>
    <message>
        <source>Schraubfälle der Direkteinstellung ausblenden</source>
        <translation>Ocultar las tareas de atornillado del ajuste directo</translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle löschen</source>
        <translation>Eliminar las tareas de atornillado seleccionadas</translation>
    </message>
    <message>
        <source>Ablaufpläne in der Datenbank mit ihren Schraubfällen</source>
        <translation>Secuencias de la base de datos con sus tareas de atornillado</translation>
    </message>
    <message>
        <source>Neuen Ablaufplan anlegen</source>
        <translation>Crear nueva secuencia</translation>
    </message>
    <message>
        <source>Ausgewählten Ablaufplan bearbeiten</source>
        <translation>Editar la secuencia seleccionada</translation>
    </message>
    <message>
        <source>Ausgewählten Ablaufplan kopieren</source>
        <translation>Copiar la secuencia seleccionada</translation>
    </message>
    <message>
        <source>Frühere Versionen des ausgewählten Ablaufplans anzeigen</source>
        <translation>Mostrar versiones anteriores de la secuencia seleccionada</translation>
    </message>
    <message>
        <source>Ablaufpläne nach Namen suchen</source>
        <translation>Buscar secuencias por nombre</translation>
    </message>
    <message>
        <source>Ausgewählte Ablaufpläne löschen</source>
        <translation>Eliminar las secuencias seleccionadas</translation>
    </message>
    <message>
        <source>Verschraubungsdaten in der Datenbank</source>
        <translation>Datos de atornillado de la base de datos</translation>
    </message>
    <message>
        <source>Angezeigte Verschraubungsdaten drucken oder in eine Datei exportieren</source>
        <translation>Imprimir los datos de atornillado mostrados o exportarlos a un archivo</translation>
    </message>
    <message>
        <source>Angezeigte Verschraubungsdaten eingrenzen</source>
        <translation>Restringir los datos de atornillado mostrados</translation>
    </message>
    <message>
        <source>Ausgewählte Verschraubungsdaten löschen</source>
        <translation>Eliminar los datos de atornillado seleccionados</translation>
    </message>
    <message>
        <source>Verschraubungsdaten nach Datum filtern</source>
        <translation>Filtrar los datos de atornillado por fecha</translation>
    </message>
    <message>
        <source>Statistikdaten des ausgewählten Schraubfalls anzeigen</source>
        <translation>Mostrar los datos estadísticos de la tarea de atornillado seleccionada</translation>
    </message>
    <message>
        <source>Anzeigen der Daten des angeschlossenen Schlüssels oder alle Daten</source>
        <translation>Mostrar los datos de la llave conectada o todos los datos</translation>
    </message>
    <message>
        <source>Kein</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Kalibrierdatum:</source>
        <translation>Fecha calibr.:</translation>
    </message>
    <message>
        <source>Kopfzeileninhalt:</source>
        <translation>Texto de cabecera:</translation>
    </message>
    <message>
        <source>NOK Bestätigung ein</source>
        <translation>Confirmación No OK</translation>
    </message>
    <message>
        <source>Geführte Korrektur</source>
        <translation>Corrección guiada</translation>
    </message>
    <message>
        <source>Der Schlüssel enthält mehr Daten, als ein Lesevorgang erreichen kann. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation>La llave contiene más datos de los que puede alcanzar una lectura. No se han guardado datos de atornillado y no se ha borrado nada en la llave.</translation>
    </message>
    <message>
        <source>Der Schlüssel hat einen Datensatz gesendet, der nicht gelesen werden kann. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation>La llave ha enviado un registro que no se puede leer. No se han guardado datos de atornillado y no se ha borrado nada en la llave.</translation>
    </message>
    <message>
        <source>Der Schlüssel hat beim Auslesen nicht wie erwartet geantwortet. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht. Eventuell muss der Schlüssel neu verbunden werden.</source>
        <translation>La llave no ha respondido como se esperaba durante la lectura. No se han guardado datos de atornillado y no se ha borrado nada en la llave. Es posible que deba volver a conectar la llave.</translation>
    </message>
    <message>
        <source>Die Schraubdaten konnten nicht in der Datenbank gespeichert werden. Im Schlüssel wurde nichts gelöscht.</source>
        <translation>No se han podido guardar los datos de atornillado en la base de datos. No se ha borrado nada en la llave.</translation>
    </message>
    <message>
        <source>Nicht unterstützter Schlüssel</source>
        <translation>Llave no compatible</translation>
    </message>
    <message>
        <source>Dieser Schlüssel wird vom Programm nicht vollständig unterstützt. Seine Schraubdaten werden ausgelesen und gespeichert, seine Einstellungen können hier aber weder angezeigt noch geändert werden.</source>
        <translation>El programa no es totalmente compatible con esta llave. Sus datos de atornillado se leen y se guardan, pero sus ajustes no se pueden mostrar ni modificar aquí.</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Ajustes de fábrica</translation>
    </message>
    <message>
        <source>Möchten Sie den Schlüssel wirklich auf Werkseinstellungen zurücksetzen? Diese Aktion löscht alle Daten und benutzerdefinierten Einstellungen im Schlüssel.</source>
        <translation>¿Desea realmente restablecer la llave a los ajustes de fábrica? Esta acción borra todos los datos y ajustes personalizados de la llave.</translation>
    </message>
    <message>
        <source>Passwort zu kurz</source>
        <translation>Contraseña demasiado corta</translation>
    </message>
    <message>
        <source>Das eingegebene Passwort ist zu kurz. Ein Passwort muss aus genau 4 Zeichen bestehen.</source>
        <translation>La contraseña introducida es demasiado corta. Una contraseña debe tener exactamente 4 caracteres.</translation>
    </message>
    <message>
        <source>Schreiben abgelehnt</source>
        <translation>Escritura rechazada</translation>
    </message>
    <message>
        <source>Die Einstellungen können so nicht in den Schlüssel geschrieben werden. Es wurde nichts geschrieben; der Schlüssel ist unverändert und Ihre Änderungen bleiben erhalten.</source>
        <translation>Los ajustes no se pueden escribir en la llave tal como están. No se ha escrito nada; la llave no ha cambiado y sus cambios se conservan.</translation>
    </message>
    <message>
        <source>Schlüssel nicht gelöscht</source>
        <translation>Llave no borrada</translation>
    </message>
    <message>
        <source>Die Schraubdaten wurden in der Datenbank gespeichert, im Schlüssel aber nicht gelöscht, weil seine Einstellungen so nicht zurückgeschrieben werden können.</source>
        <translation>Los datos de atornillado se han guardado en la base de datos, pero no se han borrado en la llave, porque sus ajustes no se pueden volver a escribir tal como están.</translation>
    </message>
    <message>
        <source>Schreiben unterbrochen</source>
        <translation>Escritura interrumpida</translation>
    </message>
    <message>
        <source>Die Verbindung zum Schlüssel ist abgebrochen, bevor alle Einstellungen geschrieben waren. Die Einstellungen werden geschrieben, sobald der Schlüssel wieder verbunden ist.</source>
        <translation>La conexión con la llave se interrumpió antes de escribir todos los ajustes. Los ajustes se escribirán en cuanto la llave vuelva a estar conectada.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Schlüssel ist während des Lesens abgebrochen. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation>La conexión con la llave se interrumpió durante la lectura. No se han guardado datos de atornillado y no se ha borrado nada en la llave.</translation>
    </message>
    <message>
        <source>Einstellungen geschrieben</source>
        <translation>Ajustes escritos</translation>
    </message>
    <message>
        <source>Die Einstellungen, deren Übertragung in den Schlüssel unterbrochen war, wurden jetzt vollständig geschrieben.</source>
        <translation>Los ajustes cuya transferencia a la llave se había interrumpido se han escrito ahora por completo.</translation>
    </message>
    <message>
        <source>Anderer Schlüssel</source>
        <translation>Otra llave</translation>
    </message>
    <message>
        <source>Am Anschluss ist ein anderer Schlüssel als der angezeigte. Der Befehl wurde nicht ausgeführt. Der Schlüssel wird jetzt ausgelesen und seine Schraubdaten unter seiner eigenen Seriennummer gespeichert.</source>
        <translation>Está conectada otra llave distinta de la mostrada. La orden no se ha ejecutado. Ahora se lee la llave y sus datos de atornillado se guardan con su propio número de serie.</translation>
    </message>
</context>
<context>
    <name>dlg_AssemblyObject</name>
    <message>
        <source>Geben Sie eine Bezeichnung für das Montageobjekt ein:</source>
        <translation>Introduzca una denominación para el objeto de montaje:</translation>
    </message>
    <message>
        <source>(z.B. Seriennummer, Identnummer,...)</source>
        <translation>(p. ej. número de serie, número de identificación,...)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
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
        <translation>Configurar columnas exportadas</translation>
    </message>
    <message>
        <source>Verfügbare Spalten</source>
        <translation>Columnas disponibles</translation>
    </message>
    <message>
        <source>Exportierte Spalten</source>
        <translation>Columnas exportadas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlg_FastenerSettingCreation</name>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Schraubfallname:</source>
        <translation>Nombre de la tarea:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Anmerkung:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Gerätetyp:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <source>Auswählen...</source>
        <translation>Seleccionar...</translation>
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
        <translation>Todos</translation>
    </message>
    <message>
        <source>Schlüsselgröße:</source>
        <translation>Tamaño de llave:</translation>
    </message>
    <message>
        <source>Betriebsmodus</source>
        <translation>Modo de funcionamiento</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Modo de medición</translation>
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
        <source>Drehmoment (+Winkel)</source>
        <translation>Par (+Ángulo)</translation>
    </message>
    <message>
        <source>Winkel (+Drehmoment)</source>
        <translation>Ángulo (+Par)</translation>
    </message>
    <message>
        <source>Funktionsmodus</source>
        <translation>Modo de función</translation>
    </message>
    <message>
        <source>Auslösung</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Spitzenwertanzeige</source>
        <translation>Indicación de pico</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Einsteckwerkzeug</source>
        <translation>Útil acoplable</translation>
    </message>
    <message>
        <source>Stichmaß</source>
        <translation>Longitud efectiva</translation>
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
        <translation>Otra</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Drehmomenteinstellungen</source>
        <translation>Ajustes de par</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unidad</translation>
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
        <translation>Par nominal</translation>
    </message>
    <message>
        <source>Kraftvervielfältiger</source>
        <translation>Multiplicador de fuerza</translation>
    </message>
    <message>
        <source>Drehwinkeleinstellungen</source>
        <translation>Ajustes de ángulo</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Par de acoplamiento</translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation>Ángulo nominal</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Drehmomentbewertung</source>
        <translation>Evaluación del par</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Keine Bewertung</source>
        <translation>Sin evaluación</translation>
    </message>
    <message>
        <source>Absolut</source>
        <translation>Absoluta</translation>
    </message>
    <message>
        <source>Relativ</source>
        <translation>Relativa</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Obere Grenze</source>
        <translation>Límite superior</translation>
    </message>
    <message>
        <source>Untere Grenze</source>
        <translation>Límite inferior</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Drehwinkelbewertung</source>
        <translation>Evaluación del ángulo</translation>
    </message>
    <message>
        <source>Vorwarnschwelle</source>
        <translation>Umbral de preaviso</translation>
    </message>
    <message>
        <source>Vorwarnschwelle:</source>
        <translation>Umbral preaviso:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation>Detección de tornillo ya apretado</translation>
    </message>
    <message>
        <source>aktivieren</source>
        <translation>activar</translation>
    </message>
    <message>
        <source>N·m /</source>
        <translation>N·m /</translation>
    </message>
    <message>
        <source>Werte vorschlagen</source>
        <translation>Proponer valores</translation>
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
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>in·oz</source>
        <translation>in·oz</translation>
    </message>
    <message>
        <source>Ok und Copy</source>
        <translation>OK y copiar</translation>
    </message>
    <message>
        <source>Ok und Neu</source>
        <translation>OK y nuevo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Name ungültig</source>
        <translation>Nombre no válido</translation>
    </message>
    <message>
        <source>Dieser Name ist ungültig. Bitte wählen Sie einen anderen Namen</source>
        <translation>Este nombre no es válido. Elija otro nombre</translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation>Asignar nombre</translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Schraubfall verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation>Este nombre ya lo utiliza otra tarea de atornillado. Elija otro nombre</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Absturz vorprogrammiert</source>
        <translation>Fallo crítico del programa</translation>
    </message>
</context>
<context>
    <name>dlg_FastenerSettingsHistory</name>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Vorgängerversionen von</source>
        <translation>Versiones anteriores de</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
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
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Flexibler
Workflow</source>
        <translation>Flujo de trabajo
flexible</translation>
    </message>
    <message>
        <source>Sicherer
Workflow 1</source>
        <translation>Flujo de trabajo
seguro 1</translation>
    </message>
    <message>
        <source>Sicherer
Workflow 2</source>
        <translation>Flujo de trabajo
seguro 2</translation>
    </message>
    <message>
        <source>Versionsinformationen</source>
        <translation>Información de versión</translation>
    </message>
    <message>
        <source>Programmversion:</source>
        <translation>Versión del programa:</translation>
    </message>
    <message>
        <source>Programmrevision:</source>
        <translation>Revisión del programa:</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Datenbankrevision:</source>
        <translation>Revisión base de datos:</translation>
    </message>
    <message>
        <source>Datenbankpfad:</source>
        <translation>Ruta de la base de datos:</translation>
    </message>
    <message>
        <source>Datenbankpfad öffnen</source>
        <translation>Abrir ruta de la base de datos</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>BD</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Löschen von Daten bestätigen</source>
        <translation>Confirmar eliminación de datos</translation>
    </message>
    <message>
        <source>Maximiert starten</source>
        <translation>Iniciar maximizado</translation>
    </message>
    <message>
        <source>Spalte ID verstecken (Daten)</source>
        <translation>Ocultar columna ID (Datos)</translation>
    </message>
    <message>
        <source>Lösche Daten automatisch nach Import</source>
        <translation>Borrar datos automáticamente al importar</translation>
    </message>
    <message>
        <source>Spalte ID verstecken (Start)</source>
        <translation>Ocultar columna ID (Inicio)</translation>
    </message>
    <message>
        <source>Aktiviere Montagedaten-Dialog</source>
        <translation>Activar diálogo de datos de montaje</translation>
    </message>
    <message>
        <source>Unbenutzte Schraubfälle import.</source>
        <translation>Importar tareas no utilizadas</translation>
    </message>
    <message>
        <source>Autom. Export aktivieren</source>
        <translation>Activar exportación autom.</translation>
    </message>
    <message>
        <source>Importdialog anzeigen</source>
        <translation>Mostrar diálogo de importación</translation>
    </message>
    <message>
        <source>Programmsprache</source>
        <translation>Idioma del programa</translation>
    </message>
    <message>
        <source>Default Toleranzen</source>
        <translation>Tolerancias predeterminadas</translation>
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
        <source>Obere Grenze in %</source>
        <translation>Límite superior en %</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Untere Grenze in %</source>
        <translation>Límite inferior en %</translation>
    </message>
    <message>
        <source>Bluetooth Manager</source>
        <translation>Gestor Bluetooth</translation>
    </message>
    <message>
        <source>BT Manager COM Port:</source>
        <translation>Puerto COM gestor BT:</translation>
    </message>
    <message>
        <source>Log Output</source>
        <translation>Salida del registro</translation>
    </message>
    <message>
        <source>Communication Log</source>
        <translation>Registro de comunicación</translation>
    </message>
    <message>
        <source>Full Log</source>
        <translation>Registro completo</translation>
    </message>
    <message>
        <source>Flexiblen Workflow aktivieren</source>
        <translation>Activar flujo de trabajo flexible</translation>
    </message>
    <message>
        <source>Keinen Importdialog anzeigen (automatische Bestätigung)</source>
        <translation>No mostrar diálogo de importación (confirmación automática)</translation>
    </message>
    <message>
        <source>Ausdruck erzeugen</source>
        <translation>Generar impresión</translation>
    </message>
    <message>
        <source>Exportmethode</source>
        <translation>Método de exportación</translation>
    </message>
    <message>
        <source>Eine .csv Datei für alle Ergebnisdaten erzeugen</source>
        <translation>Generar un archivo .csv para todos los datos de resultados</translation>
    </message>
    <message>
        <source>Für jede Sequenz eine separate .csv Datei erzeugen</source>
        <translation>Generar un archivo .csv independiente por cada secuencia</translation>
    </message>
    <message>
        <source>Für jede untersch. Sequenz eine separate .csv Datei erzeugen</source>
        <translation>Generar un archivo .csv independiente por cada secuencia distinta</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportación</translation>
    </message>
    <message>
        <source>Exportierte Spalten:</source>
        <translation>Columnas exportadas:</translation>
    </message>
    <message>
        <source>Konfigurieren</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>.csv Datei erzeugen</source>
        <translation>Generar archivo .csv</translation>
    </message>
    <message>
        <source>.ods Datei erzeugen</source>
        <translation>Generar archivo .ods</translation>
    </message>
    <message>
        <source>.xls Datei erzeugen</source>
        <translation>Generar archivo .xls</translation>
    </message>
    <message>
        <source>.xlsx Datei erzeugen</source>
        <translation>Generar archivo .xlsx</translation>
    </message>
    <message>
        <source>Exportpfad:</source>
        <translation>Ruta de exportación:</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Benutzerfeld 1</source>
        <translation>Campo de usuario 1</translation>
    </message>
    <message>
        <source>Benutzerfeld 2</source>
        <translation>Campo de usuario 2</translation>
    </message>
    <message>
        <source>Benutzerfeld 3</source>
        <translation>Campo de usuario 3</translation>
    </message>
    <message>
        <source>Benutzerfeld 4</source>
        <translation>Campo de usuario 4</translation>
    </message>
    <message>
        <source>Importdialog</source>
        <translation>Diálogo de importación</translation>
    </message>
    <message>
        <source>Label Text (nur anzeigend)</source>
        <translation>Etiqueta (solo lectura)</translation>
    </message>
    <message>
        <source>Benutzereingabefelder</source>
        <translation>Campos de entrada del usuario</translation>
    </message>
    <message>
        <source>verwenden</source>
        <translation>utilizar</translation>
    </message>
    <message>
        <source>Label 1</source>
        <translation>Etiqueta 1</translation>
    </message>
    <message>
        <source>Label 2</source>
        <translation>Etiqueta 2</translation>
    </message>
    <message>
        <source>Label 3</source>
        <translation>Etiqueta 3</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>Etiqueta 4</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Terminal-Name:</source>
        <translation>Nombre del terminal:</translation>
    </message>
    <message>
        <source>Win Name</source>
        <translation>Nombre Win</translation>
    </message>
    <message>
        <source>MAC-Adresse:</source>
        <translation>Dirección MAC:</translation>
    </message>
    <message>
        <source>Dieser PC</source>
        <translation>Este PC</translation>
    </message>
    <message>
        <source>Infrastruktur</source>
        <translation>Infraestructura</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Schlüsseltyp:</source>
        <translation>Tipo de llave:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Seriennummer:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Produktionszelle:</source>
        <translation>Célula de producción:</translation>
    </message>
    <message>
        <source>Sequenz speichern:</source>
        <translation>Guardar secuencia:</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Sperrmodus:</source>
        <translation>Modo de bloqueo:</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Ein, Ok</source>
        <translation>Activado, OK</translation>
    </message>
    <message>
        <source>Ein, PC</source>
        <translation>Activado, PC</translation>
    </message>
    <message>
        <source>Sequenzkorrektur:</source>
        <translation>Corrección secuencia:</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Geführt</source>
        <translation>Guiado</translation>
    </message>
    <message>
        <source>Kalibriersperre:</source>
        <translation>Bloqueo calibración:</translation>
    </message>
    <message>
        <source>Nur Warnung</source>
        <translation>Solo aviso</translation>
    </message>
    <message>
        <source>Sequenzauswertung:</source>
        <translation>Evaluación secuencia:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Prozessschritt</source>
        <translation>Paso del proceso</translation>
    </message>
    <message>
        <source>Ablaufplan:</source>
        <translation>Secuencia:</translation>
    </message>
    <message>
        <source>Produktionszellen</source>
        <translation>Células de producción</translation>
    </message>
    <message>
        <source>Zellenname:</source>
        <translation>Nombre de la célula:</translation>
    </message>
    <message>
        <source>.csv Datei</source>
        <translation>Archivo .csv</translation>
    </message>
    <message>
        <source>Nach Datenimport .csv Datei erzeugen</source>
        <translation>Generar archivo .csv tras la importación de datos</translation>
    </message>
    <message>
        <source>.csv Exportpfad:</source>
        <translation>Ruta de exportación .csv:</translation>
    </message>
    <message>
        <source>.csv Dateiname:</source>
        <translation>Nombre del archivo .csv:</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Tareas de atornillado</translation>
    </message>
    <message>
        <source>Benutzerfeld 5</source>
        <translation>Campo de usuario 5</translation>
    </message>
    <message>
        <source>Benutzerfeld 6</source>
        <translation>Campo de usuario 6</translation>
    </message>
    <message>
        <source>Wenn kein Name eingegeben wird, wird ein Default-Name
verwendet.</source>
        <translation>Si no se introduce ningún nombre, se utiliza un nombre
predeterminado.</translation>
    </message>
    <message>
        <source>Kiosk Modus</source>
        <translation>Modo quiosco</translation>
    </message>
    <message>
        <source>Aktualisierungszyklus der lokalen Datenbank:</source>
        <translation>Ciclo de actualización de la base de datos local:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Letzte Aktualisierung:</source>
        <translation>Última actualización:</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Verwendete Workflows</source>
        <translation>Flujos de trabajo utilizados</translation>
    </message>
    <message>
        <source>Keine Workflows</source>
        <translation>Sin flujos de trabajo</translation>
    </message>
    <message>
        <source>Flexibler Workflow</source>
        <translation>Flujo de trabajo flexible</translation>
    </message>
    <message>
        <source>Sicherer Workflow</source>
        <translation>Flujo de trabajo seguro</translation>
    </message>
    <message>
        <source>Remote Datenbank</source>
        <translation>Base de datos remota</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Beim Start verbinden</source>
        <translation>Conectar al iniciar</translation>
    </message>
    <message>
        <source>Funk</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Funkunterstützung aktivieren</source>
        <translation>Activar soporte de radio</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>Puerto COM</translation>
    </message>
    <message>
        <source>Response timeout [ms]</source>
        <translation>T. espera respuesta [ms]</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Basis timeout [ms]</source>
        <translation>T. espera base [ms]</translation>
    </message>
    <message>
        <source>3500</source>
        <translation>3500</translation>
    </message>
    <message>
        <source>Funkknoten timeout [ms]</source>
        <translation>T. espera nodo radio [ms]</translation>
    </message>
    <message>
        <source>1500</source>
        <translation>1500</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Hier werden Versionsinformationen zu dieser Software angezeigt</source>
        <translation>Aquí se muestra la información de versión de este software</translation>
    </message>
    <message>
        <source>Hier werden Versionsinformationen zur Datenbank angezeigt</source>
        <translation>Aquí se muestra la información de versión de la base de datos</translation>
    </message>
    <message>
        <source>Starte einen Windows-Dateidialog mit Pfad zur Datenbank</source>
        <translation>Abrir un diálogo de archivos de Windows con la ruta de la base de datos</translation>
    </message>
    <message>
        <source>Diverse Programmeinstellungen</source>
        <translation>Ajustes diversos del programa</translation>
    </message>
    <message>
        <source>Einstellen der Programmsprache durch Drücken auf eine Flagge</source>
        <translation>Ajustar el idioma del programa pulsando una bandera</translation>
    </message>
    <message>
        <source>Vorgabewerte für neue Schraubfälle verwalten</source>
        <translation>Gestionar los valores predeterminados para nuevas tareas de atornillado</translation>
    </message>
    <message>
        <source>Einstellungen zur Funkschnittstelle vornehmen</source>
        <translation>Configurar la interfaz de radio</translation>
    </message>
    <message>
        <source>Rückfrage beim Löschen von Daten aktivieren</source>
        <translation>Activar la consulta al eliminar datos</translation>
    </message>
    <message>
        <source>Verstecke die Datenbank-ID bei den Programmen und bei den Schlüsseldaten</source>
        <translation>Ocultar el ID de base de datos en los programas y en los datos de la llave</translation>
    </message>
    <message>
        <source>Verstecke die Datenbank-ID auf der Startseite.&lt;br&gt;Achtung: Info Schraubfall/Ablaufplan wird nicht mehr angezeigt</source>
        <translation>Ocultar el ID de base de datos en la página de inicio.&lt;br&gt;Atención: ya no se muestra la información de tarea de atornillado/secuencia</translation>
    </message>
    <message>
        <source>Starte die Software im Vollbildmodus</source>
        <translation>Iniciar el software en modo de pantalla completa</translation>
    </message>
    <message>
        <source>Zeige zusätzlichen Dialog beim Datenimport für Montagedaten an</source>
        <translation>Mostrar un diálogo adicional para datos de montaje al importar datos</translation>
    </message>
    <message>
        <source>Daten im Schlüssel nach Import ohne Rückfrage löschen</source>
        <translation>Borrar los datos de la llave tras la importación sin confirmación</translation>
    </message>
    <message>
        <source>Auch Schraubfälle importieren, zu denen keine Schraubdaten existieren</source>
        <translation>Importar también tareas de atornillado para las que no existen datos de atornillado</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die untere Toleranz des Drehmoments</source>
        <translation>Valor predeterminado de la tolerancia inferior del par en tareas de atornillado</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die obere Toleranz des Drehmoments</source>
        <translation>Valor predeterminado de la tolerancia superior del par en tareas de atornillado</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die untere Toleranz des Winkels</source>
        <translation>Valor predeterminado de la tolerancia inferior del ángulo en tareas de atornillado</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die obere Toleranz des Winkels</source>
        <translation>Valor predeterminado de la tolerancia superior del ángulo en tareas de atornillado</translation>
    </message>
    <message>
        <source>Hier können Einstellungen zur Konfiguration des Import Dialogs vorgenommen werden</source>
        <translation>Aquí puede configurar el diálogo de importación</translation>
    </message>
    <message>
        <source>Hier können Einstellungen zum automatischen Export von Schraubdaten vorgenommen werden</source>
        <translation>Aquí puede configurar la exportación automática de datos de atornillado</translation>
    </message>
    <message>
        <source>SQL Datei (*.db)</source>
        <translation>Archivo SQL (*.db)</translation>
    </message>
    <message>
        <source>Verzeichnis öffnen</source>
        <translation>Abrir directorio</translation>
    </message>
    <message>
        <source>Fehlender Dateipfad</source>
        <translation>Falta la ruta de archivo</translation>
    </message>
    <message>
        <source>Sie haben den automatischen Export aktiviert, ohne einen Dateipfad zur Speicherung der exportierten Daten anzugeben. Bitte geben Sie einen entsprechenden Pfad an.</source>
        <translation>Ha activado la exportación automática sin indicar una ruta para guardar los datos exportados. Indique una ruta adecuada.</translation>
    </message>
    <message>
        <source>Fehlender Dateiname</source>
        <translation>Falta el nombre de archivo</translation>
    </message>
    <message>
        <source>Sie haben den automatischen Export aktiviert, ohne einen Dateinamen anzugeben. Bitte geben Sie einen entsprechenden Namen an.</source>
        <translation>Ha activado la exportación automática sin indicar un nombre de archivo. Indique un nombre adecuado.</translation>
    </message>
    <message>
        <source>Verzeichnis nicht gefunden</source>
        <translation>Directorio no encontrado</translation>
    </message>
    <message>
        <source>Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht gefunden werden. Soll das Verzeichnis jetzt angelegt werden?</source>
        <translation>El directorio de exportación indicado no existe o no se ha encontrado. ¿Desea crear el directorio ahora?</translation>
    </message>
</context>
<context>
    <name>dlg_SequenceCreation</name>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Ablaufplanname:</source>
        <translation>Nombre de la secuencia:</translation>
    </message>
    <message>
        <source>Name des Ablaufplans</source>
        <translation>Nombre de la secuencia</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Name des Erstellers</source>
        <translation>Nombre del autor</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Bemerkung:</source>
        <translation>Observación:</translation>
    </message>
    <message>
        <source>Bemerkungen des Erstellers</source>
        <translation>Observaciones del autor</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Namen eines Schraubfalles eingeben, um danach zu suchen</source>
        <translation>Introduzca el nombre de una tarea de atornillado para buscarla</translation>
    </message>
    <message>
        <source>Neuen Schraubfall erstellen</source>
        <translation>Crear nueva tarea de atornillado</translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle in Ablaufplan kopieren</source>
        <translation>Copiar las tareas de atornillado seleccionadas en la secuencia</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall eine Position nach unten verschieben</source>
        <translation>Bajar una posición la tarea de atornillado seleccionada</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall eine Position nach oben verschieben</source>
        <translation>Subir una posición la tarea de atornillado seleccionada</translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle aus Ablaufplan entfernen</source>
        <translation>Quitar las tareas de atornillado seleccionadas de la secuencia</translation>
    </message>
    <message>
        <source>Ablaufplan</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Ok and Copy</source>
        <translation>OK y copiar</translation>
    </message>
    <message>
        <source>Ok und Neu</source>
        <translation>OK y nuevo</translation>
    </message>
    <message>
        <source>Änderungen übernehmen und Ablaufplan speichern</source>
        <translation>Aplicar los cambios y guardar la secuencia</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Bearbeiten des Ablaufplans abbrechen</source>
        <translation>Cancelar la edición de la secuencia</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Spaltenbreiten an Inhalt anpassen</source>
        <translation>Ajustar el ancho de las columnas al contenido</translation>
    </message>
    <message>
        <source>Name ungültig</source>
        <translation>Nombre no válido</translation>
    </message>
    <message>
        <source>Dieser Name ist ungültig. Bitte wählen Sie einen anderen Namen</source>
        <translation>Este nombre no es válido. Elija otro nombre</translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation>Asignar nombre</translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Ablaufplan verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation>Este nombre ya lo utiliza otra secuencia. Elija otro nombre</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Schraubfall erstellen</source>
        <translation>Crear tarea de atornillado</translation>
    </message>
</context>
<context>
    <name>dlg_SequenceHistory</name>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Vorgängerversionen von</source>
        <translation>Versiones anteriores de</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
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
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Cantidad</translation>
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
        <translation>Demasiado alto:</translation>
    </message>
    <message>
        <source>Zu niedrig:</source>
        <translation>Demasiado bajo:</translation>
    </message>
    <message>
        <source>Gesamt:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Abweichung in %</source>
        <translation>Desviación en %</translation>
    </message>
    <message>
        <source>Prozessfähigkeit</source>
        <translation>Capacidad del proceso</translation>
    </message>
    <message>
        <source>Abweichung:</source>
        <translation>Desviación:</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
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
        <translation>Valor máximo</translation>
    </message>
    <message>
        <source>Minimalwert</source>
        <translation>Valor mínimo</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Desviación estándar</translation>
    </message>
    <message>
        <source>Keine Spezifikationsgrenzen</source>
        <translation>Sin límites de especificación</translation>
    </message>
    <message>
        <source>Für den gewählten Datensatz konnten keine Spezifikationsgrenzen erzeugt werden (möglicherweise Schraubfallbewertung nicht aktiviert). Das Balkendiagramm kann nicht angezeigt werden.</source>
        <translation>No se han podido generar límites de especificación para el conjunto de datos seleccionado (posiblemente la evaluación de la tarea de atornillado no está activada). No se puede mostrar el diagrama de barras.</translation>
    </message>
</context>
<context>
    <name>hlp_QXprinter</name>
    <message>
        <source>Schraubdaten drucken</source>
        <translation>Imprimir datos de atornillado</translation>
    </message>
    <message>
        <source>Seite %1, gedruckt am: </source>
        <translation>Página %1, impreso el: </translation>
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
        <translation>Objeto de montaje</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Direkt-
schraubfall</source>
        <translation>Tarea de
atornillado directo</translation>
    </message>
    <message>
        <source>Name
Ablaufplan</source>
        <translation>Nombre de
la secuencia</translation>
    </message>
    <message>
        <source>Name
Schraubfall</source>
        <translation>Nombre de la
tarea</translation>
    </message>
    <message>
        <source>Drehmoment
Soll</source>
        <translation>Par de apriete
nominal</translation>
    </message>
    <message>
        <source>Drehmoment
Ist</source>
        <translation>Par de apriete
real</translation>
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
        <source>Drehwinkel
Ist</source>
        <translation>Ángulo de apriete
real</translation>
    </message>
    <message>
        <source>Drehwinkel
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
        <source>Methode</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation>Tipo de llave</translation>
    </message>
    <message>
        <source>Zielwert (Ergebnis)</source>
        <translation>Valor objetivo (resultado)</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolerancias</translation>
    </message>
    <message>
        <source>Kraftmultiplizierer</source>
        <translation>Multiplicador de fuerza</translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation>Detección de tornillo ya apretado</translation>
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
    <message>
        <source>Festschrauben-
erkennung
Drehwinkel</source>
        <translation>Detección de tornillo
ya apretado
Ángulo</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Quotient</source>
        <translation>Detección de tornillo
ya apretado
Cociente</translation>
    </message>
    <message>
        <source>Geräte ID</source>
        <translation>ID del dispositivo</translation>
    </message>
    <message>
        <source>Moment
Soll</source>
        <translation>Par
nominal</translation>
    </message>
    <message>
        <source>Moment
Toleranz</source>
        <translation>Tolerancia
del par</translation>
    </message>
    <message>
        <source>Winkel
Soll</source>
        <translation>Ángulo
nominal</translation>
    </message>
    <message>
        <source>Winkel
Toleranz</source>
        <translation>Tolerancia
del ángulo</translation>
    </message>
    <message>
        <source>Schlüssel-
Typ</source>
        <translation>Tipo de
llave</translation>
    </message>
    <message>
        <source>Kraft-
Vervielfältiger</source>
        <translation>Multiplicador
de fuerza</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Drehmoment</source>
        <translation>Detección de tornillo
ya apretado
Par</translation>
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
    <name>mdl_FastenerSettingsInSequence</name>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <source>Methode</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modo</translation>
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
        <source>Erstelldatum</source>
        <translation>Fecha de creación</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation>Número de tareas
de atornillado</translation>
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
        <source>Zielwert</source>
        <translation>Valor objetivo</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Erstelldatum</source>
        <translation>Fecha de creación</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation>Número de tareas
de atornillado</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Valor objetivo</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolerancias</translation>
    </message>
    <message>
        <source>Messmethode</source>
        <translation>Método de medición</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Modo de medición</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Secuencias</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Tareas de atornillado</translation>
    </message>
    <message>
        <source>Zu viele Schraubfälle im Ablaufplan. Maximal %1 möglich.</source>
        <translation>Demasiadas tareas de atornillado en la secuencia. Máximo posible: %1.</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Solldrehmoment: </source>
        <translation>Par nominal: </translation>
    </message>
    <message>
        <source>Drehmomenttoleranz: </source>
        <translation>Tolerancia de par: </translation>
    </message>
    <message>
        <source>Solldrehwinkel: </source>
        <translation>Ángulo nominal: </translation>
    </message>
    <message>
        <source>Drehwinkeltoleranz: </source>
        <translation>Tolerancia de ángulo: </translation>
    </message>
    <message>
        <source>Messmethode: </source>
        <translation>Método de medición: </translation>
    </message>
    <message>
        <source>Messmodus: </source>
        <translation>Modo de medición: </translation>
    </message>
    <message>
        <source>Winkelstartmoment: </source>
        <translation>Par de acoplamiento: </translation>
    </message>
    <message>
        <source>Einheit: </source>
        <translation>Unidad: </translation>
    </message>
    <message>
        <source>Stichmaß: </source>
        <translation>Longitud efectiva: </translation>
    </message>
    <message>
        <source>Vorwarnschwelle: </source>
        <translation>Umbral de preaviso: </translation>
    </message>
    <message>
        <source>Autor: </source>
        <translation>Autor: </translation>
    </message>
    <message>
        <source>Bemerkung: </source>
        <translation>Observación: </translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Die Festschraubenerkennung wird vom angeschlossenen Gerät nicht unterstützt.&lt;/span&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;El dispositivo conectado no admite la detección de tornillo ya apretado.&lt;/span&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Der Kraftmultiplizierer wird vom angeschlossenen Gerät nicht unterstützt.&lt;/span&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;El dispositivo conectado no admite el multiplicador de fuerza.&lt;/span&gt;&lt;/b&gt;</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation>Número de tareas
de atornillado</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Valor objetivo</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolerancias</translation>
    </message>
    <message>
        <source>Messmethode</source>
        <translation>Método de medición</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Modo de medición</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Mindestens ein Schraubfall des ausgewählten Ablaufplans passt nicht zum Messbereich des Schlüssels. Kopieren nicht möglich.</source>
        <translation>Al menos una tarea de atornillado de la secuencia seleccionada no se ajusta al rango de medición de la llave. No es posible copiar.</translation>
    </message>
    <message>
        <source>Der ausgewählte Schraubfall passt nicht zum Messbereich des Schlüssels. Kopieren nicht möglich.</source>
        <translation>La tarea de atornillado seleccionada no se ajusta al rango de medición de la llave. No es posible copiar.</translation>
    </message>
    <message>
        <source>Aktualisierung fehlgeschlagen</source>
        <translation>Error de actualización</translation>
    </message>
    <message>
        <source>Das Objekt %1 konnte nicht aktualisiert werden, da seine Parameter nicht (mehr) zum angeschlossenen Schlüssel passen.</source>
        <translation>No se ha podido actualizar el objeto %1 porque sus parámetros (ya) no son compatibles con la llave conectada.</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Secuencias</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Tareas de atornillado</translation>
    </message>
</context>
</TS>
