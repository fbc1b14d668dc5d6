// The joint setting editor form: object names and classes, items, fields, sizes, fonts and
// colours, the tab order, keys, retranslation and the connection of the window's slots by name.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

#include <cmath>

#include "editor_fixture.h"
#include "support/recording_translator.h"
#include "ui_dlg_FastenerSettingCreation.h"

namespace {

using testsupport::FormObject;
namespace golden = testsupport::jointeditor;

using JointEditorFormTest = EditorFormTest<testsupport::JointEditorHarness, Ui_dlg_FastenerSettingCreation>;

// The translation context that every lookup of retranslateUi must use. Only lookups in the
// QShortcut context are left out of this rule.
const char* const kContext = "dlg_FastenerSettingCreation";

// --- Objects -------------------------------------------------------------------------------

TEST_F(JointEditorFormTest, EveryObjectUnderItsNameWithItsClass) {
    // Searching by name and requiring exactly one hit proves that the name is unique in the whole
    // window. className() is the most derived class, so a widget of a subclass or of the wrong
    // class fails even when its name is right.
    for (const FormObject& object : golden::allObjects()) {
        const QList<QObject*> found = window.findChildren<QObject*>(QString::fromLatin1(object.name));
        ASSERT_EQ(found.size(), 1) << object.name;
        EXPECT_STREQ(found.front()->metaObject()->className(), object.className) << object.name;
    }
    // Names kept as they are written, odd ones included.
    EXPECT_EQ(ui.lbl_ExtensionUnitUser847_3, find<QLabel>("lbl_ExtensionUnitUser847_3"));
    EXPECT_EQ(ui.lbl_ExtensionUnitUser847_2, find<QLabel>("lbl_ExtensionUnitUser847_2"));
    EXPECT_EQ(ui.lbl_ExtensionUnitUserDefaults356, find<QLabel>("lbl_ExtensionUnitUserDefaults356"));
    // The spn_ prefix does not fix the class: the 846 and 874 target angles are double spin boxes,
    // the 847 one an integer box. find<T> casts through findChild, so a wrong class yields nullptr
    // and both expectations report the name.
    EXPECT_EQ(ui.spn_TargetAngle846, find<QDoubleSpinBox>("spn_TargetAngle846"));
    EXPECT_EQ(ui.spn_TargetAngle874, find<QDoubleSpinBox>("spn_TargetAngle874"));
    EXPECT_EQ(ui.spn_TargetAngle847, find<QSpinBox>("spn_TargetAngle847"));
}

TEST_F(JointEditorFormTest, EachPageHoldsExactlyItsWidgets) {
    const struct {
        QWidget* page;
        const std::vector<FormObject>& objects;
    } pages[] = {
        {ui.pag_847, golden::page847Objects()},
        {ui.pag_35QK2, golden::page35QK2Objects()},
        {ui.pag_846, golden::page846Objects()},
        {ui.pag_874, golden::page874Objects()},
        {ui.pag_Ravenquill, golden::pageRavenquillObjects()},
        {ui.pag_Blank, golden::pageBlankObjects()},
    };
    for (const auto& page : pages) {
        // widgetsOnly is set, so layouts and other named non-widgets under a page are not counted.
        // Both differences are reported, so an extra widget and a missing one each show up by
        // name.
        expectSameNames(namedObjectsUnder(page.page, true), namesOf(page.objects), page.page->objectName());
    }
    // collectNamedObjects includes the root, so the window's own name is taken out first. The
    // rest, across all pages and the frame, must be exactly the full table. For example, a widget
    // left outside every page still counts here.
    expectSameNames(namedObjectsUnder(&window, true) - QSet<QString>{window.objectName()},
                    namesOf(golden::allObjects()), QStringLiteral("window"));
    // The blank page is an empty widget.
    EXPECT_EQ(ui.pag_Blank->layout(), nullptr);
    // An empty children() list means there are no child objects at all, named or unnamed, not just
    // no layout.
    EXPECT_TRUE(ui.pag_Blank->children().isEmpty());
}

TEST_F(JointEditorFormTest, PagesInStackOrderWithThe874PageCurrent) {
    const char* const pages[] = {"pag_847", "pag_35QK2", "pag_846", "pag_874", "pag_Ravenquill", "pag_Blank"};
    // There are six pages in the listed order, so index 3 is pag_874, which is the page the form
    // opens on.
    ASSERT_EQ(ui.stk_DevicePages->count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ui.stk_DevicePages->widget(i)->objectName(), QString::fromLatin1(pages[i])) << i;
    }
    EXPECT_EQ(ui.stk_DevicePages->currentIndex(), 3);
    EXPECT_EQ(ui.stk_DevicePages->currentWidget(), ui.pag_874);
}

// This is a plain test rather than the fixture, because the fixture's window is already named by
// setupUi. The guard is declared first, so it outlives both harnesses and sees warnings from both.
TEST(JointEditorFormWindow, ANamelessWindowTakesTheFormNameANamedOneKeepsItsName) {
    testsupport::FormWarningGuard warnings;
    testsupport::JointEditorHarness nameless;
    Ui_dlg_FastenerSettingCreation first;
    first.setupUi(&nameless);
    EXPECT_EQ(nameless.objectName(), QStringLiteral("dlg_FastenerSettingCreation"));

    testsupport::JointEditorHarness named;
    named.setObjectName(QStringLiteral("jointEditor"));
    Ui_dlg_FastenerSettingCreation second;
    // setupUi names the window only while its name is empty, so the name set just before survives.
    second.setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("jointEditor"));
}

// --- Items and fields ----------------------------------------------------------------------

