/*
 * The program settings window. The owner sets each setting and reads it back through matching
 * setter and getter pairs, and the import-dialog and automatic-export settings travel as
 * ";"-joined item lists. exec takes a StoredSettings snapshot, then waits in a private event loop
 * that aboutToClose quits. Abbrechen, Esc and a close of the window restore that snapshot and
 * answer 1; Übernehmen checks the export settings and answers 0. The export file name lives in
 * fileNameTemplate as a pattern of placeholders, and the file-name field shows its preview. The
 * showingPreview flag keeps that preview from being read back as input.
 */
#include "dlg_QuelvixSettings.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <iterator>
#include <memory>

#include "models/mdl_FastenerData.h"
#include "ui_dlg_QuelvixSettings.h"

namespace {

// The file name the store gives the database when the registry names none; the folder button
// opens its file dialog in the folder that holds it.
const QString kDefaultDatabaseFileName = QStringLiteral("quelvix4.db");

// Characters a file name of the automatic export never holds (the colon is allowed).
const QString kForbiddenFileNameCharacters = QStringLiteral("/\\<>*?\"|,;");

// One flag for showing the import dialog, then four items for each of the four rows: 1 + 4 × 4 =
// 17.
constexpr int kImportDialogItems = 17;
// Five flags, the export path and the file-name pattern; the exported column names follow after
// these seven.
constexpr int kAutomaticExportItems = 7;
// The value the four reset buttons put back into the tolerance spin boxes.
constexpr int kDefaultTolerance = 10;
// Longer paths are cut to this many characters and get "..." in the label.
constexpr int kShownDatabasePathLength = 35;

// Every tool tip is wrapped in this green, bold rich-text span.
const char* const kToolTipStart = "<b><span style=\"color:green;\">";
const char* const kToolTipEnd = "</span></b>";

QString greenBold(const QString& text) {
    return QLatin1String(kToolTipStart) + text + QLatin1String(kToolTipEnd);
}

// A stored flag: any whole number other than 0 is on; anything else, a non-number too, off.
bool flagFromText(const QString& text) {
    bool isNumber = false;
    const long long value = text.toLongLong(&isNumber);
    // Examples: "2" and "-1" are on; "0", "1.0" and "yes" are off, because toLongLong fails on the
    // last two.
    return isNumber && value != 0;
}

QString textFromFlag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// A text item of a composite setting: ";" would split it into two items on the next load and
// shift every item after it, so it is left out.
QString textItem(QString text) {
    // Example: "Halle;3" becomes "Halle3".
    return text.remove(QLatin1Char(';'));
}

QString withExtension(const QString& text, const QString& extension) {
    // The last dot decides. Examples with "xlsx": "Log_%1.csv" becomes "Log_%1.xlsx", "Log"
    // becomes "Log.xlsx", and "v1.2_x" becomes "v1.xlsx".
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        return text + QLatin1Char('.') + extension;
    }
    return text.left(dot + 1) + extension;
}

}  // namespace

dlg_QuelvixSettings::dlg_QuelvixSettings(QWidget* parent)
    : QMainWindow(parent), ui(new Ui_dlg_QuelvixSettings) {
    // Registering the enum lets outputLogLevelChanged carry it across queued connections.
    qRegisterMetaType<OutputLogLevel>("OutputLogLevel");
    ui->setupUi(this);
    // Minimum and maximum are equal, so the window has a fixed size of 500 × 650.
    setMinimumWidth(500);
    setMaximumWidth(500);
    setMinimumHeight(650);
    setMaximumHeight(650);
    // Ids 1 and 2 are the ones on_btn_grp_LogOutput_idToggled switches on.
    ui->btn_grp_LogOutput->setId(ui->rb_CommLogOnly, 1);
    ui->btn_grp_LogOutput->setId(ui->rb_FullLog, 2);
    // These flags are only hidden. setProgramLanguage(5) still checks the hidden Polish button.
    ui->tbtn_SetProgramLanguagePolish->hide();
    ui->tbtn_SetProgramLanguageRussian->hide();
    ui->tbtn_SetProgramLanguageChinese->hide();
    exportSelection.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setToolTips();
    // Lets finish and closeEvent end the wait in exec.
    connect(this, &dlg_QuelvixSettings::aboutToClose, &eventLoop, &QEventLoop::quit);

    // The thread that saves results asks for this setting; it must never touch the widget.
    assemblyObjectDialogEnabled = ui->chk_EnableAssemblyData->isChecked();
    // setAssemblyObjectDialogEnabled goes through the checkbox, so this lambda also keeps the copy
    // current during restore.
    connect(ui->chk_EnableAssemblyData, &QCheckBox::toggled, this,
            [this](bool checked) { assemblyObjectDialogEnabled = checked; });
}

dlg_QuelvixSettings::~dlg_QuelvixSettings() {
    delete ui;
}

// ---- running the window -----------------------------------------------------------------------

int dlg_QuelvixSettings::exec() {
    // The snapshot is taken before the window shows, so every edit made while it is open can be
    // undone.
    settingsAtExec = storedSettings();
    show();
    eventLoop.exec();
    // Clearing the snapshot makes cancel a no-op outside exec.
    settingsAtExec.reset();
    return resultCode;
}

void dlg_QuelvixSettings::finish(int result) {
    resultCode = result;
    // The signal only asks the loop to quit; exec returns after this handler gives control back to
    // the loop.
    emit aboutToClose();
    // closingByButton is true only for the span of close(), so closeEvent neither restores nor
    // signals a second time.
    closingByButton = true;
    close();
    closingByButton = false;
}

