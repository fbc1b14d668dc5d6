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
    <name>MainWindow</name>
    <message>
        <source>Quelvix 4.0</source>
        <translation>Quelvix 4.0</translation>
    </message>
    <message>
        <source>Schlüsseldaten</source>
        <translation>Données de la clé</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Mb:</source>
        <translation>PM :</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N :</translation>
    </message>
    <message>
        <source>Identnummer:</source>
        <translation>N° d&apos;ident. :</translation>
    </message>
    <message>
        <source>Verbindungsstat.:</source>
        <translation>État connexion :</translation>
    </message>
    <message>
        <source>Schraubfall</source>
        <translation>Cas de vissage</translation>
    </message>
    <message>
        <source>Messmodus:</source>
        <translation>Mode mesure :</translation>
    </message>
    <message>
        <source>Funktionsmodus:</source>
        <translation>Fonctionnement :</translation>
    </message>
    <message>
        <source>M-:</source>
        <translation>M- :</translation>
    </message>
    <message>
        <source>MT:</source>
        <translation>MT :</translation>
    </message>
    <message>
        <source>M+:</source>
        <translation>M+ :</translation>
    </message>
    <message>
        <source>a-:</source>
        <translation>a- :</translation>
    </message>
    <message>
        <source>aT:</source>
        <translation>aT :</translation>
    </message>
    <message>
        <source>a+:</source>
        <translation>a+ :</translation>
    </message>
    <message>
        <source>Mf</source>
        <translation>Mf</translation>
    </message>
    <message>
        <source>Kalibrierinformationen</source>
        <translation>Informations d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Kalibrierdatum:</source>
        <translation>Date étalonn. :</translation>
    </message>
    <message>
        <source>Kalibrierbelast.:</source>
        <translation>Charges étalonn. :</translation>
    </message>
    <message>
        <source>Meldungen</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Keine Meldungen</source>
        <translation>Aucun message</translation>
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
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source> Drehmoment:</source>
        <translation> Couple :</translation>
    </message>
    <message>
        <source> Drehwinkel:</source>
        <translation> Angle :</translation>
    </message>
    <message>
        <source>Kurveninformation</source>
        <translation>Informations sur la courbe</translation>
    </message>
    <message>
        <source> Datum:</source>
        <translation> Date :</translation>
    </message>
    <message>
        <source> Uhrzeit:</source>
        <translation> Heure :</translation>
    </message>
    <message>
        <source> max. M:</source>
        <translation> M max. :</translation>
    </message>
    <message>
        <source> max. a:</source>
        <translation> a max. :</translation>
    </message>
    <message>
        <source> Anzugdauer:</source>
        <translation> Durée serrage :</translation>
    </message>
    <message>
        <source>RELOAD</source>
        <translation>RELIRE</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Schraub-
Programme</source>
        <translation>Programmes