TEST_F(JointEditorFormTest, ItemListsByIndex) {
    // Shared item lists for combos that carry the same entries. The texts are compared exactly,
    // including the decimal commas and the middle dots.
    const QStringList eval4{u("Keine Bewertung"), u("Absolut"), u("Relativ"), u("Fenster")};
    const QStringList extension4{u("17,5"), u("25,0"), u("55,0"), u("Andere")};
    const struct {
        const char* combo;
        QStringList items;
    } cases[] = {
        {"cmb_DeviceType",
         {u("Auswählen..."), u("847"), u("847i"), u("356"), u("845"), u("846"), u("874D"), u("RAVENQUILL"),
          u("Alle")}},
        {"cmb_WrenchSize", {}},
        {"cmb_MeasurementMode847",
         {u("Drehmoment"), u("Drehwinkel"), u("Drehmoment (+Winkel)"), u("Winkel (+Drehmoment)")}},
        {"cmb_FuncMode847", {u("Auslösung"), u("Spitzenwertanzeige"), u("Track")}},
        {"cmb_ExtensionDefault847", extension4},
        {"cmb_TorqueUnit847", {u("N·m"), u("in·lb"), u("ft·lb")}},
        {"cmb_TorqueEvalMode847", eval4},
        {"cmb_AngleEvalMode847", eval4},
        {"cmb_FuncMode356", {u("Spitzenwertanzeige"), u("Track")}},
        {"cmb_Extension356", {u("0,0"), u("17,5"), u("25,0"), u("Andere")}},
        {"cmb_TorqueUnit35QK2", {u("N·m"), u("in·lb"), u("ft·lb"), u("cN·m")}},
        {"cmb_TorqueEvalMode35QK2", eval4},
        {"cmb_MeasurementMode846", {u("Drehmoment"), u("Drehwinkel")}},
        {"cmb_Extension846", {u("17,5"), u("25,0"), u("Andere")}},
        {"cmb_TorqueUnit846", {u("N·m"), u("ft·lb"), u("in·lb")}},
        {"cmb_TorqueEvalMode846", {u("Absolut")}},
        {"cmb_AngleEvalMode846", {u("Absolut")}},
        {"cmb_MeasurementMode874", {u("Drehmoment"), u("Drehwinkel")}},
        {"cmb_FuncMode874", {u("Auslösung"), u("Track")}},
        {"cmb_ExtensionDefault874", extension4},
        {"cmb_TorqueUnit874", {u("N·m"), u("in·lb"), u("ft·lb")}},
        {"cmb_TorqueEvalMode874", {u("Keine Bewertung"), u("Absolut")}},
        {"cmb_AngleEvalMode874", {u("Keine Bewertung"), u("Absolut")}},
        {"cmb_FuncModeRavenquill", {u("Auslösung"), u("Spitzenwertanzeige"), u("Track")}},
        {"cmb_TorqueUnitRavenquill", {u("N·m"), u("in·lb"), u("ft·lb"), u("cN·m"), u("in·oz")}},
        {"cmb_TorqueEvalModeRavenquill", eval4},
    };
    // The count of rows checked is compared with the number of combos in the window, so a combo
    // added to the form without a row here fails the test.
    int combosChecked = 0;
    for (const auto& c : cases) {
        auto* combo = find<QComboBox>(c.combo);
        ASSERT_NE(combo, nullptr);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) {
            items << combo->itemText(i);
        }
        EXPECT_EQ(items, c.items) << c.combo;
        // Every list stands on its first item.
        EXPECT_EQ(combo->currentIndex(), c.items.isEmpty() ? -1 : 0) << c.combo;
        ++combosChecked;
    }
    EXPECT_EQ(window.findChildren<QComboBox*>().size(), combosChecked) << "a combo box without its row here";

    EXPECT_EQ(ui.lbl_MeasurementMode35QK2->text(), u("Drehmoment"));
    EXPECT_EQ(ui.lbl_MeasurementModeRavenquill->text(), u("Drehmoment"));
    EXPECT_FALSE(ui.chk_PowerMultiplier847->isChecked());
    EXPECT_FALSE(ui.chk_FFDActive847->isChecked());
}

// One expected spin box. For an integer box the double members are cast to int, so such a row must
// have 0 decimals and whole numbers. For example, spn_Prewarning847 gives 50, 90, step 1 and value
// 80.
struct Field {
    const char* name;
    int decimals;
    double minimum;
    double maximum;
    double step;
    double value;
    bool enabled;
};

// Every spin box of the five pages. Boxes without a range of their own keep the toolkit's
// 0 … 99.99 rounded to their decimals (100.0 at one decimal).
const Field kFields[] = {
    {"dspn_ExtensionUser847", 1, 0.0, 300.0, 0.5, 0.0, false},
    {"dspn_TargetTorque847", 1, 0.0, 100.0, 0.1, 0.0, true},
    {"dspn_PowerMultiplier847", 2, 1.0, 17.0, 0.01, 1.0, false},
    {"dspn_SnugPoint847", 1, 0.0, 100.0, 0.1, 0.0, true},
    {"spn_TargetAngle847", 0, 0, 999, 1, 0, true},
    {"dspn_TorqueEvalUpperLimit847", 1, 0.0, 100.0, 0.1, 0.0, false},
    {"dspn_TorqueEvalLowerLimit847", 1, 0.0, 100.0, 0.1, 0.0, false},
    {"dspn_AngleEvalUpperLimit847", 1, 0.0, 100.0, 1.0, 0.0, false},
    {"dspn_AngleEvalLowerLimit847", 1, 0.0, 100.0, 1.0, 0.0, false},
    {"spn_Prewarning847", 0, 50, 90, 1, 80, true},
    {"dspn_FFDTorque847", 1, 1.0, 100.0, 0.1, 1.0, false},
    {"spn_FFDAngle847", 0, 0, 999, 1, 1, false},
    {"dspn_ExtensionUser356", 1, 0.0, 80.0, 0.5, 0.0, false},
    {"dspn_TargetTorque35QK2", 1, 0.0, 100.0, 0.1, 0.0, true},
    {"dspn_TorqueEvalUpperLimit35QK2", 1, 0.0, 100.0, 0.1, 0.0, false},
    {"dspn_TorqueEvalLowerLimit35QK2", 1, 0.0, 100.0, 0.1, 0.0, false},
    {"spn_Prewarning35QK2", 0, 50, 90, 1, 80, true},
    {"dspn_ExtensionUser846", 1, 0.0, 999.0, 0.5, 17.5, false},
    {"dspn_TargetTorque846", 2, 0.0, 99.99, 0.01, 0.0, true},
    {"dspn_SnugPoint846", 2, 0.0, 99.99, 0.01, 0.0, true},
    // Tenths, as the joint keeps the target angle and the tolerances.
    {"spn_TargetAngle846", 1, 0.0, 100000.0, 0.1, 0.0, true},
    {"dspn_TorqueEval846", 1, 0.0, 100.0, 0.1, 0.0, true},
    {"dspn_AngleEval846", 1, 0.0, 100.0, 0.1, 0.0, true},
    {"spn_Prewarning846", 0, 0, 100, 1, 80, true},
    {"dspn_ExtensionUser874", 1, 0.0, 999.0, 0.5, 0.0, false},
    {"dspn_TargetTorque874", 1, 0.0, 100.0, 0.1, 0.0, true},
    {"dspn_SnugPoint874", 1, 0.0, 1000.0, 0.1, 0.0, true},
    {"spn_TargetAngle874", 0, 0.0, 999.0, 1.0, 0.0, true},
    {"dspn_TorqueEvalUpperLimit874", 1, 0.0, 100.0, 0.1, 0.0, false},
    {"dspn_TorqueEvalLowerLimit874", 1, 0.0, 100.0, 0.1, 0.0, false},
    {"dspn_AngleEvalUpperLimit874", 0, 0.0, 99.0, 1.0, 0.0, false},
    {"dspn_AngleEvalLowerLimit874", 0, 0.0, 99.0, 1.0, 0.0, false},
    {"dspn_TargetTorqueRavenquill", 1, 0.0, 100.0, 0.1, 0.0, true},
    {"dspn_TorqueEvalUpperLimitRavenquill", 1, 0.0, 100.0, 0.1, 0.0, false},
    {"dspn_TorqueEvalLowerLimitRavenquill", 1, 0.0, 100.0, 0.1, 0.0, false},
    {"spn_PrewarningRavenquill", 0, 50, 90, 1, 80, true},
};