void dlg_QuelvixSettings::cancel() {
    // Without a running exec there is no snapshot and nothing is undone.
    if (settingsAtExec) {
        restore(*settingsAtExec);
    }
}

void dlg_QuelvixSettings::on_btn_Reject_clicked() {
    // Restore comes before finish, so the owner never sees the edited values after Abbrechen.
    cancel();
    finish(1);
}

void dlg_QuelvixSettings::closeEvent(QCloseEvent* event) {
    // Only a close not made by finish lands here: the snapshot comes back and the answer is 1.
    if (!closingByButton) {
        cancel();
        resultCode = 1;
        emit aboutToClose();
    }
    QMainWindow::closeEvent(event);
}

void dlg_QuelvixSettings::keyPressEvent(QKeyEvent* event) {
    // Esc with a modifier goes on to the base class unchanged.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        on_btn_Reject_clicked();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

dlg_QuelvixSettings::StoredSettings dlg_QuelvixSettings::storedSettings() const {
    StoredSettings s;
    s.radioEnabled = isRadioEnabled();
    s.connectOnStart = isConnectOnStart();
    s.radioComPort = getRadioComPort();
    s.radioResponseTimeout = getRadioResponseTimeout();
    s.radioNodeTimeout = getRadioNodeTimeout();
    s.radioBaseTimeout = getRadioBaseTimeout();
    s.startMaximized = isStartMaximized();
    s.hideIdColumnsData = isHideIdColumnsData();
    s.hideIdColumnsStart = isHideIdColumnsStart();
    s.confirmDelete = isConfirmDelete();
    s.importDialogSettings = getImportDialogSettings();
    s.automaticExportSettings = getAutomaticExportSettings();
    // The chooser's right list as it stands, which Abbrechen in the chooser has already reset to
    // its accepted list.
    s.exportedColumns = exportSelection.exportedColumns();
    s.assemblyObjectDialogEnabled = isAssemblyObjectDialogEnabled();
    s.importUnusedFastenerSettings = isImportUnusedFastenerSettings();
    s.deleteDataOnWrench = isDeleteDataOnWrench();
    s.programLanguage = getProgramLanguage();
    s.defaultUpperToleranceTorque = getDefaultUpperToleranceTorque();
    s.defaultLowerToleranceTorque = getDefaultLowerToleranceTorque();
    s.defaultUpperToleranceAngle = getDefaultUpperToleranceAngle();
    s.defaultLowerToleranceAngle = getDefaultLowerToleranceAngle();
    s.btComPort = getBtComPort();
    return s;
}

// In the order in which the main window loads the stored settings: the import-dialog list
// comes before the automatic-export list, so the user texts are in place when the file-name
// pattern arrives.
void dlg_QuelvixSettings::restore(const StoredSettings& s) {
    // The radio flags are stored as the texts "yes" and "no", so the bools are turned back into
    // those texts.
    setRadioEnabled(s.radioEnabled ? QStringLiteral("yes") : QStringLiteral("no"));
    setConnectOnStart(s.connectOnStart ? QStringLiteral("yes") : QStringLiteral("no"));
    setRadioComPort(s.radioComPort);
    setRadioResponseTimeout(s.radioResponseTimeout);
    setRadioNodeTimeout(s.radioNodeTimeout);
    setRadioBaseTimeout(s.radioBaseTimeout);
    setStartMaximized(s.startMaximized);
    setHideIdColumnsData(s.hideIdColumnsData);
    setHideIdColumnsStart(s.hideIdColumnsStart);
    setConfirmDelete(s.confirmDelete);
    // The getters removed ";" from the text items, so splitting gives back the same number of
    // items.
    setImportDialogSettings(s.importDialogSettings.split(QLatin1Char(';')));
    setAutomaticExportSettings(s.automaticExportSettings.split(QLatin1Char(';')));
    // A list without column names leaves the chooser alone; its own list goes back as well.
    exportSelection.setExportedColumns(s.exportedColumns);
    setAssemblyObjectDialogEnabled(s.assemblyObjectDialogEnabled);
    setImportUnusedFastenerSettings(s.importUnusedFastenerSettings);
    setDeleteDataOnWrench(s.deleteDataOnWrench);
    setProgramLanguage(s.programLanguage);
    setDefaultUpperToleranceTorque(s.defaultUpperToleranceTorque);
    setDefaultLowerToleranceTorque(s.defaultLowerToleranceTorque);
    setDefaultUpperToleranceAngle(s.defaultUpperToleranceAngle);
    setDefaultLowerToleranceAngle(s.defaultLowerToleranceAngle);
    setBtComPort(s.btComPort);
}

// ---- simple settings --------------------------------------------------------------------------

void dlg_QuelvixSettings::setRadioEnabled(const QString& storedText) {
    // Only the exact text "yes" checks the box; "Yes" or "1" leave it unchecked.
    ui->chk_ActivateRadio->setChecked(storedText == QLatin1String("yes"));
}
bool dlg_QuelvixSettings::isRadioEnabled() const {
    return ui->chk_ActivateRadio->isChecked();
}
void dlg_QuelvixSettings::setConnectOnStart(const QString& storedText) {
    ui->chk_ConnectOnStart->setChecked(storedText == QLatin1String("yes"));
}
bool dlg_QuelvixSettings::isConnectOnStart() const {
    return ui->chk_ConnectOnStart->isChecked();
}

void dlg_QuelvixSettings::setRadioComPort(int port) {
    ui->spn_ComPort->setValue(port);
}
int dlg_QuelvixSettings::getRadioComPort() const {
    return ui->spn_ComPort->value();
}
void dlg_QuelvixSettings::setRadioResponseTimeout(int milliseconds) {
    ui->spn_ResponseTimeout->setValue(milliseconds);
}
int dlg_QuelvixSettings::getRadioResponseTimeout() const {
    return ui->spn_ResponseTimeout->value();
}
void dlg_QuelvixSettings::setRadioNodeTimeout(int milliseconds) {
    ui->spn_NodeTimeout->setValue(milliseconds);
}
int dlg_QuelvixSettings::getRadioNodeTimeout() const {
    return ui->spn_NodeTimeout->value();
}
void dlg_QuelvixSettings::setRadioBaseTimeout(int milliseconds) {
    ui->spn_BaseTimeout->setValue(milliseconds);
}
int dlg_QuelvixSettings::getRadioBaseTimeout() const {
    return ui->spn_BaseTimeout->value();
}
void dlg_QuelvixSettings::setDefaultUpperToleranceTorque(int percent) {
    ui->spn_TorqueDefaultTolUpperLimit->setValue(percent);
}
int dlg_QuelvixSettings::getDefaultUpperToleranceTorque() const {
    return ui->spn_TorqueDefaultTolUpperLimit->value();
}
void dlg_QuelvixSettings::setDefaultLowerToleranceTorque(int percent) {
    ui->spn_TorqueDefaultTolLowerLimit->setValue(percent);
}
int dlg_QuelvixSettings::getDefaultLowerToleranceTorque() const {
    return ui->spn_TorqueDefaultTolLowerLimit->value();
}
void dlg_QuelvixSettings::setDefaultUpperToleranceAngle(int percent) {
    ui->spn_AngleDefaultTolUpperLimit->setValue(percent);
}
int dlg_QuelvixSettings::getDefaultUpperToleranceAngle() const {
    return ui->spn_AngleDefaultTolUpperLimit->value();
}
void dlg_QuelvixSettings::setDefaultLowerToleranceAngle(int percent) {
    ui->spn_AngleDefaultTolLowerLimit->setValue(percent);
}
int dlg_QuelvixSettings::getDefaultLowerToleranceAngle() const {
    return ui->spn_AngleDefaultTolLowerLimit->value();
}
void dlg_QuelvixSettings::setBtComPort(int port) {
    ui->spn_Bt_COM_Port->setValue(port);
}
int dlg_QuelvixSettings::getBtComPort() const {
    return ui->spn_Bt_COM_Port->value();
}

void dlg_QuelvixSettings::setStartMaximized(bool on) {
    ui->chk_StartMaximized->setChecked(on);
}
bool dlg_QuelvixSettings::isStartMaximized() const {
    return ui->chk_StartMaximized->isChecked();
}
void dlg_QuelvixSettings::setHideIdColumnsData(bool on) {
    ui->chk_HideIDColumInTablesData->setChecked(on);
}
bool dlg_QuelvixSettings::isHideIdColumnsData() const {
    return ui->chk_HideIDColumInTablesData->isChecked();
}
void dlg_QuelvixSettings::setHideIdColumnsStart(bool on) {
    ui->chk_HideIDColumInTablesStart->setChecked(on);
}
bool dlg_QuelvixSettings::isHideIdColumnsStart() const {
    return ui->chk_HideIDColumInTablesStart->isChecked();
}
void dlg_QuelvixSettings::setConfirmDelete(bool on) {
    ui->chk_ConfirmDeleteData->setChecked(on);
}
bool dlg_QuelvixSettings::isConfirmDelete() const {
    return ui->chk_ConfirmDeleteData->isChecked();
}
void dlg_QuelvixSettings::setAssemblyObjectDialogEnabled(bool on) {
    ui->chk_EnableAssemblyData->setChecked(on);
}
bool dlg_QuelvixSettings::isAssemblyObjectDialogEnabled() const {
    // Reads the copy kept in the member, not the checkbox, so another thread can call it.
    return assemblyObjectDialogEnabled;
}
void dlg_QuelvixSettings::setImportUnusedFastenerSettings(bool on) {
    ui->chk_ImportUnusedFasteners->setChecked(on);
}
bool dlg_QuelvixSettings::isImportUnusedFastenerSettings() const {
    return ui->chk_ImportUnusedFasteners->isChecked();
}
void dlg_QuelvixSettings::setDeleteDataOnWrench(bool on) {
    ui->chk_DeleteDataFromWrench->setChecked(on);
}
bool dlg_QuelvixSettings::isDeleteDataOnWrench() const {
    return ui->chk_DeleteDataFromWrench->isChecked();
}

void dlg_QuelvixSettings::on_tbtn_ResetTorqueTolUpperLimit_clicked() {
    ui->spn_TorqueDefaultTolUpperLimit->setValue(kDefaultTolerance);
}
void dlg_QuelvixSettings::on_tbtn_ResetTorqueTolLowerLimit_clicked() {
    ui->spn_TorqueDefaultTolLowerLimit->setValue(kDefaultTolerance);
}
void dlg_QuelvixSettings::on_tbtn_ResetAngleTolUpperLimit_clicked() {
    ui->spn_AngleDefaultTolUpperLimit->setValue(kDefaultTolerance);
}
void dlg_QuelvixSettings::on_tbtn_ResetAngleTolLowerLimit_clicked() {
    ui->spn_AngleDefaultTolLowerLimit->setValue(kDefaultTolerance);
}

// ---- program language -------------------------------------------------------------------------

void dlg_QuelvixSettings::setProgramLanguage(int code) {
    // The index is the language code: 0 German, 1 English, 2 French, 3 Spanish, 4 Italian, 5
    // Polish, 6 Dutch, matching the flag slots below.
    QToolButton* const flags[] = {ui->tbtn_SetProgramLanguageGerman,  ui->tbtn_SetProgramLanguageEnglish,
                                  ui->tbtn_SetProgramLanguageFrench,  ui->tbtn_SetProgramLanguageSpanish,
                                  ui->tbtn_SetProgramLanguageItalian, ui->tbtn_SetProgramLanguagePolish,
                                  ui->tbtn_SetProgramLanguageDutch};
    // An out-of-range code changes neither the flags nor programLanguage.
    if (code < 0 || code >= static_cast<int>(std::size(flags))) {
        return;
    }
    flags[code]->setChecked(true);
    programLanguage = code;
}

int dlg_QuelvixSettings::getProgramLanguage() const {
    return programLanguage;
}

// A flag only chooses the code; the language changes after Übernehmen, when the main window
// finds the code changed.
void dlg_QuelvixSettings::on_tbtn_SetProgramLanguageGerman_clicked() {
    programLanguage = 0;
}
void dlg_QuelvixSettings::on_tbtn_SetProgramLanguageEnglish_clicked() {
    programLanguage = 1;
}
void dlg_QuelvixSettings::on_tbtn_SetProgramLanguageFrench_clicked() {
    programLanguage = 2;
}
void dlg_QuelvixSettings::on_tbtn_SetProgramLanguageSpanish_clicked() {
    programLanguage = 3;
}
void dlg_QuelvixSettings::on_tbtn_SetProgramLanguageItalian_clicked() {
    programLanguage = 4;
}
void dlg_QuelvixSettings::on_tbtn_SetProgramLanguagePolish_clicked() {
    programLanguage = 5;
}
void dlg_QuelvixSettings::on_tbtn_SetProgramLanguageDutch_clicked() {
    programLanguage = 6;
}

// ---- log output -------------------------------------------------------------------------------

void dlg_QuelvixSettings::on_grp_LogOutput_toggled(bool on) {
    // Off means None. On, the level follows the checked radio button; with neither checked, no
    // signal is sent.
    if (!on) {
        emit outputLogLevelChanged(OutputLogLevel::None);
    } else if (ui->rb_CommLogOnly->isChecked()) {
        emit outputLogLevelChanged(OutputLogLevel::Communication);
    } else if (ui->rb_FullLog->isChecked()) {
        emit outputLogLevelChanged(OutputLogLevel::Full);
    }
}

void dlg_QuelvixSettings::on_btn_grp_LogOutput_idToggled(int id, bool checked) {
    // Switching radios toggles two buttons; only the newly checked one emits, so each switch gives
    // one signal.
    if (!checked) {
        return;
    }
    switch (id) {
        case 1:
            emit outputLogLevelChanged(OutputLogLevel::Communication);
            break;
        case 2:
            emit outputLogLevelChanged(OutputLogLevel::Full);
            break;
        default:
            // Any id other than the two set in the constructor means None.
            emit outputLogLevelChanged(OutputLogLevel::None);
            break;
    }
}

// ---- tool tips, version and database ----------------------------------------------------------

void dlg_QuelvixSettings::setToolTips() {
    struct ToolTip {
        QWidget* widget;
        const char* text;
    };
    // QT_TR_NOOP only marks the texts for translation; tr in the loop translates them, so running
    // setToolTips again after retranslate gives the current language.
    const ToolTip toolTips[] = {
        {ui->grp_VersionInfo, QT_TR_NOOP("Hier werden Versionsinformationen zu dieser Software angezeigt")},
        {ui->grp_DataBase, QT_TR_NOOP("Hier werden Versionsinformationen zur Datenbank angezeigt")},
        {ui->tbtn_OpenDatabasePath, QT_TR_NOOP("Starte einen Windows-Dateidialog mit Pfad zur Datenbank")},
        {ui->grp_Settings, QT_TR_NOOP("Diverse Programmeinstellungen")},
        {ui->grp_ProgramLanguage, QT_TR_NOOP("Einstellen der Programmsprache durch Drücken auf eine Flagge")},
        {ui->grp_DefaultTolerances, QT_TR_NOOP("Vorgabewerte für neue Schraubfälle verwalten")},
        {ui->grp_RadioControl, QT_TR_NOOP("Einstellungen zur Funkschnittstelle vornehmen")},
        {ui->chk_ConfirmDeleteData, QT_TR_NOOP("Rückfrage beim Löschen von Daten aktivieren")},
        {ui->chk_HideIDColumInTablesData,
         QT_TR_NOOP("Verstecke die Datenbank-ID bei den Programmen und bei den Schlüsseldaten")},
        {ui->chk_HideIDColumInTablesStart,
         QT_TR_NOOP(
             "Verstecke die Datenbank-ID auf der Startseite.<br>Achtung: Info Schraubfall/Ablaufplan wird "
             "nicht mehr angezeigt")},
        {ui->chk_StartMaximized, QT_TR_NOOP("Starte die Software im Vollbildmodus")},
        {ui->chk_EnableAssemblyData,
         QT_TR_NOOP("Zeige zusätzlichen Dialog beim Datenimport für Montagedaten an")},
        {ui->chk_DeleteDataFromWrench, QT_TR_NOOP("Daten im Schlüssel nach Import ohne Rückfrage löschen")},
        {ui->chk_ImportUnusedFasteners,
         QT_TR_NOOP("Auch Schraubfälle importieren, zu denen keine Schraubdaten existieren")},
        {ui->spn_TorqueDefaultTolLowerLimit,
         QT_TR_NOOP("Vorgabewert bei Schraubfällen für die untere Toleranz des Drehmoments")},
        {ui->spn_TorqueDefaultTolUpperLimit,
         QT_TR_NOOP("Vorgabewert bei Schraubfällen für die obere Toleranz des Drehmoments")},
        {ui->spn_AngleDefaultTolLowerLimit,
         QT_TR_NOOP("Vorgabewert bei Schraubfällen für die untere Toleranz des Winkels")},
        {ui->spn_AngleDefaultTolUpperLimit,
         QT_TR_NOOP("Vorgabewert bei Schraubfällen für die obere Toleranz des Winkels")},
        {ui->grp_ImportDialogConfig,
         QT_TR_NOOP("Hier können Einstellungen zur Konfiguration des Import Dialogs vorgenommen werden")},
        {ui->grp_FileExportConfig,
         QT_TR_NOOP(
             "Hier können Einstellungen zum automatischen Export von Schraubdaten vorgenommen werden")},
    };
    for (const ToolTip& toolTip : toolTips) {
        toolTip.widget->setToolTip(greenBold(tr(toolTip.text)));
    }
}

void dlg_QuelvixSettings::setProgramVersionInfo(const QString& version, const QString& revision) {
    ui->lbl_ProgramVersion->setText(version);
    ui->lbl_ProgramRevision->setText(revision);
}

void dlg_QuelvixSettings::setDatabaseInfo(const QString& revision, const QString& path) {
    // The full path is kept for the folder button; only the label is shortened.
    databasePath = path;
    // Whatever follows the first ".db" is not shown.
    QString shown = path;
    // Example: "D:/daten/x.db.bak" is shown as "D:/daten/x.db".
    const int extension = path.indexOf(QLatin1String(".db"));
    if (extension >= 0) {
        shown = path.left(extension + 3);
    }
    ui->lbl_DatabaseRevision->setText(revision);
    // A path is text, not markup, inside the rich-text tool tip.
    ui->lbl_DatabasePath->setToolTip(greenBold(shown.trimmed().toHtmlEscaped()));
    // Example: a 50-character path shows its first 35 characters plus "...", while the tool tip
    // keeps the whole trimmed path.
    if (shown.size() > kShownDatabasePathLength) {
        shown = shown.left(kShownDatabasePathLength) + QLatin1String("...");
    }
    ui->lbl_DatabasePath->setText(shown);
}

void dlg_QuelvixSettings::on_tbtn_OpenDatabasePath_clicked() {
    QFileDialog dialog(this, QString(), QString(), QString());
    // Every occurrence of the default file name is cut out of the path; a path to any other file
    // keeps its file name.
    const QString folder = QString(databasePath).remove(kDefaultDatabaseFileName);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(tr("SQL Datei (*.db)"));
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setDirectory(folder);
    // Only shows where the database lies; the database is not changed from here.
    dialog.exec();
}

void dlg_QuelvixSettings::retranslate() {
    ui->retranslateUi(this);
    // The chooser is a separate window and needs its own retranslation.
    exportSelection.retranslate();
    setToolTips();
    // The time placeholder's word is the language's.
    showPreview();
}

void dlg_QuelvixSettings::hideExtendedSettings() {
    // Only hides the widgets; the settings behind them are still set, stored and read.
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->grp_RadioControl), static_cast<QWidget*>(ui->grp_RemoteDatabase),
          static_cast<QWidget*>(ui->grp_WorkflowsUsed), static_cast<QWidget*>(ui->grp_FileExportConfig),
          static_cast<QWidget*>(ui->grp_ImportDialogConfig), ui->wdt_SettingsTabs,
          static_cast<QWidget*>(ui->chk_ShowImportDialog), static_cast<QWidget*>(ui->chk_AutoExport)}) {
        widget->hide();
    }
}

