#pragma once
// The program language chosen as a user chooses it: the program settings opened from the main
// window's tool button, the language's flag pressed and the settings accepted, the settings
// window answered by the modal-dialog responder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <vector>

#include "app_Quelvix.h"
#include "support/modal_dialog_responder.h"

// Only a hang guard for one run of the program settings.
constexpr int kSettingsRunLimitMs = 60000;

// The flag of each program language, by language index.
inline QString flagButton(int language) {
    static const std::array<const char*, 7> kFlags = {"German",  "English", "French", "Spanish",
                                                      "Italian", "Polish",  "Dutch"};
    return QStringLiteral("tbtn_SetProgramLanguage") +
           QLatin1String(kFlags.at(static_cast<size_t>(language)));
}

// Chooses the language of that index in the window's program settings and accepts them; returns
// the settings window's title as it opened (empty when it never opened). The message boxes shown
// meanwhile go to `boxes` when given.
inline QString chooseProgramLanguage(app_Quelvix& window, int language,
                                     std::vector<testsupport::ModalDialogResponder::Box>* boxes = nullptr) {
    testsupport::ModalDialogResponder responder;
    const QString flag = flagButton(language);
    responder.setWindowHandler("dlg_QuelvixSettings", [flag](QWidget& settings) {
        auto* button = settings.findChild<QToolButton*>(flag);
        auto* accept = settings.findChild<QPushButton*>(QStringLiteral("btn_Accept"));
        if (button == nullptr || accept == nullptr) {
            ADD_FAILURE() << "no " << flag.toStdString() << " or btn_Accept in the settings";
            settings.close();
            return;
        }
        // The Polish flag is hidden by the settings window; it still chooses Polish.
        button->click();
        accept->click();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        ADD_FAILURE() << "the program settings were never answered";
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->inherits("dlg_QuelvixSettings")) {
                top->close();
            }
        }
    });
    guard.start(kSettingsRunLimitMs);
    auto* open = window.findChild<QToolButton*>(QStringLiteral("tbtn_ProgramSettings"));
    if (open == nullptr) {
        ADD_FAILURE() << "no tbtn_ProgramSettings";
        return QString();
    }
    QTest::mouseClick(open, Qt::LeftButton);
    if (boxes != nullptr) {
        *boxes = responder.boxes();
    }
    EXPECT_EQ(responder.dialogTitles().size(), 1u);
    return responder.dialogTitles().empty() ? QString() : responder.dialogTitles().front();
}
