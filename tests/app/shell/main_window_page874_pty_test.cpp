// The 874 page with a wrench: the real window connected to a simulated 874 on a
// pseudo-terminal. Save writes the presets struct of the wrench, which carries the page's
// presets and its direct-mode joint alike.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/shell/connected_window_fixture.h"
#include "sim/sim_layouts.h"

namespace {

using connectedwindow::ConnectedWindow;
using connectedwindow::waitFor;
namespace settings874 = sim::w874::settings;

std::uint16_t u16At(const sim::Bytes& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

bool flag(const sim::Bytes& bytes, int bit) {
    return (bytes.at(settings874::kFlags) >> bit & 1) != 0;
}

// Bits of the flags byte that belong to the presets, not to the joint.
constexpr int kAutoTaraBit = 2;
constexpr int kPasswordOnBit = 3;
constexpr int kSaveDataBit = 4;

class Page874Wrench : public ConnectedWindow {
protected:
    Page874Wrench() {
        wrench = connectedwindow::wrench874();
        // No joint settings on the wrench: the direct-mode joint is what Save sends as the
        // wrench's joint.
        wrench.scenario874.memory.clear();
        sim::w874::Settings& p = wrench.scenario874.presets;
        // 50.0 N·m within absolute limits of 2.5 N·m, the default extension of 25.0 mm: all
        // on the steps the page shows.
        p.torque = 500;
        p.tolerance_function2 = true;
        p.tolerance_upper = 25;
        p.tolerance_lower = 25;
        p.extension = 250;
        p.password = "1234";
        p.ident = "0042";
        p.save_data = true;
        p.auto_tara = false;
        p.password_on = false;
    }

    // Save as the toolbar button does it; waits until the wrench holds the new presets and
    // the progress has gone.
    void save() {
        const int written = simulated->received(sim::Family874::kSetPresets);
        window->on_tbtn_Save_clicked();
        ASSERT_TRUE(waitFor([&] { return simulated->received(sim::Family874::kSetPresets) > written; }))
            << "no presets reached the wrench";
        ASSERT_TRUE(waitFor([&] { return !progress->isVisible(); }));
    }
    sim::Bytes served() const { return sim::w874::presets_struct(wrench.scenario874.presets); }
};

TEST_F(Page874Wrench, SaveWritesThePagesPresetsAndJoint) {
    ASSERT_TRUE(waitForReads(1));
    ASSERT_EQ(widget<QStackedWidget>("stk_WrenchParametersDisplay")->currentIndex(), 3);
    ASSERT_EQ(widget<QStackedWidget>("stk_DirectSettingsDisplay")->currentIndex(), 3);
    auto* target = widget<QDoubleSpinBox>("dspn_TargetTorque874");
    const double shownTarget = target->value();
    ASSERT_GT(shownTarget, 0.0);
    ASSERT_EQ(widget<QComboBox>("cmb_TorqueEvalMode874")->currentIndex(), 1) << "absolute limits";

    // Without edits the joint part goes back as the wrench served it.
    save();
    const sim::Bytes first = simulated->family874().written_presets();
    ASSERT_EQ(first.size(), settings874::kSize);
    const sim::Bytes before = served();
    for (std::size_t at : {settings874::kTorque, settings874::kToleranceUpper, settings874::kToleranceLower,
                           settings874::kExtension, settings874::kAngle}) {
        EXPECT_EQ(u16At(first, at), u16At(before, at)) << "field at " << at;
    }
    EXPECT_EQ(first.at(settings874::kFlags) & 0xE3, before.at(settings874::kFlags) & 0xE3) << "joint flags";
    EXPECT_EQ(first.at(settings874::kMethod), before.at(settings874::kMethod));

    // The page's presets and a new target reach the wrench with the next Save.
    widget<QCheckBox>("chk_AutoTara874")->setChecked(true);
    widget<QCheckBox>("chk_SaveData874")->setChecked(false);
    widget<QCheckBox>("chk_Password874")->setChecked(true);
    widget<QLineEdit>("lne_Password874")->setText(QStringLiteral("4711"));
    widget<QLineEdit>("lne_IdentNo874")->setText(QStringLiteral("0815"));
    target->setValue(shownTarget * 2);
    ASSERT_DOUBLE_EQ(target->value(), shownTarget * 2);
    save();

    const sim::Bytes second = simulated->family874().written_presets();
    ASSERT_EQ(second.size(), settings874::kSize);
    EXPECT_TRUE(flag(second, kAutoTaraBit));
    EXPECT_TRUE(flag(second, kPasswordOnBit));
    EXPECT_FALSE(flag(second, kSaveDataBit));
    EXPECT_EQ(u16At(second, settings874::kPassword), 0x4711);
    EXPECT_EQ(u16At(second, settings874::kIdent), 0x0815);
    EXPECT_EQ(u16At(second, settings874::kTorque), 2 * u16At(before, settings874::kTorque));
    EXPECT_EQ(u16At(second, settings874::kToleranceUpper), u16At(before, settings874::kToleranceUpper));
    EXPECT_EQ(u16At(second, settings874::kToleranceLower), u16At(before, settings874::kToleranceLower));
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().title.toStdString() << ": "
                                       << boxes.boxes().front().text.toStdString();
}

// The factory reset of the 874: "Ja" writes the wrench's factory presets and leaves Reload at
// hand; the next complete read reports the reset, once.
TEST_F(Page874Wrench, FactoryResetIsReportedAfterTheNextRead) {
    ASSERT_TRUE(waitForReads(1));
    auto* factory = widget<QToolButton>("tbtn_FactoryDefaults874");
    auto* reload = widget<QToolButton>("tbtn_Reload");
    const QString reported = QString::fromUtf8("Schlüssel erfolgreich zurückgesetzt");
    const auto reports = [&] {
        int n = 0;
        for (const auto& box : boxes.boxes()) n += box.title == reported ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(factory->isEnabled());
    const int written = simulated->received(sim::Family874::kSetPresets);
    boxes.setButtonText(QStringLiteral("Ja"));
    factory->click();
    boxes.setButtonText(QString());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("Werkseinstellungen"));
    ASSERT_TRUE(waitFor([&] { return simulated->received(sim::Family874::kSetPresets) > written; }))
        << "the reset wrote nothing";
    ASSERT_TRUE(waitFor([&] { return !progress->isVisible(); }));
    EXPECT_TRUE(reload->isEnabled()) << "the 874 keeps Reload at hand";
    EXPECT_EQ(reports(), 0) << "reported before the wrench was read again";

    const int reads = completeReads->count();
    reload->click();
    ASSERT_TRUE(waitForReads(reads + 1));
    ASSERT_TRUE(waitFor([&] { return reports() == 1; })) << "the reset was not reported";
    const auto it = std::find_if(boxes.boxes().begin(), boxes.boxes().end(),
                                 [&](const auto& box) { return box.title == reported; });
    EXPECT_EQ(it->text, QString::fromUtf8("Der Schlüssel wurde erfolgreich auf Werkseinstellungen zurückgesetzt"));

    reload->click();
    ASSERT_TRUE(waitForReads(reads + 2));
    EXPECT_EQ(reports(), 1) << "the reset was reported twice";
}

}  // namespace