// ---- import dialog ----------------------------------------------------------------------------

dlg_QuelvixSettings::ImportRow dlg_QuelvixSettings::importRow(int row) const {
    // Rows 1 to 3 map to their own widgets, and any other row falls to row 4. Each row has a
    // placeholder from "%3" to "%6" and a member pointer to its user text in the template.
    switch (row) {
        case 1:
            return {ui->chk_UseLabel1,      ui->lne_LabelText1,
                    ui->tbtn_EditUserText1, ui->lne_UserText1,
                    ui->tbtn_SetUserInput1, &ExportFileNameTemplate::userText1,
                    addInputPlaceholder1,   "%3"};
        case 2:
            return {ui->chk_UseLabel2,      ui->lne_LabelText2,
                    ui->tbtn_EditUserText2, ui->lne_UserText2,
                    ui->tbtn_SetUserInput2, &ExportFileNameTemplate::userText2,
                    addInputPlaceholder2,   "%4"};
        case 3:
            return {ui->chk_UseLabel3,      ui->lne_LabelText3,
                    ui->tbtn_EditUserText3, ui->lne_UserText3,
                    ui->tbtn_SetUserInput3, &ExportFileNameTemplate::userText3,
                    addInputPlaceholder3,   "%5"};
        default:
            return {ui->chk_UseLabel4,      ui->lne_LabelText4,
                    ui->tbtn_EditUserText4, ui->lne_UserText4,
                    ui->tbtn_SetUserInput4, &ExportFileNameTemplate::userText4,
                    addInputPlaceholder4,   "%6"};
    }
}

