// Reads that end without their results stored, as the window shows them: the real window
// connected to a simulated wrench on a pseudo-terminal whose memory a read cannot take whole.
// The progress dialog goes, one box says why, nothing modal stays, the window can be closed, and
// the wrench keeps everything and is only kept alive. A wrench whose pages the window does not
// have is read, stored and erased as its family is, with its wrench tab closed.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <atomic>
#include <string>

#include "app/shell/connected_window_fixture.h"

namespace {

using connectedwindow::allBoxes;
using connectedwindow::ConnectedWindow;
using connectedwindow::Family;
using connectedwindow::waitFor;
using connectedwindow::WrenchSpec;

// The form makes the main window itself application-modal: the active modal widget is the
// window when no box or dialog stands above it.
bool nothingModalAboveTheWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal->inherits("app_Quelvix");
}

// The keep-alive of the family: 847 the information request (its ping sub id), 846 and 874 0x10.
std::uint8_t keepAlive(Family family) {
    return family == Family::F847 ? sim::Family847::kInfo : sim::Family846::kPing;
}
// The request that erases the wrench's memory: 0x0F in every family.
constexpr std::uint8_t kErase = 0x0F;
static_assert(kErase == sim::Family847::kBeginWrite && kErase == sim::Family846::kErase &&
                  kErase == sim::Family874::kErase,
              "");

const char kLimitText[] =
    "Der Schlüssel enthält mehr Daten, als ein Lesevorgang erreichen kann. Es wurden keine Schraubdaten "
    "gespeichert und im Schlüssel wurde nichts gelöscht.";
const char kBrokenRecordText[] =
    "Der Schlüssel hat einen Datensatz gesendet, der nicht gelesen werden kann. Es wurden keine "
    "Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.";
const char kDatabaseText[] =
    "Die Schraubdaten konnten nicht in der Datenbank gespeichert werden. Im Schlüssel wurde nichts gelöscht.";

// ---- wrenches whose read stops ----

WrenchSpec older846With300Records() {
    WrenchSpec spec = connectedwindow::wrench846();
    spec.hardware = 1;  // the one-byte record index
    spec.firmware = {4, 0, 0};
    EXPECT_TRUE(sim::scenario_846("large", false, &spec.scenario846));
    return spec;
}

// The 847 example behind the named scenario's raw records.
WrenchSpec the847With(const char* scenario) {
    WrenchSpec spec;
    sim::Scenario847 faulty;
    EXPECT_TRUE(sim::scenario_847(scenario, &faulty));
    spec.scenario847.raw_records = faulty.raw_records;
    return spec;
}
WrenchSpec the847PastItsAddresses() {
    return the847With("address-limit");
}
WrenchSpec the847WithAShortRecord() {
    return the847With("short-record");
}

WrenchSpec the874PastItsImage() {
    WrenchSpec spec = connectedwindow::wrench874();
    EXPECT_TRUE(sim::scenario_874("image-limit", &spec.scenario874));
    spec.scenario874.nominal_torque = 200000;
    return spec;
}

WrenchSpec the846WithShortPresets() {
    WrenchSpec spec = connectedwindow::wrench846();
    spec.scenario846.presets_answer = sim::Bytes{0x00, 0x4C, 0x49};
    return spec;
}

WrenchSpec the847WhoseResultsTheDatabaseRefuses() {
    return WrenchSpec();
}

struct StoppedRead {
    const char* name;
    WrenchSpec (*spec)();
    const char* text;
    bool refuseResults = false;  // the database refuses every result
};

void PrintTo(const StoppedRead& c, std::ostream* out) {
    *out << c.name;
}

