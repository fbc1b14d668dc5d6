// The Ravenquill pages of the wrench tab beyond their tables: start state, stepping, what a
// user can type, the small result fonts, geometry in a large window, the slots connected by
// name, and the factory-default key shared with the 847 parameter page.

#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include "form_fixture.h"

namespace {

class RavenquillPagesTest : public MainWindowFormTest {
protected:
    // The wrench tab on its direct-settings or parameter tab, both family stacks on the given page.
    void showWrenchTab(QWidget* tab, int familyPage) {
        // The outer stack is switched to the settings page first, so the wrench tab widget is on
        // the page that is shown before its tab and family pages are chosen.
        ui.stk_QuelvixTabs->setCurrentWidget(ui.SettingsPage);
        ui.tbw_Wrench->setCurrentWidget(tab);
        // Both family stacks get the same index, so the same family page appears whichever of the
        // two tabs is current. The tests pass 4 for the Ravenquill pages.
        ui.stk_DirectSettingsDisplay->setCurrentIndex(familyPage);
        ui.stk_WrenchParametersDisplay->setCurrentIndex(familyPage);
    }
    void pressFactoryDefaultsKey() {
        // The key is sent to the window rather than to a focused field, so which button reacts
        // depends only on which pages are shown.
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }
};

TEST_F(RavenquillPagesTest, StartState) {
    // Every named child of both pages is walked. Unnamed children and Qt's internal ones (names
    // starting with qt_) are skipped because the form sets nothing on them.
    for (QWidget* page : {ui.wdt_DirectSettingsDisplayRavenquill, ui.wdt_WrenchParametersDisplayRavenquill}) {
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))) {
                continue;
            }
            // isHidden reports only an explicit hide, so this check holds before the window is
            // ever shown, unlike isVisible.
            EXPECT_FALSE(widget->isHidden()) << widget->objectName().toStdString();
            // Only buttons carry a checked state. A non-checkable button also reports false, so
            // this proves that no toggle starts switched on.
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                EXPECT_FALSE(button->isChecked()) << widget->objectName().toStdString();
            }
        }
    }
    // The date edit keeps the form's fixed start date, opens a calendar popup and shows arrows
    // rather than no buttons.
    EXPECT_EQ(ui.det_CalibrationDateRavenquill->date(), QDate(2019, 1, 1));
    EXPECT_TRUE(ui.det_CalibrationDateRavenquill->calendarPopup());
    EXPECT_EQ(ui.det_CalibrationDateRavenquill->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
    // The three locks of the angle rows are plain buttons; the others and the wrench locks toggle.
    EXPECT_FALSE(ui.tbtn_VisibilitySnugPointRavenquill->isCheckable());
    EXPECT_FALSE(ui.tbtn_VisibilityTargetAngleRavenquill->isCheckable());
    EXPECT_FALSE(ui.tbtn_VisibilityAngleEvalRavenquill->isCheckable());
    EXPECT_TRUE(ui.tbtn_VisibilityTorqueEvalRavenquill->isCheckable());
    // The wrench lock toggles, which is why the signal table later feeds its clicked(bool) a true.
    EXPECT_TRUE(ui.tbtn_LockWrenchRavenquill->isCheckable());
}