TEST_F(JointEditorFormTest, FieldsWithTheirDecimalsRangesStepsValuesAndStates) {
    for (const Field& f : kFields) {
        auto* box = find<QAbstractSpinBox>(f.name);
        ASSERT_NE(box, nullptr);
        // The branch is chosen by the real class. Double boxes are compared with EXPECT_DOUBLE_EQ,
        // which allows a few units in the last place, so limits such as 99.99 compare even after
        // the toolkit rounds them to the box's decimals.
        if (auto* d = qobject_cast<QDoubleSpinBox*>(box)) {
            EXPECT_EQ(d->decimals(), f.decimals) << f.name;
            EXPECT_DOUBLE_EQ(d->minimum(), f.minimum) << f.name;
            EXPECT_DOUBLE_EQ(d->maximum(), f.maximum) << f.name;
            EXPECT_DOUBLE_EQ(d->singleStep(), f.step) << f.name;
            EXPECT_DOUBLE_EQ(d->value(), f.value) << f.name;
        } else {
            auto* s = qobject_cast<QSpinBox*>(box);
            ASSERT_NE(s, nullptr) << f.name;
            EXPECT_EQ(f.decimals, 0) << f.name;
            EXPECT_EQ(s->minimum(), static_cast<int>(f.minimum)) << f.name;
            EXPECT_EQ(s->maximum(), static_cast<int>(f.maximum)) << f.name;
            EXPECT_EQ(s->singleStep(), static_cast<int>(f.step)) << f.name;
            EXPECT_EQ(s->value(), static_cast<int>(f.value)) << f.name;
        }
        // isEnabled also depends on the ancestors; every window ancestor here is enabled, so this
        // reads the box's own starting state.
        EXPECT_EQ(box->isEnabled(), f.enabled) << f.name;
        EXPECT_EQ(box->alignment(), Qt::AlignRight | Qt::AlignVCenter) << f.name;
        // Every box is right-aligned and speeds up while a step key or arrow is held.
        EXPECT_TRUE(box->isAccelerated()) << f.name;
    }
    // The counts must match, so a spin box added to the form without its row fails here.
    EXPECT_EQ(window.findChildren<QAbstractSpinBox*>().size(), static_cast<int>(std::size(kFields)))
        << "a spin box without its row here";
    // Whole numbers only where the angle has no decimals.
    ui.spn_TargetAngle874->setValue(12.6);
    // spn_TargetAngle874 is a double spin box with 0 decimals, so 12.6 is rounded to 13 and the
    // text shows no decimal part.
    EXPECT_EQ(ui.spn_TargetAngle874->text(), QStringLiteral("13"));
}

TEST_F(JointEditorFormTest, OnlyTheListedInputsStartDisabled) {
    const QSet<QString> disabled{
        // frame
        u("cmb_WrenchSize"), u("btn_OkAndCopy"), u("btn_OkAndNew"), u("btn_Accept"),
        // 847 and 35QK2 pages
        u("dspn_ExtensionUser847"), u("dspn_PowerMultiplier847"), u("dspn_FFDTorque847"),
        u("spn_FFDAngle847"), u("tbtn_FFDProposal847"), u("dspn_TorqueEvalUpperLimit847"),
        u("dspn_TorqueEvalLowerLimit847"), u("dspn_AngleEvalUpperLimit847"), u("dspn_AngleEvalLowerLimit847"),
        u("dspn_TorqueEvalUpperLimit35QK2"), u("dspn_TorqueEvalLowerLimit35QK2"), u("dspn_ExtensionUser356"),
        // 846, 874 and Ravenquill pages
        u("dspn_ExtensionUser846"), u("dspn_ExtensionUser874"), u("dspn_TorqueEvalUpperLimit874"),
        u("dspn_TorqueEvalLowerLimit874"), u("dspn_AngleEvalUpperLimit874"), u("dspn_AngleEvalLowerLimit874"),
        u("dspn_TorqueEvalUpperLimitRavenquill"), u("dspn_TorqueEvalLowerLimitRavenquill")};
    // isEnabledTo(&window) is false when the widget or any ancestor below the window is disabled,
    // so a field inside a disabled group would count as disabled. Unnamed widgets and Qt's own
    // inner widgets are skipped, and every named widget not in the set must be enabled.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
            continue;
        }
        EXPECT_EQ(widget->isEnabledTo(&window), !disabled.contains(name)) << name.toStdString();
    }
    // The two evaluation fields of the 846 page start enabled, unlike the limit fields of the
    // other pages listed above.
    EXPECT_TRUE(ui.dspn_TorqueEval846->isEnabled());
    EXPECT_TRUE(ui.dspn_AngleEval846->isEnabled());
    EXPECT_TRUE(ui.btn_Abort->isEnabled());
}

// --- Sizes, fonts and colours --------------------------------------------------------------

TEST_F(JointEditorFormTest, TheWindowKeeps772By650) {
    // The window blocks input to every other window of the application while it is open.
    EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("MainWindow"));
    EXPECT_EQ(window.size(), QSize(772, 650));
    EXPECT_EQ(window.minimumSize(), QSize(772, 650));
    EXPECT_EQ(window.maximumSize(), QSize(772, 650));
    // Minimum and maximum are both 772 × 650, so any resize, larger or smaller, is clamped back to
    // that size.
    window.resize(1000, 800);
    EXPECT_EQ(window.size(), QSize(772, 650));
    window.resize(500, 400);
    EXPECT_EQ(window.size(), QSize(772, 650));
    // Showing and activating the window must not change its size either, nor the width of its
    // central widget.
    showActive();
    EXPECT_EQ(window.size(), QSize(772, 650));
    EXPECT_EQ(ui.centralwidget->width(), 772);
    EXPECT_EQ(ui.wdt_FastenerNameAuthorRemarkType->size(), QSize(752, 100));
    EXPECT_TRUE(ui.wdt_FastenerNameAuthorRemarkType->title().isEmpty());
    EXPECT_FALSE(ui.wdt_FastenerNameAuthorRemarkType->autoFillBackground());
    // The stack must be at least as wide as one column of 372-pixel groups.
    EXPECT_GE(ui.stk_DevicePages->width(), 372);
}

