// The wrench's presets, header row and status messages with a wrench: the real window connected
// to a simulated 847 on a pseudo-terminal. What a read shows, and the cleared messages that
// Save sends to the wrench.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include <cstdint>
#include <optional>

#include "app/shell/connected_window_fixture.h"
#include "sim/sim_layouts.h"

namespace {

using connectedwindow::ConnectedWindow;
using connectedwindow::waitFor;
namespace w847 = sim::w847;

constexpr std::uint16_t kMemoryFull = 1u << 0;
constexpr std::uint16_t kCalibrationDue = 1u << 5;

class WrenchSettingsWrench : public ConnectedWindow {
protected:
    template <typename T>
    T* find(const char* name) {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QStringList listed(const char* name) {
        QStringList texts;
        auto* list = find<QListWidget>(name);
        for (int row = 0; row < list->count(); ++row) {
            texts << list->item(row)->text();
        }
        return texts;
    }
};

// A type-20 847 whose firmware keeps every message (2.8.0), with "memory full" and "calibration
// due" active, its date check on with yesterday's date, and an ident in the wrench's Latin-1.
class MessagesWrench : public WrenchSettingsWrench {
protected:
    MessagesWrench() {
        wrench.typeCode = 20;
        wrench.firmware = {2, 8, 0};
        sim::Scenario847& s = wrench.scenario847;
        s.messages.inactive_mask = static_cast<std::uint16_t>(0xFFFF & ~(kMemoryFull | kCalibrationDue));
        s.presets.calibration_monitoring = 2;
        s.presets.calibration_date = static_cast<std::uint32_t>(
            QDateTime(QDate::currentDate().addDays(-1), QTime(8, 0)).toSecsSinceEpoch());
        s.presets.ident =
            "M\xFC"
            "ller";
    }
};

TEST_F(MessagesWrench, ClearedMessageReachesTheWrenchWithSave) {
    ASSERT_TRUE(waitForReads(1));
    EXPECT_EQ(listed("lst_Messages"),
              (QStringList{"Speicher voll", QString::fromUtf8("Kalibrierung fällig")}));
    EXPECT_EQ(find<QLabel>("lbl_CurrentMessage")->text(), QStringLiteral("Meldung(en) aktiv!"));
    EXPECT_EQ(find<QLabel>("lbl_CalibDate")->styleSheet(), QStringLiteral("Color: red"));
    EXPECT_EQ(find<QLineEdit>("lne_IdentNumber")->text(), QString::fromUtf8("Müller"));
    EXPECT_EQ(find<QLabel>("lbl_IdentiNumber")->text(), QString::fromUtf8("Müller"));
    EXPECT_FALSE(find<QToolButton>("tbtn_Save")->isEnabled());

    auto* list = find<QListWidget>("lst_Messages");
    list->findItems(QString::fromUtf8("Kalibrierung fällig"), Qt::MatchExactly).first()->setSelected(true);
    find<QToolButton>("tbtn_ClearMessages847")->setEnabled(true);
    find<QToolButton>("tbtn_ClearMessages847")->click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("Warnung"));
    EXPECT_EQ(listed("lst_Messages"), QStringList{"Speicher voll"});
    ASSERT_TRUE(waitFor([&] { return find<QToolButton>("tbtn_Save")->isEnabled(); }));