TEST_F(RavenquillPagesTest, AcceleratedOnlyWhereTheFormSaysSo) {
    // The date edit is listed as a QAbstractSpinBox, its base class, so acceleration is read
    // through the same property for every row.
    const struct {
        QAbstractSpinBox* box;
        bool accelerated;
    } cases[] = {
        {ui.dspn_TargetTorqueRavenquill, true},
        {ui.dspn_DirectTorqueEvalUpperLimitRavenquill, true},
        {ui.dspn_DirectTorqueEvalLowerLimitRavenquill, true},
        {ui.spn_PrewarningRavenquill, true},
        {ui.dspn_SnugPointRavenquill, false},
        {ui.dspn_TargetAngleRavenquill, false},
        {ui.dspn_AngleEvalUpperLimitRavenquill, false},
        {ui.dspn_AngleEvalLowerLimitRavenquill, false},
        {ui.spn_CalibrationLoadsRavenquill, true},
        {ui.spn_AutoShutdownRavenquill, true},
        {ui.det_CalibrationDateRavenquill, false},
    };
    for (const auto& c : cases) {
        // Each failure names the box, so one wrong row in the table is easy to find.
        EXPECT_EQ(c.box->isAccelerated(), c.accelerated) << c.box->objectName().toStdString();
    }
    // The value equals the usual default, but the attribute shows the direction is set on the box
    // itself rather than inherited from its parent.
    EXPECT_EQ(ui.dspn_TargetTorqueRavenquill->layoutDirection(), Qt::LeftToRight);
    EXPECT_TRUE(ui.dspn_TargetTorqueRavenquill->testAttribute(Qt::WA_SetLayoutDirection));
    // Clamped and shown with its suffix.
    ui.spn_AutoShutdownRavenquill->setValue(10000);
    EXPECT_EQ(ui.spn_AutoShutdownRavenquill->text(), QStringLiteral("9999 min"));
    // 1.0 is below the minimum, so the value is clamped up to 3.0.
    ui.dspn_TargetAngleRavenquill->setValue(1.0);
    EXPECT_DOUBLE_EQ(ui.dspn_TargetAngleRavenquill->value(), 3.0);
}

TEST_F(RavenquillPagesTest, PasswordsTakeFourDigitsIdentNumberSixteenCharacters) {
    showActive();
    // Keystrokes need a shown, active window, so the parameter tab is brought up on the Ravenquill
    // page before typing.
    showWrenchTab(ui.tab_WrenchParameters847Premium, 4);
    // A disabled line edit ignores typed keys, so the field is enabled before any typing.
    ui.lne_PasswordRavenquill->setEnabled(true);
    for (QLineEdit* field : {ui.lne_PasswordRavenquill, ui.lne_Password_AdjRavenquill}) {
        // Each mask character '0' allows one digit but does not require it, which limits the field
        // to four digits.
        EXPECT_EQ(field->inputMask(), QStringLiteral("0000")) << field->objectName().toStdString();
        EXPECT_EQ(field->placeholderText(), QStringLiteral("0000")) << field->objectName().toStdString();
        EXPECT_EQ(field->alignment(), Qt::AlignRight | Qt::AlignVCenter) << field->objectName().toStdString();
        field->setFocus();
        // The cursor moves to the start without selecting, so the typed digits fill the mask from
        // its first place.
        field->home(false);
        // Trace: '1' and '2' are taken, 'a' is rejected by the digit mask, '3' and '4' fill the
        // last two places, and '5' finds no place left, which gives "1234".
        QTest::keyClicks(field, QStringLiteral("12a345"));
        EXPECT_EQ(field->text(), QStringLiteral("1234")) << field->objectName().toStdString();
    }
    ui.lne_IdentNumberRavenquill->setFocus();
    // Twenty characters are typed and the field is capped at sixteen: ten letters, "-.#" and "123"
    // fit, while "4567" is dropped.
    QTest::keyClicks(ui.lne_IdentNumberRavenquill, QStringLiteral("ABCDEFGHIJ-.#1234567"));
    EXPECT_EQ(ui.lne_IdentNumberRavenquill->text(), QStringLiteral("ABCDEFGHIJ-.#123"));
}

// The direct page's groups set the weight only and take the page's point size; inside them the
// torque result lines are 8 points, still bold, the other texts 10 points.
TEST_F(RavenquillPagesTest, FontsThatNameOnlyWhatTheyChange) {
    // The page font serves as the reference point size for the groups.
    const QFont page = ui.wdt_DirectSettingsDisplayRavenquill->font();
    for (QGroupBox* group :
         {ui.grp_OperatingModeRavenquill, ui.grp_TorqueSettingsRavenquill, ui.grp_AngleSettingsRavenquill,
          ui.grp_TorqueEvaluationRavenquill, ui.grp_AngleEvaluationRavenquill, ui.grp_PrewarningRavenquill}) {
        EXPECT_TRUE(group->font().bold()) << group->objectName().toStdString();
        // A bold group at the page's own point size shows that the group font changes the weight
        // only.
        EXPECT_EQ(group->font().pointSize(), page.pointSize()) << group->objectName().toStdString();
    }
    for (QLabel* line : {ui.lbl_UpperTorqueLimitResultRavenquill, ui.lbl_LowerTorqueLimitResultRavenquill}) {
        EXPECT_EQ(line->font().pointSize(), 8) << line->objectName().toStdString();
        EXPECT_TRUE(line->font().bold()) << line->objectName().toStdString();
    }
    // The angle result line stays at 10 points, unlike the two torque result lines.
    EXPECT_EQ(ui.lbl_UpperAngleLimitResultRavenquill->font().pointSize(), 10);
    // The ident number sets no font of its own.
    EXPECT_FALSE(ui.lne_IdentNumberRavenquill->testAttribute(Qt::WA_SetFont));
}

