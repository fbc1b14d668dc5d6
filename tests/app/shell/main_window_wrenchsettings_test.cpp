// The wrench's presets, calibration state, maximum loads, header-row setting and status
// messages on the real main window (offscreen): the device record is put into the window's
// state machine as a complete read leaves it, and the displays run as the device-data handling
// runs them, with change tracking suppressed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "direct_settings_window.h"
#include "records/QXlib_DevicePresets.h"
#include "support/modal_dialog_responder.h"

namespace {

using directtest::Access;
using directtest::WindowTest;
using testsupport::DeviceRecord;

using PresetsEdit = std::function<void(QXlib::QXlib_DevicePresets&)>;

// Builds the record of one wrench from its type code and firmware; the device type is 6 for type
// code 3 and 2 for every other code, and all other fields keep DeviceRecord's defaults.
DeviceRecord wrenchOf(int typeCode, std::array<uint8_t, 3> firmware) {
    DeviceRecord record;
    record.typeCode = typeCode;
    record.firmware = firmware;
    record.deviceType = typeCode == 3 ? 6 : 2;
    return record;
}

// Seconds since 1970 of a local moment.
uint secondsOf(const QDate& date, const QTime& time = QTime(12, 0)) {
    // QDateTime without a zone is local time, so the "dd.MM.yyyy hh:mm" texts the tests expect
    // come out the same in any zone the run uses; the cast to uint is exact only from 1970 on,
    // which every date here is.
    return static_cast<uint>(QDateTime(date, time).toSecsSinceEpoch());
}

// Fixture on the real window: put places a record as a read leaves it and edits it under the
// content lock, run wraps one display call as the device-data handling does, and the remaining
// helpers read widgets or the record back by object name.
class WrenchSettings : public WindowTest {
protected:
    // The record in the state machine with the edits of its presets, messages and loads, the
    // stacks on the family's page, and the calibration state shown as after a read.
    void put(const DeviceRecord& record, const PresetsEdit& edit = nullptr,
             const std::function<void(QXlib::QXlib_Device&)>& device = nullptr) {
        // The record goes in first, so the edit callbacks below change what it left rather than
        // being overwritten by it.
        testsupport::putDeviceRecord(window->machine(), record);
        {
            // The lock lasts to the end of this block, so both edits run under it and it is
            // released before the stacks are switched.
            auto content = window->machine().LockContent();
            QXlib::QXlib_Device& d = window->machine().get_Device();
            if (edit) {
                edit(d.get_Presets());
            }
            if (device) {
                device(d);
            }
        }
        // Both stacks go to the family's page, so visibility checks see the widgets a real read
        // would show for this type code.
        const int page = directtest::familyPage(record.typeCode);
        widget<QStackedWidget>(QStringLiteral("stk_DirectSettingsDisplay"))->setCurrentIndex(page);
        widget<QStackedWidget>(QStringLiteral("stk_WrenchParametersDisplay"))->setCurrentIndex(page);
    }
    // Runs one display with change tracking suppressed, as the device-data handling does, and
    // checks right after it that it marked nothing.
    void run(const std::function<void()>& display) {
        // Cleared first, so the check after the display sees only what this display set and not a
        // mark left by an earlier step.
        Access::clearWrenchSettingsModified(*window);
        // The accessor hands back the flag by reference, so this assignment sets the window's own
        // flag.
        Access::suppressChangeTracking(*window) = true;
        display();
        // Fails the test if the display set the modified flag even though change tracking was
        // suppressed.
        EXPECT_FALSE(Access::wrenchSettingsModified(*window))
            << "showing the wrench marked its settings changed";
        // Restored after the check, so later calls in the same test, such as a clear button, track
        // changes again.
        Access::suppressChangeTracking(*window) = false;
    }
    void showCalibration(const DeviceRecord& record, const PresetsEdit& edit = nullptr,
                         const std::function<void(QXlib::QXlib_Device&)>& device = nullptr) {
        put(record, edit, device);
        // true shows the record as for a connected wrench; the tests that pass false expect the
        // labels emptied instead.
        run([this] { window->displayCalibrationState(true); });
    }
    void showMessages(const DeviceRecord& record, const std::map<int, bool>& active) {
        // The message entries are replaced outright: cleared, then one entry per map key with its
        // index equal to the key, so {{0, true}, {1, false}, {5, true}} leaves three entries of
        // which 0 and 5 are active.
        put(record, nullptr, [&](QXlib::QXlib_Device& d) {
            d.get_Messages().entries.clear();
            for (const auto& message : active) {
                QXlib::QXlib_Messages::Entry entry;
                entry.index = message.first;
                entry.active = message.second;
                d.get_Messages().entries[message.first] = entry;
            }
            // Reset so that any later clear request seen by a test comes from a clear, not from an
            // earlier record.
            d.get_Messages().clear_request = false;
        });
        // The messages display runs under the same suppression and no-mark check as every other
        // display.
        run([this] { window->displayWrenchMessages(true); });
    }
    // Item texts from top to bottom; a view with no rows gives an empty list.
    QStringList texts(const char* list) {
        QStringList shown;
        auto* view = widget<QListWidget>(QString::fromLatin1(list));
        for (int row = 0; row < view->count(); ++row) {
            shown << view->item(row)->text();
        }
        return shown;
    }
    // Asserts exactly one item with that exact text, so a missing or doubled name fails here
    // instead of selecting some other row; the ASSERT leaves only this helper, and the calling
    // test goes on.
    void select(const char* list, const QString& text) {
        auto* view = widget<QListWidget>(QString::fromLatin1(list));
        const QList<QListWidgetItem*> found = view->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        found.first()->setSelected(true);
    }
    // A copy of each entry's active flag keyed by code, taken under the lock, so later changes to
    // the record do not alter it.
    std::map<int, bool> recordMessages() {
        auto content = window->machine().LockContent();
        std::map<int, bool> active;
        for (const auto& entry : window->machine().get_Device().get_Messages().entries) {
            active[entry.first] = entry.second.active;
        }
        return active;
    }
    // Read under the lock, like every other access to the record.
    bool clearRequest() {
        auto content = window->machine().LockContent();
        return window->machine().get_Device().get_Messages().clear_request;
    }
    // Each of these looks the widget up by object name through the fixture's widget helper.
    QLabel* label(const char* name) { return widget<QLabel>(QString::fromLatin1(name)); }
    QCheckBox* check(const char* name) { return widget<QCheckBox>(QString::fromLatin1(name)); }
    QComboBox* combo(const char* name) { return widget<QComboBox>(QString::fromLatin1(name)); }
    QLineEdit* line(const char* name) { return widget<QLineEdit>(QString::fromLatin1(name)); }
};

// Taken once from the local current date when the binary starts; every test compares against this
// same value.
const QDate kYesterday = QDate::currentDate().addDays(-1);

// ---- calibration summary -------------------------------------------------------------------

TEST_F(WrenchSettings, CalibrationDateAndLoadsOnTheOverview) {
    // One case: the type code, the calibration presets put in, and the text and style sheet
    // expected on the date label and on the loads label.
    struct Case {
        const char* what;
        int typeCode;
        bool dateActive;
        uint date;
        QString dateText;
        QString dateStyle;
        bool loadsActive;
        uint32_t due;
        uint32_t counted;
        QString loadsText;
        QString loadsStyle;
    };
    const QString red = QStringLiteral("Color: red");
    const QString kein = QStringLiteral("Kein");
    const QDate future = QDate::currentDate().addDays(30);
    // Remaining loads are due minus counted: 5000 - 5000 gives "0" in red, 10 due with 12 counted
    // also shows "0" in red rather than -2, and 50 - 10 gives "40" without colour; a date of 0
    // reads "Kein" without colour even with the check on.
    const Case cases[] = {
        {"yesterday, loads used up", 20, true, secondsOf(kYesterday), kYesterday.toString("dd.MM.yyyy"), red,
         true, 5000, 5000, QStringLiteral("0"), red},
        {"date 0, counter beyond the interval", 20, true, 0, kein, QString(), true, 10, 12,
         QStringLiteral("0"), red},
        {"check off", 20, false, secondsOf(kYesterday), kein, QString(), false, 50, 10, kein, QString()},
        {"future date, loads left", 22, true, secondsOf(future), future.toString("dd.MM.yyyy"), QString(),
         true, 50, 10, QStringLiteral("40"), QString()},
        {"846 never counts loads", 19, false, 0, kein, QString(), true, 10, 10, kein, QString()},
        {"874 never counts loads", 3, false, 0, kein, QString(), true, 10, 10, kein, QString()},
    };
    // Each case right after a wrench whose labels were red.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This read makes both labels red (yesterday's date, 7 of 7 loads used), so each case
        // proves its labels lose the colour rather than never having had it.
        showCalibration(wrenchOf(20, {2, 8, 0}), [](QXlib::QXlib_DevicePresets& p) {
            p.calibration_date = secondsOf(kYesterday);
            p.date_check_on = true;
            p.load_check_on = true;
            p.calibration_due_count = 7;
            p.loads_counted = 7;
        });
        ASSERT_EQ(label("lbl_CalibDate")->styleSheet(), red);
        ASSERT_EQ(label("lbl_CalibLoads")->styleSheet(), red);

        // Firmware 5.1.0 lies at or above every firmware threshold the other tests probe for these
        // type codes, so firmware gating is not what decides these results.
        showCalibration(wrenchOf(c.typeCode, {5, 1, 0}), [&](QXlib::QXlib_DevicePresets& p) {
            p.calibration_date = c.date;
            p.date_check_on = c.dateActive;
            p.load_check_on = c.loadsActive;
            p.calibration_due_count = c.due;
            p.loads_counted = c.counted;
        });
        // For type codes 19 and 3 both labels read "Kein" although the counter has loads due, and
        // the date label reads "Kein" whenever its check is off.
        EXPECT_EQ(label("lbl_CalibDate")->text(), c.dateText);
        EXPECT_EQ(label("lbl_CalibDate")->styleSheet(), c.dateStyle);
        EXPECT_EQ(label("lbl_CalibLoads")->text(), c.loadsText);
        EXPECT_EQ(label("lbl_CalibLoads")->styleSheet(), c.loadsStyle);
        // The caption keeps its text whatever the case.
        EXPECT_EQ(label("lbl_CalibDateText")->text(), QStringLiteral("Kalibrierdatum:"));
    }

