// The user-interface language. The source texts are German; one translator, installed while
// the window is built, holds the catalogue of the chosen language, and a switch re-applies every
// text, list, header and menu of the window and of the dialogs it owns.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressDialog>
#include <QStringList>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <initializer_list>

#include "app_Quelvix.h"
#include "ui_MainWindow.h"

namespace {

struct Language {
    const char* code;
    // The system locale's language as QLocale names it in English.
    const char* systemName;
    const char* catalogue;
    // The locale whose decimal separator the language's numbers take, as its catalogue writes
    // them ("17,5" or "17.5").
    QLocale::Language numberLanguage;
    QLocale::Country numberCountry;
};

// By language index.
const std::array<Language, 7> kLanguages = {{
    {"de", "German", ":/Translations/quelvix_de.qm", QLocale::German, QLocale::Germany},
    {"en", "English", ":/Translations/quelvix_en.qm", QLocale::English, QLocale::UnitedKingdom},
    {"fr", "French", ":/Translations/quelvix_fr.qm", QLocale::French, QLocale::France},
    {"es", "Spanish", ":/Translations/quelvix_es.qm", QLocale::Spanish, QLocale::Spain},
    {"it", "Italian", ":/Translations/quelvix_it.qm", QLocale::Italian, QLocale::Italy},
    {"pl", "Polish", ":/Translations/quelvix_pl.qm", QLocale::Polish, QLocale::Poland},
    {"nl", "Dutch", ":/Translations/quelvix_nl.qm", QLocale::Dutch, QLocale::Netherlands},
}};
constexpr int kGerman = 0;
constexpr int kEnglish = 1;

// The creation-time columns: of the joint-settings model, and of the sequences model, which
// ends with one blank column after it.
constexpr int kJointCreationTimeColumn = 16;
constexpr int kSequenceColumnsAfterCreationTime = 2;

// The index of the system locale's language; English for a language without a catalogue.
int systemLanguageIndex() {
    const QString name = QLocale::languageToString(QLocale::system().language());
    for (int index = 0; index < static_cast<int>(kLanguages.size()); ++index) {
        if (name == QLatin1String(kLanguages[index].systemName)) {
            return index;
        }
    }
    return kEnglish;
}

const Language& languageOf(int index) {
    const bool known = index >= 0 && index < static_cast<int>(kLanguages.size());
    return kLanguages[known ? index : kGerman];
}

QString catalogueOf(int index) {
    return QLatin1String(languageOf(index).catalogue);
}

// The decimal fields write and read their numbers as the language does, like the number texts of
// the catalogue beside them (the extension lengths), whatever the windows' or the system's locale.
void useNumbersOf(int index, std::initializer_list<QWidget*> windows) {
    const Language& language = languageOf(index);
    const QLocale numbers(language.numberLanguage, language.numberCountry);
    for (QWidget* window : windows) {
        for (QDoubleSpinBox* field : window->findChildren<QDoubleSpinBox*>()) {
            field->setLocale(numbers);
        }
    }
}

// Clears a flag on every way out of the scope.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

void app_Quelvix::selectSystemLanguage() {
    translator.load(catalogueOf(systemLanguageIndex()));
}

void app_Quelvix::languageIndexOfName() {
    settingsDialog.setProgramLanguage(systemLanguageIndex());
}

void app_Quelvix::languageIndexOfCode(const QString& code) {
    int index = kGerman;
    for (int candidate = 0; candidate < static_cast<int>(kLanguages.size()); ++candidate) {
        if (code == QLatin1String(kLanguages[candidate].code)) {
            index = candidate;
        }
    }
    settingsDialog.setProgramLanguage(index);
}

void app_Quelvix::fillHeaderRowCombo(QComboBox* combo) {
    if (combo == nullptr) {
        return;
    }
    combo->clear();
    combo->addItem(tr("Parameter des Schraubfalls"), 1);
    combo->addItem(tr("Name des Schraubfalls"), 0);
}

void app_Quelvix::applyLanguage() {
    // Also cleared when a step throws: the search column must not stay switched off.
    const FlagScope switching(languageSwitchInProgress);
    languageIndex = settingsDialog.getProgramLanguage();
    // The file import loads a file's language into the same translator and then this one again.
    fileIO.languageIndex = languageIndex;
    // The progress window keeps its waiting text between reads: it is put into the new language
    // below, while a count it shows stays until the next report.
    const QString waitingTextBefore = tr("Lese Schlüsseldaten...");
    // A catalogue that does not load leaves the translator empty: the German source texts show.
    translator.load(catalogueOf(languageIndex));

    suppressChangeTracking = true;
    ui->retranslateUi(this);
    suppressChangeTracking = false;

    // The search combo's changes while it is refilled reach no filter (the switch is in progress).
    createFastenerDataColumnNames();
    fillSearchColumnCombo(ui->cmbSearch);

    fillHeaderRowCombo(ui->cmb_SwitchHeaderRow);
    fillHeaderRowCombo(ui->cmb_SwitchHeaderRowRavenquill);
    // The refilled combos show the wrench's setting again, so a switch never changes what Save
    // writes.
    displayHeaderRowSetting();

    // The results model builds its columns anew; the header counts the new columns in before
    // the section it sorts by, so the section is taken now and put back once they stand.
    QHeaderView* resultsHeader = ui->tbl_FastenerDataView->horizontalHeader();
    const int resultsSortSection = resultsHeader->sortIndicatorSection();
    const Qt::SortOrder resultsSortOrder = resultsHeader->sortIndicatorOrder();
    fastenerDataModel.Reload();
    settingsDialog.retranslate();
    fastenerSettingHistoryDialog.retranslate();
    sequenceHistoryDialog.retranslate();
    sequenceDialog.retranslate();
    fastenerSettingDialog.retranslate();
    assemblyObjectDialog.retranslate();
    // The window gave the assembly-object question its title, which its form does not hold.
    assemblyObjectDialog.setWindowTitle(tr("Montageobjekt-Bezeichner"));
    statisticsDialog.retranslate();
    useNumbersOf(languageIndex,
                 {this, &settingsDialog, &fastenerSettingHistoryDialog, &sequenceHistoryDialog,
                  &sequenceDialog, &fastenerSettingDialog, &assemblyObjectDialog, &statisticsDialog});

    resultsHeader->setSortIndicator(resultsSortSection < resultsHeader->count() ? resultsSortSection : -1,
                                    resultsSortOrder);

    startTabDbModel.reset();
    startTabWrenchModel.reload();
    fastenerSettingsModel.Reload();
    sequencesModel.reload();

    setToolTips();
    buildContextMenus();

    fastenerDataModel.Refresh();
    fastenerDataProxy.invalidate();
    fastenerSettingsProxy.invalidate();
    startTabDbTreeProxy.invalidate();
    startTabWrenchTreeProxy.invalidate();
    sequencesTreeProxy.invalidate();

    // The result filter follows the check boxes again, in the texts of the new language.
    if (ui->chk_ShowOnlyNIO->isChecked()) {
        on_chk_ShowOnlyNIO_toggled(true);
    }
    if (ui->chk_ShowOnlyIO->isChecked()) {
        on_chk_ShowOnlyIO_toggled(true);
    }

    if (progressDialog != nullptr && progressDialog->labelText() == waitingTextBefore) {
        progressDialog->setLabelText(tr("Lese Schlüsseldaten..."));
    }

    ui->lbl_ProgramTitle->setText(QStringLiteral("Quelvix"));
    ui->tbtn_RadioConfig->hide();
    updateWindowTitle();

    // Newest first, by the creation time as the views show it: the joint table's proxy leaves
    // its hidden columns out, and the sequences model drops its ID column itself.
    int jointColumn = kJointCreationTimeColumn;
    for (const QString& hidden :
         fastenerSettingsProxy.hiddenColumnsString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (hidden.toInt() < kJointCreationTimeColumn) {
            --jointColumn;
        }
    }
    ui->tbl_FastenerSettings->horizontalHeader()->setSortIndicator(jointColumn, Qt::DescendingOrder);
    ui->tre_SequencesDB->header()->setSortIndicator(
        std::max(0, sequencesModel.columnCount() - kSequenceColumnsAfterCreationTime), Qt::DescendingOrder);

    ui->lne_PasswortWorker846->hide();
    ui->lbl_PasswordWorker846->hide();

    suppressChangeTracking = true;
    loadProgramSettings();
    suppressChangeTracking = false;

    createWrenchMessageNames();
    // The record keeps the messages of a wrench that has gone: they are listed only while a
    // wrench is connected.
    bool wrenchOnline = false;
    {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        wrenchOnline = stateMachine.get_Device().IsOnline();
    }
    displayWrenchMessages(wrenchOnline);
    setConnectionStateLabel();
}
