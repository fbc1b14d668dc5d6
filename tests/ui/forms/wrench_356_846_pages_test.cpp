// The 356/35QK2 and 846 pages of the wrench tab beyond their tables: places in the stacks,
// start state, what a user can type, fonts, geometry, the slots connected by name and a
// language switch after the main window has filled the combo boxes.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

#include "form_fixture.h"
#include "support/wrench_family_pages.h"

namespace {

namespace pages = testsupport::wrenchpages;

// Fixture for the 356/35QK2 and 846 pages. Its helpers bring the page that holds a widget to the
// front, and they enable a widget before sending it mouse or key input, because many of these
// widgets start disabled (see StartState) and a disabled widget ignores such events.
class Wrench356And846PagesTest : public MainWindowFormTest {
protected:
    // The four pages under test; StartState walks their children, and showPageOf searches them for
    // the page that contains a widget.
    QList<QWidget*> fourPages() {
        return {ui.wdt_DirectSettingsDisplay356, ui.wdt_WrenchParametersDisplay35QK2,
                ui.wdt_DirectSettingsDisplay846, ui.wdt_WrenchParametersDisplay846};
    }
    // Shows the page that holds widget.
    void showPageOf(QWidget* widget) {
        // The outer stack is switched to the settings page first, so the wrench tab widget chosen
        // below is the one on screen; a widget on none of the four pages changes only this stack.
        ui.stk_QuelvixTabs->setCurrentWidget(ui.SettingsPage);
        for (QWidget* page : fourPages()) {
            if (!page->isAncestorOf(widget)) {
                continue;
            }
            // Each page must be a direct child of a QStackedWidget; otherwise the assertion fails
            // the test and returns from the helper before any page is changed.
            auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
            ASSERT_NE(stack, nullptr);
            stack->setCurrentWidget(page);
            // The tab follows the stack: the direct-settings stack selects tab 0 and any other
            // stack selects tab 1, so the page just made current also sits in the visible tab.
            ui.tbw_Wrench->setCurrentIndex(stack == ui.stk_DirectSettingsDisplay ? 0 : 1);
        }
    }
    // Clicks near the left edge: a check box answers only on its indicator and text, which
    // may end well before the middle of a wide box.
    void click(QAbstractButton* button) {
        // Enabling first also lets the slot table reach buttons that StartState expects disabled;
        // the y coordinate is half the height, the vertical middle of the button.
        button->setEnabled(true);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    // One Up key steps the box once by its single step from its current value, which is why the
    // slot table expects 1 for integer boxes starting at 0 and 0.01 for the two-decimal extension
    // box.
    void keyUp(QAbstractSpinBox* box) {
        box->setEnabled(true);
        QTest::keyClick(box, Qt::Key_Up);
    }
    // keyClicks sends one key event per character, so length limits and validators act as they
    // would on typing; the characters are added at the cursor to whatever the edit already holds.
    void typeInto(QLineEdit* edit, const QString& text) {
        edit->setEnabled(true);
        QTest::keyClicks(edit, text);
    }
};

// Index 1 holds the 356 and 35QK2 pages, and index 2 holds the 846 pages, each in its own stack.
TEST_F(Wrench356And846PagesTest, PagesStandAtTheirFamilyIndexes) {
    EXPECT_EQ(ui.stk_DirectSettingsDisplay->indexOf(ui.wdt_DirectSettingsDisplay356), 1);
    EXPECT_EQ(ui.stk_WrenchParametersDisplay->indexOf(ui.wdt_WrenchParametersDisplay35QK2), 1);
    EXPECT_EQ(ui.stk_DirectSettingsDisplay->indexOf(ui.wdt_DirectSettingsDisplay846), 2);
    EXPECT_EQ(ui.stk_WrenchParametersDisplay->indexOf(ui.wdt_WrenchParametersDisplay846), 2);
    // Right after setup the parameter stack shows the 846 page, the direct stack the 847 page.
    EXPECT_EQ(ui.stk_WrenchParametersDisplay->currentWidget(), ui.wdt_WrenchParametersDisplay846);
    // The two stacks start on different families, so a test that needs a 356, 35QK2 or direct 846
    // page must switch to it first, as showPageOf does.
    EXPECT_EQ(ui.stk_DirectSettingsDisplay->currentWidget(), ui.wdt_DirectSettingsDisplay847);
}

// Spellings, texts and parents are pinned exactly as the form has them, including the leading
// space in the group title; the slots connected by name depend on these object names staying as
// written.
TEST_F(Wrench356And846PagesTest, NamesAsWritten) {
    EXPECT_EQ(ui.chk_SelectmNm35QK2->text(), QStringLiteral("cNm"));
    EXPECT_EQ(ui.lbl_PeakDisplayTime->parentWidget(), ui.grp_Settings35QK2);
    EXPECT_EQ(ui.chk_DefaultUnitActive->parentWidget(), ui.grp_DefaultUnit35QK2);
    EXPECT_EQ(ui.grp_UnitsUsed->title(), QStringLiteral(" Verwendete Einheiten"));
    EXPECT_EQ(ui.lne_PasswortWorker846->parentWidget(), ui.grp_Settings846);
    EXPECT_EQ(ui.lbl_DirectExtensionUserUnit846->parentWidget(), ui.grp_Extension846);
}

// Walks every child of the four pages once, checking on each that it is not hidden, that check
// boxes are unchecked and that integer boxes hold zero, while collecting the disabled ones for
// comparison with the list above.
TEST_F(Wrench356And846PagesTest, StartState) {
    const QSet<QString> disabled = {
        "det_CalibrationDate35QK2",  "tbtn_SetCalibrationLoadCounter35QK2",
        "spn_CalibrationLoads35QK2", "tbtn_ClearMessages35QK2",
        "spn_AutoPowerSave35QK2",    "cmb_AutoTaraRange35QK2",
        "spn_AutoShutdown35QK2",     "chk_AutoTara35QK2",
        "chk_ZeroForce35QK2",        "cmb_DefaultUnit35QK2",
        "dspn_Extension846",         "spn_AutoShutdown846",
        "lne_Password846",           "lne_PasswortWorker846",
    };
    QSet<QString> found;
    for (QWidget* page : fourPages()) {
        for (QWidget* w : page->findChildren<QWidget*>()) {
            const QString name = w->objectName();
            // Unnamed widgets and those with the qt_ prefix are the inner parts Qt builds for
            // composite widgets such as spin boxes and date edits, not widgets of the form, so
            // they are skipped.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
                continue;
            }
            // isEnabledTo(page) looks only at the chain up to the page, so a disabled tab or stack
            // above it does not mark every child as disabled.
            if (!w->isEnabledTo(page)) {
                found.insert(name);
            }
            // isHidden reports only explicit hiding, so this check holds even while the page is
            // not on screen.
            EXPECT_FALSE(w->isHidden()) << name.toStdString();
            if (auto* box = qobject_cast<QCheckBox*>(w)) {
                EXPECT_FALSE(box->isChecked()) << name.toStdString();
            }
            // A cast to QSpinBox matches neither QDoubleSpinBox nor QDateEdit, so only the integer
            // boxes are held to 0 here; the double box is checked on its own below.
            if (auto* spin = qobject_cast<QSpinBox*>(w)) {
                EXPECT_EQ(spin->value(), 0) << name.toStdString();
            }
        }
    }
    expectSameNames(found, disabled, QStringLiteral("disabled"));
    // The 846 calibration date starts enabled, unlike its 35QK2 counterpart in the list above.
    EXPECT_TRUE(ui.det_CalibrationDate846->isEnabled());
    // Both date edits start on the same date and open a calendar popup.
    for (QDateEdit* date : {ui.det_CalibrationDate35QK2, ui.det_CalibrationDate846}) {
        EXPECT_EQ(date->date(), QDate(2019, 1, 1)) << date->objectName().toStdString();
        EXPECT_TRUE(date->calendarPopup()) << date->objectName().toStdString();
    }
    EXPECT_DOUBLE_EQ(ui.dspn_Extension846->value(), 0.0);
    EXPECT_EQ(ui.dspn_Extension846->decimals(), 2);
    // With no mask and no placeholder, the 846 password edit takes any characters up to its length
    // limit; Normal echo shows both passwords as typed.
    EXPECT_TRUE(ui.lne_Password846->inputMask().isEmpty());
    EXPECT_TRUE(ui.lne_Password846->placeholderText().isEmpty());
    EXPECT_EQ(ui.lne_Password846->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(ui.lne_PasswortWorker846->echoMode(), QLineEdit::Normal);
    // Acceleration speeds up stepping while an arrow is held; of the boxes named here, only the
    // peak display time box has it off.
    EXPECT_FALSE(ui.spn_PeakDisplayTime35QK2->isAccelerated());
    EXPECT_TRUE(ui.spn_AutoShutdown846->isAccelerated());
    EXPECT_TRUE(ui.dspn_Extension846->isAccelerated());
}

TEST_F(Wrench356And846PagesTest, LineEditsKeepTheFirstSixteenCharacters) {
    showActive();
    for (QLineEdit* edit :
         {ui.lne_IdentNumber35QK2, ui.lne_IdentNumber846, ui.lne_Password846, ui.lne_PasswortWorker846}) {
        showPageOf(edit);
        // Example: the typed string has 22 characters; the first 16, "Ab-1 2/3.xyZ9876", are kept
        // and "543210" is dropped. Letters of both cases, digits, hyphen, space, slash and dot all
        // pass, so none of these characters is filtered by any of the four edits.
        typeInto(edit, QStringLiteral("Ab-1 2/3.xyZ9876543210"));
        EXPECT_EQ(edit->text(), QStringLiteral("Ab-1 2/3.xyZ9876")) << edit->objectName().toStdString();
    }
}

TEST_F(Wrench356And846PagesTest, ExtensionBoxHoldsTwoDecimalsAndClamps) {
    // The window shows numbers in its German locale.
    ui.dspn_Extension846->setValue(1200);
    // setValue clamps to the range, so 1200 ends at the maximum, and the text shows that the upper
    // end is 999.
    EXPECT_EQ(ui.dspn_Extension846->text(), QStringLiteral("999,00"));
    ui.dspn_Extension846->setValue(-1);
    // -1 lies below the minimum and is clamped to 0.
    EXPECT_EQ(ui.dspn_Extension846->text(), QStringLiteral("0,00"));
    ui.dspn_Extension846->setValue(12.344);
    // The value is rounded to the two decimals, so 12.344 reads 12,34.
    EXPECT_EQ(ui.dspn_Extension846->text(), QStringLiteral("12,34"));
    // The integer boxes carry unit suffixes after the value: " min" here and " sec" on the 35QK2
    // power-save box.
    EXPECT_EQ(ui.spn_AutoShutdown846->text(), QStringLiteral("0 min"));
    EXPECT_EQ(ui.spn_AutoPowerSave35QK2->text(), QStringLiteral("0 sec"));
}

TEST_F(Wrench356And846PagesTest, FontsFromTheirGroups) {
    // Point size only: bold inside the bold group; 10 pt normal: not bold.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui.cmb_MeasMode356, ui.lbl_MeasMode356, ui.chk_Vibrator35QK2, ui.lbl_PeakDisplayTime,
             ui.cmb_Extension846, ui.chk_CalibrationDate846, ui.lbl_IdentNumber846}) {
        // Both properties are checked widget by widget, so a widget whose own font drops the
        // group's bold fails under its own name.
        EXPECT_TRUE(w->font().bold()) << w->objectName().toStdString();
        EXPECT_EQ(w->font().pointSize(), 10) << w->objectName().toStdString();
    }
    // These four are checked for boldness only; their point size is not pinned.
    for (QWidget* w : std::initializer_list<QWidget*>{ui.lbl_DirectMeasurementMode35QK2, ui.chk_SaveData35QK2,
                                                      ui.chk_AutoShutdown846, ui.lbl_DirectUnit846}) {
        EXPECT_FALSE(w->font().bold()) << w->objectName().toStdString();
    }
}