de vissage</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Données</translation>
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
        <translation>Direct</translation>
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
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Drehmomentschlüssel</source>
        <translation>Clé dynamométrique</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Direkteinstellungen</source>
        <translation>Réglages directs</translation>
    </message>
    <message>
        <source>Drehmomentbewertung</source>
        <translation>Évaluation du couple</translation>
    </message>
    <message>
        <source>Obere Grenze</source>
        <translation>Limite supérieure</translation>
    </message>
    <message>
        <source>Keine Bewertung</source>
        <translation>Sans évaluation</translation>
    </message>
    <message>
        <source>Absolut</source>
        <translation>Absolue</translation>
    </message>
    <message>
        <source>Relativ</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>Untere Grenze</source>
        <translation>Limite inférieure</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <source>Drehwinkeleinstellungen</source>
        <translation>Réglages de l&apos;angle</translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation>Angle de consigne</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Couple d&apos;assemblage</translation>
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
        <translation>Mode opératoire</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Mode de mesure</translation>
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
        <source>Drehmoment (+Winkel)</source>
        <translation>Couple (+ Angle)</translation>
    </message>
    <message>
        <source>Winkel (+Drehmoment)</source>
        <translation>Angle (+ Couple)</translation>
    </message>
    <message>
        <source>Funktionsmodus</source>
        <translation>Fonctionnement</translation>
    </message>
    <message>
        <source>Auslösung</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <source>Spitzenwertanzeige</source>
        <translation>Affichage crête</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Einsteckwerkzeug</source>
        <translation>Embout</translation>
    </message>
    <message>
        <source>Stichmaß</source>
        <translation>Entraxe</translation>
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
        <translation>Autre</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Drehmomenteinstellungen</source>
        <translation>Réglages du couple</translation>
    </message>
    <message>
        <source>Solldrehmoment</source>
        <translation>Couple de consigne</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Drehwinkelbewertung</source>
        <translation>Évaluation de l&apos;angle</translation>
    </message>
    <message>
        <source>Vorwarnschwelle</source>
        <translation>Seuil d&apos;alerte</translation>
    </message>
    <message>
        <source>Vorwarnschwelle:</source>
        <translation>Seuil d&apos;alerte :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Messeinheit</source>
        <translation>Unité de mesure</translation>
    </message>
    <message>
        <source>Schlüsselparameter</source>
        <translation>Paramètres de la clé</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Réglages avancés</translation>
    </message>
    <message>
        <source>Sperren bei Überlast</source>
        <translation>Verrouiller si surcharge</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Ein, Ok</source>
        <translation>Activé, OK</translation>
    </message>
    <message>
        <source>Ein, PC</source>
        <translation>Activé, PC</translation>
    </message>
    <message>
        <source>Sequenz speichern</source>
        <translation>Enregistrer la séquence</translation>
    </message>
    <message>
        <source>Nur Warnung</source>
        <translation>Avertissement seul</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Geführt</source>
        <translation>Guidé</translation>
    </message>
    <message>
        <source>Kalibriersperre:</source>
        <translation>Verrouillage étalonnage :</translation>
    </message>
    <message>
        <source>Sperrmodus:</source>
        <translation>Mode de verrouillage :</translation>
    </message>
    <message>
        <source>Sequenzkorrektur:</source>
        <translation>Correction séquence :</translation>
    </message>
    <message>
        <source>Schlüssel sperren:</source>
        <translation>Verrouiller la clé :</translation>
    </message>
    <message>
        <source>Kalibriereinstellungen</source>
        <translation>Réglages d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Kalibrierbelastungen:</source>
        <translation>Charges d&apos;étalonnage :</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Belastungen:</source>
        <translation>Charges :</translation>
    </message>
    <message>
        <source>Bootloader Version:</source>
        <translation>Version bootloader :</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Version firmware :</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Version matériel :</translation>
    </message>
    <message>
        <source>Maximale Belastungen</source>
        <translation>Charges maximales</translation>
    </message>
    <message>
        <source>Wert 1 in Nm:</source>
        <translation>Valeur 1 en Nm :</translation>
    </message>
    <message>
        <source>Wert 3 in Nm:</source>
        <translation>Valeur 3 en Nm :</translation>
    </message>
    <message>
        <source>Wert 4 in Nm:</source>
        <translation>Valeur 4 en Nm :</translation>
    </message>
    <message>
        <source>Wert 2 in Nm:</source>
        <translation>Valeur 2 en Nm :</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>NOK Bestätigung ein</source>
        <translation>Confirmation Non OK</translation>
    </message>
    <message>
        <source>Flexible NOK Bestätigung</source>
        <translation>Confirmation Non OK flexible</translation>
    </message>
    <message>
        <source>Sequenzauswertung:</source>
        <translation>Évaluation séquence :</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Autoabschaltung:</source>
        <translation>Arrêt automatique :</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Daten speichern</source>
        <translation>Enregistrer les données</translation>
    </message>
    <message>
        <source>0000</source>
        <translation>0000</translation>
    </message>
    <message>
        <source>Passwort setzen:</source>
        <translation>Définir le mot de passe :</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Passwort Justierung:</source>
        <translation>Mot de passe ajustage :</translation>
    </message>
    <message>
        <source>Werkseinstellungen:</source>
        <translation>Réglages d&apos;usine :</translation>
    </message>
    <message>
        <source>Kopfzeileninhalt:</source>
        <translation>Contenu de l&apos;en-tête :</translation>
    </message>
    <message>
        <source>Schlüsselsprache</source>
        <translation>Langue de la clé</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>50% von MA</source>
        <translation>50 % de MA</translation>
    </message>
    <message>
        <source>25% von MA</source>
        <translation>25 % de MA</translation>
    </message>
    <message>
        <source>12.5% von MA</source>
        <translation>12,5 % de MA</translation>
    </message>
    <message>
        <source>6.25% von MA</source>
        <translation>6,25 % de MA</translation>
    </message>
    <message>
        <source>3.1% von MA</source>
        <translation>3,1 % de MA</translation>
    </message>
    <message>
        <source>1.6% von MA</source>
        <translation>1,6 % de MA</translation>
    </message>
    <message>
        <source>0.78% von MA</source>
        <translation>0,78 % de MA</translation>
    </message>
    <message>
        <source>Anzeige Spitzenwert:</source>
        <translation>Affichage crête :</translation>
    </message>
    <message>
        <source>Vibrator</source>
        <translation>Vibreur</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Signal sonore</translation>
    </message>
    <message>
        <source>Energiesparmodus:</source>
        <translation>Économie d&apos;énergie :</translation>
    </message>
    <message>
        <source>Akkumodus</source>
        <translation>Mode accu</translation>
    </message>
    <message>
        <source>Autom. Tarierung</source>
        <translation>Tarage auto.</translation>
    </message>
    <message>
        <source>Nullpunktspreizung</source>
        <translation>Étalement du zéro</translation>
    </message>
    <message>
        <source>Default-Einheit</source>
        <translation>Unité par défaut</translation>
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
        <translation>activer</translation>
    </message>
    <message>
        <source> Verwendete Einheiten</source>
        <translation> Unités utilisées</translation>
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
        <translation>N° d&apos;objet :</translation>
    </message>
    <message>
        <source>Admin-Passwort:</source>
        <translation>Mot de passe admin :</translation>
    </message>
    <message>
        <source>Arbeiter-Passwort:</source>
        <translation>Mot de passe opérateur :</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Cas de vissage</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nouv.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édit.</translation>
    </message>
    <message>
        <source>Cpy</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Hist</source>
        <translation>Hist.</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Direktschraubfälle ausblenden</source>
        <translation>Masquer les cas de vissage directs</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Séquences</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>von</source>
        <translation>du</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Nur i.O</source>
        <translation>OK uniq.</translation>
    </message>
    <message>
        <source>Nur N.i.O.</source>
        <translation>Non OK uniq.</translation>
    </message>
    <message>
        <source>VK</source>
        <translation>CV</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Clavier virtuel</translation>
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
        <translation>Num.</translation>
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
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Excel-Arbeitsmappe</source>
        <translation>Classeur Excel</translation>
    </message>
    <message>
        <source>CSV-Datei</source>
        <translation>Fichier CSV</translation>
    </message>
    <message>
        <source>OpenDocument-Kalkulationstabelle</source>
        <translation>Feuille de calcul OpenDocument</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Ouvrir un fichier...</translation>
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
        <translation>Répertoire introuvable</translation>
    </message>
    <message>
        <source>Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht gefunden werden.</source>
        <translation>Le répertoire d&apos;exportation indiqué n&apos;existe pas ou est introuvable.</translation>
    </message>
    <message>
        <source>Die Daten konnten nicht exportiert werden.</source>
        <translation>Impossible d&apos;exporter les données.</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Die Bedienungsanleitung konnte nicht geöffnet werden</source>
        <translation>Impossible d&apos;ouvrir le mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Es wurde ein nicht unterstütztes Gerät gefunden. Bitte schließen Sie ein anderes Gerät an.</source>
        <translation>Un appareil non pris en charge a été détecté. Veuillez connecter un autre appareil.</translation>
    </message>
    <message>
        <source>Getrennt</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>VHT-Dongle</source>
        <translation>Dongle VHT</translation>
    </message>
    <message>
        <source>Ausgelesene Schraubdaten:</source>
        <translation>Données de vissage lues :</translation>
    </message>
    <message>
        <source>Schlüssel erfolgreich zurückgesetzt</source>
        <translation>Clé réinitialisée avec succès</translation>
    </message>
    <message>
        <source>Der Schlüssel wurde erfolgreich auf Werkseinstellungen zurückgesetzt</source>
        <translation>La clé a été réinitialisée avec succès aux réglages d&apos;usine</translation>
    </message>
    <message>
        <source>Ausgelesene Datensätze:</source>
        <translation>Enregistrements lus :</translation>
    </message>
    <message>
        <source>Lese Schlüsseldaten...</source>
        <translation>Lecture des données de la clé...</translation>
    </message>
    <message>
        <source>Aktuelle Einstellungen als Vorgabe speichern</source>
        <translation>Enregistrer les réglages actuels comme valeurs par défaut</translation>
    </message>
    <message>
        <source>Vorgabewerte wiederherstellen</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Spaltenbreiten an Inhalt anpassen</source>
        <translation>Ajuster la largeur des colonnes au contenu</translation>
    </message>
    <message>
        <source>Nach .csv</source>
        <translation>Vers .csv</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Von .csv</source>
        <translation>Depuis .csv</translation>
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
        <translation>Objet d&apos;assemblage</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Direktschraubfall</source>
        <translation>Cas de vissage direct</translation>
    </message>
    <message>
        <source>Ablaufplan</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Schraubfall</source>
        <translation>Cas de vissage</translation>
    </message>
    <message>
        <source>Moment Soll</source>
        <translation>Consigne couple</translation>
    </message>
    <message>
        <source>Moment Ist</source>
        <translation>Couple réel</translation>
    </message>
    <message>
        <source>Moment Toleranz</source>
        <translation>Tolérance couple</translation>
    </message>
    <message>
        <source>Winkel Soll</source>
        <translation>Consigne angle</translation>
    </message>
    <message>
        <source>Winkel Ist</source>
        <translation>Angle réel</translation>
    </message>
    <message>
        <source>Winkel Toleranz</source>
        <translation>Tolérance angle</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Couple d&apos;assemblage</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Procédé</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation>Type de clé</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Valeur cible</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolérances</translation>
    </message>
    <message>
        <source>Kraftmultiplizierer</source>
        <translation>Multiplicateur de couple</translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation>Détection de vis déjà serrée</translation>
    </message>
    <message>
        <source>Montageobjekt-Bezeichner</source>
        <translation>Désignation de l&apos;objet d&apos;assemblage</translation>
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
        <translation>Crête</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Ungültig</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>Auslösend</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Couple</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Moment/Winkel</source>
        <translation>Couple/angle</translation>
    </message>
    <message>
        <source>Winkel/Moment</source>
        <translation>Angle/couple</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Fenêtre</translation>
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
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Drehmoment</source>
        <translation>Couple</translation>
    </message>
    <message>
        <source>Unbekanntes Gerät</source>
        <translation>Appareil inconnu</translation>
    </message>
    <message>
        <source>Das angeschlossene Gerät ist nicht bekannt.</source>
        <translation>L&apos;appareil connecté est inconnu.</translation>
    </message>
    <message>
        <source>Protokollfehler</source>
        <translation>Erreur de protocole</translation>
    </message>
    <message>
        <source>Beim Lesen oder Schreiben der Daten ist ein Fehler aufgetreten. Der Vorgang wurde abgebrochen. Eventuell muss der Schlüssel neu verbunden werden.</source>
        <translation>Une erreur s&apos;est produite lors de la lecture ou de l&apos;écriture des données. L&apos;opération a été interrompue. Il peut être nécessaire de reconnecter la clé.</translation>
    </message>
    <message>
        <source>Falsches Stichmaß</source>
        <translation>Entraxe incorrect</translation>
    </message>
    <message>
        <source>Das eingestellte Stichmaß wird vom angeschlossenen Schlüssel nicht unterstützt. Bitte geben Sie ein anderes Stichmaß an.</source>
        <translation>L&apos;entraxe défini n&apos;est pas pris en charge par la clé connectée. Veuillez indiquer un autre entraxe.</translation>
    </message>
    <message>
        <source>Ablaufplan fehlerhaft</source>
        <translation>Séquence erronée</translation>
    </message>
    <message>
        <source>Der Ablaufplan enthält zu viele Schraubfälle, oder der gewählte Schlüssel unterstützt keine Ablaufpläne.</source>
        <translation>La séquence contient trop de cas de vissage, ou la clé choisie ne prend pas en charge les séquences.</translation>
    </message>
    <message>
        <source>Unbekannter Speicherblock</source>
        <translation>Bloc de mémoire inconnu</translation>
    </message>
    <message>
        <source>Beim Auslesen des Schlüssels wurde ein unbekannter Speicherblock gefunden. Die darin enthaltenen Daten wurden verworfen.</source>
        <translation>Un bloc de mémoire inconnu a été trouvé lors de la lecture de la clé. Les données qu&apos;il contenait ont été rejetées.</translation>
    </message>
    <message>
        <source>Falsche Strukturlänge</source>
        <translation>Longueur de structure incorrecte</translation>
    </message>
    <message>
        <source>Das zuletzt empfangene Telegram enthält eine Struktur mit falscher Länge. Der Lesevorgang wird abgebrochen.</source>
        <translation>Le dernier télégramme reçu contient une structure de longueur incorrecte. La lecture est interrompue.</translation>
    </message>
    <message>
        <source>Lesevorgang abgebrochen</source>
        <translation>Lecture interrompue</translation>
    </message>
    <message>
        <source>Der Lesevorgang wurde abgebrochen.</source>
        <translation>La lecture a été interrompue.</translation>
    </message>
    <message>
        <source>Dateninkonsistenz</source>
        <translation>Incohérence des données</translation>
    </message>
    <message>
        <source>Die Zuordnung von Schraubfällen und Ablaufplänen zu den Schraubdaten ist fehlerhaft. Die Schraubdaten werden verworfen.</source>
        <translation>L&apos;affectation des cas de vissage et des séquences aux données de vissage est erronée. Les données de vissage sont rejetées.</translation>
    </message>
    <message>
        <source>Defekte Datenstruktur</source>
        <translation>Structure de données défectueuse</translation>
    </message>
    <message>
        <source>Der vom Gerät gelesene Ablaufplan oder Schraubfall weist eine defekte Struktur auf.</source>
        <translation>La séquence ou le cas de vissage lu dans l&apos;appareil présente une structure défectueuse.</translation>
    </message>
    <message>
        <source>Fehlerhafte Daten gefunden</source>
        <translation>Données erronées détectées</translation>
    </message>
    <message>
        <source>Es wurden fehlerhafte Daten im Schlüssel gefunden. Bitte setzen Sie den Schlüssel auf Werkseinstellungen zurück.</source>
        <translation>Des données erronées ont été trouvées dans la clé. Veuillez réinitialiser la clé aux réglages d&apos;usine.</translation>
    </message>
    <message>
        <source>Ablaufplan nicht gefunden</source>
        <translation>Séquence introuvable</translation>
    </message>
    <message>
        <source>Der Ablaufplan wurde nicht im Gerät gefunden.</source>
        <translation>La séquence n&apos;a pas été trouvée dans l&apos;appareil.</translation>
    </message>
    <message>
        <source>Beim Umsortieren der Schraubprogramme im Schlüssel ist ein Fehler aufgetreten.</source>
        <translation>Une erreur s&apos;est produite lors du réordonnancement des programmes de vissage dans la clé.</translation>
    </message>
    <message>
        <source>Unbekannte Operation</source>
        <translation>Opération inconnue</translation>
    </message>
    <message>
        <source>Die gewünschte Operation ist für das gewählte Schraubprogramm nicht verfügbar.</source>
        <translation>L&apos;opération demandée n&apos;est pas disponible pour le programme de vissage choisi.</translation>
    </message>
    <message>
        <source>Datenbankverbindung nicht initialisiert</source>
        <translation>Connexion à la base de données non initialisée</translation>
    </message>
    <message>
        <source>Die Datenbankverbindung wurde nicht initialisiert. Operation nicht möglich.</source>
        <translation>La connexion à la base de données n&apos;a pas été initialisée. Opération impossible.</translation>
    </message>
    <message>
        <source>Datenbankmigration fehlgeschlagen</source>
        <translation>Échec de la migration de la base de données</translation>
    </message>
    <message>
        <source>Die Migration der Datenbank ist fehlgeschlagen.</source>
        <translation>La migration de la base de données a échoué.</translation>
    </message>
    <message>
        <source>Keine Datenbank gefunden</source>
        <translation>Aucune base de données trouvée</translation>
    </message>
    <message>
        <source>Es wurde keine Datenbank gefunden. Eine leere Datenbank wird erstellt.</source>
        <translation>Aucune base de données trouvée. Une base de données vide va être créée.</translation>
    </message>
    <message>
        <source>Unbekanntes Datenbankschema</source>
        <translation>Schéma de base de données inconnu</translation>
    </message>
    <message>
        <source>Das Schema der vebundenen Datenbank ist nicht bekannt.</source>
        <translation>Le schéma de la base de données connectée est inconnu.</translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation>Attribuer un nom</translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Schraubprogramm verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation>Ce nom est déjà utilisé par un autre programme de vissage. Veuillez choisir un autre nom</translation>
    </message>
    <message>
        <source>Id ungültig</source>
        <translation>ID non valide</translation>
    </message>
    <message>
        <source>Die Datenbank ID des Objektes ist ungültig</source>
        <translation>L&apos;ID de base de données de l&apos;objet n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Schraubfall nicht eindeutig</source>
        <translation>Cas de vissage non unique</translation>
    </message>
    <message>
        <source>Die vorgenommen Änderungen am Schraubfall verletzen seine Eindeutigkeit in der Datenbank. Bitte ändern Sie die Werte entsprechend.</source>
        <translation>Les modifications apportées au cas de vissage violent son unicité dans la base de données. Veuillez modifier les valeurs en conséquence.</translation>
    </message>
    <message>
        <source>Schraubprogramm passt nicht zum Gerät</source>
        <translation>Programme de vissage incompatible avec l&apos;appareil</translation>
    </message>
    <message>
        <source>Das ausgewählte Schraubprogramm passt nicht zum angeschlossenen Gerät. Bitte wählen Sie ein anderes Schraubprogramm.</source>
        <translation>Le programme de vissage sélectionné ne correspond pas à l&apos;appareil connecté. Veuillez sélectionner un autre programme de vissage.</translation>
    </message>
    <message>
        <source>Funktion nicht implementiert</source>
        <translation>Fonction non implémentée</translation>
    </message>
    <message>
        <source>Die ausgewählte Funktion ist noch nicht implementiert und steht derzeit nicht zur Verfügung</source>
        <translation>La fonction sélectionnée n&apos;est pas encore implémentée et n&apos;est pas disponible actuellement</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Ein unbekannter Fehler ist aufgetreten. Bitte kontaktieren Sie den Support.</source>
        <translation>Une erreur inconnue s&apos;est produite. Veuillez contacter le support.</translation>
    </message>
    <message>
        <source>Interne Fehlerbezeichnung:</source>
        <translation>Désignation interne de l&apos;erreur :</translation>
    </message>
    <message>
        <source>Interne Fehlerbeschreibung:</source>
        <translation>Description interne de l&apos;erreur :</translation>
    </message>
    <message>
        <source>Parameter des Schraubfalls</source>
        <translation>Paramètres du cas de vissage</translation>
    </message>
    <message>
        <source>Name des Schraubfalls</source>
        <translation>Nom du cas de vissage</translation>
    </message>
    <message>
        <source>Speicher voll</source>
        <translation>Mémoire pleine</translation>
    </message>
    <message>
        <source>Schraube überzogen</source>
        <translation>Vis surserrée</translation>
    </message>
    <message>
        <source>Tara unter Last</source>
        <translation>Tarage sous charge</translation>
    </message>
    <message>
        <source>Feste Schraube</source>
        <translation>Vis déjà serrée</translation>
    </message>
    <message>
        <source>Überlast</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Kalibrierung fällig</source>
        <translation>Étalonnage à échéance</translation>
    </message>
    <message>
        <source>Batteriespannung kritisch</source>
        <translation>Tension de batterie critique</translation>
    </message>
    <message>
        <source>Batteriespannung instabil</source>
        <translation>Tension de batterie instable</translation>
    </message>
    <message>
        <source>Keine Auslösung</source>
        <translation>Aucun déclenchement</translation>
    </message>
    <message>
        <source>Fehler ADC DMS1</source>
        <translation>Erreur CAN jauge 1</translation>
    </message>
    <message>
        <source>Fehler ADC DMS2</source>
        <translation>Erreur CAN jauge 2</translation>
    </message>
    <message>
        <source>Fehler ADC Gyro</source>
        <translation>Erreur CAN gyroscope</translation>
    </message>
    <message>
        <source>Justierung fehlt</source>
        <translation>Ajustage manquant</translation>
    </message>
    <message>
        <source>Speicher-Prüfsummenfehler</source>
        <translation>Erreur de somme de contrôle de la mémoire</translation>
    </message>
    <message>
        <source>Service empfohlen</source>
        <translation>Maintenance recommandée</translation>
    </message>
    <message>
        <source>Keine Meldungen</source>
        <translation>Aucun message</translation>
    </message>
    <message>
        <source>Meldung(en) aktiv!</source>
        <translation>Message(s) actif(s) !</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Um die Meldung dauerhaft zurückzusetzen, muss das Kalibrierdatum entsprechend eingestellt werden.</source>
        <translation>Pour réinitialiser durablement le message, la date d&apos;étalonnage doit être réglée en conséquence.</translation>
    </message>
    <message>
        <source>Daten exportiert</source>
        <translation>Données exportées</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze in die Datei %2 exportiert</source>
        <translation>%1 enregistrements ont été exportés dans le fichier %2</translation>
    </message>
    <message>
        <source>Ungültige Datei</source>
        <translation>Fichier non valide</translation>
    </message>
    <message>
        <source>Die Datei %1 enthält keine gültigen Daten zum importieren. Bitte wählen Sie eine andere Datei.</source>
        <translation>Le fichier %1 ne contient aucune donnée valide à importer. Veuillez sélectionner un autre fichier.</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation>Échec de l&apos;exportation</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden. Es wurden keine Daten exportiert.</source>
        <translation>Impossible d&apos;écrire le fichier %1. Aucune donnée n&apos;a été exportée.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Möchten Sie die ausgewählten %1 wirklich löschen?</source>
        <translation>Voulez-vous vraiment supprimer la sélection (%1) ?</translation>
    </message>
    <message>
        <source>Schraubfall erstellen</source>
        <translation>Créer un cas de vissage</translation>
    </message>
    <message>
        <source>Schraubfall bearbeiten</source>
        <translation>Modifier le cas de vissage</translation>
    </message>
    <message>
        <source>Schraubfall kopieren</source>
        <translation>Copier le cas de vissage</translation>
    </message>
    <message>
        <source>Historie</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Der Schraubfall %1 wird in mindestens einem Ablaufplan verwendet. Der Schraubfall kann nicht gelöscht werden.</source>
        <translation>Le cas de vissage %1 est utilisé dans au moins une séquence. Le cas de vissage ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>cas de vissage</translation>
    </message>
    <message>
        <source>Ablaufplan erstellen</source>
        <translation>Créer une séquence</translation>
    </message>
    <message>
        <source>Ablaufplan bearbeiten</source>
        <translation>Modifier la séquence</translation>
    </message>
    <message>
        <source>Ablaufplan kopieren</source>
        <translation>Copier la séquence</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>séquences</translation>
    </message>
    <message>
        <source>Statistik von </source>
        <translation>Statistiques de </translation>
    </message>
    <message>
        <source>Schraubdaten</source>
        <translation>données de vissage</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze aus der Datei %2 importiert.</source>
        <translation>%1 enregistrements ont été importés depuis le fichier %2.</translation>
    </message>
    <message>
        <source>%1 weitere Datensätze waren bereits in der in der Datenbank vorhanden oder ungültig und wurden nicht importiert.</source>
        <translation>%1 autres enregistrements existaient déjà dans la base de données ou n&apos;étaient pas valides et n&apos;ont pas été importés.</translation>
    </message>
    <message>
        <source>Daten importiert</source>
        <translation>Données importées</translation>
    </message>
    <message>
        <source>Programmeinstellungen</source>
        <translation>Réglages du programme</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>objets</translation>
    </message>
    <message>
        <source>Solldrehmoment Untergrenze</source>
        <translation>Limite inférieure du couple de consigne</translation>
    </message>
    <message>
        <source>Solldrehmoment</source>
        <translation>Couple de consigne</translation>
    </message>
    <message>
        <source>Solldrehmoment Obergrenze</source>
        <translation>Limite supérieure du couple de consigne</translation>
    </message>
    <message>
        <source>Sollwinkel Untergrenze</source>
        <translation>Limite inférieure de l&apos;angle de consigne</translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation>Angle de consigne</translation>
    </message>
    <message>
        <source>Sollwinkel Obergrenze</source>
        <translation>Limite supérieure de l&apos;angle de consigne</translation>
    </message>
    <message>
        <source>Schlüsselparameter öffnen</source>
        <translation>Ouvrir les paramètres de la clé</translation>
    </message>
    <message>
        <source>Einstellungen für Zieldrehmoment und Einheit</source>
        <translation>Réglages du couple cible et de l&apos;unité</translation>
    </message>
    <message>
        <source>Einstellungen für optional geänderte Einsteckwerkzeuglängen</source>
        <translation>Réglages pour des longueurs d&apos;embout modifiées en option</translation>
    </message>
    <message>
        <source>Details zur installierten Firmware</source>
        <translation>Détails du firmware installé</translation>
    </message>
    <message>
        <source>Aufzeichnung der maximalen Belastungen des Drehmomentschlüssels</source>
        <translation>Enregistrement des charges maximales subies par la clé dynamométrique</translation>
    </message>
    <message>
        <source>Im Schlüssel gespeicherte Meldungen anzeigen und löschen</source>
        <translation>Afficher et supprimer les messages enregistrés dans la clé</translation>
    </message>
    <message>
        <source>Alle Einstellungen zur Kalibrierüberwachung</source>
        <translation>Tous les réglages de surveillance de l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Grundeinstellungen des Drehmomentschlüssels</source>
        <translation>Réglages de base de la clé dynamométrique</translation>
    </message>
    <message>
        <source>Lösche ausgewähltes Element aus der Meldungsliste</source>
        <translation>Supprimer l&apos;élément sélectionné de la liste des messages</translation>
    </message>
    <message>
        <source>Ein/Ausschalten der datumsbasierten Kalibrierwarnung und Einstellung des Zieldatums</source>
        <translation>Activer/désactiver l&apos;alerte d&apos;étalonnage basée sur la date et régler la date cible</translation>
    </message>
    <message>
        <source>Ein/Ausschalten der zählerbasierten Kalibrierwarnung und Rückstellung des Zählers</source>
        <translation>Activer/désactiver l&apos;alerte d&apos;étalonnage basée sur le compteur et remettre le compteur à zéro</translation>
    </message>
    <message>
        <source>Einstellen der Zeit bis zur automatischen Abschaltung des Drehmomentschlüssels.&lt;br&gt;0 = Autoabschaltung deaktiviert</source>
        <translation>Réglage du délai avant l&apos;arrêt automatique de la clé dynamométrique.&lt;br&gt;0 = arrêt automatique désactivé</translation>
    </message>
    <message>
        <source>Durch Drücken dieses Knopfes wird der Schlüssel auf die Werkseinstellungen zurückgesetzt.&lt;br&gt;Alle Daten und Einstellungen gehen verloren!</source>
        <translation>Un appui sur ce bouton réinitialise la clé aux réglages d&apos;usine.&lt;br&gt;Toutes les données et tous les réglages seront perdus !</translation>
    </message>
    <message>
        <source>Filtere Daten nach in Ordnung / nicht in Ordnung</source>
        <translation>Filtrer les données OK / Non OK</translation>
    </message>
    <message>
        <source>Suchfilter nach Auswahl</source>
        <translation>Filtre de recherche selon la sélection</translation>
    </message>
    <message>
        <source>Mess- und Funktionsmodus des Schraubfalls</source>
        <translation>Mode de mesure et mode de fonctionnement du cas de vissage</translation>
    </message>
    <message>
        <source>Einstellungen zur Auswertung des erreichten Drehmoments</source>
        <translation>Réglages de l&apos;évaluation du couple atteint</translation>
    </message>
    <message>
        <source>Einstellungen für Zielwinkel und Winkelstartmoment</source>
        <translation>Réglages de l&apos;angle cible et du couple d&apos;assemblage</translation>
    </message>
    <message>
        <source>Einstellungen zur Auswertung des erreichten Drehwinkels</source>
        <translation>Réglages de l&apos;évaluation de l&apos;angle de rotation atteint</translation>
    </message>
    <message>
        <source>Identnummer des Drehmomentschlüssels</source>
        <translation>Numéro d&apos;identification de la clé dynamométrique</translation>
    </message>
    <message>
        <source>Verschraubungsdaten im Schlüssel speichern</source>
        <translation>Enregistrer les données de vissage dans la clé</translation>
    </message>
    <message>
        <source>Zeit bis zum Wechsel in den Energiesparmodus</source>
        <translation>Délai avant le passage en mode économie d&apos;énergie</translation>
    </message>
    <message>
        <source>Kopieren von Einstellungen zwischen Drehmomentschlüssel und Datenbank</source>
        <translation>Copie de réglages entre la clé dynamométrique et la base de données</translation>
    </message>
    <message>
        <source>Einstellungen für aktuell angeschlossenen Drehmomentschlüssel</source>
        <translation>Réglages de la clé dynamométrique actuellement connectée</translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne verwalten</source>
        <translation>Gérer les cas de vissage et les séquences</translation>
    </message>
    <message>
        <source>In die Datenbank geladene Verschraubungsdaten verwalten</source>
        <translation>Gérer les données de vissage chargées dans la base de données</translation>
    </message>
    <message>
        <source>Live-Anzeige aktivieren</source>
        <translation>Activer l&apos;affichage en direct</translation>
    </message>
    <message>
        <source>Zeige den Dialog zur Programmkonfiguration</source>
        <translation>Afficher la boîte de dialogue de configuration du programme</translation>
    </message>
    <message>
        <source>Zeige den Dialog zur Funkschnittstelle</source>
        <translation>Afficher la boîte de dialogue de l&apos;interface radio</translation>
    </message>
    <message>
        <source>Zeige die Programmhilfedatei an</source>
        <translation>Afficher le fichier d&apos;aide du programme</translation>
    </message>
    <message>
        <source>Lese die Einstellungen und Daten vom Drehmomentschlüssel in die Datenbank</source>
        <translation>Lire les réglages et les données de la clé dynamométrique dans la base de données</translation>
    </message>
    <message>
        <source>Schreibe die Einstellungen in den Drehmomentschlüssel</source>
        <translation>Écrire les réglages dans la clé dynamométrique</translation>
    </message>
    <message>
        <source>Parameter des angeschlossenen Drehmomentschlüssels</source>
        <translation>Paramètres de la clé dynamométrique connectée</translation>
    </message>
    <message>
        <source>Schraubfall, mit dem der Drehmomentschlüssel direkt arbeitet</source>
        <translation>Cas de vissage avec lequel la clé dynamométrique travaille directement</translation>
    </message>
    <message>
        <source>Kalibrierinformationen des Drehmomentschlüssels</source>
        <translation>Informations d&apos;étalonnage de la clé dynamométrique</translation>
    </message>
    <message>
        <source>Im Drehmomentschlüssel gespeicherte Meldungen</source>
        <translation>Messages enregistrés dans la clé dynamométrique</translation>
    </message>
    <message>
        <source>Aktionen mit dem angeschlossenen Drehmomentschlüssel</source>
        <translation>Actions avec la clé dynamométrique connectée</translation>
    </message>
    <message>
        <source>Direkteinstellung des Schraubfalls öffnen</source>
        <translation>Ouvrir le réglage direct du cas de vissage</translation>
    </message>
    <message>
        <source>Kopiere ausgewähltes Element auf den Drehmomentschlüssel</source>
        <translation>Copier l&apos;élément sélectionné dans la clé dynamométrique</translation>
    </message>
    <message>
        <source>Kopiere ausgewähltes Element in die Datenbank</source>
        <translation>Copier l&apos;élément sélectionné dans la base de données</translation>
    </message>
    <message>
        <source>Bewege ausgewähltes Element eine Stufe nach oben</source>
        <translation>Déplacer l&apos;élément sélectionné d&apos;un cran vers le haut</translation>
    </message>
    <message>
        <source>Bewege ausgewähltes Element eine Stufe nach unten</source>
        <translation>Déplacer l&apos;élément sélectionné d&apos;un cran vers le bas</translation>
    </message>
    <message>
        <source>Ersetze veraltete Einstellungen im Schlüssel durch aktuelle Einstellungen</source>
        <translation>Remplacer les réglages obsolètes de la clé par les réglages actuels</translation>
    </message>
    <message>
        <source>Lösche das ausgewählte Element</source>
        <translation>Supprimer l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne im Schlüssel.&lt;br&gt;Gelb = Veraltet&lt;br&gt;Blau = nicht in Datenbank</source>
        <translation>Cas de vissage et séquences dans la clé.&lt;br&gt;Jaune = obsolète&lt;br&gt;Bleu = absent de la base de données</translation>
    </message>
    <message>
        <source>Schraubfälle und Ablaufpläne in der Datenbank</source>
        <translation>Cas de vissage et séquences de la base de données</translation>
    </message>
    <message>
        <source>Alle Einstellungen in der Schlüsselanzeige ausblenden</source>
        <translation>Masquer tous les réglages sur l&apos;afficheur de la clé</translation>
    </message>
    <message>
        <source>Alle Einstellungen in der Schlüsselanzeige einblenden</source>
        <translation>Afficher tous les réglages sur l&apos;afficheur de la clé</translation>
    </message>
    <message>
        <source>Messmodus in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Afficher ou masquer le mode de mesure sur l&apos;afficheur de la clé</translation>
    </message>
    <message>
        <source>Funktionsmodus in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Afficher ou masquer le mode de fonctionnement sur l&apos;afficheur de la clé</translation>
    </message>
    <message>
        <source>Einheit in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Afficher ou masquer l&apos;unité sur l&apos;afficheur de la clé</translation>
    </message>
    <message>
        <source>Solldrehmoment in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Afficher ou masquer le couple de consigne sur l&apos;afficheur de la clé</translation>
    </message>
    <message>
        <source>Drehmomentauswertung in der Schlüsselanzeige ein- oder ausblenden</source>
        <translation>Afficher ou masquer l&apos;évaluation du couple sur l&apos;afficheur de la clé</translation>
    </message>
    <message>
        <source>Schwelle, ab der der Schlüssel vor dem Solldrehmoment warnt</source>
        <translation>Seuil à partir duquel la clé avertit avant d&apos;atteindre le couple de consigne</translation>
    </message>
    <message>
        <source>Messmodus auswählen (Nur Drehmoment beim 356)</source>
        <translation>Sélectionner le mode de mesure (couple uniquement pour le 356)</translation>
    </message>
    <message>
        <source>Messeinheit des 356 auswählen</source>
        <translation>Sélectionner l&apos;unité de mesure du 356</translation>
    </message>
    <message>
        <source>Sprache der Schlüsselanzeige auswählen</source>
        <translation>Sélectionner la langue de l&apos;afficheur de la clé</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen des Drehmomentschlüssels</source>
        <translation>Réglages avancés de la clé dynamométrique</translation>
    </message>
    <message>
        <source>Einheit, mit der der 356 nach dem Einschalten misst</source>
        <translation>Unité avec laquelle le 356 mesure après la mise sous tension</translation>
    </message>
    <message>
        <source>Grundeinstellungen des 356</source>
        <translation>Réglages de base du 356</translation>
    </message>
    <message>
        <source>Am Schlüssel auswählbare Einheiten</source>
        <translation>Unités sélectionnables sur la clé</translation>
    </message>
    <message>
        <source>Nach dem Einschalten mit der Standardeinheit messen</source>
        <translation>Mesurer avec l&apos;unité par défaut après la mise sous tension</translation>
    </message>
    <message>
        <source>Standardeinheit auswählen</source>
        <translation>Sélectionner l&apos;unité par défaut</translation>
    </message>
    <message>
        <source>Vibrationsalarm ein- oder ausschalten</source>
        <translation>Activer ou désactiver l&apos;alarme par vibration</translation>
    </message>
    <message>
        <source>Nullpunktspreizung ein- oder ausschalten</source>
        <translation>Activer ou désactiver l&apos;étalement du zéro</translation>
    </message>
    <message>
        <source>Summer ein- oder ausschalten</source>
        <translation>Activer ou désactiver le signal sonore</translation>
    </message>
    <message>
        <source>Automatische Tarierung ein- oder ausschalten</source>
        <translation>Activer ou désactiver le tarage automatique</translation>
    </message>
    <message>
        <source>Bereich der automatischen Tarierung auswählen</source>
        <translation>Sélectionner la plage du tarage automatique</translation>
    </message>
    <message>
        <source>Zeit bis zur automatischen Abschaltung des 356</source>
        <translation>Délai avant l&apos;arrêt automatique du 356</translation>
    </message>
    <message>
        <source>Anzeigedauer des Spitzenwerts</source>
        <translation>Durée d&apos;affichage de la valeur crête</translation>
    </message>
    <message>
        <source>Betrieb mit Lithium-Ionen-Akku ein- oder ausschalten</source>
        <translation>Activer ou désactiver le fonctionnement avec accu lithium-ion</translation>
    </message>
    <message>
        <source>Passwortschutz der Schlüsseleinstellungen ein- oder ausschalten</source>
        <translation>Activer ou désactiver la protection par mot de passe des réglages de la clé</translation>
    </message>
    <message>
        <source>Stand des Ablaufplans im Schlüssel speichern</source>
        <translation>Enregistrer l&apos;état de la séquence dans la clé</translation>
    </message>
    <message>
        <source>Sperrverhalten des Drehmomentschlüssels auswählen</source>
        <translation>Sélectionner le comportement de verrouillage de la clé dynamométrique</translation>
    </message>
    <message>
        <source>Korrekturmöglichkeit im Ablaufplan auswählen</source>
        <translation>Sélectionner la possibilité de correction dans la séquence</translation>
    </message>
    <message>
        <source>Verhalten bei fälliger Kalibrierung auswählen</source>
        <translation>Sélectionner le comportement en cas d&apos;étalonnage à échéance</translation>
    </message>
    <message>
        <source>Auswertung des Ablaufplans auswählen</source>
        <translation>Sélectionner l&apos;évaluation de la séquence</translation>
    </message>
    <message>
        <source>Drehmomentschlüssel entsperren</source>
        <translation>Déverrouiller la clé dynamométrique</translation>
    </message>
    <message>
        <source>Drehmomentschlüssel sperren</source>
        <translation>Verrouiller la clé dynamométrique</translation>
    </message>
    <message>
        <source>Schraubfälle in der Datenbank</source>
        <translation>Cas de vissage de la base de données</translation>
    </message>
    <message>
        <source>Neuen Schraubfall anlegen</source>
        <translation>Créer un nouveau cas de vissage</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall bearbeiten</source>
        <translation>Modifier le cas de vissage sélectionné</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall kopieren</source>
        <translation>Copier le cas de vissage sélectionné</translation>
    </message>
    <message>
        <source>Frühere Versionen des ausgewählten Schraubfalls anzeigen</source>
        <translation>Afficher les versions antérieures du cas de vissage sélectionné</translation>
    </message>
    <message>
        <source>Schraubfälle nach Namen suchen</source>
        <translation>Rechercher des cas de vissage par nom</translation>
    </message>
    <message>
        <source>Schraubfälle der Direkteinstellung ausblenden</source>
        <translation>Masquer les cas de vissage du réglage direct</translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle löschen</source>
        <translation>Supprimer les cas de vissage sélectionnés</translation>
    </message>
    <message>
        <source>Ablaufpläne in der Datenbank mit ihren Schraubfällen</source>
        <translation>Séquences de la base de données avec leurs cas de vissage</translation>
    </message>
    <message>
        <source>Neuen Ablaufplan anlegen</source>
        <translation>Créer une nouvelle séquence</translation>
    </message>
    <message>
        <source>Ausgewählten Ablaufplan bearbeiten</source>
        <translation>Modifier la séquence sélectionnée</translation>
    </message>
    <message>
        <source>Ausgewählten Ablaufplan kopieren</source>
        <translation>Copier la séquence sélectionnée</translation>
    </message>
    <message>
        <source>Frühere Versionen des ausgewählten Ablaufplans anzeigen</source>
        <translation>Afficher les versions antérieures de la séquence sélectionnée</translation>
    </message>
    <message>
        <source>Ablaufpläne nach Namen suchen</source>
        <translation>Rechercher des séquences par nom</translation>
    </message>
    <message>
        <source>Ausgewählte Ablaufpläne löschen</source>
        <translation>Supprimer les séquences sélectionnées</translation>
    </message>
    <message>
        <source>Verschraubungsdaten in der Datenbank</source>
        <translation>Données de vissage de la base de données</translation>
    </message>
    <message>
        <source>Angezeigte Verschraubungsdaten drucken oder in eine Datei exportieren</source>
        <translation>Imprimer les données de vissage affichées ou les exporter dans un fichier</translation>
    </message>
    <message>
        <source>Angezeigte Verschraubungsdaten eingrenzen</source>
        <translation>Restreindre les données de vissage affichées</translation>
    </message>
    <message>
        <source>Ausgewählte Verschraubungsdaten löschen</source>
        <translation>Supprimer les données de vissage sélectionnées</translation>
    </message>
    <message>
        <source>Verschraubungsdaten nach Datum filtern</source>
        <translation>Filtrer les données de vissage par date</translation>
    </message>
    <message>
        <source>Statistikdaten des ausgewählten Schraubfalls anzeigen</source>
        <translation>Afficher les statistiques du cas de vissage sélectionné</translation>
    </message>
    <message>
        <source>Anzeigen der Daten des angeschlossenen Schlüssels oder alle Daten</source>
        <translation>Afficher les données de la clé connectée ou toutes les données</translation>
    </message>
    <message>
        <source>Kein</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Kalibrierdatum:</source>
        <translation>Date étalonn. :</translation>
    </message>
    <message>
        <source>Kopfzeileninhalt:</source>
        <translation>Contenu de l&apos;en-tête :</translation>
    </message>
    <message>
        <source>NOK Bestätigung ein</source>
        <translation>Confirmation Non OK</translation>
    </message>
    <message>
        <source>Geführte Korrektur</source>
        <translation>Correction guidée</translation>
    </message>
    <message>
        <source>Der Schlüssel enthält mehr Daten, als ein Lesevorgang erreichen kann. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation>La clé contient plus de données qu&apos;une lecture ne peut en atteindre. Aucune donnée de vissage n&apos;a été enregistrée et rien n&apos;a été effacé dans la clé.</translation>
    </message>
    <message>
        <source>Der Schlüssel hat einen Datensatz gesendet, der nicht gelesen werden kann. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation>La clé a envoyé un enregistrement qui ne peut pas être lu. Aucune donnée de vissage n&apos;a été enregistrée et rien n&apos;a été effacé dans la clé.</translation>
    </message>
    <message>
        <source>Der Schlüssel hat beim Auslesen nicht wie erwartet geantwortet. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht. Eventuell muss der Schlüssel neu verbunden werden.</source>
        <translation>La clé n&apos;a pas répondu comme prévu pendant la lecture. Aucune donnée de vissage n&apos;a été enregistrée et rien n&apos;a été effacé dans la clé. Il peut être nécessaire de reconnecter la clé.</translation>
    </message>
    <message>
        <source>Die Schraubdaten konnten nicht in der Datenbank gespeichert werden. Im Schlüssel wurde nichts gelöscht.</source>
        <translation>Les données de vissage n&apos;ont pas pu être enregistrées dans la base de données. Rien n&apos;a été effacé dans la clé.</translation>
    </message>
    <message>
        <source>Nicht unterstützter Schlüssel</source>
        <translation>Clé non prise en charge</translation>
    </message>
    <message>
        <source>Dieser Schlüssel wird vom Programm nicht vollständig unterstützt. Seine Schraubdaten werden ausgelesen und gespeichert, seine Einstellungen können hier aber weder angezeigt noch geändert werden.</source>
        <translation>Cette clé n&apos;est pas entièrement prise en charge par le programme. Ses données de vissage sont lues et enregistrées, mais ses réglages ne peuvent être ni affichés ni modifiés ici.</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>Möchten Sie den Schlüssel wirklich auf Werkseinstellungen zurücksetzen? Diese Aktion löscht alle Daten und benutzerdefinierten Einstellungen im Schlüssel.</source>
        <translation>Voulez-vous vraiment réinitialiser la clé aux réglages d&apos;usine ? Cette action efface toutes les données et tous les réglages personnalisés de la clé.</translation>
    </message>
    <message>
        <source>Passwort zu kurz</source>
        <translation>Mot de passe trop court</translation>
    </message>
    <message>
        <source>Das eingegebene Passwort ist zu kurz. Ein Passwort muss aus genau 4 Zeichen bestehen.</source>
        <translation>Le mot de passe saisi est trop court. Un mot de passe doit comporter exactement 4 caractères.</translation>
    </message>
    <message>
        <source>Schreiben abgelehnt</source>
        <translation>Écriture refusée</translation>
    </message>
    <message>
        <source>Die Einstellungen können so nicht in den Schlüssel geschrieben werden. Es wurde nichts geschrieben; der Schlüssel ist unverändert und Ihre Änderungen bleiben erhalten.</source>
        <translation>Les réglages ne peuvent pas être écrits dans la clé tels quels. Rien n&apos;a été écrit ; la clé est inchangée et vos modifications sont conservées.</translation>
    </message>
    <message>
        <source>Schlüssel nicht gelöscht</source>
        <translation>Clé non effacée</translation>
    </message>
    <message>
        <source>Die Schraubdaten wurden in der Datenbank gespeichert, im Schlüssel aber nicht gelöscht, weil seine Einstellungen so nicht zurückgeschrieben werden können.</source>
        <translation>Les données de vissage ont été enregistrées dans la base de données, mais pas effacées dans la clé, car ses réglages ne peuvent pas y être réécrits tels quels.</translation>
    </message>
    <message>
        <source>Schreiben unterbrochen</source>
        <translation>Écriture interrompue</translation>
    </message>
    <message>
        <source>Die Verbindung zum Schlüssel ist abgebrochen, bevor alle Einstellungen geschrieben waren. Die Einstellungen werden geschrieben, sobald der Schlüssel wieder verbunden ist.</source>
        <translation>La connexion à la clé a été interrompue avant que tous les réglages ne soient écrits. Les réglages seront écrits dès que la clé sera de nouveau connectée.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Schlüssel ist während des Lesens abgebrochen. Es wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.</source>
        <translation>La connexion à la clé a été interrompue pendant la lecture. Aucune donnée de vissage n&apos;a été enregistrée et rien n&apos;a été effacé dans la clé.</translation>
    </message>
    <message>
        <source>Einstellungen geschrieben</source>
        <translation>Réglages écrits</translation>
    </message>
    <message>
        <source>Die Einstellungen, deren Übertragung in den Schlüssel unterbrochen war, wurden jetzt vollständig geschrieben.</source>
        <translation>Les réglages dont le transfert vers la clé avait été interrompu ont maintenant été entièrement écrits.</translation>
    </message>
    <message>
        <source>Anderer Schlüssel</source>
        <translation>Autre clé</translation>
    </message>
    <message>
        <source>Am Anschluss ist ein anderer Schlüssel als der angezeigte. Der Befehl wurde nicht ausgeführt. Der Schlüssel wird jetzt ausgelesen und seine Schraubdaten unter seiner eigenen Seriennummer gespeichert.</source>
        <translation>Une autre clé que celle affichée est connectée. La commande n&apos;a pas été exécutée. La clé est maintenant lue et ses données de vissage sont enregistrées sous son propre numéro de série.</translation>
    </message>
