// The 847 pages of the wrench tab beyond their tables: start state, what a user can type,
// fonts, geometry in a large window, the slots connected by name, a language switch with a
// real translation, and the factory-default shortcut.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <functional>
#include <map>

#include "form_fixture.h"
#include "support/recording_translator.h"
#include "support/wrench_family_pages.h"

namespace {

namespace pages = testsupport::wrenchpages;

// Fixture for the two 847 pages. Its helpers bring either page to the front through the outer
// stack, the wrench tab and the inner stack, and they enable a widget before sending it input,
// because a disabled widget ignores mouse and key events.
class Wrench847PagesTest : public MainWindowFormTest {
protected:
    // The outer stack comes first, then the tab that holds the direct stack, then the 847 page
    // within that stack, so the page ends up on screen.
    void showDirectPage() {
        ui.stk_QuelvixTabs->setCurrentWidget(ui.SettingsPage);
        ui.tbw_Wrench->setCurrentWidget(ui.tab_DirectSettings);
        ui.stk_DirectSettingsDisplay->setCurrentWidget(ui.wdt_DirectSettingsDisplay847);
    }
    // The same steps for the parameter page, reached through the tab that holds the parameter
    // stack.
    void showParameterPage() {
        ui.stk_QuelvixTabs->setCurrentWidget(ui.SettingsPage);
        ui.tbw_Wrench->setCurrentWidget(ui.tab_WrenchParameters847Premium);
        ui.stk_WrenchParametersDisplay->setCurrentWidget(ui.wdt_WrenchParametersDisplay847);
    }
    // With no position given, QTest clicks at the centre of the button.
    void click(QAbstractButton* button) {
        button->setEnabled(true);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // One Up key steps the box once by its single step, so a slot receives the start value plus
    // that step.
    void keyUp(QAbstractSpinBox* box) {
        box->setEnabled(true);
        QTest::keyClick(box, Qt::Key_Up);
    }
    void typeInto(QLineEdit* edit, const QString& text) {
        edit->setEnabled(true);
        QTest::keyClicks(edit, text);
    }
};

// Each ui member must be the widget found under its exact object name, odd spellings included,
// because slots connected by name and lookups by name both use these spellings.
TEST_F(Wrench847PagesTest, OddNamesAsWritten) {
    EXPECT_EQ(ui.tbtn_VisibilitySnuckPoint, find<QToolButton>("tbtn_VisibilitySnuckPoint"));
    EXPECT_EQ(ui.lbl_MeasurementMode->text(), QStringLiteral("Funktionsmodus"));
    EXPECT_EQ(ui.lbl_TorqueEvalResultCaption->parentWidget(), ui.grp_AngleEvaluation);
    EXPECT_EQ(ui.lbl_Spacer, find<QLabel>("lbl_Spacer"));
    EXPECT_EQ(ui.label->parentWidget(), ui.grp_Prewarning);
    EXPECT_EQ(ui.tbtn_ClearMessages847, find<QToolButton>("tbtn_ClearMessages847"));
    EXPECT_EQ(ui.toolButttbtn_SetWrenchLanguageEnglish,
              find<QToolButton>("toolButttbtn_SetWrenchLanguageEnglish"));
}

// Example: an item at row 3 with row span 2 covers rows 3 and 4 and fails; an item at row 5, or at
// row 3 with span 1, passes.
TEST_F(Wrench847PagesTest, RowFourOfTheDirectPageStaysEmpty) {
    for (int i = 0; i < ui.gridLayout_4->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        ui.gridLayout_4->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        EXPECT_FALSE(row <= 4 && 4 < row + rowSpan) << "item " << i;
    }
}

// Setup leaves tab 1 current, the direct stack on index 0 and the parameter stack on index 2.
TEST_F(Wrench847PagesTest, StartState) {
    EXPECT_EQ(ui.tbw_Wrench->currentIndex(), 1);
    EXPECT_EQ(ui.stk_DirectSettingsDisplay->currentIndex(), 0);
    EXPECT_EQ(ui.stk_WrenchParametersDisplay->currentIndex(), 2);

    // Disabled exactly these, on both pages.
    const QSet<QString> disabled = {
        "dspn_TorqueEvalUpperLimit",
        "dspn_TorqueEvalLowerLimit",
        "dspn_Extension",
        "dspn_AngleEvalUpperLimit",
        "dspn_AngleEvalLowerLimit",
        "det_CalibrationDate",
        "spn_CalibrationLoads",
        "tbtn_ResetCalibrationCounter",
        "tbtn_ClearMessages847",
        "chk_FlexibleNokConfirmation",
        "spn_AutoShutdown",
        "lne_Password",
    };
    QSet<QString> found;
    for (QWidget* page : {ui.wdt_DirectSettingsDisplay847, ui.wdt_WrenchParametersDisplay847}) {
        for (QWidget* w : page->findChildren<QWidget*>()) {
            // A child counts only if it has a name, is not one of Qt's qt_ inner parts, and is
            // disabled relative to its page.
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")) &&
                !w->isEnabledTo(page)) {
                found.insert(w->objectName());
            }
            // A named widget that is explicitly hidden fails under its name; qt_ parts and unnamed
            // widgets may be hidden.
            EXPECT_FALSE(w->isHidden() && !w->objectName().startsWith(QLatin1String("qt_")) &&
                         !w->objectName().isEmpty())
                << w->objectName();
        }
    }
    expectSameNames(found, disabled, QStringLiteral("disabled"));

