// Controls shown whole in the states a user meets with a wrench: the real window connected to a
// simulated 847, 846 or 874 on a pseudo-terminal, on a private X server with the program's own
// style and font, in each completed language. The wrench decides which rows its pages show (an
// 847 of the extended type with newer firmware shows both the flexible NOK confirmation and the
// header-row content), so what fits without a wrench may not fit with one. The joint editor's
// pages are looked at in each measurement mode, which enables and fills other fields. Pictures
// go into window-look-connected/<language>/ of the build folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ApplicationLook.h"
#include "QuelvixResources.h"
#include "app/shell/connected_window_fixture.h"
#include "app/shell/main_window_access.h"
#include "support/x11_widget_application.h"
#include "translations/completed_languages.h"
#include "window_frame.h"
#include "window_look.h"

namespace {

using connectedwindow::ConnectedWindow;
using connectedwindow::WrenchSpec;
using Access = app_QuelvixTestAccess;

const auto* const application = ::testing::AddGlobalTestEnvironment(new testsupport::X11WidgetApplication(
    "window_frame_connected_x11_test",
    {[] { QApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles); },
     [] {
         initQuelvixResources();
         applyApplicationLook();
     },
     {}}));

// An 847 of the extended type (22) whose firmware offers both the flexible NOK confirmation and
// the header-row content.
WrenchSpec extended847() {
    WrenchSpec spec;
    spec.typeCode = 22;
    spec.firmware = {1, 5, 0};
    return spec;
}

struct Wrench {
    const char* name;
    WrenchSpec (*spec)();
};
const Wrench kWrenches[] = {
    {"847", [] { return WrenchSpec(); }},
    {"847extended", extended847},
    {"846", connectedwindow::wrench846},
    {"874", connectedwindow::wrench874},
};

std::vector<std::string> everyLanguage() {
    std::vector<std::string> codes = {"de"};
    for (const auto& completed : translations::completedLanguages()) {
        codes.emplace_back(completed.code);
    }
    return codes;
}

struct Case {
    Wrench wrench;
    std::string language;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.wrench.name << " " << c.language;
}

std::vector<Case> everyCase() {
    std::vector<Case> cases;
    for (const Wrench& wrench : kWrenches) {
        for (const std::string& language : everyLanguage()) {
            cases.push_back({wrench, language});
        }
    }
    return cases;
}

class ControlsWithAWrench : public ConnectedWindow, public ::testing::WithParamInterface<Case> {
protected:
    ControlsWithAWrench() {
        wrench = GetParam().wrench.spec();
        language = GetParam().language;
    }

    // What is cut in the window as it is shown now, once per widget and fault.
    void note(const QString& shown, QWidget* top) {
        for (const windowlook::FrameProblem& problem : windowlook::frameProblems(top)) {
            problems[shown + QLatin1Char(' ') + problem.object + QLatin1Char(' ') + problem.what] = QString();
        }
        for (const windowlook::TextProblem& problem : windowlook::textProblems(top)) {
            problems[shown + QLatin1Char(' ') + problem.object + QLatin1Char(' ') + problem.what] =
                problem.text;
        }
    }

    // The joint editor's result fields ("Ergebnis") stay in the cells they span and do not reach
    // into the unit column beside them.
    void noteResultFields(const QString& shown, QWidget* top) {
        for (const windowlook::FrameProblem& problem : windowlook::cellProblems(top)) {
            if (problem.object.contains(QLatin1String("LimitResult"))) {
                problems[shown + QLatin1Char(' ') + problem.object + QLatin1Char(' ') + problem.what] =
                    QString();
            }
        }
    }

    void savePicture(QWidget* top, const QString& name) const {
        const QString folder =
            QStringLiteral(QUELVIX_LOOK_DIR "/") + QString::fromStdString(GetParam().language);
        QDir().mkpath(folder);
        const QString file = folder + QLatin1Char('/') + QLatin1String(GetParam().wrench.name) +
                             QLatin1Char('-') + name + ".png";
        EXPECT_TRUE(top->grab().save(file, "PNG", 80)) << file.toStdString();
    }

    void reportProblems() const {
        for (const auto& problem : problems) {
            ADD_FAILURE() << problem.first.toStdString() << ": \"" << problem.second.toStdString() << "\"";
        }
    }

    std::map<QString, QString> problems;
};

TEST_P(ControlsWithAWrench, AreShownWholeOnEveryPageOfTheWindow) {
    ASSERT_TRUE(waitForReads()) << connectedwindow::allBoxes(boxes);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), connectedwindow::kHangGuardMs));
    windowlook::forEachPage(window.get(), windowlook::reachableInMainWindow, [&](const QString& shown) {
        savePicture(window.get(), shown.isEmpty() ? QStringLiteral("main-window") : shown);
        note(shown, window.get());
    });
    reportProblems();
}