QString dlg_QuelvixSettings::getImportDialogSettings() const {
    // The order, show flag then use, label, edit and user text for each row, is the one
    // setImportDialogSettings reads.
    QStringList items{textFromFlag(ui->chk_ShowImportDialog->isChecked())};
    for (int row = 1; row <= 4; ++row) {
        const ImportRow r = importRow(row);
        items << textFromFlag(r.use->isChecked()) << textItem(r.label->text())
              << textFromFlag(r.edit->isChecked()) << textItem(r.userText->text());
    }
    return items.join(QLatin1Char(';'));
}

void dlg_QuelvixSettings::setImportDialogSettings(const QStringList& items) {
    // Items that are there are applied in order; a short list leaves the rest, a long one's
    // surplus is ignored.
    const int count = std::min(static_cast<int>(items.size()), kImportDialogItems);
    for (int index = 0; index < count; ++index) {
        const QString& item = items.at(index);
        if (index == 0) {
            ui->chk_ShowImportDialog->setChecked(flagFromText(item));
            continue;
        }
        // Index to row and item: indices 1 to 4 belong to row 1, and index 5 gives (5 − 1) / 4 + 1
        // = 2 with (5 − 1) % 4 = 0, the use flag of row 2. Index 16 is row 4's user text.
        const ImportRow r = importRow((index - 1) / 4 + 1);
        switch ((index - 1) % 4) {
            case 0:
                r.use->setChecked(flagFromText(item));
                break;
            case 1:
                r.label->setText(item);
                break;
            case 2:
                r.edit->setChecked(flagFromText(item));
                break;
            default:
                r.userText->setText(item);
                break;
        }
    }
    // setChecked with an unchanged value emits no toggled, so the enabling and preview are
    // refreshed explicitly.
    on_chk_ShowImportDialog_toggled(ui->chk_ShowImportDialog->isChecked());
}

