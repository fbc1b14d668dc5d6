// The programs tab with a wrench connected: what the joint and sequence editors are given of
// the wrench. The window is the real one, connected to the simulated wrench on a
// pseudo-terminal.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <string>
#include <utility>
#include <vector>

#include "app/shell/connected_window_fixture.h"
#include "app/shell/editor_script.h"
#include "app/shell/main_window_access.h"

namespace {

using Access = app_QuelvixTestAccess;
using connectedwindow::ConnectedWindow;
using connectedwindow::WrenchSpec;
using editorscript::EditorScript;

class ProgramsWithWrench : public ConnectedWindow {
protected:
    void SetUp() override {
        ConnectedWindow::SetUp();
        if (!HasFatalFailure()) {
            QTest::mouseClick(widget<QPushButton>("btn_ProgramsTab"), Qt::LeftButton);
        }
    }

    // A wrench of the 847 family with this type code and firmware.
    static WrenchSpec wrenchOf(std::uint8_t typeCode, std::array<std::uint8_t, 3> firmware) {
        WrenchSpec spec;
        spec.typeCode = typeCode;
        spec.firmware = firmware;
        return spec;
    }
    // The wrench goes and another one is plugged in and read.
    void replaceWrench(const WrenchSpec& spec) {
        const int disconnectsBefore = disconnects->count();
        const int readsBefore = completeReads->count();
        unplug();
        ASSERT_TRUE(waitForDisconnect(disconnectsBefore + 1));
        plugIn(spec);
        ASSERT_TRUE(waitForReads(readsBefore + 1));
    }