    const int reads = completeReads->count();
    window->on_tbtn_Save_clicked();
    ASSERT_TRUE(waitForReads(reads + 1));
    EXPECT_EQ(simulated->received(sim::Family847::kSetMessages), 1);
    const sim::Bytes written = simulated->family847().written_messages();
    ASSERT_GE(written.size(), 4u);
    // The active mask: a clear bit is an active message.
    const auto mask = static_cast<std::uint16_t>(written[w847::messages::kActiveMask] |
                                                 (written[w847::messages::kActiveMask + 1] << 8));
    EXPECT_EQ(mask & kCalibrationDue, kCalibrationDue) << "calibration due still active";
    EXPECT_EQ(mask & kMemoryFull, 0) << "memory full cleared too";
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

// A type-20 847 with header_row_switch 0, with or without the header-row option.
class HeaderRowWrench : public WrenchSettingsWrench,
                        public ::testing::WithParamInterface<std::array<std::uint8_t, 3>> {
protected:
    HeaderRowWrench() {
        wrench.typeCode = 20;
        wrench.firmware = GetParam();
        wrench.scenario847.presets.evaluation_flags = 0x00;
    }
    bool optionExpected() const { return GetParam()[2] >= 2; }
};

TEST_P(HeaderRowWrench, ShownOnlyWithTheOption) {
    auto* combo = find<QComboBox>("cmb_SwitchHeaderRow");
    ASSERT_TRUE(waitForReads(1));
    const bool option = optionExpected();
    for (const char* name : {"lbl_SwitchHeaderRow", "cmb_SwitchHeaderRow", "lbl_SwitchHeaderRowRavenquill",
                             "cmb_SwitchHeaderRowRavenquill"}) {
        EXPECT_EQ(find<QWidget>(name)->isHidden(), !option) << name;
    }
    if (!option) {
        // As the language switch of the start left it.
        EXPECT_EQ(combo->currentIndex(), 0);
        return;
    }
    EXPECT_EQ(find<QLabel>("lbl_SwitchHeaderRow")->text(), QStringLiteral("Kopfzeileninhalt:"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Name des Schraubfalls"));
    window->applyLanguage();
    EXPECT_EQ(combo->currentText(), QStringLiteral("Name des Schraubfalls"));
}

INSTANTIATE_TEST_SUITE_P(Firmware, HeaderRowWrench,
                         ::testing::Values(std::array<std::uint8_t, 3>{2, 6, 1},
                                           std::array<std::uint8_t, 3>{2, 6, 2}));

}  // namespace

namespace {

// The presets record that the wrench holds.
std::optional<sim::Bytes> presetsRecord(const sim::Family847& family) {
    for (const w847::MemoryRecord& r : family.records()) {
        if (!r.bytes.empty() && r.bytes[0] == w847::kDefaults) {
            return r.bytes;
        }
    }
    return std::nullopt;
}

// A type-22 847 whose presets differ from what the form shows at the start.
class PresetsWrench : public WrenchSettingsWrench {
protected:
    PresetsWrench() {
        wrench.typeCode = 22;
        wrench.firmware = {1, 4, 0};
        w847::Presets& p = wrench.scenario847.presets;
        p.auto_save = false;
        p.lock_mode = 2;
        p.sequence_correction = 2;
        p.calibration_monitoring = 3;
        p.calibration_lock = true;
        p.save_data = false;
        p.password_on = true;
        p.password = 1234;
        p.overload_lock = true;
        p.calibration_date = 1900000000;
        p.calibration_due_count = 700;
        p.ident = "LINE 4";
        p.auto_shutdown_minutes = 25;
        p.evaluation_flags = 0x01;
    }
};

// What the page shows is what Save writes: a Save without edits gives the wrench its presets back,
// the calibration date to the second. Left out: the days to the calibration and the loads
// setting, which Save works out anew from the date and the loads left, and the header-row bit of
// a wrench without the header-row option (Save takes it from the combo, which then shows nothing
// of the wrench).
TEST_F(PresetsWrench, SaveWithoutEditsKeepsThePresets) {
    ASSERT_TRUE(waitForReads(1));
    const std::optional<sim::Bytes> before = presetsRecord(simulated->family847());
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(find<QComboBox>("cmb_WrenchLockMode")->currentText(), QStringLiteral("Ein, PC"));
    EXPECT_EQ(find<QLineEdit>("lne_Password")->text(), QStringLiteral("1234"));

    const int reads = completeReads->count();
    window->on_tbtn_Save_clicked();
    ASSERT_TRUE(waitForReads(reads + 1));
    const std::optional<sim::Bytes> after = presetsRecord(simulated->family847());
    ASSERT_TRUE(after.has_value());
    ASSERT_EQ(after->size(), before->size());
    for (std::size_t i = 0; i < before->size(); ++i) {
        if (i == w847::presets::kDaysToCalibration || i == w847::presets::kLoadsSetting) {
            continue;
        }
        const int mask = i == w847::presets::kEvaluationFlags ? 0x7F : 0xFF;
        EXPECT_EQ((*after)[i] & mask, (*before)[i] & mask) << "byte " << i;
    }
}

// A password field is finished also when it only loses the focus (to the progress dialog of a
// read, say): that is no edit, so Save stays off. A password typed in full is one.
TEST_F(PresetsWrench, APasswordFieldLeftWithoutTypingIsNoEdit) {
    ASSERT_TRUE(waitForReads(1));
    auto* password = find<QLineEdit>("lne_Password");
    auto* save = find<QToolButton>("tbtn_Save");
    for (const char* name : {"lne_Password", "lne_Password_Adj"}) {
        ASSERT_TRUE(QMetaObject::invokeMethod(find<QLineEdit>(name), "editingFinished"));
    }
    window->disableButtons();
    EXPECT_FALSE(save->isEnabled());

    password->setText(QStringLiteral("4321"));
    password->setModified(true);
    ASSERT_TRUE(QMetaObject::invokeMethod(password, "editingFinished"));
    window->disableButtons();
    EXPECT_TRUE(save->isEnabled());
}

}  // namespace
