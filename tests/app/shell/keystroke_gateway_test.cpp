// The keystroke profiles of the database as the keystroke dialog sees them, the live result in
// the dialog's reading record, and the transfer button of the data page, on the main window's
// database in the test's working folder.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDialog>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

#include "QuelvixResources.h"
#include "VirtualKeyboardProfilesDbGateway.h"
#include "app_Quelvix.h"
#include "support/captured_stream.h"
#include "support/modal_dialog_responder.h"
#include "support/scoped_catalogue.h"
#include "support/temp_dir.h"
#include "window_database.h"

using VirtualKeyboard::TransferProfileInfo;
using VirtualKeyboard::TransferProfileInfoList;

namespace {

// ---- the reading record ------------------------------------------------------------------------------

QXlib::QXlib_LastResult lastResult(int targetTorque, int torque, int targetAngle, int angle, int unit,
                                   int result, int counter) {
    // Sets each of the seven fields the rows below compare, so a row fully controls what
    // toWrenchData reads for them.
    QXlib::QXlib_LastResult r;
    r.targetTorque = targetTorque;
    r.torque = torque;
    r.targetAngle = targetAngle;
    r.angle = angle;
    r.unit = unit;
    r.result = result;
    r.counter = counter;
    return r;
}

// The rows give the scaling: target torque 1234 becomes 12.34 (a hundredth), torque 12345 becomes
// 12.345 (a thousandth), and angle 905 becomes 90.5 (a tenth). Negative values scale the same way,
// e.g. -50 gives -0.5. Unit codes 6 and 200 both give an empty unit text. Result codes 1, 2, 0 and
// 3 give the four fixed result texts.
TEST(ToWrenchData, ScalesTheNumbersAndNamesUnitAndResult) {
    struct Row {
        QXlib::QXlib_LastResult in;
        float targetTorque, torque, targetAngle, angle;
        QByteArray unit;  // UTF-8
        QString result;
        int counter;
    };
    const std::vector<Row> rows = {
        {lastResult(1234, 12345, 905, 905, 0, 1, 7), 12.34f, 12.345f, 90.5f, 90.5f, "N\xC2\xB7m", "i.O.", 7},
        {lastResult(0, 0, 0, 0, 1, 2, 0), 0.0f, 0.0f, 0.0f, 0.0f, "in\xC2\xB7lb", "n.i.O.", 0},
        {lastResult(-50, -1, -1, 3600, 4, 0, 65535), -0.5f, -0.001f, -0.1f, 360.0f, "cN\xC2\xB7m", "Ungültig",
         65535},
        {lastResult(1, 1, 1, 1, 6, 3, 1), 0.01f, 0.001f, 0.1f, 0.1f, "", "Kein", 1},
        {lastResult(1, 1, 1, 1, 200, 3, 1), 0.01f, 0.001f, 0.1f, 0.1f, "", "Kein", 1},
    };
    for (const Row& row : rows) {
        // The last two rows differ only in their unit code, so the trace names unit and counter to
        // tell apart a failure in rows that share the same assertions.
        SCOPED_TRACE(::testing::Message() << "unit " << row.in.unit << " counter " << row.in.counter);
        const VirtualKeyboard::WrenchData data = toWrenchData(row.in);
        // An ASSERT here rather than an EXPECT, because the dereferences below need every field
        // present.
        ASSERT_TRUE(data.targetTorque && data.torque && data.targetAngle && data.angle && data.unit &&
                    data.result && data.counter)
            << "every field is set";
        // Exact float equality: a row passes only if the conversion yields the same float as the
        // literal in the table.
        EXPECT_EQ(*data.targetTorque, row.targetTorque);
        EXPECT_EQ(*data.torque, row.torque);
        EXPECT_EQ(*data.targetAngle, row.targetAngle);
        EXPECT_EQ(*data.angle, row.angle);
        EXPECT_EQ(data.unit->toUtf8(), row.unit);
        EXPECT_EQ(*data.result, row.result);
        EXPECT_EQ(*data.counter, row.counter);
    }
}

TEST(ToWrenchData, TheResultTextFollowsTheCurrentCatalogue) {
    // The English catalogue is loaded without being installed, only to learn what the result text
    // of code 2 becomes. This keeps the expectation from hard-coding the English wording.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/Translations/quelvix_en.qm")));
    const QString expected = english.translate("EnumTranslator", "n.i.O.");
    ASSERT_FALSE(expected.isEmpty());
    // If the catalogue left the text unchanged, both halves of the test would pass whatever
    // toWrenchData did, so the test insists on a real translation.
    ASSERT_NE(expected, QStringLiteral("n.i.O.")) << "the English catalogue translates the result";
    {
        // The catalogue is installed only for this block.
        testsupport::ScopedCatalogue catalogue(QStringLiteral("en"));
        ASSERT_TRUE(catalogue.installed());
        EXPECT_EQ(*toWrenchData(lastResult(0, 0, 0, 0, 0, 2, 0)).result, expected);
    }
    // Once the scope has ended, the same record gives the untranslated text again. This shows the
    // result text is looked up at each conversion, not fixed once.
    EXPECT_EQ(*toWrenchData(lastResult(0, 0, 0, 0, 0, 2, 0)).result, QStringLiteral("n.i.O."));
}

// ---- the gateway --------------------------------------------------------------------------------------

// What the gateway said, in order: its signals and its debug lines.
std::vector<std::string>* g_events = nullptr;
// Keeps the handler that SetUp replaced. Messages other than debug lines, and any message while no
// event list is set, still reach it, and TearDown puts it back.
QtMessageHandler g_previousHandler = nullptr;

// Debug lines go into the same list as the signal entries, so a test can check the order of a
// failure signal against the error text logged with it.
void recordDebugLine(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (g_events != nullptr && type == QtDebugMsg) {
        g_events->push_back("debug " + message.toStdString());
        return;
    }
    g_previousHandler(type, context, message);
}

// The id is printed with "(not int)" whenever the variant holds another type, so expectations
// built from std::to_string(id) check the type as well. A null process or template prints as empty
// text.
std::string describe(const TransferProfileInfo& p) {
    return p.id.toString().toStdString() + (p.id.type() == QVariant::Int ? "" : "(not int)") + "|" +
           p.name.toStdString() + "|" + p.appWindow.toStdString() + "|" + p.process.toStdString() + "|" +
           p.formatTemplate.toStdString();
}

// The id is left as an invalid QVariant, which a new profile needs: storeProfile answers nothing
// for a profile that already has an id.
TransferProfileInfo profile(const QString& name, const QString& window = QStringLiteral("Editor"),
                            const QString& process = QStringLiteral("editor"),
                            const QString& formatTemplate = QStringLiteral("%t")) {
    TransferProfileInfo p;
    p.name = name;
    p.appWindow = window;
    p.process = process;
    p.formatTemplate = formatTemplate;
    return p;
}

// Each case on the database of a folder of its own, opened afresh as a new program opens it.
class GatewayTest : public ::testing::Test {
protected:
    // The working folder changes before the window is made, so the window creates quelvix4.db in
    // the test's own folder. The message handler is installed only afterwards, so the window's
    // start-up messages are not recorded as events.
    void SetUp() override {
        initQuelvixResources();
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previousDir = here;
        ASSERT_EQ(chdir(dir.path().c_str()), 0);
        {
            testsupport::CapturedStream quiet(1);
            window = std::make_unique<app_Quelvix>();
        }
        ASSERT_TRUE(window->isDatabaseOpen());
        // A second connection to the same file, used to read and change the table behind the
        // gateway's back.
        ASSERT_EQ(sqlite3_open("quelvix4.db", &raw), SQLITE_OK);
        g_events = &events;
        g_previousHandler = qInstallMessageHandler(recordDebugLine);
        // The fixture keeps only this raw pointer and never deletes it.
        gateway = new VirtualKeyboardProfilesDbGateway(window.get());
        // Each signal appends one line to events, so a test compares a whole answer sequence at
        // once. The profiles handler also keeps the last list, and the stored handler keeps the
        // last id, which store() reads.
        QObject::connect(gateway, &VirtualKeyboard::ProfilesPersistanceInterface::profiles,
                         [this](const TransferProfileInfoList& list) {
                             std::string text = "profiles";
                             for (const TransferProfileInfo& p : list) text += " [" + describe(p) + "]";
                             events.push_back(text);
                             lastList = list;
                         });
        QObject::connect(gateway, &VirtualKeyboard::ProfilesPersistanceInterface::newProfileStored,
                         [this](const TransferProfileInfo& p) {
                             events.push_back("stored " + describe(p));
                             lastId = p.id;
                         });
        QObject::connect(
            gateway, &VirtualKeyboard::ProfilesPersistanceInterface::profileUpdated,
            [this](const TransferProfileInfo& p) { events.push_back("updated " + describe(p)); });
        QObject::connect(
            gateway, &VirtualKeyboard::ProfilesPersistanceInterface::profileDeleted,
            [this](const TransferProfileInfo& p) { events.push_back("deleted " + describe(p)); });
        QObject::connect(gateway, &VirtualKeyboard::ProfilesPersistanceInterface::operationFailed,
                         [this](const QString& text) { events.push_back("failed " + text.toStdString()); });
    }
    // The handler is restored and the list cleared before the window goes. Otherwise messages
    // logged while the window is destroyed would still be pushed into this fixture's events.
    void TearDown() override {
        qInstallMessageHandler(g_previousHandler);
        g_events = nullptr;
        sqlite3_close(raw);
        {
            testsupport::CapturedStream quiet(1);
            window.reset();
        }
        WindowDatabase::windowClosed();
        ASSERT_EQ(chdir(previousDir.c_str()), 0);
    }