class ReadStops : public ConnectedWindow, public ::testing::WithParamInterface<StoppedRead> {
protected:
    ReadStops() {
        wrench = GetParam().spec();
        deleteResultsOnWrench = true;
        plugged = !GetParam().refuseResults;
    }
    void SetUp() override {
        ConnectedWindow::SetUp();
        if (!plugged) {
            // The wrench comes once the database refuses its results.
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(databasePath().c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db,
                                   "create trigger refuse before insert on joint_data begin select "
                                   "raise(abort, 'refused by the disk'); end",
                                   nullptr, nullptr, nullptr),
                      SQLITE_OK);
            sqlite3_close(db);
            plugIn(wrench);
        }
    }
};

TEST_P(ReadStops, TheWindowSaysWhyOnceAndStaysUsable) {
    const StoppedRead& c = GetParam();
    ASSERT_TRUE(waitFor([&] { return !boxes.boxes().empty(); })) << allBoxes(boxes);
    ASSERT_TRUE(waitFor([&] { return nothingModalAboveTheWindow(); })) << allBoxes(boxes);

    EXPECT_FALSE(progress->isVisible());
    const auto& box = boxes.boxes()[0];
    EXPECT_EQ(box.title, "Lesevorgang abgebrochen");
    EXPECT_TRUE(box.text.startsWith(QString::fromUtf8(c.text))) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("Interne Fehlerbezeichnung: ")) << box.text.toStdString();
    EXPECT_EQ(box.format, Qt::PlainText);
    // The wrench is there: its identity is shown.
    EXPECT_EQ(widget<QLabel>("lbl_SerialNumber")->text(), "12345");

    // From here on the wrench is only kept alive, and the box stays the only one.
    const int memoryReads = simulated->memoryReads();
    const int keepAlives = simulated->received(keepAlive(wrench.family));
    ASSERT_TRUE(waitFor([&] { return simulated->received(keepAlive(wrench.family)) >= keepAlives + 2; }));
    EXPECT_EQ(simulated->memoryReads(), memoryReads);
    EXPECT_EQ(simulated->received(kErase), 0) << "nothing erased";
    EXPECT_EQ(rows("joint_data"), 0) << "nothing stored";
    EXPECT_EQ(boxes.boxes().size(), 1u) << allBoxes(boxes);
    EXPECT_EQ(completeReads->count(), 0);
    EXPECT_TRUE(nothingModalAboveTheWindow());
    EXPECT_TRUE(window->close());
}

const StoppedRead kStoppedReads[] = {
    {"Older846With300Records", older846With300Records, kLimitText},
    {"The847PastItsAddresses", the847PastItsAddresses, kLimitText},
    {"The874PastItsImage", the874PastItsImage, kLimitText},
    {"The847WithAShortRecord", the847WithAShortRecord, kBrokenRecordText},
    {"The846WithShortPresets", the846WithShortPresets, kBrokenRecordText},
    {"TheDatabaseRefusesTheResults", the847WhoseResultsTheDatabaseRefuses, kDatabaseText, true},
};

INSTANTIATE_TEST_SUITE_P(Simulated, ReadStops, ::testing::ValuesIn(kStoppedReads),
                         [](const ::testing::TestParamInfo<StoppedRead>& info) {
                             return std::string(info.param.name);
                         });

// ---- the database fails when the memory has been read ----

// What happens to the database just before the wrench says its memory has ended.
enum class Failure {
    Locked,     // another program holds the file in an exclusive transaction
    TableGone,  // the table of sequences is dropped
};

struct DatabaseFailure {
    const char* name;
    WrenchSpec (*spec)();
    Failure failure;
    const char* language;
};

void PrintTo(const DatabaseFailure& c, std::ostream* out) {
    *out << c.name;
}

WrenchSpec an847() {
    return WrenchSpec();
}
WrenchSpec aNewer846() {
    return connectedwindow::wrench846();
}
// No clock: its results carry no time of their own.
WrenchSpec anOlder846() {
    WrenchSpec spec = connectedwindow::wrench846();
    spec.hardware = 1;
    spec.firmware = {4, 0, 0};
    spec.scenario846 = sim::example_scenario_846(false);
    return spec;
}

