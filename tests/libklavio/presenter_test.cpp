// The profiles presenter between the real view and a profile store, driven through the view's
// widgets. Its diagnostic lines on standard output are captured for each step.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "InMemProfilesPersistance.h"
#include "ProfilesManager.h"
#include "View.h"
#include "support/captured_stream.h"
#include "support/qt_print.h"

namespace {

using VirtualKeyboard::InMemProfilesPersistance;
using VirtualKeyboard::ProfilesManager;
using VirtualKeyboard::ProfilesPersistanceInterface;
using VirtualKeyboard::TransferProfileInfo;
using VirtualKeyboard::TransferProfileInfoList;
using VirtualKeyboard::View;

// Splits the captured output at line feeds without a trailing empty entry, so no output gives an
// empty list.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Shows the view's window and waits for it to be exposed so that clicks land on laid-out widgets;
// ui binds to view.form(), which works only because view is declared before ui.
struct PresenterTest : ::testing::Test {
    PresenterTest() : ui(view.form()) {
        view.window().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view.window()));
    }
    // Clicks the centre of the row's first-column cell in the profile table, the way a user
    // selects a row.
    void clickRow(int row) {
        QTableWidget* table = ui.tblTransferProfiles;
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(table->item(row, 0)).center());
    }
    // Returns the row whose first cell shows name; when no row does, it records a non-fatal
    // failure and returns 0 so the scenario goes on.
    int rowOf(const char* name) {
        for (int row = 0; row < ui.tblTransferProfiles->rowCount(); ++row)
            if (ui.tblTransferProfiles->item(row, 0)->text() == QString::fromUtf8(name))
                return row;
        ADD_FAILURE() << "no row " << name;
        return 0;
    }
    // Only the profile name and the template vary; the window and process names are the same for
    // every profile.
    void fill(const char* name, const char* tmpl) {
        ui.leProfileName->setText(QString::fromUtf8(name));
        ui.leAppWindowName->setText(QStringLiteral("Notepad++"));
        ui.leProcessName->setText(QStringLiteral("notepad++.exe"));
        ui.pteEditFormatTemplate->setPlainText(QString::fromUtf8(tmpl));
    }
    // Enabled state of Save, Copy and Delete as a string of 1s and 0s, for example 111.
    std::string buttons() {
        std::string s;
        for (QPushButton* b : {ui.pbSave, ui.pbCopy, ui.pbDelete}) s += b->isEnabled() ? '1' : '0';
        return s;
    }

    View view;
    const Ui_VirtualKeyboardDialog& ui;
};