    // Without a wrench the labels are emptied and lose their colour.
    run([this] { window->displayCalibrationState(false); });
    // The identification and load-counter labels are emptied too, not only the two calibration
    // labels.
    for (const char* name : {"lbl_CalibDate", "lbl_CalibLoads", "lbl_IdentiNumber", "lbl_LoadCounter"}) {
        EXPECT_TRUE(label(name)->text().isEmpty()) << name;
    }
    // Only the date label's style sheet is checked here.
    EXPECT_TRUE(label("lbl_CalibDate")->styleSheet().isEmpty());
}

// ---- maximum loads -------------------------------------------------------------------------

TEST_F(WrenchSettings, MaximumLoadsFillTheRowsInKeyOrder) {
    // Each row names the same row on three pages, so every load must appear in all three copies.
    const char* const rows[4][3] = {
        {"lbl_MaxLoads1_Time", "lbl_MaxLoads1_Time35QK2", "lbl_MaxLoads1_TimeRavenquill"},
        {"lbl_MaxLoads2_Time", "lbl_MaxLoads2_Time35QK2", "lbl_MaxLoads2_TimeRavenquill"},
        {"lbl_MaxLoads3_Time", "lbl_MaxLoads3_Time35QK2", "lbl_MaxLoads3_TimeRavenquill"},
        {"lbl_MaxLoads4_Time", "lbl_MaxLoads4_Time35QK2", "lbl_MaxLoads4_TimeRavenquill"},
    };
    for (const auto& row : rows) {
        for (const char* name : row) {
            // A marker text, so a row the display does not write can be told from one it cleared.
            label(name)->setText(QStringLiteral("as before"));
        }
    }
    // Two local moments one day apart; the earlier one is the smaller key.
    const uint march = secondsOf(QDate(2024, 3, 7), QTime(9, 5));
    const uint later = secondsOf(QDate(2024, 3, 8), QTime(17, 30));
    // The later load has the smaller key: the key decides the row, not the time.
    showCalibration(wrenchOf(20, {2, 8, 0}), nullptr, [&](QXlib::QXlib_Device& d) {
        // Keys are seconds and values hundredths: -12345 shows as "123.45" without its sign and
        // 700 as "7.00", each followed by three spaces and the local date and time of its key.
        d.get_Loads().entries = {{static_cast<int64_t>(march), -12345}, {static_cast<int64_t>(later), 700}};
    });
    for (const char* name : rows[0]) {
        EXPECT_EQ(label(name)->text(), QStringLiteral("123.45   07.03.2024 09:05")) << name;
    }
    for (const char* name : rows[1]) {
        EXPECT_EQ(label(name)->text(), QStringLiteral("7.00   08.03.2024 17:30")) << name;
    }
    // With two entries only two rows are written; rows three and four keep the marker text.
    for (int row = 2; row < 4; ++row) {
        for (const char* name : rows[row]) {
            EXPECT_EQ(label(name)->text(), QStringLiteral("as before")) << name;
        }
    }

    // More entries than rows: four rows, no more.
    showCalibration(wrenchOf(20, {2, 8, 0}), nullptr, [&](QXlib::QXlib_Device& d) {
        // Six loads one minute apart, with values 100 to 600.
        d.get_Loads().entries.clear();
        for (int i = 0; i < 6; ++i) {
            d.get_Loads().entries[march + 60 * i] = 100 * (i + 1);
        }
    });
    // The fourth key is march + 180 s, that is 09:08, with value 400 shown as "4.00"; the fifth
    // and sixth entries appear in no row.
    EXPECT_EQ(label("lbl_MaxLoads4_Time")->text(), QStringLiteral("4.00   07.03.2024 09:08"));
    // The first row on the Ravenquill page holds the smallest key, so the other pages are filled
    // from the same order.
    EXPECT_EQ(label("lbl_MaxLoads1_TimeRavenquill")->text(), QStringLiteral("1.00   07.03.2024 09:05"));
}