class DatabaseFailsAtTheEnd : public ConnectedWindow, public ::testing::WithParamInterface<DatabaseFailure> {
protected:
    DatabaseFailsAtTheEnd() {
        wrench = GetParam().spec();
        language = GetParam().language;
        deleteResultsOnWrench = true;
        plugged = false;
    }
    ~DatabaseFailsAtTheEnd() override { sqlite3_close(other); }
    void SetUp() override {
        // The wrench is there before the window starts; the database fails at the end marker,
        // when everything the read looks up while it reads is done.
        plugIn(wrench);
        simulated->atEndOfMemory([this] {
            ASSERT_EQ(sqlite3_open(databasePath().c_str(), &other), SQLITE_OK);
            // The window may be reading its lists right now: the other program waits for that.
            sqlite3_busy_timeout(other, connectedwindow::kHangGuardMs);
            const char* sql =
                GetParam().failure == Failure::Locked ? "begin exclusive" : "drop table sequence";
            ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK)
                << sqlite3_errmsg(other);
            failed = true;
        });
        ConnectedWindow::SetUp();
    }

    sqlite3* other = nullptr;
    std::atomic<bool> failed{false};
};

TEST_P(DatabaseFailsAtTheEnd, OneBoxNamesTheDatabaseNothingIsStoredOrErased) {
    const bool german = std::string(GetParam().language) == "de";
    ASSERT_TRUE(waitFor([&] { return !boxes.boxes().empty(); })) << allBoxes(boxes);
    ASSERT_TRUE(waitFor([&] { return nothingModalAboveTheWindow(); })) << allBoxes(boxes);
    ASSERT_TRUE(failed);

    EXPECT_FALSE(progress->isVisible());
    const auto& box = boxes.boxes()[0];
    EXPECT_EQ(box.title, german ? "Lesevorgang abgebrochen" : "Reading cancelled");
    EXPECT_TRUE(box.text.startsWith(german ? QString::fromUtf8(kDatabaseText)
                                           : QString("The results could not be stored in the database. "
                                                     "Nothing was deleted on the wrench.")))
        << box.text.toStdString();
    // The internal lines say what failed: the look-up of the wrench's sequences.
    EXPECT_TRUE(box.text.contains("QXLIB_DB_ERR")) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("Error at looking up the sequences of the wrench"))
        << box.text.toStdString();

    // The wrench is only kept alive from here on, and the box stays the only one.
    const int keepAlives = simulated->received(keepAlive(wrench.family));
    ASSERT_TRUE(waitFor([&] { return simulated->received(keepAlive(wrench.family)) >= keepAlives + 2; }));
    EXPECT_EQ(simulated->received(kErase), 0) << "nothing erased";
    EXPECT_EQ(completeReads->count(), 0) << "announced as complete";
    EXPECT_TRUE(readEnds.empty());
    EXPECT_EQ(boxes.boxes().size(), 1u) << allBoxes(boxes);
    EXPECT_TRUE(nothingModalAboveTheWindow());

    // Once the other program lets the file go: nothing of the read is in it.
    ASSERT_EQ(sqlite3_exec(other, GetParam().failure == Failure::Locked ? "rollback" : "select 1", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(rows("joint_data"), 0) << "nothing stored";
    EXPECT_TRUE(window->close());
}

// Each family in both languages, each failure in both.
const DatabaseFailure kDatabaseFailures[] = {
    {"The847Locked", an847, Failure::Locked, "de"},
    {"The847TableGone", an847, Failure::TableGone, "en"},
    {"ANewer846Locked", aNewer846, Failure::Locked, "en"},
    {"ANewer846TableGone", aNewer846, Failure::TableGone, "de"},
    {"AnOlder846Locked", anOlder846, Failure::Locked, "de"},
    {"AnOlder846TableGone", anOlder846, Failure::TableGone, "en"},
};

INSTANTIATE_TEST_SUITE_P(Simulated, DatabaseFailsAtTheEnd, ::testing::ValuesIn(kDatabaseFailures),
                         [](const ::testing::TestParamInfo<DatabaseFailure>& info) {
                             return std::string(info.param.name);
                         });

// ---- the count a complete read shows ----

// An 847 of type 20 with firmware 2.8 holding 1,000 results: once they are stored and erased,
// the wrench is read again without a restart, and that pass finds none.
class ThousandResults : public ConnectedWindow {
protected:
    ThousandResults() {
        deleteResultsOnWrench = true;
        std::vector<sim::w847::Result>& results = wrench.scenario847.results;
        results.clear();
        const std::uint8_t wheel[] = {1, 2, 1};  // the steps of the sequence WHEEL
        for (int i = 0; i < 1000; ++i) {
            sim::w847::Result r;
            r.sequence = 0;
            r.step = static_cast<std::uint8_t>(i % 3);
            r.joint = wheel[r.step];
            r.time_offset = 60u * static_cast<std::uint32_t>(i + 1);
            r.torque = 25000 + i;
            r.angle = 100;
            r.status = 0x01;
            results.push_back(r);
        }
    }
    void SetUp() override {
        ConnectedWindow::SetUp();
        if (controller != nullptr) {
            QObject::connect(controller, &app::ConnectionsController::deviceDataComplete, window.get(),
                             [this](QXlib::DeviceDataPart part, const QXlib::CompletedRead& read) {
                                 if (part == QXlib::WholeData) {
                                     reported.push_back(read.storedResults);
                                 }
                             });
        }
    }
    // The count each complete read reported.
    std::vector<int> reported;
};

TEST_F(ThousandResults, TheLastCountShownAndReportedIsTheThousandStored) {
    // The read that stores and erases, and the pass after the erase.
    ASSERT_TRUE(waitFor([&] { return readEnds.size() >= 2; })) << allBoxes(boxes);
    ASSERT_TRUE(waitFor([&] { return !progress->isVisible(); }));
    EXPECT_TRUE(simulated->family847().erased());
    EXPECT_EQ(rows("joint_data"), 1000);

    for (const connectedwindow::ProgressView& end : readEnds) {
        EXPECT_EQ(end.label, "Ausgelesene Schraubdaten: 1000");
        EXPECT_EQ(end.maximum, 1000);
        EXPECT_EQ(end.value, 1000);
    }
    EXPECT_EQ(reported, std::vector<int>(readEnds.size(), 1000));
    EXPECT_TRUE(boxes.boxes().empty()) << allBoxes(boxes);
}

// The box speaks the user's language.
class ReadStopsInEnglish : public ConnectedWindow {
protected:
    ReadStopsInEnglish() {
        wrench = older846With300Records();
        language = "en";
    }
};

TEST_F(ReadStopsInEnglish, TheBoxIsInEnglish) {
    ASSERT_TRUE(waitFor([&] { return !boxes.boxes().empty(); })) << allBoxes(boxes);
    const auto& box = boxes.boxes()[0];
    EXPECT_EQ(box.title, "Reading cancelled");
    EXPECT_TRUE(
        box.text.startsWith("The wrench holds more data than one read can reach. No results were stored "
                            "and nothing was deleted on the wrench."))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("Internal error designation: ")) << box.text.toStdString();
}