TEST_F(JointEditorFormTest, SizeLimitsOfGroupsAndFields) {
    // QWIDGETSIZE_MAX is Qt's unbounded maximum. A row of {0, 0} and {kFree, kFree} therefore
    // means the widget sets no size limit of its own.
    constexpr int kFree = QWIDGETSIZE_MAX;
    const struct {
        const char* name;
        QSize minimum;
        QSize maximum;
    } cases[] = {
        {"grp_OperationMode847", {372, 100}, {372, 100}},
        {"grp_Extension847", {372, 100}, {372, 100}},
        {"grp_Torque847", {100, 111}, {372, 111}},
        {"grp_Angle847", {372, 111}, {372, 111}},
        {"grp_TorqueEval847", {372, 165}, {372, 165}},
        {"grp_AngleEval847", {372, 165}, {372, 165}},
        {"grp_Prewarning847", {0, 100}, {kFree, 100}},
        {"grp_FFD847", {372, 100}, {372, 100}},
        {"grp_OperationMode35QK2", {372, 100}, {372, 100}},
        {"grp_Extension356", {372, 100}, {372, 100}},
        {"grp_Torque35QK2", {372, 111}, {372, 111}},
        {"grp_TorqueEval35QK2", {372, 165}, {372, 165}},
        {"grp_Prewarning35QK2", {372, 60}, {kFree, 60}},
        {"grp_OperationMode846", {372, 100}, {372, 100}},
        {"grp_Extension846", {372, 100}, {372, 100}},
        {"grp_Torque846", {100, 90}, {372, 90}},
        {"grp_Angle846", {372, 90}, {372, 90}},
        {"grp_TorqueEval846", {372, 135}, {372, 135}},
        {"grp_AngleEval846", {372, 135}, {372, 135}},
        {"grp_Prewarning846", {0, 60}, {kFree, 60}},
        {"grp_OperationMode874", {372, 100}, {372, 100}},
        {"grp_Extension874", {372, 100}, {372, 100}},
        {"grp_Torque874", {100, 111}, {372, 111}},
        {"grp_Angle874", {372, 111}, {372, 111}},
        {"grp_TorqueEval874", {372, 165}, {372, 165}},
        {"grp_AngleEval874", {372, 165}, {372, 165}},
        {"grp_OperationModeRavenquill", {372, 90}, {372, 90}},
        {"grp_TorqueRavenquill", {100, 140}, {372, 140}},
        {"grp_TorqueEvalRavenquill", {372, 150}, {372, 150}},
        {"grp_PrewarningRavenquill", {0, 50}, {kFree, 50}},
        // header and buttons
        {"lbl_FastenerName", {150, 20}, {150, 20}},
        {"lne_FastenerName", {150, 20}, {150, 20}},
        {"lbl_Author", {100, 20}, {100, 20}},
        {"lne_Author", {242, 20}, {242, 20}},
        {"lne_Remark", {242, 20}, {242, 20}},
        {"cmb_DeviceType", {150, 20}, {150, 20}},
        {"cmb_WrenchSize", {0, 0}, {kFree, kFree}},
        {"lbl_WrenchSizeCaption", {0, 0}, {kFree, kFree}},
        {"btn_OkAndCopy", {88, 23}, {88, 23}},
        {"btn_OkAndNew", {89, 23}, {89, 23}},
        {"btn_Accept", {89, 23}, {89, 23}},
        {"btn_Abort", {89, 23}, {89, 23}},
        // the fields' conventions and their exceptions
        {"lbl_TorqueEvalMode847", {150, 20}, {150, 20}},
        {"cmb_TorqueEvalMode847", {150, 20}, {150, 20}},
        {"dspn_TargetTorque874", {150, 20}, {150, 20}},
        {"lbl_TargetTorqueUnit874", {40, 20}, {40, 20}},
        {"lbl_UpperTorqueLimitResult847", {195, 20}, {195, 20}},
        {"lbl_UpperTorqueLimitResult846", {195, 20}, {195, 20}},
        {"lbl_LowerAngleLimitResult874", {195, 20}, {195, 20}},
        {"chk_FFDActive847", {152, 20}, {152, 20}},
        {"dspn_FFDTorque847", {70, 20}, {70, 20}},
        {"spn_FFDAngle847", {50, 20}, {50, 20}},
        {"lbl_FFDAngleUnit847", {10, 20}, {10, 20}},
        {"tbtn_FFDProposal847", {170, 20}, {170, 20}},
        {"lbl_Spacer_3", {0, 20}, {kFree, 20}},
        {"lbl_Spacer_5", {0, 0}, {kFree, 20}},  // may shrink: the prewarning row then fits its group
        {"lbl_MeasurementMode35QK2", {0, 0}, {kFree, kFree}},
        {"cmb_Extension356", {0, 0}, {kFree, kFree}},
        {"cmb_Extension846", {0, 0}, {kFree, kFree}},
        {"cmb_FuncMode874", {0, 0}, {kFree, kFree}},
        {"lbl_MeasurementModeRavenquill", {0, 0}, {kFree, kFree}},
    };
    for (const auto& c : cases) {
        auto* widget = find<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        // Minimum and maximum are compared as whole sizes, so both width and height must match.
        // For example, grp_Torque847 may range from 100 to 372 wide, but its height stays 111.
        EXPECT_EQ(widget->minimumSize(), c.minimum) << c.name;
        EXPECT_EQ(widget->maximumSize(), c.maximum) << c.name;
    }
}

TEST_F(JointEditorFormTest, Fonts) {
    // Every group box must use 10 pt bold, except the header group, which is left out of this
    // rule.
    for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (group == ui.wdt_FastenerNameAuthorRemarkType) {
            continue;
        }
        EXPECT_EQ(group->font().pointSize(), 10) << group->objectName().toStdString();
        EXPECT_TRUE(group->font().bold()) << group->objectName().toStdString();
    }
    const struct {
        const char* name;
        int pointSize;
        bool bold;
    } cases[] = {
        {"lbl_FastenerName", 10, false},
        {"lne_Author", 10, false},
        {"lbl_TorqueEvalMode847", 10, false},
        {"cmb_TorqueUnit874", 10, false},
        {"dspn_TargetTorque846", 10, false},
        {"lbl_TargetAngleUnit874", 10, false},
        {"lbl_UpperTorqueLimitResult35QK2", 10, false},
        {"chk_FFDActive847", 10, false},
        // Result labels of the Ravenquill page are smaller.
        {"lbl_UpperTorqueLimitResultRavenquill", 8, false},
        {"lbl_LowerTorqueLimitResultRavenquill", 8, false},
        // These set no font and show their group's.
        {"spn_Prewarning847", 10, true},
        {"spn_Prewarning846", 10, true},
        {"spn_PrewarningRavenquill", 10, true},
        {"lbl_Spacer_3", 10, true},
        {"lbl_Spacer_8", 10, true},
        {"tbtn_FFDProposal847", 10, true},
    };
    for (const auto& c : cases) {
        auto* widget = find<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        // Children that set no font inherit their group's, which is why the rows at the end of the
        // table read 10 pt bold.
        EXPECT_EQ(widget->font().pointSize(), c.pointSize) << c.name;
        EXPECT_EQ(widget->font().bold(), c.bold) << c.name;
    }
    // The application's font, not one of their own.
    for (QWidget* widget : std::initializer_list<QWidget*>{ui.cmb_WrenchSize, ui.btn_OkAndCopy,
                                                           ui.btn_OkAndNew, ui.btn_Accept, ui.btn_Abort}) {
        // WA_SetFont is set only when a font has been given to the widget itself, so false shows
        // that the form gave these widgets none.
        EXPECT_FALSE(widget->testAttribute(Qt::WA_SetFont)) << widget->objectName().toStdString();
    }
}

