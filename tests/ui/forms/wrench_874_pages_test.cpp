// The 874 pages of the wrench tab beyond their tables: start state, what a user can type into
// the four-digit fields and the value boxes, fonts, the slots connected by name and a
// language switch after the main window has filled the pages.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

#include "form_fixture.h"
#include "support/wrench_family_pages.h"

namespace {

namespace pages = testsupport::wrenchpages;

// Fixture for the two 874 pages; its helpers put one of them on screen by setting the outer stack,
// the wrench tab and the display stack in turn, because the page counts as shown only when all
// three levels point at it.
class Wrench874PagesTest : public MainWindowFormTest {
protected:
    // Settings page, then the direct settings tab, then the 874 entry of its display stack;
    // leaving any level on another entry keeps the 874 direct page out of view.
    void showDirectPage() {
        ui.stk_QuelvixTabs->setCurrentWidget(ui.SettingsPage);
        ui.tbw_Wrench->setCurrentWidget(ui.tab_DirectSettings);
        ui.stk_DirectSettingsDisplay->setCurrentWidget(ui.wdt_DirectSettingsDisplay874);
    }
    // Same three levels as showDirectPage, ending at the 874 entry of the parameter display stack
    // inside tab_WrenchParameters847Premium as named.
    void showParameterPage() {
        ui.stk_QuelvixTabs->setCurrentWidget(ui.SettingsPage);
        ui.tbw_Wrench->setCurrentWidget(ui.tab_WrenchParameters847Premium);
        ui.stk_WrenchParametersDisplay->setCurrentWidget(ui.wdt_WrenchParametersDisplay874);
    }
    // Selects the whole text of a box or field as a user would before typing over it.
    static void selectAll(QWidget* widget) {
        // Focus first, so Ctrl+A acts as select-all in the focused line edit or spin box and the
        // next typed key replaces the whole entry.
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    }
};

// Each member pointer of ui must be the very object findChild returns for that exact name, so the
// names are checked exactly as the form spells them.
TEST_F(Wrench874PagesTest, OddNamesAsWritten) {
    EXPECT_EQ(ui.lbl_DirectExtensionUnit1874, find<QLabel>("lbl_DirectExtensionUnit1874"));
    EXPECT_EQ(ui.lbl_DirectExtensionUnit2874, find<QLabel>("lbl_DirectExtensionUnit2874"));
    EXPECT_EQ(ui.lbl_SnugPoint874, find<QLabel>("lbl_SnugPoint874"));
    // This label is checked by its untranslated form caption instead of by lookup.
    EXPECT_EQ(ui.lbl_MeasMode874->text(), QStringLiteral("Funktionsmodus"));
    EXPECT_EQ(ui.lbl_IdentNoCaption874, find<QLabel>("lbl_IdentNoCaption874"));
    EXPECT_EQ(ui.lne_IdentNo874, find<QLineEdit>("lne_IdentNo874"));
}

// Both 874 pages sit at index 3 of their stacks and neither is current at start, which is why the
// other tests call the show helpers first.
TEST_F(Wrench874PagesTest, PagesAtIndexThreeAndNotShown) {
    EXPECT_EQ(ui.stk_DirectSettingsDisplay->indexOf(ui.wdt_DirectSettingsDisplay874), 3);
    EXPECT_EQ(ui.stk_WrenchParametersDisplay->indexOf(ui.wdt_WrenchParametersDisplay874), 3);
    EXPECT_NE(ui.stk_DirectSettingsDisplay->currentWidget(), ui.wdt_DirectSettingsDisplay874);
    EXPECT_NE(ui.stk_WrenchParametersDisplay->currentWidget(), ui.wdt_WrenchParametersDisplay874);
}

// Walks every named widget of both pages: only the six listed are disabled, none is hidden, and
// every group box has a frame and no check box of its own.
TEST_F(Wrench874PagesTest, StartState) {
    const QSet<QString> disabled = {
        "dspn_TorqueEvalUpperLimit874",
        "dspn_TorqueEvalLowerLimit874",
        "dspn_AngleEvalUpperLimit874",
        "dspn_AngleEvalLowerLimit874",
        "dspn_Extension874",
        "lne_Password874",
    };
    QSet<QString> found;
    for (QWidget* page : {ui.wdt_DirectSettingsDisplay874, ui.wdt_WrenchParametersDisplay874}) {
        for (QWidget* w : page->findChildren<QWidget*>()) {
            const QString name = w->objectName();
            // Unnamed widgets and Qt's internal qt_ children, such as a spin box's line edit,
            // belong to their widget and not to the form, so they are skipped.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
                continue;
            }
            // isEnabledTo(page) ignores the page's own ancestors, so only a widget disabled on the
            // page or below it is counted.
            if (!w->isEnabledTo(page)) {
                found.insert(name);
            }
            // isHidden rather than isVisible: nothing has been shown yet, so only an explicit hide
            // would fail here.
            EXPECT_FALSE(w->isHidden()) << name;
        }
        for (QGroupBox* group : page->findChildren<QGroupBox*>()) {
            EXPECT_FALSE(group->isFlat()) << group->objectName();
            EXPECT_FALSE(group->isCheckable()) << group->objectName();
        }
    }
    // Compared as sets, so the order in which findChildren meets the widgets does not matter.
    expectSameNames(found, disabled, QStringLiteral("disabled"));