bool dlg_QuelvixSettings::isImportDialogShown() const {
    // The dialog appears only with the flag on and at least one of the four rows in use.
    return ui->chk_ShowImportDialog->isChecked() &&
           (ui->chk_UseLabel1->isChecked() || ui->chk_UseLabel2->isChecked() ||
            ui->chk_UseLabel3->isChecked() || ui->chk_UseLabel4->isChecked());
}

void dlg_QuelvixSettings::on_chk_ShowImportDialog_toggled(bool checked) {
    ui->grp_ImportDialogConfig->setEnabled(checked);
    for (int row = 1; row <= 4; ++row) {
        const ImportRow r = importRow(row);
        // A row's input button needs both the show flag and that row's use flag.
        r.setUserInput->setEnabled(checked && r.use->isChecked());
    }
    if (!checked) {
        // With the import dialog off, the pattern goes through removeInputPlaceholders before the
        // preview is redrawn.
        removeInputPlaceholders(fileNameTemplate.pattern);
    }
    showPreview();
}

void dlg_QuelvixSettings::useLabelToggled(int row, bool checked) {
    const ImportRow r = importRow(row);
    if (!checked) {
        // "_%3" is removed before "%3" so no underscore is left behind. Example: "Log_%1_%3.csv"
        // becomes "Log_%1.csv".
        fileNameTemplate.pattern.remove(QLatin1Char('_') + QLatin1String(r.placeholder));
        fileNameTemplate.pattern.remove(QLatin1String(r.placeholder));
        showPreview();
    }
    r.setUserInput->setEnabled(checked && ui->chk_ShowImportDialog->isChecked());
}