</context>
<context>
    <name>dlg_AssemblyObject</name>
    <message>
        <source>Geben Sie eine Bezeichnung für das Montageobjekt ein:</source>
        <translation>Saisissez une désignation pour l&apos;objet d&apos;assemblage :</translation>
    </message>
    <message>
        <source>(z.B. Seriennummer, Identnummer,...)</source>
        <translation>(p. ex. numéro de série, numéro d&apos;identification,...)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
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
        <translation>Configurer les colonnes exportées</translation>
    </message>
    <message>
        <source>Verfügbare Spalten</source>
        <translation>Colonnes disponibles</translation>
    </message>
    <message>
        <source>Exportierte Spalten</source>
        <translation>Colonnes exportées</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>dlg_FastenerSettingCreation</name>
    <message>
        <source>MainWindow</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Schraubfallname:</source>
        <translation>Nom du cas de vissage :</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Anmerkung:</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>Gerätetyp:</source>
        <translation>Type d&apos;appareil :</translation>
    </message>
    <message>
        <source>Auswählen...</source>
        <translation>Sélectionner...</translation>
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
        <translation>Tous</translation>
    </message>
    <message>
        <source>Schlüsselgröße:</source>
        <translation>Taille de clé :</translation>
    </message>
    <message>
        <source>Betriebsmodus</source>
        <translation>Mode opératoire</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Mode de mesure</translation>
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
        <source>Drehmoment (+Winkel)</source>
        <translation>Couple (+ Angle)</translation>
    </message>
    <message>
        <source>Winkel (+Drehmoment)</source>
        <translation>Angle (+ Couple)</translation>
    </message>
    <message>
        <source>Funktionsmodus</source>
        <translation>Fonctionnement</translation>
    </message>
    <message>
        <source>Auslösung</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <source>Spitzenwertanzeige</source>
        <translation>Affichage crête</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Einsteckwerkzeug</source>
        <translation>Embout</translation>
    </message>
    <message>
        <source>Stichmaß</source>
        <translation>Entraxe</translation>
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
        <translation>Autre</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Drehmomenteinstellungen</source>
        <translation>Réglages du couple</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unité</translation>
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
        <translation>Couple de consigne</translation>
    </message>
    <message>
        <source>Kraftvervielfältiger</source>
        <translation>Multiplicateur couple</translation>
    </message>
    <message>
        <source>Drehwinkeleinstellungen</source>
        <translation>Réglages de l&apos;angle</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Couple d&apos;assemblage</translation>
    </message>
    <message>
        <source>Sollwinkel</source>
        <translation>Angle de consigne</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Drehmomentbewertung</source>
        <translation>Évaluation du couple</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Keine Bewertung</source>
        <translation>Sans évaluation</translation>
    </message>
    <message>
        <source>Absolut</source>
        <translation>Absolue</translation>
    </message>
    <message>
        <source>Relativ</source>
        <translation>Relative</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Obere Grenze</source>
        <translation>Limite supérieure</translation>
    </message>
    <message>
        <source>Untere Grenze</source>
        <translation>Limite inférieure</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <source>Drehwinkelbewertung</source>
        <translation>Évaluation de l&apos;angle</translation>
    </message>
    <message>
        <source>Vorwarnschwelle</source>
        <translation>Seuil d&apos;alerte</translation>
    </message>
    <message>
        <source>Vorwarnschwelle:</source>
        <translation>Seuil d&apos;alerte :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation>Détection de vis déjà serrée</translation>
    </message>
    <message>
        <source>aktivieren</source>
        <translation>activer</translation>
    </message>
    <message>
        <source>N·m /</source>
        <translation>N·m /</translation>
    </message>
    <message>
        <source>Werte vorschlagen</source>
        <translation>Proposer des valeurs</translation>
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
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>in·oz</source>
        <translation>in·oz</translation>
    </message>
    <message>
        <source>Ok und Copy</source>
        <translation>OK et copier</translation>
    </message>
    <message>
        <source>Ok und Neu</source>
        <translation>OK et nouveau</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Name ungültig</source>
        <translation>Nom non valide</translation>
    </message>
    <message>
        <source>Dieser Name ist ungültig. Bitte wählen Sie einen anderen Namen</source>
        <translation>Ce nom n&apos;est pas valide. Veuillez choisir un autre nom</translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation>Attribuer un nom</translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Schraubfall verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation>Ce nom est déjà utilisé par un autre cas de vissage. Veuillez choisir un autre nom</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Absturz vorprogrammiert</source>
        <translation>Erreur critique</translation>
    </message>
