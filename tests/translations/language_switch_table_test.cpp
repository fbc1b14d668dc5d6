// The language switch on the real window, as a user makes it through the program settings: a
// table typed by hand of texts that the window shows in several places (side menu, connection
// state, trees, tables, lists, menus, tool tips, message boxes, the settings window and the
// keystroke transfer's result text), one row per language; switching back to German shows every
// German text again.

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>

#include <ostream>
#include <string>

#include "language_window_fixture.h"
#include "presentation/hlp_contextmenu.h"
#include "support/qt_print.h"

namespace {

using namespace languagewindow;

// One language's texts, in UTF-8.
struct Row {
    // Matched by rowOf against a completed language's code. Every field after it is the exact text
    // expectRow compares with what the window shows, with \n where the window breaks a button or
    // header over two lines.
    const char* code;
    const char* startTab;
    const char* wrenchTab;
    const char* programsTab;
    const char* dataTab;
    const char* disconnected;
    const char* sequencesBranch;
    const char* jointsBranch;
    const char* assemblyObjectHeader;
    const char* resultHeader;
    const char* actualTorqueHeader;
    // The two entries of the header-row combo box, in item order 0 and 1.
    const char* headerRowParameters;
    const char* headerRowName;
    // The third entry of the results context menu, counted with separators skipped.
    const char* fitColumns;
    // The reload button's tool tip after withoutOuterMarkup has stripped its outer tags.
    const char* reloadToolTip;
    const char* unknownSchemaTitle;
    const char* deleteTitle;
    // Also handed to the responder as the answer for the delete question, so the translated word
    // is the one pressed.
    const char* deleteYes;
    const char* deleteNo;
    // Compared with the title chooseLanguage returned, not with the dialog's current title.
    const char* settingsTitle;
    // The result text toWrenchData gives for result code 2, the not-OK code the fixture stores.
    const char* notOkResult;
    const char* assemblyObjectTitle;
    const char* readingWrenchData;
};

// The German row has to stay: the first test dereferences rowOf("de") without checking it. Lookup
// is by code, so the order of the rows does not matter.
const Row kRows[] = {
    {"de",
     "Start",
     "Schlüssel",
     "Schraub-\nProgramme",
     "Daten",
     "Getrennt",
     "Ablaufpläne",
     "Schraubfälle",
     "Montageobjekt",
     "Ergebnis",
     "Drehmoment\nIst",
     "Parameter des Schraubfalls",
     "Name des Schraubfalls",
     "Spaltenbreiten an Inhalt anpassen",
     "Lese die Einstellungen und Daten vom Drehmomentschlüssel in die Datenbank",
     "Unbekanntes Datenbankschema",
     "Löschen",
     "Ja",
     "Nein",
     "Programmeinstellungen",
     "n.i.O.",
     "Montageobjekt-Bezeichner",
     "Lese Schlüsseldaten..."},
    {"en",
     "Start",
     "Wrench",
     "Fastening\nprograms",
     "Data",
     "Disconnected",
     "Sequences",
     "Joint settings",
     "Assembly object",
     "Result",
     "Actual\ntorque",
     "Parameters of the joint setting",
     "Name of the joint setting",
     "Fit column widths to content",
     "Read the settings and data from the torque wrench into the database",
     "Unknown database schema",
     "Delete",
     "Yes",
     "No",
     "Program settings",
     "NOK",
     "Assembly object identifier",
     "Reading wrench data..."},
    {"fr",
     "Accueil",
     "Clé",
     "Programmes\nde vissage",
     "Données",
     "Déconnecté",
     "Séquences",
     "Cas de vissage",
     "Objet d'assemblage",
     "Résultat",
     "Couple\nréel",
     "Paramètres du cas de vissage",
     "Nom du cas de vissage",
     "Ajuster la largeur des colonnes au contenu",
     "Lire les réglages et les données de la clé dynamométrique dans la base de données",
     "Schéma de base de données inconnu",
     "Supprimer",
     "Oui",
     "Non",
     "Réglages du programme",
     "Non OK",
     "Désignation de l'objet d'assemblage",
     "Lecture des données de la clé..."},
    {"es",
     "Inicio",
     "Llave",
     "Programas de\natornillado",
     "Datos",
     "Desconectado",
     "Secuencias",
     "Tareas de atornillado",
     "Objeto de montaje",
     "Resultado",
     "Par de apriete\nreal",
     "Parámetros de la tarea de atornillado",
     "Nombre de la tarea de atornillado",
     "Ajustar el ancho de las columnas al contenido",
     "Leer los ajustes y datos de la llave dinamométrica en la base de datos",
     "Esquema de base de datos desconocido",
     "Eliminar",
     "Sí",
     "No",
     "Ajustes del programa",
     "No OK",
     "Denominación del objeto de montaje",
     "Leyendo datos de la llave..."},
    {"it",
     "Avvio",
     "Chiave",
     "Programmi di\navvitatura",
     "Dati",
     "Disconnesso",
     "Sequenze",
     "Situazioni di avvitatura",
     "Oggetto di montaggio",
     "Risultato",
     "Coppia\neffettiva",
     "Parametri della situazione di avvitatura",
     "Nome della situazione di avvitatura",
     "Adattare la larghezza delle colonne al contenuto",
     "Legge le impostazioni e i dati dalla chiave dinamometrica nel database",
     "Schema del database sconosciuto",
     "Eliminazione",
     "Sì",
     "No",
     "Impostazioni del programma",
     "Non OK",
     "Identificativo oggetto di montaggio",
     "Lettura dati chiave..."},
    {"pl",
     "Start",
     "Klucz",
     "Programy\ndokręcania",
     "Dane",
     "Rozłączono",
     "Sekwencje",
     "Przypadki dokręcania",
     "Obiekt montażowy",
     "Wynik",
     "Moment\nrzeczywisty",
     "Parametry przypadku dokręcania",
     "Nazwa przypadku dokręcania",
     "Dopasuj szerokość kolumn do zawartości",
     "Wczytaj ustawienia i dane z klucza dynamometrycznego do bazy danych",
     "Nieznany schemat bazy danych",
     "Usuń",
     "Tak",
     "Nie",
     "Ustawienia programu",
     "NOK",
     "Oznaczenie obiektu montażowego",
     "Odczyt danych klucza..."},
    {"nl",
     "Start",
     "Sleutel",
     "Schroef-\nprogramma's",
     "Gegevens",
     "Verbroken",
     "Sequenties",
     "Schroefverbindingen",
     "Montageobject",
     "Resultaat",
     "Werkelijk\nmoment",
     "Parameters van de schroefverbinding",
     "Naam van de schroefverbinding",
     "Kolombreedtes aan inhoud aanpassen",
     "Instellingen en gegevens van de momentsleutel in de database inlezen",
     "Onbekend databaseschema",
     "Verwijderen",
     "Ja",
     "Nee",
     "Programma-instellingen",
     "Niet OK",
     "Aanduiding montageobject",
     "Sleutelgegevens lezen..."},
};

// Linear search that returns a pointer into the static table, valid for the whole run. It returns
// nullptr when a completed language has no typed row, which both tests turn into a failed
// assertion.
const Row* rowOf(const std::string& code) {
    for (const Row& row : kRows) {
        // std::string against const char* compares the contents, not the pointers.
        if (code == row.code) {
            return &row;
        }
    }
    return nullptr;
}

// A tool tip as the user reads it: without the bold and colour markup around the text.
QString withoutOuterMarkup(QString text) {
    // Removes one or more tags at the start, each with optional whitespace before it, and likewise
    // at the end. For example, "<b><font color=red>Lese …</font></b>" becomes "Lese …". Tags
    // inside the text stay.
    static const QRegularExpression leading(QStringLiteral("^(\\s*<[^>]*>)+"));
    static const QRegularExpression trailing(QStringLiteral("(<[^>]*>\\s*)+$"));
    return text.remove(leading).remove(trailing);
}

// The column whose header the view shows at that model column.
QString headerOf(QAbstractItemView* view, int column) {
    // Reads the model with the default display role, so moved or hidden view sections do not
    // change which column is read.
    return view->model()->headerData(column, Qt::Horizontal).toString();
}

// The entries of a context menu without its separators.
QStringList entriesOf(QMenu* menu) {
    QStringList texts;
    // A missing menu yields an empty list, so expectRow's size assertion fails instead of
    // dereferencing null.
    if (menu == nullptr) {
        return texts;
    }
    // Keeps the menu's order. This is why index 2 in expectRow counts only real entries.
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    return texts;
}

// Runs the window fixture once per completed language, with the language as the parameter.
class LanguageSwitchTable : public LanguageWindow,
                            public ::testing::WithParamInterface<translations::CompletedLanguage> {
protected:
    // Every text of the row, as the window shows it now.
    void expectRow(const Row& row, const QString& settingsTitle) {
        // Tags every failure below with the row's code, which matters when the German row is
        // checked after a switch back.
        SCOPED_TRACE(row.code);
        // The rows are UTF-8 literals with umlauts and accents, so they are decoded as UTF-8
        // before comparing.
        const auto u = [](const char* text) { return QString::fromUtf8(text); };
        EXPECT_EQ(widget<QPushButton>("btn_StartTab")->text(), u(row.startTab));
        EXPECT_EQ(widget<QPushButton>("btn_WrenchTab")->text(), u(row.wrenchTab));
        EXPECT_EQ(widget<QPushButton>("btn_ProgramsTab")->text(), u(row.programsTab));
        EXPECT_EQ(widget<QPushButton>("btn_DataTab")->text(), u(row.dataTab));
        EXPECT_EQ(widget<QLabel>("lbl_ConnectionState")->text(), u(row.disconnected));

        QAbstractItemModel* tree = widget<QTreeView>("tre_SequencesAndFastenersInDB")->model();
        // ASSERT returns from expectRow before index(1, 0) is read on a tree with fewer rows.
        ASSERT_GE(tree->rowCount(), 2);
        EXPECT_EQ(tree->index(0, 0).data().toString(), u(row.sequencesBranch));
        EXPECT_EQ(tree->index(1, 0).data().toString(), u(row.jointsBranch));
        // The branches hold what the database holds.
        EXPECT_EQ(tree->rowCount(tree->index(0, 0)), 1);
        EXPECT_EQ(tree->rowCount(tree->index(1, 0)), 3);

        auto* results = widget<QTableView>("tbl_FastenerDataView");
        // The columns are addressed by model index: 2, 3 and 8.
        EXPECT_EQ(headerOf(results, 2), u(row.assemblyObjectHeader));
        EXPECT_EQ(headerOf(results, 3), u(row.resultHeader));
        EXPECT_EQ(headerOf(results, 8), u(row.actualTorqueHeader));

        auto* headerRow = widget<QComboBox>("cmb_SwitchHeaderRow");
        // Asserted before itemText(1), so a shorter list stops here.
        ASSERT_EQ(headerRow->count(), 2);
        EXPECT_EQ(headerRow->itemText(0), u(row.headerRowParameters));
        EXPECT_EQ(headerRow->itemText(1), u(row.headerRowName));

        // The results menu is reached through the access struct because it is not a named child
        // widget.
        const QStringList entries = entriesOf(Access::resultsMenu(*window));
        ASSERT_GE(entries.size(), 3);
        EXPECT_EQ(entries.at(2), u(row.fitColumns));

        EXPECT_EQ(withoutOuterMarkup(widget<QToolButton>("tbtn_Reload")->toolTip()), u(row.reloadToolTip));

        {
            testsupport::ModalDialogResponder boxes;
            // The responder collects the box raised for an unknown schema. Exactly one box is
            // expected, and its title is compared.
            window->qxlibErrorHandling(QXlib_error(QXLIB_DB_UNKNOWN_SCHEME, "schema 0.0"));
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_EQ(boxes.boxes().front().title, u(row.unknownSchemaTitle));
        }
        {
            testsupport::ModalDialogResponder boxes;
            // The translated Yes is given as the answer, so confirmDelete is expected to report
            // the deletion confirmed.
            boxes.setButtonText(u(row.deleteYes));
            EXPECT_TRUE(Access::confirmDelete(*window, QStringLiteral("x")));
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_EQ(boxes.boxes().front().title, u(row.deleteTitle));
            // The buttons are checked as a list, so order matters: Yes, then No.
            EXPECT_EQ(boxes.boxes().front().buttons, (QStringList{u(row.deleteYes), u(row.deleteNo)}));
        }

        // The caller captured this title when the settings window opened, because the title is set
        // as it opens.
        EXPECT_EQ(settingsTitle, u(row.settingsTitle));

        QXlib::QXlib_LastResult notOk;
        // 2 is the not-OK result, as in the results the fixture stores.
        notOk.result = 2;
        EXPECT_EQ(toWrenchData(notOk).result, u(row.notOkResult));

        EXPECT_EQ(Access::assemblyObject(*window).windowTitle(), u(row.assemblyObjectTitle));
        // findChild returns the first progress dialog among the window's descendants. The null
        // check guards its labelText.
        auto* progress = window->findChild<QProgressDialog*>();
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->labelText(), u(row.readingWrenchData));
    }
};