TEST_F(RavenquillPagesTest, ExtraHeightGoesBelowThePrewarningGroup) {
    // A large window gives the page spare height, and the test checks where that height ends up.
    window.resize(1920, 1200);
    showWrenchTab(ui.tab_DirectSettings, 4);
    // The tab and page are chosen before the window is shown, so the first layout pass runs with
    // the Ravenquill direct page current.
    showActive();
    const QWidget* page = ui.wdt_DirectSettingsDisplayRavenquill;
    const QRect prewarning = ui.grp_PrewarningRavenquill->geometry();
    // The prewarning group keeps its fixed size. The more than 200 pixels under its bottom show
    // that the spare height goes below it rather than into it.
    EXPECT_EQ(prewarning.size(), QSize(381, 50));
    EXPECT_GT(page->height() - prewarning.bottom(), 200);
    EXPECT_EQ(ui.grp_AngleEvaluationRavenquill->width(), 382);
    // The angle evaluation group may grow, but only within 115 to 200 pixels, so it does not soak
    // up the whole surplus.
    EXPECT_GE(ui.grp_AngleEvaluationRavenquill->height(), 115);
    EXPECT_LE(ui.grp_AngleEvaluationRavenquill->height(), 200);
    // The groups stand in their cells: the operating mode above the torque settings, the angle
    // settings beside it.
    EXPECT_LT(ui.grp_OperatingModeRavenquill->y(), ui.grp_TorqueSettingsRavenquill->y());
    // Each y comparison places the next group lower in the same column: torque settings, then
    // torque evaluation, then prewarning.
    EXPECT_LT(ui.grp_TorqueSettingsRavenquill->y(), ui.grp_TorqueEvaluationRavenquill->y());
    EXPECT_LT(ui.grp_TorqueEvaluationRavenquill->y(), ui.grp_PrewarningRavenquill->y());
    // An equal y puts the angle settings in the row of the operating mode, and a larger x puts it
    // to the right.
    EXPECT_EQ(ui.grp_OperatingModeRavenquill->y(), ui.grp_AngleSettingsRavenquill->y());
    EXPECT_GT(ui.grp_AngleSettingsRavenquill->x(), ui.grp_OperatingModeRavenquill->x());
    // The make-all-invisible button sits above every group.
    EXPECT_LT(ui.tbtn_MakeAllInvisibleRavenquill->y(), ui.grp_OperatingModeRavenquill->y());
}