</context>
<context>
    <name>dlg_FastenerSettingsHistory</name>
    <message>
        <source>MainWindow</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Vorgängerversionen von</source>
        <translation>Versions antérieures de</translation>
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
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Flexibler
Workflow</source>
        <translation>Workflow
flexible</translation>
    </message>
    <message>
        <source>Sicherer
Workflow 1</source>
        <translation>Workflow
sécurisé 1</translation>
    </message>
    <message>
        <source>Sicherer
Workflow 2</source>
        <translation>Workflow
sécurisé 2</translation>
    </message>
    <message>
        <source>Versionsinformationen</source>
        <translation>Informations de version</translation>
    </message>
    <message>
        <source>Programmversion:</source>
        <translation>Version du programme :</translation>
    </message>
    <message>
        <source>Programmrevision:</source>
        <translation>Révision du programme :</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Datenbankrevision:</source>
        <translation>Révision de la BD :</translation>
    </message>
    <message>
        <source>Datenbankpfad:</source>
        <translation>Chemin de la BD :</translation>
    </message>
    <message>
        <source>Datenbankpfad öffnen</source>
        <translation>Ouvrir le chemin de la base de données</translation>
    </message>
    <message>
        <source>DB</source>
        <translation>BD</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Löschen von Daten bestätigen</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Maximiert starten</source>
        <translation>Démarrer en mode agrandi</translation>
    </message>
    <message>
        <source>Spalte ID verstecken (Daten)</source>
        <translation>Masquer colonne ID (Données)</translation>
    </message>
    <message>
        <source>Lösche Daten automatisch nach Import</source>
        <translation>Supprimer les données après l&apos;import</translation>
    </message>
    <message>
        <source>Spalte ID verstecken (Start)</source>
        <translation>Masquer colonne ID (Accueil)</translation>
    </message>
    <message>
        <source>Aktiviere Montagedaten-Dialog</source>
        <translation>Activer le dialogue d&apos;assemblage</translation>
    </message>
    <message>
        <source>Unbenutzte Schraubfälle import.</source>
        <translation>Import. cas de vissage inutilisés</translation>
    </message>
    <message>
        <source>Autom. Export aktivieren</source>
        <translation>Activer l&apos;export auto.</translation>
    </message>
    <message>
        <source>Importdialog anzeigen</source>
        <translation>Afficher la boîte de dialogue d&apos;importation</translation>
    </message>
    <message>
        <source>Programmsprache</source>
        <translation>Langue du programme</translation>
    </message>
    <message>
        <source>Default Toleranzen</source>
        <translation>Tolérances par défaut</translation>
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
        <source>Obere Grenze in %</source>
        <translation>Limite sup. en %</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Untere Grenze in %</source>
        <translation>Limite inf. en %</translation>
    </message>
    <message>
        <source>Bluetooth Manager</source>
        <translation>Gestionnaire Bluetooth</translation>
    </message>
    <message>
        <source>BT Manager COM Port:</source>
        <translation>Port COM gest. BT :</translation>
    </message>
    <message>
        <source>Log Output</source>
        <translation>Sortie du journal</translation>
    </message>
    <message>
        <source>Communication Log</source>
        <translation>Journal de communication</translation>
    </message>
    <message>
        <source>Full Log</source>
        <translation>Journal complet</translation>
    </message>
    <message>
        <source>Flexiblen Workflow aktivieren</source>
        <translation>Activer le workflow flexible</translation>
    </message>
    <message>
        <source>Keinen Importdialog anzeigen (automatische Bestätigung)</source>
        <translation>Ne pas afficher de boîte de dialogue d&apos;importation (confirmation automatique)</translation>
    </message>
    <message>
        <source>Ausdruck erzeugen</source>
        <translation>Générer une impression</translation>
    </message>
    <message>
        <source>Exportmethode</source>
        <translation>Méthode d&apos;exportation</translation>
    </message>
    <message>
        <source>Eine .csv Datei für alle Ergebnisdaten erzeugen</source>
        <translation>Créer un fichier .csv pour toutes les données de résultat</translation>
    </message>
    <message>
        <source>Für jede Sequenz eine separate .csv Datei erzeugen</source>
        <translation>Créer un fichier .csv distinct pour chaque séquence</translation>
    </message>
    <message>
        <source>Für jede untersch. Sequenz eine separate .csv Datei erzeugen</source>
        <translation>Créer un fichier .csv distinct pour chaque séquence différente</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>Exportierte Spalten:</source>
        <translation>Colonnes exportées :</translation>
    </message>
    <message>
        <source>Konfigurieren</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>.csv Datei erzeugen</source>
        <translation>Créer un fichier .csv</translation>
    </message>
    <message>
        <source>.ods Datei erzeugen</source>
        <translation>Créer un fichier .ods</translation>
    </message>
    <message>
        <source>.xls Datei erzeugen</source>
        <translation>Créer un fichier .xls</translation>
    </message>
    <message>
        <source>.xlsx Datei erzeugen</source>
        <translation>Créer un fichier .xlsx</translation>
    </message>
    <message>
        <source>Exportpfad:</source>
        <translation>Chemin d&apos;exportation :</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message>
        <source>Zeitstempel</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Benutzerfeld 1</source>
        <translation>Champ util. 1</translation>
    </message>
    <message>
        <source>Benutzerfeld 2</source>
        <translation>Champ util. 2</translation>
    </message>
    <message>
        <source>Benutzerfeld 3</source>
        <translation>Champ util. 3</translation>
    </message>
    <message>
        <source>Benutzerfeld 4</source>
        <translation>Champ util. 4</translation>
    </message>
    <message>
        <source>Importdialog</source>
        <translation>Boîte de dialogue d&apos;importation</translation>
    </message>
    <message>
        <source>Label Text (nur anzeigend)</source>
        <translation>Libellé (affichage seul)</translation>
    </message>
    <message>
        <source>Benutzereingabefelder</source>
        <translation>Champs utilisateur</translation>
    </message>
    <message>
        <source>verwenden</source>
        <translation>utiliser</translation>
    </message>
    <message>
        <source>Label 1</source>
        <translation>Libellé 1</translation>
    </message>
    <message>
        <source>Label 2</source>
        <translation>Libellé 2</translation>
    </message>
    <message>
        <source>Label 3</source>
        <translation>Libellé 3</translation>
    </message>
    <message>
        <source>Label 4</source>
        <translation>Libellé 4</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Terminal-Name:</source>
        <translation>Nom du terminal :</translation>
    </message>
    <message>
        <source>Win Name</source>
        <translation>Nom Win</translation>
    </message>
    <message>
        <source>MAC-Adresse:</source>
        <translation>Adresse MAC :</translation>
    </message>
    <message>
        <source>Dieser PC</source>
        <translation>Ce PC</translation>
    </message>
    <message>
        <source>Infrastruktur</source>
        <translation>Infrastructure</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Schlüsseltyp:</source>
        <translation>Type de clé :</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Seriennummer:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>Produktionszelle:</source>
        <translation>Cellule de production :</translation>
    </message>
    <message>
        <source>Sequenz speichern:</source>
        <translation>Enregistrer la séquence :</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Sperrmodus:</source>
        <translation>Mode de verrouillage :</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Ein, Ok</source>
        <translation>Activé, OK</translation>
    </message>
    <message>
        <source>Ein, PC</source>
        <translation>Activé, PC</translation>
    </message>
    <message>
        <source>Sequenzkorrektur:</source>
        <translation>Correction séquence :</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Geführt</source>
        <translation>Guidé</translation>
    </message>
    <message>
        <source>Kalibriersperre:</source>
        <translation>Verrouillage étalonnage :</translation>
    </message>
    <message>
        <source>Nur Warnung</source>
        <translation>Avertissement seul</translation>
    </message>
    <message>
        <source>Sequenzauswertung:</source>
        <translation>Évaluation séquence :</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Prozessschritt</source>
        <translation>Étape de processus</translation>
    </message>
    <message>
        <source>Ablaufplan:</source>
        <translation>Séquence :</translation>
    </message>
    <message>
        <source>Produktionszellen</source>
        <translation>Cellules de production</translation>
    </message>
    <message>
        <source>Zellenname:</source>
        <translation>Nom de la cellule :</translation>
    </message>
    <message>
        <source>.csv Datei</source>
        <translation>Fichier .csv</translation>
    </message>
    <message>
        <source>Nach Datenimport .csv Datei erzeugen</source>
        <translation>Créer un fichier .csv après l&apos;importation des données</translation>
    </message>
    <message>
        <source>.csv Exportpfad:</source>
        <translation>Chemin d&apos;exportation .csv :</translation>
    </message>
    <message>
        <source>.csv Dateiname:</source>
        <translation>Nom du fichier .csv :</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Cas de vissage</translation>
    </message>
    <message>
        <source>Benutzerfeld 5</source>
        <translation>Champ util. 5</translation>
    </message>
    <message>
        <source>Benutzerfeld 6</source>
        <translation>Champ util. 6</translation>
    </message>
    <message>
        <source>Wenn kein Name eingegeben wird, wird ein Default-Name