// Three switches in a row: for "fr", the openings show "Programmeinstellungen", then "Réglages du
// programme", then "Programmeinstellungen" again, ending in French.
TEST_P(LanguageSwitchTable, TheTextsOfTheLanguageAndOfGermanAgain) {
    const translations::CompletedLanguage& language = GetParam();
    // Not null-checked; this relies on the table keeping a "de" row.
    const Row* german = rowOf("de");
    const Row* row = rowOf(language.code);
    ASSERT_NE(row, nullptr) << "no row typed for " << language.code;

    // The settings window's title is set as it opens, in the language the window shows then;
    // each opening below shows the title of the language chosen by the one before.
    EXPECT_EQ(chooseLanguage(language.index), QString::fromUtf8(german->settingsTitle));
    // This opening happens while the chosen language is shown, so it returns the translated title
    // that expectRow needs. It then switches back to German.
    const QString title = chooseLanguage(0);
    // This opening happens under German again and returns to the chosen language; its title serves
    // the German check at the end.
    const QString germanTitleAgain = chooseLanguage(language.index);
    // After the third switch, the stored index must be the chosen language's.
    EXPECT_EQ(Access::languageIndex(*window), language.index);
    expectRow(*row, title);

    // Back in German: every text is the source again.
    chooseLanguage(0);
    // This fourth switch leaves German in place for the final check.
    EXPECT_EQ(Access::languageIndex(*window), 0);
    // Every German text, including the settings title captured while German was shown, must come
    // back unchanged.
    expectRow(*german, germanTitleAgain);
}