// ---- the 847 page --------------------------------------------------------------------------

TEST_F(WrenchSettings, The847PageFollowsTypeAndFirmware) {
    // One case: type code and firmware, and which of the evaluation, confirm and flexible controls
    // show and the confirm box's text.
    struct Case {
        int typeCode;
        std::array<uint8_t, 3> firmware;
        bool evaluationShown;
        bool confirmShown;
        QString confirmText;
        bool flexibleShown;
    };
    const QString nok = QStringLiteral("NOK Bestätigung ein");
    const QString guided = QStringLiteral("Geführte Korrektur");
    // For type code 20 the evaluation shows from 2.4.0 and the confirm box, as the guided
    // correction, from 2.5.0; for 22 both show at 1.2.9 with the NOK text, and the flexible box
    // joins from 1.3.0.
    const Case cases[] = {
        {20, {2, 3, 9}, false, false, nok, false},  {20, {2, 4, 0}, true, false, nok, false},
        {20, {2, 5, 0}, true, true, guided, false}, {22, {1, 2, 9}, true, true, nok, false},
        {22, {1, 3, 0}, true, true, nok, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typeCode << " " << int(c.firmware[0]) << "."
                                        << int(c.firmware[1]) << "." << int(c.firmware[2]));
        // The two flags differ, so the box's checked state shows which flag it stands for.
        showCalibration(wrenchOf(c.typeCode, c.firmware), [](QXlib::QXlib_DevicePresets& p) {
            p.confirm_nok_extended = true;
            p.confirm_nok = false;
        });
        // isHidden rather than isVisible: the window is never shown in this test, so isVisible
        // would be false for every widget, while isHidden reports the explicit hide.
        EXPECT_EQ(!combo("cmb_SequenceEvaluation")->isHidden(), c.evaluationShown);
        EXPECT_EQ(!label("lbl_SequenceEvaluation")->isHidden(), c.evaluationShown);
        EXPECT_EQ(!check("chk_ConfirmNok")->isHidden(), c.confirmShown);
        EXPECT_EQ(check("chk_ConfirmNok")->text(), c.confirmText);
        EXPECT_EQ(!check("chk_FlexibleNokConfirmation")->isHidden(), c.flexibleShown);
        // The guided correction shows in the box only where the box stands for it.
        EXPECT_EQ(check("chk_ConfirmNok")->isChecked(), c.confirmText == guided);
    }
}

