// The program settings saved again and again through the settings window while the simulated
// 847 on a pseudo-terminal is read and its results stored: the observer thread reads the
// switches of the read while the user interface writes them. Between reads the user changes
// whether the results are deleted on the wrench and whether joint settings that no sequence
// uses are taken over; during a read the user keeps saving the same choice. Each read must
// follow the choice saved before it, whole: the erase shows on the wire, the take-over in the
// database.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTimer>

#include <stdexcept>
#include <string>

#include "app/shell/connected_window_fixture.h"
#include "dlg_QuelvixSettings.h"

namespace {

using connectedwindow::ConnectedWindow;

// One read and the switches saved before it.
struct ReadRound {
    bool deleteOnWrench;
    bool importUnused;
};

class SettingsDuringReads : public ConnectedWindow {
protected:
    dlg_QuelvixSettings& settingsDialog() const {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<dlg_QuelvixSettings*>(top)) {
                return *dialog;
            }
        }
        throw std::logic_error("the window has no settings dialog");
    }

    // What the user does: opens the program settings, sets the two switches and presses
    // Übernehmen.
    void saveSettings(const ReadRound& round) {
        dlg_QuelvixSettings* dialog = &settingsDialog();
        QTimer::singleShot(0, dialog, [dialog, round] {
            dialog->findChild<QCheckBox*>(QStringLiteral("chk_DeleteDataFromWrench"))
                ->setChecked(round.deleteOnWrench);
            dialog->findChild<QCheckBox*>(QStringLiteral("chk_ImportUnusedFasteners"))
                ->setChecked(round.importUnused);
            dialog->findChild<QPushButton*>(QStringLiteral("btn_Accept"))->click();
        });
        window->on_tbtn_ProgramSettings_clicked();
    }

    // The wrench's memory for read `n`: the example's joints and sequences, a joint setting
    // "FREE n" that no sequence uses, and three results measured after those of earlier reads.
    static sim::Bytes memoryOfRead(int n) {
        sim::Scenario847 scenario = drv847::example();
        sim::w847::Joint free = scenario.joints[0];
        free.number = 3;
        free.name = "FREE " + std::to_string(n);
        scenario.joints.push_back(free);
        for (std::size_t i = 0; i < scenario.results.size(); ++i) {
            scenario.results[i].time_offset =
                1000u * static_cast<unsigned>(n) + 60u * static_cast<unsigned>(i + 1);
        }
        return sim::memory_image_847(scenario, 20, 2);
    }

    int jointSettingsNamed(const std::string& name) const {
        return rows("joint_setting where name = '" + name + "'");
    }
};

TEST_F(SettingsDuringReads, EachReadFollowsTheSwitchesSavedBeforeIt) {
    ASSERT_TRUE(waitForReads(1));
    const ReadRound rounds[] = {
        {true, false},
        {false, true},
        {true, true},
        {false, false},
    };
    int n = 0;
    for (const ReadRound& round : rounds) {
        ++n;
        SCOPED_TRACE("read " + std::to_string(n) + ": delete " + std::to_string(round.deleteOnWrench) +
                     ", take over unused " + std::to_string(round.importUnused));
        simulated->family847().set_memory(memoryOfRead(n));
        saveSettings(round);
        const int readsBefore = completeReads->count();
        const int erasesBefore = simulated->received(sim::Family847::kBeginWrite);
        const int resultsBefore = rows("joint_data");

        window->on_tbtn_Reload_clicked();
        // A read whose results are deleted writes the wrench and reads it once more.
        const int readsExpected = readsBefore + (round.deleteOnWrench ? 2 : 1);
        const auto readDone = [&] {
            return completeReads->count() >= readsExpected && !progress->isVisible() &&
                   rows("joint_data") == resultsBefore + 3;
        };
        // Only a hang guard: the loop ends when the read has ended.
        const QDeadlineTimer hangGuard(connectedwindow::kHangGuardMs);
        int saves = 0;
        while (!readDone() && !hangGuard.hasExpired()) {
            saveSettings(round);
            ++saves;
        }
        ASSERT_TRUE(readDone()) << "reads " << completeReads->count() << ", results "
                                << rows("joint_data") - resultsBefore;

        EXPECT_EQ(simulated->received(sim::Family847::kBeginWrite) - erasesBefore,
                  round.deleteOnWrench ? 1 : 0)
            << saves << " saves during the read";
        EXPECT_EQ(jointSettingsNamed("FREE " + std::to_string(n)), round.importUnused ? 1 : 0);
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text.toStdString();
    }
}

}  // namespace