    // The rows as "id|name|app_window|process|format_template", NULL as "<null>", by id.
    std::vector<std::string> rows() {
        // Reads through the raw connection, so the result shows what the table holds rather than
        // what the gateway reports. The coalesce calls show a NULL as "<null>", unlike an empty
        // text.
        std::vector<std::string> out;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(raw,
                           "select id, name, app_window, coalesce(process,'<null>'), "
                           "coalesce(format_template,'<null>') from virtkeyb_profiles order by id",
                           -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            // Five columns joined with "|", with no separator before the first; a NULL text
            // pointer becomes an empty string.
            for (int c = 0; c < 5; ++c) {
                const unsigned char* text = sqlite3_column_text(statement, c);
                row += (c ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
            }
            out.push_back(row);
        }
        sqlite3_finalize(statement);
        return out;
    }
    void exec(const std::string& sql) {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
    }
    // Stores a profile through the gateway and gives its id.
    int store(const TransferProfileInfo& p) {
        // lastId is cleared first. A store that emits no stored signal then fails the EXPECT
        // instead of returning the previous store's id; toInt of the invalid variant gives 0.
        lastId = QVariant();
        gateway->storeProfile(p);
        EXPECT_TRUE(lastId.isValid()) << p.name.toStdString();
        return lastId.toInt();
    }
    // The events since the last call, signals only.
    std::vector<std::string> signalsSinceLast() {
        // Debug entries are skipped but still consumed. For example, events "stored…", "debug x",
        // "failed…" with consumed 0 return two entries and set consumed to 3.
        std::vector<std::string> out;
        for (size_t i = consumed; i < events.size(); ++i) {
            if (events[i].rfind("debug ", 0) != 0)
                out.push_back(events[i]);
        }
        consumed = events.size();
        return out;
    }

    testsupport::TempDir dir;
    WindowDatabase database{dir.file("registry.ini")};
    std::string previousDir;
    std::unique_ptr<app_Quelvix> window;
    VirtualKeyboardProfilesDbGateway* gateway = nullptr;
    sqlite3* raw = nullptr;
    std::vector<std::string> events;
    size_t consumed = 0;
    TransferProfileInfoList lastList;
    QVariant lastId;
};

using Strings = std::vector<std::string>;

// An empty table still answers with one profiles signal, shown as "profiles" with no bracketed
// entries.
TEST_F(GatewayTest, AnEmptyTableAnswersAnEmptyList) {
    gateway->requestProfiles();
    EXPECT_EQ(signalsSinceLast(), Strings{"profiles"});
}

// The row is stored trimmed (" P " becomes "P"), with the empty process and template stored as
// NULL. The stored signal, however, echoes the texts exactly as passed. A later request reads back
// the trimmed row, with the NULLs as empty text.
TEST_F(GatewayTest, StoresTrimmedButAnswersWithTheTextsAsPassed) {
    gateway->storeProfile(profile(QStringLiteral(" P "), QStringLiteral(" Editor "), QString(), QString()));
    // Checks that the id really is an int, not just text that converts to one.
    ASSERT_EQ(lastId.type(), QVariant::Int);
    const std::string id = std::to_string(lastId.toInt());
    EXPECT_EQ(signalsSinceLast(), Strings{"stored " + id + "| P | Editor ||"});
    EXPECT_EQ(rows(), Strings{id + "|P|Editor|<null>|<null>"});

    gateway->requestProfiles();
    EXPECT_EQ(signalsSinceLast(), Strings{"profiles [" + id + "|P|Editor||]"});
}

// Name conflicts are found after trimming, so " P " and "P " collide with "P" just as "P" does.
// Every refused call leaves the rows unchanged.
TEST_F(GatewayTest, NamesInUseAreRefusedAndChangeNothing) {
    const int p = store(profile(QStringLiteral("P")));
    const int q = store(profile(QStringLiteral("Q")));
    // Discards the two stored signals so that only the refusals are compared.
    signalsSinceLast();
    const Strings before = rows();
    for (const QString& name : {QStringLiteral("P"), QStringLiteral(" P "), QStringLiteral("P ")}) {
        gateway->storeProfile(profile(name));
        EXPECT_EQ(signalsSinceLast(),
                  Strings{"failed Failed to create new profile. Inspect log for details."})
            << name.toStdString();
    }
    // Renaming Q to " P " is refused as well, because it trims to P's name.
    TransferProfileInfo rename = profile(QStringLiteral(" P "));
    rename.id = q;
    gateway->updateProfile(rename);
    EXPECT_EQ(signalsSinceLast(), Strings{"failed Profile update failed. Inspect log for details."});
    EXPECT_EQ(rows(), before);

    // Its own name, changed only in blanks, is no conflict.
    TransferProfileInfo same = profile(QStringLiteral(" P"), QStringLiteral("Other"));
    // Updating P to " P" is accepted, since its trimmed name is P's own. The signal echoes " P",
    // while the row stores "P".
    same.id = p;
    gateway->updateProfile(same);
    EXPECT_EQ(signalsSinceLast(), Strings{"updated " + std::to_string(p) + "| P|Other|editor|%t"});
    EXPECT_EQ(rows()[0], std::to_string(p) + "|P|Other|editor|%t");
}

// The first copy of P is named P_new(1) and the second P_new(2), the first suffix not yet taken.
// Copying P_new(1) appends to that copy's own name, giving P_new(1)_new(1). A NULL process stays
// NULL and the template is copied.
TEST_F(GatewayTest, CopiesTakeTheFirstFreeSuffixOnTheSourcesName) {
    const int p =
        store(profile(QStringLiteral("P"), QStringLiteral("Calc"), QString(), QStringLiteral("%u")));
    signalsSinceLast();
    gateway->copyProfile(p);
    const int first = lastId.toInt();
    gateway->copyProfile(p);
    const int second = lastId.toInt();
    gateway->copyProfile(QVariant(first));
    const int third = lastId.toInt();
    EXPECT_EQ(signalsSinceLast(), (Strings{"stored " + std::to_string(first) + "|P_new(1)|Calc||%u",
                                           "stored " + std::to_string(second) + "|P_new(2)|Calc||%u",
                                           "stored " + std::to_string(third) + "|P_new(1)_new(1)|Calc||%u"}));
    EXPECT_EQ(rows(), (Strings{std::to_string(p) + "|P|Calc|<null>|%u",
                               std::to_string(first) + "|P_new(1)|Calc|<null>|%u",
                               std::to_string(second) + "|P_new(2)|Calc|<null>|%u",
                               std::to_string(third) + "|P_new(1)_new(1)|Calc|<null>|%u"}));
}

TEST_F(GatewayTest, DeletingAnswersWithTheProfileAsItWas) {
    const int p = store(profile(QStringLiteral("P")));
    const int q = store(profile(QStringLiteral("Q")));
    signalsSinceLast();
    // An id held as text still finds its row. The deleted signal carries the row as it was stored,
    // with every field.
    gateway->deleteProfile(QVariant(QString::number(p)));  // an id the variant holds as text
    EXPECT_EQ(signalsSinceLast(), Strings{"deleted " + std::to_string(p) + "|P|Editor|editor|%t"});
    EXPECT_EQ(rows(), Strings{std::to_string(q) + "|Q|Editor|editor|%t"});
}

TEST_F(GatewayTest, IdsNoRowHasAreFailures) {
    store(profile(QStringLiteral("P")));
    signalsSinceLast();
    const Strings before = rows();
    // An id with no row (999), a non-numeric id ("abc") and 0 each make delete, copy and update
    // fail with their own text, in call order, and leave the table unchanged.
    for (const QVariant& id : {QVariant(999), QVariant(QStringLiteral("abc")), QVariant(0)}) {
        SCOPED_TRACE(id.toString().toStdString());
        gateway->deleteProfile(id);
        gateway->copyProfile(id);
        TransferProfileInfo p = profile(QStringLiteral("R"));
        p.id = id;
        gateway->updateProfile(p);
        EXPECT_EQ(signalsSinceLast(), (Strings{"failed Profile deletion failed. Inspect log for details.",
                                               "failed Copy profile failed. Inspect log for details.",
                                               "failed Profile update failed. Inspect log for details."}));
        EXPECT_EQ(rows(), before);
    }
}

TEST_F(GatewayTest, AProfileWithAnIdAndACopyOfNoIdAnswerNothing) {
    const int p = store(profile(QStringLiteral("P")));
    signalsSinceLast();
    const Strings before = rows();
    TransferProfileInfo withId = profile(QStringLiteral("New"));
    withId.id = p;
    // A store of a profile that carries an id, and a copy with an invalid id, emit no signal at
    // all, not even a failure, and change no row.
    gateway->storeProfile(withId);
    gateway->copyProfile(QVariant());
    EXPECT_TRUE(signalsSinceLast().empty());
    EXPECT_EQ(rows(), before);
}

TEST_F(GatewayTest, AFailingStatementLeavesTheTableAndTheDebugLineFollowsTheAnswer) {
    const int p = store(profile(QStringLiteral("P")));
    // Triggers in the database file make every insert, update and delete on the table abort. Each
    // step below would otherwise succeed, so its failure can only come from the statement itself.
    exec(
        "create trigger no_insert before insert on virtkeyb_profiles begin select raise(abort, 'insert "
        "refused'); end;"
        "create trigger no_update before update on virtkeyb_profiles begin select raise(abort, 'update "
        "refused'); end;"
        "create trigger no_delete before delete on virtkeyb_profiles begin select raise(abort, 'delete "
        "refused'); end;");
    const Strings before = rows();
    TransferProfileInfo renamed = profile(QStringLiteral("Renamed"));
    renamed.id = p;
    struct Step {
        std::function<void()> call;
        std::string text;
    };
    const std::vector<Step> steps = {
        {[&] { gateway->storeProfile(profile(QStringLiteral("Q"))); },
         "Failed to create new profile. Inspect log for details."},
        {[&] { gateway->copyProfile(p); }, "Copy profile failed. Inspect log for details."},
        {[&] { gateway->updateProfile(renamed); }, "Profile update failed. Inspect log for details."},
        {[&] { gateway->deleteProfile(p); }, "Profile deletion failed. Inspect log for details."},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        // Events are indexed from here, so each step is checked on its own.
        const size_t start = events.size();
        // Keeps the failing step's output on stderr out of the test log.
        testsupport::CapturedStream quiet(2);
        step.call();
        // At least the failure signal and one debug line must follow, with the signal first.
        ASSERT_GE(events.size(), start + 2);
        EXPECT_EQ(events[start], "failed " + step.text);
        EXPECT_EQ(events[start + 1].rfind("debug ", 0), 0u) << "the error's text after the answer";
        EXPECT_EQ(rows(), before);
    }
}

// Quotes, semicolons and comment markers come back unchanged and the table survives, as does a
// 2000-character non-ASCII text. This is what binding the texts as parameters gives.
TEST_F(GatewayTest, TextsAreBoundNeverSplicedIntoTheStatement) {
    const QString nasty = QStringLiteral("a'b\"c; drop table virtkeyb_profiles; --");
    const QString longText(2000, QChar(0x00E4));
    const int p = store(
        profile(nasty, longText, QStringLiteral("x');delete from joint_data;--"), QStringLiteral("%t;'")));
    const int q = store(profile(longText + QStringLiteral("Ω"), nasty));
    gateway->requestProfiles();
    // The test does not rely on the list's order, so each profile is picked by its id.
    ASSERT_EQ(lastList.size(), 2u);
    EXPECT_EQ(lastList[0].id.toInt() == p ? lastList[0].name : lastList[1].name, nasty);
    const TransferProfileInfo& first = lastList[0].id.toInt() == p ? lastList[0] : lastList[1];
    const TransferProfileInfo& second = lastList[0].id.toInt() == q ? lastList[0] : lastList[1];
    EXPECT_EQ(first.appWindow, longText);
    EXPECT_EQ(first.process, QStringLiteral("x');delete from joint_data;--"));
    EXPECT_EQ(first.formatTemplate, QStringLiteral("%t;'"));
    EXPECT_EQ(second.name, longText + QStringLiteral("Ω"));
    EXPECT_EQ(second.appWindow, nasty);
}

// ---- the button ---------------------------------------------------------------------------------------

TEST_F(GatewayTest, EachClickOpensANewDialogOnTheSameGateway) {
    // The window's own gateway, not the fixture's.
    store(profile(QStringLiteral("Kept")));
    // The responder handles each modal dialog that a click opens. It records the profile names in
    // the table's first column, then rejects the dialog so the click returns.
    std::vector<QString> listed;
    int dialogs = 0;
    testsupport::ModalDialogResponder responder([&](QDialog& dialog) {
        ++dialogs;
        if (auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tblTransferProfiles"))) {
            for (int r = 0; r < table->rowCount(); ++r) {
                if (table->item(r, 0) != nullptr)
                    listed.push_back(table->item(r, 0)->text());
            }
        }
        dialog.reject();
    });
    auto* button = window->findChild<QToolButton*>(QStringLiteral("tbtn_virtualKeyboard"));
    ASSERT_NE(button, nullptr);
    // Counts the window's gateway children before the clicks. The first click adds one; the second
    // adds none and leaves the same objects in the list.
    const auto gatewaysBefore = window->findChildren<VirtualKeyboardProfilesDbGateway*>().size();
    // The slot is called by name; the dialog's modal run happens inside this call and is ended by
    // the responder.
    QMetaObject::invokeMethod(window.get(), "on_tbtn_virtualKeyboard_clicked", Q_ARG(bool, false));
    const auto afterFirst = window->findChildren<VirtualKeyboardProfilesDbGateway*>();
    ASSERT_EQ(afterFirst.size(), gatewaysBefore + 1) << "made on the first click";
    QMetaObject::invokeMethod(window.get(), "on_tbtn_virtualKeyboard_clicked", Q_ARG(bool, false));
    EXPECT_EQ(window->findChildren<VirtualKeyboardProfilesDbGateway*>(), afterFirst) << "and kept";
    EXPECT_EQ(dialogs, 2);
    // "Kept" was stored through the fixture's gateway, so both dialogs read it from the same
    // database file.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), QStringLiteral("Kept")), 2)
        << "listed by both dialogs";
}

}  // namespace
