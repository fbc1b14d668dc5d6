// The transfer dialog's view, driven through its widgets on the offscreen platform. The message
// boxes it opens are answered by the responder; the carried types are not meta types, so its
// signals are caught by direct connections.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SwitchButton.h"
#include "View.h"
#include "support/modal_dialog_responder.h"
#include "support/model_tester.h"
#include "support/qt_print.h"

namespace {

using VirtualKeyboard::ProcessInfo;
using VirtualKeyboard::ProcessInfoList;
using VirtualKeyboard::TransferProfileInfo;
using VirtualKeyboard::TransferProfileInfoList;
using VirtualKeyboard::View;

ProcessInfo window(const char* name, quint32 pid, WinHelpers::WindowHandle handle, const char* title) {
    return ProcessInfo{pid, handle, QString::fromUtf8(name), QString::fromUtf8(title)};
}

TransferProfileInfo profile(int id, const char* name) {
    return TransferProfileInfo{id, QString::fromUtf8(name), QStringLiteral("App"), QStringLiteral("app"),
                               QStringLiteral("%t")};
}

QStringList columnTexts(const QTableWidget* table, int column) {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) texts << table->item(row, column)->text();
    return texts;
}

// Debug lines written while it lives.
struct CapturedDebug {
    CapturedDebug() {
        lines().clear();
        previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { lines().push_back(text); });
    }
    ~CapturedDebug() { qInstallMessageHandler(previous); }
    static std::vector<QString>& lines() {
        static std::vector<QString> l;
        return l;
    }
    QtMessageHandler previous;
};

