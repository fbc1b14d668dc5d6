// The 874 family's pages of the wrench tab: the direct-settings page (page 3 of the direct
// stack) and the wrench-parameter page (page 3 of the parameter stack).

#include "support/wrench_family_pages.h"

namespace testsupport {
namespace wrenchpages {

namespace {

// Builds the two 874-family page descriptions as FamilyPage objects. Each one starts from a list
// of widget rows and a list of layout rows, then gets its spacers, spin-box ranges, combo entries,
// focus order and, on the second page, extra texts. Helpers in the unnamed namespace fix the size,
// weight, style and column of each repeated widget kind, so each list entry needs only its name,
// layout, row and text. Widget rows name their layout by object name, and the layout rows tie each
// of those names to a parent widget or layout. Each accessor fills its page in a lambda that runs
// once and returns a const reference to that static.
constexpr int kUnbounded = 16777215;
constexpr QSizePolicy::Policy kExpanding = QSizePolicy::Expanding;
constexpr QSizePolicy::Policy kMinimum = QSizePolicy::Minimum;
constexpr QSizePolicy::Policy kFixed = QSizePolicy::Fixed;
// Right alignment centred vertically, used only by the value boxes and the four-digit line edits.
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
// Margin of 11 on every side for the two page grids and every grid built by groupGrid and
// groupGrid6; the nested box layouts pass an empty QMargins instead.
const QMargins kMargins(11, 11, 11, 11);

// Grid-cell place: row and column are set and the index is -1, the reverse of at(). The fourth
// argument is the row span and the fifth the column span, so cell("gridLayout_51", 0, 0, 5, 1)
// covers rows 0 to 4 of column 0. The grid() calls on widget rows take a column span as their
// fourth argument instead.
Place cell(const char* layout, int row, int column, int rowSpan = 1, int columnSpan = 1) {
    return Place{QString::fromLatin1(layout), row, column, rowSpan, columnSpan, -1};
}
// Box-layout place: row and column are -1, the span is 1 by 1, and the index counts positions
// along the box from 0.
Place at(const char* layout, int index) {
    return Place{QString::fromLatin1(layout), -1, -1, 1, 1, index};
}
// The four kinds of spacer of these pages.
SpacerRow expanding(Place place) {
    // 40 by 20 with Expanding as the first policy; filler is its mirror, 20 by 40 with Expanding
    // as the second. column and row are both 20 by 20 and differ only in which policy is Fixed.
    return SpacerRow{std::move(place), 40, 20, kExpanding, kMinimum};
}
SpacerRow column(Place place) {
    return SpacerRow{std::move(place), 20, 20, kFixed, kMinimum};
}
SpacerRow row(Place place) {
    return SpacerRow{std::move(place), 20, 20, kMinimum, kFixed};
}
SpacerRow filler(Place place) {
    return SpacerRow{std::move(place), 20, 40, kMinimum, kExpanding};
}

// Direct-settings page: a group, a caption, a unit label, a result line, a value box, a combo.
WidgetRow directGroup(const char* name, int r, int c, int w, int h, const char* style, const char* title) {
    // Group box in the page grid gridLayout_54 at (r, c); the title becomes its text. The six
    // groups fill rows 0 to 2 of columns 0 and 1. For example, grp_TorqueSettings874 sits at row
    // 1, column 0 and is fixed at 382 by 95.
    return WidgetRow(name, "QGroupBox")
        .grid("gridLayout_54", r, c)
        .policy(kExpanding, QSizePolicy::Preferred)
        .fixed(w, h)
        .bold()
        .style(style)
        .text(title);
}
WidgetRow caption(const char* name, const char* layout, int r, int c, const char* text) {
    // Every caller puts captions in column 1 of its group grid, at a fixed 140 by 20 in normal
    // weight with kBlack2, so only layout, row and text vary.
    return WidgetRow(name, "QLabel")
        .grid(layout, r, c)
        .fixed(140, 20)
        .normal()
        .style(styles::kBlack2)
        .text(text);
}
// "10 points" only: bold inside the bold group.
WidgetRow boldCaption(const char* name, const char* layout, int r, int c, const char* text) {
    return caption(name, layout, r, c, text).bold();
}
// 40 by 20 centred label placed by the caller in column 3, or column 4 in the extension group.
// Several units start with empty text.
WidgetRow unit(const char* name, const char* layout, int r, int c, const char* text, bool black = true) {
    WidgetRow w =
        WidgetRow(name, "QLabel").grid(layout, r, c).fixed(40, 20).normal().align(Qt::AlignCenter).text(text);
    // With black false no style() call is made; the degree unit and both angle-limit units are
    // built that way.
    if (black) {
        w.style(styles::kBlack2);
    }
    return w;
}
WidgetRow resultLine(const char* name, const char* layout, int r) {
    // Result lines start in column 2 and pass 3 as grid()'s span, so they reach across the value
    // and unit columns. They are 195 wide, bold and empty. Both evaluation groups put them in rows
    // 3 and 4.
    return WidgetRow(name, "QLabel")
        .grid(layout, r, 2, 3)
        .fixed(195, 20)
        .bold()
        .style(styles::kBlack2)
        .text("");
}
WidgetRow valueBox(const char* name, const char* layout, int r, int c) {
    // 135 by 20, right aligned and without a style. Callers use column 2, except the extension
    // group, which uses column 3.
    return WidgetRow(name, "QDoubleSpinBox").grid(layout, r, c).fixed(135, 20).normal().align(kRight);
}
WidgetRow combo(const char* name, const char* layout, int r, int c) {
    // Same 135 by 20 as valueBox, so combos and spin boxes share one column width in every group
    // grid.
    return WidgetRow(name, "QComboBox").grid(layout, r, c).fixed(135, 20).normal();
}
LayoutRow groupGrid(const char* name, const char* group) {
    // Grid inside a group box, named by the group's object name; it passes 6 and 3 unchanged and
    // uses the shared 11-pixel margins.
    return LayoutRow{name, "QGridLayout", group, 6, 3, kMargins};
}

}  // namespace

// Built on the first call only, and every call returns the same object. C++ runs the
// initialisation of a function-local static once, even when several threads make the first call
// together.
const FamilyPage& directSettings874() {
    static const FamilyPage page = [] {
        // Ordered group by group: each directGroup row is followed by the widgets of that group's
        // grid, in no particular row or column order.
        FamilyPage p = makePage(
            "wdt_DirectSettingsDisplay874",
            {
                directGroup("grp_TorqueEvaluation874", 2, 0, 381, 165, styles::kGtl, "Drehmomentbewertung"),
                resultLine("lbl_UpperTorqueLimitResult874", "gridLayout_51", 3),
                boldCaption("lbl_TorqueLimitResultCaption874", "gridLayout_51", 3, 1, "Ergebnis:"),
                caption("lbl_DirectTorqueEvalUpperLimit874", "gridLayout_51", 1, 1, "Obere Grenze"),
                valueBox("dspn_TorqueEvalUpperLimit874", "gridLayout_51", 1, 2).disabled(),
                combo("cmb_TorqueEvalMode874", "gridLayout_51", 0, 2),
                unit("lbl_TorqueEvalLowerLimitUnit874", "gridLayout_51", 2, 3, ""),
                caption("lbl_DirectTorqueEvalLowerLimit874", "gridLayout_51", 2, 1, "Untere Grenze"),
                unit("lbl_TorqueEvalUpperLimitUnit874", "gridLayout_51", 1, 3, ""),
                valueBox("dspn_TorqueEvalLowerLimit874", "gridLayout_51", 2, 2).disabled(),
                caption("lbl_DirectTorqueEvalMode874", "gridLayout_51", 0, 1, "Modus"),
                resultLine("lbl_LowerTorqueLimitResult874", "gridLayout_51", 4),
                directGroup("grp_AngleSettings874", 1, 1, 382, 95, styles::kGtl, "Drehwinkeleinstellungen"),
                unit("lbl_SnugPointUnit874", "gridLayout_53", 0, 3, "N·m"),
                caption("lbl_DirectTargetAngle874", "gridLayout_53", 1, 1, "Sollwinkel"),
                valueBox("dspn_SnugPoint874", "gridLayout_53", 0, 2).bold(),
                valueBox("dspn_TargetAngle874", "gridLayout_53", 1, 2),
                boldCaption("lbl_SnugPoint874", "gridLayout_53", 0, 1, "Winkelstartmoment"),
                unit("lbl_AngleSettingsUnit874", "gridLayout_53", 1, 3, "°", false),
                directGroup("grp_AngleEvaluation874", 2, 1, 381, 165, styles::kGtl, "Drehwinkelbewertung"),
                resultLine("lbl_UpperAngleLimitResult874", "gridLayout_48", 3),
                caption("lbl_DirectAngleUpperLimit874", "gridLayout_48", 1, 1, "Obere Grenze"),
                valueBox("dspn_AngleEvalUpperLimit874", "gridLayout_48", 1, 2).disabled(),
                unit("lbl_AngleEvalLowerLimitUnit874", "gridLayout_48", 2, 3, "", false),
                unit("lbl_AngleEvalUpperLimitUnit874", "gridLayout_48", 1, 3, "", false),
                valueBox("dspn_AngleEvalLowerLimit874", "gridLayout_48", 2, 2).disabled(),
                combo("cmb_AngleEvalMode874", "gridLayout_48", 0, 2),
                caption("lbl_DirectAngleEvalMode874", "gridLayout_48", 0, 1, "Modus"),
                caption("lbl_AngleEvalLowerLimit874", "gridLayout_48", 2, 1, "Untere Grenze"),
                resultLine("lbl_LowerAngleLimitResult874", "gridLayout_48", 4),
                boldCaption("lbl_TorqueEvalResultCaption874", "gridLayout_48", 3, 1, "Ergebnis:"),
                directGroup("grp_Extension874", 0, 1, 381, 115, styles::kGtl, "Einsteckwerkzeug"),
                combo("cmb_Extension874", "gridLayout_49", 0, 3).policy(QSizePolicy::Maximum, kFixed),
                unit("lbl_DirectExtensionUnit1874", "gridLayout_49", 0, 4, "mm"),
                unit("lbl_DirectExtensionUnit2874", "gridLayout_49", 1, 4, ""),
                valueBox("dspn_Extension874", "gridLayout_49", 1, 3).disabled(),
                caption("lbl_DirectExtension874", "gridLayout_49", 0, 1, "Stichmaß"),
                directGroup("grp_TorqueSettings874", 1, 0, 382, 95, styles::kGtl, "Drehmomenteinstellungen"),
                unit("lbl_DirectTorqueSettingsUnit874", "gridLayout_52", 1, 3, "N·m")
                    .align(Qt::AlignHCenter | Qt::AlignTop),
                valueBox("dspn_TargetTorque874", "gridLayout_52", 1, 2).policy(QSizePolicy::Maximum, kFixed),
                combo("cmb_DirectUnit874", "gridLayout_52", 0, 2).policy(QSizePolicy::Preferred, kFixed),
                caption("lbl_DirectTargetTorque874", "gridLayout_52", 1, 1, "Solldrehmoment"),
                caption("lbl_DirectUnit874", "gridLayout_52", 0, 1, "Einheit"),
                directGroup("grp_OperatingMode874", 0, 0, 382, 115, styles::kG28, "Betriebsmodus"),
                caption("lbl_DirectMeasurementMode874", "gridLayout_50", 0, 1, "Messmodus"),
                combo("cmb_MeasurementMode874", "gridLayout_50", 0, 2),
                boldCaption("lbl_MeasMode874", "gridLayout_50", 1, 1, "Funktionsmodus"),
                combo("cmb_MeasMode874", "gridLayout_50", 1, 2).bold(),
            },
            {
                {"gridLayout_54", "QGridLayout", "wdt_DirectSettingsDisplay874", 10, -1, kMargins},
                groupGrid("gridLayout_51", "grp_TorqueEvaluation874"),
                groupGrid("gridLayout_53", "grp_AngleSettings874"),
                groupGrid("gridLayout_48", "grp_AngleEvaluation874"),
                groupGrid("gridLayout_49", "grp_Extension874"),
                groupGrid("gridLayout_52", "grp_TorqueSettings874"),
                groupGrid("gridLayout_50", "grp_OperatingMode874"),
            });
        // One spacer set per group grid plus two for the page grid. On gridLayout_54, the
        // expanding spacer at (1, 2) stands right of the two group columns, and the filler at (3,
        // 0) spans both columns under the last group row. On gridLayout_51, the column spacer
        // covers rows 0 to 4, matching mode, upper, lower and the two result lines. gridLayout_49
        // also has a row spacer at row 2 spanning columns 1 to 5, below its two widget rows.
        p.spacers = {
            expanding(cell("gridLayout_54", 1, 2)),    filler(cell("gridLayout_54", 3, 0, 1, 2)),
            column(cell("gridLayout_51", 0, 0, 5, 1)), expanding(cell("gridLayout_51", 1, 4)),
            column(cell("gridLayout_53", 0, 0)),       expanding(cell("gridLayout_53", 0, 4)),
            column(cell("gridLayout_48", 0, 0, 5, 1)), expanding(cell("gridLayout_48", 1, 4)),
            column(cell("gridLayout_49", 0, 0, 3, 1)), expanding(cell("gridLayout_49", 0, 5)),
            row(cell("gridLayout_49", 2, 1, 1, 5)),    column(cell("gridLayout_52", 0, 0, 2, 1)),
            expanding(cell("gridLayout_52", 1, 4)),    column(cell("gridLayout_50", 0, 0, 2, 1)),
            expanding(cell("gridLayout_50", 1, 3)),    row(cell("gridLayout_50", 3, 1, 1, 3)),
        };
        // One entry for each of the eight QDoubleSpinBox rows, read as minimum, maximum, step,
        // decimals and start value. Angle limits use step 1 with 0 decimals, so
        // dspn_AngleEvalUpperLimit874 runs from 0 to 99 in whole steps, while the torque values
        // step by 0.1 with one decimal.
        p.ranges = {
            {"dspn_TorqueEvalUpperLimit874", 0.0, 1000.0, 0.1, 1, 0.0},
            {"dspn_TorqueEvalLowerLimit874", 0.0, 1000.0, 0.1, 1, 0.0},
            // No range of its own: the class default at one decimal.
            {"dspn_SnugPoint874", 0.0, 100.0, 0.1, 1, 0.0},
            {"dspn_TargetAngle874", 0.0, 999.0, 1.0, 0, 0.0},
            {"dspn_AngleEvalUpperLimit874", 0.0, 99.0, 1.0, 0, 0.0},
            {"dspn_AngleEvalLowerLimit874", 0.0, 99.0, 1.0, 0, 0.0},
            {"dspn_Extension874", 0.0, 999.0, 0.1, 1, 0.0},
            {"dspn_TargetTorque874", 0.0, 50000.0, 0.1, 1, 0.0},
        };
        // All six combos, each with its entries in list order; cmb_DirectUnit874 has an empty
        // list.
        p.combos = {
            {"cmb_TorqueEvalMode874", {"Keine Bewertung", "Absolut"}},
            {"cmb_AngleEvalMode874", {"Keine Bewertung", "Absolut"}},
            {"cmb_Extension874", {"17,5", "25,0", "55,0", "Andere"}},
            {"cmb_DirectUnit874", {}},
            {"cmb_MeasurementMode874", {"Drehmoment", "Drehwinkel"}},
            {"cmb_MeasMode874", {"Auslösung", "Track"}},
        };
        // Fourteen names: each of the eight spin boxes and six combos exactly once, with labels
        // and groups left out.
        p.focusOrder = QStringList{
            "dspn_TorqueEvalUpperLimit874",
            "cmb_TorqueEvalMode874",
            "dspn_TorqueEvalLowerLimit874",
            "dspn_SnugPoint874",
            "dspn_TargetAngle874",
            "dspn_AngleEvalUpperLimit874",
            "dspn_AngleEvalLowerLimit874",
            "cmb_AngleEvalMode874",
            "cmb_Extension874",
            "dspn_Extension874",
            "dspn_TargetTorque874",
            "cmb_DirectUnit874",
            "cmb_MeasurementMode874",
            "cmb_MeasMode874",
        };
        return p;
    }();
    return page;
}

namespace {

// Wrench-parameter page: a version caption and its value, a caption behind its 18x20 indent.
WidgetRow versionCaption(const char* name, int r, const char* text) {
    // Caption in column 0 of the info grid gridLayout_44, 150 by 20 in normal weight. The row
    // argument pairs it with the versionValue of the same row; for example, row 2 holds the
    // hardware caption and lbl_HardwareVersion874.
    return WidgetRow(name, "QLabel")
        .grid("gridLayout_44", r, 0)
        .fixed(150, 20)
        .normal()
        .style(styles::kBlack2)
        .text(text);
}
WidgetRow versionValue(const char* name, int r) {
    // Bold, empty value label in column 1 without a style, next to the caption of row r.
    return WidgetRow(name, "QLabel").grid("gridLayout_44", r, 1).fixed(150, 20).bold().text("");
}
WidgetRow indented(const char* name, const char* layout) {
    // Label at index 1 of a QHBoxLayout whose index 0 holds an 18 by 20 Fixed spacer. The box
    // itself is placed in the settings grid by its layout row, and callers set the label's size
    // and text.
    return WidgetRow(name, "QLabel").box(layout, 1).bold().style(styles::kBlack2);
}
WidgetRow fourDigits(const char* name, int r) {
    // Line edit in column 2 of gridLayout_47, 150 by 20 and right aligned; rows 2 and 3 hold the
    // password and ident fields.
    return WidgetRow(name, "QLineEdit").grid("gridLayout_47", r, 2).fixed(150, 20).align(kRight);
}
LayoutRow groupGrid6(const char* name, const char* group) {
    // Same as groupGrid, except that -1 takes the place of the 3.
    return LayoutRow{name, "QGridLayout", group, 6, -1, kMargins};
}

}  // namespace

// Built once, like directSettings874. kUnbounded is used as the maximum height of
// lbl_FactoryDefaults874, whose size() runs from 125 by 0 to 158 by kUnbounded.
const FamilyPage& wrenchParameters874() {
    static const FamilyPage page = [] {
        // The settings grid gridLayout_47 uses rows 0 to 4. Rows 0 to 2 hold three check boxes
        // spanning columns 0 and 1, with the password edit beside the third. Row 3 holds the ident
        // indent box at column 0 and its edit at column 2. Row 4 holds the factory-defaults label
        // box across columns 0 and 1 and the button box at column 2.
        FamilyPage p =
            makePage("wdt_WrenchParametersDisplay874",
                     {
                         WidgetRow("grp_WrenchInfo874", "QGroupBox")
                             .grid("gridLayout_45", 0, 0)
                             .size(382, 190, 385, 190)
                             .bold()
                             .style(styles::kGtl)
                             .text("Info"),
                         versionValue("lbl_HardwareVersion874", 2),
                         versionCaption("lbl_FirmwareVersionText874", 0, "Firmware Version:"),
                         versionCaption("lbl_HardwareVersionText874", 2, "Hardware Version:"),
                         WidgetRow("lbl_LoadCounterText874", "QLabel")
                             .grid("gridLayout_44", 3, 0)
                             .fixed(150, 20)
                             .bold()
                             .text(""),
                         versionCaption("lbl_BootloaderVersionText874", 1, "Bootloader Version:"),
                         versionValue("lbl_BootloaderVersion874", 1),
                         versionValue("lbl_LoadCounter874", 3),
                         versionValue("lbl_FirmwareVersion874", 0),
                         WidgetRow("grp_Settings874", "QGroupBox")
                             .grid("gridLayout_45", 0, 1)
                             .size(381, 190, 385, 190)
                             .bold()
                             .style(styles::kG24)
                             .text("Einstellungen"),
                         indented("lbl_FactoryDefaults874", "horizontalLayout_59")
                             .size(125, 0, 158, kUnbounded)
                             .text("Werkseinstellungen:"),
                         WidgetRow("chk_SaveData874", "QCheckBox")
                             .grid("gridLayout_47", 0, 0, 2)
                             .fixed(175, 20)
                             .normal()
                             .style(styles::kBlack2)
                             .text("Daten speichern"),
                         WidgetRow("tbtn_FactoryDefaults874", "QToolButton")
                             .box("horizontalLayout_42", 1)
                             .fixed(50, 50)
                             .normal()
                             .icon("werkseinstellung.svg", 50, 50)
                             .autoRaise()
                             .text(""),
                         WidgetRow("chk_AutoTara874", "QCheckBox")
                             .grid("gridLayout_47", 1, 0, 2)
                             .fixed(175, 20)
                             .bold()
                             .style(styles::kBlack2)
                             .text("Autom. Tarierung"),
                         WidgetRow("chk_Password874", "QCheckBox")
                             .grid("gridLayout_47", 2, 0, 2)
                             .size(150, 20, 175, 20)
                             .normal()
                             .style(styles::kBlack2)
                             .text("Passwort setzen:"),
                         fourDigits("lne_Password874", 2).disabled().normal(),
                         indented("lbl_IdentNoCaption874", "horizontalLayout_39")
                             .size(135, 20, 158, 20)
                             .text("Identnummer:"),
                         fourDigits("lne_IdentNo874", 3),
                     },
                     {
                         {"gridLayout_45", "QGridLayout", "wdt_WrenchParametersDisplay874", 6, -1, kMargins},
                         groupGrid6("gridLayout_44", "grp_WrenchInfo874"),
                         groupGrid6("gridLayout_47", "grp_Settings874"),
                         {"horizontalLayout_59", "QHBoxLayout", "gridLayout_47", 0, -1, QMargins(),
                          cell("gridLayout_47", 4, 0, 1, 2)},
                         {"horizontalLayout_42", "QHBoxLayout", "gridLayout_47", 6, -1, QMargins(),
                          cell("gridLayout_47", 4, 2)},
                         {"horizontalLayout_39", "QHBoxLayout", "gridLayout_47", 0, -1, QMargins(),
                          cell("gridLayout_47", 3, 0)},
                     });
        // The 18 by 20 Fixed spacers at index 0 of horizontalLayout_59 and horizontalLayout_39 are
        // the indents in front of the indented labels. horizontalLayout_42 has an expanding spacer
        // on each side of its button at index 1.
        p.spacers = {
            expanding(cell("gridLayout_45", 0, 2)),
            filler(cell("gridLayout_45", 1, 0, 1, 2)),
            expanding(cell("gridLayout_44", 1, 2)),
            filler(cell("gridLayout_44", 4, 0, 1, 3)),
            expanding(cell("gridLayout_47", 4, 3)),
            filler(cell("gridLayout_47", 5, 0)),
            SpacerRow{at("horizontalLayout_59", 0), 18, 20, kFixed, kMinimum},
            expanding(at("horizontalLayout_42", 0)),
            expanding(at("horizontalLayout_42", 2)),
            SpacerRow{at("horizontalLayout_39", 0), 18, 20, kFixed, kMinimum},
        };
        // Six names: the three check boxes, the factory-defaults button and the two line edits. No
        // ranges or combos are set for this page.
        p.focusOrder = QStringList{
            "chk_SaveData874", "tbtn_FactoryDefaults874", "chk_AutoTara874",
            "chk_Password874", "lne_Password874",         "lne_IdentNo874",
        };
        // Input masks and placeholders of the two four-digit fields.
        p.otherTexts = QStringList{"0000", "0000", "0000", "0000"};
        return p;
    }();
    return page;
}

}  // namespace wrenchpages
}  // namespace testsupport
