// The 847 page with a wrench: the real window connected to the simulated 847 on a
// pseudo-terminal. What Save writes into the wrench's memory, the lock commands that go at
// once, and the factory reset.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QToolButton>

#include <optional>
#include <string>

#include "app/shell/connected_window_fixture.h"
#include "sim/sim_layouts.h"

namespace {

using connectedwindow::ConnectedWindow;
using connectedwindow::waitFor;
namespace w847 = sim::w847;

// 10 % of the target as the field holds it: 32768 stands for 100 %.
constexpr std::uint16_t kTenPercent = 3277;

class Page847Wrench : public ConnectedWindow {
protected:
    Page847Wrench() {
        // A type-22 847 with firmware 1.4.0, which knows the window evaluation: 50 N·m with the
        // limits 45 and 55 N·m.
        wrench.typeCode = 22;
        wrench.firmware = {1, 4, 0};
        sim::Scenario847& s = wrench.scenario847;
        s.direct.torque = 50000;
        s.direct.method = 3;
        s.direct.angle = 300;
        s.direct.joining_torque = 10000;
        s.direct.tolerance_function = 3;
        s.direct.tolerance_upper = kTenPercent;
        s.direct.tolerance_lower = kTenPercent;
        s.presets.ident = "LINE 4";
    }

    // The wrench's records of one kind, as it holds them now.
    std::optional<sim::Bytes> record(std::uint8_t id) {
        for (const w847::MemoryRecord& r : simulated->family847().records()) {
            if (!r.bytes.empty() && r.bytes[0] == id) {
                return r.bytes;
            }
        }
        return std::nullopt;
    }
    std::optional<w847::Joint> directJoint() {
        for (const w847::MemoryRecord& r : simulated->family847().records()) {
            if (r.bytes.empty() || r.bytes[0] == w847::kDefaults || r.bytes[0] == w847::kVersion ||
                r.bytes[0] == w847::kTimebase || r.bytes[0] == w847::kSequence) {
                continue;
            }
            const w847::Joint j = w847::decode_joint(r.bytes);
            if (j.direct) {
                return j;
            }
        }
        return std::nullopt;
    }

    // Save as the toolbar button does it, then the wrench read again.
    void save() {
        const int reads = completeReads->count();
        window->on_tbtn_Save_clicked();
        ASSERT_TRUE(waitForReads(reads + 1));
    }

    template <typename T>
    T* find(const char* name) {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(Page847Wrench, SaveWithoutEditsKeepsTheWindowJoint) {
    ASSERT_TRUE(waitForReads(1));
    EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("dspn_TorqueEvalUpperLimit")->value(), 55.0);
    EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("dspn_TorqueEvalLowerLimit")->value(), 45.0);
    const std::optional<w847::Joint> before = directJoint();
    ASSERT_TRUE(before.has_value());

    save();

    const std::optional<w847::Joint> after = directJoint();
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->torque, before->torque);
    EXPECT_EQ(after->tolerance_function, 3);
    EXPECT_EQ(after->tolerance_upper, before->tolerance_upper);
    EXPECT_EQ(after->tolerance_lower, before->tolerance_lower);
    EXPECT_EQ(after->method, before->method);
    EXPECT_EQ(after->mode, before->mode);
    EXPECT_EQ(after->unit, before->unit);
    EXPECT_EQ(after->attention, before->attention);
    EXPECT_EQ(after->angle, before->angle);
    EXPECT_EQ(after->joining_torque, before->joining_torque);
    EXPECT_EQ(after->extension, before->extension);
    auto content = window->machine().LockContent();
    const QXlib::QXlib_Joint& joint = window->machine().get_Device().get_DirectJoint();
    EXPECT_EQ(joint.tol_upper, 50);
    EXPECT_EQ(joint.tol_lower, 50);
    EXPECT_TRUE(boxes.boxes().empty());
}