void dlg_QuelvixSettings::on_chk_UseLabel1_toggled(bool checked) {
    useLabelToggled(1, checked);
}
void dlg_QuelvixSettings::on_chk_UseLabel2_toggled(bool checked) {
    useLabelToggled(2, checked);
}
void dlg_QuelvixSettings::on_chk_UseLabel3_toggled(bool checked) {
    useLabelToggled(3, checked);
}
void dlg_QuelvixSettings::on_chk_UseLabel4_toggled(bool checked) {
    useLabelToggled(4, checked);
}

void dlg_QuelvixSettings::on_tbtn_EditUserText1_toggled(bool checked) {
    ui->lne_UserText1->setEnabled(checked);
}
void dlg_QuelvixSettings::on_tbtn_EditUserText2_toggled(bool checked) {
    ui->lne_UserText2->setEnabled(checked);
}
void dlg_QuelvixSettings::on_tbtn_EditUserText3_toggled(bool checked) {
    ui->lne_UserText3->setEnabled(checked);
}
void dlg_QuelvixSettings::on_tbtn_EditUserText4_toggled(bool checked) {
    ui->lne_UserText4->setEnabled(checked);
}

void dlg_QuelvixSettings::userTextChanged(int row, const QString& text) {
    // The member pointer picks that row's text in the template. Example: row 2 writes userText2,
    // which fills "%4" in the preview.
    fileNameTemplate.*(importRow(row).templateText) = text;
    showPreview();
}

void dlg_QuelvixSettings::on_lne_UserText1_textChanged(const QString& text) {
    userTextChanged(1, text);
}
void dlg_QuelvixSettings::on_lne_UserText2_textChanged(const QString& text) {
    userTextChanged(2, text);
}
void dlg_QuelvixSettings::on_lne_UserText3_textChanged(const QString& text) {
    userTextChanged(3, text);
}
void dlg_QuelvixSettings::on_lne_UserText4_textChanged(const QString& text) {
    userTextChanged(4, text);
}

// ---- automatic export -------------------------------------------------------------------------

