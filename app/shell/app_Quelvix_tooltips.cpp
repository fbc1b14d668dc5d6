// The window's own tool tips: one German source text per widget, translated in the window's
// context and shown bold and green. They are set over whatever the form gave these widgets, so
// they run again after every re-translation of the form.

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <utility>

#include "app_Quelvix.h"
#include "ui_MainWindow.h"

namespace {

// Texts that several widgets share: a caption and its value, or the same group or button on the
// pages of several wrench families.
const char* const kTorqueLower = QT_TRANSLATE_NOOP("app_Quelvix", "Solldrehmoment Untergrenze");
// Shared by lbl_TargetTorqueText and lbl_TargetTorque, so a caption and its value show the same
// tip. The German source text is also the lookup key in the app_Quelvix context. Changing its
// wording here detaches every existing translation of it until the translation files are updated.
const char* const kTargetTorque = QT_TRANSLATE_NOOP("app_Quelvix", "Solldrehmoment");
// The constant holds the literal itself. QT_TRANSLATE_NOOP only marks the text for extraction
// under its context and translates nothing, so the pointer stays the German source until
// setToolTips looks it up at run time.
const char* const kTorqueUpper = QT_TRANSLATE_NOOP("app_Quelvix", "Solldrehmoment Obergrenze");
// The three angle texts mirror the three torque texts above. Each goes to a caption label whose
// name ends in Text and to the value label beside it, so both halves of a settings row show the
// same tip.
const char* const kAngleLower = QT_TRANSLATE_NOOP("app_Quelvix", "Sollwinkel Untergrenze");
// Used for lbl_TargetAngleText and lbl_TargetAngle; one edit here changes both tips and their
// shared translation entry.
const char* const kTargetAngle = QT_TRANSLATE_NOOP("app_Quelvix", "Sollwinkel");
// Goes to lbl_AngleUpperText and lbl_AngleUpper only.
const char* const kAngleUpper = QT_TRANSLATE_NOOP("app_Quelvix", "Sollwinkel Obergrenze");
// Used by lbl_SnuckPointText and lbl_SnugPoint. The two member names are spelled differently and
// must match the form's object names exactly, because a ui member that does not exist stops this
// file from compiling.
const char* const kSnugPoint = QT_TRANSLATE_NOOP("app_Quelvix", "Winkelstartmoment");
// Given to all three edit buttons of the wrench tab's left column (parameters, calibration,
// messages), so one translation serves all three.
const char* const kOpenWrenchParams = QT_TRANSLATE_NOOP("app_Quelvix", "Schlüsselparameter öffnen");
// Goes to the torque-settings group on the default page and on the 846 and 874 pages. Any further
// family page gets this tip only through its own row in the table.
const char* const kTorqueSettings =
    QT_TRANSLATE_NOOP("app_Quelvix", "Einstellungen für Zieldrehmoment und Einheit");
// Shared by the extension groups of the default, 846 and 874 pages.
const char* const kExtension =
    QT_TRANSLATE_NOOP("app_Quelvix", "Einstellungen für optional geänderte Einsteckwerkzeuglängen");
// Shared by five wrench-info groups: the default, 846, 874, 35QK2 and Ravenquill pages.
const char* const kWrenchInfo = QT_TRANSLATE_NOOP("app_Quelvix", "Details zur installierten Firmware");
// Shared by the maximum-load groups of the default, 35QK2 and Ravenquill pages.
const char* const kMaxLoads =
    QT_TRANSLATE_NOOP("app_Quelvix", "Aufzeichnung der maximalen Belastungen des Drehmomentschlüssels");
// Shared by the message groups of the default, 35QK2 and Ravenquill pages.
const char* const kMessages =
    QT_TRANSLATE_NOOP("app_Quelvix", "Im Schlüssel gespeicherte Meldungen anzeigen und löschen");
// Shared by the calibration groups of the default, 846 and 35QK2 pages; the Ravenquill page has no
// entry with this text.
const char* const kCalibration =
    QT_TRANSLATE_NOOP("app_Quelvix", "Alle Einstellungen zur Kalibrierüberwachung");
// Shared by the settings groups of the default, 846 and 874 pages. The 35QK2 settings group gets
// its own inline text naming the 356 instead.
const char* const kSettings = QT_TRANSLATE_NOOP("app_Quelvix", "Grundeinstellungen des Drehmomentschlüssels");
// Shared by the clear-messages buttons with the 847, 35QK2 and Ravenquill suffixes.
const char* const kClearMessages =
    QT_TRANSLATE_NOOP("app_Quelvix", "Lösche ausgewähltes Element aus der Meldungsliste");
// Shared by four date check boxes: default, 846, 35QK2 and Ravenquill.
const char* const kCalibrationDate = QT_TRANSLATE_NOOP(
    "app_Quelvix", "Ein/Ausschalten der datumsbasierten Kalibrierwarnung und Einstellung des Zieldatums");
// Shared by three load check boxes. There is no 846 entry, which matches the overview, where the
// 846 and 874 families always show no load count.
const char* const kCalibrationLoad = QT_TRANSLATE_NOOP(
    "app_Quelvix", "Ein/Ausschalten der zählerbasierten Kalibrierwarnung und Rückstellung des Zählers");
// The <br> is HTML and breaks the line only because the bold span makes the whole tip rich text.
// The text says 0 turns shutdown off, which agrees with displayWrenchSettings847 and
// displayWrenchSettingsRavenquill: they tick the check box only for a nonzero minute count.
const char* const kAutoShutdown = QT_TRANSLATE_NOOP(
    "app_Quelvix",
    "Einstellen der Zeit bis zur automatischen Abschaltung des Drehmomentschlüssels.<br>0 = "
    "Autoabschaltung deaktiviert");
// A two-line warning joined by <br>, shared by the factory-reset buttons of the default and 35QK2
// pages.
const char* const kFactoryDefaults =
    QT_TRANSLATE_NOOP("app_Quelvix",
                      "Durch Drücken dieses Knopfes wird der Schlüssel auf die Werkseinstellungen "
                      "zurückgesetzt.<br>Alle Daten und Einstellungen gehen verloren!");
// One text for both result check boxes, chk_ShowOnlyIO and chk_ShowOnlyNIO, since each describes
// the same filter from one side.
const char* const kResultFilter =
    QT_TRANSLATE_NOOP("app_Quelvix", "Filtere Daten nach in Ordnung / nicht in Ordnung");
// Shared by the search-field chooser cmbSearch and the search line edit lne_Search.
const char* const kSearch = QT_TRANSLATE_NOOP("app_Quelvix", "Suchfilter nach Auswahl");
// Shared by the operating-mode groups of the default, 874 and 35QK2 pages.
const char* const kOperatingMode =
    QT_TRANSLATE_NOOP("app_Quelvix", "Mess- und Funktionsmodus des Schraubfalls");
// Shared by the torque-evaluation groups of the default and 874 pages.
const char* const kTorqueEvaluation =
    QT_TRANSLATE_NOOP("app_Quelvix", "Einstellungen zur Auswertung des erreichten Drehmoments");
// Shared by the angle-settings groups of the default and 874 pages.
const char* const kAngleSettings =
    QT_TRANSLATE_NOOP("app_Quelvix", "Einstellungen für Zielwinkel und Winkelstartmoment");
// Shared by the angle-evaluation groups of the default and 874 pages.
const char* const kAngleEvaluation =
    QT_TRANSLATE_NOOP("app_Quelvix", "Einstellungen zur Auswertung des erreichten Drehwinkels");
// Shared by three widgets: lbl_IdentNumber, lbl_IdentNumber35QK2 and the line edit
// lne_IdentNumber35QK2.
const char* const kIdentNumber = QT_TRANSLATE_NOOP("app_Quelvix", "Identnummer des Drehmomentschlüssels");
// Shared by the save-data check boxes of the default and 35QK2 pages.
const char* const kSaveData = QT_TRANSLATE_NOOP("app_Quelvix", "Verschraubungsdaten im Schlüssel speichern");
// Shared by the 35QK2 power-save check box and its spin box, so the switch and its time carry one
// tip.
const char* const kPowerSave =
    QT_TRANSLATE_NOOP("app_Quelvix", "Zeit bis zum Wechsel in den Energiesparmodus");

}  // namespace