verwendet.</source>
        <translation>Si aucun nom n&apos;est saisi, un nom par défaut
est utilisé.</translation>
    </message>
    <message>
        <source>Kiosk Modus</source>
        <translation>Mode kiosque</translation>
    </message>
    <message>
        <source>Aktualisierungszyklus der lokalen Datenbank:</source>
        <translation>Cycle d&apos;actualisation de la base de données locale :</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Letzte Aktualisierung:</source>
        <translation>Dernière actualisation :</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Verwendete Workflows</source>
        <translation>Workflows utilisés</translation>
    </message>
    <message>
        <source>Keine Workflows</source>
        <translation>Aucun workflow</translation>
    </message>
    <message>
        <source>Flexibler Workflow</source>
        <translation>Workflow flexible</translation>
    </message>
    <message>
        <source>Sicherer Workflow</source>
        <translation>Workflow sécurisé</translation>
    </message>
    <message>
        <source>Remote Datenbank</source>
        <translation>Base de données distante</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Beim Start verbinden</source>
        <translation>Connexion au démarrage</translation>
    </message>
    <message>
        <source>Funk</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Funkunterstützung aktivieren</source>
        <translation>Activer la radio</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Response timeout [ms]</source>
        <translation>Délai de réponse [ms]</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Basis timeout [ms]</source>
        <translation>Délai de base [ms]</translation>
    </message>
    <message>
        <source>3500</source>
        <translation>3500</translation>
    </message>
    <message>
        <source>Funkknoten timeout [ms]</source>
        <translation>Délai nœud radio [ms]</translation>
    </message>
    <message>
        <source>1500</source>
        <translation>1500</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Hier werden Versionsinformationen zu dieser Software angezeigt</source>
        <translation>Affiche les informations de version de ce logiciel</translation>
    </message>
    <message>
        <source>Hier werden Versionsinformationen zur Datenbank angezeigt</source>
        <translation>Affiche les informations de version de la base de données</translation>
    </message>
    <message>
        <source>Starte einen Windows-Dateidialog mit Pfad zur Datenbank</source>
        <translation>Ouvrir une boîte de dialogue de fichiers Windows avec le chemin de la base de données</translation>
    </message>
    <message>
        <source>Diverse Programmeinstellungen</source>
        <translation>Réglages divers du programme</translation>
    </message>
    <message>
        <source>Einstellen der Programmsprache durch Drücken auf eine Flagge</source>
        <translation>Choisir la langue du programme en cliquant sur un drapeau</translation>
    </message>
    <message>
        <source>Vorgabewerte für neue Schraubfälle verwalten</source>
        <translation>Gérer les valeurs par défaut des nouveaux cas de vissage</translation>
    </message>
    <message>
        <source>Einstellungen zur Funkschnittstelle vornehmen</source>
        <translation>Effectuer les réglages de l&apos;interface radio</translation>
    </message>
    <message>
        <source>Rückfrage beim Löschen von Daten aktivieren</source>
        <translation>Activer la confirmation lors de la suppression de données</translation>
    </message>
    <message>
        <source>Verstecke die Datenbank-ID bei den Programmen und bei den Schlüsseldaten</source>
        <translation>Masque l&apos;ID de base de données dans les programmes et dans les données de la clé</translation>
    </message>
    <message>
        <source>Verstecke die Datenbank-ID auf der Startseite.&lt;br&gt;Achtung: Info Schraubfall/Ablaufplan wird nicht mehr angezeigt</source>
        <translation>Masque l&apos;ID de base de données sur la page d&apos;accueil.&lt;br&gt;Attention : les infos cas de vissage/séquence ne sont plus affichées</translation>
    </message>
    <message>
        <source>Starte die Software im Vollbildmodus</source>
        <translation>Démarrer le logiciel en mode plein écran</translation>
    </message>
    <message>
        <source>Zeige zusätzlichen Dialog beim Datenimport für Montagedaten an</source>
        <translation>Afficher une boîte de dialogue supplémentaire pour les données d&apos;assemblage lors de l&apos;importation</translation>
    </message>
    <message>
        <source>Daten im Schlüssel nach Import ohne Rückfrage löschen</source>
        <translation>Supprimer les données de la clé après l&apos;importation sans confirmation</translation>
    </message>
    <message>
        <source>Auch Schraubfälle importieren, zu denen keine Schraubdaten existieren</source>
        <translation>Importer aussi les cas de vissage sans données de vissage</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die untere Toleranz des Drehmoments</source>
        <translation>Valeur par défaut des cas de vissage pour la tolérance inférieure du couple</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die obere Toleranz des Drehmoments</source>
        <translation>Valeur par défaut des cas de vissage pour la tolérance supérieure du couple</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die untere Toleranz des Winkels</source>
        <translation>Valeur par défaut des cas de vissage pour la tolérance inférieure de l&apos;angle</translation>
    </message>
    <message>
        <source>Vorgabewert bei Schraubfällen für die obere Toleranz des Winkels</source>
        <translation>Valeur par défaut des cas de vissage pour la tolérance supérieure de l&apos;angle</translation>
    </message>
    <message>
        <source>Hier können Einstellungen zur Konfiguration des Import Dialogs vorgenommen werden</source>
        <translation>Ici, vous pouvez configurer la boîte de dialogue d&apos;importation</translation>
    </message>
    <message>
        <source>Hier können Einstellungen zum automatischen Export von Schraubdaten vorgenommen werden</source>
        <translation>Ici, vous pouvez régler l&apos;exportation automatique des données de vissage</translation>
    </message>
    <message>
        <source>SQL Datei (*.db)</source>
        <translation>Fichier SQL (*.db)</translation>
    </message>
    <message>
        <source>Verzeichnis öffnen</source>
        <translation>Ouvrir le répertoire</translation>
    </message>
    <message>
        <source>Fehlender Dateipfad</source>
        <translation>Chemin de fichier manquant</translation>
    </message>
    <message>
        <source>Sie haben den automatischen Export aktiviert, ohne einen Dateipfad zur Speicherung der exportierten Daten anzugeben. Bitte geben Sie einen entsprechenden Pfad an.</source>
        <translation>Vous avez activé l&apos;exportation automatique sans indiquer de chemin pour l&apos;enregistrement des données exportées. Veuillez indiquer un chemin approprié.</translation>
    </message>
    <message>
        <source>Fehlender Dateiname</source>
        <translation>Nom de fichier manquant</translation>
    </message>
    <message>
        <source>Sie haben den automatischen Export aktiviert, ohne einen Dateinamen anzugeben. Bitte geben Sie einen entsprechenden Namen an.</source>
        <translation>Vous avez activé l&apos;exportation automatique sans indiquer de nom de fichier. Veuillez indiquer un nom approprié.</translation>
    </message>
    <message>
        <source>Verzeichnis nicht gefunden</source>
        <translation>Répertoire introuvable</translation>
    </message>
    <message>
        <source>Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht gefunden werden. Soll das Verzeichnis jetzt angelegt werden?</source>
        <translation>Le répertoire d&apos;exportation indiqué n&apos;existe pas ou est introuvable. Voulez-vous créer ce répertoire maintenant ?</translation>
    </message>
