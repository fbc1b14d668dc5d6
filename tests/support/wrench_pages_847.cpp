// The 847 family's pages of the wrench tab: the direct-settings page (page 0 of the direct
// stack) and the wrench-parameter page (page 0 of the parameter stack).

#include "support/wrench_family_pages.h"

namespace testsupport {
namespace wrenchpages {

namespace {

// Describes, as data, the expected widgets, layouts, spacers, spin-box ranges, combo items and tab
// order of the 847 family's direct-settings page and wrench-parameter page. The first anonymous
// namespace holds the shared place and spacer helpers and the direct-page widget builders, and the
// second holds the builders for the parameter page. Each page function runs makePage once inside a
// lambda, assigns spacers, ranges, combos, tab order and other texts to the result, and returns a
// function-local static, so all callers share one object. kUnbounded equals Qt's QWIDGETSIZE_MAX
// (2^24 − 1) and marks a size with no upper limit.
constexpr int kUnbounded = 16777215;
constexpr QSizePolicy::Policy kExpanding = QSizePolicy::Expanding;
constexpr QSizePolicy::Policy kMinimum = QSizePolicy::Minimum;
constexpr QSizePolicy::Policy kFixed = QSizePolicy::Fixed;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
// Left-aligned and vertically centred; only the max-load captions use it, while values and inputs
// use kRight.
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// A grid place that is always one row tall and columnSpan columns wide, with index -1; at()
// instead fills only the box index and puts -1 in row and column.
Place cell(const char* layout, int row, int column, int columnSpan = 1) {
    return Place{QString::fromLatin1(layout), row, column, 1, columnSpan, -1};
}
Place at(const char* layout, int index) {
    return Place{QString::fromLatin1(layout), -1, -1, 1, 1, index};
}
// A 40x20 spacer that expands horizontally with a minimum height, taking the spare width at the
// end of a row.
SpacerRow wide(Place place) {
    return SpacerRow{std::move(place), 40, 20, kExpanding, kMinimum};
}

// Rows check the font only where the form sets one: Qt resolves a font set on a widget against
// its parent's, but a widget without one below a style sheet keeps the application font.

// Direct-settings page: a checkable lock button, a caption, a unit label, a result line.
WidgetRow lock(const char* name, const char* layout, int row, int column) {
    // A 20x20 checkable, auto-raised tool button with no text and a 20x20 Schloss-auf.svg icon.
    // Every group on the direct page puts one in column 0 of each input row, so captions take
    // column 1, inputs column 2 and units column 3.
    return WidgetRow(name, "QToolButton")
        .grid(layout, row, column)
        .fixed(20, 20)
        .text("")
        .icon("Schloss-auf.svg", 20, 20)
        .checkable()
        .autoRaise();
}
// A 140x20 caption with normal font and kBlack1; the mode and result captions add .bold()
// afterwards, which leaves them with both a normal and a bold call.
WidgetRow caption(const char* name, const char* layout, int row, int column, const char* text) {
    return WidgetRow(name, "QLabel")
        .grid(layout, row, column)
        .fixed(140, 20)
        .normal()
        .style(styles::kBlack1)
        .text(text);
}
// A 40x20 centred unit label; several callers pass an empty text, so those rows expect the label
// to be blank in the form.
WidgetRow unit(const char* name, const char* layout, int row, int column, const char* text) {
    return WidgetRow(name, "QLabel")
        .grid(layout, row, column)
        .fixed(40, 20)
        .normal()
        .style(styles::kBlack1)
        .align(Qt::AlignCenter)
        .text(text);
}
// A bold, empty 195x20 label in column 2 spanning three columns, which covers the input column,
// the unit column and column 4, where each group puts its wide spacer. The upper result takes row
// 3 and the lower one row 4.
WidgetRow resultLine(const char* name, const char* layout, int row) {
    return WidgetRow(name, "QLabel").grid(layout, row, 2, 3).fixed(195, 20).bold().text("");
}
// A 135x20 input with normal font and right alignment; className lets one helper describe spin
// boxes of either class, and callers add .disabled() for inputs that must start disabled.
WidgetRow spinBox(const char* name, const char* className, const char* layout, int row, int column) {
    return WidgetRow(name, className).grid(layout, row, column).fixed(135, 20).normal().align(kRight);
}
// A 135x20 combo box, the same width as spinBox, so combos and spin boxes line up in column 2 of
// every group.
WidgetRow directCombo(const char* name, const char* layout, int row, int column) {
    return WidgetRow(name, "QComboBox").grid(layout, row, column).fixed(135, 20).normal();
}
// A group box in gridLayout_4 at the given row, column and span, with an expanding horizontal and
// preferred vertical policy, a fixed w×h size, a bold font, a style sheet and a title.
WidgetRow directGroup(const char* name, int row, int column, int columnSpan, int w, int h, const char* style,
                      const char* title) {
    return WidgetRow(name, "QGroupBox")
        .grid("gridLayout_4", row, column, columnSpan)
        .policy(kExpanding, QSizePolicy::Preferred)
        .fixed(w, h)
        .bold()
        .style(style)
        .text(title);
}
// Every group grid on the direct page uses spacing 6, horizontal spacing 3 and 11-pixel margins.
LayoutRow groupGrid(const char* name, const char* group) {
    return LayoutRow{name, "QGridLayout", group, 6, 3, QMargins(11, 11, 11, 11)};
}

}  // namespace

// gridLayout_4 holds the make-all buttons in row 0, then pairs of groups side by side: operating
// mode and extension in row 1, torque and angle settings in row 2, torque and angle evaluation in
// row 3, and the prewarning group in row 5. Row 4 is empty. The right-hand groups in rows 1 and 3
// span two columns, and the wide spacer at (2,2) takes the third column's spare width.
const FamilyPage& directSettings847() {
    static const FamilyPage page = [] {
        // horizontalLayout_40 spans both columns of row 0 and holds the make-all-invisible and
        // make-all-visible buttons at indices 0 and 1, followed by a wide spacer at 2.
        // grp_Prewarning lays its row out in a horizontal box instead of a grid: a leading spacer,
        // then the caption, spin box and "%" label at indices 1 to 3.
        FamilyPage p = makePage(
            "wdt_DirectSettingsDisplay847",
            {
                WidgetRow("tbtn_MakeAllInvisible", "QToolButton")
                    .box("horizontalLayout_40", 0)
                    .fixed(35, 35)
                    .style(styles::kHover1)
                    .icon("Schloss-zu.svg", 35, 35)
                    .autoRaise()
                    .text(""),
                WidgetRow("tbtn_MakeAllVisible", "QToolButton")
                    .box("horizontalLayout_40", 1)
                    .fixed(35, 35)
                    .style(styles::kHover2)
                    .icon("Schloss-auf.svg", 35, 35)
                    .autoRaise()
                    .text(""),
                directGroup("grp_TorqueEvaluation", 3, 0, 1, 381, 165, styles::kGtl, "Drehmomentbewertung"),
                spinBox("dspn_TorqueEvalUpperLimit", "QDoubleSpinBox", "gridLayout_14", 1, 2).disabled(),
                caption("lbl_DirectTorqueEvalUpperLimit", "gridLayout_14", 1, 1, "Obere Grenze"),
                directCombo("cmb_TorqueEvalMode", "gridLayout_14", 0, 2),
                caption("lbl_DirectTorqueEvalLowerLimit", "gridLayout_14", 2, 1, "Untere Grenze"),
                unit("lbl_TorqueEvalLowerLimitUnit", "gridLayout_14", 2, 3, ""),
                lock("tbtn_VisibilityTorqueEval", "gridLayout_14", 0, 0),
                caption("lbl_DirectTorqueEvalMode", "gridLayout_14", 0, 1, "Modus"),
                spinBox("dspn_TorqueEvalLowerLimit", "QDoubleSpinBox", "gridLayout_14", 2, 2).disabled(),
                unit("lbl_TorqueEvalUpperLimitUnit", "gridLayout_14", 1, 3, ""),
                resultLine("lbl_LowerTorqueLimitResult", "gridLayout_14", 4),
                resultLine("lbl_UpperTorqueLimitResult", "gridLayout_14", 3),
                caption("lbl_TorqueLimitResultCaption", "gridLayout_14", 3, 1, "Ergebnis:").bold(),
                directGroup("grp_AngleSettings", 2, 1, 1, 382, 95, styles::kGtl, "Drehwinkeleinstellungen"),
                caption("lbl_DirectTargetAngle", "gridLayout_12", 1, 1, "Sollwinkel"),
                lock("tbtn_VisibilitySnuckPoint", "gridLayout_12", 0, 0),
                caption("lbl_DirectSnugPoint", "gridLayout_12", 0, 1, "Winkelstartmoment"),
                unit("lbl_SnugPointUnit", "gridLayout_12", 0, 3, "N·m"),
                unit("lbl_AngleSettingsUnit", "gridLayout_12", 1, 3, "°"),
                spinBox("dspn_SnugPoint", "QDoubleSpinBox", "gridLayout_12", 0, 2),
                spinBox("dspn_TargetAngle", "QDoubleSpinBox", "gridLayout_12", 1, 2),
                lock("tbtn_VisibilityTargetAngle", "gridLayout_12", 1, 0),
                directGroup("grp_OperatingMode", 1, 0, 1, 382, 115, styles::kG28, "Betriebsmodus"),
                lock("tbtn_VisibilityMeasurementMode", "gridLayout_10", 0, 0),
                caption("lbl_DirectMeasurementMode", "gridLayout_10", 0, 1, "Messmodus"),
                directCombo("cmb_MeasurementMode", "gridLayout_10", 0, 2),
                lock("tbtn_VisibilityFunctionMode", "gridLayout_10", 1, 0),
                caption("lbl_MeasurementMode", "gridLayout_10", 1, 1, "Funktionsmodus").bold(),
                directCombo("cmb_MeasMode847", "gridLayout_10", 1, 2).bold(),
                WidgetRow("lbl_Spacer", "QLabel").grid("gridLayout_10", 2, 3).fixed(40, 20).text(""),
                directGroup("grp_Extension", 1, 1, 2, 381, 115, styles::kGtl, "Einsteckwerkzeug"),
                caption("lbl_DirectExtension", "gridLayout_13", 0, 1, "Stichmaß"),
                directCombo("cmb_Extension", "gridLayout_13", 0, 3).policy(QSizePolicy::Maximum, kFixed),
                unit("lbl_DirectExtensionUnit1", "gridLayout_13", 0, 4, "mm"),
                lock("tbtn_VisibilityExtension", "gridLayout_13", 0, 0),
                unit("lbl_DirectExtensionUnit2", "gridLayout_13", 1, 4, ""),
                spinBox("dspn_Extension", "QDoubleSpinBox", "gridLayout_13", 1, 3).disabled(),
                directGroup("grp_TorqueSettings", 2, 0, 1, 382, 95, styles::kGtl, "Drehmomenteinstellungen"),
                unit("lbl_DirectTorqueSettingsUnit", "gridLayout_11", 1, 3, "N·m")
                    .align(Qt::AlignHCenter | Qt::AlignTop),
                spinBox("dspn_TargetTorque", "QDoubleSpinBox", "gridLayout_11", 1, 2)
                    .policy(QSizePolicy::Maximum, kFixed),
                directCombo("cmb_DirectUnit", "gridLayout_11", 0, 2).policy(QSizePolicy::Preferred, kFixed),
                lock("tbtn_VisibilityTargetTorque", "gridLayout_11", 1, 0),
                caption("lbl_DirectTargetTorque", "gridLayout_11", 1, 1, "Solldrehmoment"),
                lock("tbtn_VisibilityUnit", "gridLayout_11", 0, 0),
                caption("lbl_DirectUnit", "gridLayout_11", 0, 1, "Einheit"),
                directGroup("grp_AngleEvaluation", 3, 1, 2, 381, 165, styles::kGtl, "Drehwinkelbewertung"),
                resultLine("lbl_UpperAngleLimitResult", "gridLayout_15", 3),
                caption("lbl_DirectAngleUpperLimit", "gridLayout_15", 1, 1, "Obere Grenze"),
                spinBox("dspn_AngleEvalUpperLimit", "QDoubleSpinBox", "gridLayout_15", 1, 2).disabled(),
                unit("lbl_AngleEvalLowerLimitUnit", "gridLayout_15", 2, 3, ""),
                unit("lbl_AngleEvalUpperLimitUnit", "gridLayout_15", 1, 3, ""),
                lock("tbtn_VisibilityAngleEval", "gridLayout_15", 0, 0),
                spinBox("dspn_AngleEvalLowerLimit", "QDoubleSpinBox", "gridLayout_15", 2, 2).disabled(),
                caption("lbl_AngleEvalLowerLimit", "gridLayout_15", 2, 1, "Untere Grenze"),
                directCombo("cmb_AngleEvalMode", "gridLayout_15", 0, 2),
                caption("lbl_DirectAngleEvalMode", "gridLayout_15", 0, 1, "Modus"),
                caption("lbl_TorqueEvalResultCaption", "gridLayout_15", 3, 1, "Ergebnis:").bold(),
                resultLine("lbl_LowerAngleLimitResult", "gridLayout_15", 4),
                WidgetRow("grp_Prewarning", "QGroupBox")
                    .grid("gridLayout_4", 5, 0)
                    .fixed(382, 50)
                    .bold()
                    .text("Vorwarnschwelle"),
                caption("lbl_Prewarning", "gridLayout_4", 0, 0, "Vorwarnschwelle:")
                    .box("horizontalLayout_9", 1),
                WidgetRow("spn_Prewarning", "QSpinBox")
                    .box("horizontalLayout_9", 2)
                    .fixed(135, 20)
                    .normal()
                    .align(kRight),
                WidgetRow("label", "QLabel").box("horizontalLayout_9", 3).fixed(40, 20).text("%"),
            },
            {
                {"gridLayout_4", "QGridLayout", "wdt_DirectSettingsDisplay847", 10, -1,
                 QMargins(11, 11, 11, 11)},
                {"horizontalLayout_40", "QHBoxLayout", "gridLayout_4", 6, -1, QMargins(),
                 cell("gridLayout_4", 0, 0, 2)},
                groupGrid("gridLayout_14", "grp_TorqueEvaluation"),
                groupGrid("gridLayout_12", "grp_AngleSettings"),
                groupGrid("gridLayout_10", "grp_OperatingMode"),
                groupGrid("gridLayout_13", "grp_Extension"),
                groupGrid("gridLayout_11", "grp_TorqueSettings"),
                groupGrid("gridLayout_15", "grp_AngleEvaluation"),
                // Margins that leave the row inside the group's frame.
                {"horizontalLayout_9", "QHBoxLayout", "grp_Prewarning", 3, -1, QMargins(11, 5, 11, 5)},
            });
        // The 381x144 spacer in row 6 spans both page columns and grows vertically, taking the
        // page's spare height. The fixed-height 20x20 spacers at (2,1) of gridLayout_10 and (2,3)
        // of gridLayout_13 give those two groups an empty third row, and both groups are fixed at
        // 115 high in row 1. In horizontalLayout_9, a fixed 20-pixel spacer at index 0 stands
        // where the other groups have a lock button, and an expanding 12x18 spacer at index 4
        // takes the rest of the width.
        p.spacers = {
            wide(at("horizontalLayout_40", 2)),
            wide(cell("gridLayout_4", 2, 2)),
            {cell("gridLayout_4", 6, 0, 2), 381, 144, kMinimum, kExpanding},
            {cell("gridLayout_10", 2, 1), 20, 20, kMinimum, kFixed},
            wide(cell("gridLayout_10", 2, 4)),
            wide(cell("gridLayout_13", 0, 5)),
            {cell("gridLayout_13", 2, 3), 20, 20, kMinimum, kFixed},
            wide(cell("gridLayout_11", 1, 4)),
            wide(cell("gridLayout_12", 0, 4)),
            wide(cell("gridLayout_14", 1, 4)),
            wide(cell("gridLayout_15", 1, 4)),
            {at("horizontalLayout_9", 0), 20, 20, kFixed, kMinimum},
            {at("horizontalLayout_9", 4), 12, 18, kExpanding, kMinimum},
        };
        // Fields read as minimum, maximum, step, decimals and starting value. The target angle
        // starts at its minimum of 3, and the angle limits step by 1.0 where the torque limits
        // step by 0.1. spn_Prewarning is an integer spin box, so -1 fills its decimals place; it
        // runs from 50 to 90 and starts at 80.
        p.ranges = {
            {"dspn_TorqueEvalUpperLimit", 0.0, 100.0, 0.1, 1, 0.0},
            {"dspn_TorqueEvalLowerLimit", 0.0, 100.0, 0.1, 1, 0.0},
            {"dspn_SnugPoint", 0.0, 100.0, 0.1, 1, 0.0},
            {"dspn_TargetAngle", 3.0, 1000.0, 1.0, 1, 3.0},
            {"dspn_Extension", 0.0, 300.0, 0.5, 1, 0.0},
            {"dspn_TargetTorque", 0.0, 50000.0, 0.1, 1, 0.0},
            {"dspn_AngleEvalUpperLimit", 0.0, 100.0, 1.0, 1, 0.0},
            {"dspn_AngleEvalLowerLimit", 0.0, 100.0, 1.0, 1, 0.0},
            {"spn_Prewarning", 50, 90, 1, -1, 80},
        };
        // Both evaluation-mode combos expect the same three items. cmb_Extension has three fixed
        // sizes before "Andere", and cmb_DirectUnit's empty list expects that combo box to have no
        // items in the form.
        p.combos = {
            {"cmb_TorqueEvalMode", {"Keine Bewertung", "Absolut", "Relativ"}},
            {"cmb_MeasurementMode",
             {"Drehmoment", "Drehwinkel", "Drehmoment (+Winkel)", "Winkel (+Drehmoment)"}},
            {"cmb_MeasMode847", {"Auslösung", "Spitzenwertanzeige", "Track"}},
            {"cmb_Extension", {"17,5", "25,0", "55,0", "Andere"}},
            {"cmb_DirectUnit", {}},
            {"cmb_AngleEvalMode", {"Keine Bewertung", "Absolut", "Relativ"}},
        };
        // The tab order starts with the two make-all buttons and then goes group by group. A lock
        // button does not always come before its input: the torque-evaluation mode combo precedes
        // its lock button, while the snug-point lock button precedes its spin box. Captions, units
        // and result labels are not in the list.
        p.focusOrder = QStringList{
            "tbtn_MakeAllInvisible",
            "tbtn_MakeAllVisible",
            "dspn_TorqueEvalUpperLimit",
            "cmb_TorqueEvalMode",
            "tbtn_VisibilityTorqueEval",
            "dspn_TorqueEvalLowerLimit",
            "tbtn_VisibilitySnuckPoint",
            "dspn_SnugPoint",
            "dspn_TargetAngle",
            "tbtn_VisibilityTargetAngle",
            "tbtn_VisibilityMeasurementMode",
            "cmb_MeasurementMode",
            "tbtn_VisibilityFunctionMode",
            "cmb_MeasMode847",
            "cmb_Extension",
            "tbtn_VisibilityExtension",
            "dspn_Extension",
            "dspn_TargetTorque",
            "cmb_DirectUnit",
            "tbtn_VisibilityTargetTorque",
            "tbtn_VisibilityUnit",
            "dspn_AngleEvalUpperLimit",
            "tbtn_VisibilityAngleEval",
            "dspn_AngleEvalLowerLimit",
            "cmb_AngleEvalMode",
            "spn_Prewarning",
        };
        return p;
    }();
    return page;
}

namespace {

// Wrench-parameter page: a caption behind its 18x20 indent, a check box, a combo box.
WidgetRow indented(const char* name, const char* layout) {
    // A label at index 1 of the given box layout with kBlack2; indentSpacer supplies the 18x20
    // spacer at index 0. Callers set size and font, which vary from 122–158 wide to a fixed 155.
    return WidgetRow(name, "QLabel").box(layout, 1).style(styles::kBlack2);
}
// A 175x20 check box in column 0 of the given row, with normal font and kBlack2; callers may
// re-place it or make it bold.
WidgetRow checkBox(const char* name, const char* layout, int row, const char* text) {
    return WidgetRow(name, "QCheckBox")
        .grid(layout, row, 0)
        .fixed(175, 20)
        .normal()
        .style(styles::kBlack2)
        .text(text);
}
// A 150x20 combo box in column 1 of the given row, beside the indented caption that the same row
// holds in column 0.
WidgetRow combo150(const char* name, const char* layout, int row) {
    return WidgetRow(name, "QComboBox").grid(layout, row, 1).fixed(150, 20).normal();
}
// A 150x20 label in gridLayout_29, the grid of grp_WrenchInfo: captions go in column 0 and empty
// value labels in column 1 of the same row.
WidgetRow infoLabel(const char* name, int row, int column) {
    return WidgetRow(name, "QLabel").grid("gridLayout_29", row, column).fixed(150, 20);
}
// A bold group box with a style and a minimum and maximum size; equal heights fix the height (for
// example 381–385 by 197), while grp_MaxLoads and grp_Messages may be 120 to 155 high and share
// verticalLayout_23.
WidgetRow parameterGroup(const char* name, int minW, int minH, int maxW, int maxH, const char* style,
                         const char* title) {
    return WidgetRow(name, "QGroupBox").size(minW, minH, maxW, maxH).bold().style(style).text(title);
}
// A bold, empty, right-aligned 200x20 value label in column 1 of gridLayout_9; maxLoadTime row n
// pairs with the maxLoadTorque caption in the same row n.
WidgetRow maxLoadTime(const char* name, int row) {
    return WidgetRow(name, "QLabel")
        .grid("gridLayout_9", row, 1)
        .fixed(200, 20)
        .bold()
        .align(kRight)
        .text("");
}
// A 150x20 left-aligned caption with normal font in column 0 of gridLayout_9; "Wert 1" goes in row
// 0, so value k is in row k − 1.
WidgetRow maxLoadTorque(const char* name, int row, const char* text) {
    return WidgetRow(name, "QLabel")
        .grid("gridLayout_9", row, 0)
        .fixed(150, 20)
        .normal()
        .style(styles::kBlack2)
        .align(kLeft)
        .text(text);
}
// A text-less, auto-raised tool button at the given index of horizontalLayout_25, 51x35 with an
// icon of the same 51x35, so the picture fills the button.
WidgetRow flag(const char* name, int index, const char* picture) {
    return WidgetRow(name, "QToolButton")
        .box("horizontalLayout_25", index)
        .fixed(51, 35)
        .icon(picture, 51, 35)
        .autoRaise()
        .text("");
}
// The same spacing and margins as the direct page's groupGrid, but with horizontal spacing left at
// -1.
LayoutRow boxGrid(const char* name, const char* group) {
    return LayoutRow{name, "QGridLayout", group, 6, -1, QMargins(11, 11, 11, 11)};
}
// A QHBoxLayout with no spacing or margins in column 0 of the given row of the given grid, which
// holds an indentSpacer and an indented caption.
LayoutRow indent(const char* name, const char* grid, int row) {
    return LayoutRow{name, "QHBoxLayout", grid, 0, -1, QMargins(), cell(grid, row, 0)};
}
// The fixed 18x20 spacer at index 0 of an indent box; with spacing 0 it moves the caption exactly
// 18 pixels in from the column edge.
SpacerRow indentSpacer(const char* layout) {
    return SpacerRow{at(layout, 0), 18, 20, kFixed, kMinimum};
}

}  // namespace

// gridLayout_31 holds grp_WrenchInfo and grp_Calibration in row 0, then verticalLayout_23 (max
// loads above messages) and grp_Settings in row 1, and grp_ExtendedSettings and verticalLayout_24
// (the language group) in row 2. The wide spacer at (1,2) takes spare width, and the vertical
// spacer at (5,1) takes spare height below everything.
const FamilyPage& wrenchParameters847() {
    static const FamilyPage page = [] {
        // In gridLayout_26, row 7 pairs the indented lock caption in column 0 with
        // horizontalLayout_64 in column 1, where the 40x40 lock and unlock buttons sit at indices
        // 1 and 3 between expanding spacers at 0, 2 and 4. Row 6 of gridLayout_26 and row 8 of
        // gridLayout_28 are empty. In grp_Settings, the factory-defaults button sits at index 1 of
        // horizontalLayout_26 at (9,1), and its caption may be any height from 0 to kUnbounded.
        FamilyPage p = makePage(
            "wdt_WrenchParametersDisplay847",
            {
                parameterGroup("grp_ExtendedSettings", 381, 197, 385, 197, styles::kG24,
                               "Erweiterte Einstellungen")
                    .grid("gridLayout_31", 2, 0),
                WidgetRow("chk_OverloadLock", "QCheckBox")
                    .grid("gridLayout_26", 2, 0)
                    .size(0, 20, 175, 20)
                    .bold()
                    .style(styles::kBlack2)
                    .text("Sperren bei Überlast"),
                combo150("cmb_WrenchLockMode", "gridLayout_26", 3),
                checkBox("chk_AutoSave", "gridLayout_26", 0, "Sequenz speichern"),
                combo150("cmb_CalibrationLock", "gridLayout_26", 5),
                combo150("cmb_SequenceCorrection", "gridLayout_26", 4),
                indented("lbl_CalibrationLock", "horizontalLayout_61")
                    .size(122, 20, 158, 20)
                    .normal()
                    .text("Kalibriersperre:"),
                indented("lbl_WrenchLockMode", "horizontalLayout_48")
                    .size(122, 20, 158, 20)
                    .normal()
                    .text("Sperrmodus:"),
                indented("lbl_SequenceCorrection", "horizontalLayout_49")
                    .size(122, 20, 158, 20)
                    .normal()
                    .text("Sequenzkorrektur:"),
                WidgetRow("tbtn_LockWrench", "QToolButton")
                    .box("horizontalLayout_64", 1)
                    .fixed(40, 40)
                    .normal()
                    .icon("Schloss-zu.svg", 35, 35)
                    .checkable()
                    .autoRaise()
                    .text(""),
                WidgetRow("tbtn_UnlockWrench", "QToolButton")
                    .box("horizontalLayout_64", 3)
                    .fixed(40, 40)
                    .normal()
                    .icon("Schloss-auf.svg", 35, 35)
                    .checkable()
                    .autoRaise()
                    .text(""),
                indented("lbl_WrenchLock", "horizontalLayout_65")
                    .size(122, 0, 158, kUnbounded)
                    .bold()
                    .text("Schlüssel sperren:"),
                parameterGroup("grp_Calibration", 381, 112, 385, 112, styles::kG24, "Kalibriereinstellungen")
                    .grid("gridLayout_31", 0, 1),
                checkBox("chk_CalibrationDate", "gridLayout_27", 0, "Kalibrierdatum:"),
                checkBox("chk_CalibrationLoad", "gridLayout_27", 1, "Kalibrierbelastungen:"),
                WidgetRow("det_CalibrationDate", "QDateEdit")
                    .grid("gridLayout_27", 0, 1)
                    .disabled()
                    .fixed(150, 20)
                    .normal()
                    .align(kRight),
                WidgetRow("spn_CalibrationLoads", "QSpinBox")
                    .grid("gridLayout_27", 1, 1)
                    .disabled()
                    .fixed(150, 20)
                    .normal()
                    .align(kRight),
                WidgetRow("tbtn_ResetCalibrationCounter", "QToolButton")
                    .grid("gridLayout_27", 1, 3)
                    .disabled()
                    .policy(kFixed, kFixed, 20, 20)
                    .fixed(20, 20)
                    .icon("Reset3.svg", 20, 20)
                    .autoRaise()
                    .text(""),
                parameterGroup("grp_WrenchInfo", 382, 112, 385, 112, styles::kGtl, "Info")
                    .grid("gridLayout_31", 0, 0),
                infoLabel("lbl_LoadCounterText", 3, 0).bold().style(styles::kBlack2).text("Belastungen:"),
                infoLabel("lbl_BootloaderVersionText", 1, 0)
                    .normal()
                    .style(styles::kBlack2)
                    .text("Bootloader Version:"),
                infoLabel("lbl_FirmwareVersionText", 0, 0)
                    .normal()
                    .style(styles::kBlack2)
                    .text("Firmware Version:"),
                infoLabel("lbl_HardwareVersion", 2, 1).bold().text(""),
                infoLabel("lbl_HardwareVersionText", 2, 0)
                    .normal()
                    .style(styles::kBlack2)
                    .text("Hardware Version:"),
                infoLabel("lbl_FirmwareVersion", 0, 1).bold().text(""),
                infoLabel("lbl_LoadCounter", 3, 1).bold().text(""),
                infoLabel("lbl_BootloaderVersion", 1, 1).bold().text(""),
                parameterGroup("grp_MaxLoads", 382, 120, 385, 155, styles::kGtl, "Maximale Belastungen")
                    .box("verticalLayout_23", 0),
                maxLoadTime("lbl_MaxLoads2_Time", 1),
                maxLoadTorque("lbl_MaxLoads1_Torque", 0, "Wert 1 in Nm:"),
                maxLoadTime("lbl_MaxLoads4_Time", 3),
                maxLoadTime("lbl_MaxLoads1_Time", 0),
                maxLoadTime("lbl_MaxLoads3_Time", 2),
                maxLoadTorque("lbl_MaxLoads3_Torque", 2, "Wert 3 in Nm:"),
                maxLoadTorque("lbl_MaxLoads4_Torque", 3, "Wert 4 in Nm:"),
                maxLoadTorque("lbl_MaxLoads2_Torque", 1, "Wert 2 in Nm:"),
                parameterGroup("grp_Messages", 382, 120, 385, 155, styles::kGtl, "Meldungen")
                    .box("verticalLayout_23", 1),
                WidgetRow("lst_Messages", "QListWidget")
                    .box("horizontalLayout_44", 0)
                    .size(200, 100, 200, 200),
                WidgetRow("tbtn_ClearMessages847", "QToolButton")
                    .box("horizontalLayout_44", 2)
                    .disabled()
                    .fixed(35, 35)
                    .icon("Muelleimer.svg", 35, 35)
                    .autoRaise()
                    .text("..."),
                parameterGroup("grp_Settings", 381, 310, 385, 310, styles::kG24, "Einstellungen")
                    .grid("gridLayout_31", 1, 1),
                checkBox("chk_ConfirmNok", "gridLayout_28", 1, "NOK Bestätigung ein").bold(),
                // Spans the empty cell beside it, so its text never widens the first column.
                checkBox("chk_FlexibleNokConfirmation", "gridLayout_28", 2, "Flexible NOK Bestätigung")
                    .grid("gridLayout_28", 2, 0, 2)
                    .disabled()
                    .size(0, 20, kUnbounded, 20)
                    .bold(),
                indented("lbl_SequenceEvaluation", "horizontalLayout_70")
                    .size(122, 20, 158, 20)
                    .normal()
                    .text("Sequenzauswertung:"),
                combo150("cmb_SequenceEvaluation", "gridLayout_28", 3),
                checkBox("chk_AutoShutdown", "gridLayout_28", 4, "Autoabschaltung:"),
                WidgetRow("spn_AutoShutdown", "QSpinBox")
                    .grid("gridLayout_28", 4, 1)
                    .disabled()
                    .fixed(150, 20)
                    .normal()
                    .align(kRight),
                checkBox("chk_SaveData", "gridLayout_28", 0, "Daten speichern"),
                WidgetRow("lne_Password", "QLineEdit")
                    .grid("gridLayout_28", 6, 1)
                    .disabled()
                    .fixed(150, 20)
                    .normal()
                    .align(kRight),
                checkBox("chk_Password", "gridLayout_28", 6, "Passwort setzen:"),
                WidgetRow("tbtn_FactoryDefaults", "QToolButton")
                    .box("horizontalLayout_26", 1)
                    .fixed(50, 50)
                    .normal()
                    .icon("werkseinstellung.svg", 50, 50)
                    .autoRaise()
                    .text(""),
                WidgetRow("lne_Password_Adj", "QLineEdit")
                    .grid("gridLayout_28", 7, 1)
                    .fixed(150, 20)
                    .normal()
                    .align(kRight),
                WidgetRow("lne_IdentNumber", "QLineEdit")
                    .grid("gridLayout_28", 5, 1)
                    .fixed(150, 20)
                    .align(kRight),
                indented("lbl_AdjustmentPassword", "horizontalLayout_11")
                    .fixed(155, 20)
                    .bold()
                    .text("Passwort Justierung:"),
                // Spans the column beside it, so its longer texts fit; as tall as the fields above.
                WidgetRow("cmb_SwitchHeaderRow", "QComboBox")
                    .grid("gridLayout_28", 10, 1, 2)
                    .size(150, 20, kUnbounded, 20),
                indented("lbl_IdentNumber", "horizontalLayout_52").fixed(155, 20).bold().text("Identnummer:"),
                indented("lbl_FactoryDefaults", "horizontalLayout_68")
                    .size(155, 0, 155, kUnbounded)
                    .bold()
                    .text("Werkseinstellungen:"),
                indented("lbl_SwitchHeaderRow", "horizontalLayout_72")
                    .fixed(155, 20)
                    .bold()
                    .text("Kopfzeileninhalt:"),
                parameterGroup("grp_WrenchLanguage", 382, 80, 450, 80, styles::kGtl, "Schlüsselsprache")
                    .box("verticalLayout_24", 0),
                flag("tbtn_SetWrenchLanguageGerman", 0, "Flagge-Deutschland.svg"),
                flag("toolButttbtn_SetWrenchLanguageEnglish", 1, "Flagge-Grossbritanien.svg"),
                flag("tbtn_SetWrenchLanguageFrench", 2, "Flagge-Frankreich.svg"),
                flag("tbtn_SetWrenchLanguageSpanish", 3, "Flagge-Spanien.svg"),
                flag("tbtn_SetWrenchLanguageItalian", 4, "Flagge-Italien.svg"),
            },
            {
                {"gridLayout_31", "QGridLayout", "wdt_WrenchParametersDisplay847", 6, -1,
                 QMargins(11, 11, 11, 11)},
                {"verticalLayout_23", "QVBoxLayout", "gridLayout_31", 0, -1, QMargins(),
                 cell("gridLayout_31", 1, 0)},
                {"verticalLayout_24", "QVBoxLayout", "gridLayout_31", 0, -1, QMargins(),
                 cell("gridLayout_31", 2, 1)},
                // Margins that leave the lock buttons inside the group.
                {"gridLayout_26", "QGridLayout", "grp_ExtendedSettings", 6, -1, QMargins(11, 4, 11, 3)},
                indent("horizontalLayout_48", "gridLayout_26", 3),
                indent("horizontalLayout_49", "gridLayout_26", 4),
                indent("horizontalLayout_61", "gridLayout_26", 5),
                indent("horizontalLayout_65", "gridLayout_26", 7),
                {"horizontalLayout_64", "QHBoxLayout", "gridLayout_26", 0, -1, QMargins(),
                 cell("gridLayout_26", 7, 1)},
                boxGrid("gridLayout_27", "grp_Calibration"),
                boxGrid("gridLayout_29", "grp_WrenchInfo"),
                boxGrid("gridLayout_9", "grp_MaxLoads"),
                {"horizontalLayout_44", "QHBoxLayout", "grp_Messages", 6, -1, QMargins(11, 11, 11, 11)},
                // Margins that leave every row inside the group when all of them are shown.
                {"gridLayout_28", "QGridLayout", "grp_Settings", 6, -1, QMargins(11, 3, 5, 3)},
                indent("horizontalLayout_70", "gridLayout_28", 3),
                indent("horizontalLayout_52", "gridLayout_28", 5),
                indent("horizontalLayout_11", "gridLayout_28", 7),
                indent("horizontalLayout_68", "gridLayout_28", 9),
                indent("horizontalLayout_72", "gridLayout_28", 10),
                {"horizontalLayout_26", "QHBoxLayout", "gridLayout_28", 6, -1, QMargins(),
                 cell("gridLayout_28", 9, 1)},
                {"horizontalLayout_25", "QHBoxLayout", "grp_WrenchLanguage", 6, -1, QMargins(11, 11, 11, 11)},
            });
        // The 20x80 spacer at index 1 of verticalLayout_24 has a fixed height and sits below the
        // language group. The 20x40 spacer in row 11 of gridLayout_28 spans two columns and takes
        // that group's spare height. The spacer in horizontalLayout_72 is Expanding where the
        // other indent spacers are Fixed, so that caption's indent may grow beyond 18 pixels. The
        // spacers at 15, 20 and 15 pixels in horizontalLayout_64 space out the two lock buttons.
        p.spacers = {
            wide(cell("gridLayout_31", 1, 2)),
            {cell("gridLayout_31", 5, 1), 20, 40, kMinimum, kExpanding},
            {at("verticalLayout_24", 1), 20, 80, kMinimum, kFixed},
            wide(cell("gridLayout_26", 5, 2)),
            indentSpacer("horizontalLayout_48"),
            indentSpacer("horizontalLayout_49"),
            indentSpacer("horizontalLayout_61"),
            indentSpacer("horizontalLayout_65"),
            {at("horizontalLayout_64", 0), 15, 20, kExpanding, kMinimum},
            {at("horizontalLayout_64", 2), 20, 20, kExpanding, kMinimum},
            {at("horizontalLayout_64", 4), 15, 20, kExpanding, kMinimum},
            wide(cell("gridLayout_27", 0, 3)),
            wide(cell("gridLayout_29", 1, 2)),
            wide(cell("gridLayout_9", 2, 2)),
            {cell("gridLayout_9", 4, 0), 20, 40, kMinimum, kExpanding},
            wide(at("horizontalLayout_44", 1)),
            wide(at("horizontalLayout_44", 3)),
            wide(cell("gridLayout_28", 5, 2)),
            {cell("gridLayout_28", 11, 0, 2), 20, 40, kMinimum, kExpanding},
            indentSpacer("horizontalLayout_70"),
            indentSpacer("horizontalLayout_52"),
            indentSpacer("horizontalLayout_11"),
            indentSpacer("horizontalLayout_68"),
            {at("horizontalLayout_72", 0), 18, 20, kExpanding, kMinimum},
            wide(at("horizontalLayout_26", 0)),
            wide(at("horizontalLayout_26", 2)),
        };
        // Both are integer spin boxes (decimals -1) that start at 0: calibration loads go from 0
        // to 65535, and auto shutdown from 0 to 9999 with a " min" suffix.
        p.ranges = {
            {"spn_CalibrationLoads", 0, 65535, 1, -1, 0},
            {"spn_AutoShutdown", 0, 9999, 1, -1, 0, " min"},
        };
        // These expect the item lists in this order; cmb_SwitchHeaderRow's empty list expects that
        // combo box to have no items in the form, even though it spans two columns.
        p.combos = {
            {"cmb_WrenchLockMode", {"Aus", "Ein, Ok", "Ein, PC"}},
            {"cmb_CalibrationLock", {"Nur Warnung", "Sperren"}},
            {"cmb_SequenceCorrection", {"Aus", "Manuell", "Sperren", "Automatisch", "Geführt"}},
            {"cmb_SequenceEvaluation", {"Aus", "Statistik"}},
            {"cmb_SwitchHeaderRow", {}},
        };
        // The tab order follows the groups: extended settings, calibration, messages, settings and
        // the five language flags. The info and max-load groups hold only labels and are absent.
        // Within grp_ExtendedSettings the order is not top to bottom: the overload check box in
        // row 2 comes before the auto-save check box in row 0.
        p.focusOrder = QStringList{
            "chk_OverloadLock",
            "cmb_WrenchLockMode",
            "chk_AutoSave",
            "cmb_CalibrationLock",
            "cmb_SequenceCorrection",
            "tbtn_LockWrench",
            "tbtn_UnlockWrench",
            "chk_CalibrationDate",
            "chk_CalibrationLoad",
            "det_CalibrationDate",
            "spn_CalibrationLoads",
            "tbtn_ResetCalibrationCounter",
            "lst_Messages",
            "tbtn_ClearMessages847",
            "chk_ConfirmNok",
            "chk_FlexibleNokConfirmation",
            "cmb_SequenceEvaluation",
            "chk_AutoShutdown",
            "spn_AutoShutdown",
            "chk_SaveData",
            "lne_Password",
            "chk_Password",
            "tbtn_FactoryDefaults",
            "lne_Password_Adj",
            "lne_IdentNumber",
            "cmb_SwitchHeaderRow",
            "tbtn_SetWrenchLanguageGerman",
            "toolButttbtn_SetWrenchLanguageEnglish",
            "tbtn_SetWrenchLanguageFrench",
            "tbtn_SetWrenchLanguageSpanish",
            "tbtn_SetWrenchLanguageItalian",
        };
        // Input masks and placeholders of the two password fields, the shortcut, the suffix.
        p.otherTexts = QStringList{"0000", "0000", "0000", "0000", "Ctrl+Shift+C", " min"};
        return p;
    }();
    return page;
}

}  // namespace wrenchpages
}  // namespace testsupport