// Builds a table of widget and source-text pairs, then gives each widget its tip in one pass. Each
// call replaces whatever tool tip the widget had, so calling it again after a language switch
// moves every tip to the new language. It reads the ui widget pointers, so the form must already
// be set up.
void app_Quelvix::setToolTips() {
    // Opens a bold, green span. Because the tip starts with markup, Qt treats the whole tip as
    // rich text, and that is what lets the <br> inside several source texts act as line breaks.
    const QString prefix = QStringLiteral("<b><span style=\"color:green;\">");
    // Closes the span and then the bold, the reverse of the prefix; the two strings must change
    // together or the markup stops nesting.
    const QString suffix = QStringLiteral("</span></b>");

    // A plain local array built on every call. Order has no effect because each widget's tip is
    // set on its own, but a widget listed twice would end up with the later entry's text. Shared
    // texts come from the constants above; single-use texts are marked inline under the same
    // context so extraction still finds them.
    const std::pair<QWidget*, const char*> table[] = {
        // The target values of the direct settings: caption and value alike.
        {ui->lbl_TorqueLowerText, kTorqueLower},
        {ui->lbl_TorqueLower, kTorqueLower},
        {ui->lbl_TargetTorqueText, kTargetTorque},
        {ui->lbl_TargetTorque, kTargetTorque},
        {ui->lbl_TorqueUpperText, kTorqueUpper},
        {ui->lbl_TorqueUpper, kTorqueUpper},
        {ui->lbl_AngleLowerText, kAngleLower},
        {ui->lbl_AngleLower, kAngleLower},
        {ui->lbl_TargetAngleText, kTargetAngle},
        {ui->lbl_TargetAngle, kTargetAngle},
        {ui->lbl_AngleUpperText, kAngleUpper},
        {ui->lbl_AngleUpper, kAngleUpper},
        {ui->lbl_SnuckPointText, kSnugPoint},
        {ui->lbl_SnugPoint, kSnugPoint},

        // Side menu and tool bar.
        {ui->btn_StartTab,
         QT_TRANSLATE_NOOP("app_Quelvix",
                           "Kopieren von Einstellungen zwischen Drehmomentschlüssel und Datenbank")},
        {ui->btn_WrenchTab,
         QT_TRANSLATE_NOOP("app_Quelvix", "Einstellungen für aktuell angeschlossenen Drehmomentschlüssel")},
        {ui->btn_ProgramsTab, QT_TRANSLATE_NOOP("app_Quelvix", "Schraubfälle und Ablaufpläne verwalten")},
        {ui->btn_DataTab,
         QT_TRANSLATE_NOOP("app_Quelvix", "In die Datenbank geladene Verschraubungsdaten verwalten")},
        {ui->btn_LiveMode, QT_TRANSLATE_NOOP("app_Quelvix", "Live-Anzeige aktivieren")},
        {ui->tbtn_ProgramSettings,
         QT_TRANSLATE_NOOP("app_Quelvix", "Zeige den Dialog zur Programmkonfiguration")},
        {ui->tbtn_RadioConfig, QT_TRANSLATE_NOOP("app_Quelvix", "Zeige den Dialog zur Funkschnittstelle")},
        {ui->tbtn_Help, QT_TRANSLATE_NOOP("app_Quelvix", "Zeige die Programmhilfedatei an")},
        {ui->tbtn_Reload,
         QT_TRANSLATE_NOOP("app_Quelvix",
                           "Lese die Einstellungen und Daten vom Drehmomentschlüssel in die Datenbank")},
        {ui->tbtn_Save,
         QT_TRANSLATE_NOOP("app_Quelvix", "Schreibe die Einstellungen in den Drehmomentschlüssel")},

        // The left column of the wrench tab.
        {ui->tbtn_EditWrenchParams, kOpenWrenchParams},
        {ui->tbtn_EditCalibration, kOpenWrenchParams},
        {ui->tbtn_EditMessages, kOpenWrenchParams},
        {ui->lbl_WrenchParamsText,
         QT_TRANSLATE_NOOP("app_Quelvix", "Parameter des angeschlossenen Drehmomentschlüssels")},
        {ui->lbl_DirectSettingText,
         QT_TRANSLATE_NOOP("app_Quelvix", "Schraubfall, mit dem der Drehmomentschlüssel direkt arbeitet")},
        {ui->lbl_CalibInfoText,
         QT_TRANSLATE_NOOP("app_Quelvix", "Kalibrierinformationen des Drehmomentschlüssels")},
        {ui->lbl_MessagesText,
         QT_TRANSLATE_NOOP("app_Quelvix", "Im Drehmomentschlüssel gespeicherte Meldungen")},
        {ui->lbl_ActionText,
         QT_TRANSLATE_NOOP("app_Quelvix", "Aktionen mit dem angeschlossenen Drehmomentschlüssel")},
        {ui->tbtn_EditDirectSettings,
         QT_TRANSLATE_NOOP("app_Quelvix", "Direkteinstellung des Schraubfalls öffnen")},

        // The start tab.
        {ui->tbtn_CopyFromDBToWrench,
         QT_TRANSLATE_NOOP("app_Quelvix", "Kopiere ausgewähltes Element auf den Drehmomentschlüssel")},
        {ui->tbtn_CopyFromWrenchToDB,
         QT_TRANSLATE_NOOP("app_Quelvix", "Kopiere ausgewähltes Element in die Datenbank")},
        {ui->tbtn_MoveUpInWrench,
         QT_TRANSLATE_NOOP("app_Quelvix", "Bewege ausgewähltes Element eine Stufe nach oben")},
        {ui->tbtn_MoveDownInWrench,
         QT_TRANSLATE_NOOP("app_Quelvix", "Bewege ausgewähltes Element eine Stufe nach unten")},
        {ui->tbtn_UpdateOldVersionsInWrench,
         QT_TRANSLATE_NOOP("app_Quelvix",
                           "Ersetze veraltete Einstellungen im Schlüssel durch aktuelle Einstellungen")},
        {ui->tbtn_DeleteFromWrench, QT_TRANSLATE_NOOP("app_Quelvix", "Lösche das ausgewählte Element")},
        {ui->tre_WrenchSequencesAndFasteners,
         QT_TRANSLATE_NOOP(
             "app_Quelvix",
             "Schraubfälle und Ablaufpläne im Schlüssel.<br>Gelb = Veraltet<br>Blau = nicht in Datenbank")},
        {ui->tre_SequencesAndFastenersInDB,
         QT_TRANSLATE_NOOP("app_Quelvix", "Schraubfälle und Ablaufpläne in der Datenbank")},

        // The direct settings of the wrench families.
        {ui->grp_TorqueSettings, kTorqueSettings},
        {ui->grp_TorqueSettings846, kTorqueSettings},
        {ui->grp_TorqueSettings874, kTorqueSettings},
        {ui->grp_Extension, kExtension},
        {ui->grp_Extension846, kExtension},
        {ui->grp_Extension874, kExtension},
        {ui->tbtn_MakeAllInvisible,
         QT_TRANSLATE_NOOP("app_Quelvix", "Alle Einstellungen in der Schlüsselanzeige ausblenden")},
        {ui->tbtn_MakeAllVisible,
         QT_TRANSLATE_NOOP("app_Quelvix", "Alle Einstellungen in der Schlüsselanzeige einblenden")},
        {ui->tbtn_VisibilityMeasurementMode,
         QT_TRANSLATE_NOOP("app_Quelvix", "Messmodus in der Schlüsselanzeige ein- oder ausblenden")},
        {ui->tbtn_VisibilityFunctionMode,
         QT_TRANSLATE_NOOP("app_Quelvix", "Funktionsmodus in der Schlüsselanzeige ein- oder ausblenden")},
        {ui->tbtn_VisibilityUnit,
         QT_TRANSLATE_NOOP("app_Quelvix", "Einheit in der Schlüsselanzeige ein- oder ausblenden")},
        {ui->tbtn_VisibilityTargetTorque,
         QT_TRANSLATE_NOOP("app_Quelvix", "Solldrehmoment in der Schlüsselanzeige ein- oder ausblenden")},
        {ui->tbtn_VisibilityTorqueEval,
         QT_TRANSLATE_NOOP("app_Quelvix",
                           "Drehmomentauswertung in der Schlüsselanzeige ein- oder ausblenden")},
        {ui->grp_OperatingMode, kOperatingMode},
        {ui->grp_OperatingMode874, kOperatingMode},
        {ui->grp_OperatingMode35QK2, kOperatingMode},
        {ui->grp_TorqueEvaluation, kTorqueEvaluation},
        {ui->grp_TorqueEvaluation874, kTorqueEvaluation},
        {ui->grp_Prewarning,
         QT_TRANSLATE_NOOP("app_Quelvix", "Schwelle, ab der der Schlüssel vor dem Solldrehmoment warnt")},
        {ui->grp_AngleSettings, kAngleSettings},
        {ui->grp_AngleSettings874, kAngleSettings},
        {ui->grp_AngleEvaluation, kAngleEvaluation},
        {ui->grp_AngleEvaluation874, kAngleEvaluation},
        {ui->lbl_MeasurementMode35QK2,
         QT_TRANSLATE_NOOP("app_Quelvix", "Messmodus auswählen (Nur Drehmoment beim 356)")},
        {ui->grp_MeasurementUnit35QK2, QT_TRANSLATE_NOOP("app_Quelvix", "Messeinheit des 356 auswählen")},

        // The wrench parameters, calibration and messages of the wrench families.
        {ui->grp_WrenchInfo, kWrenchInfo},
        {ui->grp_WrenchInfo846, kWrenchInfo},
        {ui->grp_WrenchInfo874, kWrenchInfo},
        {ui->grp_WrenchInfo35QK2, kWrenchInfo},
        {ui->grp_InfoRavenquill, kWrenchInfo},
        {ui->grp_MaxLoads, kMaxLoads},
        {ui->grp_MaxLoads35QK2, kMaxLoads},
        {ui->grp_MaxLoadsRavenquill, kMaxLoads},
        {ui->grp_Messages, kMessages},
        {ui->grp_Messages35QK2, kMessages},
        {ui->grp_MessagesRavenquill, kMessages},
        {ui->grp_Calibration, kCalibration},
        {ui->grp_Calibration846, kCalibration},
        {ui->grp_Calibration35QK2, kCalibration},
        {ui->grp_Settings, kSettings},
        {ui->grp_Settings846, kSettings},
        {ui->grp_Settings874, kSettings},
        {ui->tbtn_ClearMessages847, kClearMessages},
        {ui->tbtn_ClearMessages35QK2, kClearMessages},
        {ui->tbtn_ClearMessagesRavenquill, kClearMessages},
        {ui->chk_CalibrationDate, kCalibrationDate},
        {ui->chk_CalibrationDate846, kCalibrationDate},
        {ui->chk_CalibrationDate35QK2, kCalibrationDate},
        {ui->chk_CalibrationDateRavenquill, kCalibrationDate},
        {ui->chk_CalibrationLoad, kCalibrationLoad},
        {ui->chk_CalibrationLoad35QK2, kCalibrationLoad},
        {ui->chk_CalibrationLoadRavenquill, kCalibrationLoad},
        {ui->chk_AutoShutdown, kAutoShutdown},
        {ui->chk_AutoShutdown35QK2, kAutoShutdown},
        {ui->tbtn_FactoryDefaults, kFactoryDefaults},
        {ui->tbtn_FactoryDefaults35QK2, kFactoryDefaults},
        {ui->grp_WrenchLanguage, QT_TRANSLATE_NOOP("app_Quelvix", "Sprache der Schlüsselanzeige auswählen")},
        {ui->grp_ExtendedSettings,
         QT_TRANSLATE_NOOP("app_Quelvix", "Erweiterte Einstellungen des Drehmomentschlüssels")},
        {ui->grp_DefaultUnit35QK2,
         QT_TRANSLATE_NOOP("app_Quelvix", "Einheit, mit der der 356 nach dem Einschalten misst")},
        {ui->grp_Settings35QK2, QT_TRANSLATE_NOOP("app_Quelvix", "Grundeinstellungen des 356")},
        {ui->grp_UnitsUsed, QT_TRANSLATE_NOOP("app_Quelvix", "Am Schlüssel auswählbare Einheiten")},
        {ui->chk_DefaultUnitActive,
         QT_TRANSLATE_NOOP("app_Quelvix", "Nach dem Einschalten mit der Standardeinheit messen")},
        {ui->cmb_DefaultUnit35QK2, QT_TRANSLATE_NOOP("app_Quelvix", "Standardeinheit auswählen")},
        {ui->chk_Vibrator35QK2, QT_TRANSLATE_NOOP("app_Quelvix", "Vibrationsalarm ein- oder ausschalten")},
        {ui->chk_ZeroForce35QK2,
         QT_TRANSLATE_NOOP("app_Quelvix", "Nullpunktspreizung ein- oder ausschalten")},
        {ui->chk_Buzzer35QK2, QT_TRANSLATE_NOOP("app_Quelvix", "Summer ein- oder ausschalten")},
        {ui->chk_AutoTara35QK2,
         QT_TRANSLATE_NOOP("app_Quelvix", "Automatische Tarierung ein- oder ausschalten")},
        {ui->cmb_AutoTaraRange35QK2,
         QT_TRANSLATE_NOOP("app_Quelvix", "Bereich der automatischen Tarierung auswählen")},
        {ui->chk_AutoPowerSaveTime35QK2, kPowerSave},
        {ui->spn_AutoPowerSave35QK2, kPowerSave},
        {ui->spn_AutoShutdown35QK2,
         QT_TRANSLATE_NOOP("app_Quelvix", "Zeit bis zur automatischen Abschaltung des 356")},
        {ui->spn_PeakDisplayTime35QK2, QT_TRANSLATE_NOOP("app_Quelvix", "Anzeigedauer des Spitzenwerts")},
        {ui->lbl_IdentNumber, kIdentNumber},
        {ui->lbl_IdentNumber35QK2, kIdentNumber},
        {ui->lne_IdentNumber35QK2, kIdentNumber},
        {ui->chk_LiIonBattery35QK2,
         QT_TRANSLATE_NOOP("app_Quelvix", "Betrieb mit Lithium-Ionen-Akku ein- oder ausschalten")},
        {ui->chk_SaveData, kSaveData},
        {ui->chk_SaveData35QK2, kSaveData},
        {ui->chk_Password,
         QT_TRANSLATE_NOOP("app_Quelvix", "Passwortschutz der Schlüsseleinstellungen ein- oder ausschalten")},
        {ui->chk_AutoSave, QT_TRANSLATE_NOOP("app_Quelvix", "Stand des Ablaufplans im Schlüssel speichern")},
        {ui->cmb_WrenchLockMode,
         QT_TRANSLATE_NOOP("app_Quelvix", "Sperrverhalten des Drehmomentschlüssels auswählen")},
        {ui->cmb_SequenceCorrection,
         QT_TRANSLATE_NOOP("app_Quelvix", "Korrekturmöglichkeit im Ablaufplan auswählen")},
        {ui->cmb_CalibrationLock,
         QT_TRANSLATE_NOOP("app_Quelvix", "Verhalten bei fälliger Kalibrierung auswählen")},
        {ui->cmb_SequenceEvaluation,
         QT_TRANSLATE_NOOP("app_Quelvix", "Auswertung des Ablaufplans auswählen")},
        {ui->tbtn_UnlockWrench, QT_TRANSLATE_NOOP("app_Quelvix", "Drehmomentschlüssel entsperren")},
        {ui->tbtn_LockWrench, QT_TRANSLATE_NOOP("app_Quelvix", "Drehmomentschlüssel sperren")},

        // The programs tab.
        {ui->tbl_FastenerSettings, QT_TRANSLATE_NOOP("app_Quelvix", "Schraubfälle in der Datenbank")},
        {ui->tbtn_NewFastenerSetting, QT_TRANSLATE_NOOP("app_Quelvix", "Neuen Schraubfall anlegen")},
        {ui->tbtn_EditFastenerSetting,
         QT_TRANSLATE_NOOP("app_Quelvix", "Ausgewählten Schraubfall bearbeiten")},
        {ui->tbtn_CopyFastenerSetting, QT_TRANSLATE_NOOP("app_Quelvix", "Ausgewählten Schraubfall kopieren")},
        {ui->tbtn_ShowFastenerHistory,
         QT_TRANSLATE_NOOP("app_Quelvix", "Frühere Versionen des ausgewählten Schraubfalls anzeigen")},
        {ui->lne_SearchFastenerSettings, QT_TRANSLATE_NOOP("app_Quelvix", "Schraubfälle nach Namen suchen")},
        {ui->chk_HideDirectJoints,
         QT_TRANSLATE_NOOP("app_Quelvix", "Schraubfälle der Direkteinstellung ausblenden")},
        {ui->tbtn_DeleteFastenerSetting,
         QT_TRANSLATE_NOOP("app_Quelvix", "Ausgewählte Schraubfälle löschen")},
        {ui->tre_SequencesDB,
         QT_TRANSLATE_NOOP("app_Quelvix", "Ablaufpläne in der Datenbank mit ihren Schraubfällen")},
        {ui->tbtn_NewSequence, QT_TRANSLATE_NOOP("app_Quelvix", "Neuen Ablaufplan anlegen")},
        {ui->tbtn_EditSequence, QT_TRANSLATE_NOOP("app_Quelvix", "Ausgewählten Ablaufplan bearbeiten")},
        {ui->tbtn_CopySequence, QT_TRANSLATE_NOOP("app_Quelvix", "Ausgewählten Ablaufplan kopieren")},
        {ui->tbtn_ShowSequenceHistory,
         QT_TRANSLATE_NOOP("app_Quelvix", "Frühere Versionen des ausgewählten Ablaufplans anzeigen")},
        {ui->lne_SearchSequences, QT_TRANSLATE_NOOP("app_Quelvix", "Ablaufpläne nach Namen suchen")},
        {ui->tbtn_DeleteSequence, QT_TRANSLATE_NOOP("app_Quelvix", "Ausgewählte Ablaufpläne löschen")},

        // The data tab.
        {ui->tbl_FastenerDataView, QT_TRANSLATE_NOOP("app_Quelvix", "Verschraubungsdaten in der Datenbank")},
        {ui->grp_Export,
         QT_TRANSLATE_NOOP("app_Quelvix",
                           "Angezeigte Verschraubungsdaten drucken oder in eine Datei exportieren")},
        {ui->grp_Filter, QT_TRANSLATE_NOOP("app_Quelvix", "Angezeigte Verschraubungsdaten eingrenzen")},
        {ui->tbtn_DeleteFastenerData,
         QT_TRANSLATE_NOOP("app_Quelvix", "Ausgewählte Verschraubungsdaten löschen")},
        {ui->tbtn_ActivateDateFilter,
         QT_TRANSLATE_NOOP("app_Quelvix", "Verschraubungsdaten nach Datum filtern")},
        {ui->tbtn_ColumnConfig,
         QT_TRANSLATE_NOOP("app_Quelvix", "Statistikdaten des ausgewählten Schraubfalls anzeigen")},
        {ui->tbtn_ShowOnlyConnectedFastenerData,
         QT_TRANSLATE_NOOP("app_Quelvix",
                           "Anzeigen der Daten des angeschlossenen Schlüssels oder alle Daten")},
        {ui->chk_ShowOnlyIO, kResultFilter},
        {ui->chk_ShowOnlyNIO, kResultFilter},
        {ui->cmbSearch, kSearch},
        {ui->lne_Search, kSearch},
    };

    // Structured bindings split each pair. The widget pointer is used as it is, so every entry
    // must name a widget the form really creates.
    for (const auto& [widget, text] : table) {
        // Looks the German text up in the app_Quelvix context, the same one given to
        // QT_TRANSLATE_NOOP. With no translation loaded, translate returns the source unchanged,
        // so lbl_TargetTorque gets <b><span style="color:green;">Solldrehmoment</span></b>. The
        // translated text is inserted as it is, so a translation may carry <br> like the sources,
        // and any literal < in it is read as markup.
        widget->setToolTip(prefix + QCoreApplication::translate("app_Quelvix", text) + suffix);
    }
}