</context>
<context>
    <name>dlg_SequenceCreation</name>
    <message>
        <source>MainWindow</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Ablaufplanname:</source>
        <translation>Nom de la séquence :</translation>
    </message>
    <message>
        <source>Name des Ablaufplans</source>
        <translation>Nom de la séquence</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Name des Erstellers</source>
        <translation>Nom de l&apos;auteur</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Bemerkung:</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>Bemerkungen des Erstellers</source>
        <translation>Remarques de l&apos;auteur</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Namen eines Schraubfalles eingeben, um danach zu suchen</source>
        <translation>Saisir le nom d&apos;un cas de vissage pour le rechercher</translation>
    </message>
    <message>
        <source>Neuen Schraubfall erstellen</source>
        <translation>Créer un nouveau cas de vissage</translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle in Ablaufplan kopieren</source>
        <translation>Copier les cas de vissage sélectionnés dans la séquence</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall eine Position nach unten verschieben</source>
        <translation>Déplacer le cas de vissage sélectionné d&apos;une position vers le bas</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Ausgewählten Schraubfall eine Position nach oben verschieben</source>
        <translation>Déplacer le cas de vissage sélectionné d&apos;une position vers le haut</translation>
    </message>
    <message>
        <source>Ausgewählte Schraubfälle aus Ablaufplan entfernen</source>
        <translation>Retirer les cas de vissage sélectionnés de la séquence</translation>
    </message>
    <message>
        <source>Ablaufplan</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Ok and Copy</source>
        <translation>OK et copier</translation>
    </message>
    <message>
        <source>Ok und Neu</source>
        <translation>OK et nouveau</translation>
    </message>
    <message>
        <source>Änderungen übernehmen und Ablaufplan speichern</source>
        <translation>Appliquer les modifications et enregistrer la séquence</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bearbeiten des Ablaufplans abbrechen</source>
        <translation>Annuler la modification de la séquence</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Spaltenbreiten an Inhalt anpassen</source>
        <translation>Ajuster la largeur des colonnes au contenu</translation>
    </message>
    <message>
        <source>Name ungültig</source>
        <translation>Nom non valide</translation>
    </message>
    <message>
        <source>Dieser Name ist ungültig. Bitte wählen Sie einen anderen Namen</source>
        <translation>Ce nom n&apos;est pas valide. Veuillez choisir un autre nom</translation>
    </message>
    <message>
        <source>Name vergeben</source>
        <translation>Attribuer un nom</translation>
    </message>
    <message>
        <source>Dieser Name wird bereits von einem anderen Ablaufplan verwendet. Bitte wählen Sie einen anderen Namen</source>
        <translation>Ce nom est déjà utilisé par une autre séquence. Veuillez choisir un autre nom</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Schraubfall erstellen</source>
        <translation>Créer un cas de vissage</translation>
    </message>
