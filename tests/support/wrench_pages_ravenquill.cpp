// The Ravenquill family's pages of the wrench tab: the direct-settings page (page 4 of the
// direct stack) and the wrench-parameter page (page 4 of the parameter stack).

#include "support/wrench_family_pages.h"

namespace testsupport {
namespace wrenchpages {

namespace {

// Builds the Ravenquill family's two page descriptions. Helpers in the unnamed namespace fix size,
// weight, style and cell for each repeated widget kind, and each accessor fills a FamilyPage from
// widget, layout, spacer, range, combo and focus lists. Each fill runs in a lambda once, and
// callers get a const reference to that static. On the direct page every group grid keeps one
// column scheme: lock tool buttons in column 0, captions in column 1, fields in column 2 and units
// in column 3. The unnamed namespace gives these helpers internal linkage, so they do not clash
// with the same-named helpers of the 874 file. kUnbounded is the maximum size given where a widget
// has no upper limit.
constexpr int kUnbounded = 16777215;
constexpr QSizePolicy::Policy kExpanding = QSizePolicy::Expanding;
constexpr QSizePolicy::Policy kMinimum = QSizePolicy::Minimum;
constexpr QSizePolicy::Policy kFixed = QSizePolicy::Fixed;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
// Left alignment centred vertically, used only by the torque captions of the maximum-load grid.
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Unlike the cell helper of the 874 file, the fourth argument is the column span and the row span
// is always 1, matching the span argument of grid(). For example, cell("gridLayout_8", 0, 0, 2)
// covers columns 0 and 1 of row 0.
Place cell(const char* layout, int row, int column, int columnSpan = 1) {
    return Place{QString::fromLatin1(layout), row, column, 1, columnSpan, -1};
}
// Box-layout place with row and column -1 and the position given by index.
Place at(const char* layout, int index) {
    return Place{QString::fromLatin1(layout), -1, -1, 1, 1, index};
}
SpacerRow wide(Place place) {
    // wide is 40 by 20 with Expanding as the first policy, and tall is its mirror, 20 by 40 with
    // Expanding as the second. Spacers of any other size are written out in place in the lists
    // below.
    return SpacerRow{std::move(place), 40, 20, kExpanding, kMinimum};
}
SpacerRow tall(Place place) {
    return SpacerRow{std::move(place), 20, 40, kMinimum, kExpanding};
}

// Direct-settings page. Its captions, units and result lines take the point size 10 and
// nothing else, so inside the bold group boxes they are bold.
WidgetRow lock(const char* name, const char* layout, int row) {
    // Tool button in column 0 of the given row, with the text "..." and a 16 by 16 open-lock
    // picture, and no size of its own. Callers add checkable() to the unit, target-torque,
    // torque-evaluation and both mode locks, but not to the angle-evaluation, snug-point or
    // target-angle locks.
    return WidgetRow(name, "QToolButton")
        .grid(layout, row, 0)
        .text("...")
        .icon("Schloss-auf.svg", 16, 16)
        .autoRaise();
}
WidgetRow caption(const char* name, const char* layout, int row, int width, const char* text) {
    // Caption in column 1, 20 high, bold, with kBlack1. The width comes from the caller: 120 in
    // the torque-settings, torque-evaluation and operating-mode grids, and 140 in the two angle
    // grids.
    return WidgetRow(name, "QLabel")
        .grid(layout, row, 1)
        .fixed(width, 20)
        .bold()
        .style(styles::kBlack1)
        .text(text);
}
WidgetRow unit(const char* name, const char* layout, int row, const char* text) {
    // Unit in column 3, 40 by 20, bold, with kBlack1; the limit units start with empty text.
    return WidgetRow(name, "QLabel")
        .grid(layout, row, 3)
        .fixed(40, 20)
        .bold()
        .style(styles::kBlack1)
        .text(text);
}
WidgetRow field(const char* name, const char* className, const char* layout, int row) {
    // Field in column 2, 135 by 20 and bold, for any class name, so spin boxes and combos share
    // it. The two evaluation-mode combos widen it to 145 with a second fixed() call.
    return WidgetRow(name, className).grid(layout, row, 2).fixed(135, 20).bold();
}
// The groups set the weight only; their point size comes from the page (checked apart).
WidgetRow directGroup(const char* name, int row, int column, const char* title) {
    // Group box in the page grid gridLayout_8 with no size set here. Each caller adds fixed(),
    // except the angle-evaluation group, whose size() runs from 382 by 115 to 382 by 200.
    return WidgetRow(name, "QGroupBox").grid("gridLayout_8", row, column).text(title);
}
LayoutRow groupLayout(const char* name, const char* className, const char* group) {
    // Layout under the named parent with 6, -1 and a margin of 11 on every side; it builds the
    // page grid and the five group grids.
    return LayoutRow{name, className, group, 6, -1, QMargins(11, 11, 11, 11)};
}

}  // namespace

// Built on the first call only, and every call returns the same object.
const FamilyPage& directSettingsRavenquill() {
    static const FamilyPage page = [] {
        // Page grid gridLayout_8: row 0 holds horizontalLayout_60 across columns 0 and 1. Row 2
        // holds operating mode and angle settings, and row 3 holds torque settings and angle
        // evaluation. Row 4 holds torque evaluation, row 5 holds prewarning, and a tall spacer
        // sits at row 6.
        FamilyPage p = makePage(
            "wdt_DirectSettingsDisplayRavenquill",
            {
                directGroup("grp_TorqueSettingsRavenquill", 3, 0, "Drehmomenteinstellungen").fixed(381, 115),
                caption("lbl_DirectTargetTorqueRavenquill", "gridLayout_57", 1, 120, "Solldrehmoment"),
                lock("tbtn_VisibilityUnitRavenquill", "gridLayout_57", 0).checkable(),
                field("dspn_TargetTorqueRavenquill", "QDoubleSpinBox", "gridLayout_57", 1),
                unit("lbl_DirectTorqueSettingsUnitRavenquill", "gridLayout_57", 1, "N·m"),
                lock("tbtn_VisibilityTargetTorqueRavenquill", "gridLayout_57", 1).checkable(),
                field("cmb_DirectUnitRavenquill", "QComboBox", "gridLayout_57", 0),
                caption("lbl_DirectUnitRavenquill", "gridLayout_57", 0, 120, "Einheit"),
                directGroup("grp_AngleEvaluationRavenquill", 3, 1, "Drehwinkelbewertung")
                    .size(382, 115, 382, 200),
                WidgetRow("lbl_LowerAngleLimitResultRavenquill", "QLabel")
                    .grid("gridLayout_58", 4, 2)
                    .fixed(195, 20)
                    .bold()
                    .style(styles::kBlack1)
                    .text(""),
                unit("lbl_AngleEvalLowerLimitUnitRavenquill", "gridLayout_58", 2, ""),
                unit("lbl_AngleEvalUpperLimitUnitRavenquill", "gridLayout_58", 1, ""),
                WidgetRow("lbl_UpperAngleLimitResultRavenquill", "QLabel")
                    .grid("gridLayout_58", 3, 2)
                    .fixed(195, 20)
                    .bold()
                    .style(styles::kBlack1)
                    .text(""),
                field("dspn_AngleEvalUpperLimitRavenquill", "QDoubleSpinBox", "gridLayout_58", 1).disabled(),
                caption("lbl_AngleEvalResultCaptionRavenquill", "gridLayout_58", 3, 140, "Ergebnis:"),
                // Wider than first given, so that its longest text fits in every language.
                field("cmb_AngleEvalModeRavenquill", "QComboBox", "gridLayout_58", 0).fixed(145, 20),
                caption("lbl_DirectAngleEvalModeRavenquill", "gridLayout_58", 0, 140, "Modus"),
                caption("lbl_AngleEvalUpperLimitRavenquill", "gridLayout_58", 1, 140, "Obere Grenze"),
                field("dspn_AngleEvalLowerLimitRavenquill", "QDoubleSpinBox", "gridLayout_58", 2).disabled(),
                caption("lbl_AngleEvalLowerLimitRavenquill", "gridLayout_58", 2, 140, "Untere Grenze"),
                lock("tbtn_VisibilityAngleEvalRavenquill", "gridLayout_58", 0),
                directGroup("grp_TorqueEvaluationRavenquill", 4, 0, "Drehmomentbewertung").fixed(381, 150),
                // The two torque result lines take 8 points and nothing else (checked apart); as wide
                // as the angle result lines, inside the group's frame.
                WidgetRow("lbl_UpperTorqueLimitResultRavenquill", "QLabel")
                    .grid("gridLayout_59", 3, 2)
                    .fixed(195, 20)
                    .style(styles::kBlack1)
                    .text(""),
                unit("lbl_TorqueEvalUpperLimitUnitRavenquill", "gridLayout_59", 1, ""),
                WidgetRow("lbl_LowerTorqueLimitResultRavenquill", "QLabel")
                    .grid("gridLayout_59", 4, 2)
                    .fixed(195, 20)
                    .style(styles::kBlack1)
                    .text(""),
                field("dspn_DirectTorqueEvalLowerLimitRavenquill", "QDoubleSpinBox", "gridLayout_59", 2)
                    .disabled(),
                // Wider than first given, so that its longest text fits in every language.
                field("cmb_TorqueEvalModeRavenquill", "QComboBox", "gridLayout_59", 0).fixed(145, 20),
                caption("lbl_TorqueEvalUpperLimitRavenquill", "gridLayout_59", 1, 120, "Obere Grenze"),
                caption("lbl_TorqueLimitResultCaptionRavenquill", "gridLayout_59", 3, 120, "Ergebnis:"),
                field("dspn_DirectTorqueEvalUpperLimitRavenquill", "QDoubleSpinBox", "gridLayout_59", 1)
                    .disabled(),
                caption("lbl_TorqueEvalLowerLimitRavenquill", "gridLayout_59", 2, 120, "Untere Grenze"),
                lock("tbtn_VisibilityTorqueEvalRavenquill", "gridLayout_59", 0).checkable(),
                caption("lbl_DirectTorqueEvalModeRavenquill", "gridLayout_59", 0, 120, "Modus"),
                unit("lbl_TorqueEvalLowerLimitUnitRavenquill", "gridLayout_59", 2, ""),
                directGroup("grp_AngleSettingsRavenquill", 2, 1, "Drehwinkeleinstellungen").fixed(382, 115),
                field("dspn_TargetAngleRavenquill", "QDoubleSpinBox", "gridLayout_56", 1).disabled(),
                caption("lbl_DirectSnugPointRavenquill", "gridLayout_56", 0, 140, "Winkelstartmoment"),
                caption("lbl_DirectTargetAngleRavenquill", "gridLayout_56", 1, 140, "Sollwinkel"),
                field("dspn_SnugPointRavenquill", "QDoubleSpinBox", "gridLayout_56", 0),
                unit("lbl_AngleSettingsUnitRavenquill", "gridLayout_56", 1, "°"),
                unit("lbl_SnugPointUnitRavenquill", "gridLayout_56", 0, "N·m"),
                lock("tbtn_VisibilitySnugPointRavenquill", "gridLayout_56", 0),
                lock("tbtn_VisibilityTargetAngleRavenquill", "gridLayout_56", 1),
                directGroup("grp_OperatingModeRavenquill", 2, 0, "Betriebsmodus").fixed(381, 115),
                caption("lbl_DirectMeasurementModeRavenquill", "gridLayout_55", 0, 120, "Messmodus"),
                field("cmb_MeasurementModeRavenquill", "QComboBox", "gridLayout_55", 1),
                lock("tbtn_VisibilityFunctionModeRavenquill", "gridLayout_55", 1).checkable(),
                lock("tbtn_VisibilityMeasurementModeRavenquill", "gridLayout_55", 0).checkable(),
                caption("lbl_MeasurementModeRavenquill", "gridLayout_55", 1, 120, "Funktionsmodus"),
                WidgetRow("lbl_DirectMeasurementModeRavenquillText", "QLabel")
                    .grid("gridLayout_55", 0, 2)
                    .fixed(140, 20)
                    .bold()
                    .style(styles::kBlack2)
                    .text("Drehmoment"),
                directGroup("grp_PrewarningRavenquill", 5, 0, "Vorwarnschwelle").fixed(381, 50),
                WidgetRow("lbl_PrewarningRavenquill", "QLabel")
                    .box("horizontalLayout_98", 1)
                    .fixed(120, 20)
                    .bold()
                    .style(styles::kBlack1)
                    .text("Vorwarnschwelle:"),
                WidgetRow("spn_PrewarningRavenquill", "QSpinBox")
                    .box("horizontalLayout_98", 2)
                    .fixed(135, 20)
                    .bold()
                    .align(kRight),
                WidgetRow("lbl_PrewarningPercentageRavenquill", "QLabel")
                    .box("horizontalLayout_98", 3)
                    .fixed(40, 20)
                    .bold()
                    .style(styles::kBlack1)
                    .text("%"),
                WidgetRow("tbtn_MakeAllInvisibleRavenquill", "QToolButton")
                    .box("horizontalLayout_60", 0)
                    .fixed(35, 35)
                    .icon("Schloss-zu.svg", 35, 35)
                    .autoRaise()
                    .text("..."),
                WidgetRow("tbtn_MakeAllVisibleRavenquill", "QToolButton")
                    .box("horizontalLayout_60", 1)
                    .fixed(35, 35)
                    .icon("Schloss-auf.svg", 35, 35)
                    .autoRaise()
                    .text("..."),
            },
            {
                groupLayout("gridLayout_8", "QGridLayout", "wdt_DirectSettingsDisplayRavenquill"),
                groupLayout("gridLayout_57", "QGridLayout", "grp_TorqueSettingsRavenquill"),
                groupLayout("gridLayout_58", "QGridLayout", "grp_AngleEvaluationRavenquill"),
                groupLayout("gridLayout_59", "QGridLayout", "grp_TorqueEvaluationRavenquill"),
                groupLayout("gridLayout_56", "QGridLayout", "grp_AngleSettingsRavenquill"),
                groupLayout("gridLayout_55", "QGridLayout", "grp_OperatingModeRavenquill"),
                // Margins that leave the row inside the group's frame.
                {"horizontalLayout_98", "QHBoxLayout", "grp_PrewarningRavenquill", 6, -1,
                 QMargins(11, 5, 11, 5)},
                {"horizontalLayout_60", "QHBoxLayout", "gridLayout_8", 6, -1, QMargins(),
                 cell("gridLayout_8", 0, 0, 2)},
            });
        // Each group grid gets a wide spacer in column 4, except gridLayout_55, whose wide spacer
        // is in column 3 because it has no unit column. The torque-settings, angle-settings and
        // operating-mode grids also get a tall spacer in row 2, under their two widget rows. The
        // prewarning box has spacers at indices 0 and 4 around its label, spin box and percent
        // sign. horizontalLayout_60 ends with a wide spacer at index 2, after the two all-lock
        // buttons.
        p.spacers = {
            wide(cell("gridLayout_57", 1, 4)),
            tall(cell("gridLayout_57", 2, 0)),
            wide(cell("gridLayout_58", 2, 4)),
            wide(cell("gridLayout_59", 1, 4)),
            wide(cell("gridLayout_56", 1, 4)),
            tall(cell("gridLayout_56", 2, 1)),
            wide(cell("gridLayout_55", 1, 3)),
            tall(cell("gridLayout_55", 2, 1)),
            {at("horizontalLayout_98", 0), 20, 20, kExpanding, kMinimum},
            {at("horizontalLayout_98", 4), 12, 18, kExpanding, kMinimum},
            wide(at("horizontalLayout_60", 2)),
            tall(cell("gridLayout_8", 6, 0)),
        };
        // The seven double spin boxes and the prewarning QSpinBox, read as minimum, maximum, step,
        // decimals and start value. dspn_TargetAngleRavenquill starts at its minimum of 3.0.
        // spn_PrewarningRavenquill runs from 50 to 90 in steps of 1 and starts at 80, with -1 in
        // the decimals slot, as every QSpinBox entry in these files has.
        p.ranges = {
            {"dspn_TargetTorqueRavenquill", 0.0, 50000.0, 0.1, 1, 0.0},
            {"dspn_AngleEvalUpperLimitRavenquill", 0.0, 100.0, 1.0, 2, 0.0},
            {"dspn_AngleEvalLowerLimitRavenquill", 0.0, 100.0, 1.0, 2, 0.0},
            {"dspn_DirectTorqueEvalLowerLimitRavenquill", 0.0, 100.0, 0.1, 2, 0.0},
            {"dspn_DirectTorqueEvalUpperLimitRavenquill", 0.0, 100.0, 0.1, 2, 0.0},
            {"dspn_TargetAngleRavenquill", 3.0, 1000.0, 1.0, 2, 3.0},
            {"dspn_SnugPointRavenquill", 0.0, 100.0, 0.1, 2, 0.0},
            {"spn_PrewarningRavenquill", 50, 90, 1, -1, 80},
        };
        // All four combos in entry order. The unit combo has an empty list, and both evaluation
        // modes add "Relativ" as a third entry.
        p.combos = {
            {"cmb_DirectUnitRavenquill", {}},
            {"cmb_AngleEvalModeRavenquill", {"Keine Bewertung", "Absolut", "Relativ"}},
            {"cmb_TorqueEvalModeRavenquill", {"Keine Bewertung", "Absolut", "Relativ"}},
            {"cmb_MeasurementModeRavenquill", {"Auslösung", "Spitzenwertanzeige", "Track"}},
        };
        // Twenty-two names: each of the ten tool buttons, eight spin boxes and four combos exactly
        // once.
        p.focusOrder = QStringList{
            "tbtn_VisibilityUnitRavenquill",
            "dspn_TargetTorqueRavenquill",
            "tbtn_VisibilityTargetTorqueRavenquill",
            "cmb_DirectUnitRavenquill",
            "dspn_AngleEvalUpperLimitRavenquill",
            "cmb_AngleEvalModeRavenquill",
            "dspn_AngleEvalLowerLimitRavenquill",
            "tbtn_VisibilityAngleEvalRavenquill",
            "dspn_DirectTorqueEvalLowerLimitRavenquill",
            "cmb_TorqueEvalModeRavenquill",
            "dspn_DirectTorqueEvalUpperLimitRavenquill",
            "tbtn_VisibilityTorqueEvalRavenquill",
            "dspn_TargetAngleRavenquill",
            "dspn_SnugPointRavenquill",
            "tbtn_VisibilitySnugPointRavenquill",
            "tbtn_VisibilityTargetAngleRavenquill",
            "cmb_MeasurementModeRavenquill",
            "tbtn_VisibilityFunctionModeRavenquill",
            "tbtn_VisibilityMeasurementModeRavenquill",
            "spn_PrewarningRavenquill",
            "tbtn_MakeAllInvisibleRavenquill",
            "tbtn_MakeAllVisibleRavenquill",
        };
        return p;
    }();
    return page;
}

namespace {

// Wrench-parameter page: F1 is bold 10 pt, F2 normal 10 pt, F3 10 pt inside a bold group.
WidgetRow parameterGroup(const char* name, int minW, int minH, int maxW, int maxH, const char* style,
                         const char* title) {
    // Group box with its minimum and maximum size, bold, styled and titled, but not placed. Each
    // caller chains grid() for gridLayout_131 or box() for one of the two vertical boxes. For
    // example, the info group stays 112 high but may be 382 to 385 wide.
    return WidgetRow(name, "QGroupBox").size(minW, minH, maxW, maxH).bold().style(style).text(title);
}
WidgetRow infoCaption(const char* name, int row, const char* text, bool f3 = false) {
    // Caption in column 0 of gridLayout_129, 150 by 20, with kBlack1. The f3 flag picks the
    // weight, so lbl_LoadCounterTextRavenquill, which passes true, ends bold, and the three
    // version captions end normal.
    WidgetRow w = WidgetRow(name, "QLabel")
                      .grid("gridLayout_129", row, 0)
                      .fixed(150, 20)
                      .style(styles::kBlack1)
                      .text(text);
    return f3 ? w.bold() : w.normal();
}
WidgetRow infoValue(const char* name, int row) {
    // Bold, empty value label in column 1, in the same row as its caption.
    return WidgetRow(name, "QLabel").grid("gridLayout_129", row, 1).fixed(150, 20).bold().text("");
}
WidgetRow maxLoadTime(const char* name, int row) {
    // Time label in column 1 of the maximum-load grid, 200 wide and right aligned. Rows 0 to 3
    // hold one each, next to the torque caption of that row.
    return WidgetRow(name, "QLabel")
        .grid("gridLayout_109", row, 1)
        .fixed(200, 20)
        .bold()
        .align(kRight)
        .text("");
}
WidgetRow maxLoadTorque(const char* name, int row, const char* text) {
    // Torque caption in column 0, 150 wide, normal and left aligned. The texts for values 1 to 4
    // fill rows 0 to 3.
    return WidgetRow(name, "QLabel")
        .grid("gridLayout_109", row, 0)
        .fixed(150, 20)
        .normal()
        .style(styles::kBlack1)
        .align(kLeft)
        .text(text);
}
WidgetRow checkBox(const char* name, const char* layout, int row, const char* text) {
    // Check box in column 0 of any grid, 175 by 20, normal weight with kBlack1;
    // chk_ConfirmNokRavenquill chains bold() after it.
    return WidgetRow(name, "QCheckBox")
        .grid(layout, row, 0)
        .fixed(175, 20)
        .normal()
        .style(styles::kBlack1)
        .text(text);
}
WidgetRow indented(const char* name, const char* layout) {
    // Label at index 1 of an indent box, with kBlack1. Callers set size, weight and text, and
    // lbl_SwitchHeaderRowRavenquill chains kBlack2 over the style.
    return WidgetRow(name, "QLabel").box(layout, 1).style(styles::kBlack1);
}
WidgetRow combo150(const char* name, const char* layout, int row) {
    // Combo in column 1 of the given row, 150 by 20, the same width as the spin boxes and line
    // edits in the grids that use it.
    return WidgetRow(name, "QComboBox").grid(layout, row, 1).fixed(150, 20).normal();
}
WidgetRow password(const char* name, int row) {
    // Right-aligned line edit in column 1 of the settings grid; rows 5 and 6 hold the two password
    // fields.
    return WidgetRow(name, "QLineEdit").grid("gridLayout_128", row, 1).fixed(150, 20).normal().align(kRight);
}
WidgetRow flag(const char* name, int index, const char* picture) {
    // Language button at the given index of horizontalLayout_125, 51 by 35 with a picture of the
    // same size; indices 0 to 4 hold the five flags.
    return WidgetRow(name, "QToolButton")
        .box("horizontalLayout_125", index)
        .fixed(51, 35)
        .icon(picture, 51, 35)
        .autoRaise()
        .text("");
}
LayoutRow indent(const char* name, const char* grid, int row) {
    // Box layout with 0 and -1, no margins, placed at column 0 of the given grid row. indentSpacer
    // fills its index 0 and an indented label its index 1.
    return LayoutRow{name, "QHBoxLayout", grid, 0, -1, QMargins(), cell(grid, row, 0)};
}
SpacerRow indentSpacer(const char* layout) {
    // 18 by 20 Fixed spacer at index 0, so the label at index 1 starts after the spacer's 18-pixel
    // width.
    return SpacerRow{at(layout, 0), 18, 20, kFixed, kMinimum};
}

}  // namespace

// Built once, like the direct page.
const FamilyPage& wrenchParametersRavenquill() {
    static const FamilyPage page = [] {
        // Page grid gridLayout_131: info at (0, 0) and calibration at (0, 1). verticalLayout_101
        // at (1, 0) stacks maximum loads above messages, and settings is at (1, 1). Extended
        // settings is at (3, 0), and verticalLayout_100 at (3, 1) holds the language group above a
        // 20 by 80 spacer.
        FamilyPage p = makePage(
            "wdt_WrenchParametersDisplayRavenquill",
            {
                parameterGroup("grp_InfoRavenquill", 382, 112, 385, 112, styles::kGtl, "Info")
                    .grid("gridLayout_131", 0, 0),
                infoCaption("lbl_LoadCounterTextRavenquill", 3, "Belastungen:", true),
                infoCaption("lbl_BootloaderVersionTextRavenquill", 1, "Bootloader Version:"),
                infoCaption("lbl_FirmwareVersionTextRavenquill", 0, "Firmware Version:"),
                infoValue("lbl_HardwareVersionRavenquill", 2),
                infoCaption("lbl_HardwareVersionTextRavenquill", 2, "Hardware Version:"),
                infoValue("lbl_FirmwareVersionRavenquill", 0),
                infoValue("lbl_LoadCounterRavenquill", 3),
                infoValue("lbl_BootloaderVersionRavenquill", 1),
                parameterGroup("grp_MaxLoadsRavenquill", 382, 140, 385, 140, styles::kGtl,
                               "Maximale Belastungen")
                    .box("verticalLayout_101", 0),
                maxLoadTime("lbl_MaxLoads2_TimeRavenquill", 1),
                maxLoadTorque("lbl_MaxLoads1_TorqueRavenquill", 0, "Wert 1 in Nm:"),
                maxLoadTime("lbl_MaxLoads4_TimeRavenquill", 3),
                maxLoadTime("lbl_MaxLoads1_TimeRavenquill", 0),
                maxLoadTime("lbl_MaxLoads3_TimeRavenquill", 2),
                maxLoadTorque("lbl_MaxLoads3_TorqueRavenquill", 2, "Wert 3 in Nm:"),
                maxLoadTorque("lbl_MaxLoads4_TorqueRavenquill", 3, "Wert 4 in Nm:"),
                maxLoadTorque("lbl_MaxLoads2_TorqueRavenquill", 1, "Wert 2 in Nm:"),
                parameterGroup("grp_MessagesRavenquill", 382, 120, 385, 150, styles::kGtl, "Meldungen")
                    .box("verticalLayout_101", 1),
                WidgetRow("lst_MessagesRavenquill", "QListWidget")
                    .box("horizontalLayout_144", 0)
                    .size(200, 100, 200, 200),
                WidgetRow("tbtn_ClearMessagesRavenquill", "QToolButton")
                    .box("horizontalLayout_144", 2)
                    .disabled()
                    .fixed(35, 35)
                    .icon("Muelleimer.svg", 35, 35)
                    .autoRaise()
                    .text("..."),
                parameterGroup("grp_CalibrationRavenquill", 381, 112, 385, 112, styles::kG24,
                               "Kalibriereinstellungen")
                    .grid("gridLayout_131", 0, 1),
                checkBox("chk_CalibrationDateRavenquill", "gridLayout_127", 0, "Kalibrierdatum:"),
                checkBox("chk_CalibrationLoadRavenquill", "gridLayout_127", 1, "Kalibrierbelastungen:"),
                WidgetRow("det_CalibrationDateRavenquill", "QDateEdit")
                    .grid("gridLayout_127", 0, 1)
                    .disabled()
                    .fixed(150, 20)
                    .normal()
                    .align(kRight),
                WidgetRow("spn_CalibrationLoadsRavenquill", "QSpinBox")
                    .grid("gridLayout_127", 1, 1)
                    .disabled()
                    .fixed(150, 20)
                    .normal()
                    .align(kRight),
                WidgetRow("tbtn_ResetCalibrationCounterRavenquill", "QToolButton")
                    .grid("gridLayout_127", 1, 3)
                    .disabled()
                    .policy(kFixed, kFixed, 20, 20)
                    .fixed(20, 20)
                    .icon("Reset3.svg", 20, 20)
                    .autoRaise()
                    .text(""),
                parameterGroup("grp_SettingsRavenquill", 381, 310, 385, 310, styles::kG24, "Einstellungen")
                    .grid("gridLayout_131", 1, 1),
                checkBox("chk_ConfirmNokRavenquill", "gridLayout_128", 1, "NOK Bestätigung ein").bold(),
                checkBox("chk_SaveDataRavenquill", "gridLayout_128", 0, "Daten speichern"),
                indented("lbl_SequenceEvaluationRavenquill", "horizontalLayout_45")
                    .size(122, 20, 158, 20)
                    .normal()
                    .text("Sequenzauswertung:"),
                indented("lbl_FactoryDefaultsRavenquill", "horizontalLayout_53")
                    .size(155, 0, 155, kUnbounded)
                    .bold()
                    .text("Werkseinstellungen:"),
                combo150("cmb_SequenceEvaluationRavenquill", "gridLayout_128", 2),
                checkBox("chk_PasswordRavenquill", "gridLayout_128", 5, "Passwort setzen:"),
                WidgetRow("spn_AutoShutdownRavenquill", "QSpinBox")
                    .grid("gridLayout_128", 3, 1)
                    .disabled()
                    .fixed(150, 20)
                    .normal()
                    .align(kRight),
                WidgetRow("lne_IdentNumberRavenquill", "QLineEdit")
                    .grid("gridLayout_128", 4, 1)
                    .fixed(150, 20)
                    .align(kRight),
                WidgetRow("tbtn_FactoryDefaultsRavenquill", "QToolButton")
                    .box("horizontalLayout_69", 1)
                    .fixed(50, 50)
                    .normal()
                    .icon("werkseinstellung.svg", 50, 50)
                    .autoRaise()
                    .text(""),
                password("lne_PasswordRavenquill", 5).disabled(),
                password("lne_Password_AdjRavenquill", 6),
                indented("lbl_IdentNumberRavenquill", "horizontalLayout_66")
                    .fixed(155, 20)
                    .bold()
                    .text("Identnummer:"),
                // Spans the column beside it, so its longer texts fit; as tall as the fields above.
                WidgetRow("cmb_SwitchHeaderRowRavenquill", "QComboBox")
                    .grid("gridLayout_128", 11, 1, 2)
                    .size(150, 20, kUnbounded, 20),
                indented("lbl_AdjustmentPasswordRavenquill", "horizontalLayout_67")
                    .fixed(155, 20)
                    .bold()
                    .text("Passwort Justierung:"),
                checkBox("chk_AutoShutdownRavenquill", "gridLayout_128", 3, "Autoabschaltung:"),
                indented("lbl_SwitchHeaderRowRavenquill", "horizontalLayout_71")
                    .fixed(155, 20)
                    .bold()
                    .style(styles::kBlack2)
                    .text("Kopfzeileninhalt:"),
                parameterGroup("grp_WrenchLanguageRavenquill", 382, 80, 450, 80, styles::kGtl,
                               "Schlüsselsprache")
                    .box("verticalLayout_100", 0),
                flag("tbtn_SetLanguageGermanRavenquill", 0, "Flagge-Deutschland.svg"),
                flag("tbtn_SetLanguageEnglishRavenquill", 1, "Flagge-Grossbritanien.svg"),
                flag("tbtn_SetLanguageFrenchRavenquill", 2, "Flagge-Frankreich.svg"),
                flag("tbtn_SetLanguageSpanishRavenquill", 3, "Flagge-Spanien.svg"),
                flag("tbtn_SetLanguageItalianRavenquill", 4, "Flagge-Italien.svg"),
                parameterGroup("grp_ExtendedSettingsRavenquill", 381, 197, 385, 197, styles::kG24,
                               "Erweiterte Einstellungen")
                    .grid("gridLayout_131", 3, 0),
                WidgetRow("chk_OverloadLockRavenquill", "QCheckBox")
                    .grid("gridLayout_126", 2, 0)
                    .size(0, 20, 175, 20)
                    .bold()
                    .style(styles::kBlack1)
                    .text("Sperren bei Überlast"),
                combo150("cmb_WrenchLockModeRavenquill", "gridLayout_126", 3),
                checkBox("chk_AutoSaveRavenquill", "gridLayout_126", 0, "Sequenz speichern"),
                combo150("cmb_CalibrationLockRavenquill", "gridLayout_126", 5),
                combo150("cmb_SequenceCorrectionRavenquill", "gridLayout_126", 4),
                indented("lbl_CalibrationLockRavenquill", "horizontalLayout_46")
                    .size(122, 20, 158, 20)
                    .normal()
                    .text("Kalibriersperre:"),
                indented("lbl_WrenchLockModeRavenquill", "horizontalLayout_62")
                    .size(122, 20, 158, 20)
                    .normal()
                    .text("Sperrmodus:"),
                indented("lbl_SequenceCorrectionRavenquill", "horizontalLayout_63")
                    .size(122, 20, 158, 20)
                    .normal()
                    .text("Sequenzkorrektur:"),
                WidgetRow("tbtn_LockWrenchRavenquill", "QToolButton")
                    .box("horizontalLayout_50", 1)
                    .fixed(40, 40)
                    .normal()
                    .icon("Schloss-zu.svg", 35, 35)
                    .checkable()
                    .autoRaise()
                    .text(""),
                WidgetRow("tbtn_UnlockWrenchRavenquill", "QToolButton")
                    .box("horizontalLayout_50", 3)
                    .fixed(40, 40)
                    .normal()
                    .icon("Schloss-auf.svg", 35, 35)
                    .checkable()
                    .autoRaise()
                    .text(""),
                indented("lbl_WrenchLockRavenquill", "horizontalLayout_51")
                    .size(122, 0, 158, kUnbounded)
                    .bold()
                    .text("Schlüssel sperren:"),
            },
            {
                {"gridLayout_131", "QGridLayout", "wdt_WrenchParametersDisplayRavenquill", 6, -1,
                 QMargins(11, 11, 11, 11)},
                {"gridLayout_129", "QGridLayout", "grp_InfoRavenquill", 6, -1, QMargins(11, 11, 11, 11)},
                {"verticalLayout_101", "QVBoxLayout", "gridLayout_131", 0, -1, QMargins(),
                 cell("gridLayout_131", 1, 0)},
                {"gridLayout_109", "QGridLayout", "grp_MaxLoadsRavenquill", 6, -1, QMargins(11, 11, 11, 11)},
                {"horizontalLayout_144", "QHBoxLayout", "grp_MessagesRavenquill", 6, -1,
                 QMargins(11, 11, 11, 11)},
                {"gridLayout_127", "QGridLayout", "grp_CalibrationRavenquill", 6, -1,
                 QMargins(11, 11, 11, 11)},
                // Margins that leave every row inside the group when all of them are shown.
                {"gridLayout_128", "QGridLayout", "grp_SettingsRavenquill", 6, -1, QMargins(11, 3, 5, 3)},
                indent("horizontalLayout_45", "gridLayout_128", 2),
                indent("horizontalLayout_53", "gridLayout_128", 10),
                {"horizontalLayout_69", "QHBoxLayout", "gridLayout_128", 6, -1, QMargins(),
                 cell("gridLayout_128", 10, 1)},
                indent("horizontalLayout_66", "gridLayout_128", 4),
                indent("horizontalLayout_67", "gridLayout_128", 6),
                indent("horizontalLayout_71", "gridLayout_128", 11),
                {"verticalLayout_100", "QVBoxLayout", "gridLayout_131", 0, -1, QMargins(),
                 cell("gridLayout_131", 3, 1)},
                {"horizontalLayout_125", "QHBoxLayout", "grp_WrenchLanguageRavenquill", 6, -1,
                 QMargins(11, 11, 11, 11)},
                // Margins that leave the lock buttons inside the group.
                {"gridLayout_126", "QGridLayout", "grp_ExtendedSettingsRavenquill", 6, -1,
                 QMargins(11, 4, 11, 3)},
                indent("horizontalLayout_46", "gridLayout_126", 5),
                indent("horizontalLayout_62", "gridLayout_126", 3),
                indent("horizontalLayout_63", "gridLayout_126", 4),
                {"horizontalLayout_50", "QHBoxLayout", "gridLayout_126", 0, -1, QMargins(),
                 cell("gridLayout_126", 7, 1)},
                indent("horizontalLayout_51", "gridLayout_126", 7),
            });
        // The settings grid gridLayout_128 uses rows 0 to 6, 10 and 11, and its tall spacer sits
        // at row 12 spanning two columns. horizontalLayout_71 is the only indent box whose 18 by
        // 20 spacer is Expanding rather than Fixed. horizontalLayout_50 puts its lock buttons at
        // indices 1 and 3, between spacers at 0, 2 and 4 that are 15, 20 and 15 wide.
        p.spacers = {
            wide(cell("gridLayout_129", 1, 2)),
            wide(cell("gridLayout_109", 2, 2)),
            tall(cell("gridLayout_109", 4, 0)),
            wide(at("horizontalLayout_144", 1)),
            wide(at("horizontalLayout_144", 3)),
            wide(cell("gridLayout_127", 0, 3)),
            indentSpacer("horizontalLayout_45"),
            indentSpacer("horizontalLayout_53"),
            wide(at("horizontalLayout_69", 0)),
            wide(at("horizontalLayout_69", 2)),
            indentSpacer("horizontalLayout_66"),
            indentSpacer("horizontalLayout_67"),
            {at("horizontalLayout_71", 0), 18, 20, kExpanding, kMinimum},
            wide(cell("gridLayout_128", 4, 2)),
            tall(cell("gridLayout_128", 12, 0, 2)),
            {at("verticalLayout_100", 1), 20, 80, kMinimum, kFixed},
            indentSpacer("horizontalLayout_46"),
            indentSpacer("horizontalLayout_62"),
            indentSpacer("horizontalLayout_63"),
            {at("horizontalLayout_50", 0), 15, 20, kExpanding, kMinimum},
            {at("horizontalLayout_50", 2), 20, 20, kExpanding, kMinimum},
            {at("horizontalLayout_50", 4), 15, 20, kExpanding, kMinimum},
            indentSpacer("horizontalLayout_51"),
            wide(cell("gridLayout_126", 5, 2)),
            wide(cell("gridLayout_131", 1, 2)),
            tall(cell("gridLayout_131", 6, 1)),
        };
        // Only the two QSpinBox rows. Calibration loads run from 0 to 65535, and auto shutdown
        // runs from 0 to 9999 with the suffix " min", which also appears last in otherTexts.
        p.ranges = {
            {"spn_CalibrationLoadsRavenquill", 0, 65535, 1, -1, 0},
            {"spn_AutoShutdownRavenquill", 0, 9999, 1, -1, 0, " min"},
        };
        // All five combos in entry order; the header-row combo has an empty list.
        p.combos = {
            {"cmb_SequenceEvaluationRavenquill", {"Aus", "Statistik"}},
            {"cmb_SwitchHeaderRowRavenquill", {}},
            {"cmb_WrenchLockModeRavenquill", {"Aus", "Ein, Ok", "Ein, PC"}},
            {"cmb_CalibrationLockRavenquill", {"Nur Warnung", "Sperren"}},
            {"cmb_SequenceCorrectionRavenquill", {"Aus", "Manuell", "Sperren", "Automatisch", "Geführt"}},
        };
        // Thirty names: every list, check box, date edit, spin box, line edit, combo and tool
        // button on the page exactly once, with labels and groups left out.
        p.focusOrder = QStringList{
            "lst_MessagesRavenquill",
            "tbtn_ClearMessagesRavenquill",
            "chk_CalibrationDateRavenquill",
            "chk_CalibrationLoadRavenquill",
            "det_CalibrationDateRavenquill",
            "spn_CalibrationLoadsRavenquill",
            "tbtn_ResetCalibrationCounterRavenquill",
            "chk_ConfirmNokRavenquill",
            "chk_SaveDataRavenquill",
            "cmb_SequenceEvaluationRavenquill",
            "chk_PasswordRavenquill",
            "spn_AutoShutdownRavenquill",
            "lne_IdentNumberRavenquill",
            "tbtn_FactoryDefaultsRavenquill",
            "lne_PasswordRavenquill",
            "lne_Password_AdjRavenquill",
            "cmb_SwitchHeaderRowRavenquill",
            "chk_AutoShutdownRavenquill",
            "tbtn_SetLanguageGermanRavenquill",
            "tbtn_SetLanguageEnglishRavenquill",
            "tbtn_SetLanguageFrenchRavenquill",
            "tbtn_SetLanguageSpanishRavenquill",
            "tbtn_SetLanguageItalianRavenquill",
            "chk_OverloadLockRavenquill",
            "cmb_WrenchLockModeRavenquill",
            "chk_AutoSaveRavenquill",
            "cmb_CalibrationLockRavenquill",
            "cmb_SequenceCorrectionRavenquill",
            "tbtn_LockWrenchRavenquill",
            "tbtn_UnlockWrenchRavenquill",
        };
        // Input masks and placeholders of the two password fields, the shortcut, the suffix.
        p.otherTexts = QStringList{"0000", "0000", "0000", "0000", "Ctrl+Shift+C", " min"};
        return p;
    }();
    return page;
}

}  // namespace wrenchpages
}  // namespace testsupport
