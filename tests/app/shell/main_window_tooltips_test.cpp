// The main window's own tool tips: the texts, how they render, and that they come back in the
// new language after a language switch.

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <vector>

#include "main_window_fixture.h"
#include "support/qt_print.h"
#include "support/recording_translator.h"
#include "translations/language_choice.h"

namespace {

// Every tip the window sets itself wraps its text in this exact frame. Texts are compared with the
// frame included.
const QString kPrefix = QStringLiteral("<b><span style=\"color:green;\">");
const QString kSuffix = QStringLiteral("</span></b>");

// Widgets that share one tip text. The text is written in UTF-8 and decoded with
// QString::fromUtf8.
struct TipCase {
    QStringList widgets;
    const char* text;  // UTF-8
};

// Texts given word for word, with the widgets that show them.
const std::vector<TipCase>& namedTexts() {
    // Built on the first call and kept for the rest of the process. There are 43 entries, and the
    // count test below shows their texts are all distinct.
    static const std::vector<TipCase> cases = {
        {{"lbl_TorqueLowerText", "lbl_TorqueLower"}, "Solldrehmoment Untergrenze"},
        {{"lbl_TargetTorqueText", "lbl_TargetTorque"}, "Solldrehmoment"},
        {{"lbl_TorqueUpperText", "lbl_TorqueUpper"}, "Solldrehmoment Obergrenze"},
        {{"lbl_AngleLowerText", "lbl_AngleLower"}, "Sollwinkel Untergrenze"},
        {{"lbl_TargetAngleText", "lbl_TargetAngle"}, "Sollwinkel"},
        {{"lbl_AngleUpperText", "lbl_AngleUpper"}, "Sollwinkel Obergrenze"},
        {{"lbl_SnuckPointText", "lbl_SnugPoint"}, "Winkelstartmoment"},
        {{"btn_StartTab"}, "Kopieren von Einstellungen zwischen Drehmomentschlüssel und Datenbank"},
        {{"btn_WrenchTab"}, "Einstellungen für aktuell angeschlossenen Drehmomentschlüssel"},
        {{"btn_ProgramsTab"}, "Schraubfälle und Ablaufpläne verwalten"},
        {{"btn_DataTab"}, "In die Datenbank geladene Verschraubungsdaten verwalten"},
        {{"btn_LiveMode"}, "Live-Anzeige aktivieren"},
        {{"tbtn_ProgramSettings"}, "Zeige den Dialog zur Programmkonfiguration"},
        {{"tbtn_RadioConfig"}, "Zeige den Dialog zur Funkschnittstelle"},
        {{"tbtn_Help"}, "Zeige die Programmhilfedatei an"},
        {{"tbtn_Reload"}, "Lese die Einstellungen und Daten vom Drehmomentschlüssel in die Datenbank"},
        {{"tbtn_Save"}, "Schreibe die Einstellungen in den Drehmomentschlüssel"},
        {{"tbtn_EditWrenchParams", "tbtn_EditCalibration", "tbtn_EditMessages"}, "Schlüsselparameter öffnen"},
        {{"tbtn_CopyFromDBToWrench"}, "Kopiere ausgewähltes Element auf den Drehmomentschlüssel"},
        {{"tbtn_CopyFromWrenchToDB"}, "Kopiere ausgewähltes Element in die Datenbank"},
        {{"tbtn_MoveUpInWrench"}, "Bewege ausgewähltes Element eine Stufe nach oben"},
        {{"tbtn_MoveDownInWrench"}, "Bewege ausgewähltes Element eine Stufe nach unten"},
        {{"tbtn_UpdateOldVersionsInWrench"},
         "Ersetze veraltete Einstellungen im Schlüssel durch aktuelle Einstellungen"},
        {{"tbtn_DeleteFromWrench"}, "Lösche das ausgewählte Element"},
        {{"tre_WrenchSequencesAndFasteners"},
         "Schraubfälle und Ablaufpläne im Schlüssel.<br>Gelb = Veraltet<br>Blau = nicht in Datenbank"},
        {{"grp_TorqueSettings", "grp_TorqueSettings846", "grp_TorqueSettings874"},
         "Einstellungen für Zieldrehmoment und Einheit"},
        {{"grp_Extension", "grp_Extension846", "grp_Extension874"},
         "Einstellungen für optional geänderte Einsteckwerkzeuglängen"},
        {{"grp_WrenchInfo", "grp_WrenchInfo846", "grp_WrenchInfo874", "grp_WrenchInfo35QK2",
          "grp_InfoRavenquill"},
         "Details zur installierten Firmware"},
        {{"grp_MaxLoads", "grp_MaxLoads35QK2", "grp_MaxLoadsRavenquill"},
         "Aufzeichnung der maximalen Belastungen des Drehmomentschlüssels"},
        {{"grp_Messages", "grp_Messages35QK2", "grp_MessagesRavenquill"},
         "Im Schlüssel gespeicherte Meldungen anzeigen und löschen"},
        {{"grp_Calibration", "grp_Calibration846", "grp_Calibration35QK2"},
         "Alle Einstellungen zur Kalibrierüberwachung"},
        {{"grp_Settings", "grp_Settings846", "grp_Settings874"},
         "Grundeinstellungen des Drehmomentschlüssels"},
        {{"tbtn_ClearMessages847", "tbtn_ClearMessages35QK2", "tbtn_ClearMessagesRavenquill"},
         "Lösche ausgewähltes Element aus der Meldungsliste"},
        {{"chk_CalibrationDate", "chk_CalibrationDate846", "chk_CalibrationDate35QK2",
          "chk_CalibrationDateRavenquill"},
         "Ein/Ausschalten der datumsbasierten Kalibrierwarnung und Einstellung des Zieldatums"},
        {{"chk_CalibrationLoad", "chk_CalibrationLoad35QK2", "chk_CalibrationLoadRavenquill"},
         "Ein/Ausschalten der zählerbasierten Kalibrierwarnung und Rückstellung des Zählers"},
        {{"chk_AutoShutdown", "chk_AutoShutdown35QK2"},
         "Einstellen der Zeit bis zur automatischen Abschaltung des Drehmomentschlüssels.<br>0 = "
         "Autoabschaltung "
         "deaktiviert"},
        {{"tbtn_FactoryDefaults", "tbtn_FactoryDefaults35QK2"},
         "Durch Drücken dieses Knopfes wird der Schlüssel auf die Werkseinstellungen zurückgesetzt.<br>Alle "
         "Daten "
         "und Einstellungen gehen verloren!"},
        {{"tbtn_ColumnConfig"}, "Statistikdaten des ausgewählten Schraubfalls anzeigen"},
        {{"tbtn_ShowOnlyConnectedFastenerData"},
         "Anzeigen der Daten des angeschlossenen Schlüssels oder alle Daten"},
        {{"chk_ShowOnlyIO", "chk_ShowOnlyNIO"}, "Filtere Daten nach in Ordnung / nicht in Ordnung"},
        {{"cmbSearch", "lne_Search"}, "Suchfilter nach Auswahl"},
        // The two texts that name the 356.
        {{"grp_MeasurementUnit35QK2"}, "Messeinheit des 356 auswählen"},
        {{"lbl_MeasurementMode35QK2"}, "Messmodus auswählen (Nur Drehmoment beim 356)"},
    };
    return cases;
}

// The widgets that explain themselves in words of our own, page by page.
const QStringList kOwnTextWidgets = {
    // left column
    "lbl_WrenchParamsText",
    "lbl_DirectSettingText",
    "lbl_CalibInfoText",
    "lbl_MessagesText",
    "lbl_ActionText",
    "tbtn_EditDirectSettings",
    // start tab
    "tre_SequencesAndFastenersInDB",
    // direct settings
    "tbtn_MakeAllInvisible",
    "tbtn_MakeAllVisible",
    "tbtn_VisibilityMeasurementMode",
    "tbtn_VisibilityFunctionMode",
    "tbtn_VisibilityUnit",
    "tbtn_VisibilityTargetTorque",
    "tbtn_VisibilityTorqueEval",
    "grp_OperatingMode",
    "grp_OperatingMode874",
    "grp_TorqueEvaluation",
    "grp_TorqueEvaluation874",
    "grp_Prewarning",
    "grp_AngleSettings",
    "grp_AngleSettings874",
    "grp_AngleEvaluation",
    "grp_AngleEvaluation874",
    "grp_OperatingMode35QK2",
    // wrench parameters
    "grp_WrenchLanguage",
    "grp_ExtendedSettings",
    "grp_DefaultUnit35QK2",
    "grp_Settings35QK2",
    "grp_UnitsUsed",
    "chk_DefaultUnitActive",
    "cmb_DefaultUnit35QK2",
    "chk_Vibrator35QK2",
    "chk_ZeroForce35QK2",
    "chk_Buzzer35QK2",
    "chk_AutoTara35QK2",
    "cmb_AutoTaraRange35QK2",
    "chk_AutoPowerSaveTime35QK2",
    "spn_AutoPowerSave35QK2",
    "spn_AutoShutdown35QK2",
    "spn_PeakDisplayTime35QK2",
    "lne_IdentNumber35QK2",
    "chk_LiIonBattery35QK2",
    "chk_SaveData",
    "chk_SaveData35QK2",
    "lbl_IdentNumber",
    "lbl_IdentNumber35QK2",
    "chk_Password",
    "chk_AutoSave",
    "cmb_WrenchLockMode",
    "cmb_SequenceCorrection",
    "cmb_CalibrationLock",
    "cmb_SequenceEvaluation",
    "tbtn_UnlockWrench",
    "tbtn_LockWrench",
    // programs tab
    "tbl_FastenerSettings",
    "tbtn_NewFastenerSetting",
    "tbtn_EditFastenerSetting",
    "tbtn_CopyFastenerSetting",
    "tbtn_ShowFastenerHistory",
    "lne_SearchFastenerSettings",
    "chk_HideDirectJoints",
    "tbtn_DeleteFastenerSetting",
    "tre_SequencesDB",
    "tbtn_NewSequence",
    "tbtn_EditSequence",
    "tbtn_CopySequence",
    "tbtn_ShowSequenceHistory",
    "lne_SearchSequences",
    "tbtn_DeleteSequence",
    // data tab
    "tbl_FastenerDataView",
    "grp_Export",
    "grp_Filter",
    "tbtn_DeleteFastenerData",
    "tbtn_ActivateDateFilter",
};

// Widgets of one role on the pages of several wrench families, or a caption with its value.
const std::vector<QStringList> kSharedRoles = {
    {"grp_OperatingMode", "grp_OperatingMode874", "grp_OperatingMode35QK2"},
    {"grp_TorqueEvaluation", "grp_TorqueEvaluation874"},
    {"grp_AngleSettings", "grp_AngleSettings874"},
    {"grp_AngleEvaluation", "grp_AngleEvaluation874"},
    {"chk_SaveData", "chk_SaveData35QK2"},
    {"lbl_IdentNumber", "lbl_IdentNumber35QK2", "lne_IdentNumber35QK2"},
};

// Every widget that carries a window-made tip: all named widgets followed by kOwnTextWidgets.
QStringList allTipWidgets() {
    QStringList names;
    for (const TipCase& c : namedTexts()) {
        names << c.widgets;
    }
    // operator<< appends in place and returns the list, which is then returned by value.
    return names << kOwnTextWidgets;
}

// The source text between the green bold frame; empty (and a failure) when the frame is missing.
QString innerText(const QString& tip, const QString& widget) {
    // The tip must start and end with the frame and hold at least one character between them. A
    // tip that is exactly kPrefix plus kSuffix counts as unframed.
    const bool framed =
        tip.startsWith(kPrefix) && tip.endsWith(kSuffix) && tip.size() > kPrefix.size() + kSuffix.size();
    // The failure is reported here, so callers only see an empty result.
    EXPECT_TRUE(framed) << widget.toStdString() << ": " << tip.toStdString();
    // The text after the prefix, with a length of the whole tip minus both frame parts.
    return framed ? tip.mid(kPrefix.size(), tip.size() - kPrefix.size() - kSuffix.size()) : QString();
}

class ToolTips : public MainWindowFixture {};

// Each named widget's tip equals the frame around its given text, exactly.
TEST_F(ToolTips, NamedWidgetsShowTheirTextsFramedGreenAndBold) {
    for (const TipCase& c : namedTexts()) {
        for (const QString& name : c.widgets) {
            // The first missing widget ends the test, because the pointer is dereferenced next.
            QWidget* w = widget(name);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->toolTip(), kPrefix + QString::fromUtf8(c.text) + kSuffix) << name.toStdString();
        }
    }
}