    // The nine visibility buttons and the two lock buttons: checkable, unchecked; the nine
    // show the open lock.
    const char* visibility[] = {
        "tbtn_VisibilityTorqueEval",      "tbtn_VisibilitySnuckPoint",   "tbtn_VisibilityTargetAngle",
        "tbtn_VisibilityMeasurementMode", "tbtn_VisibilityFunctionMode", "tbtn_VisibilityExtension",
        "tbtn_VisibilityTargetTorque",    "tbtn_VisibilityUnit",         "tbtn_VisibilityAngleEval"};
    // The reference image is rendered from the resource at the same 20 by 20 size as the button
    // icons, so the images can be compared pixel by pixel.
    const QImage openLock =
        QIcon(QStringLiteral(":/picture/Pictures/Schloss-auf.svg")).pixmap(20, 20).toImage();
    // If the resource is missing, the reference is null, and the null images of buttons without
    // icons would compare equal to it, so the test stops here instead.
    ASSERT_FALSE(openLock.isNull());
    for (const char* name : visibility) {
        auto* button = find<QToolButton>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isCheckable()) << name;
        EXPECT_FALSE(button->isChecked()) << name;
        EXPECT_EQ(button->icon().pixmap(20, 20).toImage(), openLock) << name;
    }
    // The lock buttons are checkable as well, but no icon is required of them.
    for (QToolButton* button : {ui.tbtn_LockWrench, ui.tbtn_UnlockWrench}) {
        EXPECT_TRUE(button->isCheckable());
        EXPECT_FALSE(button->isChecked());
    }
    // Every check box on the parameter page starts unchecked, whatever its enabled state.
    for (QCheckBox* box : ui.wdt_WrenchParametersDisplay847->findChildren<QCheckBox*>()) {
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    }
}

