// Every text of the window and of its dialogs after a switch to a completed language, as a user
// makes it through the program settings: no widget text, title, tool tip, placeholder, list
// entry, tab, group title, model header or cell, menu entry or box text is a German source text
// of the catalogues unless the language rightly keeps it. Under German the same walk finds
// German texts in every part it walks, so no part escapes it.

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTreeView>

#include <functional>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>

#include "app/shell/editor_script.h"
#include "language_window_fixture.h"
#include "presentation/hlp_contextmenu.h"
#include "text_walk.h"

namespace {

using namespace languagewindow;
using editorscript::EditorScript;
using textwalk::TextWalk;

// Built on first use and kept for the whole run: the source texts of the German catalogue, which
// every walk is compared against.
const std::set<QString>& germanSources() {
    static const std::set<QString> sources =
        textwalk::sourceTexts(QStringLiteral(QUELVIX_TRANSLATIONS_DIR "/quelvix_de.ts"));
    return sources;
}

// The parts of the window the walk reads, by the name that heads their places.
const char* const kParts[] = {
    "window",        "settings",         "export selection",   "joint editor",     "sequence editor",
    "joint history", "sequence history", "statistics",         "assembly object",  "results menu",
    "joints menu",   "sequences menu",   "database tree menu", "wrench tree menu", "delete question",
    "error box",     "factory question", "password box",
};

// Walks the whole window. The derived test runs the same walk under each completed language.
class LanguageWalk : public LanguageWindow {
protected:
    // Reads every part of the window in the language it shows now.
    TextWalk walkEverything() {
        // Each text goes into the walk with a place name. A part counts as read when a place
        // starts with the part's name from kParts.
        TextWalk walk;
        walk.widgets(*window, QStringLiteral("window"));
        dlg_QuelvixSettings& settings = Access::settings(*window);
        walk.widgets(settings, QStringLiteral("settings"));
        // The export selection is a separate dialog reached through the settings dialog, so it is
        // walked on its own.
        walk.widgets(*settings.getExportSelection(), QStringLiteral("export selection"));
        walk.widgets(Access::assemblyObject(*window), QStringLiteral("assembly object"));

        const std::pair<hlp_ContextMenu*, const char*> menus[] = {
            {Access::resultsMenu(*window), "results menu"},
            {Access::jointsMenu(*window), "joints menu"},
            {Access::sequencesMenu(*window), "sequences menu"},
            {Access::startTabDbMenu(*window), "database tree menu"},
            {Access::startTabWrenchMenu(*window), "wrench tree menu"},
        };
        for (const auto& [menu, name] : menus) {
            // A missing menu is reported, and its part is then also missing from the walk, so the
            // parts check fails too.
            if (menu == nullptr) {
                ADD_FAILURE() << "no " << name;
                continue;
            }
            walk.menu(*menu, QString::fromLatin1(name));
        }

        // Order matters: the editors open the programs tab, the histories select rows there, and
        // the statistics open the data tab last.
        walkEditors(walk);
        walkHistories(walk);
        walkStatistics(walk);
        walkBoxes(walk);
        return walk;
    }

private:
    // The editors as the programs tab opens them, for a new joint setting and sequence and for
    // the selected ones (edit and copy), each read while it runs and then cancelled.
    void walkEditors(TextWalk& walk) {
        QTest::mouseClick(widget<QPushButton>("btn_ProgramsTab"), Qt::LeftButton);
        auto* joints = widget<QTableView>("tbl_FastenerSettings");
        auto* sequences = widget<QTreeView>("tre_SequencesDB");
        // Row 0 is the first joint setting; edit and copy need a selection.
        const auto selectJoint = [joints] { joints->selectRow(0); };
        const auto selectSequence = [sequences] {
            // ClearAndSelect with Rows selects the whole first row of the sequence tree and drops
            // any earlier selection.
            sequences->selectionModel()->select(
                sequences->model()->index(0, 0),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        };
        QWidget* jointEditor = &Access::jointEditor(*window);
        QWidget* sequenceEditor = &Access::sequenceEditor(*window);
        // Each run pairs an editor with its place name, its cancel button's name and the call that
        // opens it. Both editors are opened three times, for new, edit and copy.
        const struct {
            QWidget* editor;
            const char* name;
            const char* cancel;
            std::function<void()> open;
        } runs[] = {
            {jointEditor, "joint editor new", "btn_Abort",
             [this] { window->on_tbtn_NewFastenerSetting_clicked(); }},
            {jointEditor, "joint editor edit", "btn_Abort",
             [this, selectJoint] {
                 selectJoint();
                 window->on_tbtn_EditFastenerSetting_clicked();
             }},
            {jointEditor, "joint editor copy", "btn_Abort",
             [this, selectJoint] {
                 selectJoint();
                 window->on_tbtn_CopyFastenerSetting_clicked();
             }},
            {sequenceEditor, "sequence editor new", "btn_Reject",
             [this] { window->on_tbtn_NewSequence_clicked(); }},
            {sequenceEditor, "sequence editor edit", "btn_Reject",
             [this, selectSequence] {
                 selectSequence();
                 window->on_tbtn_EditSequence_clicked();
             }},
            {sequenceEditor, "sequence editor copy", "btn_Reject",
             [this, selectSequence] {
                 selectSequence();
                 window->on_tbtn_CopySequence_clicked();
             }},
        };
        for (const auto& run : runs) {
            QWidget* editor = run.editor;
            const QString name = QString::fromLatin1(run.name);
            const QString cancel = QString::fromLatin1(run.cancel);
            // A fresh responder for each run, so only the boxes raised by this run are attributed
            // to it.
            testsupport::ModalDialogResponder boxes;
            // The scripted step reads the editor while it runs, then cancels it. Without the
            // cancel button, it closes the editor so the run cannot stay open, and fails.
            EditorScript script(*editor, {[&walk, editor, name, cancel] {
                walk.widgets(*editor, name);
                auto* button = editor->findChild<QPushButton*>(cancel);
                if (button == nullptr) {
                    ADD_FAILURE() << "no " << cancel.toStdString();
                    editor->close();
                    return;
                }
                button->click();
            }});
            // Opening runs the editor, and the scripted step above acts on it during this call.
            run.open();
            for (const auto& box : boxes.boxes()) {
                // Names such as "joint editor new box" still start with "joint editor", so the
                // boxes count towards that part.
                addBox(walk, name + QStringLiteral(" box"), box);
            }
        }
    }
    // The histories of the first joint setting and of the sequence, as their buttons show them.
    void walkHistories(TextWalk& walk) {
        auto* joints = widget<QTableView>("tbl_FastenerSettings");
        joints->selectRow(0);
        window->on_tbtn_ShowFastenerHistory_clicked();
        walk.widgets(Access::jointHistory(*window), QStringLiteral("joint history"));
        // Closed so the history does not stay open into the later steps.
        Access::jointHistory(*window).close();

        auto* sequences = widget<QTreeView>("tre_SequencesDB");
        sequences->selectionModel()->select(sequences->model()->index(0, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        window->on_tbtn_ShowSequenceHistory_clicked();
        walk.widgets(Access::sequenceHistory(*window), QStringLiteral("sequence history"));
        Access::sequenceHistory(*window).close();
    }
    // The statistics of the first result, as the data tab opens them.
    void walkStatistics(TextWalk& walk) {
        QTest::mouseClick(widget<QPushButton>("btn_DataTab"), Qt::LeftButton);
        // The statistics are taken from the first result, which the fixture stores.
        widget<QTableView>("tbl_FastenerDataView")->selectRow(0);
        testsupport::ModalDialogResponder boxes;
        window->on_tbtn_ColumnConfig_clicked();
        // gtest streams the message only on failure, so front() is read only when the list is not
        // empty.
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().title.toStdString();
        walk.widgets(Access::statistics(*window), QStringLiteral("statistics"));
        Access::statistics(*window).close();
    }
    // The delete question and an error box, with their titles, texts and buttons.
    void walkBoxes(TextWalk& walk) {
        {
            testsupport::ModalDialogResponder boxes;
            // The name passed in goes through the window's own translation, so the question's text
            // holds a translated word as the user would see it.
            Access::confirmDelete(*window, app_Quelvix::tr("Schraubfälle"));
            for (const auto& box : boxes.boxes()) {
                addBox(walk, QStringLiteral("delete question"), box);
            }
        }
        {
            testsupport::ModalDialogResponder boxes;
            // An error whose box text has internal lines after its first one; see addBox.
            window->qxlibErrorHandling(QXlib_error(QXLIB_DB_NAME_NOT_UNIQUE, "name"));
            for (const auto& box : boxes.boxes()) {
                addBox(walk, QStringLiteral("error box"), box);
            }
        }
        // The wrench pages' factory-default question and password-length box. The question's
        // answers keep the German words "Ja" and "Nein" in every language: its buttons are not read.
        {
            testsupport::ModalDialogResponder boxes;
            // Answering "Nein" declines the factory reset in every language, because the buttons
            // keep their German words.
            boxes.setButtonText(QStringLiteral("Nein"));
            window->on_tbtn_FactoryDefaults_clicked();
            auto* password = widget<QLineEdit>("lne_Password");
            {
                // With signals blocked, setText and clear do not trigger the window's own
                // handlers. The call below runs the handler once.
                const QSignalBlocker quiet(password);
                password->setText(QStringLiteral("123"));
                // Marked as modified, so the editing-finished handler treats the three-character
                // password as typed by the user.
                password->setModified(true);
            }
            window->on_lne_Password_editingFinished();
            {
                const QSignalBlocker quiet(password);
                // Cleared quietly, so the short password is not left in the field.
                password->clear();
            }
            const char* const names[] = {"factory question", "password box"};
            // Exactly two boxes, in order, before they are indexed: the factory question, then the
            // password box.
            ASSERT_EQ(boxes.boxes().size(), std::size(names));
            for (std::size_t i = 0; i < std::size(names); ++i) {
                // Only titles and texts are added; the buttons are left out on purpose (see
                // above).
                walk.add(QString::fromLatin1(names[i]) + QStringLiteral(" title"), boxes.boxes()[i].title);
                walk.add(QString::fromLatin1(names[i]) + QStringLiteral(" text"), boxes.boxes()[i].text);
            }
        }
    }
    static void addBox(TextWalk& walk, const QString& name,
                       const testsupport::ModalDialogResponder::Box& box) {
        walk.add(name + QStringLiteral(" title"), box.title);
        walk.add(name + QStringLiteral(" text"), box.text);
        // The error box's text ends with the internal lines.
        walk.add(name + QStringLiteral(" first line"), box.text.section(QLatin1Char('\n'), 0, 0));
        for (const QString& button : box.buttons) {
            walk.add(name + QStringLiteral(" button"), button);
        }
    }
};

// Puts each left-over text on its own indented line of the failure message.
std::string listed(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& line : lines) {
        out << "\n  " << line;
    }
    return out.str();
}

// A check of the walk itself: with nothing kept, every part must show at least one German source,
// or a part that is never read would pass unnoticed.
TEST_F(LanguageWalk, UnderGermanTheWalkFindsGermanTextsInEveryPart) {
    // An empty or unreadable German catalogue would make both tests meaningless.
    ASSERT_FALSE(germanSources().empty());
    const TextWalk walk = walkEverything();
    for (const char* part : kParts) {
        SCOPED_TRACE(part);
        std::vector<textwalk::ShownText> texts;
        for (const textwalk::ShownText& shown : walk.texts()) {
            // Parts are matched by prefix, so "joint editor" also gathers "joint editor new",
            // "joint editor copy" and their boxes.
            if (shown.where.startsWith(QString::fromLatin1(part))) {
                texts.push_back(shown);
            }
        }
        // Empty KeptTexts excuse nothing.
        EXPECT_FALSE(
            textwalk::germanSourcesShown(texts, germanSources(), textwalk::KeptTexts({}, {})).empty());
    }
}

class CompletedLanguageWalk : public LanguageWalk,
                              public ::testing::WithParamInterface<translations::CompletedLanguage> {};

// Runs for each completed language and switches to it through the settings, as a user would.
TEST_P(CompletedLanguageWalk, NoGermanSourceTextIsLeft) {
    const translations::CompletedLanguage& language = GetParam();
    chooseLanguage(language.index);
    ASSERT_EQ(Access::languageIndex(*window), language.index);
    const TextWalk walk = walkEverything();
    for (const char* part : kParts) {
        // Every part must have been read, so a missing dialog or menu cannot pass by showing no
        // texts.
        EXPECT_TRUE(walk.saw(QString::fromLatin1(part))) << part;
    }
    // A German source is excused when it is one of the language's identical texts or a translation
    // in that language's catalogue.
    const textwalk::KeptTexts kept(
        language.identical, textwalk::translatedTexts(QStringLiteral(QUELVIX_TRANSLATIONS_DIR "/quelvix_") +
                                                      QLatin1String(language.code) + QStringLiteral(".ts")));
    // What is left is the German text shown on screen that neither the language's list nor its
    // catalogue accounts for.
    const std::vector<std::string> left = textwalk::germanSourcesShown(walk.texts(), germanSources(), kept);
    EXPECT_TRUE(left.empty()) << left.size() << " German texts under " << language.code << ":"
                              << listed(left);
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CompletedLanguageWalk);
INSTANTIATE_TEST_SUITE_P(CompletedLanguages, CompletedLanguageWalk,
                         ::testing::ValuesIn(translations::completedLanguages()),
                         [](const ::testing::TestParamInfo<translations::CompletedLanguage>& info) {
                             // Names each instance by its code, as in the switch-table test.
                             return std::string(info.param.code);
                         });

}  // namespace