// Texts written for single widgets must have at least two words and no markup, and must not reuse
// a named text. Widgets of a shared role must carry the same tip.
TEST_F(ToolTips, EveryOtherWidgetOfTheListHasASentenceOfItsRole) {
    // A set of the named texts, which are not the widget names.
    QSet<QString> named;
    for (const TipCase& c : namedTexts()) {
        named << QString::fromUtf8(c.text);
    }
    QSet<QString> own;
    for (const QString& name : kOwnTextWidgets) {
        QWidget* w = widget(name);
        ASSERT_NE(w, nullptr);
        const QString text = innerText(w->toolTip(), name);
        // Splitting on spaces and skipping empty parts counts words. One word fails.
        EXPECT_GE(text.split(' ', Qt::SkipEmptyParts).size(), 2)
            << name.toStdString() << ": " << text.toStdString();
        // No '<', so these texts hold no <br> or other markup.
        EXPECT_FALSE(text.contains('<')) << name.toStdString();
        EXPECT_FALSE(named.contains(text)) << name.toStdString() << " borrows a text of another role";
        // As a set, widgets of a shared role contribute one text.
        own << text;
    }
    // Each widget in a role must match the tip of the role's first widget.
    for (const QStringList& role : kSharedRoles) {
        for (const QString& name : role) {
            EXPECT_EQ(widget(name)->toolTip(), widget(role.first())->toolTip()) << name.toStdString();
        }
    }
    // 65 texts of our own besides the two that name the 356, which are among the named ones.
    EXPECT_EQ(own.size(), 65);
    // 65 own texts plus 108 in all leaves 43 distinct named texts, which is one per TipCase, so no
    // two named entries share a text.
    EXPECT_EQ(named.size() + own.size(), 108);
}

