// The 846 and 35QK2 wrench pages: what their slots do to the page and what Save copies from
// them into the device record. The real window offscreen, the device record put into its real
// state machine as a complete read leaves it; German texts (the test runs under de_DE).

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

#include "ToolbarIcons.h"
#include "app/shell/direct_settings_window.h"
#include "records/QXlib_DevicePresets.h"
#include "records/QXlib_Joint.h"
#include "support/qt_print.h"

namespace {

using directtest::Access;
using directtest::WindowTest;
using testsupport::DeviceRecord;

// The literals below carry ü, ä, €, ÿ and ·, which the source holds as UTF-8; reading them as
// Latin-1 would turn each of these characters into two, so they go through fromUtf8.
QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Types the text into the field one key at a time, as a keyboard delivers it (the key events
// carry any character, not only Latin-1 ones).
void typeText(QLineEdit* field, const QString& text) {
    // Each QChar becomes one press and one release carrying it as the event text, so the field's
    // own key handling (its character filter and the upper-casing of passwords) runs as for
    // typing, which setText would skip.
    for (const QChar character : text) {
        // Key_unknown with a text makes QLineEdit insert that text at the cursor; the release
        // completes the pair and inserts nothing.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(field, &release);
    }
}

// One step on from what the widget shows, so that every call is a change.
void stepOn(QSpinBox* box) {
    // Wraps to the minimum when one more would pass the maximum, so the value always moves as long
    // as minimum and maximum differ; with range 0..60 and value 60 it goes to 0.
    box->setValue(box->value() + 1 <= box->maximum() ? box->value() + 1 : box->minimum());
}
void stepOn(QDoubleSpinBox* box) {
    // The step is a whole 1.0 whatever the decimals shown, with the same wrap to the minimum at
    // the top.
    box->setValue(box->value() + 1 <= box->maximum() ? box->value() + 1 : box->minimum());
}
void stepOn(QComboBox* list) {
    // The modulo wraps the last entry to the first: with three items index 2 goes to 0, and no
    // selection (-1) goes to 0.
    list->setCurrentIndex((list->currentIndex() + 1) % list->count());
}
void stepOn(QLineEdit* field) {
    // Appending one digit always gives a text that differs from the one before.
    field->setText(field->text() + QLatin1Char('1'));
}
void stepOn(QDateEdit* edit) {
    // The date edit's change signal fires for any new day, so one day later counts as an edit.
    edit->setDate(edit->date().addDays(1));
}

// An 846 (type code 19, firmware 5.1.0) whose direct joint is in N·m with the 17.5 mm extension.
DeviceRecord wrench846() {
    // Only the fields the 846 page reads are set: unit 0 is N·m, and 17.5 matches the first entry
    // of the extension list.
    DeviceRecord record;
    record.typeCode = 19;
    record.firmware = {5, 1, 0};
    record.deviceType = 0;
    record.direct.unit = 0;
    record.direct.extension = 17.5f;
    return record;
}

// A 35QK2 (type code 24) in Peak mode and N·m.
DeviceRecord wrench35QK2(std::array<uint8_t, 3> firmware = {1, 5, 0}) {
    // The firmware is passed in so that the battery test can show one version below 1.5.0 and one
    // at it.
    DeviceRecord record;
    record.typeCode = 24;
    record.firmware = firmware;
    record.deviceType = 0;
    record.direct.unit = 0;
    // Mode 2 is what function mode index 0 writes back, as the function-mode test checks.
    record.direct.mode = 2;
    return record;
}

class PageTest : public WindowTest {
protected:
    QXlib::QXlib_DevicePresets presets() {
        // The content lock lives until the end of the statement, so the returned presets are a
        // copy taken while the machine cannot change them.
        auto content = window->machine().LockContent();
        return window->machine().get_Device().get_Presets();
    }
    QXlib::QXlib_Joint directJoint() {
        auto content = window->machine().LockContent();
        return window->machine().get_Device().get_DirectJoint();
    }
    // Changes the record as a read would have left it, before the page is written back.
    void editRecord(const std::function<void(QXlib::QXlib_DevicePresets&, QXlib::QXlib_Joint&)>& edit) {
        // The edit gets references into the machine's own device under the lock, so its changes
        // stay in the record that Save later writes into.
        auto content = window->machine().LockContent();
        QXlib::QXlib_Device& device = window->machine().get_Device();
        edit(device.get_Presets(), device.get_DirectJoint());
    }
    // Runs the window's copy from the pages into the device record; tests then read that record
    // through presets() and directJoint().
    void save() { Access::writeBack(*window); }

    // Waits for the refresh that follows an edit: Save becomes usable.
    bool saveEnabledAfterRefresh() {
        // qWaitFor keeps processing events until the button is enabled or 120 s pass, so a refresh
        // that arrives through queued events is still seen.
        QToolButton* saveButton = widget<QToolButton>(QStringLiteral("tbtn_Save"));
        return QTest::qWaitFor([&] { return saveButton->isEnabled(); }, 120000);
    }

    QLineEdit* line(const char* name) { return widget<QLineEdit>(QString::fromLatin1(name)); }
    QCheckBox* box(const char* name) { return widget<QCheckBox>(QString::fromLatin1(name)); }
    QComboBox* combo(const char* name) { return widget<QComboBox>(QString::fromLatin1(name)); }
    QSpinBox* spin(const char* name) { return widget<QSpinBox>(QString::fromLatin1(name)); }

    // Item texts in list order, so a test can compare exactly which units the list offers and in
    // what order.
    QStringList texts(QComboBox* list) {
        QStringList shown;
        for (int i = 0; i < list->count(); ++i) {
            shown << list->itemText(i);
        }
        return shown;
    }
};

// ---- 846 ----------------------------------------------------------------------------------

TEST_F(PageTest, Page846PasswordsTurnUpperCaseAsTypedWithTheCursorAtTheEnd) {
    show(wrench846());
    // Ticking the box is what enables both password fields; the ASSERT below depends on it.
    box("chk_Password846")->setChecked(true);
    for (const char* name : {"lne_Password846", "lne_PasswortWorker846"}) {
        SCOPED_TRACE(name);
        QLineEdit* field = line(name);
        ASSERT_TRUE(field->isEnabled());
        field->setFocus();
        typeText(field, QStringLiteral("ab1c"));
        // Letters are raised as they arrive and the digit stays: "ab1c" becomes "AB1C".
        EXPECT_EQ(field->text(), QStringLiteral("AB1C"));
        // 4 is the end of "AB1C", so upper-casing did not move the cursor back.
        EXPECT_EQ(field->cursorPosition(), 4);
    }
    // Stored as typed: the 846 has no length rule, and no box asks about it.
    typeText(line("lne_Password846"), QStringLiteral("e"));
    save();
    EXPECT_TRUE(presets().password_on);
    EXPECT_EQ(presets().password, "AB1CE");
    // The worker field is stored as the second password.
    EXPECT_EQ(presets().second_password, "AB1C");
}

TEST_F(PageTest, Page846PasswordSwitchedOffEmptiesAndDisablesBothFieldsAndSavesNoPasswords) {
    show(wrench846());
    box("chk_Password846")->setChecked(true);
    typeText(line("lne_Password846"), QStringLiteral("1234"));
    typeText(line("lne_PasswortWorker846"), QStringLiteral("5678"));

    box("chk_Password846")->setChecked(false);
    for (const char* name : {"lne_Password846", "lne_PasswortWorker846"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(line(name)->text().isEmpty());
        EXPECT_FALSE(line(name)->isEnabled());
    }
    // The record is given passwords of its own before Save, so the empty values afterwards show
    // that Save cleared them rather than leaving what the record already held.
    editRecord([](QXlib::QXlib_DevicePresets& p, QXlib::QXlib_Joint&) {
        p.password_on = true;
        p.password = "OLD1";
        p.second_password = "OLD2";
    });
    save();
    EXPECT_FALSE(presets().password_on);
    EXPECT_EQ(presets().password, "");
    EXPECT_EQ(presets().second_password, "");
}

TEST_F(PageTest, Page846CalibrationDateAndAutomaticShutdownFollowTheirBoxes) {
    show(wrench846());
    // Nonzero values first, so that each unticked box shows its effect: the date goes to 0 while
    // days_to_calibration keeps 42, and auto_save goes off with the minutes at 0.
    editRecord([](QXlib::QXlib_DevicePresets& p, QXlib::QXlib_Joint&) {
        p.calibration_date = 1700000000;
        p.days_to_calibration = 42;
        p.auto_save = true;
        p.auto_shutdown_minutes = 15;
    });

    box("chk_CalibrationDate846")->setChecked(false);
    box("chk_AutoShutdown846")->setChecked(false);
    save();
    EXPECT_EQ(presets().calibration_date, 0);
    EXPECT_EQ(presets().days_to_calibration, 42);
    EXPECT_FALSE(presets().auto_save);
    EXPECT_EQ(presets().auto_shutdown_minutes, 0);

    // The date is saved as local midnight of the chosen day, the days counted from today.
    const QDate due = QDate::currentDate().addDays(30);
    box("chk_CalibrationDate846")->setChecked(true);
    widget<QDateEdit>(QStringLiteral("det_CalibrationDate846"))->setDateTime(QDateTime(due, QTime(0, 0)));
    box("chk_AutoShutdown846")->setChecked(true);
    spin("spn_AutoShutdown846")->setValue(20);
    save();
    EXPECT_EQ(presets().calibration_date, QDateTime(due, QTime(0, 0)).toSecsSinceEpoch());
    EXPECT_EQ(presets().days_to_calibration, 30);
    EXPECT_TRUE(presets().auto_save);
    EXPECT_EQ(presets().auto_shutdown_minutes, 20);
}

TEST_F(PageTest, Page846UnitAndExtensionByTheirLists) {
    show(wrench846());
    // Set before the loop so that the "Andere" case and the no-selection case have a length of
    // their own to save, 31.5.
    widget<QDoubleSpinBox>(QStringLiteral("dspn_Extension846"))->setValue(31.5);
    struct Case {
        int unitIndex;
        int unit;
        int extensionIndex;
        float extension;
    };
    // The unit list reads N·m, ft·lb, in·lb; the extension list 17,5, 25,0, Andere.
    for (const Case& c :
         {Case{0, 0, 0, 17.5f}, Case{1, 2, 1, 25.0f}, Case{2, 1, 2, 31.5f}, Case{-1, 0, -1, 31.5f}}) {
        SCOPED_TRACE(c.unitIndex);
        // Reset to values no list yields, so any value Save failed to write would show as 5 or 99.
        editRecord([](QXlib::QXlib_DevicePresets&, QXlib::QXlib_Joint& j) {
            j.unit = 5;
            j.extension = 99.0f;
        });
        combo("cmb_DirectUnit846")->setCurrentIndex(c.unitIndex);
        combo("cmb_Extension846")->setCurrentIndex(c.extensionIndex);
        save();
        EXPECT_EQ(directJoint().unit, c.unit);
        EXPECT_FLOAT_EQ(directJoint().extension, c.extension);
    }
}

TEST_F(PageTest, Page846OtherExtensionOpensTheLengthField) {
    show(wrench846());
    QComboBox* extension = combo("cmb_Extension846");
    auto* length = widget<QDoubleSpinBox>(QStringLiteral("dspn_Extension846"));
    // "Andere" opens the length field and moves the "mm" from the fixed label to the one beside
    // the user's length; a fixed length swaps them back.
    extension->setCurrentIndex(2);
    EXPECT_TRUE(length->isEnabled());
    EXPECT_EQ(widget<QLabel>(QStringLiteral("lbl_DirectExtensionUnit846"))->text(), QString());
    EXPECT_EQ(widget<QLabel>(QStringLiteral("lbl_DirectExtensionUserUnit846"))->text(), QStringLiteral("mm"));
    extension->setCurrentIndex(1);
    EXPECT_FALSE(length->isEnabled());
    EXPECT_EQ(widget<QLabel>(QStringLiteral("lbl_DirectExtensionUnit846"))->text(), QStringLiteral("mm"));
    EXPECT_EQ(widget<QLabel>(QStringLiteral("lbl_DirectExtensionUserUnit846"))->text(), QString());
}

TEST_F(PageTest, Page846IdentNumberKeepsSixteenSingleByteCharacters) {
    show(wrench846());
    // Twenty characters are typed and the field keeps the first sixteen, "Prüfstand-012345".
    typeText(line("lne_IdentNumber846"), u("Prüfstand-0123456789"));
    EXPECT_EQ(line("lne_IdentNumber846")->text(), u("Prüfstand-012345"));
    save();
    // "ü" is one byte on the wrench.
    EXPECT_EQ(presets().ident_number, std::string("Pr\xFC"
                                                  "fstand-012345"));
}

// Characters beyond single bytes are refused where the wrench keeps single bytes; "ÿ" stays as
// typed in a password, since its upper case is not a single byte.
TEST_F(PageTest, SingleByteFieldsRefuseOtherCharacters) {
    show(wrench846());
    box("chk_Password846")->setChecked(true);
    for (const char* name :
         {"lne_IdentNumber846", "lne_Password846", "lne_PasswortWorker846", "lne_IdentNumber35QK2"}) {
        SCOPED_TRACE(name);
        QLineEdit* field = line(name);
        // Enabled by hand because the 35QK2 field need not be enabled while the 846 page is shown,
        // and a disabled field ignores key events.
        field->setEnabled(true);
        field->setText(QStringLiteral("A1"));
        field->setCursorPosition(2);
        // € lies outside Latin-1, so the field refuses it and keeps "A1".
        typeText(field, u("€"));
        EXPECT_EQ(field->text(), QStringLiteral("A1"));
    }
    // The upper case of ÿ, Ÿ, lies outside Latin-1, so the password keeps ÿ as typed instead of
    // raising it.
    typeText(line("lne_Password846"), u("ÿ"));
    EXPECT_EQ(line("lne_Password846")->text(), u("A1ÿ"));
    save();
    // ÿ is stored as the single byte 0xFF.
    EXPECT_EQ(presets().password, std::string("A1\xFF"));
}

TEST_F(PageTest, Page846FillingThePageNeitherMarksNorChangesThePasswords) {
    show(wrench846());
    // With change tracking suppressed, as while the display fills the page, the edits below
    // neither mark the settings nor raise the password letters, so "ab12" stays lower case.
    Access::suppressChangeTracking(*window) = true;
    box("chk_Password846")->setChecked(true);
    line("lne_Password846")->setText(QStringLiteral("ab12"));
    line("lne_PasswortWorker846")->setText(QStringLiteral("cd34"));
    line("lne_IdentNumber846")->setText(QStringLiteral("X1"));
    combo("cmb_DirectUnit846")->setCurrentIndex(1);
    EXPECT_FALSE(Access::wrenchSettingsModified(*window));
    Access::suppressChangeTracking(*window) = false;
    EXPECT_EQ(line("lne_Password846")->text(), QStringLiteral("ab12"));
    EXPECT_EQ(line("lne_PasswortWorker846")->text(), QStringLiteral("cd34"));
}

// ---- change tracking ----------------------------------------------------------------------

struct Edit {
    // Label for SCOPED_TRACE, so a failure names the widget whose edit was missed.
    const char* what;
    std::function<void()> apply;
};

TEST_F(PageTest, EveryEditOfBothPagesEnablesSave) {
    // Each factory returns a lambda that captures the name pointer; the names are string literals,
    // so the pointers stay valid for the whole test.
    auto spinEdit = [this](const char* name) { return [this, name]() { stepOn(spin(name)); }; };
    auto listEdit = [this](const char* name) { return [this, name]() { stepOn(combo(name)); }; };
    auto lineEdit = [this](const char* name) { return [this, name]() { stepOn(line(name)); }; };
    auto dateEdit = [this](const char* name) {
        return [this, name]() { stepOn(widget<QDateEdit>(QString::fromLatin1(name))); };
    };
    auto toggle = [this](const char* name) { return [this, name]() { box(name)->toggle(); }; };
    // Also the boxes the page keeps disabled for this wrench.
    auto click = [this](const char* name) {
        return [this, name]() {
            box(name)->setEnabled(true);
            box(name)->click();
        };
    };
    const std::vector<Edit> edits = {
        {"846 unit", listEdit("cmb_DirectUnit846")},
        {"846 length", [this]() { stepOn(widget<QDoubleSpinBox>(QStringLiteral("dspn_Extension846"))); }},
        {"846 ident", lineEdit("lne_IdentNumber846")},
        {"846 shutdown minutes", spinEdit("spn_AutoShutdown846")},
        {"846 calibration date", dateEdit("det_CalibrationDate846")},
        {"846 shutdown box", toggle("chk_AutoShutdown846")},
        {"846 calibration box", toggle("chk_CalibrationDate846")},
        {"846 password box", toggle("chk_Password846")},
        {"846 extension list", listEdit("cmb_Extension846")},
        {"35QK2 default unit", listEdit("cmb_DefaultUnit35QK2")},
        {"35QK2 direct unit", listEdit("cmb_DirectMeasUnit35QK2")},
        {"35QK2 peak time", spinEdit("spn_PeakDisplayTime35QK2")},
        {"35QK2 calibration date", dateEdit("det_CalibrationDate35QK2")},
        {"35QK2 power save time", spinEdit("spn_AutoPowerSave35QK2")},
        {"35QK2 shutdown minutes", spinEdit("spn_AutoShutdown35QK2")},
        {"35QK2 ident", lineEdit("lne_IdentNumber35QK2")},
        {"35QK2 save data", click("chk_SaveData35QK2")},
        {"35QK2 vibrator", click("chk_Vibrator35QK2")},
        {"35QK2 buzzer", click("chk_Buzzer35QK2")},
        {"35QK2 tare", click("chk_AutoTara35QK2")},
        {"35QK2 zero force", click("chk_ZeroForce35QK2")},
        {"35QK2 battery", click("chk_LiIonBattery35QK2")},
        {"35QK2 function mode", listEdit("cmb_MeasMode356")},
        {"35QK2 tare range", listEdit("cmb_AutoTaraRange35QK2")},
        {"35QK2 default unit box", toggle("chk_DefaultUnitActive")},
        {"35QK2 power save box", toggle("chk_AutoPowerSaveTime35QK2")},
        {"35QK2 shutdown box", toggle("chk_AutoShutdown35QK2")},
        {"35QK2 calibration date box", toggle("chk_CalibrationDate35QK2")},
        {"35QK2 calibration load box", toggle("chk_CalibrationLoad35QK2")},
        {"35QK2 unit box", toggle("chk_SelectFtLb35QK2")},
    };
    show(wrench846());
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        // Each edit starts from a clean state: the flag cleared, the buttons disabled, and the
        // ASSERT proving Save is off, so only the edit itself can turn Save on.
        Access::clearWrenchSettingsModified(*window);
        window->disableButtons();
        ASSERT_FALSE(widget<QToolButton>(QStringLiteral("tbtn_Save"))->isEnabled());
        edit.apply();
        // Waits, because Save is enabled by the refresh that follows the edit and not at the
        // moment of the edit.
        EXPECT_TRUE(saveEnabledAfterRefresh());
    }
    // The same edits while the display fills the pages count as nothing.
    Access::clearWrenchSettingsModified(*window);
    // The second pass repeats every edit; each stepOn still changes its widget, so a missing mark
    // means the suppression held and not that nothing changed.
    Access::suppressChangeTracking(*window) = true;
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        edit.apply();
        EXPECT_FALSE(Access::wrenchSettingsModified(*window));
    }
    Access::suppressChangeTracking(*window) = false;
}

// ---- 35QK2 --------------------------------------------------------------------------------

class Page35QK2Test : public PageTest {
protected:
    // Checks exactly the boxes named, through the user's toggles.
    void offerUnits(bool nm, bool cnm, bool inlb, bool ftlb) {
        // Switched on first, so that switching the others off never meets the last-unit rule.
        for (const auto& pair :
             {std::make_pair("chk_SelectNm35QK2", nm), std::make_pair("chk_SelectmNm35QK2", cnm),
              std::make_pair("chk_SelectInLb35QK2", inlb), std::make_pair("chk_SelectFtLb35QK2", ftlb)}) {
            // Boxes to be ticked are ticked first, so that unticking the others never tries to
            // remove the last ticked unit, which the page refuses.
            if (pair.second) {
                box(pair.first)->setChecked(true);
            }
        }
        for (const auto& pair :
             {std::make_pair("chk_SelectNm35QK2", nm), std::make_pair("chk_SelectmNm35QK2", cnm),
              std::make_pair("chk_SelectInLb35QK2", inlb), std::make_pair("chk_SelectFtLb35QK2", ftlb)}) {
            // Only now the boxes to be cleared are unticked, while at least one requested unit is
            // already ticked.
            if (!pair.second) {
                box(pair.first)->setChecked(false);
            }
        }
    }
};

TEST_F(Page35QK2Test, UnitBoxesDecideTheDirectUnitsAndTheLockMask) {
    show(wrench35QK2());
    offerUnits(true, true, true, true);
    EXPECT_EQ(texts(combo("cmb_DirectMeasUnit35QK2")),
              QStringList({u("N·m"), u("cN·m"), u("in·lb"), u("ft·lb")}));

    offerUnits(false, false, true, true);
    EXPECT_EQ(texts(combo("cmb_DirectMeasUnit35QK2")), QStringList({u("in·lb"), u("ft·lb")}));
    save();
    // A set bit marks a unit that is switched off: N·m 0x1, cN·m 0x2, in·lb 0x4, ft·lb 0x8. Here
    // N·m and cN·m are off, so the mask is 0x3.
    EXPECT_EQ(presets().unit_bits, 0x3);

    offerUnits(true, false, false, false);
    save();
    EXPECT_EQ(presets().unit_bits, 0x2 | 0x4 | 0x8);
}

TEST_F(Page35QK2Test, TheLastUnitCannotBeSwitchedOff) {
    show(wrench35QK2());
    offerUnits(false, false, false, true);
    // ft·lb is the only ticked unit, so the page keeps its box ticked and the direct list still
    // offers it.
    box("chk_SelectFtLb35QK2")->setChecked(false);
    EXPECT_TRUE(box("chk_SelectFtLb35QK2")->isChecked());
    EXPECT_EQ(texts(combo("cmb_DirectMeasUnit35QK2")), QStringList({u("ft·lb")}));
    save();
    EXPECT_EQ(presets().unit_bits, 0x1 | 0x2 | 0x4);
}

TEST_F(Page35QK2Test, TheDirectUnitStaysWhileItIsOffered) {
    show(wrench35QK2());
    offerUnits(true, true, true, true);
    QComboBox* direct = combo("cmb_DirectMeasUnit35QK2");
    direct->setCurrentIndex(direct->findText(u("in·lb")));
    // Removing cN·m rebuilds the list; in·lb is still offered, so it stays selected and is saved
    // as code 1.
    box("chk_SelectmNm35QK2")->setChecked(false);
    EXPECT_EQ(direct->currentText(), u("in·lb"));
    save();
    EXPECT_EQ(directJoint().unit, 1);
}

TEST_F(Page35QK2Test, TheDirectUnitIsSavedByItsCodeInEveryLanguage) {
    window->languageIndexOfCode(QStringLiteral("es"));
    window->applyLanguage();
    show(wrench35QK2());
    offerUnits(true, true, true, true);
    QComboBox* direct = combo("cmb_DirectMeasUnit35QK2");
    // The Spanish catalogue keeps the keys.
    ASSERT_EQ(texts(direct), QStringList({"Nm", "cNm", "inlb", "ftlb"}));
    direct->setCurrentIndex(direct->findText(QStringLiteral("inlb")));
    save();
    EXPECT_EQ(directJoint().unit, 1);
}

TEST_F(Page35QK2Test, DefaultUnitGoesToThePresetsAndToADirectJointWithoutUnit) {
    show(wrench35QK2());
    QComboBox* defaults = combo("cmb_DefaultUnit35QK2");
    ASSERT_EQ(defaults->itemText(1), QStringLiteral("cNm"));
    struct Case {
        int index;
        int unit;
    };
    // Default-unit index to code: 0 gives 0 (N·m), 1 gives 4 (cN·m), 2 gives 1 (in·lb), 3 gives 2
    // (ft·lb). With no direct unit chosen (-1) the direct joint takes the same code.
    for (const Case& c : {Case{0, 0}, Case{1, 4}, Case{2, 1}, Case{3, 2}}) {
        SCOPED_TRACE(c.index);
        box("chk_DefaultUnitActive")->setChecked(true);
        defaults->setCurrentIndex(c.index);
        combo("cmb_DirectMeasUnit35QK2")->setCurrentIndex(-1);
        save();
        EXPECT_TRUE(presets().default_unit_on);
        EXPECT_EQ(presets().unit, c.unit);
        EXPECT_EQ(directJoint().unit, c.unit);
    }
    // A chosen direct unit wins over the default unit for the direct joint.
    defaults->setCurrentIndex(1);
    offerUnits(true, true, true, true);
    combo("cmb_DirectMeasUnit35QK2")->setCurrentIndex(3);
    box("chk_DefaultUnitActive")->setChecked(false);
    save();
    EXPECT_FALSE(presets().default_unit_on);
    // With the box unticked, the default unit still saves its code, 4 for cN·m, while the chosen
    // direct unit ft·lb gives the joint code 2.
    EXPECT_EQ(presets().unit, 4);
    EXPECT_EQ(directJoint().unit, 2);
}

TEST_F(Page35QK2Test, BatteryModeIsSavedFromFirmware150On) {
    struct Case {
        std::array<uint8_t, 3> firmware;
        bool saved;
    };
    // saved is the resulting field: below 1.5.0 the record's true stays, from 1.5.0 on the
    // unticked box is written as false.
    for (const Case& c : {Case{{1, 4, 9}, true}, Case{{1, 5, 0}, false}}) {
        SCOPED_TRACE(static_cast<int>(c.firmware[2]));
        // A fresh record for each firmware, so the first round's save does not leak into the
        // second.
        show(wrench35QK2(c.firmware));
        editRecord([](QXlib::QXlib_DevicePresets& p, QXlib::QXlib_Joint&) { p.li_ion_battery = true; });
        box("chk_LiIonBattery35QK2")->setChecked(false);
        save();
        EXPECT_EQ(presets().li_ion_battery, c.saved);
    }
}

TEST_F(Page35QK2Test, SwitchedOffTimesKeepTheirValues) {
    show(wrench35QK2());
    // Known values in the record, so that unticking a box can be seen to clear only its flag and
    // leave the number in place.
    editRecord([](QXlib::QXlib_DevicePresets& p, QXlib::QXlib_Joint&) {
        p.auto_save = true;
        p.auto_shutdown_minutes = 12;
        p.auto_power_save = true;
        p.auto_power_save_time = 90;
        p.calibration_loads_setting = 7;
        p.calibration_date = 1700000000;
        p.days_to_calibration = 5;
    });
    box("chk_AutoShutdown35QK2")->setChecked(false);
    // The new minutes are set while the box is off; they reach the record only after the box is
    // ticked again below.
    spin("spn_AutoShutdown35QK2")->setValue(30);
    box("chk_AutoPowerSaveTime35QK2")->setChecked(false);
    spin("spn_AutoPowerSave35QK2")->setValue(60);
    box("chk_CalibrationLoad35QK2")->setChecked(false);
    box("chk_CalibrationDate35QK2")->setChecked(false);
    save();
    const QXlib::QXlib_DevicePresets kept = presets();
    EXPECT_FALSE(kept.auto_save);
    EXPECT_EQ(kept.auto_shutdown_minutes, 12);
    EXPECT_FALSE(kept.auto_power_save);
    EXPECT_EQ(kept.auto_power_save_time, 90);
    EXPECT_FALSE(kept.load_check_on);
    EXPECT_EQ(kept.calibration_loads_setting, 7);
    EXPECT_FALSE(kept.date_check_on);
    EXPECT_EQ(kept.calibration_date, 1700000000);
    EXPECT_EQ(kept.days_to_calibration, 5);

    box("chk_AutoShutdown35QK2")->setChecked(true);
    box("chk_AutoPowerSaveTime35QK2")->setChecked(true);
    save();
    EXPECT_TRUE(presets().auto_save);
    // Ticking the boxes again writes the values entered while they were off: 30 minutes and 60.
    EXPECT_EQ(presets().auto_shutdown_minutes, 30);
    EXPECT_TRUE(presets().auto_power_save);
    EXPECT_EQ(presets().auto_power_save_time, 60);
}

TEST_F(Page35QK2Test, SwitchesRangeAndFunctionModeAreSaved) {
    show(wrench35QK2());
    QComboBox* range = combo("cmb_AutoTaraRange35QK2");
    ASSERT_EQ(range->itemText(6), QStringLiteral("0.78% von MA"));
    // The tare range is saved by its index, 6.
    range->setCurrentIndex(6);
    for (const char* name :
         {"chk_SaveData35QK2", "chk_Vibrator35QK2", "chk_AutoTara35QK2", "chk_ZeroForce35QK2"}) {
        box(name)->setChecked(true);
    }
    box("chk_Buzzer35QK2")->setChecked(false);
    spin("spn_PeakDisplayTime35QK2")->setValue(4);
    line("lne_IdentNumber35QK2")->setText(u("Stand ä1"));
    combo("cmb_MeasMode356")->setCurrentIndex(1);
    save();
    const QXlib::QXlib_DevicePresets saved = presets();
    EXPECT_EQ(saved.auto_tara_range, 6);
    EXPECT_TRUE(saved.save_data);
    EXPECT_TRUE(saved.vibrator);
    EXPECT_TRUE(saved.auto_tara);
    EXPECT_TRUE(saved.zero_force);
    EXPECT_FALSE(saved.buzzer);
    EXPECT_EQ(saved.peak_display_time, 4);
    // ä is the byte 0xE4; the literal is split because "1" is a hex digit and would run into the
    // escape.
    EXPECT_EQ(saved.ident_number, std::string("Stand \xE4"
                                              "1"));
    // Function mode index 1 saves mode 1, and index 0 saves mode 2.
    EXPECT_EQ(directJoint().mode, 1);

    combo("cmb_MeasMode356")->setCurrentIndex(0);
    save();
    EXPECT_EQ(directJoint().mode, 2);
}

TEST_F(Page35QK2Test, CalibrationLoadCounterIsSetByItsButton) {
    show(wrench35QK2());
    auto* button = widget<QToolButton>(QStringLiteral("tbtn_SetCalibrationLoadCounter35QK2"));
    // Disabled first, so the next line alone decides whether the button becomes usable.
    button->setEnabled(false);
    spin("spn_CalibrationLoads35QK2")->setEnabled(true);
    // Changing the interval only enables the button; it marks nothing, as the next check shows.
    spin("spn_CalibrationLoads35QK2")->setValue(spin("spn_CalibrationLoads35QK2")->value() + 3);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(Access::wrenchSettingsModified(*window));
    const int interval = spin("spn_CalibrationLoads35QK2")->value();

    // The button writes the record by itself: no save() runs before the presets are read, yet the
    // restart flag and the interval are there and the settings are marked.
    button->click();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(Access::wrenchSettingsModified(*window));
    EXPECT_TRUE(presets().restart_load_counting);
    EXPECT_EQ(presets().calibration_load_interval, interval);

    // Filling the page enables nothing.
    Access::suppressChangeTracking(*window) = true;
    // A change while the page is being filled leaves the button disabled.
    spin("spn_CalibrationLoads35QK2")->setValue(interval + 1);
    Access::suppressChangeTracking(*window) = false;
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(Page35QK2Test, ASelectedMessageEnablesClearing) {
    show(wrench35QK2());
    auto* messages = widget<QListWidget>(QStringLiteral("lst_Messages35QK2"));
    auto* clear = widget<QToolButton>(QStringLiteral("tbtn_ClearMessages35QK2"));
    messages->addItem(QStringLiteral("Kalibrierung fällig"));
    clear->setEnabled(false);

    QListWidgetItem* item = messages->item(0);
    item->setSelected(false);
    // The signal is emitted by hand; the slot looks at the item's selection, so an unselected item
    // leaves clearing off.
    emit messages->itemClicked(item);
    EXPECT_FALSE(clear->isEnabled());

    item->setSelected(true);
    emit messages->itemClicked(item);
    EXPECT_TRUE(clear->isEnabled());
    // The same cacheKey means the button shows the very trash icon object and not just an
    // equal-looking one.
    EXPECT_EQ(clear->icon().cacheKey(), iconTrash.cacheKey());
}

}  // namespace