// ---- a wrench the window has no pages for ----

// Type code 21, a wrench of the 847 family that the device tables know but the window does not
// support: its results are stored and erased as the 847's are; the wrench tab stays closed.
class UnsupportedWrench : public ConnectedWindow {
protected:
    UnsupportedWrench() {
        wrench.typeCode = 21;
        deleteResultsOnWrench = true;
    }
};

TEST_F(UnsupportedWrench, IsReadAndErasedWithItsTabClosedAndOneBox) {
    // The read, the write-back that erases the results, and the read after it.
    ASSERT_TRUE(waitFor([&] { return readEnds.size() >= 2; })) << allBoxes(boxes);
    ASSERT_TRUE(waitFor([&] { return !progress->isVisible(); }));
    ASSERT_TRUE(waitFor([&] { return nothingModalAboveTheWindow(); })) << allBoxes(boxes);

    ASSERT_EQ(boxes.boxes().size(), 1u) << allBoxes(boxes);
    EXPECT_EQ(boxes.boxes()[0].title, "Nicht unterstützter Schlüssel");
    EXPECT_EQ(
        boxes.boxes()[0].text,
        "Dieser Schlüssel wird vom Programm nicht vollständig unterstützt. Seine Schraubdaten werden "
        "ausgelesen und gespeichert, seine Einstellungen können hier aber weder angezeigt noch geändert "
        "werden.");
    EXPECT_FALSE(widget<QPushButton>("btn_WrenchTab")->isEnabled());
    for (const char* edit :
         {"tbtn_EditCalibration", "tbtn_EditDirectSettings", "tbtn_EditMessages", "tbtn_EditWrenchParams"}) {
        EXPECT_FALSE(widget<QToolButton>(edit)->isEnabled()) << edit;
    }
    EXPECT_EQ(widget<QLabel>("lbl_ConnectionState")->text(), "Verbunden");
    EXPECT_EQ(widget<QLabel>("lbl_SerialNumber")->text(), "12345");
    // Stored and erased as an 847's results: three rows, shown in the results table, none left
    // on the wrench.
    EXPECT_EQ(rows("joint_data"), 3);
    EXPECT_EQ(widget<QTableView>("tbl_FastenerDataView")->model()->rowCount(), 3);
    EXPECT_TRUE(simulated->family847().erased());
    for (const auto& record : simulated->family847().records()) {
        EXPECT_GE(record.bytes[0], 0x80) << "a result left on the wrench";
    }
    // Save has nothing of this wrench to write.
    const int erases = simulated->received(kErase);
    window->on_tbtn_Save_clicked();
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(simulated->received(kErase), erases);
    EXPECT_TRUE(window->close());
}