TEST_F(Wrench356And846PagesTest, GeometryInSmallAndLargeWindows) {
    // Layouts set child geometry once the window is shown, so sizes are read only after
    // showActive.
    showActive();
    for (QWidget* page : {ui.wdt_WrenchParametersDisplay35QK2, ui.wdt_WrenchParametersDisplay846}) {
        // showPageOf needs a widget inside the page; the page's first descendant serves, because
        // any descendant leads to the same page.
        showPageOf(page->findChildren<QWidget*>().front());
        for (const QSize& size : {QSize(1200, 960), QSize(1920, 1200)}) {
            window.resize(size);
            // QTRY_COMPARE waits until the window has taken the new size, since a resize may reach
            // it only after events are processed.
            QTRY_COMPARE(window.size(), size);
            // The list and the units group keep one fixed size in both windows and on both pages,
            // so the extra space goes elsewhere.
            EXPECT_EQ(ui.lst_Messages35QK2->size(), QSize(200, 100));
            EXPECT_EQ(ui.grp_UnitsUsed->size(), QSize(381, 100));
            if (page == ui.wdt_WrenchParametersDisplay35QK2) {
                // The settings group has an exact height while its width may lie anywhere from 381
                // to 385 pixels; the 846 calibration group below follows the same rule.
                EXPECT_EQ(ui.grp_Settings35QK2->height(), 325);
                EXPECT_GE(ui.grp_Settings35QK2->width(), 381);
                EXPECT_LE(ui.grp_Settings35QK2->width(), 385);
            } else {
                EXPECT_EQ(ui.grp_Calibration846->height(), 50);
                EXPECT_GE(ui.grp_Calibration846->width(), 381);
                EXPECT_LE(ui.grp_Calibration846->width(), 385);
                // The three captions of the settings group start 18 px right of the check box.
                const int boxLeft = ui.chk_AutoShutdown846->x();
                for (QLabel* label :
                     {ui.lbl_IdentNumber846, ui.lbl_PasswordWorker846, ui.lbl_FactoryDefaults846}) {
                    // Example: a check box at x 10 needs each of the three labels at x 28.
                    EXPECT_EQ(label->x() - boxLeft, 18) << label->objectName().toStdString();
                }
            }
        }
    }
}