</context>
<context>
    <name>dlg_SequenceHistory</name>
    <message>
        <source>MainWindow</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Vorgängerversionen von</source>
        <translation>Versions antérieures de</translation>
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
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Ok:</source>
        <translation>OK :</translation>
    </message>
    <message>
        <source>Zu hoch:</source>
        <translation>Trop élevé :</translation>
    </message>
    <message>
        <source>Zu niedrig:</source>
        <translation>Trop faible :</translation>
    </message>
    <message>
        <source>Gesamt:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Abweichung in %</source>
        <translation>Écart en %</translation>
    </message>
    <message>
        <source>Prozessfähigkeit</source>
        <translation>Capabilité du processus</translation>
    </message>
    <message>
        <source>Abweichung:</source>
        <translation>Écart :</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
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
        <translation>Moyenne (µ) :</translation>
    </message>
    <message>
        <source>Maximalwert</source>
        <translation>Valeur maximale</translation>
    </message>
    <message>
        <source>Minimalwert</source>
        <translation>Valeur minimale</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Keine Spezifikationsgrenzen</source>
        <translation>Aucune limite de tolérance</translation>
    </message>
    <message>
        <source>Für den gewählten Datensatz konnten keine Spezifikationsgrenzen erzeugt werden (möglicherweise Schraubfallbewertung nicht aktiviert). Das Balkendiagramm kann nicht angezeigt werden.</source>
        <translation>Aucune limite de tolérance n&apos;a pu être générée pour l&apos;enregistrement choisi (l&apos;évaluation du cas de vissage n&apos;est peut-être pas activée). Impossible d&apos;afficher le diagramme à barres.</translation>
    </message>