TEST_F(WrenchSettings, The847PageShowsThePresets) {
    // One case: the sequence correction and guided flag, the lock mode, and the texts both combos
    // should show.
    struct Case {
        int correction;
        bool guided;
        int lockMode;
        QString correctionText;
        QString lockModeText;
    };
    // Correction 0, 2 and 3 read "Aus", "Automatisch" and "Sperren"; 1 with the guided flag reads
    // "Geführt"; lock modes 0, 1 and 2 read "Aus", "Ein, Ok" and "Ein, PC".
    const Case cases[] = {
        {2, false, 2, QStringLiteral("Automatisch"), QStringLiteral("Ein, PC")},
        {3, false, 1, QStringLiteral("Sperren"), QStringLiteral("Ein, Ok")},
        {1, true, 0, QStringLiteral("Geführt"), QStringLiteral("Aus")},
        {0, false, 2, QStringLiteral("Aus"), QStringLiteral("Ein, PC")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.correctionText.toStdString());
        showCalibration(
            wrenchOf(22, {1, 4, 0}),
            [&](QXlib::QXlib_DevicePresets& p) {
                // Only the first three fields vary; the rest are the same in every case so each
                // expectation after the case texts holds for all of them.
                p.sequence_correction = c.correction;
                p.confirm_nok_extended = c.guided;
                p.wrench_lock_mode = c.lockMode;
                p.password_on = false;
                p.password = "1234";
                p.second_password = "7315";
                p.auto_shutdown_minutes = 12;
                p.date_check_on = true;
                // A date far in the future, compared as a date on the date field.
                p.calibration_date = secondsOf(QDate(2030, 5, 17));
                p.calibration_due_count = 900;
                p.loads_counted = 100;
                p.calibration_lock = true;
            },
            [](QXlib::QXlib_Device& d) {
                // Lock state 1 is the one that checks the lock button and unchecks the unlock
                // button.
                d.lockState = 1;
                // The load counter sits in the loads record, not in the presets, and shows
                // unchanged on its label.
                d.get_Loads().load_counter = 4711;
            });
        EXPECT_EQ(combo("cmb_SequenceCorrection")->currentText(), c.correctionText);
        EXPECT_EQ(combo("cmb_WrenchLockMode")->currentText(), c.lockModeText);
        EXPECT_TRUE(widget<QToolButton>(QStringLiteral("tbtn_LockWrench"))->isChecked());
        EXPECT_FALSE(widget<QToolButton>(QStringLiteral("tbtn_UnlockWrench"))->isChecked());
        // With password_on false the password field stays empty although a password is set; the
        // second password shows regardless.
        EXPECT_TRUE(line("lne_Password")->text().isEmpty());
        EXPECT_EQ(line("lne_Password_Adj")->text(), QStringLiteral("7315"));
        EXPECT_TRUE(check("chk_AutoShutdown")->isChecked());
        EXPECT_EQ(shown(QStringLiteral("spn_AutoShutdown")), QStringLiteral("12"));
        EXPECT_EQ(widget<QDateEdit>(QStringLiteral("det_CalibrationDate"))->date(), QDate(2030, 5, 17));
        // Shown remaining loads are due minus counted: 900 - 100 = 800.
        EXPECT_EQ(shown(QStringLiteral("spn_CalibrationLoads")), QStringLiteral("800"));
        EXPECT_EQ(label("lbl_LoadCounter")->text(), QStringLiteral("4711"));
        // calibration_lock true shows as "Sperren".
        EXPECT_EQ(combo("cmb_CalibrationLock")->currentText(), QStringLiteral("Sperren"));
    }

    // Unlocked, with the password on: the other button, and the password shown.
    showCalibration(
        wrenchOf(22, {1, 4, 0}),
        [](QXlib::QXlib_DevicePresets& p) {
            p.password_on = true;
            p.password = "1234";
        },
        [](QXlib::QXlib_Device& d) { d.lockState = 2; });
    EXPECT_FALSE(widget<QToolButton>(QStringLiteral("tbtn_LockWrench"))->isChecked());
    EXPECT_TRUE(widget<QToolButton>(QStringLiteral("tbtn_UnlockWrench"))->isChecked());
    EXPECT_EQ(line("lne_Password")->text(), QStringLiteral("1234"));
}

// The wrench's Latin-1 bytes read as Latin-1: a byte above 0x7F is one character, not a
// broken UTF-8 sequence.
TEST_F(WrenchSettings, IdentNumbersReadAsTheWrenchKeepsThem) {
    // One byte 0xFC between ASCII letters; the literal is split so no following character can join
    // the escape.
    const std::string muller(
        "M\xFC"
        "ller");
    // The same byte string is read on four families, each with its own field.
    showCalibration(wrenchOf(20, {2, 8, 0}), [&](QXlib::QXlib_DevicePresets& p) { p.ident_number = muller; });
    // The edit field and the overview label both turn the byte into ü, one character.
    EXPECT_EQ(line("lne_IdentNumber")->text(), QString::fromUtf8("Müller"));
    EXPECT_EQ(label("lbl_IdentiNumber")->text(), QString::fromUtf8("Müller"));

    showCalibration(wrenchOf(96, {1, 3, 0}), [&](QXlib::QXlib_DevicePresets& p) { p.ident_number = muller; });
    EXPECT_EQ(line("lne_IdentNumberRavenquill")->text(), QString::fromUtf8("Müller"));
    showCalibration(wrenchOf(19, {5, 1, 0}), [&](QXlib::QXlib_DevicePresets& p) { p.ident_number = muller; });
    EXPECT_EQ(line("lne_IdentNumber846")->text(), QString::fromUtf8("Müller"));
    showCalibration(wrenchOf(24, {1, 5, 0}), [&](QXlib::QXlib_DevicePresets& p) { p.ident_number = muller; });
    EXPECT_EQ(line("lne_IdentNumber35QK2")->text(), QString::fromUtf8("Müller"));
}

// ---- the other families --------------------------------------------------------------------

TEST_F(WrenchSettings, The846CalibrationGroupNeedsFirmware5) {
    // The same presets for both firmwares, with a date set and its check on and both passwords
    // set.
    const auto calibrated = [](QXlib::QXlib_DevicePresets& p) {
        p.calibration_date = secondsOf(QDate(2030, 1, 2));
        p.date_check_on = true;
        p.password_on = false;
        p.password = "ADMIN";
        p.second_password = "WORK";
    };
    // Below firmware 5.0.0 the group hides, the overview shows "Kein" for date and loads although
    // the date check is on, and both password fields stay empty.
    showCalibration(wrenchOf(19, {4, 9, 9}), calibrated);
    EXPECT_TRUE(widget<QGroupBox>(QStringLiteral("grp_Calibration846"))->isHidden());
    EXPECT_EQ(label("lbl_CalibDate")->text(), QStringLiteral("Kein"));
    EXPECT_EQ(label("lbl_CalibLoads")->text(), QStringLiteral("Kein"));
    EXPECT_TRUE(line("lne_Password846")->text().isEmpty());
    EXPECT_TRUE(line("lne_PasswortWorker846")->text().isEmpty());

    // 5.0.0 exactly is enough: the group shows and the date field is checked, enabled and holds
    // the preset date.
    showCalibration(wrenchOf(19, {5, 0, 0}), calibrated);
    EXPECT_FALSE(widget<QGroupBox>(QStringLiteral("grp_Calibration846"))->isHidden());
    EXPECT_EQ(label("lbl_CalibDate")->text(), QStringLiteral("02.01.2030"));
    EXPECT_TRUE(check("chk_CalibrationDate846")->isChecked());
    EXPECT_TRUE(widget<QDateEdit>(QStringLiteral("det_CalibrationDate846"))->isEnabled());
    EXPECT_EQ(widget<QDateEdit>(QStringLiteral("det_CalibrationDate846"))->date(), QDate(2030, 1, 2));
}

