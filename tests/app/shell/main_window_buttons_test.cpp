// The button states of the main window, the edit buttons of the left column and the help
// button, on the real window (offscreen) on a fresh database with joint settings, sequences and,
// where a case needs them, stored results. Pictures are compared as the user sees them: the
// button's icon rendered at 16 px against the bundle's picture file rendered alike.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItem>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <initializer_list>
#include <string>
#include <vector>

#include "app_Quelvix.h"
#include "main_window_fixture.h"
#include "records/QXlib_BaseDevAdapter.h"
#include "records/QXlib_Fastenerdata.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "store/DeviceStore.h"
#include "store/QXlib_StoreAdapter.h"
#include "store/ResultStore.h"
#include "support/captured_stream.h"
#include "support/modal_dialog_responder.h"

// What the tests reach of the window beyond its widgets.
struct app_QuelvixTestAccess {
    // Each accessor returns a reference into the window, so an assignment in a test, such as a
    // language index or a flag, is what the window's own slots read next.
    static mdl_FastenerData& results(app_Quelvix& w) { return w.fastenerDataModel; }
    static mdl_FastenerSettings& joints(app_Quelvix& w) { return w.fastenerSettingsModel; }
    static mdl_Sequences& sequences(app_Quelvix& w) { return w.sequencesModel; }
    static mdl_StartTabDbView& startTabDb(app_Quelvix& w) { return w.startTabDbModel; }
    static mdl_StartTabWrenchView& startTabWrench(app_Quelvix& w) { return w.startTabWrenchModel; }
    static bool& modified(app_Quelvix& w) { return w.wrenchSettingsModified; }
    static bool& suppressed(app_Quelvix& w) { return w.suppressChangeTracking; }
    // Read by the help button to pick the manual's language suffix; the help test writes indices
    // both inside and outside the known range.
    static int& language(app_Quelvix& w) { return w.languageIndex; }
    static QString& manualName(app_Quelvix& w) { return w.manualFileName; }
    // The help tests expect this to still read "Manual" after every press, so the language suffix
    // is never stored back into it.
    static bool& headerSavePending(app_Quelvix& w) { return w.headerSavePending; }
    static FastenerDataProxy& resultsProxy(app_Quelvix& w) { return w.fastenerDataProxy; }
    // Returned as stored; the data tab test asserts each menu non-null before it walks the menu's
    // actions.
    static hlp_ContextMenu* resultsMenu(app_Quelvix& w) { return w.fastenerDataViewContextMenu; }
    static hlp_ContextMenu* jointsMenu(app_Quelvix& w) { return w.fastenerSettingsViewContextMenu; }
};

