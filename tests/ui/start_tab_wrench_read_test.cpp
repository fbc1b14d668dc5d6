// The start tab's wrench tree on an image read from a simulated 847 wrench over a
// pseudo-terminal by the real 847 driver, with the record store on a real SQLite file.

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "../qxlib/store/opened_store.h"
#include "QuelvixResources.h"
#include "models/mdl_StartTabWrenchView.h"
#include "records/QXlib_error.h"
#include "sim/sim_family847.h"
#include "sim/sim_scenarios.h"
#include "statemachine/QuelvStateMachine.h"
#include "support/captured_stream.h"
#include "support/model_tester.h"
#include "wrenchlink/link_fixture.h"

namespace {

using QXlib::QuelvStateMachine;

struct ReadSlots {
    static int& completes() {
        static int n = 0;
        return n;
    }
    static std::vector<int>& errors() {
        static std::vector<int> codes;
        return codes;
    }
    static void dataComplete(QXlib::DeviceDataPart) { ++completes(); }
    static bool error(const QXlib_error& e) {
        errors().push_back(e.get_Code());
        return true;
    }
};

// The example 847 contents without results (so the read writes nothing back), with a third
// sequence behind the one-step entry: sequence, joint entry, sequence in the wrench's memory.
sim::Scenario847 wrenchContents() {
    sim::Scenario847 s = sim::example_scenario_847();
    s.results.clear();
    s.lower_limit = 10000;
    s.upper_limit = 100000;
    s.joints[1].joining_torque = 15000;
    sim::w847::Sequence axle;
    axle.number = 2;
    axle.steps = {2, 1};
    axle.name = "AXLE";
    s.sequences.push_back(axle);
    return s;
}

sim::DeviceInfo wrenchInfo() {
    sim::DeviceInfo info;
    info.mode = 1;
    info.type_code = 20;
    info.serial_number = 12345;
    info.firmware_version = {0, 8, 2, 0};
    return info;
}

class WrenchTreeRead : public storetest::OpenedStore {
protected:
    void SetUp() override {
        OpenedStore::SetUp();
        initQuelvixResources();
        ReadSlots::completes() = 0;
        ReadSlots::errors().clear();
        machine.cb_Error = &ReadSlots::error;
        machine.cb_DeviceDataComplete = &ReadSlots::dataComplete;
        model = std::make_unique<mdl_StartTabWrenchView>();
        model->stateMachine = &machine;
        tester = std::make_unique<testsupport::AttachedModelTester>(model.get());
    }
    void TearDown() override {
        tester.reset();
        model.reset();
    }
    ~WrenchTreeRead() override {
        // The wrench's handlers use the family: the wrench stops answering before the family goes.
        wrench.reset();
        family.reset();
    }

    // Connects the wrench and steps the machine until its first read is complete and it pings.
    void readWrench(const sim::Scenario847& contents) {
        wrench = std::make_unique<wltest::WrenchOnPty>(wrenchInfo());
        family = std::make_unique<sim::Family847>(wrench->wrench, contents);
        adapters.add(wrench->path(), "FT012345");
        testsupport::CapturedStream out(1);
        ASSERT_TRUE(machine.manageHardware(HW_FTDI, 0x0403, 0xE848));
        auto done = [&] {
            return ReadSlots::completes() >= 1 &&
                   machine.machine()->target_substate == QuelvStateMachine::kStepPing;
        };
        for (int i = 0; i < 20000 && !done(); ++i) machine.step();
        ASSERT_TRUE(done()) << out.text();
        ASSERT_TRUE(ReadSlots::errors().empty()) << ReadSlots::errors().front();
    }

    QString text(int row, int column, const QModelIndex& parent = {}) {
        return model->index(row, column, parent).data().toString();
    }

    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;  // no COM port leads anywhere
    std::unique_ptr<wltest::WrenchOnPty> wrench;
    std::unique_ptr<sim::Family847> family;
    std::unique_ptr<mdl_StartTabWrenchView> model;
    std::unique_ptr<testsupport::AttachedModelTester> tester;
};

TEST_F(WrenchTreeRead, TheImageReadFromAn847WrenchShowsAsTopLevelRowsInWrenchOrder) {
    ASSERT_NO_FATAL_FAILURE(readWrench(wrenchContents()));
    // The main window reloads the tree once the read is complete; a second reload rebuilds the
    // same rows from the image instead of adding to them.
    model->reload();
    model->reload();

    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(text(0, 1), "WHEEL");
    EXPECT_EQ(text(1, 1), "M10 A");
    EXPECT_EQ(text(2, 1), "AXLE");
    EXPECT_FALSE(model->index(0, 0).data(Qt::UserRole).isValid()) << "no branch rows for an 847 wrench";

    // The steps of the sequences, as the wrench holds them.
    const QModelIndex wheel = model->index(0, 0);
    ASSERT_EQ(model->rowCount(wheel), 3);
    EXPECT_EQ(text(0, 1, wheel).trimmed(), "M8");
    EXPECT_EQ(text(1, 1, wheel).trimmed(), "M10 A");
    EXPECT_EQ(text(2, 1, wheel).trimmed(), "M8");
    EXPECT_EQ(model->rowCount(model->index(1, 0)), 0) << "a joint entry has no steps";
    const QModelIndex axle = model->index(2, 0);
    ASSERT_EQ(model->rowCount(axle), 2);
    EXPECT_EQ(text(0, 1, axle).trimmed(), "M10 A");
    EXPECT_EQ(text(1, 1, axle).trimmed(), "M8");

    // Each row names its entry's position in the image; rows that do not exist name -1.
    struct Case {
        uint row;
        int position;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, -1}, Case{100, -1}}) {
        EXPECT_EQ(model->positionOfSequenceRow(c.row), c.position) << "row " << c.row;
        EXPECT_EQ(model->positionOfFastenerSettingRow(c.row), c.position) << "row " << c.row;
    }
    {
        auto content = machine.LockContent();
        const std::vector<QXlib::QXlib_Seq>& image = machine.get_Sequences();
        ASSERT_EQ(image.size(), 3u);
        EXPECT_EQ(image[0].seq_name, "WHEEL");
        EXPECT_TRUE(image[1].one_step);
        EXPECT_EQ(image[2].seq_name, "AXLE");
    }
    EXPECT_EQ(&model->sequenceAt(model->positionOfSequenceRow(2)), &model->sequenceAt(2));
    EXPECT_EQ(model->sequenceAt(model->positionOfSequenceRow(2)).seq_name, "AXLE");
    EXPECT_EQ(model->sequenceAt(model->positionOfFastenerSettingRow(1)).one_step, true);
}

}  // namespace