TEST_F(WrenchSettings, The35QK2PageShowsBatteryUnitsAndDefaultUnit) {
    // With these bits the N·m and mN·m boxes come out unchecked and the in-lb and ft-lb boxes
    // checked, and unit 4 reads "cNm" in the combo.
    const auto presets = [](QXlib::QXlib_DevicePresets& p) {
        p.li_ion_battery = true;
        p.unit_bits = 0x3;  // N·m and cN·m not offered
        p.unit = 4;
    };
    // Firmware 1.4.9 hides the battery box; 1.5.0 shows it.
    showCalibration(wrenchOf(24, {1, 4, 9}), presets);
    EXPECT_TRUE(check("chk_LiIonBattery35QK2")->isHidden());

    showCalibration(wrenchOf(24, {1, 5, 0}), presets);
    EXPECT_FALSE(check("chk_LiIonBattery35QK2")->isHidden());
    EXPECT_TRUE(check("chk_LiIonBattery35QK2")->isChecked());
    EXPECT_FALSE(check("chk_SelectNm35QK2")->isChecked());
    EXPECT_FALSE(check("chk_SelectmNm35QK2")->isChecked());
    EXPECT_TRUE(check("chk_SelectInLb35QK2")->isChecked());
    EXPECT_TRUE(check("chk_SelectFtLb35QK2")->isChecked());
    EXPECT_EQ(combo("cmb_DefaultUnit35QK2")->currentText(), QStringLiteral("cNm"));

    // With no bits set the N·m box is checked, and unit 2 reads "ft/lb".
    showCalibration(wrenchOf(24, {1, 5, 0}), [](QXlib::QXlib_DevicePresets& p) {
        p.unit_bits = 0;
        p.unit = 2;
    });
    EXPECT_EQ(combo("cmb_DefaultUnit35QK2")->currentText(), QStringLiteral("ft/lb"));
    EXPECT_TRUE(check("chk_SelectNm35QK2")->isChecked());
}

// The 35QK2 page holds its hidden zero-force and automatic-tare settings as read, so that Save
// gives them back unchanged.
TEST_F(WrenchSettings, The35QK2PageKeepsItsHiddenSettings) {
    // One case: the zero-force flag and the automatic-tare range, which the combo shows as its
    // index.
    struct Case {
        bool zeroForce;
        int taraRange;
    };
    // Ranges 0, 2 and 5 each come out as the combo index of the same number.
    for (const Case& c : {Case{true, 5}, Case{false, 2}, Case{true, 0}}) {
        showCalibration(wrenchOf(24, {1, 5, 0}), [&](QXlib::QXlib_DevicePresets& p) {
            p.zero_force = c.zeroForce;
            p.auto_tara_range = c.taraRange;
        });
        EXPECT_EQ(check("chk_ZeroForce35QK2")->isChecked(), c.zeroForce);
        EXPECT_EQ(combo("cmb_AutoTaraRange35QK2")->currentIndex(), c.taraRange);
    }
}

// The Ravenquill page also shows the hidden settings that Save writes back.
TEST_F(WrenchSettings, TheRavenquillPageKeepsItsHiddenSettings) {
    struct Case {
        bool overloadLock;
        int lockMode;
        bool autoSave;
    };
    // auto_save and confirm_nok_extended are set alike, so both boxes must match the case;
    // sequence correction 2 shows as combo index 3, not as index 2.
    for (const Case& c : {Case{true, 2, true}, Case{false, 1, false}, Case{true, 0, false}}) {
        showCalibration(wrenchOf(96, {1, 3, 0}), [&](QXlib::QXlib_DevicePresets& p) {
            p.overload_lock = c.overloadLock;
            p.wrench_lock_mode = c.lockMode;
            p.auto_save = c.autoSave;
            p.confirm_nok_extended = c.autoSave;
            p.sequence_correction = 2;
        });
        EXPECT_EQ(check("chk_OverloadLockRavenquill")->isChecked(), c.overloadLock);
        EXPECT_EQ(combo("cmb_WrenchLockModeRavenquill")->currentIndex(), c.lockMode);
        EXPECT_EQ(check("chk_AutoSaveRavenquill")->isChecked(), c.autoSave);
        // The Ravenquill confirm box carries the guided text in every case.
        EXPECT_EQ(check("chk_ConfirmNokRavenquill")->text(), QStringLiteral("Geführte Korrektur"));
        EXPECT_EQ(check("chk_ConfirmNokRavenquill")->isChecked(), c.autoSave);
        EXPECT_EQ(combo("cmb_SequenceCorrectionRavenquill")->currentIndex(), 3);
    }
}

// ---- header row ----------------------------------------------------------------------------