// One row per slot connected by name on the four pages.
TEST_F(Wrench356And846PagesTest, EverySlotIsReachedOnceWithItsArguments) {
    // Each case names its slot as on_<object>_<signal>. The loop derives the object from that
    // name, shows its page, clears the record and runs the action, then expects exactly one call
    // of that slot and none of any other.
    showActive();
    // Adding the first item to an empty combo box makes it current, which emits
    // currentIndexChanged with 0; the second item leaves the index alone, so fill yields one call
    // with argument 0.
    const auto fill = [](QComboBox* combo) {
        combo->addItem(QStringLiteral("Nm"));
        combo->addItem(QStringLiteral("cNm"));
    };
    // One row per slot: its name, the action that should reach it, and the arguments its last call
    // must have carried.
    const struct {
        const char* slot;
        std::function<void()> act;
        QVariantList arguments;
    } cases[] = {
        {"on_cmb_DirectMeasUnit35QK2_currentIndexChanged", [&] { fill(ui.cmb_DirectMeasUnit35QK2); }, {0}},
        {"on_cmb_MeasMode356_currentIndexChanged", [&] { ui.cmb_MeasMode356->setCurrentIndex(1); }, {1}},
        {"on_chk_CalibrationDate35QK2_toggled", [&] { click(ui.chk_CalibrationDate35QK2); }, {true}},
        {"on_chk_CalibrationLoad35QK2_toggled",
         [&] { ui.chk_CalibrationLoad35QK2->setChecked(true); },
         {true}},
        {"on_det_CalibrationDate35QK2_dateChanged",
         [&] {
             // The date edit starts disabled, so it is enabled first; setDate emits dateChanged
             // only for a date that differs from the current one.
             ui.det_CalibrationDate35QK2->setEnabled(true);
             ui.det_CalibrationDate35QK2->setDate(QDate(2024, 5, 17));
         },
         {}},
        {"on_tbtn_SetCalibrationLoadCounter35QK2_clicked",
         [&] { click(ui.tbtn_SetCalibrationLoadCounter35QK2); },
         {}},
        {"on_spn_CalibrationLoads35QK2_valueChanged", [&] { keyUp(ui.spn_CalibrationLoads35QK2); }, {1}},
        {"on_tbtn_ClearMessages35QK2_clicked", [&] { click(ui.tbtn_ClearMessages35QK2); }, {}},
        {"on_spn_AutoPowerSave35QK2_valueChanged", [&] { keyUp(ui.spn_AutoPowerSave35QK2); }, {1}},
        {"on_cmb_AutoTaraRange35QK2_currentIndexChanged",
         [&] { ui.cmb_AutoTaraRange35QK2->setCurrentIndex(6); },
         {6}},
        {"on_chk_AutoShutdown35QK2_toggled", [&] { click(ui.chk_AutoShutdown35QK2); }, {true}},
        {"on_spn_PeakDisplayTime35QK2_valueChanged", [&] { keyUp(ui.spn_PeakDisplayTime35QK2); }, {1}},
        {"on_chk_Vibrator35QK2_clicked", [&] { click(ui.chk_Vibrator35QK2); }, {}},
        {"on_chk_Buzzer35QK2_clicked", [&] { click(ui.chk_Buzzer35QK2); }, {}},
        {"on_spn_AutoShutdown35QK2_valueChanged", [&] { keyUp(ui.spn_AutoShutdown35QK2); }, {1}},
        {"on_chk_AutoPowerSaveTime35QK2_toggled",
         [&] { ui.chk_AutoPowerSaveTime35QK2->setChecked(true); },
         {true}},
        {"on_tbtn_FactoryDefaults35QK2_clicked", [&] { click(ui.tbtn_FactoryDefaults35QK2); }, {}},
        {"on_chk_LiIonBattery35QK2_clicked", [&] { click(ui.chk_LiIonBattery35QK2); }, {}},
        {"on_chk_AutoTara35QK2_clicked", [&] { click(ui.chk_AutoTara35QK2); }, {}},
        {"on_chk_ZeroForce35QK2_clicked", [&] { click(ui.chk_ZeroForce35QK2); }, {}},
        {"on_lne_IdentNumber35QK2_textChanged",
         [&] { typeInto(ui.lne_IdentNumber35QK2, QStringLiteral("7")); },
         {}},
        {"on_chk_SaveData35QK2_clicked", [&] { click(ui.chk_SaveData35QK2); }, {}},
        {"on_cmb_DefaultUnit35QK2_currentIndexChanged",
         [&] { ui.cmb_DefaultUnit35QK2->setCurrentIndex(3); },
         {3}},
        {"on_chk_DefaultUnitActive_toggled", [&] { click(ui.chk_DefaultUnitActive); }, {true}},
        {"on_chk_SelectNm35QK2_toggled", [&] { click(ui.chk_SelectNm35QK2); }, {}},
        {"on_chk_SelectmNm35QK2_toggled", [&] { ui.chk_SelectmNm35QK2->setChecked(true); }, {}},
        {"on_chk_SelectFtLb35QK2_toggled", [&] { click(ui.chk_SelectFtLb35QK2); }, {}},
        {"on_chk_SelectInLb35QK2_toggled", [&] { ui.chk_SelectInLb35QK2->setChecked(true); }, {}},
        // 846 pages.
        {"on_cmb_Extension846_currentIndexChanged", [&] { ui.cmb_Extension846->setCurrentIndex(2); }, {2}},
        {"on_dspn_Extension846_valueChanged", [&] { keyUp(ui.dspn_Extension846); }, {0.01}},
        {"on_cmb_DirectUnit846_currentIndexChanged", [&] { fill(ui.cmb_DirectUnit846); }, {0}},
        {"on_chk_CalibrationDate846_toggled", [&] { click(ui.chk_CalibrationDate846); }, {true}},
        {"on_det_CalibrationDate846_dateChanged",
         [&] { ui.det_CalibrationDate846->setDate(QDate(2024, 2, 29)); },
         {}},
        {"on_chk_AutoShutdown846_toggled", [&] { click(ui.chk_AutoShutdown846); }, {true}},
        {"on_spn_AutoShutdown846_valueChanged", [&] { keyUp(ui.spn_AutoShutdown846); }, {1}},
        {"on_lne_IdentNumber846_textChanged",
         [&] { typeInto(ui.lne_IdentNumber846, QStringLiteral("7")); },
         {}},
        {"on_chk_Password846_toggled", [&] { click(ui.chk_Password846); }, {true}},
        {"on_lne_Password846_textChanged", [&] { typeInto(ui.lne_Password846, QStringLiteral("7")); }, {"7"}},
        {"on_lne_PasswortWorker846_textChanged",
         [&] { typeInto(ui.lne_PasswortWorker846, QStringLiteral("8")); },
         {"8"}},
        {"on_tbtn_FactoryDefaults846_clicked", [&] { click(ui.tbtn_FactoryDefaults846); }, {}},
    };
    for (const auto& c : cases) {
        const QString slot = QString::fromLatin1(c.slot);
        // Example: "on_cmb_MeasMode356_currentIndexChanged" has its last underscore at index 18,
        // so mid(3, 15) gives "cmb_MeasMode356". The last underscore is used because object names
        // contain underscores and the signal names here do not.
        const QString object = slot.mid(3, slot.lastIndexOf(QLatin1Char('_')) - 3);
        // findChild searches all descendants of the window, so a widget anywhere in the form is
        // found by its object name, and a misspelt slot name fails at the assertion.
        QWidget* widget = window.findChild<QWidget*>(object);
        ASSERT_NE(widget, nullptr) << c.slot;
        showPageOf(widget);
        // Clearing the record right before the action makes the counts below belong to that action
        // alone.
        window.reset();
        c.act();
        EXPECT_EQ(window.calls(slot), 1) << c.slot;
        // A total of one catches an action that also reaches a second slot; the list of called
        // slots is printed to show which one.
        EXPECT_EQ(window.totalCalls(), 1)
            << c.slot << ": " << window.calledSlots().join(QLatin1Char(' ')).toStdString();
        // The arguments of the last call are compared as a whole list, so a wrong number of
        // arguments fails as well as a wrong value.
        EXPECT_EQ(window.lastArguments(slot), c.arguments) << c.slot;
    }

    // The list reports the item clicked.
    showPageOf(ui.lst_Messages35QK2);
    // Giving the list as parent inserts the item into it, and the list then owns the item.
    auto* item = new QListWidgetItem(QStringLiteral("E12"), ui.lst_Messages35QK2);
    window.reset();
    // Mouse input for an item view goes to its viewport, and the centre of the item's rectangle
    // hits the item.
    QTest::mouseClick(ui.lst_Messages35QK2->viewport(), Qt::LeftButton, {},
                      ui.lst_Messages35QK2->visualItemRect(item).center());
    EXPECT_EQ(window.calls(QStringLiteral("on_lst_Messages35QK2_itemClicked")), 1);
    EXPECT_EQ(window.totalCalls(), 1);
}