namespace {

using Access = app_QuelvixTestAccess;

// Long enough for a loaded machine; reached only when a state never comes.
constexpr int kHangGuardMs = 30000;

// Compared as an exact string with the wrench tab button's style sheet, so any change in spacing
// or colour notation in the window fails the edit-button test.
const QString kCurrentStyle = "QPushButton {background-color: rgb(1, 124, 77); color: rgb(255,255,255)}";

// Both sides of every picture comparison go through this one function: the same 16×16 size and
// ARGB32 format, so equal images mean the same pixels whatever format the icon was loaded from.
QImage rendered(const QIcon& icon) {
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Builds the icon from the resource path without checking that the file exists; showsPicture does
// that check itself.
QIcon bundlePicture(const char* file) {
    return QIcon(QStringLiteral(":/picture/Pictures/") + QString::fromLatin1(file));
}

::testing::AssertionResult showsPicture(const QToolButton* button, const char* file) {
    // Checked first so that a misspelt or absent file is reported under its own name, instead of
    // as a mismatch or as an empty rendering that might equal a button without an icon.
    if (!QFile::exists(QStringLiteral(":/picture/Pictures/") + QString::fromLatin1(file))) {
        return ::testing::AssertionFailure() << file << " is not in the bundle";
    }
    if (rendered(button->icon()) == rendered(bundlePicture(file))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << qPrintable(button->objectName()) << " does not show " << file;
}

// A tool button as a rule leaves it: usable or not, and its picture.
struct Expected {
    const char* button;
    bool enabled;
    const char* picture;
};

// The entry of a menu with this text; null when there is none.
QAction* menuEntry(const QMenu* menu, const QString& text) {
    // A null menu yields null, so callers can assert on the result without first checking the menu
    // themselves.
    if (menu == nullptr) {
        return nullptr;
    }
    // The first action whose text matches exactly wins; the comparison is plain QString equality,
    // so text with a mnemonic ampersand would not match.
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// Reads the value straight from the settings store, so the layout test sees what the window
// actually wrote, not the proxy's current state.
std::string storedSetting(const std::string& name) {
    std::string value;
    QXlib::GetSetting(name, value, "QXlib", 0);
    return value;
}

// Every field but the name is the same, so the three inserted joint settings differ only by name.
QXlib::QXlib_Joint joint(const std::string& name) {
    QXlib::QXlib_Joint j;
    j.name = name;
    j.unit = 0;
    j.method = 1;
    j.mode = 2;
    j.torque = 1000;
    j.tolerance_fun = 2;
    j.tol_lower = 10;
    j.tol_upper = 15;
    return j;
}

// The window after its first button states, with three joint settings and two sequences.
class ButtonsTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // The base setup may have failed without producing a window; returning here keeps the
        // steps below from touching it.
        if (HasFatalFailure()) {
            return;
        }
        // The constructor's first recomputation is due after 100 ms; a later marker comes after it.
        bool settled = false;
        // The 200 ms marker fires after the constructor's 100 ms recomputation, so every test
        // starts from the window's first button states, not from the form's defaults.
        QTimer::singleShot(200, [&settled] { settled = true; });
        ASSERT_TRUE(QTest::qWaitFor([&settled] { return settled; }, kHangGuardMs));

        // Insert gives each joint its store id, which the sequences below refer to.
        std::vector<int> ids;
        for (const char* name : {"A", "B", "C"}) {
            QXlib::QXlib_Joint j = joint(name);
            QXlib::QXlib_JointStoreAdapter::Insert(j);
            ids.push_back(j.get_StoreAdapter().id);
        }
        for (const char* name : {"S1", "S2"}) {
            QXlib::QXlib_Seq s;
            s.seq_name = name;
            // Both sequences list joints A and B, which gives sequence 0 the child step rows that
            // the sequence-tree test selects.
            s.set_JointIds({ids[0], ids[1]});
            QXlib::QXlib_SeqStoreAdapter::Insert(s);
        }
        // The rows were written straight to the store, so both models are reloaded; the row-count
        // asserts then confirm that the views show them.
        Access::joints(*window).Reload();
        Access::sequences(*window).reload();
        ASSERT_EQ(view("tbl_FastenerSettings")->model()->rowCount(), 3);
        ASSERT_EQ(view("tre_SequencesDB")->model()->rowCount(), 2);
    }

    // Selectable rows in the wrench tree; the program lists of a wrench are not needed here.
    void addWrenchRows(int count) {
        // Plain items without children: only selectable top-level rows are needed here.
        for (int row = 0; row < count; ++row) {
            Access::startTabWrench(*window).appendRow(new QStandardItem(QStringLiteral("W%1").arg(row)));
        }
    }

    QAbstractItemView* view(const char* name) { return widget<QAbstractItemView>(name); }
    QToolButton* tool(const char* name) { return widget<QToolButton>(name); }

    // Selects whole rows 0 .. count-1 (top level) of a view; 0 clears its selection.
    void selectRows(const char* name, int count) {
        QAbstractItemView* v = view(name);
        // Clearing first makes every call set an absolute selection, so looping over counts such
        // as 0, 1, 2, 3 never accumulates rows from the previous case.
        v->selectionModel()->clearSelection();
        for (int row = 0; row < count; ++row) {
            // A fatal failure here returns only from this helper; the calling test goes on and
            // reports its later checks against whatever selection was reached.
            ASSERT_LT(row, v->model()->rowCount()) << name;
            // Column 0 with the Rows flag selects the whole row, so the window counts one selected
            // row per call, not one cell per column.
            v->selectionModel()->select(v->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // Puts each button in the state opposite to the expected one, without a picture, so the
    // rule has to set both.
    void scramble(std::initializer_list<Expected> expected) {
        // Flipping the enabled state and clearing the icon means a check can only pass if
        // disableButtons sets both; a rule that left the button untouched would fail.
        for (const Expected& e : expected) {
            tool(e.button)->setEnabled(!e.enabled);
            tool(e.button)->setIcon(QIcon());
        }
    }
    // Each button gets two separate checks, one for the enabled state and one for the picture, so
    // a case reports both mismatches at once.
    void check(std::initializer_list<Expected> expected, const std::string& label) {
        for (const Expected& e : expected) {
            QToolButton* button = tool(e.button);
            EXPECT_EQ(button->isEnabled(), e.enabled) << label << ": " << e.button;
            EXPECT_TRUE(showsPicture(button, e.picture)) << label;
        }
    }

    // Results of an 847 read stored the way the connection stores them, then shown on the data
    // tab. The wrench is forgotten again afterwards: the device record is as before.
    void storeResults(int count) {
        QXlib::QuelvStateMachine& machine = window->machine();
        // The device's type code and type are saved here and put back once the results are stored,
        // so the device record afterwards is the same as before.
        QXlib::QXlib_Device& device = machine.get_Device();
        const int typeCode = device.get_TypeCode();
        const QXlib::Device_Type deviceType = device.get_DeviceType();
        device.InitFromTypeCode(20);
        // Writes 4711 as a little-endian 32-bit value at byte 4 of the machine's main information
        // before the device is registered as connected.
        QXlib::PutLE32(machine.get_MainInformation() + 4, 4711);
        device.RegisterConnected();
        device.set_DeviceType(5);
        machine.deleteDataOnWrench = false;
        // The results name joint setting 1 of the wrench, in a sequence of the wrench.
        QXlib::QXlib_Joint wrenchJoint = joint("W");
        wrenchJoint.AssignBaseDevice(device);
        wrenchJoint.device_joint_id = 1;
        // The machine's joint and sequence lists are replaced outright, each with one entry tied
        // to the device and to device joint id 1.
        machine.get_Joints() = {wrenchJoint};
        QXlib::QXlib_Seq wrenchSequence;
        wrenchSequence.AssignBaseDevice(device);
        wrenchSequence.seq_name = "WS";
        wrenchSequence.device_joint_ids = {1};
        machine.get_Sequences() = {wrenchSequence};
        std::vector<QXlib::QXlib_Fastenerdata> read;
        // The records differ only in the 16-bit little-endian value at byte 2, which runs 1, 2, …
        // count; every other byte is the same in each record.
        for (int clock = 1; clock <= count; ++clock) {
            unsigned char r[12] = {0, 1};
            QXlib::PutLE16(r + 2, static_cast<uint32_t>(clock));
            r[5] = 0xD0;
            r[6] = 0x07;
            read.emplace_back(device, QXlib::ByteView(r, 12), QXlib::QXlib_Joint());
        }
        machine.get_Results() = read;
        bool stored = false;
        {
            // The capture is limited to the store call alone; nothing the store prints is checked.
            testsupport::CapturedStream quiet(1);
            stored = QXlib::StoreResultsFromDevice_847(machine);
        }
        ASSERT_TRUE(stored);
        // Restored after storing: the stored rows stay in the database while the live device goes
        // back to its earlier type.
        device.set_TypeCode(typeCode);
        device.set_DeviceTypeKeepingRange(deviceType);
        // Refresh reads the store again; the row count equal to count confirms that each record
        // became exactly one row.
        Access::results(*window).Refresh();
        ASSERT_EQ(view("tbl_FastenerDataView")->model()->rowCount(), count);
    }
    void setDeviceType(QXlib::Device_Type type) {
        // The type code is set before the type, and -1 takes a different code from every other
        // type.
        window->machine().get_Device().set_TypeCode(type == -1 ? 255 : 20);
        window->machine().get_Device().set_DeviceTypeKeepingRange(type);
    }
};

// ---- programs tab --------------------------------------------------------------------------

TEST_F(ButtonsTest, TheTwoPicturesOfAButtonDiffer) {
    // Otherwise no comparison below could tell a grey button from a coloured one.
    for (const auto& pair : {std::make_pair("Edit.svg", "Edit-Hellgrau.svg"),
                             std::make_pair("Muelleimer.svg", "Muelleimer-Hellgrau.svg"),
                             std::make_pair("schluessel.svg", "schluessel_hellgrau.svg"),
                             std::make_pair("Pfeil-Rechts.svg", "Pfeil-Rechts-hellgrau.svg"),
                             std::make_pair("Save4.svg", "Save4-Hellgrau.svg")}) {
        // Each button pair is checked here to render differently; if a pair were equal, the
        // enabled and disabled cases below could not be told apart by picture.
        EXPECT_NE(rendered(bundlePicture(pair.first)), rendered(bundlePicture(pair.second))) << pair.first;
    }
}

// Edit, copy and history need exactly one selected row, deletion at least one. For example, two
// rows give grey edit, copy and history pictures but a coloured bin with delete enabled.
TEST_F(ButtonsTest, JointTableEnablesByTheNumberOfSelectedRows) {
    struct Case {
        int rows;
        bool single;
        bool any;
    };
    for (const Case& c :
         {Case{0, false, false}, Case{1, true, true}, Case{2, false, true}, Case{3, false, true}}) {
        const std::string label = std::to_string(c.rows) + " rows";
        selectRows("tbl_FastenerSettings", c.rows);
        const auto expected = {
            Expected{"tbtn_EditFastenerSetting", c.single, c.single ? "Edit.svg" : "Edit-Hellgrau.svg"},
            Expected{"tbtn_CopyFastenerSetting", c.single, c.single ? "Copy.svg" : "Copy-Hellgrau.svg"},
            Expected{"tbtn_ShowFastenerHistory", c.single,
                     c.single ? "Historie.svg" : "Historie-Hellgrau.svg"},
            Expected{"tbtn_DeleteFastenerSetting", c.any,
                     c.any ? "Muelleimer.svg" : "Muelleimer-Hellgrau.svg"},
        };
        scramble(expected);
        // disableButtons is called directly, so the recomputation runs synchronously between
        // scramble and check without any event handling.
        window->disableButtons();
        check(expected, label);
    }
}

// As the joint table: edit, copy and history for exactly one sequence, deletion for any number. A
// step row selected beside its sequence row stands for the same sequence.
TEST_F(ButtonsTest, SequenceTreeEnablesByTheNumberOfSelectedSequences) {
    struct Case {
        const char* label;
        int rows;
        bool withStepRow;  // the first step row of sequence 0 selected as well
        bool single;
        bool any;
    };
    for (const Case& c : {Case{"none", 0, false, false, false}, Case{"one", 1, false, true, true},
                          Case{"two", 2, false, false, true}, Case{"one with its step", 1, true, true, true}}) {
        // The tree is selected by sequence rows first; the step row, when asked for, is added on
        // top of that selection.
        selectRows("tre_SequencesDB", c.rows);
        if (c.withStepRow) {
            QAbstractItemView* tree = view("tre_SequencesDB");
            // The first child of sequence 0's index; the assert makes sure the tree really has a
            // step row there before selecting it.
            const QModelIndex step = tree->model()->index(0, 0, tree->model()->index(0, 0));
            ASSERT_TRUE(step.isValid());
            tree->selectionModel()->select(step, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        const auto expected = {
            Expected{"tbtn_EditSequence", c.single, c.single ? "Edit.svg" : "Edit-Hellgrau.svg"},
            Expected{"tbtn_CopySequence", c.single, c.single ? "Copy.svg" : "Copy-Hellgrau.svg"},
            Expected{"tbtn_ShowSequenceHistory", c.single, c.single ? "Historie.svg" : "Historie-Hellgrau.svg"},
            Expected{"tbtn_DeleteSequence", c.any, c.any ? "Muelleimer.svg" : "Muelleimer-Hellgrau.svg"},
        };
        scramble(expected);
        window->disableButtons();
        check(expected, c.label);
    }
}

// ---- start tab -----------------------------------------------------------------------------

TEST_F(ButtonsTest, DatabaseTreeWithoutSelectionDisablesCopyAndDeleteKeepingTheDeletePicture) {
    // Update.svg serves only as a marker: after recomputation the delete button must be disabled
    // yet still show it, so the rule changes its enabled state and leaves its picture alone.
    QToolButton* remove = tool("tbtn_DeleteFastenerOrSequenceFromDB");
    const QIcon own = bundlePicture("Update.svg");
    remove->setIcon(own);
    remove->setEnabled(true);
    // Only the copy button is scrambled; the delete button keeps its marker picture and enabled
    // state for the checks below.
    scramble({{"tbtn_CopyFromDBToWrench", false, ""}});

    selectRows("tre_SequencesAndFastenersInDB", 0);
    window->disableButtons();

    check({{"tbtn_CopyFromDBToWrench", false, "Pfeil-Rechts-hellgrau.svg"}}, "no row");
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_EQ(rendered(remove->icon()), rendered(own));
}

TEST_F(ButtonsTest, StartTabTreesLeaveButtonsOfASelectionAsTheClickSlotsSetThem) {
    addWrenchRows(3);
    ASSERT_GE(view("tre_SequencesAndFastenersInDB")->model()->rowCount(), 1);
    const char* const wrenchButtons[] = {"tbtn_CopyFromWrenchToDB", "tbtn_MoveUpInWrench",
                                         "tbtn_MoveDownInWrench", "tbtn_DeleteFromWrench"};
    const QIcon own = bundlePicture("Update.svg");

    // One row in each tree: whatever the click slots left (enabled here, and one disabled) stays.
    selectRows("tre_SequencesAndFastenersInDB", 1);
    selectRows("tre_WrenchSequencesAndFasteners", 1);
    for (const char* name : wrenchButtons) {
        tool(name)->setEnabled(true);
        tool(name)->setIcon(own);
    }
    // One wrench button is disabled by hand: with one row in each tree, the recomputation must
    // neither enable it nor disable the others.
    tool("tbtn_MoveDownInWrench")->setEnabled(false);
    tool("tbtn_CopyFromDBToWrench")->setEnabled(true);
    tool("tbtn_CopyFromDBToWrench")->setIcon(own);
    window->disableButtons();
    for (const char* name : wrenchButtons) {
        EXPECT_EQ(tool(name)->isEnabled(), name != std::string("tbtn_MoveDownInWrench")) << name;
        EXPECT_EQ(rendered(tool(name)->icon()), rendered(own)) << name;
    }
    EXPECT_TRUE(tool("tbtn_CopyFromDBToWrench")->isEnabled());
    EXPECT_EQ(rendered(tool("tbtn_CopyFromDBToWrench")->icon()), rendered(own));

    // No row or two rows in the wrench tree: all four go grey.
    for (const int rows : {0, 2}) {
        selectRows("tre_WrenchSequencesAndFasteners", rows);
        const auto expected = {
            Expected{"tbtn_CopyFromWrenchToDB", false, "Pfeil-Links-hellgrau.svg"},
            Expected{"tbtn_MoveUpInWrench", false, "Pfeil-Oben-hellgrau.svg"},
            Expected{"tbtn_MoveDownInWrench", false, "Pfeil-unten-hellgrau.svg"},
            Expected{"tbtn_DeleteFromWrench", false, "Muelleimer-Hellgrau.svg"},
        };
        scramble(expected);
        window->disableButtons();
        check(expected, std::to_string(rows) + " wrench rows");
    }
}

TEST_F(ButtonsTest, ASelectionChangeInTheWrenchTreeRecomputesAtOnce) {
    addWrenchRows(2);
    selectRows("tre_WrenchSequencesAndFasteners", 1);
    tool("tbtn_CopyFromWrenchToDB")->setEnabled(true);

    // No event is handled in between: the selection signal itself recomputes.
    QItemSelectionModel* selection = view("tre_WrenchSequencesAndFasteners")->selectionModel();
    // Adding row 1 makes two selected rows; the assertions follow immediately without waiting for
    // events, so only a recomputation run from the selection signal can have disabled the button.
    selection->select(view("tre_WrenchSequencesAndFasteners")->model()->index(1, 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_FALSE(tool("tbtn_CopyFromWrenchToDB")->isEnabled());
    EXPECT_TRUE(showsPicture(tool("tbtn_CopyFromWrenchToDB"), "Pfeil-Links-hellgrau.svg"));
}

// ---- wrench pages --------------------------------------------------------------------------

TEST_F(ButtonsTest, MessageListsGreyTheirClearButtonWithoutASelectedMessage) {
    const std::pair<const char*, const char*> lists[] = {
        {"lst_Messages", "tbtn_ClearMessages847"},
        {"lst_Messages35QK2", "tbtn_ClearMessages35QK2"},
        {"lst_MessagesRavenquill", "tbtn_ClearMessagesRavenquill"}};
    // Each list gets two messages, so the one selection below is meaningful and the other two
    // lists hold messages with none of them selected.
    for (const auto& [listName, clearName] : lists) {
        auto* list = widget<QListWidget>(listName);
        list->addItem("Kalibrierung fällig");
        list->addItem("Batterie schwach");
    }
    // One list with a selected message: its button stays as it was.
    widget<QListWidget>("lst_Messages35QK2")->item(1)->setSelected(true);
    for (const auto& [listName, clearName] : lists) {
        tool(clearName)->setEnabled(true);
        tool(clearName)->setIcon(QIcon());
    }
    window->disableButtons();
    check({{"tbtn_ClearMessages847", false, "Muelleimer-Hellgrau.svg"},
           {"tbtn_ClearMessagesRavenquill", false, "Muelleimer-Hellgrau.svg"}},
          "nothing selected");
    EXPECT_TRUE(tool("tbtn_ClearMessages35QK2")->isEnabled());
    // A null icon shows that the recomputation did not touch this button at all.
    EXPECT_TRUE(tool("tbtn_ClearMessages35QK2")->icon().isNull());
}

TEST_F(ButtonsTest, SaveFollowsTheEditAndReloadIsOnlyEverSwitchedOn) {
    struct Case {
        bool modified;
        bool reloadBefore;
    };
    const QIcon own = bundlePicture("Update.svg");
    // All four combinations: a modified state turns Reload on with its picture, while an
    // unmodified state leaves Reload exactly as it was before, enabled or not, with the marker
    // picture.
    for (const Case& c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        const std::string label = std::string(c.modified ? "modified" : "unmodified") +
                                  (c.reloadBefore ? ", reload on" : ", reload off");
        // Written through the access reference, so disableButtons reads this value as the window's
        // own change state.
        Access::modified(*window) = c.modified;
        tool("tbtn_Reload")->setEnabled(c.reloadBefore);
        tool("tbtn_Reload")->setIcon(own);
        scramble({{"tbtn_Save", c.modified, ""}});
        window->disableButtons();
        check({{"tbtn_Save", c.modified, c.modified ? "Save4.svg" : "Save4-Hellgrau.svg"}}, label);
        if (c.modified) {
            check({{"tbtn_Reload", true, "Reload4.svg"}}, label);
        } else {
            EXPECT_EQ(tool("tbtn_Reload")->isEnabled(), c.reloadBefore) << label;
            EXPECT_EQ(rendered(tool("tbtn_Reload")->icon()), rendered(own)) << label;
        }
    }
}

TEST_F(ButtonsTest, APendingLayoutSaveIsDoneOnceAndThenConsumed) {
    // Hiding a column in the proxy is a layout change that no header signal stores.
    const std::string key = "fastener_data_table_hidden_columns";
    FastenerDataProxy& proxy = Access::resultsProxy(*window);
    proxy.hideColumn(5);
    const QString withFive = proxy.hiddenColumnsString();
    // The starting setting must differ from the value with column 5 hidden; otherwise the equality
    // checks below could not show that a write happened.
    ASSERT_NE(storedSetting(key), withFive.toStdString());

    window->disableButtons();
    // A recomputation without the pending flag must not store the layout.
    EXPECT_NE(storedSetting(key), withFive.toStdString()) << "stored without a pending save";

    Access::headerSavePending(*window) = true;
    window->disableButtons();
    // The flag is cleared by the same call that stores the layout, so a later recomputation does
    // not store again.
    EXPECT_FALSE(Access::headerSavePending(*window));
    EXPECT_EQ(storedSetting(key), withFive.toStdString());

    proxy.hideColumn(6);
    window->disableButtons();
    // Column 6 is hidden after the flag was consumed: the setting keeps the value with only column
    // 5 hidden.
    EXPECT_EQ(storedSetting(key), withFive.toStdString()) << "stored again after the pending save";
}

TEST_F(ButtonsTest, AnEditWhileTrackingIsSuppressedSchedulesNothing) {
    Access::suppressed(*window) = true;
    Access::modified(*window) = false;
    // Save usable against the rules: a recomputation would take it away.
    tool("tbtn_Save")->setEnabled(true);
    window->onWrenchSettingChanged();

    bool marker = false;
    // 300 ms of event handling give any scheduled recomputation time to run before the checks.
    QTimer::singleShot(300, [&marker] { marker = true; });
    ASSERT_TRUE(QTest::qWaitFor([&marker] { return marker; }, kHangGuardMs));
    EXPECT_FALSE(Access::modified(*window));
    EXPECT_TRUE(tool("tbtn_Save")->isEnabled());
}

TEST_F(ButtonsTest, AnEditMarksTheSettingsAndSaveBecomesUsableShortlyAfter) {
    // The window starts unmodified, so Save starts disabled; that is what makes the later switch
    // to enabled visible.
    ASSERT_FALSE(tool("tbtn_Save")->isEnabled());
    window->onWrenchSettingChanged();
    EXPECT_TRUE(Access::modified(*window));
    // Scheduled, not done inside the change report.
    EXPECT_FALSE(tool("tbtn_Save")->isEnabled());
    // The recomputation comes from the event loop, so the test waits for it under the hang guard.
    ASSERT_TRUE(QTest::qWaitFor([this] { return tool("tbtn_Save")->isEnabled(); }, kHangGuardMs));
    check({{"tbtn_Save", true, "Save4.svg"}, {"tbtn_Reload", true, "Reload4.svg"}}, "after the edit");
}

// ---- data tab ------------------------------------------------------------------------------

struct DataCase {
    // A case: the label naming the test instance, the number of results stored first, and the
    // device type set before recomputing, where -1 stands for no wrench.
    const char* label;
    int results;
    QXlib::Device_Type deviceType;
};

// Lets gtest print a case by its label instead of the struct's raw bytes.
void PrintTo(const DataCase& c, std::ostream* out) {
    *out << c.label;
}

class DataTabButtonsTest : public ButtonsTest, public ::testing::WithParamInterface<DataCase> {};

TEST_P(DataTabButtonsTest, FiltersExportAndPrintNeedResults) {
    const DataCase& c = GetParam();
    if (c.results > 0) {
        storeResults(c.results);
    }
    setDeviceType(c.deviceType);
    // Example: ResultsWithoutWrench has 2 results and type -1, so the export, print and date
    // buttons are on, but the connected-wrench filter is grey with schluessel_hellgrau.svg.
    const bool h = c.results > 0;
    const bool wrench = h && c.deviceType != -1;
    const auto expected = {
        Expected{"tbtn_ShowOnlyConnectedFastenerData", wrench,
                 wrench ? "schluessel.svg" : "schluessel_hellgrau.svg"},
        Expected{"tbtn_ExportToCSV", h, h ? "CSV.svg" : "CSV-Hellgrau.svg"},
        Expected{"tbtn_PrintFastenerData", h, h ? "Drucker-02.svg" : "Drucker-Hellgrau.svg"},
        Expected{"tbtn_ActivateDateFilter", h, h ? "Datum2.svg" : "Datum2-Hellgrau.svg"},
        // Never offered: disabled whatever is stored, with the picture of the others.
        Expected{"tbtn_ExportToXLS", false, h ? "XLS.svg" : "XLS-Hellgrau.svg"},
        Expected{"tbtn_ExportToODT", false, h ? "ODS.svg" : "ODS-Hellgrau.svg"},
    };
    scramble(expected);
    const char* const filters[] = {"lbl_DateFilterEndDateText",
                                   "lbl_DateFilterStartDateText",
                                   "det_DateFilterEndDate",
                                   "det_DateFilterStartDate",
                                   "chk_ShowOnlyIO",
                                   "chk_ShowOnlyNIO"};
    // The date filter widgets and the menu entries are put into the state opposite to the expected
    // one, so the check proves the recomputation set them.
    for (const char* name : filters) {
        widget<QWidget>(name)->setEnabled(!h);
    }
    for (hlp_ContextMenu* menu : {Access::resultsMenu(*window), Access::jointsMenu(*window)}) {
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            action->setEnabled(!h);
        }
    }
    // The window is shown and switched to the data tab first, because isVisible is only true for a
    // widget whose window is shown and whose page is current.
    window->show();
    window->on_btn_DataTab_clicked();
    window->disableButtons();

    check(expected, c.label);
    for (const char* name : filters) {
        EXPECT_EQ(widget<QWidget>(name)->isEnabled(), h) << name;
    }
    struct MenuEntry {
        hlp_ContextMenu* menu;
        const char* text;
    };
    for (const MenuEntry& entry : {MenuEntry{Access::resultsMenu(*window), "Exportieren"},
                                   MenuEntry{Access::resultsMenu(*window), "Drucken"},
                                   MenuEntry{Access::jointsMenu(*window), "Exportieren"}}) {
        QAction* action = menuEntry(entry.menu, entry.text);
        ASSERT_NE(action, nullptr) << entry.text;
        EXPECT_EQ(action->isEnabled(), h) << entry.text;
    }
    // isHidden proves the buttons were hidden explicitly; isVisible being false as well rules out
    // their being merely off the current page.
    for (const char* name : {"tbtn_ExportToXLS", "tbtn_ExportToODT"}) {
        EXPECT_TRUE(tool(name)->isHidden()) << name;
        EXPECT_FALSE(tool(name)->isVisible()) << name;
    }
    EXPECT_TRUE(tool("tbtn_ExportToCSV")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Results, DataTabButtonsTest,
    ::testing::Values(DataCase{"ResultsWithoutWrench", 2, -1}, DataCase{"ResultsWithWrench", 2, 5},
                      DataCase{"NoResultsWithWrench", 0, 5}, DataCase{"NoResultsWithoutWrench", 0, -1}),
    [](const ::testing::TestParamInfo<DataCase>& info) { return std::string(info.param.label); });

TEST_F(ButtonsTest, ResultsTableWithoutSelectionGreysDeleteAndStatistics) {
    storeResults(3);
    const QIcon own = bundlePicture("Update.svg");
    for (const char* name : {"tbtn_DeleteFastenerData", "tbtn_ColumnConfig"}) {
        tool(name)->setEnabled(true);
        tool(name)->setIcon(own);
    }
    // A selected result: the row click decides, not the recomputation.
    selectRows("tbl_FastenerDataView", 2);
    window->disableButtons();
    for (const char* name : {"tbtn_DeleteFastenerData", "tbtn_ColumnConfig"}) {
        EXPECT_TRUE(tool(name)->isEnabled()) << name;
        EXPECT_EQ(rendered(tool(name)->icon()), rendered(own)) << name;
    }

    // With no selection, the recomputation turns both buttons off and gives them their grey
    // pictures.
    selectRows("tbl_FastenerDataView", 0);
    window->disableButtons();
    check({{"tbtn_DeleteFastenerData", false, "Muelleimer-Hellgrau.svg"},
           {"tbtn_ColumnConfig", false, "statistik-Hellgrau.svg"}},
          "no result selected");
}

// ---- edit buttons of the left column -------------------------------------------------------

TEST_F(ButtonsTest, EditButtonsOpenTheWrenchTabThatHoldsTheirValues) {
    struct Case {
        const char* button;
        int tab;
    };
    auto* pages = widget<QStackedWidget>("stk_QuelvixTabs");
    auto* tabs = widget<QTabWidget>("tbw_Wrench");
    auto* wrenchTab = widget<QPushButton>("btn_WrenchTab");
    for (const Case& c : {Case{"tbtn_EditDirectSettings", 0}, Case{"tbtn_EditCalibration", 1},
                          Case{"tbtn_EditWrenchParams", 1}, Case{"tbtn_EditMessages", 1}}) {
        // Each case starts with no wrench and on the start page, with the wrench tabs set to the
        // other index, so any page or tab change made by the click shows.
        setDeviceType(-1);
        window->on_btn_StartTab_clicked();
        tabs->setCurrentIndex(1 - c.tab);
        QToolButton* button = tool(c.button);
        // Enabled by hand, because a disabled button ignores a mouse click and the test would then
        // prove nothing.
        button->setEnabled(true);

        // No wrench: neither page nor tab changes.
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(pages->currentIndex(), 0) << c.button;
        EXPECT_EQ(tabs->currentIndex(), 1 - c.tab) << c.button;

        // With device type 5 the same click opens page 1 and the button's tab, and marks the
        // wrench tab button as current by styling and disabling it.
        setDeviceType(5);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(pages->currentIndex(), 1) << c.button;
        EXPECT_EQ(tabs->currentIndex(), c.tab) << c.button;
        EXPECT_EQ(wrenchTab->styleSheet(), kCurrentStyle) << c.button;
        EXPECT_FALSE(wrenchTab->isEnabled()) << c.button;
    }
}

// ---- first recomputation -------------------------------------------------------------------

using FirstStatesTest = MainWindowFixture;

TEST_F(FirstStatesTest, ComeOnceTheEventLoopRunsAfterConstruction) {
    // The form shows the unoffered export buttons until the first recomputation hides them.
    QToolButton* xls = widget<QToolButton>("tbtn_ExportToXLS");
    // Right after construction the form still shows the XLS button; the wait succeeds only once
    // the event loop has run the first recomputation.
    EXPECT_FALSE(xls->isHidden());
    ASSERT_TRUE(QTest::qWaitFor([xls] { return xls->isHidden(); }, kHangGuardMs));
    EXPECT_TRUE(widget<QToolButton>("tbtn_ExportToODT")->isHidden());
    // A fresh database holds no results, so the first recomputation leaves CSV export disabled.
    EXPECT_FALSE(widget<QToolButton>("tbtn_ExportToCSV")->isEnabled());
}

// ---- help ----------------------------------------------------------------------------------

// Takes the file URLs the window hands to the desktop, instead of the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // QDesktopServices calls the named slot for every file URL, which is why the class needs
    // Q_OBJECT and the moc include at the end of this file.
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Unregistering in the destructor keeps a later openUrl from being sent to a destroyed
    // recorder.
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList paths;
public slots:
    // Stores the local path, so tests compare plain paths instead of URLs.
    void open(const QUrl& url) { paths << url.toLocalFile(); }
};

class HelpWithManualsTest : public MainWindowFixture {};

TEST_F(HelpWithManualsTest, OpensTheManualOfTheLanguageBesideTheProgram) {
    const QString folder = QCoreApplication::applicationDirPath();
    struct Case {
        int language;
        const char* file;
    };
    // Indices 0 to 5 give de, en, fr, es, it and pl; 6 gives en, while 9 and -1 fall back to de.
    for (const Case& c : {Case{0, "Manual_de.pdf"}, Case{1, "Manual_en.pdf"}, Case{2, "Manual_fr.pdf"},
                          Case{3, "Manual_es.pdf"}, Case{4, "Manual_it.pdf"}, Case{5, "Manual_pl.pdf"},
                          Case{6, "Manual_en.pdf"}, Case{9, "Manual_de.pdf"}, Case{-1, "Manual_de.pdf"}}) {
        Access::language(*window) = c.language;
        // A new recorder and responder for each case start the recorded paths and boxes empty; two
        // presses must then give the same path twice and no box.
        UrlRecorder recorder;
        testsupport::ModalDialogResponder boxes;
        QTest::mouseClick(widget<QToolButton>("tbtn_Help"), Qt::LeftButton);
        QTest::mouseClick(widget<QToolButton>("tbtn_Help"), Qt::LeftButton);
        const QString expected = folder + "/" + c.file;
        EXPECT_EQ(recorder.paths, QStringList({expected, expected})) << c.language;
        EXPECT_TRUE(boxes.boxes().empty()) << c.language;
        EXPECT_EQ(Access::manualName(*window), "Manual");
    }
}

TEST(Manuals, LieBesideTheProgramAsPdf) {
    for (const char* lang : {"de", "en", "fr", "es", "it", "pl"}) {
        // QUELVIX4_DIR is the build's program folder; each manual must begin with the PDF
        // signature and be larger than 2000 bytes.
        const std::string path = std::string(QUELVIX4_DIR) + "/Manual_" + lang + ".pdf";
        const std::string bytes = testsupport::read_file(path);
        EXPECT_EQ(bytes.substr(0, 5), "%PDF-") << path;
        // A manual with text in it, not an empty page.
        EXPECT_GT(bytes.size(), 2000u) << path;
    }
}

// This program lives in a folder of its own without manuals.
class HelpWithoutManualTest : public MainWindowFixture {};

TEST_F(HelpWithoutManualTest, SaysSoAndAsksForTheSameFileNextTime) {
    const QString manual = QCoreApplication::applicationDirPath() + "/Manual_pl.pdf";
    ASSERT_FALSE(QFile::exists(manual));
    // The destructor removes the manual this test creates, even when an assertion ends the test
    // early, so later runs again start without a manual.
    struct RemoveAtEnd {
        QString path;
        ~RemoveAtEnd() { QFile::remove(path); }
    } removeAtEnd{manual};
    // Language 5 is Polish, so the help button looks for the file named in manual.
    Access::language(*window) = 5;
    UrlRecorder recorder;
    {
        testsupport::ModalDialogResponder boxes;
        window->on_tbtn_Help_clicked();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes().front().title, "Fehler");
        EXPECT_EQ(boxes.boxes().front().text,
                  QString::fromUtf8("Die Bedienungsanleitung konnte nicht geöffnet werden"));
        EXPECT_EQ(boxes.boxes().front().icon, QMessageBox::Critical);
    }
    // After a failed open nothing reaches the desktop, and the stored name is unchanged, so the
    // next press looks for the same file.
    EXPECT_TRUE(recorder.paths.isEmpty());
    EXPECT_EQ(Access::manualName(*window), "Manual");

    // The manual arrives; the next press finds it under the same name.
    {
        QFile file(manual);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A header alone is enough here: the recorder stands in for the viewer, so the content is
        // never read, only the file's presence matters.
        file.write("%PDF-1.4\n");
    }
    testsupport::ModalDialogResponder boxes;
    window->on_tbtn_Help_clicked();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(recorder.paths, QStringList({manual}));
}

TEST_F(HelpWithoutManualTest, TheErrorBoxBelongsToTheWindow) {
    QWidget* parent = nullptr;
    QTimer poll;
    // Every 10 ms the timer looks for a modal message box, records its parent and clicks OK, which
    // lets the blocking help slot return.
    QObject::connect(&poll, &QTimer::timeout, [&parent] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            parent = box->parentWidget();
            box->button(QMessageBox::Ok)->click();
        }
    });
    poll.start(10);
    window->on_tbtn_Help_clicked();
    // The box's parent must be the window itself, not null or some other widget.
    EXPECT_EQ(parent, window.get());
}

}  // namespace

#include "main_window_buttons_test.moc"