TEST_F(WrenchSettings, HeaderRowOnlyWithTheOptionFlag) {
    // The label and combo of the setting on both pages that carry it.
    const char* const shownWidgets[] = {"lbl_SwitchHeaderRow", "lbl_SwitchHeaderRowRavenquill",
                                        "cmb_SwitchHeaderRow", "cmb_SwitchHeaderRowRavenquill"};
    // Index 0 is chosen before the read; data 1 afterwards is that item's data, so a read without
    // the option leaves the selection where it was.
    combo("cmb_SwitchHeaderRow")->setCurrentIndex(0);
    // Option flag 0 hides all four widgets.
    showCalibration(
        wrenchOf(20, {2, 6, 1}), [](QXlib::QXlib_DevicePresets& p) { p.switch_header_row = false; },
        [](QXlib::QXlib_Device& d) { d.set_OptionFlag(0); });
    for (const char* name : shownWidgets) {
        EXPECT_TRUE(widget<QWidget>(QString::fromLatin1(name))->isHidden()) << name;
    }
    EXPECT_EQ(combo("cmb_SwitchHeaderRow")->currentData().toInt(), 1)
        << "the selection changed without the option";

    // Option flag 1 shows them, and switch_header_row false reads "Name des Schraubfalls" on both
    // pages.
    showCalibration(
        wrenchOf(20, {2, 6, 2}), [](QXlib::QXlib_DevicePresets& p) { p.switch_header_row = false; },
        [](QXlib::QXlib_Device& d) { d.set_OptionFlag(1); });
    for (const char* name : shownWidgets) {
        EXPECT_FALSE(widget<QWidget>(QString::fromLatin1(name))->isHidden()) << name;
    }
    EXPECT_EQ(label("lbl_SwitchHeaderRow")->text(), QStringLiteral("Kopfzeileninhalt:"));
    EXPECT_EQ(combo("cmb_SwitchHeaderRow")->currentText(), QStringLiteral("Name des Schraubfalls"));
    EXPECT_EQ(combo("cmb_SwitchHeaderRowRavenquill")->currentText(), QStringLiteral("Name des Schraubfalls"));

    // The language switch refills the combos; they show the wrench's setting again.
    window->applyLanguage();
    EXPECT_EQ(combo("cmb_SwitchHeaderRow")->currentText(), QStringLiteral("Name des Schraubfalls"));
    // Data 0 matches switch_header_row false, the wrench's setting, after the refill.
    EXPECT_EQ(combo("cmb_SwitchHeaderRowRavenquill")->currentData().toInt(), 0);
}

// ---- nothing marked ------------------------------------------------------------------------

TEST_F(WrenchSettings, FillingThePagesMarksNothing) {
    // One case: the type code of the record and the display call to run on it.
    struct Case {
        const char* what;
        int typeCode;
        std::function<void(app_Quelvix&)> display;
    };
    // Yesterday's date is what the per-family displays receive.
    const uint date = secondsOf(kYesterday);
    const Case cases[] = {
        {"calibration state", 20, [](app_Quelvix& w) { w.displayCalibrationState(true); }},
        {"messages", 20, [](app_Quelvix& w) { w.displayWrenchMessages(true); }},
        {"847", 22, [date](app_Quelvix& w) { w.displayWrenchSettings847(date); }},
        {"35QK2", 24, [date](app_Quelvix& w) { w.displayWrenchSettings35QK2(date); }},
        {"846", 19, [date](app_Quelvix& w) { w.displayWrenchSettings846(date); }},
        {"874", 3, [](app_Quelvix& w) { w.displayWrenchSettings874(); }},
        {"Ravenquill", 96, [date](app_Quelvix& w) { w.displayWrenchSettingsRavenquill(date); }},
    };
    // Every field differs from what the page shows at the start.
    const auto everythingOn = [date](QXlib::QXlib_DevicePresets& p) {
        // Chained assignments set every flag on.
        p.save_data = p.auto_save = p.auto_power_save = p.password_on = p.vibrator = true;
        p.buzzer = p.sequence_evaluation = p.confirm_nok = p.flexible_nok_confirmation = true;
        p.calibration_lock = p.overload_lock = p.date_check_on = p.load_check_on = true;
        p.auto_tara = p.li_ion_battery = p.default_unit_on = p.confirm_nok_extended = true;
        p.switch_header_row = false;
        p.wrench_lock_mode = 2;
        p.sequence_correction = 3;
        p.calibration_date = date;
        p.calibration_due_count = 300;
        p.auto_shutdown_minutes = 9;
        p.auto_power_save_time = 40;
        p.peak_display_time = 5;
        // Together with the values above, each field is set to something other than what the page
        // shows at the start.
        p.unit_bits = 0x5;
        p.unit = 2;
        p.password = "4321";
        p.second_password = "1111";
        p.ident_number = "XY";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // put without a display, so each case runs only its own display inside run, which checks
        // that nothing was marked; option flag, lock state and an active message give every
        // display something to fill.
        put(wrenchOf(c.typeCode, {5, 5, 0}), everythingOn, [](QXlib::QXlib_Device& d) {
            d.set_OptionFlag(1);
            d.lockState = 1;
            d.get_Messages().entries[5].active = true;
        });
        // The case is captured by reference; it outlives the call, which runs right here.
        run([&] { c.display(*window); });
    }
}

// ---- messages ------------------------------------------------------------------------------