TEST_F(Wrench847PagesTest, CalibrationDateWithItsCalendar) {
    EXPECT_EQ(ui.det_CalibrationDate->date(), QDate(2019, 1, 1));
    EXPECT_TRUE(ui.det_CalibrationDate->calendarPopup());
    EXPECT_EQ(ui.det_CalibrationDate->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
    // The form sets no display format of its own: the format matches that of a default-constructed
    // QDateEdit in the same locale.
    EXPECT_EQ(ui.det_CalibrationDate->displayFormat(), QDateEdit().displayFormat());
}

TEST_F(Wrench847PagesTest, WhatAUserCanType) {
    showParameterPage();
    showActive();
    // Example: for "12a345", 1 and 2 are kept, a is refused, 3 and 4 fill the four places and 5
    // finds none, which leaves "1234"; the ident number keeps its first 16 characters, "AB-12
    // xy/Z.98765", letters and punctuation included.
    const struct {
        QLineEdit* edit;
        QString typed;
        QString kept;
    } cases[] = {
        {ui.lne_Password, "12a345", "1234"},
        {ui.lne_Password_Adj, "12a345", "1234"},
        {ui.lne_IdentNumber, "AB-12 xy/Z.9876543210", "AB-12 xy/Z.98765"},
    };
    for (const auto& c : cases) {
        typeInto(c.edit, c.typed);
        EXPECT_EQ(c.edit->text(), c.kept) << c.edit->objectName();
    }
    EXPECT_EQ(ui.lne_Password->placeholderText(), QStringLiteral("0000"));
    EXPECT_EQ(ui.lne_Password_Adj->placeholderText(), QStringLiteral("0000"));
    // 16 is the number of characters the ident number kept above.
    EXPECT_EQ(ui.lne_IdentNumber->maxLength(), 16);
    EXPECT_EQ(ui.lne_Password->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(ui.spn_AutoShutdown->text(), QStringLiteral("0 min"));
}

// findChildren with QAbstractSpinBox covers integer, double and date boxes alike, so every such
// box on the direct page must be accelerated.
TEST_F(Wrench847PagesTest, EveryDirectBoxIsAccelerated) {
    for (QAbstractSpinBox* box : ui.wdt_DirectSettingsDisplay847->findChildren<QAbstractSpinBox*>()) {
        EXPECT_TRUE(box->isAccelerated()) << box->objectName().toStdString();
    }
    // These two boxes sit on the parameter page and are named one by one.
    EXPECT_TRUE(ui.spn_CalibrationLoads->isAccelerated());
    EXPECT_TRUE(ui.spn_AutoShutdown->isAccelerated());
}

TEST_F(Wrench847PagesTest, FontsThatNameOnlyWhatTheyChange) {
    // The first three checks expect underline, bold and kerning to be off on the widgets named;
    // the fourth pins the password edit to a font family of its own.
    EXPECT_FALSE(ui.lbl_DirectMeasurementMode->font().underline());
    EXPECT_FALSE(ui.lbl_DirectMeasurementMode->font().bold());
    EXPECT_FALSE(ui.spn_Prewarning->font().kerning());
    EXPECT_EQ(ui.lne_Password->font().family(), QStringLiteral("MS Shell Dlg 2"));
    // Point size only: bold inside a bold group.
    for (QWidget* w : std::initializer_list<QWidget*>{ui.lbl_MeasurementMode, ui.cmb_MeasMode847,
                                                      ui.lbl_UpperTorqueLimitResult, ui.chk_ConfirmNok,
                                                      ui.lbl_WrenchLock}) {
        // Both properties are checked per widget, so a widget whose own font drops the group's
        // bold fails under its name.
        EXPECT_TRUE(w->font().bold()) << w->objectName().toStdString();
        EXPECT_EQ(w->font().pointSize(), 10) << w->objectName().toStdString();
    }
}

// In a large window the groups keep their sizes and places; the spacers take the rest.
TEST_F(Wrench847PagesTest, GroupsKeepSizeAndPlaceInALargeWindow) {
    // Each group's origin is mapped into page coordinates, so a shift of any enclosing widget
    // shows as well; the map is keyed by object name, so equal maps mean the same groups with the
    // same rectangles.
    const auto groupGeometry = [](QWidget* page) {
        std::map<QString, QRect> geometry;
        for (QGroupBox* group : page->findChildren<QGroupBox*>()) {
            geometry[group->objectName()] = QRect(group->mapTo(page, QPoint(0, 0)), group->size());
        }
        return geometry;
    };
    showActive();
    for (QWidget* page : {static_cast<QWidget*>(ui.wdt_DirectSettingsDisplay847),
                          static_cast<QWidget*>(ui.wdt_WrenchParametersDisplay847)}) {
        if (page == ui.wdt_DirectSettingsDisplay847) {
            showDirectPage();
        } else {
            showParameterPage();
        }
        // The small window is measured first, then the large one on the same page, each after
        // waiting until the window has taken its size.
        window.resize(1200, 960);
        QTRY_COMPARE(window.size(), QSize(1200, 960));
        const auto small = groupGeometry(page);
        window.resize(1920, 1200);
        QTRY_COMPARE(window.size(), QSize(1920, 1200));
        const auto large = groupGeometry(page);
        // Equal maps mean that no group moved or grew, although the window gained 720 by 240
        // pixels.
        EXPECT_EQ(large, small) << page->objectName().toStdString();
        // At the large size, each group's size also lies within its own minimum and maximum.
        for (QGroupBox* group : page->findChildren<QGroupBox*>()) {
            EXPECT_GE(group->height(), group->minimumHeight()) << group->objectName().toStdString();
            EXPECT_LE(group->height(), group->maximumHeight()) << group->objectName().toStdString();
            EXPECT_GE(group->width(), group->minimumWidth()) << group->objectName().toStdString();
            EXPECT_LE(group->width(), group->maximumWidth()) << group->objectName().toStdString();
        }
    }
    // These are read after the loop with the window at 1920 by 1200; since the groups did not
    // change with the window, the group sizes hold at 1200 by 960 as well.
    EXPECT_EQ(ui.grp_TorqueEvaluation->size(), QSize(381, 165));
    EXPECT_EQ(ui.grp_Prewarning->size(), QSize(382, 50));
    EXPECT_EQ(ui.lst_Messages->width(), 200);
    EXPECT_EQ(ui.tbtn_SetWrenchLanguageItalian->size(), QSize(51, 35));
}

// One row per slot connected by name on the two pages.
TEST_F(Wrench847PagesTest, EverySlotIsReachedOnceWithItsArguments) {
    showActive();
    const auto fill = [](QComboBox* combo) {
        combo->addItem(QStringLiteral("a"));
        combo->addItem(QStringLiteral("b"));
    };
    // A checkable button passes its new checked state to clicked, so clicking an unchecked
    // visibility or lock button reports true.
    const struct {
        const char* slot;
        std::function<void()> act;
        QVariantList arguments;
        // Slots besides the named one that the same action may reach; only the ConfirmNok click
        // has one, its toggled slot.
        int otherCalls;
    } cases[] = {
        {"on_tbtn_MakeAllInvisible_clicked", [&] { click(ui.tbtn_MakeAllInvisible); }, {}, 0},
        {"on_tbtn_MakeAllVisible_clicked", [&] { click(ui.tbtn_MakeAllVisible); }, {}, 0},
        {"on_tbtn_VisibilityTorqueEval_clicked", [&] { click(ui.tbtn_VisibilityTorqueEval); }, {true}, 0},
        {"on_tbtn_VisibilitySnuckPoint_clicked", [&] { click(ui.tbtn_VisibilitySnuckPoint); }, {true}, 0},
        {"on_tbtn_VisibilityTargetAngle_clicked", [&] { click(ui.tbtn_VisibilityTargetAngle); }, {true}, 0},
        {"on_tbtn_VisibilityMeasurementMode_clicked",
         [&] { click(ui.tbtn_VisibilityMeasurementMode); },
         {true},
         0},
        {"on_tbtn_VisibilityFunctionMode_clicked", [&] { click(ui.tbtn_VisibilityFunctionMode); }, {true}, 0},
        {"on_tbtn_VisibilityExtension_clicked", [&] { click(ui.tbtn_VisibilityExtension); }, {true}, 0},
        {"on_tbtn_VisibilityTargetTorque_clicked", [&] { click(ui.tbtn_VisibilityTargetTorque); }, {true}, 0},
        {"on_tbtn_VisibilityUnit_clicked", [&] { click(ui.tbtn_VisibilityUnit); }, {true}, 0},
        {"on_tbtn_VisibilityAngleEval_clicked", [&] { click(ui.tbtn_VisibilityAngleEval); }, {true}, 0},
        {"on_cmb_TorqueEvalMode_currentIndexChanged",
         [&] { ui.cmb_TorqueEvalMode->setCurrentIndex(2); },
         {2},
         0},
        {"on_cmb_MeasurementMode_currentIndexChanged",
         [&] { ui.cmb_MeasurementMode->setCurrentIndex(3); },
         {3},
         0},
        {"on_cmb_MeasMode847_currentIndexChanged", [&] { ui.cmb_MeasMode847->setCurrentIndex(1); }, {1}, 0},
        {"on_cmb_Extension_currentIndexChanged", [&] { ui.cmb_Extension->setCurrentIndex(3); }, {3}, 0},
        {"on_cmb_DirectUnit_currentIndexChanged", [&] { fill(ui.cmb_DirectUnit); }, {0}, 0},
        {"on_cmb_AngleEvalMode_currentIndexChanged",
         [&] { ui.cmb_AngleEvalMode->setCurrentIndex(1); },
         {1},
         0},
        {"on_dspn_TorqueEvalUpperLimit_valueChanged", [&] { keyUp(ui.dspn_TorqueEvalUpperLimit); }, {0.1}, 0},
        {"on_dspn_TorqueEvalLowerLimit_valueChanged", [&] { keyUp(ui.dspn_TorqueEvalLowerLimit); }, {0.1}, 0},
        {"on_dspn_SnugPoint_valueChanged", [&] { keyUp(ui.dspn_SnugPoint); }, {0.1}, 0},
        {"on_dspn_TargetAngle_valueChanged", [&] { keyUp(ui.dspn_TargetAngle); }, {4.0}, 0},
        {"on_dspn_TargetTorque_valueChanged", [&] { keyUp(ui.dspn_TargetTorque); }, {0.1}, 0},
        {"on_dspn_AngleEvalUpperLimit_valueChanged", [&] { keyUp(ui.dspn_AngleEvalUpperLimit); }, {1.0}, 0},
        {"on_dspn_AngleEvalLowerLimit_valueChanged", [&] { keyUp(ui.dspn_AngleEvalLowerLimit); }, {1.0}, 0},
        {"on_dspn_Extension_valueChanged", [&] { keyUp(ui.dspn_Extension); }, {0.5}, 0},
        {"on_dspn_Extension_editingFinished",
         [&] {
             // Leaving the box ends the edit (Return would also re-emit the value).
             ui.dspn_Extension->setEnabled(true);
             // setFocus moves focus at once only in an active window; in an inactive one the box
             // would get focus later, and moving focus on the next line would end no edit.
             ui.dspn_Extension->setFocus();
             ui.cmb_Extension->setFocus();
         },
         {},
         0},
        {"on_spn_Prewarning_valueChanged", [&] { keyUp(ui.spn_Prewarning); }, {81}, 0},
        // Parameter page.
        {"on_chk_OverloadLock_clicked", [&] { click(ui.chk_OverloadLock); }, {}, 0},
        {"on_chk_AutoSave_clicked", [&] { click(ui.chk_AutoSave); }, {}, 0},
        {"on_chk_SaveData_clicked", [&] { click(ui.chk_SaveData); }, {}, 0},
        {"on_chk_FlexibleNokConfirmation_clicked", [&] { click(ui.chk_FlexibleNokConfirmation); }, {}, 0},
        {"on_chk_ConfirmNok_clicked", [&] { click(ui.chk_ConfirmNok); }, {}, 1},
        {"on_chk_ConfirmNok_toggled", [&] { ui.chk_ConfirmNok->setChecked(false); }, {false}, 0},
        {"on_chk_CalibrationDate_toggled", [&] { click(ui.chk_CalibrationDate); }, {true}, 0},
        {"on_chk_CalibrationLoad_toggled", [&] { click(ui.chk_CalibrationLoad); }, {true}, 0},
        {"on_chk_AutoShutdown_toggled", [&] { click(ui.chk_AutoShutdown); }, {true}, 0},
        {"on_chk_Password_toggled", [&] { click(ui.chk_Password); }, {true}, 0},
        {"on_cmb_WrenchLockMode_currentIndexChanged",
         [&] { ui.cmb_WrenchLockMode->setCurrentIndex(2); },
         {2},
         0},
        {"on_cmb_CalibrationLock_currentIndexChanged",
         [&] { ui.cmb_CalibrationLock->setCurrentIndex(1); },
         {1},
         0},
        {"on_cmb_SequenceCorrection_currentIndexChanged",
         [&] { ui.cmb_SequenceCorrection->setCurrentIndex(4); },
         {4},
         0},
        {"on_cmb_SequenceEvaluation_currentIndexChanged",
         [&] { ui.cmb_SequenceEvaluation->setCurrentIndex(1); },
         {1},
         0},
        {"on_cmb_SwitchHeaderRow_currentIndexChanged", [&] { fill(ui.cmb_SwitchHeaderRow); }, {0}, 0},
        {"on_tbtn_LockWrench_clicked", [&] { click(ui.tbtn_LockWrench); }, {true}, 0},
        {"on_tbtn_UnlockWrench_clicked", [&] { click(ui.tbtn_UnlockWrench); }, {true}, 0},
        {"on_tbtn_ResetCalibrationCounter_clicked", [&] { click(ui.tbtn_ResetCalibrationCounter); }, {}, 0},
        {"on_tbtn_ClearMessages847_clicked", [&] { click(ui.tbtn_ClearMessages847); }, {}, 0},
        {"on_tbtn_FactoryDefaults_clicked", [&] { click(ui.tbtn_FactoryDefaults); }, {}, 0},
        {"on_det_CalibrationDate_dateChanged",
         [&] {
             // The date edit starts disabled, so it is enabled first; the new date differs from
             // the start date, so dateChanged fires.
             ui.det_CalibrationDate->setEnabled(true);
             ui.det_CalibrationDate->setDate(QDate(2024, 5, 17));
         },
         {},
         0},
        {"on_spn_CalibrationLoads_valueChanged", [&] { keyUp(ui.spn_CalibrationLoads); }, {1}, 0},
        {"on_spn_AutoShutdown_valueChanged", [&] { keyUp(ui.spn_AutoShutdown); }, {1}, 0},
        {"on_lne_Password_textChanged", [&] { typeInto(ui.lne_Password, QStringLiteral("7")); }, {}, 0},
        {"on_lne_Password_editingFinished",
         [&] {
             ui.lne_Password->setEnabled(true);
             // Return in a line edit emits editingFinished; the password edit starts disabled, so
             // it is enabled first.
             QTest::keyClick(ui.lne_Password, Qt::Key_Return);
         },
         {},
         0},
        {"on_lne_Password_Adj_textChanged",
         [&] { typeInto(ui.lne_Password_Adj, QStringLiteral("7")); },
         {},
         0},
        {"on_lne_Password_Adj_editingFinished",
         [&] { QTest::keyClick(ui.lne_Password_Adj, Qt::Key_Return); },
         {},
         0},
        {"on_lne_IdentNumber_textChanged", [&] { typeInto(ui.lne_IdentNumber, QStringLiteral("K")); }, {}, 0},
    };
    for (const auto& c : cases) {
        const QString slot = QString::fromLatin1(c.slot);
        // on_<object>_<signal>: show the page that holds the object.
        const QString object = slot.mid(3, slot.lastIndexOf(QLatin1Char('_')) - 3);
        // Example: "on_lne_Password_Adj_textChanged" keeps its inner underscore and yields
        // "lne_Password_Adj", since only the last underscore sets off the signal.
        QWidget* widget = window.findChild<QWidget*>(object);
        ASSERT_NE(widget, nullptr) << c.slot;
        // Widgets under the parameter page get that page shown; every other widget is taken to be
        // on the direct page.
        if (ui.wdt_WrenchParametersDisplay847->isAncestorOf(widget)) {
            showParameterPage();
        } else {
            showDirectPage();
        }
        window.reset();
        c.act();
        EXPECT_EQ(window.calls(slot), 1) << c.slot;
        // The expected total is the named slot plus the others that the same action may reach; the
        // printed list names every slot that was called.
        EXPECT_EQ(window.totalCalls(), 1 + c.otherCalls)
            << c.slot << ": " << window.calledSlots().join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(window.lastArguments(slot), c.arguments) << c.slot;
    }

    // The list reports the item clicked.
    showParameterPage();
    // Giving the list as parent inserts the item into it, and the list owns it from then on.
    auto* item = new QListWidgetItem(QStringLiteral("E12"), ui.lst_Messages);
    window.reset();
    // Mouse events for an item view go to its viewport, and the centre of the item's rectangle
    // hits the item.
    QTest::mouseClick(ui.lst_Messages->viewport(), Qt::LeftButton, {},
                      ui.lst_Messages->visualItemRect(item).center());
    EXPECT_EQ(window.calls(QStringLiteral("on_lst_Messages_itemClicked")), 1);
    EXPECT_EQ(window.totalCalls(), 1);
    // The expected argument wraps the item pointer as void*, so only the clicked item itself
    // matches.
    EXPECT_EQ(window.lastArguments(QStringLiteral("on_lst_Messages_itemClicked")),
              QVariantList{QVariant::fromValue(static_cast<void*>(item))});
}

// A user click on a check box reaches its clicked() slot; setChecked never does.
TEST_F(Wrench847PagesTest, CheckBoxesThatTakeClicksStaySilentOnSetChecked) {
    showParameterPage();
    showActive();
    // A user click emits both clicked and toggled, so each slot counts one call.
    QTest::mouseClick(ui.chk_ConfirmNok, Qt::LeftButton);
    EXPECT_EQ(window.calls(QStringLiteral("on_chk_ConfirmNok_clicked")), 1);
    EXPECT_EQ(window.calls(QStringLiteral("on_chk_ConfirmNok_toggled")), 1);
    // setChecked(false) emits toggled with the new state but not clicked: toggled rises to 2 with
    // false as its last argument, while clicked stays at 1.
    ui.chk_ConfirmNok->setChecked(false);
    EXPECT_EQ(window.calls(QStringLiteral("on_chk_ConfirmNok_clicked")), 1);
    EXPECT_EQ(window.calls(QStringLiteral("on_chk_ConfirmNok_toggled")), 2);
    EXPECT_EQ(window.lastArguments(QStringLiteral("on_chk_ConfirmNok_toggled")), QVariantList{false});

    // After the clear, the four boxes below are judged on their own; they are connected through
    // clicked only, so setting them from code reaches no slot.
    window.reset();
    for (QCheckBox* box :
         {ui.chk_OverloadLock, ui.chk_AutoSave, ui.chk_SaveData, ui.chk_FlexibleNokConfirmation}) {
        box->setChecked(true);
    }
    EXPECT_EQ(window.totalCalls(), 0);
}

// The language buttons, groups, labels, the tab widget, its tabs and the stacks reach no slot.
TEST_F(Wrench847PagesTest, LanguageButtonsAndContainersReachNoSlot) {
    showParameterPage();
    showActive();
    window.reset();
    for (QToolButton* flag : {ui.tbtn_SetWrenchLanguageGerman, ui.toolButttbtn_SetWrenchLanguageEnglish,
                              ui.tbtn_SetWrenchLanguageFrench, ui.tbtn_SetWrenchLanguageSpanish,
                              ui.tbtn_SetWrenchLanguageItalian}) {
        QTest::mouseClick(flag, Qt::LeftButton);
    }
    // Every group box and label under the settings page is clicked as well, not only those on the
    // 847 pages.
    for (QGroupBox* group : ui.SettingsPage->findChildren<QGroupBox*>()) {
        QTest::mouseClick(group, Qt::LeftButton);
    }
    for (QLabel* label : ui.SettingsPage->findChildren<QLabel*>()) {
        QTest::mouseClick(label, Qt::LeftButton);
    }
    // The tab changes in both directions through code.
    ui.tbw_Wrench->setCurrentIndex(0);
    ui.tbw_Wrench->setCurrentIndex(1);
    // Both stacks are walked from index 4 down to 0, so each ends on its first page.
    for (int i = 4; i >= 0; --i) {
        ui.stk_DirectSettingsDisplay->setCurrentIndex(i);
        ui.stk_WrenchParametersDisplay->setCurrentIndex(i);
    }
    // A real click on the first tab moves the tab widget to index 0 from the 1 set just above.
    QTest::mouseClick(ui.tbw_Wrench->tabBar(), Qt::LeftButton, {},
                      ui.tbw_Wrench->tabBar()->tabRect(0).center());
    EXPECT_EQ(ui.tbw_Wrench->currentIndex(), 0);
    EXPECT_EQ(window.totalCalls(), 0);
}

// A language switch after the main window has filled the pages.
TEST_F(Wrench847PagesTest, RetranslateKeepsWhatTheMainWindowPutIn) {
    // Both pages are filled by the support helper first; the checks below expect retranslation to
    // leave the values that the main window set.
    for (QWidget* page : {ui.wdt_DirectSettingsDisplay847, ui.wdt_WrenchParametersDisplay847}) {
        pages::overwriteEverything(page);
    }
    // Index 3 is chosen in a combo box whose items come from the form, so its text follows the
    // language while the index stays.
    ui.cmb_Extension->setCurrentIndex(3);
    // The appended item becomes index 3, the fourth, so the form supplies the first three;
    // retranslation must keep it with its text and data.
    ui.cmb_TorqueEvalMode->addItem(QStringLiteral("Fenster"), 3);
    ui.cmb_TorqueEvalMode->setCurrentIndex(3);
    ui.lne_IdentNumber->setText(QStringLiteral("WR-0815"));
    // The record is cleared here, so the final count covers the retranslation only.
    window.reset();

    retranslateMainWindowForm(ui, &window);

    // After the switch, these captions hold the form's texts, and the three labels whose form text
    // is empty are empty.
    EXPECT_EQ(ui.lbl_SnugPointUnit->text(), QStringLiteral("N·m"));
    EXPECT_EQ(ui.lbl_DirectTorqueSettingsUnit->text(), QStringLiteral("N·m"));
    EXPECT_EQ(ui.lbl_MaxLoads1_Torque->text(), QStringLiteral("Wert 1 in Nm:"));
    EXPECT_TRUE(ui.lbl_UpperTorqueLimitResult->text().isEmpty());
    EXPECT_TRUE(ui.lbl_FirmwareVersion->text().isEmpty());
    EXPECT_TRUE(ui.lbl_MaxLoads1_Time->text().isEmpty());
    EXPECT_EQ(ui.cmb_Extension->currentIndex(), 3);
    // Index 3 stays current and now shows its item text from the form.
    EXPECT_EQ(ui.cmb_Extension->currentText(), QStringLiteral("Andere"));
    ASSERT_EQ(ui.cmb_TorqueEvalMode->count(), 4);
    EXPECT_EQ(ui.cmb_TorqueEvalMode->currentIndex(), 3);
    EXPECT_EQ(ui.cmb_TorqueEvalMode->itemText(3), QStringLiteral("Fenster"));
    EXPECT_EQ(ui.cmb_TorqueEvalMode->itemData(3), QVariant(3));
    // The form's first item keeps its form text next to the appended one.
    EXPECT_EQ(ui.cmb_TorqueEvalMode->itemText(0), QStringLiteral("Keine Bewertung"));
    // The ident text, the spin box values and the checked state pass through retranslation
    // unchanged.
    EXPECT_EQ(ui.lne_IdentNumber->text(), QStringLiteral("WR-0815"));
    EXPECT_DOUBLE_EQ(ui.dspn_TargetTorque->value(), 50000.0);
    EXPECT_EQ(ui.spn_Prewarning->value(), 90);
    EXPECT_TRUE(ui.tbtn_VisibilityUnit->isChecked());
    EXPECT_EQ(window.totalCalls(), 0);
}

// A translation of the combo items, the input masks and the shortcut takes effect at once.
TEST_F(Wrench847PagesTest, TranslatedMaskItemAndShortcut) {
    // Index 3 is chosen before the switch, so the translated item is the current one.
    ui.cmb_Extension->setCurrentIndex(3);
    testsupport::RecordingTranslator translator;
    const QString context = QStringLiteral("MainWindow");
    translator.setTranslation(context, QStringLiteral("Andere"), QStringLiteral("Other"));
    // Example: the translated mask "00" leaves room for two digits, so typing "1234" below leaves
    // "12".
    translator.setTranslation(context, QStringLiteral("0000"), QStringLiteral("00"));
    translator.setTranslation(context, QStringLiteral("Ctrl+Shift+C"), QStringLiteral("Ctrl+Shift+F"));
    retranslateMainWindowForm(ui, &window);

    EXPECT_EQ(ui.cmb_Extension->currentIndex(), 3);
    // The item text is translated while the current index stays 3.
    EXPECT_EQ(ui.cmb_Extension->itemText(3), QStringLiteral("Other"));

    showParameterPage();
    showActive();
    typeInto(ui.lne_Password, QStringLiteral("1234"));
    EXPECT_EQ(ui.lne_Password->text(), QStringLiteral("12"));

    window.reset();
    // The old key no longer presses the factory-default button.
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(ui.tbtn_FactoryDefaults->isDown());
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    // A shortcut on a QAbstractButton starts an animated click that emits clicked after a short
    // delay, so the count is polled; 20000 ms is only an upper bound for the wait.
    QTRY_COMPARE_WITH_TIMEOUT(window.calls(QStringLiteral("on_tbtn_FactoryDefaults_clicked")), 1, 20000);
    EXPECT_EQ(window.totalCalls(), 1);
}

// The factory-default key works only while its page is shown.
TEST_F(Wrench847PagesTest, FactoryDefaultsShortcutOnlyOnItsPage) {
    showActive();
    // After showActive the outer stack shows the data page, so the factory-default button is not
    // visible.
    ASSERT_EQ(ui.stk_QuelvixTabs->currentWidget(), ui.DataPage);
    window.reset();
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Shortcuts of hidden widgets do not fire, so the key leaves the button up.
    EXPECT_FALSE(ui.tbtn_FactoryDefaults->isDown());

    showParameterPage();
    // Once the parameter page is shown, the same key clicks the button.
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE_WITH_TIMEOUT(window.calls(QStringLiteral("on_tbtn_FactoryDefaults_clicked")), 1, 20000);
    // The button is drawn down during the animated click and comes back up afterwards; the wait
    // lets the click finish before the count of calls is checked.
    QTRY_COMPARE_WITH_TIMEOUT(ui.tbtn_FactoryDefaults->isDown(), false, 20000);
    EXPECT_EQ(window.totalCalls(), 1);
}

}  // namespace