    for (QComboBox* combo : ui.wdt_DirectSettingsDisplay874->findChildren<QComboBox*>()) {
        // The unit combo has no items at all and therefore reports -1; every other combo on the
        // direct page starts at its first item.
        EXPECT_EQ(combo->currentIndex(), combo == ui.cmb_DirectUnit874 ? -1 : 0) << combo->objectName();
    }
    EXPECT_EQ(ui.cmb_DirectUnit874->count(), 0);
    EXPECT_EQ(ui.dspn_TargetAngle874->value(), 0.0);
    for (QCheckBox* box : ui.wdt_WrenchParametersDisplay874->findChildren<QCheckBox*>()) {
        EXPECT_FALSE(box->isChecked()) << box->objectName();
    }
    // Both four-digit fields start empty; the placeholder "0000" is not part of the text.
    EXPECT_TRUE(ui.lne_Password874->text().isEmpty());
    EXPECT_TRUE(ui.lne_IdentNo874->text().isEmpty());
}

// Every spin box on the direct page speeds up while an arrow is held; the two correction modes
// checked here are the ones the typing test relies on.
TEST_F(Wrench874PagesTest, EveryValueBoxIsAccelerated) {
    for (QAbstractSpinBox* box : ui.wdt_DirectSettingsDisplay874->findChildren<QAbstractSpinBox*>()) {
        EXPECT_TRUE(box->isAccelerated()) << box->objectName();
    }
    EXPECT_EQ(ui.dspn_Extension874->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
    EXPECT_EQ(ui.dspn_TargetTorque874->correctionMode(), QAbstractSpinBox::CorrectToNearestValue);
    EXPECT_EQ(ui.dspn_Extension874->correctionMode(), QAbstractSpinBox::CorrectToPreviousValue);
}

// The four-digit fields refuse everything but digits, at most four, and accept fewer.
TEST_F(Wrench874PagesTest, FourDigitFields) {
    showParameterPage();
    showActive();
    // The password field starts disabled, so it is enabled here or the typed keys would never
    // reach it.
    ui.lne_Password874->setEnabled(true);
    for (QLineEdit* edit : {ui.lne_Password874, ui.lne_IdentNo874}) {
        EXPECT_EQ(edit->placeholderText(), QStringLiteral("0000")) << edit->objectName();
        EXPECT_EQ(edit->maxLength(), 4) << edit->objectName();
        EXPECT_EQ(edit->echoMode(), QLineEdit::Normal) << edit->objectName();
        // An empty field already counts as acceptable, so the rule is zero to four digits.
        EXPECT_TRUE(edit->hasAcceptableInput()) << edit->objectName();

        edit->setFocus();
        // Worked case: "1" and "2" go in, "a" is refused, "3" and "4" fill the four places, and
        // "5" is cut off by maxLength, leaving "1234".
        QTest::keyClicks(edit, QStringLiteral("12a345"));
        EXPECT_EQ(edit->text(), QStringLiteral("1234")) << edit->objectName();

        // After clearing, two digits stay as typed and still pass, so a shorter entry is allowed.
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("12"));
        EXPECT_EQ(edit->text(), QStringLiteral("12")) << edit->objectName();
        EXPECT_TRUE(edit->hasAcceptableInput()) << edit->objectName();
    }
}

