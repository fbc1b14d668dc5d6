// The 846 family's pages of the wrench tab (page 2 of both stacks).

#include "support/wrench_family_pages.h"

namespace testsupport {
namespace wrenchpages {

namespace {

// Describes, as data, the widgets, layouts, spacers, spin-box ranges, combo items and tab order
// that the 846 family's two wrench-tab pages are expected to have. Helpers in the anonymous
// namespace turn a layout name plus a grid cell or box index into a Place, and build the recurring
// spacer, layout and widget rows; each WidgetRow is then refined by chained calls. Each page
// function builds its FamilyPage once through makePage, assigns the remaining lists to the result,
// and keeps it in a function-local static. kUnbounded equals Qt's QWIDGETSIZE_MAX (2^24 − 1) and
// serves as a maximum size with no limit.
constexpr int kUnbounded = 16777215;
constexpr QSizePolicy::Policy kExpanding = QSizePolicy::Expanding;
constexpr QSizePolicy::Policy kMinimum = QSizePolicy::Minimum;
constexpr QSizePolicy::Policy kFixed = QSizePolicy::Fixed;
// Right-aligned and vertically centred; the spin boxes and line edits use it so their values line
// up on the right edge.
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// A grid place that is always one row tall and columnSpan columns wide, with the box index set to
// -1; at() does the reverse, setting only the index and putting -1 in row and column, so each
// Place carries either a cell or a box position.
Place cell(const char* layout, int row, int column, int columnSpan = 1) {
    return Place{QString::fromLatin1(layout), row, column, 1, columnSpan, -1};
}
Place at(const char* layout, int index) {
    return Place{QString::fromLatin1(layout), -1, -1, 1, 1, index};
}
// A 40x20 spacer that expands horizontally and keeps a minimum height, so it takes the spare width
// after the cells before it; tall() is the 20x40 counterpart that takes spare height below the
// rows above it.
SpacerRow wide(Place place) {
    return SpacerRow{std::move(place), 40, 20, kExpanding, kMinimum};
}
SpacerRow tall(Place place) {
    return SpacerRow{std::move(place), 20, 40, kMinimum, kExpanding};
}
// A QGridLayout owned by the named group box, with spacing 6 and 11-pixel margins on every side;
// horizontalSpacing is -1 unless passed, and both direct-settings grids pass 3.
LayoutRow groupGrid(const char* name, const char* group, int horizontalSpacing = -1) {
    return LayoutRow{name, "QGridLayout", group, 6, horizontalSpacing, QMargins(11, 11, 11, 11)};
}
// A QHBoxLayout with no spacing or margins in column 0 of the given row of gridLayout_39; with an
// 18x20 fixed spacer at index 0 and a label at index 1, the label starts exactly 18 pixels in from
// the column edge.
LayoutRow indent(const char* name, int row) {
    return LayoutRow{name, "QHBoxLayout", "gridLayout_39", 0, -1, QMargins(), cell("gridLayout_39", row, 0)};
}
// A bold QGroupBox with the given style sheet and title; callers add its place and its size.
WidgetRow group(const char* name, const char* style, const char* title) {
    return WidgetRow(name, "QGroupBox").bold().style(style).text(title);
}
// A 150x20 label in gridLayout_37, the grid of grp_WrenchInfo846: captions go in column 0, and the
// empty value labels beside them in column 1 of the same row.
WidgetRow infoLabel(const char* name, int row, int column) {
    return WidgetRow(name, "QLabel").grid("gridLayout_37", row, column).fixed(150, 20);
}

}  // namespace

// The page is gridLayout_43 holding grp_TorqueSettings846 at column 0 and grp_Extension846 at
// column 1, both 100 high. The lambda runs only on the first call, since a function-local static
// is initialised exactly once, even with concurrent callers; every later call returns a reference
// to the same page.
const FamilyPage& directSettings846() {
    static const FamilyPage page = [] {
        // makePage gets the page widget's name, the widget rows and the layout rows; the page grid
        // uses spacing 10 between the two groups, and the two group grids pass a horizontal
        // spacing of 3.
        FamilyPage p =
            makePage("wdt_DirectSettingsDisplay846",
                     {
                         group("grp_Extension846", styles::kGtl, "Einsteckwerkzeug")
                             .grid("gridLayout_43", 0, 1)
                             .fixed(381, 100)
                             .policy(kExpanding, QSizePolicy::Preferred),
                         WidgetRow("dspn_Extension846", "QDoubleSpinBox")
                             .grid("gridLayout_41", 1, 2)
                             .disabled()
                             .fixed(135, 20)
                             .normal()
                             .align(kRight),
                         WidgetRow("cmb_Extension846", "QComboBox").grid("gridLayout_41", 0, 2).bold(),
                         WidgetRow("lbl_DirectExtension846", "QLabel")
                             .grid("gridLayout_41", 0, 1)
                             .fixed(140, 20)
                             .normal()
                             .text("Stichmaß"),
                         WidgetRow("lbl_DirectExtensionUnit846", "QLabel")
                             .grid("gridLayout_41", 0, 3)
                             .fixed(40, 20)
                             .bold()
                             .align(Qt::AlignCenter)
                             .text("mm"),
                         WidgetRow("lbl_DirectExtensionUserUnit846", "QLabel")
                             .grid("gridLayout_41", 1, 3)
                             .fixed(40, 20)
                             .normal()
                             .align(Qt::AlignCenter)
                             .text(""),
                         group("grp_TorqueSettings846", styles::kGtl, "Drehmomenteinstellungen")
                             .grid("gridLayout_43", 0, 0)
                             .fixed(382, 100)
                             .policy(kExpanding, QSizePolicy::Preferred),
                         WidgetRow("cmb_DirectUnit846", "QComboBox")
                             .grid("gridLayout_42", 0, 2)
                             .fixed(135, 20)
                             .policy(QSizePolicy::Preferred, kFixed)
                             .normal(),
                         WidgetRow("lbl_DirectUnit846", "QLabel")
                             .grid("gridLayout_42", 0, 1)
                             .fixed(140, 20)
                             .normal()
                             .text("Einheit"),
                     },
                     {
                         {"gridLayout_43", "QGridLayout", "wdt_DirectSettingsDisplay846", 10, -1,
                          QMargins(11, 11, 11, 11)},
                         groupGrid("gridLayout_41", "grp_Extension846", 3),
                         groupGrid("gridLayout_42", "grp_TorqueSettings846", 3),
                     });
        // The wide spacer at (0,2) of gridLayout_43 takes spare width to the right of both groups,
        // and the tall one in row 1 spans both columns to take spare height below them. Each group
        // grid also has a fixed 20x20 spacer in column 0, so captions start in column 1 and values
        // sit in column 2.
        p.spacers = {
            wide(cell("gridLayout_43", 0, 2)),
            tall(cell("gridLayout_43", 1, 0, 2)),
            {cell("gridLayout_41", 1, 0), 20, 20, kFixed, kMinimum},
            wide(cell("gridLayout_41", 1, 5)),
            {cell("gridLayout_42", 0, 0), 20, 20, kFixed, kMinimum},
            wide(cell("gridLayout_42", 0, 3)),
            tall(cell("gridLayout_42", 1, 2)),
        };
        // Each range row reads as minimum, maximum, step, decimals and starting value: here 0 to
        // 999 in steps of 0.01 with two decimals, starting at 0.
        p.ranges = {
            {"dspn_Extension846", 0.0, 999.0, 0.01, 2, 0.0},
        };
        // The extension combo expects two fixed sizes and then "Andere"; the empty list for
        // cmb_DirectUnit846 expects that combo box to have no items in the form.
        p.combos = {
            {"cmb_Extension846", {"17,5", "25,0", "Andere"}},
            {"cmb_DirectUnit846", {}},
        };
        // Only the three input widgets are in the tab order; the disabled spin box comes first,
        // ahead of the combo box that sits above it.
        p.focusOrder = QStringList{"dspn_Extension846", "cmb_Extension846", "cmb_DirectUnit846"};
        return p;
    }();
    return page;
}

// The page is gridLayout_40 with grp_WrenchInfo846 at (0,0), grp_Calibration846 at (1,0) and
// grp_Settings846 at (0,2). Each group may be 381 to 385 wide, but its minimum and maximum heights
// are equal (190 or 50), which fixes its height.
const FamilyPage& wrenchParameters846() {
    static const FamilyPage page = [] {
        // horizontalLayout_41 sits at (4,1) of gridLayout_39 and holds the 50x50 factory-defaults
        // button at index 1, between the wide spacers at 0 and 2. The label beside it may be any
        // height from 0 to kUnbounded, so it can match the height of the button's row.
        FamilyPage p = makePage(
            "wdt_WrenchParametersDisplay846",
            {
                group("grp_WrenchInfo846", styles::kGtl, "Info")
                    .grid("gridLayout_40", 0, 0)
                    .size(381, 190, 385, 190),
                infoLabel("lbl_BootloaderVersionText846", 1, 0)
                    .normal()
                    .style(styles::kBlack3)
                    .text("Bootloader Version:"),
                infoLabel("lbl_FirmwareVersionText846", 0, 0)
                    .normal()
                    .style(styles::kBlack3)
                    .text("Firmware Version:"),
                infoLabel("lbl_HardwareVersion846", 2, 1).bold().style(styles::kBlack3).text(""),
                infoLabel("lbl_HardwareVersionText846", 2, 0)
                    .normal()
                    .style(styles::kBlack3)
                    .text("Hardware Version:"),
                infoLabel("lbl_FirmwareVersion846", 0, 1).bold().style(styles::kBlack3).text(""),
                infoLabel("lbl_LoadCounter846", 3, 1).bold().text(""),
                infoLabel("lbl_BootloaderVersion846", 1, 1).bold().style(styles::kBlack3).text(""),
                group("grp_Calibration846", styles::kG24, "Kalibriereinstellungen")
                    .grid("gridLayout_40", 1, 0)
                    .size(381, 50, 385, 50),
                WidgetRow("chk_CalibrationDate846", "QCheckBox")
                    .grid("gridLayout_38", 0, 1)
                    .fixed(175, 20)
                    .bold()
                    .style(styles::kBlack3)
                    .text("Kalibrierdatum:"),
                WidgetRow("det_CalibrationDate846", "QDateEdit").grid("gridLayout_38", 0, 2).fixed(150, 20),
                group("grp_Settings846", styles::kG24, "Einstellungen")
                    .grid("gridLayout_40", 0, 2)
                    .size(381, 190, 385, 190),
                WidgetRow("chk_AutoShutdown846", "QCheckBox")
                    .grid("gridLayout_39", 0, 0)
                    .fixed(175, 20)
                    .normal()
                    .style(styles::kBlack3)
                    .text("Autoabschaltung:"),
                WidgetRow("spn_AutoShutdown846", "QSpinBox")
                    .grid("gridLayout_39", 0, 1)
                    .disabled()
                    .fixed(150, 20)
                    .normal()
                    .align(kRight),
                WidgetRow("lbl_IdentNumber846", "QLabel")
                    .box("horizontalLayout_56", 1)
                    .size(125, 20, 158, 20)
                    .bold()
                    .style(styles::kBlack3)
                    .text("Objektnummer:"),
                WidgetRow("lne_IdentNumber846", "QLineEdit")
                    .grid("gridLayout_39", 1, 1)
                    .fixed(150, 20)
                    .align(kRight),
                WidgetRow("chk_Password846", "QCheckBox")
                    .grid("gridLayout_39", 2, 0)
                    .size(150, 20, 175, 20)
                    .normal()
                    .style(styles::kBlack3)
                    .text("Admin-Passwort:"),
                WidgetRow("lne_Password846", "QLineEdit")
                    .grid("gridLayout_39", 2, 1)
                    .disabled()
                    .fixed(150, 20)
                    .normal()
                    .align(kRight),
                WidgetRow("lbl_PasswordWorker846", "QLabel")
                    .box("horizontalLayout_43", 1)
                    .size(135, 20, 158, 20)
                    .bold()
                    .style(styles::kBlack3)
                    .text("Arbeiter-Passwort:"),
                WidgetRow("lne_PasswortWorker846", "QLineEdit")
                    .grid("gridLayout_39", 3, 1)
                    .disabled()
                    .bold()
                    .align(kRight),
                WidgetRow("lbl_FactoryDefaults846", "QLabel")
                    .box("horizontalLayout_57", 1)
                    .size(125, 0, 158, kUnbounded)
                    .bold()
                    .style(styles::kBlack3)
                    .text("Werkseinstellungen:"),
                WidgetRow("tbtn_FactoryDefaults846", "QToolButton")
                    .box("horizontalLayout_41", 1)
                    .fixed(50, 50)
                    .normal()
                    .icon("werkseinstellung.svg", 50, 50)
                    .autoRaise()
                    .text(""),
            },
            {
                {"gridLayout_40", "QGridLayout", "wdt_WrenchParametersDisplay846", 6, -1,
                 QMargins(11, 11, 11, 11)},
                groupGrid("gridLayout_37", "grp_WrenchInfo846"),
                // Margins and row spacing that leave the date row inside the group's frame.
                {"gridLayout_38", "QGridLayout", "grp_Calibration846", 0, 6, QMargins(11, 5, 11, 5)},
                groupGrid("gridLayout_39", "grp_Settings846"),
                indent("horizontalLayout_56", 1),
                indent("horizontalLayout_43", 3),
                indent("horizontalLayout_57", 4),
                {"horizontalLayout_41", "QHBoxLayout", "gridLayout_39", 6, -1, QMargins(),
                 cell("gridLayout_39", 4, 1)},
            });
        // The three fixed 18x20 spacers at index 0 of horizontalLayout_56, _43 and _57 are the
        // indents in front of the ident-number, worker-password and factory-defaults labels. The
        // two tall spacers in rows 5 and 6 of gridLayout_39 take the spare height below the button
        // row. Column 1 of gridLayout_40 holds only the tall spacer in row 2.
        p.spacers = {
            wide(cell("gridLayout_40", 1, 2)),
            tall(cell("gridLayout_40", 2, 1)),
            wide(cell("gridLayout_37", 1, 2)),
            wide(cell("gridLayout_38", 0, 3)),
            tall(cell("gridLayout_38", 2, 1)),
            {at("horizontalLayout_56", 0), 18, 20, kFixed, kMinimum},
            {at("horizontalLayout_43", 0), 18, 20, kFixed, kMinimum},
            {at("horizontalLayout_57", 0), 18, 20, kFixed, kMinimum},
            wide(cell("gridLayout_39", 1, 2)),
            wide(at("horizontalLayout_41", 0)),
            wide(at("horizontalLayout_41", 2)),
            tall(cell("gridLayout_39", 5, 1)),
            tall(cell("gridLayout_39", 6, 1)),
        };
        // An integer spin box, so -1 fills the decimals place; 0 to 1092 in steps of 1, starting
        // at 0, with " min" as the trailing suffix field.
        p.ranges = {
            {"spn_AutoShutdown846", 0, 1092, 1, -1, 0, " min"},
        };
        // The tab order runs through the calibration pair first and then the settings rows from
        // top to bottom, ending with the factory-defaults button; none of the info labels are in
        // it.
        p.focusOrder = QStringList{
            "chk_CalibrationDate846", "det_CalibrationDate846", "chk_AutoShutdown846",
            "spn_AutoShutdown846",    "lne_IdentNumber846",     "chk_Password846",
            "lne_Password846",        "lne_PasswortWorker846",  "tbtn_FactoryDefaults846",
        };
        // The only other text is the spin box's suffix, the same string its range row carries.
        p.otherTexts = QStringList{" min"};
        return p;
    }();
    return page;
}

}  // namespace wrenchpages
}  // namespace testsupport