// Asked of the state machine itself, a Save's write for it is refused with its reason, and
// nothing goes out: the wrench's memory stays as it was, byte for byte.
TEST_F(UnsupportedWrench, ASaveWriteIsRefusedAndLeavesTheMemoryAsItWas) {
    ASSERT_TRUE(waitFor([&] { return readEnds.size() >= 2; })) << allBoxes(boxes);
    ASSERT_TRUE(waitFor([&] { return !progress->isVisible(); }));
    const sim::Bytes before = simulated->family847().memory();
    const int erases = simulated->received(kErase);
    const int blocks = simulated->received(sim::Family847::kSetMemory);

    QXlib::WriteOutcome outcome;
    {
        const auto content = window->machine().LockContent();
        outcome = window->machine().WriteData(false);
    }

    EXPECT_TRUE(outcome.refused());
    EXPECT_EQ(outcome.refusal.get_Code(), QXLIB_UNSUPPORTED);
    EXPECT_EQ(outcome.refusal.get_Message(), "The settings of a wrench of type 21 cannot be written here.");
    // The connection keeps polling after the refusal, and no write went out meanwhile.
    const int polls = simulated->received(keepAlive(Family::F847));
    ASSERT_TRUE(waitFor([&] { return simulated->received(keepAlive(Family::F847)) > polls + 1; }));
    EXPECT_EQ(simulated->received(kErase), erases);
    EXPECT_EQ(simulated->received(sim::Family847::kSetMemory), blocks);
    EXPECT_TRUE(simulated->family847().memory() == before);
    EXPECT_EQ(boxes.boxes().size(), 1u) << allBoxes(boxes);
    EXPECT_TRUE(window->close());
}

// ---- a wrench with nothing to read ----