// Entries typed over the whole box: the target torque corrects a cleared entry to the nearest
// value, the extension box (default correction) goes back to its previous one; a digit that
// would pass the maximum is refused; the target angle keeps whole degrees.
TEST_F(Wrench874PagesTest, WhatAUserCanTypeIntoTheValueBoxes) {
    showDirectPage();
    showActive();

    QDoubleSpinBox* torque = ui.dspn_TargetTorque874;
    torque->setValue(123.4);
    selectAll(torque);
    QTest::keyClick(torque, Qt::Key_Delete);
    QTest::keyClick(torque, Qt::Key_Return);
    // The empty entry is invalid; with CorrectToNearestValue it ends at 0.0 and not at the 123.4
    // set before.
    EXPECT_DOUBLE_EQ(torque->value(), 0.0);

    QDoubleSpinBox* extension = ui.dspn_Extension874;
    // The extension box starts disabled, so it is enabled before the value and keys go in.
    extension->setEnabled(true);
    extension->setValue(123.4);
    selectAll(extension);
    QTest::keyClick(extension, Qt::Key_Delete);
    QTest::keyClick(extension, Qt::Key_Return);
    // CorrectToPreviousValue brings back the 123.4 that was there before the entry was cleared.
    EXPECT_DOUBLE_EQ(extension->value(), 123.4);

    selectAll(torque);
    // Worked case: "6000" is accepted digit by digit, and the fifth "0" would make 60000, above
    // the maximum, so it is refused and the box keeps 6000.
    QTest::keyClicks(torque, QStringLiteral("60000"));
    QTest::keyClick(torque, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(torque->value(), 6000.0);

    ui.dspn_TargetAngle874->setValue(12.6);
    // Set in code to 12.6, it reads back 13.0: the box shows no decimals, so Qt rounds the value
    // to whole degrees.
    EXPECT_DOUBLE_EQ(ui.dspn_TargetAngle874->value(), 13.0);
}

// "10 points" alone draws bold inside the bold groups; "10 points, normal" does not.
TEST_F(Wrench874PagesTest, Fonts) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui.dspn_SnugPoint874, ui.lbl_SnugPoint874, ui.cmb_MeasMode874, ui.lbl_UpperTorqueLimitResult874,
             ui.lbl_LowerAngleLimitResult874, ui.chk_AutoTara874, ui.lbl_IdentNoCaption874}) {
        EXPECT_TRUE(w->font().bold()) << w->objectName();
        // The point size is checked only for this first list; the second list is checked for
        // weight alone.
        EXPECT_EQ(w->font().pointSize(), 10) << w->objectName();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ui.dspn_TargetAngle874, ui.cmb_MeasurementMode874,
                                                      ui.chk_SaveData874, ui.lne_Password874}) {
        EXPECT_FALSE(w->font().bold()) << w->objectName();
    }
    // No font of its own: it takes what Qt gives a widget below its group's style sheet.
    EXPECT_FALSE(ui.lne_IdentNo874->testAttribute(Qt::WA_SetFont));
    // The password field, by contrast, carries a font set on it directly, so the attribute is on.
    EXPECT_TRUE(ui.lne_Password874->testAttribute(Qt::WA_SetFont));
}