// What the user typed reaches the wrench: the ident in the wrench's Latin-1, a password of
// digits as its number, a new target.
TEST_F(Page847Wrench, EditsReachTheWrenchWithSave) {
    ASSERT_TRUE(waitForReads(1));
    find<QLineEdit>("lne_IdentNumber")->setText(QString::fromUtf8("Müller"));
    find<QCheckBox>("chk_Password")->setChecked(true);
    find<QLineEdit>("lne_Password")->setText(QStringLiteral("0042"));
    find<QDoubleSpinBox>("dspn_TargetTorque")->setValue(60.0);

    save();

    const std::optional<sim::Bytes> presets = record(w847::kDefaults);
    ASSERT_TRUE(presets.has_value());
    EXPECT_EQ(sim::get_field(*presets, w847::presets::kIdent, 6), std::string("M\xFC"
                                                                              "ller"));
    EXPECT_EQ(sim::get_u16(*presets, w847::presets::kPassword), 42u);
    const std::optional<w847::Joint> direct = directJoint();
    ASSERT_TRUE(direct.has_value());
    EXPECT_EQ(direct->torque, 60000);
    {
        auto content = window->machine().LockContent();
        const QXlib::QXlib_DevicePresets& read = window->machine().get_Device().get_Presets();
        EXPECT_EQ(read.ident_number.substr(0, 6), std::string("M\xFC"
                                                              "ller"));
        EXPECT_EQ(read.password, "0042");
    }

    // Written again without edits, the bytes stay.
    save();
    const std::optional<sim::Bytes> again = record(w847::kDefaults);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(sim::get_field(*again, w847::presets::kIdent, 6), std::string("M\xFC"
                                                                            "ller"));
    EXPECT_TRUE(boxes.boxes().empty());
}

// The lock goes to the wrench at once, without Save, and marks nothing; the pressed button
// stays pressed when clicked again, and the command goes again.
TEST_F(Page847Wrench, LockCommandsGoAtOnce) {
    ASSERT_TRUE(waitForReads(1));
    auto* lock = find<QToolButton>("tbtn_LockWrench");
    auto* unlock = find<QToolButton>("tbtn_UnlockWrench");
    unlock->setChecked(true);
    const int sent = simulated->received(sim::Family847::kLock);

    lock->click();
    EXPECT_TRUE(lock->isChecked());
    EXPECT_FALSE(unlock->isChecked());
    ASSERT_TRUE(waitFor([&] { return simulated->received(sim::Family847::kLock) >= sent + 1; }));
    EXPECT_TRUE(waitFor([&] { return simulated->family847().locked(); }));
    // The connection is back in its polling once the wrench hears from it again.
    const auto pollingAgain = [&] {
        const int polls =
            simulated->received(sim::Family847::kOnline) + simulated->received(sim::Family847::kInfo);
        return waitFor([&] {
            return simulated->received(sim::Family847::kOnline) + simulated->received(sim::Family847::kInfo) >
                   polls;
        });
    };
    ASSERT_TRUE(pollingAgain());

    lock->click();
    EXPECT_TRUE(lock->isChecked());
    ASSERT_TRUE(waitFor([&] { return simulated->received(sim::Family847::kLock) >= sent + 2; }));
    // One command at a time: the next goes once the wrench has answered this one.
    ASSERT_TRUE(pollingAgain());

    unlock->click();
    EXPECT_TRUE(unlock->isChecked());
    EXPECT_FALSE(lock->isChecked());
    EXPECT_TRUE(waitFor([&] { return !simulated->family847().locked(); }));
    EXPECT_FALSE(find<QToolButton>("tbtn_Save")->isEnabled()) << "a lock command marked the settings";
}

// "Ja" resets the wrench: the write of everything carries the factory presets.
TEST_F(Page847Wrench, FactoryDefaultsWriteTheFactoryPresets) {
    ASSERT_TRUE(waitForReads(1));
    {
        std::optional<sim::Bytes> served = record(w847::kDefaults);
        ASSERT_TRUE(served.has_value());
    }
    boxes.setButtonText(QStringLiteral("Ja"));
    const int reads = completeReads->count();
    find<QToolButton>("tbtn_FactoryDefaults")->click();
    boxes.setButtonText(QString());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("Werkseinstellungen"));
    EXPECT_FALSE(find<QToolButton>("tbtn_Save")->isEnabled());
    EXPECT_FALSE(find<QToolButton>("tbtn_Reload")->isEnabled());

    ASSERT_TRUE(waitForReads(reads + 1));
    const std::optional<sim::Bytes> presets = record(w847::kDefaults);
    ASSERT_TRUE(presets.has_value());
    EXPECT_EQ(sim::get_u16(*presets, w847::presets::kSecondPassword), 7315u);
    EXPECT_EQ(sim::get_u32(*presets, w847::presets::kModeMask) & 0x1FFFFFu, 0x1FFFFFu);
    EXPECT_EQ(sim::get_u32(*presets, w847::presets::kCalibrationDate), 1420066800u);
    EXPECT_EQ((*presets)[w847::presets::kAutoShutdown], 15);
}

// "Nein" sends nothing.
TEST_F(Page847Wrench, FactoryDefaultsNeinWritesNothing) {
    ASSERT_TRUE(waitForReads(1));
    const int writes = simulated->received(sim::Family847::kBeginWrite);
    find<QToolButton>("tbtn_FactoryDefaults")->click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(simulated->received(sim::Family847::kBeginWrite), writes);
}

}  // namespace