// One scenario against the in-memory store, emptied first so the first save goes into an
// empty list.
TEST_F(PresenterTest, StepsAgainstTheInMemoryStore) {
    InMemProfilesPersistance store;
    // The deletes run before the presenter exists, so their signals reach no listener; the ids
    // expected later start at 1.
    for (int id : {101, 102, 103}) store.deleteProfile(id);
    ProfilesManager presenter(nullptr, view, store);
    presenter.init();
    QTest::qWait(1200);  // the store answers its list request from the event loop

    // Each step runs its action, then compares that step's own standard output, status line, view
    // selection, active profile, name field and buttons.
    const struct {
        const char* what;
        std::function<void()> act;
        const char* status;
        std::vector<std::string> out;
        QVariant selected;
        QVariant active;
        const char* nameField;
        const char* buttons;  // Save, Copy, Delete
    } steps[] = {
        {"save with no row selected stores; the first profile becomes selected and active",
         [&] {
             fill("Torque Test", "Torque %t *n");
             ui.pbSave->click();
         },
         "New profile stored",
         {"selected profile id: 1"},
         1,
         1,
         "Torque Test",
         "111"},
        {"New, then save stores a second profile without selecting it",
         [&] {
             // New clears the row selection, so the following Save stores a second profile instead
             // of updating the first.
             ui.pbNew->click();
             fill("Angle Test", "%a");
             ui.pbSave->click();
         },
         "New profile stored",
         {"selected profile id: None"},
         {},
         {},
         "Angle Test",
         "111"},
        {"selecting a row activates its profile",
         [&] { clickRow(rowOf("Angle Test")); },
         "New profile stored",
         {"selected profile id: 2"},
         2,
         2,
         "Angle Test",
         "111"},
        {"select then save updates",
         [&] {
             // Row 2 is still selected from the previous step, so this Save updates it; the output
             // shows the selection dropping and coming back.
             ui.pteEditFormatTemplate->setPlainText(QStringLiteral("%a*t%ta"));
             ui.pbSave->click();
         },
         "Profile updated",
         {"selected profile id: None", "selected profile id: 2"},
         2,
         2,
         "Angle Test",
         "111"},
        {"deleting the active profile clears the editors",
         [&] {
             // Selecting Torque Test first makes it the active profile, so deleting it clears the
             // editors.
             clickRow(rowOf("Torque Test"));
             ui.pbDelete->click();
         },
         "Pofile deleted: Torque Test",
         {"selected profile id: 1", "delete template with id: 1", "deleted profile with id: 1, (Torque Test)",
          "selected profile id: None"},
         {},
         {},
         "",
         "111"},
        {"the next save is a new profile",
         [&] {
             // No selection changes here, so the expected output is empty.
             fill("Torque Test", "Torque %t *n");
             ui.pbSave->click();
         },
         "New profile stored",
         {},
         {},
         {},
         "Torque Test",
         "111"},
        {"copy with no row selected forwards a null id; the store's failure is shown",
         [&] { ui.pbCopy->click(); },
         "Profile not found",
         {"copy template with id: 0"},
         {},
         {},
         "Torque Test",
         "111"},
        {"delete with no row selected likewise",
         [&] { ui.pbDelete->click(); },
         "Profile not found",
         {"delete template with id: 0"},
         {},
         {},
         "Torque Test",
         "111"},
        {"copying a selected profile stores the copy",
         [&] {
             // Selecting Angle Test first makes its id the one that is copied.
             clickRow(rowOf("Angle Test"));
             ui.pbCopy->click();
         },
         "New profile stored",
         {"selected profile id: 2", "copy template with id: 2"},
         2,
         2,
         "Angle Test",
         "111"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // A fresh capture for each step keeps each step's output apart.
        testsupport::CapturedStream out(1);
        step.act();
        EXPECT_EQ(lines(out.text()), step.out);
        EXPECT_EQ(ui.lbStatusLine->text(), step.status);
        EXPECT_EQ(view.selectedProfileId(), step.selected);
        EXPECT_EQ(presenter.activeProfile(), step.active);
        EXPECT_EQ(ui.leProfileName->text(), step.nameField);
        EXPECT_EQ(buttons(), step.buttons);
    }
    QStringList names;
    for (int row = 0; row < ui.tblTransferProfiles->rowCount(); ++row)
        names << ui.tblTransferProfiles->item(row, 0)->text();
    // The copy is named with the suffix _new; the expected order follows the names, not the order
    // in which the three profiles were stored.
    EXPECT_EQ(names, (QStringList{"Angle Test", "Angle Test_new", "Torque Test"}));
}

// A store of the host's kind that answers every command with its own failure text, or not at all.
class HostStore : public ProfilesPersistanceInterface {
public:
    // An empty failure text means commands get no answer at all.
    QString failure;
    // Answers the list request synchronously with one profile of id 7, unlike the in-memory store.
    void requestProfiles() override {
        emit profiles({TransferProfileInfo{7, QStringLiteral("p"), QStringLiteral("w"), QStringLiteral("q"),
                                           QStringLiteral("%t")}});
    }
    void storeProfile(const TransferProfileInfo&) override { answer(); }
    void updateProfile(const TransferProfileInfo&) override { answer(); }
    void copyProfile(const QVariant&) override { answer(); }
    void deleteProfile(const QVariant&) override { answer(); }

private:
    void answer() {
        if (!failure.isEmpty())
            emit operationFailed(failure);
    }
};

TEST_F(PresenterTest, StoreFailureTextIsShownAsGiven) {
    HostStore store;
    store.failure = QString::fromUtf8("Fehler beim Lesen der Profile: keine Verbindung (Code 18)");
    ProfilesManager presenter(nullptr, view, store);
    presenter.init();
    fill("x", "y");
    // Before each click the status is cleared and the buttons are re-enabled, so each command is
    // judged alone; 111 afterwards shows that the failure answer enabled them again.
    for (QPushButton* button : {ui.pbSave, ui.pbCopy, ui.pbDelete}) {
        SCOPED_TRACE(button->objectName().toStdString());
        view.showStatus(QString());
        view.enableProfileButtons();
        button->click();
        EXPECT_EQ(ui.lbStatusLine->text(), store.failure);
        EXPECT_EQ(buttons(), "111");
    }
    // The single listed profile is untouched, since no command succeeded.
    EXPECT_EQ(ui.tblTransferProfiles->rowCount(), 1);
}

// Without an answer the profile buttons stay disabled; there is no time-out.
TEST_F(PresenterTest, UnansweredCommandLeavesTheButtonsDisabled) {
    HostStore store;
    // No init and no failure text: the click disables the three buttons and nothing ever answers,
    // so after 50 ms they are still off.
    ProfilesManager presenter(nullptr, view, store);
    view.enableProfileButtons();
    ui.pbCopy->click();
    QTest::qWait(50);
    EXPECT_EQ(buttons(), "000");
}

// A second delivery of the list replaces the rows and keeps the active profile.
TEST_F(PresenterTest, RedeliveredListKeepsTheActiveProfile) {
    HostStore store;
    ProfilesManager presenter(nullptr, view, store);
    presenter.init();
    clickRow(0);
    ASSERT_EQ(presenter.activeProfile(), QVariant(7));
    ASSERT_EQ(ui.leProcessName->text(), "q");
    // The second init makes the store emit the list again; the active profile stays 7 while the
    // table selection is cleared.
    presenter.init();
    EXPECT_EQ(presenter.activeProfile(), QVariant(7));
    EXPECT_EQ(ui.tblTransferProfiles->rowCount(), 1);
    EXPECT_TRUE(view.selectedProfileId().isNull());
}

// Activating a profile fills the editors, selects the first window of its process and enables
// the test button.
TEST_F(PresenterTest, ActivationPreselectsTheWindowOfTheProcess) {
    HostStore store;
    ProfilesManager presenter(nullptr, view, store);
    // Two live windows; only the first belongs to process q, the process of the profile activated
    // below.
    VirtualKeyboard::ProcessInfoList windows{{3, 0x30, QStringLiteral("q"), QStringLiteral("live title")},
                                             {4, 0x40, QStringLiteral("other"), QStringLiteral("o")}};
    view.appsAdded(windows);
    view.setTestToAppEnabled(false);
    presenter.activate(TransferProfileInfo{7, QStringLiteral("p"), QStringLiteral("stored title"),
                                           QStringLiteral("q"), QStringLiteral("%t")});
    // The window of process q (id 3) is selected and its live title replaces the stored one in the
    // editor; the test button is enabled again although it was disabled just before.
    ASSERT_TRUE(view.selectedProcess());
    EXPECT_EQ(view.selectedProcess()->processId, 3u);
    EXPECT_EQ(ui.leAppWindowName->text(), "live title");
    EXPECT_EQ(ui.lbProfileName->text(), "p");
    EXPECT_TRUE(ui.pbTestToApp->isEnabled());
    EXPECT_EQ(presenter.activeProfile(), QVariant(7));
}

}  // namespace