// One row per slot connected by name on the two pages.
TEST_F(Wrench874PagesTest, EverySlotIsReachedOnceWithItsArguments) {
    // Each row holds a slot name, an action that imitates the user and the arguments the slot must
    // get; after every action the window's call record must show that slot exactly once and
    // nothing else.
    showActive();
    // An up arrow from the start value of 0 adds one singleStep, so the expected argument is the
    // step itself: 0.1 for torque boxes, 1.0 for angle boxes.
    const auto keyUp = [](QAbstractSpinBox* box) {
        box->setEnabled(true);
        QTest::keyClick(box, Qt::Key_Up);
    };
    // Leaving a box ends its edit.
    const auto leave = [this](QWidget* widget) {
        widget->setEnabled(true);
        widget->setFocus();
        // Focus passes through two widgets that have no editingFinished slot, so the only edit
        // that ends is the one of the box being left.
        ui.cmb_TorqueEvalMode874->setFocus();
        ui.chk_SaveData874->setFocus();
    };
    // Adding the first item to the empty unit combo moves its index from -1 to 0, which is why
    // that row expects 0 with no setCurrentIndex call.
    const struct {
        const char* slot;
        std::function<void()> act;
        QVariantList arguments;
    } cases[] = {
        {"on_dspn_TorqueEvalUpperLimit874_valueChanged",
         [&] { keyUp(ui.dspn_TorqueEvalUpperLimit874); },
         {0.1}},
        {"on_dspn_TorqueEvalLowerLimit874_valueChanged",
         [&] { keyUp(ui.dspn_TorqueEvalLowerLimit874); },
         {0.1}},
        {"on_dspn_SnugPoint874_valueChanged", [&] { keyUp(ui.dspn_SnugPoint874); }, {0.1}},
        {"on_dspn_TargetAngle874_valueChanged", [&] { keyUp(ui.dspn_TargetAngle874); }, {1.0}},
        {"on_dspn_AngleEvalUpperLimit874_valueChanged",
         [&] { keyUp(ui.dspn_AngleEvalUpperLimit874); },
         {1.0}},
        {"on_dspn_AngleEvalLowerLimit874_valueChanged",
         [&] { keyUp(ui.dspn_AngleEvalLowerLimit874); },
         {1.0}},
        {"on_dspn_Extension874_valueChanged", [&] { keyUp(ui.dspn_Extension874); }, {0.1}},
        {"on_dspn_TargetTorque874_valueChanged", [&] { keyUp(ui.dspn_TargetTorque874); }, {0.1}},
        {"on_dspn_TorqueEvalUpperLimit874_editingFinished",
         [&] { leave(ui.dspn_TorqueEvalUpperLimit874); },
         {}},
        {"on_dspn_TorqueEvalLowerLimit874_editingFinished",
         [&] { leave(ui.dspn_TorqueEvalLowerLimit874); },
         {}},
        {"on_dspn_SnugPoint874_editingFinished", [&] { leave(ui.dspn_SnugPoint874); }, {}},
        {"on_dspn_AngleEvalUpperLimit874_editingFinished",
         [&] { leave(ui.dspn_AngleEvalUpperLimit874); },
         {}},
        {"on_dspn_AngleEvalLowerLimit874_editingFinished",
         [&] { leave(ui.dspn_AngleEvalLowerLimit874); },
         {}},
        {"on_dspn_TargetTorque874_editingFinished", [&] { leave(ui.dspn_TargetTorque874); }, {}},
        {"on_lne_IdentNo874_editingFinished",
         [&] { QTest::keyClick(ui.lne_IdentNo874, Qt::Key_Return); },
         {}},
        {"on_cmb_TorqueEvalMode874_currentIndexChanged",
         [&] { ui.cmb_TorqueEvalMode874->setCurrentIndex(1); },
         {1}},
        {"on_cmb_AngleEvalMode874_currentIndexChanged",
         [&] { ui.cmb_AngleEvalMode874->setCurrentIndex(1); },
         {1}},
        {"on_cmb_Extension874_currentIndexChanged", [&] { ui.cmb_Extension874->setCurrentIndex(3); }, {3}},
        {"on_cmb_DirectUnit874_currentIndexChanged",
         [&] { ui.cmb_DirectUnit874->addItem(QStringLiteral("N·m")); },
         {0}},
        {"on_cmb_MeasurementMode874_currentIndexChanged",
         [&] { ui.cmb_MeasurementMode874->setCurrentIndex(1); },
         {1}},
        {"on_cmb_MeasMode874_currentIndexChanged", [&] { ui.cmb_MeasMode874->setCurrentIndex(1); }, {1}},
        {"on_chk_SaveData874_clicked", [&] { QTest::mouseClick(ui.chk_SaveData874, Qt::LeftButton); }, {}},
        {"on_chk_AutoTara874_clicked", [&] { QTest::mouseClick(ui.chk_AutoTara874, Qt::LeftButton); }, {}},
        {"on_tbtn_FactoryDefaults874_clicked",
         [&] { QTest::mouseClick(ui.tbtn_FactoryDefaults874, Qt::LeftButton); },
         {}},
        {"on_chk_Password874_toggled", [&] { ui.chk_Password874->setChecked(true); }, {true}},
        {"on_lne_Password874_textChanged",
         [&] {
             // The field starts disabled; without this the typed "7" would be ignored and the slot
             // never reached.
             ui.lne_Password874->setEnabled(true);
             QTest::keyClicks(ui.lne_Password874, QStringLiteral("7"));
         },
         {}},
        {"on_lne_IdentNo874_textChanged",
         [&] { QTest::keyClicks(ui.lne_IdentNo874, QStringLiteral("7")); },
         {}},
    };
    for (const auto& c : cases) {
        const QString slot = QString::fromLatin1(c.slot);
        // on_<object>_<signal>: show the page that holds the object.
        const QString object = slot.mid(3, slot.lastIndexOf(QLatin1Char('_')) - 3);
        QWidget* widget = window.findChild<QWidget*>(object);
        ASSERT_NE(widget, nullptr) << c.slot;
        // Any widget not under the parameter page is taken to be on the direct page.
        if (ui.wdt_WrenchParametersDisplay874->isAncestorOf(widget)) {
            showParameterPage();
        } else {
            showDirectPage();
        }
        // The record is cleared before each action, so both counts see this row alone; a second
        // slot fired as a side effect fails the total and is listed by name.
        window.reset();
        c.act();
        EXPECT_EQ(window.calls(slot), 1) << c.slot;
        EXPECT_EQ(window.totalCalls(), 1)
            << c.slot << ": " << window.calledSlots().join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(window.lastArguments(slot), c.arguments) << c.slot;
    }
}