// Parsed as HTML, every fragment of every tip is bold and coloured #008000, which is what
// "color:green" gives and equals Qt::darkGreen. The one tip with <br> tags also renders as
// separate lines.
TEST_F(ToolTips, EveryTipRendersBoldAndGreenAndBreaksLinesAtBr) {
    for (const QString& name : allTipWidgets()) {
        QTextDocument doc;
        doc.setHtml(widget(name)->toolTip());
        ASSERT_FALSE(doc.toPlainText().isEmpty()) << name.toStdString();
        // Walks every block and every fragment, so no part of a tip escapes the bold and green
        // frame.
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                EXPECT_EQ(format.fontWeight(), QFont::Bold) << name.toStdString();
                EXPECT_EQ(format.foreground().color(), QColor(Qt::darkGreen)) << name.toStdString();
            }
        }
    }
    // The two <br> tags in the tree tip give three lines in the plain text.
    QTextDocument tree;
    tree.setHtml(widget("tre_WrenchSequencesAndFasteners")->toolTip());
    EXPECT_EQ(tree.toPlainText().split('\n'),
              QStringList({QString::fromUtf8("Schraubfälle und Ablaufpläne im Schlüssel."), "Gelb = Veraltet",
                           "Blau = nicht in Datenbank"}));
}