TEST_P(LanguageSwitchTable, AStartInTheStoredLanguageShowsItsTexts) {
    const translations::CompletedLanguage& language = GetParam();
    const Row* row = rowOf(language.code);
    ASSERT_NE(row, nullptr) << "no row typed for " << language.code;
    // Writes the code into the database's "lang" setting and reopens the window, so the language
    // comes from storage, not from the settings dialog.
    restartIn(language.code);
    // The index read at start-up must match the one the settings dialog stores for that code.
    ASSERT_EQ(Access::languageIndex(*window), language.index);
    // Accepting the language shown changes nothing; the opening shows the settings title.
    const QString title = chooseLanguage(language.index);
    // Uses the title of the opening made under the stored language.
    expectRow(*row, title);
}

// Keeps gtest from failing when completedLanguages() is empty and no instance exists.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LanguageSwitchTable);
INSTANTIATE_TEST_SUITE_P(CompletedLanguages, LanguageSwitchTable,
                         ::testing::ValuesIn(translations::completedLanguages()),
                         [](const ::testing::TestParamInfo<translations::CompletedLanguage>& info) {
                             // Test names end in the code, for example
                             // CompletedLanguages/LanguageSwitchTable.AStartInTheStoredLanguageShowsItsTexts/fr.
                             return std::string(info.param.code);
                         });

}  // namespace