// A view whose window is shown (not run modally), with every signal recorded.
struct ViewTest : ::testing::Test {
    ViewTest() : ui(view.form()) {
        QObject::connect(&view, &View::saveProfileClicked,
                         [this](const TransferProfileInfo& info) { saved.push_back(info); });
        QObject::connect(&view, &View::selectedProfileChanged,
                         [this](QVariant id) { selections.push_back(id); });
        QObject::connect(&view, &View::copyProfileClicked, [this](QVariant id) { copies.push_back(id); });
        QObject::connect(&view, &View::deleteProfileClicked,
                         [this](QVariant id) { deletions.push_back(id); });
        QObject::connect(&view, &View::transferStatusToggled, [this](bool on) { toggles.push_back(on); });
        view.window().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view.window()));
    }

    void addWindows(ProcessInfoList infos) { view.appsAdded(infos); }
    void clickRow(QTableWidget* table, int row) {
        const QRect rect = table->visualItemRect(table->item(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void fillFields(const char* name, const char* app, const char* process, const char* tmpl) {
        ui.leProfileName->setText(QString::fromUtf8(name));
        ui.leAppWindowName->setText(QString::fromUtf8(app));
        ui.leProcessName->setText(QString::fromUtf8(process));
        ui.pteEditFormatTemplate->setPlainText(QString::fromUtf8(tmpl));
    }
    SwitchButton* transferSwitch() {
        return view.window().findChild<SwitchButton*>(QStringLiteral("sbTransfer"));
    }

    View view;
    const Ui_VirtualKeyboardDialog& ui;
    std::vector<TransferProfileInfo> saved;
    std::vector<QVariant> selections, copies, deletions;
    std::vector<bool> toggles;
};

TEST(ViewConstruction, WritesTheWindowIdAndPreparesTheForm) {
    CapturedDebug debug;
    View view;
    const Ui_VirtualKeyboardDialog& ui = view.form();
    ASSERT_FALSE(CapturedDebug::lines().empty());
    EXPECT_EQ(CapturedDebug::lines().front(), "WinId: " + QString::number(quint64(view.myHWND()), 16));

    EXPECT_TRUE(ui.tblKeyCodes->isColumnHidden(0));
    EXPECT_FALSE(ui.tblKeyCodes->isColumnHidden(1));
    EXPECT_TRUE(ui.tblTransferProfiles->isColumnHidden(1));
    EXPECT_TRUE(ui.tblActiveApps->isColumnHidden(3));
    EXPECT_TRUE(ui.tblTransferProfiles->isSortingEnabled());
    EXPECT_TRUE(ui.tblActiveApps->isSortingEnabled());
    EXPECT_FALSE(ui.tblActiveApps->dragEnabled());
    for (const QWidget* cleared :
         {static_cast<QWidget*>(ui.leProfileName), static_cast<QWidget*>(ui.leAppWindowName),
          static_cast<QWidget*>(ui.leProcessName)})
        EXPECT_EQ(static_cast<const QLineEdit*>(cleared)->text(), "") << cleared->objectName();
    EXPECT_EQ(ui.lbProfileName->text(), "");
    EXPECT_EQ(ui.lbStatusLine->text(), "");

    // The switch takes the placeholder's place, right of the active-profile label; the placeholder is gone.
    const QList<QWidget*> named = view.window().findChildren<QWidget*>(QStringLiteral("sbTransfer"));
    ASSERT_EQ(named.size(), 1);
    auto* sw = qobject_cast<SwitchButton*>(named.front());
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(ui.sbTransfer, sw);
    EXPECT_EQ(sw->parentWidget(), &view.window());
    EXPECT_EQ(sw->switchStyle(), SwitchButton::Style(1));
    ASSERT_EQ(ui.horizontalLayout_4->count(), 2);
    EXPECT_EQ(ui.horizontalLayout_4->itemAt(0)->layout(), ui.horizontalLayout_2);
    EXPECT_EQ(ui.horizontalLayout_4->itemAt(1)->widget(), sw);
    EXPECT_FALSE(sw->value());
}

// The button-state table: what each event sets; '-' means the state before it stays.
TEST_F(ViewTest, ButtonStates) {
    QPushButton* const buttons[] = {ui.pbNew, ui.pbSave, ui.pbCopy, ui.pbDelete, ui.pbTestToApp};
    auto states = [&] {
        std::string s;
        for (QPushButton* b : buttons) s += b->isEnabled() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(states(), "11001") << "after construction";

    view.setTransferProfiles({profile(1, "one"), profile(2, "two")});
    testsupport::ModalDialogResponder responder;
    const struct {
        const char* event;
        std::function<void()> prepare;
        std::function<void()> act;
        const char* expected;  // New, Save, Copy, Delete, Test to App
    } rows[] = {
        {"a profile row becomes selected",
         [&] {
             view.disableProfileButtons();
             view.setTestToAppEnabled(false);
         },
         [&] { clickRow(ui.tblTransferProfiles, 0); }, "--11-"},
        {"the profile selection becomes empty",
         [&] {
             clickRow(ui.tblTransferProfiles, 0);
             view.enableProfileButtons();
         },
         [&] { ui.tblTransferProfiles->clearSelection(); }, "--00-"},
        {"Save accepted",
         [&] {
             fillFields("n", "a", "p", "t");
             view.enableProfileButtons();
         },
         [&] { ui.pbSave->click(); }, "-000-"},
        {"Save rejected",
         [&] {
             fillFields("", "a", "p", "t");
             view.enableProfileButtons();
             view.setTestToAppEnabled(false);
         },
         [&] { ui.pbSave->click(); }, "-----"},
        {"Copy clicked", [&] { view.enableProfileButtons(); }, [&] { ui.pbCopy->click(); }, "-000-"},
        {"Delete clicked", [&] { view.enableProfileButtons(); }, [&] { ui.pbDelete->click(); }, "-000-"},
        {"enableProfileButtons", [&] { view.disableProfileButtons(); }, [&] { view.enableProfileButtons(); },
         "-111-"},
        {"disableProfileButtons", [&] { view.enableProfileButtons(); }, [&] { view.disableProfileButtons(); },
         "-000-"},
        {"setTestToAppEnabled(true)", [&] { view.setTestToAppEnabled(false); },
         [&] { view.setTestToAppEnabled(true); }, "----1"},
        {"setTestToAppEnabled(false)", [&] { view.setTestToAppEnabled(true); },
         [&] { view.setTestToAppEnabled(false); }, "----0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.event);
        row.prepare();
        const std::string before = states();
        row.act();
        std::string expected = row.expected;
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (expected[i] == '-')
                expected[i] = before[i];
        EXPECT_EQ(states(), expected) << "before: " << before;
    }
    EXPECT_EQ(responder.boxes().size(), 1u);
}

TEST_F(ViewTest, SaveRefusesAnEmptyOrBlankField) {
    const struct {
        const char* name;
        const char* app;
        const char* process;
        const char* tmpl;
        const char* message;
        QWidget* focus;
    } cases[] = {
        {"", "Excel", "excel.exe", "%t", "Specify profile name.", ui.leProfileName},
        {"   ", "Excel", "excel.exe", "%t", "Specify profile name.", ui.leProfileName},
        {"P", "", "excel.exe", "%t", "Specify application window name.", ui.leAppWindowName},
        {"P", "Excel", " \t", "%t", "Specify process name.", ui.leProcessName},
        {"P", "Excel", "excel.exe", "\n  \n", "Enter format template content.", ui.pteEditFormatTemplate},
        // The first empty field in the order name, window, process, template is named.
        {"", "", "", "", "Specify profile name.", ui.leProfileName},
        {"P", " ", "", "", "Specify application window name.", ui.leAppWindowName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        testsupport::ModalDialogResponder responder;
        fillFields(c.name, c.app, c.process, c.tmpl);
        ui.pbClose->setFocus();
        ui.pbSave->click();
        ASSERT_EQ(responder.boxes().size(), 1u);
        EXPECT_EQ(responder.boxes()[0].title, "Info");
        EXPECT_EQ(responder.boxes()[0].text, c.message);
        EXPECT_EQ(responder.boxes()[0].icon, QMessageBox::Information);
        EXPECT_EQ(view.window().focusWidget(), c.focus);
        EXPECT_TRUE(saved.empty());
        EXPECT_TRUE(ui.pbSave->isEnabled());
    }
}

TEST_F(ViewTest, SaveWithoutSelectionSendsANullIdAndTrimmedTexts) {
    fillFields("  Torque  ", " Book1 - Excel ", "\texcel.exe ", "\n  Torque %t*n\nAngle %a \n\n");
    testsupport::ModalDialogResponder responder;
    ui.pbSave->click();
    EXPECT_TRUE(responder.boxes().empty());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0].id.isNull());
    EXPECT_EQ(saved[0].name, "Torque");
    EXPECT_EQ(saved[0].appWindow, "Book1 - Excel");
    EXPECT_EQ(saved[0].process, "excel.exe");
    EXPECT_EQ(saved[0].formatTemplate, "Torque %t*n\nAngle %a");
}

TEST_F(ViewTest, SaveWithASelectedRowSendsThatRowsIdEvenAfterARename) {
    view.setTransferProfiles({profile(7, "b"), profile(3, "a")});
    clickRow(ui.tblTransferProfiles, 1);  // "b" sorts second
    ASSERT_EQ(view.selectedProfileId(), QVariant(7));
    fillFields("renamed", "App", "app", "%t");
    ui.pbSave->click();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].id, QVariant(7));
    EXPECT_EQ(saved[0].name, "renamed");
}

TEST_F(ViewTest, CopyAndDeleteSendTheSelectedIdOrNull) {
    view.setTransferProfiles({profile(5, "five")});
    ui.pbCopy->setEnabled(true);
    ui.pbCopy->click();
    clickRow(ui.tblTransferProfiles, 0);
    ui.pbDelete->click();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(copies[0].isNull());
    ASSERT_EQ(deletions.size(), 1u);
    EXPECT_EQ(deletions[0], QVariant(5));
}

TEST_F(ViewTest, WindowRowKeepsItsHandleInTheHiddenCell) {
    testsupport::AttachedModelTester tester(ui.tblActiveApps->model());
    addWindows({window("excel.exe", 4711, 0x2A, "Book1")});
    ASSERT_EQ(ui.tblActiveApps->rowCount(), 1);
    const QTableWidgetItem* handle = ui.tblActiveApps->item(0, 3);
    EXPECT_EQ(handle->text(), "2a");
    EXPECT_EQ(handle->type(), 1000);
    EXPECT_EQ(handle->data(Qt::UserRole), QVariant(qulonglong(42)));
    EXPECT_EQ(ui.tblActiveApps->item(0, 0)->text(), "excel.exe");
    EXPECT_EQ(ui.tblActiveApps->item(0, 1)->text(), "Book1");
    EXPECT_EQ(ui.tblActiveApps->item(0, 2)->text(), "4711");
    const ProcessInfo back = view.processItemAt(0);
    EXPECT_EQ(back, window("excel.exe", 4711, 0x2A, ""));
    EXPECT_EQ(back.windowTitle, "Book1");
}

TEST_F(ViewTest, RetitleChangesTheCellAndOnlyTheSelectedWindowsField) {
    testsupport::AttachedModelTester tester(ui.tblActiveApps->model());
    addWindows({window("a.exe", 1, 0x10, "A"), window("b.exe", 2, 0x20, "B")});
    clickRow(ui.tblActiveApps, 0);
    ASSERT_EQ(ui.leAppWindowName->text(), "A");

    ProcessInfoList other{window("b.exe", 2, 0x20, "B2")};
    view.appsUpdated(other);
    EXPECT_EQ(columnTexts(ui.tblActiveApps, 1), (QStringList{"A", "B2"}));
    EXPECT_EQ(ui.leAppWindowName->text(), "A");

    ProcessInfoList selected{window("a.exe", 1, 0x10, "A2")};
    view.appsUpdated(selected);
    EXPECT_EQ(columnTexts(ui.tblActiveApps, 1), (QStringList{"A2", "B2"}));
    EXPECT_EQ(ui.leAppWindowName->text(), "A2");

    // A record that differs in name, pid or handle from every row changes nothing.
    ProcessInfoList unlisted{window("A.EXE", 1, 0x10, "x"), window("a.exe", 9, 0x10, "x"),
                             window("a.exe", 1, 0x11, "x")};
    view.appsUpdated(unlisted);
    EXPECT_EQ(columnTexts(ui.tblActiveApps, 1), (QStringList{"A2", "B2"}));
}

TEST_F(ViewTest, RemovalMatchesNamePidAndHandle) {
    testsupport::AttachedModelTester tester(ui.tblActiveApps->model());
    addWindows(
        {window("a.exe", 1, 0x10, "A"), window("a.exe", 1, 0x11, "A'"), window("b.exe", 2, 0x20, "B")});
    ProcessInfoList nearMisses{window("A.exe", 1, 0x10, "A"), window("a.exe", 3, 0x10, "A"),
                               window("a.exe", 1, 0x12, "A")};
    view.appsRemoved(nearMisses);
    EXPECT_EQ(ui.tblActiveApps->rowCount(), 3);
    // The title takes no part.
    ProcessInfoList exact{window("a.exe", 1, 0x11, "other title"), window("b.exe", 2, 0x20, "")};
    view.appsRemoved(exact);
    ASSERT_EQ(ui.tblActiveApps->rowCount(), 1);
    EXPECT_EQ(view.processItemAt(0), window("a.exe", 1, 0x10, ""));
}

// A removed row that was selected (or current) leaves nothing selected: no neighbour takes its
// place, so no reading goes to another window and no Save overwrites another profile.
TEST_F(ViewTest, RemovingTheSelectedRowSelectsNoNeighbour) {
    addWindows({window("a.exe", 1, 0x10, "A"), window("b.exe", 2, 0x20, "B"), window("c.exe", 3, 0x30, "C")});
    view.setTransferProfiles({profile(1, "a"), profile(2, "b"), profile(3, "c")});
    for (int row : {0, 1, 2}) {
        SCOPED_TRACE(row);
        clickRow(ui.tblActiveApps, row);
        ProcessInfoList gone{view.processItemAt(row)};
        view.appsRemoved(gone);
        EXPECT_FALSE(view.selectedProcess());
        addWindows(gone);

        clickRow(ui.tblTransferProfiles, row);
        const QVariant id = view.selectedProfileId();
        view.deleteTransferProfile(TransferProfileInfo{id, {}, {}, {}, {}});
        EXPECT_TRUE(view.selectedProfileId().isNull());
        EXPECT_TRUE(selections.back().isNull());
        view.addTransferProfile(TransferProfileInfo{id, QString(QChar('a' + id.toInt() - 1)), {}, {}, {}});
    }
    // "New" clears the selection but keeps the current row; its removal still selects nothing.
    clickRow(ui.tblActiveApps, 1);
    clickRow(ui.tblTransferProfiles, 1);
    ui.pbNew->click();
    ProcessInfoList gone{view.processItemAt(1)};
    view.appsRemoved(gone);
    view.deleteTransferProfile(TransferProfileInfo{view.profileIdAtRow(1), {}, {}, {}, {}});
    EXPECT_FALSE(view.selectedProcess());
    EXPECT_TRUE(view.selectedProfileId().isNull());
}

TEST_F(ViewTest, ActiveAppMatchesTheExactNameFirstInSortedOrder) {
    testsupport::AttachedModelTester tester(ui.tblActiveApps->model());
    addWindows({window("word.exe", 5, 0x50, "W"), window("EXCEL.EXE", 1, 0x10, "upper"),
                window("excel.exe", 9, 0x90, "first"), window("excel.exe", 3, 0x30, "second")});
    EXPECT_EQ(columnTexts(ui.tblActiveApps, 0),
              (QStringList{"EXCEL.EXE", "excel.exe", "excel.exe", "word.exe"}));

    view.setActiveApp(QStringLiteral("excel.exe"));
    std::optional<ProcessInfo> selected = view.selectedProcess();
    ASSERT_TRUE(selected);
    EXPECT_EQ(*selected, window("excel.exe", 9, 0x90, ""));
    EXPECT_EQ(ui.leProcessName->text(), "excel.exe");
    EXPECT_EQ(ui.leAppWindowName->text(), "first");

    view.setActiveApp(QStringLiteral("Excel.exe"));
    EXPECT_FALSE(view.selectedProcess());
    EXPECT_TRUE(view.findProcessItem(QStringLiteral("excel")).isNull());
    EXPECT_EQ(view.findProcessItem(QStringLiteral("word.exe")), QVariant(3));
}

TEST_F(ViewTest, SelectingAWindowRowFillsProcessAndWindowFields) {
    addWindows({window("notepad++.exe", 12, 0x1, "new 1 - Notepad++"), window("excel.exe", 4, 0x2, "Book1")});
    clickRow(ui.tblActiveApps, 1);
    EXPECT_EQ(ui.leProcessName->text(), "notepad++.exe");
    EXPECT_EQ(ui.leAppWindowName->text(), "new 1 - Notepad++");
    // An empty window selection leaves the fields as they are.
    ui.tblActiveApps->clearSelection();
    EXPECT_EQ(ui.leProcessName->text(), "notepad++.exe");
}

TEST_F(ViewTest, ProfileListReplacesTheRowsSortedByName) {
    testsupport::AttachedModelTester tester(ui.tblTransferProfiles->model());
    view.setTransferProfiles(
        {profile(1, "e"), profile(2, "d"), profile(3, "c"), profile(4, "b"), profile(5, "a")});
    addWindows({window("x.exe", 1, 0x1, "X")});
    view.setTransferProfiles({profile(30, "zeta"), profile(10, "alpha"), profile(20, "mid")});
    EXPECT_EQ(columnTexts(ui.tblTransferProfiles, 0), (QStringList{"alpha", "mid", "zeta"}));
    EXPECT_EQ(view.profileIdAtRow(0), QVariant(10));
    EXPECT_EQ(view.profileIdAtRow(2), QVariant(30));
    EXPECT_EQ(ui.tblActiveApps->rowCount(), 1);

    view.addTransferProfile(profile(40, "beta"));
    EXPECT_EQ(columnTexts(ui.tblTransferProfiles, 0), (QStringList{"alpha", "beta", "mid", "zeta"}));
    view.updateTransferProfile(profile(10, "omega"));
    view.deleteTransferProfile(profile(20, "ignored"));
    view.deleteTransferProfile(profile(99, "unknown"));
    EXPECT_EQ(columnTexts(ui.tblTransferProfiles, 0), (QStringList{"beta", "omega", "zeta"}));

    view.setTransferProfiles({});
    EXPECT_EQ(ui.tblTransferProfiles->rowCount(), 0);
}

TEST_F(ViewTest, ActiveProfileSelectsItsRow) {
    view.setTransferProfiles({profile(1, "b"), profile(2, "a")});
    view.setActiveProfile(profile(1, ""));
    EXPECT_EQ(view.selectedProfileId(), QVariant(1));
    ASSERT_FALSE(selections.empty());
    EXPECT_EQ(selections.back(), QVariant(1));
    view.setActiveProfile(profile(9, ""));
    EXPECT_TRUE(view.selectedProfileId().isNull());
    EXPECT_TRUE(selections.back().isNull());
}

TEST_F(ViewTest, NewClearsFieldsAndSelectionsAndFocusesTheName) {
    view.setTransferProfiles({profile(1, "one")});
    addWindows({window("x.exe", 1, 0x1, "X")});
    clickRow(ui.tblTransferProfiles, 0);
    clickRow(ui.tblActiveApps, 0);
    view.showProfile(TransferProfileInfo{1, "one", "X", "x.exe", "%t"});
    ASSERT_EQ(selections.back(), QVariant(1));
    ASSERT_TRUE(ui.pbCopy->isEnabled());
    ui.pbClose->setFocus();

    QTest::mouseClick(ui.pbNew, Qt::LeftButton);
    EXPECT_EQ(ui.leProfileName->text(), "");
    EXPECT_EQ(ui.leAppWindowName->text(), "");
    EXPECT_EQ(ui.leProcessName->text(), "");
    EXPECT_EQ(ui.pteEditFormatTemplate->toPlainText(), "");
    EXPECT_EQ(ui.lbProfileName->text(), "one");
    EXPECT_TRUE(ui.tblTransferProfiles->selectedItems().isEmpty());
    EXPECT_TRUE(ui.tblActiveApps->selectedItems().isEmpty());
    EXPECT_EQ(view.window().focusWidget(), ui.leProfileName);
    EXPECT_TRUE(selections.back().isNull());
    EXPECT_FALSE(ui.pbCopy->isEnabled());
    EXPECT_FALSE(ui.pbDelete->isEnabled());
}

TEST_F(ViewTest, ShowProfileFillsTheEditorsAndTheTemplate) {
    view.showProfile(TransferProfileInfo{1, "P", "Win", "p.exe", "a\nb"});
    EXPECT_EQ(ui.leProfileName->text(), "P");
    EXPECT_EQ(ui.lbProfileName->text(), "P");
    EXPECT_EQ(ui.leAppWindowName->text(), "Win");
    EXPECT_EQ(ui.leProcessName->text(), "p.exe");
    EXPECT_EQ(view.currentFormatTemplate(), "a\nb");
}

TEST_F(ViewTest, StatusTextIsShownThenClearedLater) {
    view.showStatus(QStringLiteral("Profile updated"));
    EXPECT_EQ(ui.lbStatusLine->text(), "Profile updated");
    QTest::qWait(200);
    EXPECT_EQ(ui.lbStatusLine->text(), "Profile updated");
    QTRY_VERIFY_WITH_TIMEOUT(ui.lbStatusLine->text().isEmpty(), 15000);
    EXPECT_GE(ui.lbStatusLine->minimumHeight(), 1);
}

TEST_F(ViewTest, SwitchStartsOffAndReportsEachClick) {
    SwitchButton* sw = transferSwitch();
    ASSERT_NE(sw, nullptr);
    EXPECT_FALSE(sw->value());
    QTest::mouseClick(sw, Qt::LeftButton);
    QTest::mouseClick(sw, Qt::LeftButton);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
}

TEST_F(ViewTest, TestButtonEmitsTestToAppClicked) {
    int clicks = 0;
    QObject::connect(&view, &View::testToAppClicked, [&] { ++clicks; });
    QTest::mouseClick(ui.pbTestToApp, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ViewTest, TestReadingIsFixedWhateverTheTableShows) {
    ui.tblTestValues->item(1, 1)->setText(QStringLiteral("99"));
    ui.tblTestValues->item(1, 6)->setText(QStringLiteral("7"));
    const VirtualKeyboard::WrenchData data = view.wrenchDataForTest();
    EXPECT_EQ(data.targetTorque, 10.0f);
    EXPECT_EQ(data.torque, 8.56f);
    EXPECT_EQ(data.targetAngle, 0.0f);
    EXPECT_EQ(data.angle, 2.0f);
    EXPECT_EQ(data.unit, QString::fromUtf8("N\xC2\xB7m"));
    EXPECT_EQ(data.result, QStringLiteral("i.O."));
    EXPECT_EQ(data.counter, 42);
}

TEST_F(ViewTest, CloseButtonClosesTheWindow) {
    QTest::mouseClick(ui.pbClose, Qt::LeftButton);
    EXPECT_FALSE(view.window().isVisible());
}

}  // namespace