    struct Offered {
        QString device;
        bool torqueWindow = false;
        bool angleWindow = false;
        bool extension356 = false;
    };
    // What the joint editor opened by New offers; the run is aborted.
    Offered openNewJoint() {
        dlg_FastenerSettingCreation& editor = Access::jointEditor(*window);
        auto in = [&editor](const char* name) {
            return editor.findChild<QWidget*>(QString::fromLatin1(name));
        };
        Offered offered;
        EditorScript script(
            editor, {[&] {
                offered.device = qobject_cast<QComboBox*>(in("cmb_DeviceType"))->currentText();
                offered.torqueWindow =
                    qobject_cast<QComboBox*>(in("cmb_TorqueEvalMode847"))->findText("Fenster") >= 0;
                offered.angleWindow =
                    qobject_cast<QComboBox*>(in("cmb_AngleEvalMode847"))->findText("Fenster") >= 0;
                offered.extension356 = !in("grp_Extension356")->isHidden();
                QTest::mouseClick(qobject_cast<QPushButton*>(in("btn_Abort")), Qt::LeftButton);
            }});
        QTest::mouseClick(widget<QToolButton>("tbtn_NewFastenerSetting"), Qt::LeftButton);
        return offered;
    }
    // The Device_Type the sequence editor opened by New was given; the run is rejected.
    int sequenceEditorDeviceType() {
        dlg_SequenceCreation& editor = Access::sequenceEditor(*window);
        int given = -2;
        EditorScript script(editor, {[&] {
                                given = editor.deviceType;
                                QTest::mouseClick(
                                    editor.findChild<QPushButton*>(QStringLiteral("btn_Reject")),
                                    Qt::LeftButton);
                            }});
        QTest::mouseClick(widget<QToolButton>("tbtn_NewSequence"), Qt::LeftButton);
        return given;
    }
};

// ---- the joint editor is prepared for the wrench connected at that moment ----

class WindowEvaluationOfTheConnected847 : public ProgramsWithWrench {
protected:
    WindowEvaluationOfTheConnected847() { wrench = wrenchOf(20, {2, 4, 9}); }
};

TEST_F(WindowEvaluationOfTheConnected847, IsOfferedFromFirmware250On) {
    ASSERT_TRUE(waitForReads(1));
    const Offered older = openNewJoint();
    EXPECT_TRUE(older.device.startsWith("847")) << older.device.toStdString();
    EXPECT_FALSE(older.torqueWindow);
    EXPECT_FALSE(older.angleWindow);

    replaceWrench(wrenchOf(20, {2, 5, 0}));
    const Offered newer = openNewJoint();
    EXPECT_TRUE(newer.device.startsWith("847")) << newer.device.toStdString();
    EXPECT_TRUE(newer.torqueWindow);
    EXPECT_TRUE(newer.angleWindow);
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text.toStdString();
}

class ExtensionOfTheConnected356 : public ProgramsWithWrench {
protected:
    ExtensionOfTheConnected356() { plugged = false; }
    // A 356 whose measuring range is that of the first size the window knows for the type.
    WrenchSpec wrench356(std::array<std::uint8_t, 3> firmware) {
        WrenchSpec spec = wrenchOf(24, firmware);
        const auto size = window->machine().get_TypeRanges(false).at(24).begin()->second;
        spec.scenario847.lower_limit = static_cast<std::int32_t>(size.first * 1000.0f + 0.5f);
        spec.scenario847.upper_limit = static_cast<std::int32_t>(size.second * 1000.0f + 0.5f);
        return spec;
    }
};

TEST_F(ExtensionOfTheConnected356, IsHiddenBeforeFirmware130) {
    plugIn(wrench356({1, 2, 7}));
    ASSERT_TRUE(waitForReads(1));
    const Offered older = openNewJoint();
    EXPECT_TRUE(older.device.startsWith("356")) << older.device.toStdString();
    EXPECT_FALSE(older.extension356);

    replaceWrench(wrench356({1, 3, 0}));
    const Offered newer = openNewJoint();
    EXPECT_TRUE(newer.device.startsWith("356")) << newer.device.toStdString();
    EXPECT_TRUE(newer.extension356);
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text.toStdString();
}

// ---- the sequence editor learns the wrench's size ----

class SequencesWithWrench : public ProgramsWithWrench {};

TEST_F(SequencesWithWrench, TheEditorGetsTheConnectedWrenchsDeviceTypeAndNoneAfterItWent) {
    ASSERT_TRUE(waitForReads(1));
    int identified = -1;
    {
        auto content = window->machine().LockContent();
        identified = window->machine().get_Device().get_DeviceType();
    }
    ASSERT_NE(identified, -1) << "the read determines the wrench's size";
    EXPECT_EQ(sequenceEditorDeviceType(), identified);

    const int disconnectsBefore = disconnects->count();
    unplug();
    ASSERT_TRUE(waitForDisconnect(disconnectsBefore + 1));
    EXPECT_EQ(sequenceEditorDeviceType(), -1);
}


// ---- the joint settings of a wrench's direct mode, stored by a read ----

// The 874 keeps its one joint setting in its direct mode; reading the wrench stores it.
class DirectJointsOfAReadWrench : public ProgramsWithWrench {
protected:
    DirectJointsOfAReadWrench() { wrench = connectedwindow::wrench874(); }

    // Rows of the joint model, and how many of them belong to a direct mode.
    std::pair<int, int> modelRows() {
        mdl_FastenerSettings& joints = Access::joints(*window);
        int direct = 0;
        for (int row = 0; row < joints.rowCount(); ++row) {
            const int id = joints.index(row, 0).data(Qt::EditRole).toInt();
            direct += joints.fastenerSettingById(id).is_direct ? 1 : 0;
        }
        return {joints.rowCount(), direct};
    }
    int shownRows() { return widget<QTableView>("tbl_FastenerSettings")->model()->rowCount(); }
};

TEST_F(DirectJointsOfAReadWrench, AreHiddenAfterTheReadAndReturnWithTheCheckBox) {
    ASSERT_TRUE(waitForReads(1));
    QCheckBox* hide = widget<QCheckBox>("chk_HideDirectJoints");
    ASSERT_TRUE(hide->isChecked());
    const std::pair<int, int> rows = modelRows();
    ASSERT_GT(rows.second, 0) << "the read stored the wrench's direct-mode joint setting";
    EXPECT_EQ(shownRows(), rows.first - rows.second);

    QTest::mouseClick(hide, Qt::LeftButton);
    EXPECT_EQ(shownRows(), rows.first);
    QTest::mouseClick(hide, Qt::LeftButton);
    EXPECT_EQ(shownRows(), rows.first - rows.second);
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text.toStdString();
}

}  // namespace