QString dlg_QuelvixSettings::getAutomaticExportSettings() const {
    // Seven fixed items come first; the column names follow from position 7 on, as
    // setAutomaticExportSettings reads them.
    QStringList items{textFromFlag(ui->chk_AutoExport->isChecked()),
                      textFromFlag(ui->rad_CreateCsv->isChecked()),
                      textFromFlag(ui->rad_CreateOds->isChecked()),
                      textFromFlag(ui->rad_CreateXls->isChecked()),
                      textFromFlag(ui->rad_CreateXlsx->isChecked()),
                      textItem(ui->lne_AutoExportPath->text()),
                      textItem(fileNameTemplate.pattern)};
    items << exportSelection.exportedColumns();
    return items.join(QLatin1Char(';'));
}

void dlg_QuelvixSettings::setAutomaticExportSettings(const QStringList& items) {
    QAbstractButton* const flags[] = {ui->chk_AutoExport, ui->rad_CreateCsv, ui->rad_CreateOds,
                                      ui->rad_CreateXls, ui->rad_CreateXlsx};
    const int count = static_cast<int>(items.size());
    // Items 0 to 4 are the export flag and the four format buttons, in the order of flags.
    for (int index = 0; index < std::min(count, 5); ++index) {
        flags[index]->setChecked(flagFromText(items.at(index)));
    }
    if (count > 5) {
        // Item 5 is the path, used as it is, not as a flag.
        ui->lne_AutoExportPath->setText(items.at(5));
    }
    if (count > 6) {
        // The stored pattern as it is: read back from its preview, a user text such as "1"
        // would take the "1" of "%1" for itself.
        fileNameTemplate.pattern = items.at(6);
        showPreview();
    }
    // Only items beyond the seventh are column names; without any, the chooser's list stays as it
    // was.
    if (count > kAutomaticExportItems) {
        exportSelection.setExportedColumns(items.mid(kAutomaticExportItems));
    }
    // A temporary results model only supplies the header texts; unique_ptr frees it at the end of
    // this call.
    const auto results = std::make_unique<mdl_FastenerData>();
    results->CreateTableHeaders();
    // The available list is set after the exported one; the chooser's getters apply again on each
    // call, so the position map follows this latest list.
    exportSelection.setAvailableColumns(results->columnHeaderTexts());
    // Refreshes the enabling of the import rows and the preview after all items are in.
    on_chk_ShowImportDialog_toggled(ui->chk_ShowImportDialog->isChecked());
}

bool dlg_QuelvixSettings::isAutoExportEnabled() const {
    return ui->chk_AutoExport->isChecked();
}

QString dlg_QuelvixSettings::getAutoExportPath() const {
    return ui->lne_AutoExportPath->text();
}

QString dlg_QuelvixSettings::getExportFileNameTemplate() const {
    return fileNameTemplate.pattern;
}

// The chooser is a member, so the pointer lives as long as this window.
dlg_ExportSelection* dlg_QuelvixSettings::getExportSelection() {
    return &exportSelection;
}

void dlg_QuelvixSettings::on_chk_AutoExport_toggled(bool checked) {
    ui->grp_FileExportConfig->setEnabled(checked);
}

void dlg_QuelvixSettings::formatToggled(bool checked, const QString& extension) {
    // Each switch also toggles the old button off, and that call stops here. An empty field gets
    // no extension.
    if (!checked || ui->lne_AutoExportFileName->text().isEmpty()) {
        return;
    }
    fileNameTemplate.pattern = withExtension(fileNameTemplate.pattern, extension);
    showPreview();
}

void dlg_QuelvixSettings::on_rad_CreateCsv_toggled(bool checked) {
    formatToggled(checked, QStringLiteral("csv"));
}
void dlg_QuelvixSettings::on_rad_CreateOds_toggled(bool checked) {
    formatToggled(checked, QStringLiteral("ods"));
}
void dlg_QuelvixSettings::on_rad_CreateXls_toggled(bool checked) {
    formatToggled(checked, QStringLiteral("xls"));
}
void dlg_QuelvixSettings::on_rad_CreateXlsx_toggled(bool checked) {
    formatToggled(checked, QStringLiteral("xlsx"));
}

QString dlg_QuelvixSettings::chosenExtension() const {
    // The first checked button in this order decides; with none checked, the empty result makes
    // the caller skip the extension.
    if (ui->rad_CreateCsv->isChecked())
        return QStringLiteral("csv");
    if (ui->rad_CreateOds->isChecked())
        return QStringLiteral("ods");
    if (ui->rad_CreateXls->isChecked())
        return QStringLiteral("xls");
    if (ui->rad_CreateXlsx->isChecked())
        return QStringLiteral("xlsx");
    return QString();
}

void dlg_QuelvixSettings::on_lne_AutoExportFileName_textChanged(const QString& text) {
    // showPreview's setText fires this slot too; without the flag the preview would be parsed back
    // as a new pattern.
    if (showingPreview) {
        // The field shows the pattern; only what the user types is read back into one.
        return;
    }
    QString cleaned = text;
    // Example: "Log/ab?.csv" becomes "Logab.csv".
    for (const QChar character : kForbiddenFileNameCharacters) {
        cleaned.remove(character);
    }
    if (cleaned != text) {
        // This setText fires the slot again with the cleaned text, which passes through with
        // nothing to remove.
        ui->lne_AutoExportFileName->setText(cleaned);
    }
    fileNameTemplate.setPatternFromPreview(cleaned);
}