WrenchSpec an846WithAnEmptyMemory() {
    WrenchSpec spec = connectedwindow::wrench846();
    spec.scenario846.records.clear();  // its memory length is 0
    return spec;
}
WrenchSpec an847WithoutResults() {
    WrenchSpec spec;
    spec.scenario847.results.clear();
    return spec;
}
WrenchSpec an874WithAnEmptyMemory() {
    WrenchSpec spec = connectedwindow::wrench874();
    spec.scenario874.memory.clear();
    return spec;
}

struct EmptyCase {
    const char* name;
    WrenchSpec (*spec)();
};

void PrintTo(const EmptyCase& c, std::ostream* out) {
    *out << c.name;
}

class NothingToRead : public ConnectedWindow, public ::testing::WithParamInterface<EmptyCase> {
protected:
    NothingToRead() {
        wrench = GetParam().spec();
        deleteResultsOnWrench = true;
    }
};

// The read of nothing ends as any read: its count (0) is shown, the progress dialog closes and the
// window takes input; nothing is stored, and nothing is erased on the wrench.
TEST_P(NothingToRead, TheReadEndsAndItsDialogCloses) {
    ASSERT_TRUE(waitForReads()) << allBoxes(boxes);
    ASSERT_FALSE(readEnds.empty());
    EXPECT_EQ(readEnds.back().label, "Ausgelesene Schraubdaten: 0");
    EXPECT_TRUE(nothingModalAboveTheWindow());
    EXPECT_TRUE(boxes.boxes().empty()) << allBoxes(boxes);
    EXPECT_EQ(rows("joint_data"), 0);
    // The write-back would have followed the read at once.
    EXPECT_EQ(simulated->received(kErase), 0);
    EXPECT_TRUE(window->close());
}

const EmptyCase kEmptyWrenches[] = {
    {"An846WithMemoryLength0", an846WithAnEmptyMemory},
    {"An847WithoutResults", an847WithoutResults},
    {"An874WithAnEmptyMemory", an874WithAnEmptyMemory},
};