TEST_F(RavenquillPagesTest, EverySignalTheWindowTakesReachesItsSlot) {
    // The item is created with the list as its parent, so the list owns it and deletes it.
    auto* item = new QListWidgetItem(QStringLiteral("E12"), ui.lst_MessagesRavenquill);
    // An invalid QVariant marks a row whose signal takes no argument.
    const QVariant none;
    const struct {
        const char* object;
        const char* signal;
        QVariant argument;  // invalid: the signal has none
        // The arguments the fixture records for the slot. Rows with QDate and QString signals
        // expect an empty list.
        QVariantList expected;
    } rows[] = {
        // direct page
        {"tbtn_MakeAllInvisibleRavenquill", "clicked()", none, {}},
        {"tbtn_MakeAllVisibleRavenquill", "clicked()", none, {}},
        {"tbtn_VisibilityMeasurementModeRavenquill", "clicked(bool)", QVariant(true), {true}},
        {"tbtn_VisibilityFunctionModeRavenquill", "clicked(bool)", QVariant(true), {true}},
        {"tbtn_VisibilityUnitRavenquill", "clicked(bool)", QVariant(true), {true}},
        {"tbtn_VisibilityTargetTorqueRavenquill", "clicked(bool)", QVariant(true), {true}},
        {"tbtn_VisibilitySnugPointRavenquill", "clicked(bool)", QVariant(false), {false}},
        {"tbtn_VisibilityTorqueEvalRavenquill", "clicked(bool)", QVariant(true), {true}},
        {"cmb_MeasurementModeRavenquill", "currentIndexChanged(int)", QVariant(2), {2}},
        {"cmb_DirectUnitRavenquill", "currentIndexChanged(int)", QVariant(1), {1}},
        {"cmb_TorqueEvalModeRavenquill", "currentIndexChanged(int)", QVariant(1), {1}},
        {"dspn_TargetTorqueRavenquill", "valueChanged(double)", QVariant(12.5), {12.5}},
        {"dspn_TargetTorqueRavenquill", "editingFinished()", none, {}},
        {"dspn_DirectTorqueEvalUpperLimitRavenquill", "valueChanged(double)", QVariant(2.5), {2.5}},
        {"dspn_DirectTorqueEvalUpperLimitRavenquill", "editingFinished()", none, {}},
        {"dspn_DirectTorqueEvalLowerLimitRavenquill", "valueChanged(double)", QVariant(1.5), {1.5}},
        {"dspn_DirectTorqueEvalLowerLimitRavenquill", "editingFinished()", none, {}},
        {"spn_PrewarningRavenquill", "valueChanged(int)", QVariant(70), {70}},
        // parameter page
        {"chk_SaveDataRavenquill", "clicked()", none, {}},
        {"chk_ConfirmNokRavenquill", "clicked()", none, {}},
        {"chk_CalibrationDateRavenquill", "toggled(bool)", QVariant(true), {true}},
        {"chk_CalibrationLoadRavenquill", "toggled(bool)", QVariant(true), {true}},
        {"chk_AutoShutdownRavenquill", "toggled(bool)", QVariant(true), {true}},
        {"chk_PasswordRavenquill", "toggled(bool)", QVariant(true), {true}},
        {"cmb_SequenceEvaluationRavenquill", "currentIndexChanged(int)", QVariant(1), {1}},
        {"cmb_SwitchHeaderRowRavenquill", "currentIndexChanged(int)", QVariant(0), {0}},
        {"tbtn_LockWrenchRavenquill", "clicked(bool)", QVariant(true), {true}},
        {"tbtn_UnlockWrenchRavenquill", "clicked(bool)", QVariant(true), {true}},
        {"tbtn_ResetCalibrationCounterRavenquill", "clicked()", none, {}},
        {"tbtn_ClearMessagesRavenquill", "clicked()", none, {}},
        {"tbtn_FactoryDefaultsRavenquill", "clicked()", none, {}},
        {"det_CalibrationDateRavenquill", "dateChanged(QDate)", QVariant(QDate(2024, 5, 6)), {}},
        {"spn_CalibrationLoadsRavenquill", "valueChanged(int)", QVariant(500), {500}},
        {"spn_AutoShutdownRavenquill", "valueChanged(int)", QVariant(15), {15}},
        {"lne_PasswordRavenquill", "textChanged(QString)", QVariant(QStringLiteral("12")), {}},
        {"lne_PasswordRavenquill", "editingFinished()", none, {}},
        {"lne_Password_AdjRavenquill", "textChanged(QString)", QVariant(QStringLiteral("12")), {}},
        {"lne_Password_AdjRavenquill", "editingFinished()", none, {}},
        {"lne_IdentNumberRavenquill", "textChanged(QString)", QVariant(QStringLiteral("A1")), {}},
    };
    for (const auto& row : rows) {
        // The counts are reset per row, so calls and totalCalls count only this row's emission.
        window.reset();
        QObject* object = find(row.object);
        ASSERT_NE(object, nullptr);
        // indexOfSignal needs the exact signature, such as "clicked(bool)", and returns -1 when it
        // is absent, so a misspelt row stops at the assert.
        const int index = object->metaObject()->indexOfSignal(row.signal);
        ASSERT_GE(index, 0) << row.object << " " << row.signal;
        const QMetaMethod signal = object->metaObject()->method(index);
        QVariant argument = row.argument;
        // Invoking the signal's meta-method emits it. With a direct connection, the slots run
        // before invoke returns, so the counts can be read right away. The argument is passed by
        // its variant's type name and data pointer, and invoke returns false when the type does
        // not fit.
        const bool emitted = argument.isValid()
                                 ? signal.invoke(object, Qt::DirectConnection,
                                                 QGenericArgument(argument.typeName(), argument.constData()))
                                 : signal.invoke(object, Qt::DirectConnection);
        ASSERT_TRUE(emitted) << row.object << " " << row.signal;
        // The slot name is rebuilt as on_<object>_<signal name>. For example,
        // "valueChanged(double)" on dspn_TargetTorqueRavenquill gives
        // on_dspn_TargetTorqueRavenquill_valueChanged.
        const QString signalName = QString::fromLatin1(row.signal).section(QLatin1Char('('), 0, 0);
        const QString slot =
            QStringLiteral("on_") + QString::fromLatin1(row.object) + QLatin1Char('_') + signalName;
        EXPECT_EQ(window.calls(slot), 1) << slot;
        // A total of one shows that no other slot fired, such as one named after a similar widget.
        EXPECT_EQ(window.totalCalls(), 1) << slot;
        EXPECT_EQ(window.lastArguments(slot), row.expected) << slot;
    }
    // The message list hands its item over.
    window.reset();
    // itemClicked is emitted directly with the item. The recorded argument is compared as a raw
    // pointer, so the slot must get this exact item.
    emit ui.lst_MessagesRavenquill->itemClicked(item);
    const QString listSlot = QStringLiteral("on_lst_MessagesRavenquill_itemClicked");
    EXPECT_EQ(window.calls(listSlot), 1);
    EXPECT_EQ(window.totalCalls(), 1);
    EXPECT_EQ(window.lastArguments(listSlot), QVariantList{QVariant::fromValue(static_cast<void*>(item))});
    // The fixture's warning count must stay zero across every emission above.
    EXPECT_EQ(warnings.failures(), 0);
}