TEST_F(WrenchSettings, ActiveMessagesOfTheShownPage) {
    // Only active entries are listed, in key order: 0 as "Speicher voll" and 5 as "Kalibrierung
    // fällig"; the inactive 1 is left out.
    showMessages(wrenchOf(20, {2, 8, 0}), {{0, true}, {1, false}, {5, true}});
    EXPECT_EQ(texts("lst_Messages"),
              (QStringList{"Speicher voll", QString::fromUtf8("Kalibrierung fällig")}));
    auto* list = widget<QListWidget>(QStringLiteral("lst_Messages"));
    // Every listed item is drawn red, solid and bold.
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        EXPECT_EQ(item->foreground().color(), QColor(Qt::red));
        EXPECT_EQ(item->foreground().style(), Qt::SolidPattern);
        EXPECT_TRUE(item->font().bold());
    }
    // The second row carries its code 5 as UserRole data.
    EXPECT_EQ(list->item(1)->data(Qt::UserRole).toInt(), 5);
    QLabel* current = label("lbl_CurrentMessage");
    // With any message active the label reads "Meldung(en) aktiv!" in red and bold.
    EXPECT_EQ(current->text(), QStringLiteral("Meldung(en) aktiv!"));
    EXPECT_EQ(current->styleSheet(), QStringLiteral("Color: red"));
    EXPECT_TRUE(current->font().bold());

    // None active: the label in normal weight without colour, the lists empty.
    showMessages(wrenchOf(20, {2, 8, 0}), {{0, false}, {5, false}});
    EXPECT_TRUE(texts("lst_Messages").isEmpty());
    EXPECT_EQ(current->text(), QStringLiteral("Keine Meldungen"));
    // Weight 50 and no style sheet: the label loses the bold and the colour of the previous read.
    EXPECT_EQ(current->font().weight(), 50);
    EXPECT_TRUE(current->styleSheet().isEmpty());

    // The 846 and 874 pages have no list: none is filled, the label says none.
    for (int typeCode : {19, 3}) {
        // Firmware 5.1.0 for type codes 19 and 3; although two messages are active, no list is
        // filled and the label says none.
        showMessages(wrenchOf(typeCode, {5, 1, 0}), {{0, true}, {5, true}});
        for (const char* name : {"lst_Messages", "lst_Messages35QK2", "lst_MessagesRavenquill"}) {
            EXPECT_TRUE(texts(name).isEmpty()) << typeCode << " " << name;
        }
        EXPECT_EQ(current->text(), QStringLiteral("Keine Meldungen"));
    }

    // The 35QK2 list takes every active message, one without a name as an empty item; so does
    // a code the table does not know.
    showMessages(wrenchOf(24, {1, 5, 0}), {{4, true}, {14, true}, {20, true}});
    // Code 4 reads "Überlast"; 14 and 20 each give an empty item.
    EXPECT_EQ(texts("lst_Messages35QK2"), (QStringList{QString::fromUtf8("Überlast"), QString(), QString()}));
    EXPECT_TRUE(texts("lst_Messages").isEmpty());

    showMessages(wrenchOf(96, {1, 3, 0}), {{-1, true}, {15, true}, {99, true}});
    // Of -1, 15 and 99, -1 would come first in key order and is missing, so it is left out; 15
    // reads "Service empfohlen" and 99 is the empty item.
    EXPECT_EQ(texts("lst_MessagesRavenquill"), (QStringList{QStringLiteral("Service empfohlen"), QString()}));

    // Without data the lists go.
    run([this] { window->displayWrenchMessages(false); });
    EXPECT_TRUE(texts("lst_MessagesRavenquill").isEmpty());
    EXPECT_EQ(current->text(), QStringLiteral("Keine Meldungen"));
}

// Two messages with the same long text on the wrench are told apart by their code.
TEST_F(WrenchSettings, ClearingClearsExactlyTheSelectedMessages) {
    // One case: the name selected, the code it clears, and the code that stays active.
    struct Case {
        const char* selected;
        int cleared;
        int kept;
    };
    // "Feste Schraube" is code 3 and "Schraube überzogen" code 1; each case clears one and keeps
    // the other.
    for (const Case& c : {Case{"Feste Schraube", 3, 1}, Case{"Schraube überzogen", 1, 3}}) {
        SCOPED_TRACE(c.selected);
        showMessages(wrenchOf(20, {2, 8, 0}), {{1, true}, {3, true}, {7, false}});
        select("lst_Messages", QString::fromUtf8(c.selected));
        // Records every message box; none is expected since the calibration message is not among
        // these.
        testsupport::ModalDialogResponder boxes;
        window->on_tbtn_ClearMessages847_clicked();
        EXPECT_TRUE(boxes.boxes().empty());
        const std::map<int, bool> active = recordMessages();
        // The selected code goes inactive, the other stays active, and 7 stays as it was.
        EXPECT_FALSE(active.at(c.cleared));
        EXPECT_TRUE(active.at(c.kept));
        EXPECT_FALSE(active.at(7));
        // The click runs outside run, so it both requests the clear and marks the settings
        // changed.
        EXPECT_TRUE(clearRequest());
        EXPECT_TRUE(Access::wrenchSettingsModified(*window));
        // The list is refilled with the one active message left.
        EXPECT_EQ(texts("lst_Messages").size(), 1);
    }
}

TEST_F(WrenchSettings, ClearingWithNothingSelectedStillMarksAndRequests) {
    showMessages(wrenchOf(20, {2, 8, 0}), {{0, true}, {5, true}});
    // Nothing selected: no entry changes, yet the request is set and the settings are marked.
    window->ClearMessages();
    EXPECT_EQ(recordMessages(), (std::map<int, bool>{{0, true}, {5, true}}));
    EXPECT_TRUE(clearRequest());
    EXPECT_TRUE(Access::wrenchSettingsModified(*window));
    EXPECT_EQ(texts("lst_Messages").size(), 2);

    // While the pages are being filled, clearing marks nothing.
    showMessages(wrenchOf(20, {2, 8, 0}), {{0, true}});
    // The suppression run applies, done by hand: the clear then marks nothing but still sets the
    // request.
    Access::clearWrenchSettingsModified(*window);
    Access::suppressChangeTracking(*window) = true;
    window->ClearMessages();
    Access::suppressChangeTracking(*window) = false;
    EXPECT_FALSE(Access::wrenchSettingsModified(*window));
    EXPECT_TRUE(clearRequest());
}