INSTANTIATE_TEST_SUITE_P(Simulated, NothingToRead, ::testing::ValuesIn(kEmptyWrenches),
                         [](const ::testing::TestParamInfo<EmptyCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- the wrench goes away in the middle of a read or a write ----

struct CutOffCase {
    const char* name;
    WrenchSpec (*spec)();
    bool atErase;  // the wrench falls silent at the erase of its write-back; else at its memory read
    int stored;    // results stored: a read's are, before its erase
    const char* title;
    const char* text;
};

void PrintTo(const CutOffCase& c, std::ostream* out) {
    *out << c.name;
}

const char kWriteCutOffText[] =
    "Die Verbindung zum Schlüssel ist abgebrochen, bevor alle Einstellungen geschrieben waren. Die "
    "Einstellungen werden geschrieben, sobald der Schlüssel wieder verbunden ist.";
const char kReadCutOffText[] =
    "Die Verbindung zum Schlüssel ist während des Lesens abgebrochen. Es wurden keine Schraubdaten "
    "gespeichert und im Schlüssel wurde nichts gelöscht.";

class CutOff : public ConnectedWindow, public ::testing::WithParamInterface<CutOffCase> {
protected:
    CutOff() {
        wrench = GetParam().spec();
        deleteResultsOnWrench = true;
        plugged = false;
    }
    void SetUp() override {
        plugIn(wrench);
        if (GetParam().atErase) {
            simulated->fallSilentAt(kErase);
        } else {
            simulated->fallSilentAtNextMemoryRead();
        }
        ConnectedWindow::SetUp();
    }
};

// Once the link has given the silent wrench up, the progress dialog is gone and one box says what
// became of the operation; the window takes input.
TEST_P(CutOff, OneBoxSaysWhatBecameOfItAndTheDialogCloses) {
    const CutOffCase& c = GetParam();
    ASSERT_TRUE(waitFor([&] { return !boxes.boxes().empty(); })) << allBoxes(boxes);
    ASSERT_TRUE(waitFor([&] { return nothingModalAboveTheWindow(); })) << allBoxes(boxes);
    ASSERT_TRUE(waitForDisconnect());
    EXPECT_FALSE(progress->isVisible());
    ASSERT_EQ(boxes.boxes().size(), 1u) << allBoxes(boxes);
    EXPECT_EQ(boxes.boxes()[0].title, QString::fromUtf8(c.title));
    EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(rows("joint_data"), c.stored);
    EXPECT_EQ(widget<QLabel>("lbl_ConnectionState")->text(), "VHT-Dongle") << "the adapter without a wrench";
    EXPECT_TRUE(window->close());
}

const CutOffCase kCutOffs[] = {
    {"The847AtItsErase", an847, true, 3, "Schreiben unterbrochen", kWriteCutOffText},
    {"ANewer846AtItsErase", aNewer846, true, 3, "Schreiben unterbrochen", kWriteCutOffText},
    {"The874AtItsErase", [] { return connectedwindow::wrench874(); }, true, 2, "Schreiben unterbrochen",
     kWriteCutOffText},
    {"The847InItsRead", an847, false, 0, "Lesevorgang abgebrochen", kReadCutOffText},
    {"ANewer846InItsRead", aNewer846, false, 0, "Lesevorgang abgebrochen", kReadCutOffText},
};

INSTANTIATE_TEST_SUITE_P(Simulated, CutOff, ::testing::ValuesIn(kCutOffs),
                         [](const ::testing::TestParamInfo<CutOffCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- the program ends in the middle of a write-back ----

// What the simulated wrench holds of its settings: its joint and sequence records (not its
// results nor a deleted record, which no write writes again); for an 847 not the time base (each
// write stamps its own) and the direct joint (a write brings its joining torque into the range).
std::vector<sim::Bytes> settingsOf(const connectedwindow::SimulatedWrench& wrench, Family family) {
    std::vector<sim::Bytes> held;
    if (family == Family::F847) {
        for (const sim::w847::MemoryRecord& r : wrench.family847().records()) {
            if (r.bytes[0] >= 0x80 && r.bytes[0] != sim::w847::kTimebase && r.bytes[0] != 0x8C) {
                held.push_back(r.bytes);
            }
        }
    } else {
        for (const sim::Bytes& r : wrench.family846().records()) {
            if (!r.empty() && (r[0] == sim::w846::kJoint || r[0] == sim::w846::kSequence)) {
                held.push_back(r);
            }
        }
    }
    return held;
}

class KilledInItsWriteBack : public ConnectedWindow, public ::testing::WithParamInterface<Family> {
protected:
    KilledInItsWriteBack() {
        wrench = GetParam() == Family::F847 ? an847() : aNewer846();
        deleteResultsOnWrench = true;
    }
};

// The program ends as the erase of the write-back has gone out (the wrench carried it out, its
// answer is still on its way); started again over the same database, it reads the emptied wrench,
// writes it back with what it kept and says so once. The wrench ends with the settings it had,
// and every result is stored once.
TEST_P(KilledInItsWriteBack, TheNextStartWritesTheWrenchBack) {
    const std::vector<sim::Bytes> before = settingsOf(*simulated, GetParam());
    ASSERT_FALSE(before.empty());
    simulated->loseFirstAnswerTo(kErase);
    ASSERT_TRUE(waitFor([&] { return simulated->received(kErase) > 0; })) << allBoxes(boxes);
    restartProgram();

    const QString told = "Einstellungen geschrieben";
    ASSERT_TRUE(waitFor([&] {
        for (const auto& box : boxes.boxes()) {
            if (box.title == told) {
                return true;
            }
        }
        return false;
    })) << allBoxes(boxes);
    ASSERT_TRUE(waitForReads(completeReads->count()));
    EXPECT_EQ(settingsOf(*simulated, GetParam()), before);
    EXPECT_EQ(rows("joint_data"), 3);
    int toldTimes = 0;
    for (const auto& box : boxes.boxes()) {
        toldTimes += box.title == told ? 1 : 0;
    }
    EXPECT_EQ(toldTimes, 1) << allBoxes(boxes);
    EXPECT_TRUE(window->close());
}

INSTANTIATE_TEST_SUITE_P(Simulated, KilledInItsWriteBack, ::testing::Values(Family::F847, Family::F846),
                         [](const ::testing::TestParamInfo<Family>& info) {
                             return std::string(info.param == Family::F847 ? "The847" : "ANewer846");
                         });

// ---- behind the tester ----

// An 847 behind the tester on COM port 7, connected through the connection panel as a user does,
// that stops answering in the middle of its read: the link gives it up, the progress dialog closes
// and one box says that the read broke off.
class ReadBehindTheTester : public ConnectedWindow {
protected:
    static constexpr int kTesterPort = 7;
    ReadBehindTheTester() {
        plugged = false;
        settings.emplace_back("bt_com_port", std::to_string(kTesterPort));
    }
    void SetUp() override {
        sim::DeviceInfo info;
        info.type_code = 20;
        info.serial_number = 1001;
        info.firmware_version = {0, 8, 2, 0};
        behind = std::make_unique<sim::SimWrench>(info);
        behindFamily = std::make_unique<sim::Family847>(*behind, drv847::example());
        sim::SimWrench* wrench = behind.get();
        behind->set_observer([wrench, armed = false](const sim::Telegram& t) mutable {
            if (!armed && t.command == sim::Family847::kReadMemory) {
                armed = true;
                wrench->set_behaviour(sim::SimWrench::Behaviour::Silent);
            }
        });
        tester.tester.add_wrench("1001", true, behind.get());
        ports.map(kTesterPort, tester.path());
        ConnectedWindow::SetUp();
    }
    void TearDown() override {
        ConnectedWindow::TearDown();
        tester.runner.stop();
    }

    wltest::TesterOnPty tester;
    std::unique_ptr<sim::SimWrench> behind;
    std::unique_ptr<sim::Family847> behindFamily;
};

TEST_F(ReadBehindTheTester, ALostConnectionClosesTheDialogWithOneBox) {
    window->toggleSideMenuVisibility(true);
    QListView* list = nullptr;
    auto* dock = window->findChild<QDockWidget*>();
    ASSERT_NE(dock, nullptr);
    ASSERT_TRUE(waitFor([&] {
        list = dock->findChild<QListView*>();
        return list != nullptr && list->model()->rowCount() > 0 &&
               list->model()->index(0, 0).data().toString() == "1001";
    })) << allBoxes(boxes);
    emit list->clicked(list->model()->index(0, 0));
    QToolButton* connect = nullptr;
    for (QToolButton* button : dock->findChildren<QToolButton*>()) {
        if (button->text() == "Connect") {
            connect = button;
        }
    }
    ASSERT_NE(connect, nullptr);
    connect->setChecked(true);

    ASSERT_TRUE(waitFor([&] { return behind->received().size() > 0 && !boxes.boxes().empty(); }))
        << allBoxes(boxes);
    ASSERT_TRUE(waitFor([&] { return nothingModalAboveTheWindow(); })) << allBoxes(boxes);
    EXPECT_FALSE(progress->isVisible());
    ASSERT_EQ(boxes.boxes().size(), 1u) << allBoxes(boxes);
    EXPECT_EQ(boxes.boxes()[0].title, "Lesevorgang abgebrochen");
    EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8(kReadCutOffText));
    EXPECT_EQ(rows("joint_data"), 0);
    window->toggleSideMenuVisibility(false);
    EXPECT_TRUE(window->close());
}

}  // namespace