// The check boxes bound to clicked() answer a user's click only.
TEST_F(Wrench356And846PagesTest, ClickedCheckBoxesStaySilentOnSetChecked) {
    for (QCheckBox* box : {ui.chk_Vibrator35QK2, ui.chk_Buzzer35QK2, ui.chk_LiIonBattery35QK2,
                           ui.chk_AutoTara35QK2, ui.chk_ZeroForce35QK2, ui.chk_SaveData35QK2}) {
        // setChecked changes the state without a user click, so it emits toggled but not clicked.
        box->setChecked(true);
    }
    EXPECT_EQ(window.totalCalls(), 0);
}

// A language switch after the main window set item data and appended units.
TEST_F(Wrench356And846PagesTest, RetranslateKeepsItemsDataAndIndexes) {
    // From index 1 on, the data codes differ from the item indexes, so a retranslation that
    // rebuilt the items or reset their data would show at once in the checks below.
    const int unitCodes[] = {0, 4, 1, 2};
    for (int i = 0; i < 4; ++i) {
        ui.cmb_DefaultUnit35QK2->setItemData(i, unitCodes[i]);
    }
    // This combo box holds only items added at run time; after both rounds it must still hold
    // these two, with their texts and data.
    ui.cmb_DirectMeasUnit35QK2->addItem(QStringLiteral("Nm"), 0);
    ui.cmb_DirectMeasUnit35QK2->addItem(QStringLiteral("cNm"), 4);
    ui.cmb_DirectMeasUnit35QK2->setCurrentIndex(1);
    ui.cmb_MeasMode356->setCurrentIndex(1);
    ui.cmb_AutoTaraRange35QK2->setCurrentIndex(5);
    ui.cmb_DefaultUnit35QK2->setCurrentIndex(2);
    ui.cmb_Extension846->setCurrentIndex(2);
    // The record is cleared after the setup calls above, so the final count covers only the two
    // retranslations.
    window.reset();

    // Two rounds make sure a second language switch keeps what the first one kept; the expected
    // counts and indexes are the same in both rounds.
    for (int round = 0; round < 2; ++round) {
        retranslateMainWindowForm(ui, &window);
        // Each combo box is listed with the item count it must keep and the index it must stay on;
        // the counts show that retranslation neither adds nor drops items.
        const struct {
            QComboBox* combo;
            int count;
            int index;
        } combos[] = {
            {ui.cmb_MeasMode356, 2, 1},  {ui.cmb_AutoTaraRange35QK2, 7, 5},  {ui.cmb_DefaultUnit35QK2, 4, 2},
            {ui.cmb_Extension846, 3, 2}, {ui.cmb_DirectMeasUnit35QK2, 2, 1},
        };
        for (const auto& c : combos) {
            EXPECT_EQ(c.combo->count(), c.count) << c.combo->objectName().toStdString();
            EXPECT_EQ(c.combo->currentIndex(), c.index) << c.combo->objectName().toStdString();
        }
        for (int i = 0; i < 4; ++i) {
            // The data stays with each index, so the item texts can follow the language while the
            // codes stay attached.
            EXPECT_EQ(ui.cmb_DefaultUnit35QK2->itemData(i), QVariant(unitCodes[i])) << i;
        }
        EXPECT_EQ(ui.cmb_DefaultUnit35QK2->itemText(2), QStringLiteral("in/lb"));
        EXPECT_EQ(ui.cmb_DirectMeasUnit35QK2->itemText(1), QStringLiteral("cNm"));
        EXPECT_EQ(ui.cmb_DirectMeasUnit35QK2->itemData(1), QVariant(4));
    }
    // Retranslation must reach no slot, although it rewrites the items of combo boxes whose
    // currentIndexChanged is connected by name.
    EXPECT_EQ(window.totalCalls(), 0);
}

}  // namespace