TEST_F(WrenchSettings, ClearingCalibrationDueWithAPastDateWarnsAndGoesToTheDate) {
    // Shown and made active so focus can be checked after the warning box.
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Both the main stack and the wrench tabs are at index 1 when the warning box closes, so the
    // focus checks run with those pages current.
    widget<QStackedWidget>(QStringLiteral("stk_QuelvixTabs"))->setCurrentIndex(1);
    widget<QTabWidget>(QStringLiteral("tbw_Wrench"))->setCurrentIndex(1);

    // Yesterday's date with the check on, so the date on the page is already past.
    showCalibration(wrenchOf(20, {2, 8, 0}), [](QXlib::QXlib_DevicePresets& p) {
        p.date_check_on = true;
        p.calibration_date = secondsOf(kYesterday);
    });
    ASSERT_TRUE(check("chk_CalibrationDate")->isChecked());
    showMessages(wrenchOf(20, {2, 8, 0}), {{0, true}, {5, true}});
    // The device record was put anew: the page still shows yesterday's date.
    ASSERT_EQ(widget<QDateEdit>(QStringLiteral("det_CalibrationDate"))->date(), kYesterday);
    // The calibration message is the one selected, which is what brings the warning.
    select("lst_Messages", QString::fromUtf8("Kalibrierung fällig"));
    // Cleared so the final check sees only the mark the click sets.
    Access::clearWrenchSettingsModified(*window);

    testsupport::ModalDialogResponder boxes;
    window->on_tbtn_ClearMessages847_clicked();
    // Exactly one box, with the title and text below.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("Warnung"));
    EXPECT_EQ(
        boxes.boxes()[0].text,
        QString::fromUtf8("Um die Meldung dauerhaft zurückzusetzen, muss das Kalibrierdatum entsprechend "
                          "eingestellt werden."));
    // The window's focus child, which has the keyboard once the window is active again.
    auto* dateField = widget<QDateEdit>(QStringLiteral("det_CalibrationDate"));
    // The window's focus widget is the date field; after the window is made active again the
    // application's focus is there as well.
    EXPECT_EQ(window->focusWidget(), dateField);
    QApplication::setActiveWindow(window.get());
    EXPECT_EQ(QApplication::focusWidget(), dateField);
    // The message is cleared despite the warning: the list keeps code 0, the record has 5
    // inactive, and the request and mark are set.
    EXPECT_EQ(texts("lst_Messages"), QStringList{"Speicher voll"});
    EXPECT_EQ(recordMessages(), (std::map<int, bool>{{0, true}, {5, false}}));
    EXPECT_TRUE(clearRequest());
    EXPECT_TRUE(Access::wrenchSettingsModified(*window));
}

// Only the date of the page shown can keep the message due.
TEST_F(WrenchSettings, AStaleDateOfAnotherPageGivesNoWarning) {
    // The standard page now holds yesterday's date with its check on.
    showCalibration(wrenchOf(20, {2, 8, 0}), [](QXlib::QXlib_DevicePresets& p) {
        p.date_check_on = true;
        p.calibration_date = secondsOf(kYesterday);
    });
    ASSERT_TRUE(check("chk_CalibrationDate")->isChecked());
    // The Ravenquill page gets a date ten days ahead, while the standard page keeps yesterday's
    // date.
    showCalibration(wrenchOf(96, {1, 3, 0}), [](QXlib::QXlib_DevicePresets& p) {
        p.date_check_on = true;
        p.calibration_date = secondsOf(QDate::currentDate().addDays(10));
    });
    showMessages(wrenchOf(96, {1, 3, 0}), {{5, true}});
    select("lst_MessagesRavenquill", QString::fromUtf8("Kalibrierung fällig"));
    testsupport::ModalDialogResponder boxes;
    window->on_tbtn_ClearMessagesRavenquill_clicked();
    // No warning, and the message is cleared: the list is empty and code 5 is inactive in the
    // record.
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_TRUE(texts("lst_MessagesRavenquill").isEmpty());
    EXPECT_FALSE(recordMessages().at(5));

    // The Ravenquill's own past date does warn.
    showCalibration(wrenchOf(96, {1, 3, 0}), [](QXlib::QXlib_DevicePresets& p) {
        p.date_check_on = true;
        p.calibration_date = secondsOf(kYesterday);
    });
    showMessages(wrenchOf(96, {1, 3, 0}), {{5, true}});
    select("lst_MessagesRavenquill", QString::fromUtf8("Kalibrierung fällig"));
    window->on_tbtn_ClearMessagesRavenquill_clicked();
    // The responder from above still counts; the first click gave no box, so this one box comes
    // from this click.
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

// A catalogue installed after the window's is asked first: the names follow it after a switch.
class TwoNames : public QTranslator {
public:
    // Answers only in the window's context and for two source texts; a null QString for anything
    // else lets Qt try other catalogues or keep the source text.
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (QLatin1String(context) != QLatin1String("app_Quelvix")) {
            return QString();
        }
        if (QString::fromUtf8(source) == QStringLiteral("Speicher voll")) {
            return QStringLiteral("Memory full");
        }
        if (QString::fromUtf8(source) == QString::fromUtf8("Kalibrierung fällig")) {
            return QStringLiteral("Calibration due");
        }
        return QString();
    }
    // Reported as not empty, as a loaded catalogue would be.
    bool isEmpty() const override { return false; }
};

TEST_F(WrenchSettings, NamesFollowTheLanguageSwitch) {
    // Three active messages; code 8 has no entry in this catalogue and keeps its German name.
    showMessages(wrenchOf(20, {2, 8, 0}), {{0, true}, {5, true}, {8, true}});
    TwoNames names;
    // Installed only around the switch; removing it afterwards keeps later tests in German, and
    // the list keeps the names set by applyLanguage.
    QCoreApplication::installTranslator(&names);
    window->applyLanguage();
    QCoreApplication::removeTranslator(&names);
    EXPECT_EQ(texts("lst_Messages"),
              (QStringList{"Memory full", "Calibration due", QString::fromUtf8("Keine Auslösung")}));
}

// The record keeps the messages of a wrench that has gone; a language switch then lists none.
TEST_F(WrenchSettings, ALanguageSwitchListsNoMessagesOfAWrenchThatHasGone) {
    // With the wrench present, a language switch lists both active messages again.
    showMessages(wrenchOf(20, {2, 8, 0}), {{0, true}, {5, true}});
    window->applyLanguage();
    EXPECT_EQ(texts("lst_Messages").size(), 2);
    {
        auto content = window->machine().LockContent();
        // Reset leaves the message entries in place, as the assertion below makes sure.
        window->machine().get_Device().Reset();
        ASSERT_FALSE(window->machine().get_Device().get_Messages().entries.empty());
    }
    // Showing no data comes before the switch, so the switch must not list the entries the record
    // still holds.
    run([this] { window->displayWrenchMessages(false); });
    window->applyLanguage();
    EXPECT_TRUE(texts("lst_Messages").isEmpty());
    EXPECT_EQ(label("lbl_CurrentMessage")->text(), QStringLiteral("Keine Meldungen"));
}

}  // namespace
