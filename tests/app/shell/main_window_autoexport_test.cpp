// The automatic export after a wrench read, on the real window: a simulated 847 wrench on a
// pseudo-terminal stores its three results, and the window writes them into the export folder
// by the settings' file-name template and column choice, or says why it does not.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/shell/results_table_fixture.h"

namespace {

using Access = app_QuelvixTestAccess;
using resultstable::sorted;

constexpr int kTimeColumn = 16;
const QString kExported = "Daten exportiert";

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The window with wrench 4711 behind the adapter; the read starts when the test has set the
// automatic export up.
class AutomaticExport : public resultstable::ResultsWindow {
protected:
    AutomaticExport() {
        wrench.serial = 4711;
        controlled = false;
    }
    void SetUp() override {
        ResultsWindow::SetUp();
        folder = QString::fromStdString(dir.file("export"));
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    // Export on, in the format (0 CSV, 1 ODS), into the folder, with the template and columns.
    void configure(const QString& pattern, const QStringList& columns = {}, int format = 0,
                   const QString& into = QString()) {
        QStringList items{
            "1",    format == 0 ? "1" : "0", format == 1 ? "1" : "0", "0", "0", into.isNull() ? folder : into,
            pattern};
        Access::settings(*window).setAutomaticExportSettings(items + columns);
        ASSERT_EQ(Access::settings(*window).getExportFileNameTemplate(), pattern);
    }
    // Starts the connection control and waits for the first read.
    void readWrench() {
        window->connectDeviceController();
        ASSERT_TRUE(waitForReads(1));
    }
    QStringList files() const { return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
    std::vector<testsupport::ModalDialogResponder::Box> boxesTitled(const QString& title) const {
        std::vector<testsupport::ModalDialogResponder::Box> found;
        for (const auto& box : boxes.boxes()) {
            if (box.title == title) {
                found.push_back(box);
            }
        }
        return found;
    }

    QString folder;
};

TEST_F(AutomaticExport, ARead4711WritesItsNewResultsInTheChosenColumnsAndASecondReadNothing) {
    configure("Daten_%1_%2.csv", {"S/N", "Zeit"});
    const QString before = QDateTime::currentDateTime().toString("dd.MM.yyyy_hh.mm");
    readWrench();
    const QString after = QDateTime::currentDateTime().toString("dd.MM.yyyy_hh.mm");

    const QStringList written = files();
    ASSERT_EQ(written.size(), 1) << written.join(',').toStdString();
    const QString name = written.first();
    EXPECT_TRUE(name == "Daten_4711_" + before + ".csv" || name == "Daten_4711_" + after + ".csv")
        << name.toStdString();
    const QString path = folder + "/" + name;

    QStringList lines = QString::fromLatin1(contents(path)).split('\n');
    ASSERT_EQ(lines.size(), 5) << lines.join('|').toStdString();
    EXPECT_EQ(lines.takeFirst(), "S/N;Zeit;");
    EXPECT_EQ(lines.takeLast(), "") << "the file ends with a line feed";
    QStringList expected;
    for (const QString& time : shown(kTimeColumn)) {
        expected << "4711;" + time + ";";
    }
    ASSERT_EQ(expected.size(), 3);
    EXPECT_EQ(sorted(lines), expected);

    const auto exported = boxesTitled(kExported);
    ASSERT_EQ(exported.size(), 1u);
    EXPECT_EQ(exported.front().text, "Es wurden 3 Datensätze in die Datei " + path + " exportiert");
    EXPECT_EQ(boxes.boxes().size(), 1u);

    // Read again: the wrench's results are stored already, so nothing is exported.
    const QByteArray first = contents(path);
    window->on_tbtn_Reload_clicked();
    ASSERT_TRUE(waitForReads(2));
    EXPECT_EQ(files(), QStringList{name});
    EXPECT_EQ(contents(path), first);
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

// Notes, as each "Daten exportiert" box comes up, the lines of the file it names: the file is
// complete then, and a next export may replace it while the box is still open.
class ExportWitness : public QObject {
public:
    struct Export {
        QString text;
        QStringList lines;  // the header line, then the others sorted
    };
    ExportWitness() { QApplication::instance()->installEventFilter(this); }
    ~ExportWitness() override { QApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (event->type() == QEvent::Show && box != nullptr && box->windowTitle() == kExported) {
            const QString path = box->text().section(" in die Datei ", 1).section(" exportiert", 0, 0);
            QStringList lines = QString::fromLatin1(contents(path)).split('\n', Qt::SkipEmptyParts);
            if (!lines.isEmpty()) {
                const QString header = lines.takeFirst();
                lines = QStringList{header} + sorted(lines);
            }
            exports.push_back({box->text(), lines});
        }
        return false;
    }
    std::vector<Export> exports;
};

// The window handles the report of a read only after the next read has stored its results as
// well: each export still holds the results of its own read, and only those.
TEST_F(AutomaticExport, AReadFollowedAtOnceByAnotherExportsEachReadsOwnResults) {
    configure("Daten.csv", {"ID", "S/N"});
    ExportWitness witness;

    window->connectDeviceController();
    ASSERT_TRUE(connectedwindow::waitFor([&] { return simulated->memoryReads() > 0; }));
    // From here on the window handles nothing until both reads have stored their results. (Asked
    // of the state machine: a reader of the database file beside the store would make it fail.)
    const auto storedWithoutTheWindow = [this](const std::vector<int32_t>& ids) {
        for (int i = 0; i < connectedwindow::kHangGuardMs / 10; ++i) {
            {
                const auto content = window->machine().LockContent();
                if (window->machine().storedResultIds == ids) {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };
    ASSERT_TRUE(storedWithoutTheWindow({1, 2, 3}));
    // Two tightenings made since; the wrench is read again at once.
    sim::Scenario847 since = wrench.scenario847;
    for (std::uint32_t i = 0; i < 2; ++i) {
        sim::w847::Result r = since.results.back();
        r.time_offset += 60;
        r.torque += 10;
        since.results.push_back(r);
    }
    simulated->family847().set_memory(sim::memory_image_847(since, wrench.typeCode, wrench.firmware[0]));
    window->machine().Reload();
    ASSERT_TRUE(storedWithoutTheWindow({4, 5}));
    ASSERT_TRUE(waitForReads(2)) << connectedwindow::allBoxes(boxes);
    EXPECT_EQ(rows("joint_data"), 5);

    const QString path = folder + "/Daten.csv";
    ASSERT_EQ(witness.exports.size(), 2u) << connectedwindow::allBoxes(boxes);
    EXPECT_EQ(witness.exports[0].text, "Es wurden 3 Datensätze in die Datei " + path + " exportiert");
    EXPECT_EQ(witness.exports[0].lines, (QStringList{"id;S/N;", "1;4711;", "2;4711;", "3;4711;"}));
    EXPECT_EQ(witness.exports[1].text, "Es wurden 2 Datensätze in die Datei " + path + " exportiert");
    EXPECT_EQ(witness.exports[1].lines, (QStringList{"id;S/N;", "4;4711;", "5;4711;"}));
}

// Results erased from the wrench after the read: the end of the write that erases them and the
// read after it tell the same read again, and store nothing new. The read is exported once, and
// its file keeps its results.
class AutomaticExportWithErase : public AutomaticExport {
protected:
    AutomaticExportWithErase() { deleteResultsOnWrench = true; }
};

TEST_F(AutomaticExportWithErase, TheReadIsExportedOnceAndItsFileKept) {
    configure("Daten.csv", {"ID", "S/N"});
    ExportWitness witness;
    readWrench();
    // The read, the end of the write that erases the wrench, the read after it.
    ASSERT_TRUE(waitForReads(3)) << connectedwindow::allBoxes(boxes);
    EXPECT_TRUE(simulated->family847().erased());

    ASSERT_EQ(witness.exports.size(), 1u) << connectedwindow::allBoxes(boxes);
    EXPECT_EQ(witness.exports[0].text,
              "Es wurden 3 Datensätze in die Datei " + folder + "/Daten.csv exportiert");
    EXPECT_EQ(witness.exports[0].lines, (QStringList{"id;S/N;", "1;4711;", "2;4711;", "3;4711;"}));
    const QStringList kept =
        QString::fromLatin1(contents(folder + "/Daten.csv")).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(kept.size(), 4) << kept.join('|').toStdString();
}

TEST_F(AutomaticExport, NoColumnChosenExportsEveryColumnInTheModelsOrder) {
    configure("Alle.csv");
    readWrench();
    const QStringList lines =
        QString::fromLatin1(contents(folder + "/Alle.csv")).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << lines.join('|').toStdString();
    for (const QString& line : lines) {
        // 22 cells, each followed by ';': the blank last column is left out.
        EXPECT_EQ(line.count(';'), 22) << line.toStdString();
        EXPECT_TRUE(line.endsWith(';')) << line.toStdString();
    }
    EXPECT_TRUE(lines.first().startsWith("id;S/N;Montageobjekt;Ergebnis;")) << lines.first().toStdString();
    EXPECT_TRUE(lines.first().endsWith(";Kraftmultiplizierer;Festschraubenerkennung;"))
        << lines.first().toStdString();
    for (int row = 1; row < lines.size(); ++row) {
        EXPECT_EQ(lines.at(row).section(';', 1, 1), "4711") << lines.at(row).toStdString();
    }
}

TEST_F(AutomaticExport, ATemplateWithoutPlaceholdersReplacesTheFile) {
    ASSERT_TRUE(
        writeFile(folder + "/Daten.csv", "earlier;export;\nwith;more;\nlines;here;\nand;one;\nmore;\n"));
    configure("Daten.csv", {"Zeit", "S/N"});
    readWrench();
    EXPECT_EQ(files(), QStringList{"Daten.csv"});
    const QStringList lines =
        QString::fromLatin1(contents(folder + "/Daten.csv")).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << lines.join('|').toStdString();
    // The chosen order, against the model's.
    EXPECT_EQ(lines.first(), "Zeit;S/N;");
    EXPECT_TRUE(lines.at(1).endsWith(";4711;")) << lines.at(1).toStdString();
    EXPECT_EQ(boxesTitled(kExported).size(), 1u);
}

TEST_F(AutomaticExport, FolderSeparatorsInTheTemplateKeepTheFileInTheFolder) {
    Access::settings(*window).setAutomaticExportSettings(
        {"1", "1", "0", "0", "0", folder, "../a/b\\c_%1.csv", "S/N"});
    QString expected = Access::settings(*window).getExportFileNameTemplate();
    expected.replace("%1", "4711").replace('/', '_').replace('\\', '_');
    readWrench();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{expected});
    EXPECT_TRUE(QDir(QString::fromStdString(dir.file("")))
                    .entryList({"*.csv"}, QDir::Files | QDir::Hidden)
                    .isEmpty());
    EXPECT_FALSE(QDir(QString::fromStdString(dir.file("a"))).exists());
    EXPECT_EQ(boxesTitled(kExported).size(), 1u);
}

// ---- exports that cannot be written: one box each, and nothing in the folder changes ----

struct FailureCase {
    const char* name;
    const char* pattern;
    int format;
    // Prepares the folder; returns what the folder must hold afterwards ("" for nothing).
    std::function<void(const QString& folder)> prepare;
    const char* title;
    const char* text;  // "%F" stands for the folder
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class AutomaticExportFailure : public AutomaticExport, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AutomaticExportFailure, ShowsOneBoxAndLeavesTheFolderAsItWas) {
    const FailureCase& c = GetParam();
    c.prepare(folder);
    const QStringList filesBefore = files();
    std::vector<QByteArray> bytesBefore;
    for (const QString& name : filesBefore) {
        bytesBefore.push_back(contents(folder + "/" + name));
    }
    // An empty folder setting must not mean the program's working folder.
    configure(c.pattern, {"S/N", "Zeit"}, c.format,
              std::string(c.name) == "NoFolderSet" ? QStringLiteral("") : QString());
    if (std::string(c.name) == "DeletedFolder") {
        // Saved while the folder stood; gone before the read.
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
    readWrench();

    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes().front().title, QString::fromUtf8(c.title));
    EXPECT_EQ(boxes.boxes().front().text, QString::fromUtf8(c.text).replace("%F", folder));
    EXPECT_EQ(files(), filesBefore);
    for (size_t i = 0; i < bytesBefore.size(); ++i) {
        EXPECT_EQ(contents(folder + "/" + filesBefore.at(static_cast<int>(i))), bytesBefore[i])
            << filesBefore.at(static_cast<int>(i)).toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + "/" + QString::fromUtf8(c.pattern)));
    if (std::string(c.name) == "TargetIsAFolder") {
        EXPECT_TRUE(QFileInfo(folder + "/Daten.csv").isDir());
        EXPECT_TRUE(QDir(folder + "/Daten.csv").isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    , AutomaticExportFailure,
    ::testing::Values(
        FailureCase{"DeletedFolder", "Daten.csv", 0, [](const QString&) {}, "Verzeichnis nicht gefunden",
                    "Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht gefunden "
                    "werden.Die Daten konnten nicht exportiert werden."},
        FailureCase{"NoFolderSet", "Daten.csv", 0, [](const QString&) {}, "Verzeichnis nicht gefunden",
                    "Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht gefunden "
                    "werden.Die Daten konnten nicht exportiert werden."},
        FailureCase{
            "OdsIsNeverWritten", "Daten.ods", 1,
            [](const QString& f) { ASSERT_TRUE(writeFile(f + "/Daten.ods", "PK\x03\x04 an older sheet")); },
            "Export fehlgeschlagen",
            "Die Datei %F/Daten.ods konnte nicht geschrieben werden. Es wurden keine Daten exportiert."},
        FailureCase{
            "TargetIsAFolder", "Daten.csv", 0,
            [](const QString& f) { ASSERT_TRUE(QDir().mkpath(f + "/Daten.csv")); }, "Export fehlgeschlagen",
            "Die Datei %F/Daten.csv konnte nicht geschrieben werden. Es wurden keine Daten exportiert."},
        FailureCase{
            "UnknownExtension", "Daten.txt", 0, [](const QString&) {}, "Export fehlgeschlagen",
            "Die Datei %F/Daten.txt konnte nicht geschrieben werden. Es wurden keine Daten exportiert."}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