TEST_F(JointEditorFormTest, UnitLabelsCentredUnlessMarkedOtherwise) {
    const struct {
        const char* name;
        bool centred;
    } cases[] = {
        {"lbl_TargetTorqueUnit847", true},
        {"lbl_ExtensionUnitDefaults874", true},
        {"lbl_ExtensionUnitUser847_3", true},
        {"lbl_FFDTorqueUnit847", true},
        {"lbl_PrewarningUnit847", false},
        {"lbl_PrewarningUnit846", false},
        {"lbl_FFDAngleUnit847", false},
        {"lbl_Spacer_4", false},
        {"lbl_Spacer_8", false},
    };
    for (const auto& c : cases) {
        auto* label = find<QLabel>(c.name);
        ASSERT_NE(label, nullptr);
        // The alignment must equal AlignCenter exactly, so a label aligned, say, left and
        // vertically centred counts as not centred.
        EXPECT_EQ(label->alignment() == Qt::AlignCenter, c.centred) << c.name;
    }
}

// The colour a label's text takes while its group is disabled.
QColor disabledTextColour(QWidget* widget) {
    // Polishing applies the style sheet to the palette before it is read; an unpolished widget
    // could still show the palette it was created with.
    widget->ensurePolished();
    // foregroundRole depends on the widget class, so labels and check boxes are each read with
    // their own text role.
    return widget->palette().color(QPalette::Disabled, widget->foregroundRole());
}