// The boxes that take a click stay silent on setChecked; the password box answers both.
TEST_F(Wrench874PagesTest, ClickedAgainstToggled) {
    showParameterPage();
    showActive();
    window.reset();
    // clicked is emitted only on user interaction, so setChecked in code reaches neither slot and
    // the count stays 0.
    ui.chk_SaveData874->setChecked(true);
    ui.chk_AutoTara874->setChecked(true);
    EXPECT_EQ(window.totalCalls(), 0);

    // One click turns the unchecked password box on, so toggled arrives once with true.
    QTest::mouseClick(ui.chk_Password874, Qt::LeftButton);
    EXPECT_EQ(window.calls(QStringLiteral("on_chk_Password874_toggled")), 1);
    EXPECT_EQ(window.lastArguments(QStringLiteral("on_chk_Password874_toggled")), QVariantList{true});
    EXPECT_EQ(window.totalCalls(), 1);
}

// A language switch after the main window has filled the pages.
TEST_F(Wrench874PagesTest, RetranslateKeepsWhatTheMainWindowPutIn) {
    showParameterPage();
    showActive();
    for (QWidget* page : {ui.wdt_DirectSettingsDisplay874, ui.wdt_WrenchParametersDisplay874}) {
        // Both pages are filled through the shared helper first; the lines below then set single
        // values and typed input on top of that.
        pages::overwriteEverything(page);
    }
    ui.cmb_Extension874->setCurrentIndex(3);
    // Two units with data 0 and 4, the second one current, to check that retranslation neither
    // clears nor resets a combo that the form leaves empty.
    ui.cmb_DirectUnit874->addItem(QStringLiteral("N·m"), 0);
    ui.cmb_DirectUnit874->addItem(QStringLiteral("cN·m"), 4);
    ui.cmb_DirectUnit874->setCurrentIndex(1);
    ui.lne_IdentNo874->clear();
    ui.lne_IdentNo874->setFocus();
    // Typed by keys and not by setText, so the field holds real user input.
    QTest::keyClicks(ui.lne_IdentNo874, QStringLiteral("42"));
    ui.lne_Password874->setEnabled(true);
    ui.lne_Password874->setText(QStringLiteral("0815"));
    ui.chk_Password874->setChecked(true);
    const double torque = ui.dspn_TargetTorque874->value();
    // Cleared so that any slot fired by the retranslation shows in the final count.
    window.reset();

    retranslateMainWindowForm(ui, &window);

    // These unit labels go back to the form's "N·m", whatever was written into them before.
    for (QLabel* unit : {ui.lbl_SnugPointUnit874, ui.lbl_DirectTorqueSettingsUnit874}) {
        EXPECT_EQ(unit->text(), QStringLiteral("N·m")) << unit->objectName();
    }
    // These labels end up empty after the retranslation, replacing whatever the fill put into
    // them.
    for (QLabel* value : {ui.lbl_UpperTorqueLimitResult874, ui.lbl_LowerAngleLimitResult874,
                          ui.lbl_TorqueEvalUpperLimitUnit874, ui.lbl_DirectExtensionUnit2874,
                          ui.lbl_FirmwareVersion874, ui.lbl_LoadCounter874, ui.lbl_LoadCounterText874}) {
        EXPECT_TRUE(value->text().isEmpty()) << value->objectName();
    }
    EXPECT_TRUE(ui.tbtn_FactoryDefaults874->text().isEmpty());
    // Expected item counts, in the same order as the combos below; for cmb_DirectUnit874 the 2 is
    // the two added units, so retranslation adds nothing and removes nothing.
    const int counts[] = {2, 2, 4, 2, 2, 2};
    const QComboBox* combos[] = {ui.cmb_TorqueEvalMode874, ui.cmb_AngleEvalMode874,   ui.cmb_Extension874,
                                 ui.cmb_DirectUnit874,     ui.cmb_MeasurementMode874, ui.cmb_MeasMode874};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(combos[i]->count(), counts[i]) << combos[i]->objectName();
    }
    EXPECT_EQ(ui.cmb_Extension874->currentIndex(), 3);
    // Index 3 survives, and its item now reads the form's "Andere" caption.
    EXPECT_EQ(ui.cmb_Extension874->currentText(), QStringLiteral("Andere"));
    EXPECT_EQ(ui.cmb_DirectUnit874->currentIndex(), 1);
    EXPECT_EQ(ui.cmb_DirectUnit874->itemText(1), QStringLiteral("cN·m"));
    EXPECT_EQ(ui.lne_IdentNo874->text(), QStringLiteral("42"));
    EXPECT_EQ(ui.lne_Password874->text(), QStringLiteral("0815"));
    EXPECT_TRUE(ui.lne_Password874->isEnabled());
    EXPECT_TRUE(ui.chk_Password874->isChecked());
    EXPECT_DOUBLE_EQ(ui.dspn_TargetTorque874->value(), torque);
    // No slot fires during the retranslation, even though texts and items change.
    EXPECT_EQ(window.totalCalls(), 0);
}

}  // namespace