// The snug-point lock is not checkable, so a real click reports false.
TEST_F(RavenquillPagesTest, SnugPointLockClickCarriesFalse) {
    // A real click on a non-checkable button emits clicked with its checked state, which is always
    // false.
    ui.tbtn_VisibilitySnugPointRavenquill->click();
    EXPECT_EQ(window.calls(QStringLiteral("on_tbtn_VisibilitySnugPointRavenquill_clicked")), 1);
    EXPECT_EQ(window.lastArguments(QStringLiteral("on_tbtn_VisibilitySnugPointRavenquill_clicked")),
              QVariantList{false});
    // The unit lock is checkable and starts unchecked, so a click turns it on and passes true.
    ui.tbtn_VisibilityUnitRavenquill->click();
    EXPECT_EQ(window.lastArguments(QStringLiteral("on_tbtn_VisibilityUnitRavenquill_clicked")),
              QVariantList{true});
}

TEST_F(RavenquillPagesTest, WidgetsWithoutSlotReachNone) {
    // Each of these widgets is changed as a user would change it. None has a slot named after it,
    // so one check at the end must still find zero calls.
    ui.tbtn_VisibilityAngleEvalRavenquill->click();
    ui.tbtn_VisibilityTargetAngleRavenquill->click();
    ui.cmb_AngleEvalModeRavenquill->setCurrentIndex(2);
    ui.dspn_AngleEvalUpperLimitRavenquill->setValue(5.0);
    ui.dspn_AngleEvalLowerLimitRavenquill->setValue(4.0);
    ui.dspn_SnugPointRavenquill->setValue(3.0);
    ui.dspn_TargetAngleRavenquill->setValue(30.0);
    ui.chk_OverloadLockRavenquill->click();
    ui.chk_AutoSaveRavenquill->click();
    ui.cmb_WrenchLockModeRavenquill->setCurrentIndex(2);
    ui.cmb_SequenceCorrectionRavenquill->setCurrentIndex(3);
    ui.cmb_CalibrationLockRavenquill->setCurrentIndex(1);
    // The five language flags are clicked in turn. Like the widgets above, they have no named
    // slot.
    for (QToolButton* flag : {ui.tbtn_SetLanguageGermanRavenquill, ui.tbtn_SetLanguageEnglishRavenquill,
                              ui.tbtn_SetLanguageFrenchRavenquill, ui.tbtn_SetLanguageSpanishRavenquill,
                              ui.tbtn_SetLanguageItalianRavenquill}) {
        flag->click();
    }
    EXPECT_EQ(window.totalCalls(), 0);
}