</context>
<context>
    <name>hlp_QXprinter</name>
    <message>
        <source>Schraubdaten drucken</source>
        <translation>Imprimer les données de vissage</translation>
    </message>
    <message>
        <source>Seite %1, gedruckt am: </source>
        <translation>Page %1, imprimée le : </translation>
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
        <translation>Objet d&apos;assemblage</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Direkt-
schraubfall</source>
        <translation>Cas de
vissage direct</translation>
    </message>
    <message>
        <source>Name
Ablaufplan</source>
        <translation>Nom
séquence</translation>
    </message>
    <message>
        <source>Name
Schraubfall</source>
        <translation>Nom cas
de vissage</translation>
    </message>
    <message>
        <source>Drehmoment
Soll</source>
        <translation>Valeur de consigne
couple</translation>
    </message>
    <message>
        <source>Drehmoment
Ist</source>
        <translation>Couple
réel</translation>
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
        <source>Drehwinkel
Ist</source>
        <translation>Angle de
rotation réel</translation>
    </message>
    <message>
        <source>Drehwinkel
toleranz</source>
        <translation>Tolérance
angle de rotation</translation>
    </message>
    <message>
        <source>Winkelstartmoment</source>
        <translation>Couple d&apos;assemblage</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Procédé</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Schlüsseltyp</source>
        <translation>Type de clé</translation>
    </message>
    <message>
        <source>Zielwert (Ergebnis)</source>
        <translation>Valeur cible (résultat)</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolérances</translation>
    </message>
    <message>
        <source>Kraftmultiplizierer</source>
        <translation>Multiplicateur de couple</translation>
    </message>
    <message>
        <source>Festschraubenerkennung</source>
        <translation>Détection de vis déjà serrée</translation>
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
d&apos;assemblage</translation>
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
        <translation>Seuil d&apos;alerte</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Drehwinkel</source>
        <translation>Détection vis
déjà serrée
angle</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Quotient</source>
        <translation>Détection vis
déjà serrée
quotient</translation>
    </message>
    <message>
        <source>Geräte ID</source>
        <translation>ID appareil</translation>
    </message>
    <message>
        <source>Moment
Soll</source>
        <translation>Consigne
couple</translation>
    </message>
    <message>
        <source>Moment
Toleranz</source>
        <translation>Tolérance
couple</translation>
    </message>
    <message>
        <source>Winkel
Soll</source>
        <translation>Consigne
angle</translation>
    </message>
    <message>
        <source>Winkel
Toleranz</source>
        <translation>Tolérance
angle</translation>
    </message>
    <message>
        <source>Schlüssel-
Typ</source>
        <translation>Type
de clé</translation>
    </message>
    <message>
        <source>Kraft-
Vervielfältiger</source>
        <translation>Multiplicateur
de couple</translation>
    </message>
    <message>
        <source>Festschrauben-
erkennung
Drehmoment</source>
        <translation>Détection vis
déjà serrée
couple</translation>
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
    <name>mdl_FastenerSettingsInSequence</name>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <source>Methode</source>
        <translation>Procédé</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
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
        <source>Erstelldatum</source>
        <translation>Date de création</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation>Nombre de cas
de vissage</translation>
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
        <source>Zielwert</source>
        <translation>Valeur cible</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Erstelldatum</source>
        <translation>Date de création</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation>Nombre de cas
de vissage</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Valeur cible</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolérances</translation>
    </message>
    <message>
        <source>Messmethode</source>
        <translation>Méthode de mesure</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Mode de mesure</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Séquences</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Cas de vissage</translation>
    </message>
    <message>
        <source>Zu viele Schraubfälle im Ablaufplan. Maximal %1 möglich.</source>
        <translation>Trop de cas de vissage dans la séquence. %1 au maximum.</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID : </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nom : </translation>
    </message>
    <message>
        <source>Solldrehmoment: </source>
        <translation>Couple de consigne : </translation>
    </message>
    <message>
        <source>Drehmomenttoleranz: </source>
        <translation>Tolérance du couple : </translation>
    </message>
    <message>
        <source>Solldrehwinkel: </source>
        <translation>Angle de consigne : </translation>
    </message>
    <message>
        <source>Drehwinkeltoleranz: </source>
        <translation>Tolérance de l&apos;angle : </translation>
    </message>
    <message>
        <source>Messmethode: </source>
        <translation>Méthode de mesure : </translation>
    </message>
    <message>
        <source>Messmodus: </source>
        <translation>Mode de mesure : </translation>
    </message>
    <message>
        <source>Winkelstartmoment: </source>
        <translation>Couple d&apos;assemblage : </translation>
    </message>
    <message>
        <source>Einheit: </source>
        <translation>Unité : </translation>
    </message>
    <message>
        <source>Stichmaß: </source>
        <translation>Entraxe : </translation>
    </message>
    <message>
        <source>Vorwarnschwelle: </source>
        <translation>Seuil d&apos;alerte : </translation>
    </message>
    <message>
        <source>Autor: </source>
        <translation>Auteur : </translation>
    </message>
    <message>
        <source>Bemerkung: </source>
        <translation>Remarque : </translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Die Festschraubenerkennung wird vom angeschlossenen Gerät nicht unterstützt.&lt;/span&gt;&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;La détection de vis déjà serrée n&apos;est pas prise en charge par l&apos;appareil connecté.&lt;/span&gt;&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Der Kraftmultiplizierer wird vom angeschlossenen Gerät nicht unterstützt.&lt;/span&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;span style=&quot;color:red;&quot;&gt;Le multiplicateur de couple n&apos;est pas pris en charge par l&apos;appareil connecté.&lt;/span&gt;&lt;/b&gt;</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Anzahl
Schraubfälle</source>
        <translation>Nombre de cas
de vissage</translation>
    </message>
    <message>
        <source>Zielwert</source>
        <translation>Valeur cible</translation>
    </message>
    <message>
        <source>Toleranzen</source>
        <translation>Tolérances</translation>
    </message>
    <message>
        <source>Messmethode</source>
        <translation>Méthode de mesure</translation>
    </message>
    <message>
        <source>Messmodus</source>
        <translation>Mode de mesure</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Mindestens ein Schraubfall des ausgewählten Ablaufplans passt nicht zum Messbereich des Schlüssels. Kopieren nicht möglich.</source>
        <translation>Au moins un cas de vissage de la séquence sélectionnée ne correspond pas à la plage de mesure de la clé. Copie impossible.</translation>
    </message>
    <message>
        <source>Der ausgewählte Schraubfall passt nicht zum Messbereich des Schlüssels. Kopieren nicht möglich.</source>
        <translation>Le cas de vissage sélectionné ne correspond pas à la plage de mesure de la clé. Copie impossible.</translation>
    </message>
    <message>
        <source>Aktualisierung fehlgeschlagen</source>
        <translation>Échec de l&apos;actualisation</translation>
    </message>
    <message>
        <source>Das Objekt %1 konnte nicht aktualisiert werden, da seine Parameter nicht (mehr) zum angeschlossenen Schlüssel passen.</source>
        <translation>L&apos;objet %1 n&apos;a pas pu être actualisé, car ses paramètres ne correspondent pas (ou plus) à la clé connectée.</translation>
    </message>
    <message>
        <source>Ablaufpläne</source>
        <translation>Séquences</translation>
    </message>
    <message>
        <source>Schraubfälle</source>
        <translation>Cas de vissage</translation>
    </message>
</context>
</TS>