INSTANTIATE_TEST_SUITE_P(Wrench, ControlsWithAWrench, ::testing::ValuesIn(everyCase()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.wrench.name) + "_" + info.param.language;
                         });

// The joint editor's pages need no wrench: each family's page in each of its measurement modes.
class JointEditorControls : public ControlsWithAWrench {
protected:
    JointEditorControls() { plugged = false; }
};

TEST_P(JointEditorControls, AreShownWholeForEachWrenchSizeInEachMeasurementMode) {
    QWidget& editor = Access::jointEditor(*window);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor, connectedwindow::kHangGuardMs));
    auto* devices = editor.findChild<QComboBox*>(QStringLiteral("cmb_DeviceType"));
    auto* sizes = editor.findChild<QComboBox*>(QStringLiteral("cmb_WrenchSize"));
    auto* pages = editor.findChild<QStackedWidget*>(QStringLiteral("stk_DevicePages"));
    ASSERT_TRUE(devices && sizes && pages);
    int looked = 0;
    // The first entry asks for a choice.
    for (int device = 1; device < devices->count(); ++device) {
        devices->setCurrentIndex(device);
        windowlook::settle();
        const QString deviceName = QStringLiteral("type%1").arg(device);
        for (int size = 0; size < std::max(1, sizes->count()); ++size) {
            if (sizes->count() > 0) {
                sizes->setCurrentIndex(size);
            }
            QWidget* page = pages->currentWidget();
            std::vector<QComboBox*> modes;
            QComboBox* units = nullptr;
            for (QComboBox* combo : page->findChildren<QComboBox*>()) {
                if (combo->objectName().startsWith(QLatin1String("cmb_MeasurementMode"))) {
                    modes.push_back(combo);
                } else if (combo->objectName().startsWith(QLatin1String("cmb_TorqueUnit"))) {
                    units = combo;
                }
            }
            const int unitCount = units != nullptr ? std::max(1, units->count()) : 1;
            for (int unit = 0; unit < unitCount; ++unit) {
                if (units != nullptr && units->count() > 0) {
                    units->setCurrentIndex(unit);
                }
                for (QComboBox* mode : modes) {
                    for (int entry = 0; entry < mode->count(); ++entry) {
                        mode->setCurrentIndex(entry);
                        windowlook::settle();
                        const QString shown = deviceName + QStringLiteral("-mode%1").arg(entry);
                        if (size + 1 >= sizes->count() && unit == 0) {
                            savePicture(&editor, QStringLiteral("joint-editor-") + shown);
                        }
                        note(shown + QStringLiteral("-size%1-unit%2").arg(size).arg(unit), &editor);
                        noteResultFields(shown, &editor);
                        ++looked;
                    }
                }
            }
        }
    }
    editor.hide();
    EXPECT_GT(looked, 0);
    reportProblems();
}

std::vector<Case> everyLanguageWithoutWrench() {
    std::vector<Case> cases;
    for (const std::string& language : everyLanguage()) {
        cases.push_back({{"none", [] { return WrenchSpec(); }}, language});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Language, JointEditorControls, ::testing::ValuesIn(everyLanguageWithoutWrench()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.language; });

// The decimal fields of an 847's page write their numbers as the language does, the extension
// length as its neighbours, also when the wrench filled them.
class NumbersWithAWrench : public ConnectedWindow, public ::testing::WithParamInterface<bool> {
protected:
    NumbersWithAWrench() {
        systemBefore = QLocale();
        if (GetParam()) {
            QLocale::setDefault(QLocale::c());
        }
    }
    ~NumbersWithAWrench() override { QLocale::setDefault(systemBefore); }
    QLocale systemBefore;
};

TEST_P(NumbersWithAWrench, AreWrittenWithTheLanguagesDecimalCommaInGerman) {
    ASSERT_TRUE(waitForReads()) << connectedwindow::allBoxes(boxes);
    windowlook::settle();
    for (const char* name : {"dspn_Extension", "dspn_TargetTorque"}) {
        auto* field = widget<QDoubleSpinBox>(name);
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->text().contains(QLatin1Char(','))) << name << ": " << field->text().toStdString();
        EXPECT_FALSE(field->text().contains(QLatin1Char('.'))) << name << ": " << field->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(System, NumbersWithAWrench, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "PointSystem" : "GermanSystem");
                         });

}  // namespace