// Ctrl+Shift+C clicks the factory-default button of the parameter page that is shown, and
// nothing elsewhere. A case where nothing may happen presses the key first; the page that takes
// the key then gets it once, so one click in total shows the first key reached no button.
TEST_F(RavenquillPagesTest, FactoryDefaultsKeyOnlyOnTheShownParameterPage) {
    showActive();
    const QString ravenquill = QStringLiteral("on_tbtn_FactoryDefaultsRavenquill_clicked");
    const QString family847 = QStringLiteral("on_tbtn_FactoryDefaults_clicked");
    // The shortcut is declared on the Ravenquill button itself.
    EXPECT_EQ(ui.tbtn_FactoryDefaultsRavenquill->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));

    // 847 page shown: only its button.
    window.reset();
    // Family page 0 on the parameter tab shows the 847 page and its factory-default button.
    showWrenchTab(ui.tab_WrenchParameters847Premium, 0);
    pressFactoryDefaultsKey();
    // A shortcut triggers an animated click: the button goes down at once and the click follows on
    // a timer, so the test polls the event loop for up to 20 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(window.calls(family847), 1, 20000);
    // Waiting until the button is up again ends the animated click before the next reset, so its
    // call cannot spill into the next case.
    QTRY_COMPARE_WITH_TIMEOUT(ui.tbtn_FactoryDefaults->isDown(), false, 20000);
    EXPECT_EQ(window.calls(ravenquill), 0);

    // Ravenquill page shown: only its button.
    window.reset();
    showWrenchTab(ui.tab_WrenchParameters847Premium, 4);
    pressFactoryDefaultsKey();
    QTRY_COMPARE_WITH_TIMEOUT(window.calls(ravenquill), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(ui.tbtn_FactoryDefaultsRavenquill->isDown(), false, 20000);
    // A total of one proves that the 847 button did not fire as well.
    EXPECT_EQ(window.totalCalls(), 1);

    // Page 2 shown, then the direct-settings tab: the key reaches neither button.
    const struct {
        QWidget* tab;
        int familyPage;
    } silent[] = {{ui.tab_WrenchParameters847Premium, 2}, {ui.tab_DirectSettings, 4}};
    for (const auto& s : silent) {
        window.reset();
        showWrenchTab(s.tab, s.familyPage);
        pressFactoryDefaultsKey();
        // An animated click sets the button down at once, so a button that is not down right after
        // the key shows that nothing took it.
        EXPECT_FALSE(ui.tbtn_FactoryDefaultsRavenquill->isDown());
        EXPECT_FALSE(ui.tbtn_FactoryDefaults->isDown());
        // The key is pressed again on the Ravenquill page. One call in total then shows that the
        // first press reached no button.
        showWrenchTab(ui.tab_WrenchParameters847Premium, 4);
        pressFactoryDefaultsKey();
        QTRY_COMPARE_WITH_TIMEOUT(window.calls(ravenquill), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(ui.tbtn_FactoryDefaultsRavenquill->isDown(), false, 20000);
        EXPECT_EQ(window.totalCalls(), 1) << s.familyPage;
    }

    // Another tab of the window: neither.
    window.reset();
    // With the start page shown, the wrench tab is off screen, so the key must reach neither
    // button.
    ui.stk_QuelvixTabs->setCurrentWidget(ui.StartPage);
    pressFactoryDefaultsKey();
    EXPECT_FALSE(ui.tbtn_FactoryDefaultsRavenquill->isDown());
    showWrenchTab(ui.tab_WrenchParameters847Premium, 4);
    // As in the loop, a second press on the Ravenquill page must give exactly one call, which
    // shows the first press did nothing.
    pressFactoryDefaultsKey();
    QTRY_COMPARE_WITH_TIMEOUT(window.calls(ravenquill), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(ui.tbtn_FactoryDefaultsRavenquill->isDown(), false, 20000);
    EXPECT_EQ(window.totalCalls(), 1);
}

}  // namespace