TEST_F(JointEditorFormTest, BlackLabelsStayBlackWhenDisabledOthersTurnGrey) {
    // The window is shown first, so the colours are read from widgets in their running state.
    showActive();
    const QColor black(0, 0, 0);
    const char* const blackOnes[] = {
        "lbl_FastenerName",
        "lbl_VersionCaption",
        "lbl_Remark",
        "lbl_DeviceType",
        "lbl_WrenchSizeCaption",
        "lbl_TorqueEvalMode847",
        "lbl_Prewarning847",
        "lbl_UpperTorqueLimitResult847",
        "lbl_FFDTorqueUnit847",
        "chk_PowerMultiplier847",
        "chk_FFDActive847",
        "lbl_MeasurementModeRavenquill",
        "lbl_UpperTorqueLimitResultRavenquill",
        "lbl_PrewarningRavenquill",
    };
    const char* const others[] = {
        "lbl_Author",
        "lbl_Version",
        "lbl_LowerTorqueLimitResult847",
        "lbl_LowerAngleLimitResult847",
        "lbl_UpperAngleLimitResult847",
        "lbl_TargetTorqueUnit847",
        "lbl_TorqueEvalMode35QK2",
        "lbl_TorqueUnit846",
        "lbl_TorqueEvalMode874",
        "lbl_LowerTorqueLimitResultRavenquill",
    };
    for (const char* name : blackOnes) {
        auto* widget = find<QWidget>(name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(disabledTextColour(widget), black) << name;
    }
    for (const char* name : others) {
        auto* widget = find<QWidget>(name);
        ASSERT_NE(widget, nullptr);
        const QColor colour = disabledTextColour(widget);
        EXPECT_NE(colour, black) << name;
        // Labels outside the black set must keep the application's disabled text colour for their
        // class, not just any non-black colour.
        EXPECT_EQ(colour, QApplication::palette(widget).color(QPalette::Disabled, QPalette::WindowText))
            << name;
    }
}

TEST_F(JointEditorFormTest, GreyCombosAndWhiteSpinBoxes) {
    showActive();
    const QColor grey(240, 240, 240);
    const QColor white(255, 255, 255);
    const char* const greyCombos[] = {"cmb_DeviceType",           "cmb_ExtensionDefault847",
                                      "cmb_TorqueUnit847",        "cmb_TorqueEvalMode847",
                                      "cmb_AngleEvalMode847",     "cmb_TorqueUnit35QK2",
                                      "cmb_TorqueEvalMode35QK2",  "cmb_TorqueUnit846",
                                      "cmb_TorqueEvalMode846",    "cmb_AngleEvalMode846",
                                      "cmb_ExtensionDefault874",  "cmb_TorqueUnit874",
                                      "cmb_TorqueEvalMode874",    "cmb_AngleEvalMode874",
                                      "cmb_TorqueUnitRavenquill", "cmb_TorqueEvalModeRavenquill"};
    const char* const greyLists[] = {"cmb_MeasurementMode847", "cmb_MeasurementMode846",
                                     "cmb_MeasurementMode874"};
    const char* const plainCombos[] = {"cmb_FuncMode847",  "cmb_FuncMode356", "cmb_Extension356",
                                       "cmb_Extension846", "cmb_FuncMode874", "cmb_FuncModeRavenquill",
                                       "cmb_WrenchSize"};
    for (const char* name : greyCombos) {
        auto* combo = find<QComboBox>(name);
        ASSERT_NE(combo, nullptr);
        combo->ensurePolished();
        // The drop-down view has a palette of its own, so it is polished separately before its
        // colour is read.
        combo->view()->ensurePolished();
        EXPECT_EQ(combo->palette().color(QPalette::Button), grey) << name;
        // The drop-down list keeps the toolkit's colours.
        EXPECT_NE(combo->view()->palette().color(QPalette::Base), grey) << name;
    }
    for (const char* name : greyLists) {
        auto* combo = find<QComboBox>(name);
        ASSERT_NE(combo, nullptr);
        combo->ensurePolished();
        combo->view()->ensurePolished();
        // For these measurement lists the grey reaches the drop-down list too, unlike the combos
        // checked above.
        EXPECT_EQ(combo->palette().color(QPalette::Button), grey) << name;
        EXPECT_EQ(combo->view()->palette().color(QPalette::Base), grey) << name;
    }
    for (const char* name : plainCombos) {
        auto* combo = find<QComboBox>(name);
        ASSERT_NE(combo, nullptr);
        combo->ensurePolished();
        // These combos set no grey button colour.
        EXPECT_NE(combo->palette().color(QPalette::Button), grey) << name;
    }
    for (const Field& f : kFields) {
        auto* box = find<QAbstractSpinBox>(f.name);
        ASSERT_NE(box, nullptr);
        box->ensurePolished();
        // The prewarning boxes are picked by name prefix, and they are the only spin boxes whose
        // button colour is not white. For example, spn_Prewarning847 matches and
        // dspn_TargetTorque847 does not.
        const bool prewarning = QByteArray(f.name).startsWith("spn_Prewarning");
        EXPECT_EQ(box->palette().color(QPalette::Button) == white, !prewarning) << f.name;
    }
}

// The window's style: white behind the pages, group boxes shaded from light grey at the top
// to white at the bottom.
TEST_F(JointEditorFormTest, WhitePagesAndShadedGroups) {
    showActive();
    // grab() renders the stack into an image, so the pixels below can be read without depending on
    // the screen.
    const QImage page = ui.stk_DevicePages->grab().toImage();
    // Below the last row of groups the page stack shows its background.
    const QRect below = ui.grp_TorqueEval874->geometry();
    // The sample point, 5 pixels below the lowest group, must lie inside the image, or pixelColor
    // would read outside it.
    ASSERT_LT(below.bottom() + 5, page.height());
    EXPECT_EQ(page.pixelColor(below.center().x(), below.bottom() + 5), QColor(255, 255, 255));

    const QImage group = ui.grp_TorqueEval874->grab().toImage();
    const int x = group.width() - 6;  // right of the fields, inside the border
    const QColor top = group.pixelColor(x, 40);
    const QColor bottom = group.pixelColor(x, group.height() - 6);
    // The last pixel row of the group is its border line.
    EXPECT_EQ(group.pixelColor(x, group.height() - 1), QColor(128, 128, 128));  // the gray border
    // The shading runs from lighter grey at the top to near white at the bottom. The top must be a
    // neutral grey of at least 0xE0 per channel, and the bottom at least 0xF8.
    EXPECT_LT(top.red(), bottom.red());
    EXPECT_GE(top.red(), 0xE0);
    EXPECT_EQ(top.red(), top.green());
    EXPECT_EQ(top.green(), top.blue());
    EXPECT_GE(bottom.red(), 0xF8);
}

// --- Focus and keys ------------------------------------------------------------------------

TEST_F(JointEditorFormTest, TabOrderRunsThroughTheHeaderThePagesAndTheButtons) {
    const QStringList chain{
        u("lne_FastenerName"), u("lne_Author"), u("lne_Remark"), u("cmb_DeviceType"), u("cmb_WrenchSize"),
        // Ravenquill
        u("cmb_TorqueUnitRavenquill"), u("dspn_TargetTorqueRavenquill"), u("cmb_TorqueEvalModeRavenquill"),
        u("dspn_TorqueEvalUpperLimitRavenquill"), u("dspn_TorqueEvalLowerLimitRavenquill"),
        u("spn_PrewarningRavenquill"),
        // 35QK2
        u("cmb_TorqueUnit35QK2"), u("dspn_TargetTorque35QK2"), u("cmb_TorqueEvalMode35QK2"),
        u("dspn_TorqueEvalUpperLimit35QK2"), u("dspn_TorqueEvalLowerLimit35QK2"), u("spn_Prewarning35QK2"),
        // 846
        u("cmb_MeasurementMode846"), u("dspn_ExtensionUser846"), u("cmb_TorqueUnit846"),
        u("dspn_TargetTorque846"), u("dspn_SnugPoint846"), u("spn_TargetAngle846"),
        u("cmb_TorqueEvalMode846"), u("dspn_TorqueEval846"), u("cmb_AngleEvalMode846"),
        u("dspn_AngleEval846"), u("spn_Prewarning846"),
        // 874
        u("cmb_ExtensionDefault874"), u("dspn_ExtensionUser874"), u("cmb_TorqueUnit874"),
        u("dspn_TargetTorque874"), u("dspn_SnugPoint874"), u("spn_TargetAngle874"),
        u("cmb_TorqueEvalMode874"), u("dspn_TorqueEvalUpperLimit874"), u("dspn_TorqueEvalLowerLimit874"),
        u("cmb_AngleEvalMode874"), u("dspn_AngleEvalUpperLimit874"), u("dspn_AngleEvalLowerLimit874"),
        // buttons
        u("btn_OkAndCopy"), u("btn_OkAndNew"), u("btn_Accept"), u("btn_Abort")};
    // The set lets the walk below keep only the listed widgets, in the order it meets them.
    const QSet<QString> listed(chain.begin(), chain.end());
    // Walk the focus chain once around from the name field and keep the listed widgets.
    QStringList found;
    QWidget* widget = ui.lne_FastenerName;
    // The do-while includes the starting field and stops once the circular focus chain comes back
    // to it. Unlisted widgets such as labels and groups pass by without being kept.
    do {
        if (listed.contains(widget->objectName())) {
            found << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != ui.lne_FastenerName);
    EXPECT_EQ(found, chain);
    // Tab goes from each to the next: no field that takes the focus sits in between.
    for (int i = 0; i + 1 < chain.size(); ++i) {
        QWidget* from = find<QWidget>(chain[i].toLatin1().constData());
        QWidget* next = from->nextInFocusChain();
        // Labels take no focus; a spin box's own line edit follows it.
        while (!(next->focusPolicy() & Qt::TabFocus) || next->parentWidget() == from) {
            next = next->nextInFocusChain();
        }
        EXPECT_EQ(next->objectName(), chain[i + 1]) << "after " << chain[i];
    }
}

TEST_F(JointEditorFormTest, EscClicksAbbrechen) {
    showActive();
    ui.lne_Remark->setFocus();
    EXPECT_EQ(ui.btn_Abort->shortcut(), QKeySequence(Qt::Key_Escape));
    // The key goes to the window, not to the button; it is the shortcut of btn_Abort that turns it
    // into a click.
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(waitForCalls("on_btn_Abort_clicked", 1));
    // Exactly one call in total shows that the key reached no other slot, such as one of the
    // remark field's.
    EXPECT_EQ(window.totalCalls(), 1);
}

TEST_F(JointEditorFormTest, NameAndAuthorTakeTwentyCharacters) {
    showActive();
    for (QLineEdit* field : {ui.lne_FastenerName, ui.lne_Author}) {
        field->setFocus();
        // Twenty-one characters are typed, and only the first twenty are kept.
        QTest::keyClicks(field, QStringLiteral("abcdefghijklmnopqrstu"));
        EXPECT_EQ(field->text(), QStringLiteral("abcdefghijklmnopqrst")) << field->objectName().toStdString();
    }
    // The remark keeps the toolkit's limit.
    EXPECT_EQ(ui.lne_Remark->maxLength(), 32767);
    // Every typed character of the name reached the window.
    EXPECT_EQ(window.calls(QStringLiteral("on_lne_FastenerName_textChanged")), 20);
}

// --- Texts ---------------------------------------------------------------------------------

TEST_F(JointEditorFormTest, RetranslationLooksUpEveryTextInTheFormContext) {
    testsupport::RecordingTranslator translator;
    translator.clear();  // what installing it looked up
    // retranslateUi runs every lookup again, and the translator records each one with its context.
    ui.retranslateUi(&window);
    QSet<QString> looked;
    for (const auto& lookup : translator.lookups()) {
        if (lookup.context == QLatin1String("QShortcut")) {
            continue;  // QKeySequence parsing the shortcut text
        }
        // Every lookup must use the form's context and a non-empty source text.
        EXPECT_EQ(lookup.context, QString::fromLatin1(kContext)) << lookup.sourceText;
        EXPECT_FALSE(lookup.sourceText.isEmpty());
        looked.insert(lookup.sourceText);
    }
    // A sample across the form: title, header, items, group titles, captions, units, buttons.
    for (const char* text : {"MainWindow",
                             "Schraubfallname:",
                             "Gerätetyp:",
                             "Schlüsselgröße:",
                             "Auswählen...",
                             "RAVENQUILL",
                             "Betriebsmodus",
                             "Festschraubenerkennung",
                             "Kraftvervielfältiger",
                             "Werte vorschlagen",
                             "Winkel (+Drehmoment)",
                             "in·oz",
                             "N·m /",
                             "°",
                             "mm",
                             "%",
                             "Vorwarnschwelle:",
                             "Ok und Copy",
                             "Ok und Neu",
                             "Ok",
                             "Abbrechen",
                             "Esc"}) {
        // Each sample text must have been looked up at least once. The lookups may come from any
        // widget, and one lookup covers every place the text is used.
        EXPECT_TRUE(looked.contains(u(text))) << text;
    }
}

TEST_F(JointEditorFormTest, RetranslationRestoresTextsAndKeepsItemsTheWindowChanged) {
    // What the field rules and the device selection do while the window runs.
    ui.lbl_TargetTorqueUnit847->setText(QStringLiteral("ft·lb"));
    ui.lbl_TargetAngleUnit874->setText(QStringLiteral("x"));
    ui.lbl_ExtensionUnitDefaults846->setText(QStringLiteral("x"));
    ui.lbl_TorqueEvalUpperLimitUnit847->setText(QStringLiteral("%"));
    ui.lbl_UpperTorqueLimitResult847->setText(QStringLiteral("50.00N·m + 5.00N·m = 55.00N·m"));
    ui.lbl_LowerAngleLimitResult846->setText(QStringLiteral("x"));
    ui.lbl_Version->setText(QStringLiteral("3"));
    ui.cmb_TorqueEvalMode847->removeItem(3);
    ui.cmb_WrenchSize->addItems({QStringLiteral("5-50Nm"), QStringLiteral("10-100Nm")});
    ui.cmb_AngleEvalMode846->setItemText(0, QStringLiteral("x"));

    testsupport::RecordingTranslator translator;
    // The prefix is put in front of each translated text. A text that shows no prefix was
    // therefore not set by retranslateUi, such as the wrench sizes at the end.
    translator.setPrefix(QStringLiteral("EN "));
    ui.retranslateUi(&window);

    EXPECT_EQ(ui.lbl_TargetTorqueUnit847->text(), u("EN N·m"));
    EXPECT_EQ(ui.lbl_TargetAngleUnit874->text(), u("EN °"));
    EXPECT_EQ(ui.lbl_ExtensionUnitDefaults846->text(), u("EN mm"));
    // Labels with an empty source text get that empty text back, so values set while the window
    // ran are cleared.
    EXPECT_TRUE(ui.lbl_TorqueEvalUpperLimitUnit847->text().isEmpty());
    EXPECT_TRUE(ui.lbl_UpperTorqueLimitResult847->text().isEmpty());
    EXPECT_TRUE(ui.lbl_LowerAngleLimitResult846->text().isEmpty());
    EXPECT_TRUE(ui.lbl_Version->text().isEmpty());

    // retranslateUi resets item texts by index and adds no items back. After item 3 is removed, 3
    // items remain, and item 2 reads "EN Relativ".
    ASSERT_EQ(ui.cmb_TorqueEvalMode847->count(), 3);
    EXPECT_EQ(ui.cmb_TorqueEvalMode847->itemText(2), u("EN Relativ"));
    // The angle combo was left alone, so it keeps all four items.
    EXPECT_EQ(ui.cmb_AngleEvalMode847->count(), 4);
    EXPECT_EQ(ui.cmb_AngleEvalMode847->itemText(3), u("EN Fenster"));
    EXPECT_EQ(ui.cmb_WrenchSize->count(), 2);
    EXPECT_EQ(ui.cmb_WrenchSize->itemText(1), QStringLiteral("10-100Nm"));
    // Item 0 gets its text back and stays current.
    EXPECT_EQ(ui.cmb_AngleEvalMode846->currentText(), u("EN Absolut"));
    EXPECT_EQ(ui.cmb_DeviceType->itemText(8), u("EN Alle"));
    EXPECT_EQ(ui.btn_OkAndCopy->text(), u("EN Ok und Copy"));
    EXPECT_EQ(window.windowTitle(), u("EN MainWindow"));
    // Retranslation leaves the current page unchanged.
    EXPECT_EQ(ui.stk_DevicePages->currentIndex(), 3);
}

// --- Connection by name --------------------------------------------------------------------

TEST_F(JointEditorFormTest, EverySignalOfTheTablesReachesItsSlotOnce) {
    // The shared arguments are index 1, value 2.5, and an invalid QVariant for signals that take
    // no argument.
    const QVariant index(1);
    const QVariant value(2.5);
    const QVariant none;
    const SlotRow rows[] = {
        // frame
        {"cmb_DeviceType", "currentIndexChanged(int)", index},
        {"cmb_WrenchSize", "currentIndexChanged(int)", index},
        {"lne_FastenerName", "textChanged(QString)", QVariant(QStringLiteral("M8"))},
        {"btn_Accept", "clicked()", none},
        {"btn_OkAndNew", "clicked()", none},
        {"btn_OkAndCopy", "clicked()", none},
        {"btn_Abort", "clicked()", none},
        // 847 and 35QK2 pages
        {"cmb_MeasurementMode847", "currentIndexChanged(int)", index},
        {"cmb_ExtensionDefault847", "currentIndexChanged(int)", index},
        {"dspn_ExtensionUser847", "editingFinished()", none},
        {"cmb_TorqueUnit847", "currentIndexChanged(int)", index},
        {"dspn_TargetTorque847", "valueChanged(double)", value},
        {"chk_PowerMultiplier847", "toggled(bool)", QVariant(true)},
        {"spn_TargetAngle847", "valueChanged(int)", QVariant(45)},
        {"cmb_TorqueEvalMode847", "currentIndexChanged(int)", index},
        {"dspn_TorqueEvalUpperLimit847", "valueChanged(double)", value},
        {"dspn_TorqueEvalLowerLimit847", "valueChanged(double)", value},
        {"cmb_AngleEvalMode847", "currentIndexChanged(int)", index},
        {"dspn_AngleEvalUpperLimit847", "valueChanged(double)", value},
        {"dspn_AngleEvalLowerLimit847", "valueChanged(double)", value},
        {"chk_FFDActive847", "clicked(bool)", QVariant(true)},
        {"tbtn_FFDProposal847", "clicked()", none},
        {"cmb_Extension356", "currentIndexChanged(int)", index},
        {"cmb_TorqueUnit35QK2", "currentIndexChanged(int)", index},
        {"cmb_TorqueEvalMode35QK2", "currentIndexChanged(int)", index},
        {"dspn_TargetTorque35QK2", "valueChanged(double)", value},
        {"dspn_TorqueEvalUpperLimit35QK2", "valueChanged(double)", value},
        {"dspn_TorqueEvalLowerLimit35QK2", "valueChanged(double)", value},
        // 846, 874 and Ravenquill pages
        {"cmb_MeasurementMode846", "currentIndexChanged(int)", index},
        {"cmb_Extension846", "currentIndexChanged(int)", index},
        {"cmb_TorqueUnit846", "currentIndexChanged(int)", index},
        {"dspn_TargetTorque846", "valueChanged(double)", value},
        {"spn_TargetAngle846", "valueChanged(double)", value},
        {"dspn_TorqueEval846", "valueChanged(double)", value},
        {"dspn_AngleEval846", "valueChanged(double)", value},
        {"cmb_MeasurementMode874", "currentIndexChanged(int)", index},
        {"cmb_ExtensionDefault874", "currentIndexChanged(int)", index},
        {"dspn_ExtensionUser874", "editingFinished()", none},
        {"cmb_TorqueUnit874", "currentIndexChanged(int)", index},
        {"dspn_TargetTorque874", "valueChanged(double)", value},
        {"dspn_TargetTorque874", "editingFinished()", none},
        {"dspn_SnugPoint874", "editingFinished()", none},
        {"spn_TargetAngle874", "valueChanged(double)", value},
        {"cmb_TorqueEvalMode874", "currentIndexChanged(int)", index},
        {"dspn_TorqueEvalUpperLimit874", "valueChanged(double)", value},
        {"dspn_TorqueEvalUpperLimit874", "editingFinished()", none},
        {"dspn_TorqueEvalLowerLimit874", "valueChanged(double)", value},
        {"dspn_TorqueEvalLowerLimit874", "editingFinished()", none},
        {"cmb_AngleEvalMode874", "currentIndexChanged(int)", index},
        {"dspn_AngleEvalUpperLimit874", "valueChanged(double)", value},
        {"dspn_AngleEvalUpperLimit874", "editingFinished()", none},
        {"dspn_AngleEvalLowerLimit874", "valueChanged(double)", value},
        {"dspn_AngleEvalLowerLimit874", "editingFinished()", none},
        {"cmb_TorqueUnitRavenquill", "currentIndexChanged(int)", index},
        {"dspn_TargetTorqueRavenquill", "valueChanged(double)", value},
        {"dspn_TargetTorqueRavenquill", "editingFinished()", none},
        {"cmb_TorqueEvalModeRavenquill", "currentIndexChanged(int)", index},
        {"dspn_TorqueEvalUpperLimitRavenquill", "valueChanged(double)", value},
        {"dspn_TorqueEvalUpperLimitRavenquill", "editingFinished()", none},
        {"dspn_TorqueEvalLowerLimitRavenquill", "valueChanged(double)", value},
        {"dspn_TorqueEvalLowerLimitRavenquill", "editingFinished()", none},
    };
    // Building the form called no slot.
    EXPECT_EQ(window.totalCalls(), 0);
    for (const SlotRow& row : rows) {
        // Counts are reset for each row, so the checks below concern this signal alone. For
        // example, dspn_TargetTorque874 appears twice and reaches two different slots.
        window.reset();
        QObject* object = find(row.object);
        ASSERT_NE(object, nullptr);
        // emitSignal returns false when the object has no signal with this signature.
        ASSERT_TRUE(emitSignal(object, row)) << row.object << " " << row.signal;
        const QString slot = slotNameOf(row);
        EXPECT_EQ(window.calls(slot), 1) << slot;
        EXPECT_EQ(window.totalCalls(), 1) << slot;
        // The slot must receive the row's argument unchanged, or nothing when the signal takes
        // none.
        const QVariantList expected = row.argument.isValid() ? QVariantList{row.argument} : QVariantList{};
        EXPECT_EQ(window.lastArguments(slot), expected) << slot;
    }
    // Emitting the signals raised no warning that the guard counts as a failure.
    EXPECT_EQ(warnings.failures(), 0);
}

// Fields without a handler of their own reach no slot when they change.
TEST_F(JointEditorFormTest, FieldsWithoutHandlerReachNoSlot) {
    // Each of these setters changes its field's value or index from the starting state.
    ui.cmb_FuncMode847->setCurrentIndex(1);
    ui.dspn_SnugPoint847->setValue(3.0);
    ui.dspn_PowerMultiplier847->setValue(2.0);
    ui.spn_Prewarning847->setValue(60);
    ui.dspn_FFDTorque847->setValue(5.0);
    ui.spn_FFDAngle847->setValue(5);
    ui.cmb_FuncMode356->setCurrentIndex(1);
    ui.dspn_ExtensionUser356->setValue(5.0);
    ui.spn_Prewarning35QK2->setValue(60);
    ui.dspn_ExtensionUser846->setValue(5.0);
    ui.dspn_SnugPoint846->setValue(3.0);
    ui.spn_Prewarning846->setValue(60);
    ui.cmb_FuncMode874->setCurrentIndex(1);
    ui.cmb_FuncModeRavenquill->setCurrentIndex(1);
    ui.spn_PrewarningRavenquill->setValue(60);
    // None of those changes reached any slot of the window.
    EXPECT_EQ(window.totalCalls(), 0);
}

}  // namespace
