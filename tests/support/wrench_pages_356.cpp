// The 356 direct-settings page and the 35QK2 wrench-parameter page of the wrench tab (page 1 of
// both stacks).

#include "support/wrench_family_pages.h"

namespace testsupport {
namespace wrenchpages {

namespace {

// Equal to the default maximum in WidgetRow, so a size() call that passes it as a maximum leaves
// that dimension at Qt's own limit. For example, size(122, 0, 158, kUnbounded) caps only the
// width.
constexpr int kUnbounded = 16777215;
// Short aliases that keep each spacer row on one line. They are the policies that the wide and
// tall helpers and the fixed indents below use.
constexpr QSizePolicy::Policy kExpanding = QSizePolicy::Expanding;
constexpr QSizePolicy::Policy kMinimum = QSizePolicy::Minimum;
constexpr QSizePolicy::Policy kFixed = QSizePolicy::Fixed;
// Both alignments carry a vertical-centre flag next to the horizontal one, so the value a row
// stores is the combined flag set, not a bare AlignRight or AlignLeft.
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// The parameters take columnSpan before rowSpan, like WidgetRow::grid, but Place declares rowSpan
// first, so the initializer swaps them into place. For example, cell("gridLayout_5", 2, 0, 2)
// gives row 2, column 0, rowSpan 1, columnSpan 2. A boxIndex of -1 marks the place as a grid cell.
Place cell(const char* layout, int row, int column, int columnSpan = 1, int rowSpan = 1) {
    return Place{QString::fromLatin1(layout), row, column, rowSpan, columnSpan, -1};
}
// A position among a box layout's items, with row and column left at -1. Spacers take indexes too:
// in horizontalLayout_47 the list sits at 0, a spacer at 1, the button at 2 and a spacer at 3.
Place at(const char* layout, int index) {
    return Place{QString::fromLatin1(layout), -1, -1, 1, 1, index};
}
// A 40 by 20 horizontal spacer that expands sideways and keeps its minimum height. Most spacers of
// both pages use it.
SpacerRow wide(Place place) {
    return SpacerRow{std::move(place), 40, 20, kExpanding, kMinimum};
}
// The vertical counterpart of wide: 20 by 40, minimum width, expanding height. It fills the space
// below the last row of a grid.
SpacerRow tall(Place place) {
    return SpacerRow{std::move(place), 20, 40, kMinimum, kExpanding};
}
// A grid set on a group box, with spacing 6 and margins of 11 on every side. horizontalSpacing
// stays -1 (same as the vertical spacing) unless given; passing 3 narrows only the horizontal
// gaps. Place is left empty because the owner is a widget, not a layout.
LayoutRow groupGrid(const char* name, const char* group, int horizontalSpacing = -1) {
    return LayoutRow{name, "QGridLayout", group, 6, horizontalSpacing, QMargins(11, 11, 11, 11)};
}
// A bold group box with a style sheet and a title. The title is the text the row checks, since
// widgetText reads a group box's title. Callers chain the placement and size onto the returned
// copy.
WidgetRow group(const char* name, const char* style, const char* title) {
    return WidgetRow(name, "QGroupBox").bold().style(style).text(title);
}
// Places a check box in column `column` of gridLayout_33, the grid of the settings group, with the
// kBlack2 colour sheet. Callers add the size and the font weight per box, because these differ
// from row to row.
WidgetRow blackCheckBox(const char* name, int row, int column, const char* text) {
    return WidgetRow(name, "QCheckBox").grid("gridLayout_33", row, column).style(styles::kBlack2).text(text);
}

}  // namespace

// Built once on the first call by an immediately invoked lambda that initialises a function-local
// static. Later calls return the same object, so the reference stays valid for the rest of the
// program.
const FamilyPage& directSettings356() {
    static const FamilyPage page = [] {
        // Two group boxes, each holding its own grid, sit in gridLayout_5, the page's own grid.
        // Operating mode is in row 0 and the measurement unit in row 1, even though the unit group
        // comes first in creation order. makePage turns these rows into the page's objects, and
        // the remaining tables are assigned afterwards.
        FamilyPage p = makePage(
            "wdt_DirectSettingsDisplay356",
            {
                group("grp_MeasurementUnit35QK2", styles::kGtl, "Messeinheit")
                    .grid("gridLayout_5", 1, 0)
                    .fixed(382, 85)
                    .policy(kExpanding, QSizePolicy::Preferred),
                WidgetRow("cmb_DirectMeasUnit35QK2", "QComboBox")
                    .grid("gridLayout_46", 0, 2)
                    .fixed(135, 20)
                    .policy(QSizePolicy::Preferred, kFixed)
                    .normal(),
                WidgetRow("lbl_DirectMeasUnit35QK2", "QLabel")
                    .grid("gridLayout_46", 0, 1)
                    .fixed(140, 20)
                    .normal()
                    .text("Einheit"),
                group("grp_OperatingMode35QK2", styles::kG28, "Betriebsmodus")
                    .grid("gridLayout_5", 0, 0)
                    .fixed(382, 95)
                    .policy(kExpanding, QSizePolicy::Preferred),
                WidgetRow("lbl_DirectMeasurementMode35QK2", "QLabel")
                    .grid("gridLayout_25", 0, 1)
                    .fixed(140, 20)
                    .normal()
                    .text("Messmodus"),
                WidgetRow("lbl_MeasMode356", "QLabel")
                    .grid("gridLayout_25", 1, 1)
                    .fixed(140, 20)
                    .bold()
                    .text("Funktionsmodus"),
                // Wider than first given, so that its longest text fits in every language.
                WidgetRow("cmb_MeasMode356", "QComboBox").grid("gridLayout_25", 1, 2).fixed(200, 20).bold(),
                WidgetRow("lbl_MeasurementMode35QK2", "QLabel")
                    .grid("gridLayout_25", 0, 2)
                    .bold()
                    .text("Drehmoment"),
            },
            {
                {"gridLayout_5", "QGridLayout", "wdt_DirectSettingsDisplay356", 6, -1,
                 QMargins(11, 11, 11, 11)},
                groupGrid("gridLayout_46", "grp_MeasurementUnit35QK2", 3),
                // A narrower right margin gives the wider combo box its room.
                {"gridLayout_25", "QGridLayout", "grp_OperatingMode35QK2", 6, 3, QMargins(11, 11, 5, 11)},
            });
        // cell("gridLayout_5", 0, 1, 1, 2) spans one column and two rows, so the spacer stands
        // beside both group boxes. tall(cell("gridLayout_5", 2, 0, 2)) spans both columns under
        // them. The 15 by 20 fixed spacers fill column 0 of each inner grid, so the labels start
        // in column 1. The last gridLayout_25 spacer covers two rows and two columns from (0, 3).
        p.spacers = {
            {cell("gridLayout_5", 0, 1, 1, 2), 40, 20, kExpanding, kMinimum},
            tall(cell("gridLayout_5", 2, 0, 2)),
            {cell("gridLayout_25", 0, 0), 15, 20, kFixed, kMinimum},
            wide(cell("gridLayout_25", 0, 3, 2, 2)),
            {cell("gridLayout_46", 0, 0), 15, 20, kFixed, kMinimum},
            wide(cell("gridLayout_46", 0, 3)),
        };
        // The unit combo is listed with an empty item list, and the mode combo with two items.
        // translatableTexts counts each of these items once per occurrence alongside the widget
        // texts.
        p.combos = {
            {"cmb_DirectMeasUnit35QK2", {}},
            {"cmb_MeasMode356", {"Spitzenwertanzeige", "Track"}},
        };
        // Only the two combo boxes appear, because labels and group boxes do not take Tab focus.
        // They follow the widgets table's creation order, not the grid rows: the unit combo comes
        // first although its group stands below.
        p.focusOrder = QStringList{"cmb_DirectMeasUnit35QK2", "cmb_MeasMode356"};
        return p;
    }();
    return page;
}

// Same once-only static construction as directSettings356. gridLayout_6 holds info (0,0),
// calibration (0,1), a vertical box at (1,0) with the max-loads and messages groups, settings
// (1,1), default unit (2,0) and units used (2,1).
const FamilyPage& wrenchParameters35QK2() {
    static const FamilyPage page = [] {
        // Value labels set text(""), which makes their text a checked empty string rather than an
        // unchecked one. translatableTexts skips such empty texts but keeps the "..." of the clear
        // button. Titles and texts, including the leading space of " Verwendete Einheiten", must
        // match byte for byte.
        FamilyPage p = makePage(
            "wdt_WrenchParametersDisplay35QK2",
            {
                group("grp_WrenchInfo35QK2", styles::kGtl, "Info")
                    .grid("gridLayout_6", 0, 0)
                    .size(382, 112, 385, 112),
                WidgetRow("lbl_LoadCounterText35QK2", "QLabel")
                    .grid("gridLayout_36", 3, 0)
                    .fixed(150, 20)
                    .bold()
                    .style(styles::kBlack2)
                    .text("Belastungen:"),
                WidgetRow("lbl_BootloaderVersionText35QK2", "QLabel")
                    .grid("gridLayout_36", 1, 0)
                    .fixed(150, 20)
                    .normal()
                    .style(styles::kBlack2)
                    .text("Bootloader Version:"),
                WidgetRow("lbl_FirmwareVersionText35QK2", "QLabel")
                    .grid("gridLayout_36", 0, 0)
                    .fixed(150, 20)
                    .normal()
                    .style(styles::kBlack2)
                    .text("Firmware Version:"),
                WidgetRow("lbl_HardwareVersion35QK2", "QLabel")
                    .grid("gridLayout_36", 2, 1)
                    .fixed(150, 20)
                    .bold()
                    .text(""),
                WidgetRow("lbl_HardwareVersionText35QK2", "QLabel")
                    .grid("gridLayout_36", 2, 0)
                    .fixed(150, 20)
                    .normal()
                    .style(styles::kBlack2)
                    .text("Hardware Version:"),
                WidgetRow("lbl_FirmwareVersion35QK2", "QLabel")
                    .grid("gridLayout_36", 0, 1)
                    .fixed(150, 20)
                    .bold()
                    .text(""),
                WidgetRow("lbl_LoadCounter35QK2", "QLabel")
                    .grid("gridLayout_36", 3, 1)
                    .fixed(150, 20)
                    .bold()
                    .text(""),
                WidgetRow("lbl_BootloaderVersion35QK2", "QLabel")
                    .grid("gridLayout_36", 1, 1)
                    .fixed(150, 20)
                    .bold()
                    .text(""),
                group("grp_Calibration35QK2", styles::kG24, "Kalibriereinstellungen")
                    .grid("gridLayout_6", 0, 1)
                    .size(381, 112, 385, 112),
                WidgetRow("chk_CalibrationDate35QK2", "QCheckBox")
                    .grid("gridLayout_34", 0, 0)
                    .fixed(175, 20)
                    .normal()
                    .style(styles::kBlack2)
                    .text("Kalibrierdatum:"),
                WidgetRow("chk_CalibrationLoad35QK2", "QCheckBox")
                    .grid("gridLayout_34", 1, 0)
                    .size(150, 20, 175, 20)
                    .normal()
                    .style(styles::kBlack2)
                    .text("Kalibrierbelastungen:"),
                WidgetRow("det_CalibrationDate35QK2", "QDateEdit")
                    .grid("gridLayout_34", 0, 1)
                    .disabled()
                    .fixed(150, 20)
                    .normal()
                    .align(kRight),
                WidgetRow("tbtn_SetCalibrationLoadCounter35QK2", "QToolButton")
                    .grid("gridLayout_34", 1, 3)
                    .disabled()
                    .fixed(20, 20)
                    .icon("Reset3.svg", 20, 20)
                    .autoRaise()
                    .text(""),
                WidgetRow("spn_CalibrationLoads35QK2", "QSpinBox")
                    .grid("gridLayout_34", 1, 1)
                    .disabled()
                    .fixed(150, 20)
                    .normal()
                    .align(kRight),
                group("grp_MaxLoads35QK2", styles::kGtl, "Maximale Belastungen")
                    .box("verticalLayout_21", 0)
                    .size(382, 187, 385, 187),
                WidgetRow("lbl_MaxLoads2_Time35QK2", "QLabel")
                    .grid("gridLayout_35", 1, 1)
                    .fixed(200, 20)
                    .bold()
                    .align(kRight)
                    .text(""),
                WidgetRow("lbl_MaxLoads1_Torque35QK2", "QLabel")
                    .grid("gridLayout_35", 0, 0)
                    .fixed(150, 20)
                    .normal()
                    .style(styles::kBlack2)
                    .align(kLeft)
                    .text("Wert 1 in Nm:"),
                WidgetRow("lbl_MaxLoads4_Time35QK2", "QLabel")
                    .grid("gridLayout_35", 3, 1)
                    .fixed(200, 20)
                    .bold()
                    .align(kRight)
                    .text(""),
                WidgetRow("lbl_MaxLoads1_Time35QK2", "QLabel")
                    .grid("gridLayout_35", 0, 1)
                    .fixed(200, 20)
                    .bold()
                    .align(kRight)
                    .text(""),
                WidgetRow("lbl_MaxLoads3_Time35QK2", "QLabel")
                    .grid("gridLayout_35", 2, 1)
                    .fixed(200, 20)
                    .bold()
                    .align(kRight)
                    .text(""),
                WidgetRow("lbl_MaxLoads3_Torque35QK2", "QLabel")
                    .grid("gridLayout_35", 2, 0)
                    .fixed(150, 20)
                    .normal()
                    .style(styles::kBlack2)
                    .align(kLeft)
                    .text("Wert 3 in Nm:"),
                WidgetRow("lbl_MaxLoads4_Torque35QK2", "QLabel")
                    .grid("gridLayout_35", 3, 0)
                    .fixed(150, 20)
                    .normal()
                    .style(styles::kBlack2)
                    .align(kLeft)
                    .text("Wert 4 in Nm:"),
                WidgetRow("lbl_MaxLoads2_Torque35QK2", "QLabel")
                    .grid("gridLayout_35", 1, 0)
                    .fixed(150, 20)
                    .normal()
                    .style(styles::kBlack2)
                    .align(kLeft)
                    .text("Wert 2 in Nm:"),
                group("grp_Messages35QK2", styles::kGtl, "Meldungen")
                    .box("verticalLayout_21", 1)
                    .size(382, 132, 385, 132),
                WidgetRow("lst_Messages35QK2", "QListWidget").box("horizontalLayout_47", 0).fixed(200, 100),
                WidgetRow("tbtn_ClearMessages35QK2", "QToolButton")
                    .box("horizontalLayout_47", 2)
                    .disabled()
                    .fixed(35, 35)
                    .icon("Muelleimer.svg", 35, 35)
                    .autoRaise()
                    .text("..."),
                group("grp_Settings35QK2", styles::kG24, "Einstellungen")
                    .grid("gridLayout_6", 1, 1)
                    .size(381, 325, 385, 325),
                WidgetRow("spn_AutoPowerSave35QK2", "QSpinBox")
                    .grid("gridLayout_33", 8, 1)
                    .disabled()
                    .fixed(150, 20)
                    .normal()
                    .align(kRight),
                WidgetRow("lbl_FactoryDefaults35QK2", "QLabel")
                    .box("horizontalLayout_55", 1)
                    .size(122, 0, 158, kUnbounded)
                    .bold()
                    .style(styles::kBlack2)
                    .text("Werkseinstellungen:"),
                WidgetRow("cmb_AutoTaraRange35QK2", "QComboBox")
                    .grid("gridLayout_33", 5, 1)
                    .disabled()
                    .fixed(150, 20)
                    .bold(),
                WidgetRow("lbl_IdentNumber35QK2", "QLabel")
                    .box("horizontalLayout_54", 1)
                    .size(122, 20, 158, 20)
                    .bold()
                    .style(styles::kBlack2)
                    .text("Identnummer:"),
                WidgetRow("lbl_PeakDisplayTime", "QLabel")
                    .box("horizontalLayout_37", 1)
                    .size(122, 20, 158, 20)
                    .bold()
                    .style(styles::kBlack2)
                    .text("Anzeige Spitzenwert:"),
                blackCheckBox("chk_AutoShutdown35QK2", 10, 0, "Autoabschaltung:")
                    .size(150, 20, 175, 20)
                    .normal(),
                WidgetRow("spn_PeakDisplayTime35QK2", "QSpinBox")
                    .grid("gridLayout_33", 11, 1)
                    .fixed(150, 20)
                    .bold()
                    .align(kRight),
                blackCheckBox("chk_Vibrator35QK2", 1, 0, "Vibrator").size(0, 20, 175, 20).bold(),
                blackCheckBox("chk_Buzzer35QK2", 2, 0, "Summer").size(0, 20, 175, 20).bold(),
                WidgetRow("spn_AutoShutdown35QK2", "QSpinBox")
                    .grid("gridLayout_33", 10, 1)
                    .disabled()
                    .fixed(150, 20)
                    .normal()
                    .align(kRight),
                blackCheckBox("chk_AutoPowerSaveTime35QK2", 8, 0, "Energiesparmodus:")
                    .size(0, 0, 175, kUnbounded)
                    .bold(),
                WidgetRow("tbtn_FactoryDefaults35QK2", "QToolButton")
                    .box("horizontalLayout_38", 1)
                    .fixed(50, 50)
                    .normal()
                    .icon("werkseinstellung.svg", 50, 50)
                    .autoRaise()
                    .text(""),
                blackCheckBox("chk_LiIonBattery35QK2", 4, 0, "Akkumodus").size(0, 0, 175, kUnbounded).bold(),
                blackCheckBox("chk_AutoTara35QK2", 5, 0, "Autom. Tarierung")
                    .disabled()
                    .size(0, 20, 175, 20)
                    .bold(),
                blackCheckBox("chk_ZeroForce35QK2", 3, 0, "Nullpunktspreizung")
                    .disabled()
                    .size(0, 20, 175, 20)
                    .bold(),
                WidgetRow("lne_IdentNumber35QK2", "QLineEdit")
                    .grid("gridLayout_33", 12, 1)
                    .fixed(150, 20)
                    .align(kRight),
                blackCheckBox("chk_SaveData35QK2", 0, 0, "Daten speichern").fixed(175, 20).normal(),
                group("grp_DefaultUnit35QK2", styles::kGtl, "Default-Einheit")
                    .grid("gridLayout_6", 2, 0)
                    .fixed(382, 100)
                    .policy(kExpanding, QSizePolicy::Preferred),
                WidgetRow("lbl_DirectUnit35QK2", "QLabel")
                    .grid("gridLayout_32", 1, 1)
                    .fixed(140, 20)
                    .normal()
                    .style(styles::kBlack2)
                    .text("Default-Einheit"),
                WidgetRow("cmb_DefaultUnit35QK2", "QComboBox")
                    .grid("gridLayout_32", 1, 2)
                    .disabled()
                    .fixed(135, 20)
                    .policy(QSizePolicy::Preferred, kFixed)
                    .normal(),
                WidgetRow("chk_DefaultUnitActive", "QCheckBox")
                    .grid("gridLayout_32", 0, 0, 2)
                    .size(0, 20, kUnbounded, 20)
                    .normal()
                    .style(styles::kBlack2)
                    .text("aktivieren"),
                group("grp_UnitsUsed", styles::kGtl, " Verwendete Einheiten")
                    .grid("gridLayout_6", 2, 1)
                    .fixed(381, 100),
                WidgetRow("chk_SelectNm35QK2", "QCheckBox")
                    .grid("gridLayout_7", 0, 0)
                    .bold()
                    .style(styles::kBlack2)
                    .text("Nm"),
                WidgetRow("chk_SelectmNm35QK2", "QCheckBox")
                    .grid("gridLayout_7", 0, 1)
                    .bold()
                    .style(styles::kBlack2)
                    .text("cNm"),
                WidgetRow("chk_SelectFtLb35QK2", "QCheckBox")
                    .grid("gridLayout_7", 3, 1)
                    .bold()
                    .style(styles::kBlack2)
                    .text("Ftlb"),
                WidgetRow("chk_SelectInLb35QK2", "QCheckBox")
                    .grid("gridLayout_7", 3, 0)
                    .bold()
                    .style(styles::kBlack2)
                    .text("Inlb"),
            },
            {
                {"gridLayout_6", "QGridLayout", "wdt_WrenchParametersDisplay35QK2", 6, -1,
                 QMargins(11, 11, 11, 11)},
                groupGrid("gridLayout_36", "grp_WrenchInfo35QK2"),
                groupGrid("gridLayout_34", "grp_Calibration35QK2"),
                {"verticalLayout_21", "QVBoxLayout", "gridLayout_6", 6, -1, QMargins(),
                 cell("gridLayout_6", 1, 0)},
                groupGrid("gridLayout_35", "grp_MaxLoads35QK2"),
                {"horizontalLayout_47", "QHBoxLayout", "grp_Messages35QK2", 6, -1, QMargins(11, 11, 11, 11)},
                groupGrid("gridLayout_33", "grp_Settings35QK2"),
                {"horizontalLayout_55", "QHBoxLayout", "gridLayout_33", 0, -1, QMargins(),
                 cell("gridLayout_33", 13, 0)},
                {"horizontalLayout_54", "QHBoxLayout", "gridLayout_33", 0, -1, QMargins(),
                 cell("gridLayout_33", 12, 0)},
                {"horizontalLayout_37", "QHBoxLayout", "gridLayout_33", 0, -1, QMargins(),
                 cell("gridLayout_33", 11, 0)},
                {"horizontalLayout_38", "QHBoxLayout", "gridLayout_33", 6, -1, QMargins(),
                 cell("gridLayout_33", 13, 1)},
                groupGrid("gridLayout_32", "grp_DefaultUnit35QK2", 3),
                groupGrid("gridLayout_7", "grp_UnitsUsed"),
            });
        // Box indexes interleave with the widget rows. horizontalLayout_47 has spacers at 1 and 3
        // around the button at 2. The 18 by 20 fixed spacers at index 0 of horizontalLayout_37, 54
        // and 55 indent the labels at index 1. horizontalLayout_38 has spacers at 0 and 2 on both
        // sides of the factory-defaults button. tall(cell("gridLayout_6", 3, 0, 2)) spans both
        // columns below row 2.
        p.spacers = {
            wide(cell("gridLayout_6", 1, 2)),
            tall(cell("gridLayout_6", 3, 0, 2)),
            wide(cell("gridLayout_36", 1, 2)),
            wide(cell("gridLayout_34", 0, 3)),
            wide(cell("gridLayout_35", 2, 2)),
            tall(cell("gridLayout_35", 4, 0)),
            wide(at("horizontalLayout_47", 1)),
            wide(at("horizontalLayout_47", 3)),
            {at("horizontalLayout_37", 0), 18, 20, kFixed, kMinimum},
            {at("horizontalLayout_54", 0), 18, 20, kFixed, kMinimum},
            {at("horizontalLayout_55", 0), 18, 20, kFixed, kMinimum},
            wide(cell("gridLayout_33", 12, 2)),
            wide(at("horizontalLayout_38", 0)),
            wide(at("horizontalLayout_38", 2)),
            tall(cell("gridLayout_33", 14, 1)),
            {cell("gridLayout_32", 1, 0), 15, 20, kFixed, kMinimum},
            wide(cell("gridLayout_32", 1, 3)),
        };
        // decimals -1 marks each of these as a QSpinBox, and every value starts at 0. The suffixes
        // keep their leading space. The same three suffixes are listed again in otherTexts, so
        // each one is counted as translatable per box.
        p.ranges = {
            {"spn_CalibrationLoads35QK2", 0, 65535, 1, -1, 0},
            {"spn_AutoPowerSave35QK2", 0, 9999, 1, -1, 0, " sec"},
            {"spn_PeakDisplayTime35QK2", 0, 60, 1, -1, 0, " sec"},
            {"spn_AutoShutdown35QK2", 0, 9999, 1, -1, 0, " min"},
        };
        // Seven tara-range items and four unit items, compared in this order. Every item also
        // becomes a translatable text.
        p.combos = {
            {"cmb_AutoTaraRange35QK2",
             {"50% von MA", "25% von MA", "12.5% von MA", "6.25% von MA", "3.1% von MA", "1.6% von MA",
              "0.78% von MA"}},
            {"cmb_DefaultUnit35QK2", {"Nm", "cNm", "in/lb", "ft/lb"}},
        };
        // 27 names in the widgets table's creation order, not in grid or visual order. Disabled
        // widgets such as det_CalibrationDate35QK2 and tbtn_SetCalibrationLoadCounter35QK2 stay in
        // the list, because focusOrder filters on focus policy and focus proxy only. Labels and
        // group boxes are absent.
        p.focusOrder = QStringList{
            "chk_CalibrationDate35QK2",
            "chk_CalibrationLoad35QK2",
            "det_CalibrationDate35QK2",
            "tbtn_SetCalibrationLoadCounter35QK2",
            "spn_CalibrationLoads35QK2",
            "lst_Messages35QK2",
            "tbtn_ClearMessages35QK2",
            "spn_AutoPowerSave35QK2",
            "cmb_AutoTaraRange35QK2",
            "chk_AutoShutdown35QK2",
            "spn_PeakDisplayTime35QK2",
            "chk_Vibrator35QK2",
            "chk_Buzzer35QK2",
            "spn_AutoShutdown35QK2",
            "chk_AutoPowerSaveTime35QK2",
            "tbtn_FactoryDefaults35QK2",
            "chk_LiIonBattery35QK2",
            "chk_AutoTara35QK2",
            "chk_ZeroForce35QK2",
            "lne_IdentNumber35QK2",
            "chk_SaveData35QK2",
            "cmb_DefaultUnit35QK2",
            "chk_DefaultUnitActive",
            "chk_SelectNm35QK2",
            "chk_SelectmNm35QK2",
            "chk_SelectFtLb35QK2",
            "chk_SelectInLb35QK2",
        };
        // The suffixes of the three boxes that have one.
        p.otherTexts = QStringList{" sec", " sec", " min"};
        return p;
    }();
    return page;
}

}  // namespace wrenchpages
}  // namespace testsupport