// The extension goes onto the pattern, which what the user typed has become already; the field
// then shows its preview.
void dlg_QuelvixSettings::on_lne_AutoExportFileName_editingFinished() {
    QString& pattern = fileNameTemplate.pattern;
    const QString extension = chosenExtension();
    // Example: the pattern "Log_%1" with CSV chosen becomes "Log_%1.csv".
    if (!extension.isEmpty()) {
        pattern = withExtension(pattern, extension);
    }
    // Example: an emptied field with CSV chosen gives withExtension of an empty pattern, which is
    // ".csv", and this branch clears it.
    if (pattern.startsWith(QLatin1Char('.'))) {
        // A bare extension is no file name: field and pattern are emptied together.
        clearFileNamePattern(pattern);
    }
    showPreview();
}

void dlg_QuelvixSettings::showPreview() {
    // QScopedValueRollback sets the flag only for this call and puts back the old value when it
    // returns.
    const QScopedValueRollback<bool> showing(showingPreview, true);
    ui->lne_AutoExportFileName->setText(fileNameTemplate.preview());
}

void dlg_QuelvixSettings::on_tbtn_SetSN_clicked() {
    // Placeholder first, then the preview, then the same extension handling as when the user
    // leaves the field.
    addSerialNumberPlaceholder(fileNameTemplate.pattern);
    showPreview();
    on_lne_AutoExportFileName_editingFinished();
}

void dlg_QuelvixSettings::on_tbtn_SetTimestamp_clicked() {
    addTimestampPlaceholder(fileNameTemplate.pattern);
    showPreview();
    on_lne_AutoExportFileName_editingFinished();
}

void dlg_QuelvixSettings::setUserInputClicked(int row) {
    const ImportRow r = importRow(row);
    r.addPlaceholder(fileNameTemplate.pattern);
    // The row's current user text goes into the template with its placeholder, so the preview
    // shows it right away.
    fileNameTemplate.*(r.templateText) = r.userText->text();
    showPreview();
    on_lne_AutoExportFileName_editingFinished();
}

void dlg_QuelvixSettings::on_tbtn_SetUserInput1_clicked() {
    setUserInputClicked(1);
}
void dlg_QuelvixSettings::on_tbtn_SetUserInput2_clicked() {
    setUserInputClicked(2);
}
void dlg_QuelvixSettings::on_tbtn_SetUserInput3_clicked() {
    setUserInputClicked(3);
}
void dlg_QuelvixSettings::on_tbtn_SetUserInput4_clicked() {
    setUserInputClicked(4);
}

void dlg_QuelvixSettings::on_tbtn_FlexibleClearFileName_clicked() {
    clearFileNamePattern(fileNameTemplate.pattern);
    showPreview();
}

void dlg_QuelvixSettings::on_tbtn_FlexibleOpenExportPath_clicked() {
    // The dialog starts in the chosen path, or in the working folder while none is set.
    const QString start =
        ui->lne_AutoExportPath->text().isEmpty() ? QDir::currentPath() : ui->lne_AutoExportPath->text();
    // A cancelled dialog answers an empty text, and the field takes it.
    ui->lne_AutoExportPath->setText(QFileDialog::getExistingDirectory(
        this, tr("Verzeichnis öffnen"), start, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks));
}

void dlg_QuelvixSettings::on_btn_Configure_clicked() {
    // A fresh model supplies the current header texts to the chooser before it opens.
    const auto results = std::make_unique<mdl_FastenerData>();
    exportSelection.setAvailableColumns(results->columnHeaderTexts());
    // Blocks until the chooser closes; its own Ok and Abbrechen decide what it keeps.
    exportSelection.exec();
}

// ---- Übernehmen -------------------------------------------------------------------------------

void dlg_QuelvixSettings::on_btn_Accept_clicked() {
    // Without the automatic export nothing is checked and the window closes with 0.
    if (!ui->chk_AutoExport->isChecked()) {
        finish(0);
        return;
    }
    // The checks run in the order path, file name, folder; each failure focuses its field and
    // leaves the window open.
    if (ui->lne_AutoExportPath->text().isEmpty()) {
        QMessageBox::warning(
            this, tr("Fehlender Dateipfad"),
            tr("Sie haben den automatischen Export aktiviert, ohne einen Dateipfad zur Speicherung der "
               "exportierten Daten anzugeben. Bitte geben Sie einen entsprechenden Pfad an."),
            QMessageBox::Ok);
        ui->lne_AutoExportPath->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ui->lne_AutoExportFileName->text().isEmpty()) {
        QMessageBox::warning(
            this, tr("Fehlender Dateiname"),
            tr("Sie haben den automatischen Export aktiviert, ohne einen Dateinamen anzugeben. Bitte "
               "geben Sie einen entsprechenden Namen an."),
            QMessageBox::Ok);
        ui->lne_AutoExportFileName->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Only an existing or newly created folder lets the window close with 0.
    if (createExportDirectoryIfWanted()) {
        finish(0);
    } else {
        ui->lne_AutoExportPath->setFocus(Qt::OtherFocusReason);
    }
}

bool dlg_QuelvixSettings::createExportDirectoryIfWanted() {
    if (QDir(ui->lne_AutoExportPath->text()).exists()) {
        return true;
    }
    QMessageBox box(
        QMessageBox::Warning, tr("Verzeichnis nicht gefunden"),
        tr("Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht gefunden werden. "
           "Soll das Verzeichnis jetzt angelegt werden?"),
        QMessageBox::NoButton, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    QPushButton* yes = box.addButton(tr("Ja"), QMessageBox::YesRole);
    box.addButton(tr("Nein"), QMessageBox::NoRole);
    box.exec();
    // Esc and the box's close button count as "Nein".
    if (box.clickedButton() != yes) {
        return false;
    }
    // mkpath also creates missing parent folders; if it fails, the window stays open with the path
    // field focused.
    return QDir().mkpath(ui->lne_AutoExportPath->text());
}