// A widget that is not in either list keeps the form's tip, with no frame.
TEST_F(ToolTips, AWidgetOutsideTheListKeepsTheFormsTip) {
    EXPECT_EQ(widget("tbtn_virtualKeyboard")->toolTip(), "Virtual Keyboard");
}

// The language switch as a user makes it, through the program settings: the form's
// re-translation puts the form's own tips back (none for most of these widgets), then the
// window's own tips come back in the new language, translated in the window's context.
TEST_F(ToolTips, AfterALanguageSwitchTheTipsComeBackInTheNewLanguage) {
    // The switch is made on a shown window.
    window->show();
    // Index 1 yields the English tips checked below. An empty result would mean the switch failed.
    ASSERT_FALSE(chooseProgramLanguage(*window, 1).isEmpty());
    // Four samples of the English catalogue, one each from the tool buttons, the menu, the wrench
    // tools and the group boxes.
    const std::pair<const char*, const char*> english[] = {
        {"tbtn_Save", "Write the settings to the torque wrench"},
        {"btn_ProgramsTab", "Manage joint settings and sequences"},
        {"tbtn_DeleteFromWrench", "Delete the selected item"},
        {"grp_WrenchInfo874", "Details of the installed firmware"},
    };
    for (const auto& [name, text] : english) {
        EXPECT_EQ(widget(name)->toolTip(), kPrefix + text + kSuffix) << name;
    }

    // Back to German, every lookup answered by a translator that marks it.
    testsupport::RecordingTranslator translator;
    // Every lookup made while the translator is installed returns "[tr] " followed by the source
    // text.
    translator.setPrefix("[tr] ");
    // Index 0 goes back to German. The source texts are German, so each expected tip is the prefix
    // followed by the text given in the list.
    ASSERT_FALSE(chooseProgramLanguage(*window, 0).isEmpty());
    for (const TipCase& c : namedTexts()) {
        for (const QString& name : c.widgets) {
            EXPECT_EQ(widget(name)->toolTip(), kPrefix + "[tr] " + QString::fromUtf8(c.text) + kSuffix)
                << name.toStdString();
        }
        // Each named text must have been looked up at least once in the window's context, not only
        // found in the tip.
        bool lookedUp = false;
        for (const testsupport::TranslationLookup& lookup : translator.lookups()) {
            lookedUp = lookedUp ||
                       (lookup.context == "app_Quelvix" && lookup.sourceText == QString::fromUtf8(c.text));
        }
        EXPECT_TRUE(lookedUp) << c.text;
    }
    // The own texts are not listed, so only the translator's prefix inside the frame is checked.
    for (const QString& name : kOwnTextWidgets) {
        EXPECT_TRUE(innerText(widget(name)->toolTip(), name).startsWith("[tr] ")) << name.toStdString();
    }
    // The form's own tip is translated again as well, and it stays unframed.
    EXPECT_EQ(widget("tbtn_virtualKeyboard")->toolTip(), "[tr] Virtual Keyboard");
}

}  // namespace
