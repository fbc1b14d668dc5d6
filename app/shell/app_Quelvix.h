#pragma once

// The main window of Quelvix4. It owns the wrench state machine and the form, opens the record
// database while it is built, and turns what the wrench connection reports into what the pages
// show.
//
// One header, one source file per job, so each job grows in its own file:
//   app_Quelvix_entry.cpp         what main asks of the window (start maximized)
//   app_Quelvix_construction.cpp  construction, first set-up, close and teardown
//   app_Quelvix_connection.cpp    connection state, reading progress, Reload and Save (window title)
//   app_Quelvix_devicedata.cpp    the connected wrench's identity and family page
//   app_Quelvix_errors.cpp        the error boxes
//   app_Quelvix_notices.cpp       the notices of the file access and the delete question
//   app_Quelvix_models.cpp        the views on their models, and the models kept in step
//   app_Quelvix_navigation.cpp    side menu and connection-panel toggle
//   app_Quelvix_buttons.cpp       button states, the edit buttons of the left column, the manual
//   app_Quelvix_keystrokes.cpp    keystroke transfer of live results
//   app_Quelvix_dialogs.cpp       the dialogs the window owns
//   app_Quelvix_assemblyobject.cpp  the assembly-object question of the saving thread
//   app_Quelvix_directsettings.cpp  the wrench's direct-mode joint on the summary panel and its
//                                   family's direct page; the unit lists of those pages
//   app_Quelvix_programs.cpp      the programs tab: joint settings and sequences
//   app_Quelvix_layouts.cpp       the views' column layouts kept in the database
//   app_Quelvix_contextmenus.cpp  the context menus of the five views
//   app_Quelvix_tooltips.cpp      the window's own tool tips
//   app_Quelvix_loglevel.cpp      the diagnostic output level of the settings dialog
//   app_Quelvix_settings.cpp      the program settings kept in the database
//   app_Quelvix_language.cpp      the user-interface language and its switch at run time
//   app_Quelvix_pagerules.cpp     rules every wrench family page follows (buttons, change mark,
//                                 factory defaults, password length, display locks, lock commands)
//   app_Quelvix_page847.cpp       the 847 page: its edits, written back before Save
//   app_Quelvix_page846.cpp       the 846 family's page: its slots and its write-back before Save
//   app_Quelvix_page35qk2.cpp     the 35QK2 page: its slots, its unit lists and its write-back
//   app_Quelvix_page874.cpp       the 874 wrench pages: their edits and their write-back
//   app_Quelvix_pageravenquill.cpp  the Ravenquill wrench pages: their edits and their write-back
//   app_Quelvix_results.cpp       the data tab: export, printing, statistics and deletion of results
//   app_Quelvix_wrenchsettings.cpp  the wrench's presets, calibration state, maximum loads and
//                                   header-row setting on the overview and the family pages
//   app_Quelvix_messages.cpp      the wrench's status messages and their clearing
//   app_Quelvix_datafilters.cpp   the data tab's filters and search over the results
//   app_Quelvix_autoexport.cpp    the automatic export of the results a read stored
//   app_Quelvix_starttab.cpp      the start tab: records between database and wrench image
//
// The members below appear in the order of construction; the members of pages and dialogs
// that are not part of the program yet join at their place in that order.

#include <QByteArray>
#include <QItemSelection>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QModelIndexList>
#include <QPoint>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

#include "ConnectionTypes.h"
#include "ScreenFit.h"
#include "StateMachineHolder.h"
#include "VirtualKeyboardDialog.h"
#include "dlg_AssemblyObject.h"
#include "dlg_FastenerSettingHistory.h"
#include "dlg_QuelvixSettings.h"
#include "dlg_SequenceHistory.h"
#include "dlg_Statistik.h"
#include "editors/dlg_FastenerSettingCreation.h"
#include "editors/dlg_SequenceCreation.h"
#include "models/FastenerDataProxy.h"
#include "models/FastenerSettingsProxy.h"
#include "models/mdl_FastenerData.h"
#include "models/mdl_FastenerSettings.h"
#include "models/mdl_Sequences.h"
#include "models/mdl_StartTabDbView.h"
#include "models/mdl_StartTabWrenchView.h"
#include "models/mdl_TreeViewFilterProxy.h"
#include "presentation/FileIO.h"
#include "presentation/hlp_QXprinter.h"
#include "presentation/hlp_contextmenu.h"
#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"

class QAction;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QDate;
class QHeaderView;
class QLineEdit;
class QListWidgetItem;
class QProgressDialog;
class appConnectManager;
namespace app {
class ConnectionsController;
}
class QPushButton;
class QToolButton;
class QTreeView;
class Ui_MainWindow;
class VirtualKeyboardProfilesDbGateway;

class app_Quelvix : public QMainWindow, public app::StateMachineHolder {
    Q_OBJECT
public:
    explicit app_Quelvix(QWidget* parent = nullptr);
    ~app_Quelvix() override;
    app_Quelvix(const app_Quelvix&) = delete;
    app_Quelvix& operator=(const app_Quelvix&) = delete;

    // The start-maximized setting of the program settings.
    bool isStartMaximized() const;

    // Fits the window into the available area of its screen before it is shown: on a screen
    // smaller than the form's least size the window takes that area and its pages scroll; on a
    // screen that holds it nothing changes.
    void fitToScreen();

    // False when the database could not be opened: the window was built only up to that step
    // and must not be shown or connected; main ends the program instead.
    bool isDatabaseOpen() const { return databaseOpen; }

    // Creates, wires and starts the connection control; once, after the window is shown.
    void connectDeviceController();

    // Device type codes whose wrench the program can show and edit.
    static bool isSupportedDeviceType(int typeCode);

    // The bootloader version of the connected wrench compared with major.minor.patch: at least
    // (compared over major, minor, patch in this order) and equal.
    bool bootloaderAtLeast(unsigned char major, unsigned char minor, unsigned char patch);
    bool bootloaderEquals(unsigned char major, unsigned char minor, unsigned char patch);

    // The state machine's assembly-object callback, called on the thread that saves a read: with
    // the prompt switched on it has the GUI thread ask the user and waits for the answer, serving
    // its own events meanwhile. True with a non-empty identifier in `identifier` (UTF-8); false,
    // and `identifier` untouched, when the prompt is off or there is no main window.
    static bool assemblyObjectCallback(std::string& identifier);

    // The state machine, for the parts that drive the wrench connection.
    QXlib::QuelvStateMachine& machine() { return stateMachine; }
    QXlib::QuelvStateMachine* heldStateMachine() override { return &stateMachine; }

    // The question before a deletion; `what` names the records in the plural. True only for
    // the "Ja" button.
    bool confirmDelete(QString what);

    // The connected wrench's direct-mode joint on the summary panel and on the direct page the
    // stack shows; with `connected` false the summary labels are emptied and the pages keep
    // what they show. The caller sets suppressChangeTracking around the call.
    void displayDirectSettings(bool connected);
    // Whether the connected wrench's firmware is at least major.minor.patch.
    bool firmwareAtLeast(uint8_t major, uint8_t minor, uint8_t patch);
    // Selects the entry whose item data is the direct-mode joint's unit code, else entry 0.
    void selectUnitInCombo(QComboBox* combo);
    // The program settings (user 0, program "QXlib"): loading puts every stored value into the
    // settings dialog, which keeps them while the program runs, and copies the four options the
    // state machine reads while it stores a read; storing writes them all back, hands the
    // Bluetooth COM port to the connection panel and stores the table layouts. A key stored as
    // an empty text counts as never stored: its field keeps what it shows.
    void loadProgramSettings();
    void storeProgramSettings();
    // The open database file with the platform's directory separators.
    QString nativeDatabasePath() const;

    // The user-interface language: an index as the settings dialog keeps it, 0 German, 1 English,
    // 2 French, 3 Spanish, 4 Italian, 5 Polish, 6 Dutch.
    // Loads the catalogue of the system's language (English for a language without one).
    void selectSystemLanguage();
    // Set the settings dialog's language from the system's language (English for one without a
    // catalogue) or from a stored code (German for an unknown code).
    void languageIndexOfName();
    void languageIndexOfCode(const QString& code);
    // Applies the settings dialog's language to the whole window, its dialogs, models and menus,
    // and loads the stored settings into the dialog again.
    void applyLanguage();
    // The two header-row choices of the wrench display: the joint's parameters (1), its name (0).
    void fillHeaderRowCombo(QComboBox* combo);
    // Programs tab: hides the joint settings of a wrench's direct mode from the joint proxy,
    // which the joint table and the sequence editor's joint list share.
    void hideDirectFastenerSettings();

    // The wrench's presets, calibration state, maximum loads and header-row setting on the
    // overview and on the family's parameter page; with `connected` false the overview's
    // calibration labels are emptied. The caller sets suppressChangeTracking around the call.
    void displayCalibrationState(bool connected);
    // One family's parameter page; calibrationDate is the low 32 bits of the calibration date.
    void displayWrenchSettings847(uint calibrationDate);
    void displayWrenchSettings35QK2(uint calibrationDate);
    void displayWrenchSettings846(uint calibrationDate);
    void displayWrenchSettings874();
    void displayWrenchSettingsRavenquill(uint calibrationDate);
    // The header-row caption and combos shown only for a wrench that has the option; the combos
    // select the wrench's setting.
    void displayHeaderRowLabels();
    void displayHeaderRowSetting();
    // "123.45   07.03.2024 09:05": the load's absolute value and its local time.
    static QString calibrationEntryText(double load, uint time);
    // The message names of the three family pages in the current language.
    void createWrenchMessageNames();
    // The active messages of the connected wrench in the list of the page shown, and the
    // message label; with `withData` false the lists are emptied and the label says none.
    void displayWrenchMessages(bool withData);

signals:
    // Errors caught by the window's own slots; shown by qxlibErrorHandling.
    void qxlibErrorOccured(QXlib_error error);

    // Page signals of the side menu.
    void startTabSelected();
    void wrenchTabDirectSettingsSelected();
    void wrenchTabWrenchSettingsSelected();
    void programsTabFastenersSelected();
    void programsTabSequencesSelected();
    void dataTabSelected();
    void liveModeTabSelected();

    // What the connection panel follows of the wrench; the connection-state handling emits them.
    void deviceConnected(QXlib::DeviceType type);
    void deviceDisconnected();
    void readingFromWrenchComplete();

    // The Bluetooth COM port as stored, before the settings dialog limits it to its range.
    void BtComPortChanged(int port);

    // The delete actions of the joint-settings table and the sequences tree: the selected rows.
    void deleteFastenerSettingsClicked(QModelIndexList selectedRows);
    void deleteSequenceClicked(QModelIndexList selectedRows);
    // The answer of the assembly-object prompt, for the waiting worker ("" after Abbrechen).
    void assemblyObjectIdentifierDialogFinished(QString identifier);

    // Programs tab: New, Edit or Copy of a joint setting is done with the editor.
    void fastenerSettingDialogClosedForGood();

public slots:
    // One message box per error: title and text by code, then the code's name and the error's
    // message; code 22 is a notice without those two lines.
    void qxlibErrorHandling(QXlib_error error);
    // The one place where an operation on the wrench that ended without its complete result
    // reaches the user: the progress dialog goes, and one box in the user's language says why
    // (followed by the detail's code and message, when it has one). Nothing modal stays.
    void reportOperationEnd(QXlib::OperationEnd end, const QXlib_error& detail);
    // A read the state machine stopped, as the connection control reports it.
    void handleOperationEnded(QXlib::OperationEnd end, QXlib_error detail);

    // Notices of the file access: rows exported, a file that holds nothing to import, an
    // export that wrote no file. File names are shown as they are, never as markup.
    void showMsgExport(int count, QString fileName);
    void showMsgInvalidFile(QString fileName);
    void showMsgExportFailed(QString path);

    // Before Save: the 847 page's presets and direct-mode joint into the device record.
    void writeWrenchParams847();
    void writeDirectJoint847();

    // Shows ("Quelvix <version> Rev. <revision>") and hands the version to the settings.
    void updateWindowTitle();

    // What the connection control reports about the wrench, on this thread.
    void handleConnectionState(bool connected, app::ConnectionState state);
    // After every iteration of the state machine: a wrench that answers from its bootloader on a
    // serial or USB line gets the buttons worked out again three seconds later.
    void onStateMachineStatusUpdated(QXlib::ConnectionT status);
    // read: what the completed read stored, as told when it completed; a count of -1 takes the
    // state machine's last complete read as it stands.
    void handleDeviceDataComplete(QXlib::DeviceDataPart part,
                                  QXlib::CompletedRead read = QXlib::CompletedRead());
    void handleDataReadingProgress();
    // The wrench's identity on the family pages (show), or the left column emptied.
    void displayDeviceInfo(bool show);
    // Text, colour and picture of the connection state last reported.
    void setConnectionStateLabel();
    void setWrenchUpdateButtonEnabled();
    // Hides the reading progress and makes it ready for the next read.
    void closeProgressDialog();

    // Reads the whole wrench again.
    void on_tbtn_Reload_clicked();
    // Writes the family pages to the wrench; the wrench is read again afterwards.
    void on_tbtn_Save_clicked();

    // Clears the messages selected in the list of the page shown; Save writes their states.
    void ClearMessages();
    void on_tbtn_ClearMessages847_clicked();
    void on_tbtn_ClearMessages35QK2_clicked();
    void on_tbtn_ClearMessagesRavenquill_clicked();

    void on_btn_StartTab_clicked();
    void on_btn_WrenchTab_clicked();
    void on_btn_ProgramsTab_clicked();
    void on_btn_DataTab_clicked();
    void on_btn_Workflows_clicked();
    void on_btn_LiveMode_clicked();

    // The "Channel Manager" button: shows or hides the connection panel.
    void toggleSideMenuVisibility(bool checked);

    // Button states: every tool button usable exactly when what is selected, what is stored and
    // what is connected allows it, with its coloured picture when usable and its grey one when not.
    void disableButtons();
    void tre_WrenchSequencesAndFasteners_selectionChanged(const QItemSelection& selected,
                                                          const QItemSelection& deselected);
    // A wrench page reports an edit: the settings count as modified, the buttons follow shortly.
    void onWrenchSettingChanged();
    // The edit buttons of the left column open the wrench page on the tab that holds their values.
    void on_tbtn_EditDirectSettings_clicked();
    void on_tbtn_EditCalibration_clicked();
    void on_tbtn_EditWrenchParams_clicked();
    void on_tbtn_EditMessages_clicked();
    // Opens the manual in the user's language, or says that it cannot.
    void on_tbtn_Help_clicked();

    // Opens the keystroke transfer and returns when the user has closed it; while it is open,
    // every live result of the wrench is typed into the window the user chose there.
    void on_tbtn_virtualKeyboard_clicked(bool checked);

    // Asks for the assembly-object identifier and emits assemblyObjectIdentifierDialogFinished.
    void showAssemblyObjectIdentifierDialog();

    // Data tab: the filters of the results table. Every filter is one of fastenerDataProxy's;
    // a row shows when it passes all of them.
    void on_chk_ShowOnlyIO_toggled(bool checked);
    void on_chk_ShowOnlyNIO_toggled(bool checked);
    void on_tbtn_ActivateDateFilter_clicked(bool checked);
    void on_det_DateFilterStartDate_dateChanged();
    void on_det_DateFilterEndDate_dateChanged();
    void on_tbtn_ShowOnlyConnectedFastenerData_clicked(bool checked);
    void on_lne_Search_textChanged(const QString& text);
    void on_cmbSearch_currentIndexChanged(int index);
    // Applies again the filters that are switched on; the connected wrench's takes the serial
    // number of the wrench connected now.
    void reapplyDataFilters();
    // One item per result column, the column number as item data; the search column is kept
    // once the window is built, else "Schraubfall" is chosen.
    void fillSearchColumnCombo(QComboBox* combo);

    // After a read that stored results: those results (the rows the report names) into a file
    // of the export folder, with the columns chosen in the program settings.
    void handleAutomaticExport(const QXlib::CompletedRead& read);

    // Programs tab, joint settings: the editor runs, the earlier versions, deletion and the
    // two filters of tbl_FastenerSettings.
    void on_tbtn_NewFastenerSetting_clicked();
    void on_tbtn_EditFastenerSetting_clicked();
    void on_tbl_FastenerSettings_doubleClicked(const QModelIndex& index);
    void on_tbtn_CopyFastenerSetting_clicked();
    void on_tbl_FastenerSettings_clicked(const QModelIndex& index);
    void on_tbtn_ShowFastenerHistory_clicked();
    void on_tbtn_DeleteFastenerSetting_clicked();
    void on_lne_SearchFastenerSettings_textChanged(const QString& text);
    void on_chk_HideDirectJoints_clicked(bool checked);

    // Programs tab, sequences: the same for tre_SequencesDB, whose step rows stand for their
    // sequence.
    void on_tbtn_NewSequence_clicked();
    void on_tbtn_EditSequence_clicked();
    void on_tbtn_CopySequence_clicked();
    void on_tre_SequencesDB_clicked(const QModelIndex& index);
    void on_tre_SequencesDB_doubleClicked(const QModelIndex& index);
    void on_tbtn_ShowSequenceHistory_clicked();
    void on_tbtn_DeleteSequence_clicked();
    void on_lne_SearchSequences_textChanged(const QString& text);

    // Start tab: the database's records copied into the wrench image, the wrench's entries
    // moved, deleted, copied into the database and brought up to date. Only the image changes
    // here; Save writes it to the wrench. The clicks keep the selection on whole records and set
    // the start tab's buttons.
    void on_tre_SequencesAndFastenersInDB_clicked(const QModelIndex& index);
    void on_tre_SequencesAndFastenersInDB_doubleClicked(const QModelIndex& index);
    void on_tbtn_CopyFromDBToWrench_clicked();
    void on_tre_WrenchSequencesAndFasteners_clicked(const QModelIndex& index);
    void on_tre_WrenchSequencesAndFasteners_doubleClicked();
    void on_tbtn_CopyFromWrenchToDB_clicked();
    void on_tbtn_MoveUpInWrench_clicked();
    void on_tbtn_MoveDownInWrench_clicked();
    void on_tbtn_DeleteFromWrench_clicked();
    void on_tbtn_UpdateOldVersionsInWrench_clicked();

    // Column layouts of the five views (order, widths, hidden columns, sort indicator), kept in
    // the database as the current layout and as a default the user can go back to. The views'
    // layouts also go to the history windows and the sequence editor, which show the same
    // columns. A database without a stored layout counts as a first start: the columns are
    // fitted to their contents and stored as current layout and default.
    void saveTableHeaderData();
    void readTableHeaderData();
    void saveTableHeaderDefaults();
    void restoreTableHeaderDefaults();
    // Stores one encoded layout under its key.
    void SaveColumnSize(const QByteArray& databaseKey, const QByteArray& header);
    // Each stores the current layout of one view.
    void SaveFastenerDataColumnSize();
    void SaveFastenerSettingsColumnSize();
    void SaveSequencesAndFastenersInDbColumnSize();
    void SaveSequencesInDbColumnSize();
    void SaveWrenchSequencesAndFastenersColumnSize();
    // Fits the columns of one view to their contents: 0 the start tab's database tree, 1 its
    // wrench tree, 2 the joint-settings table, 4 the sequences tree, 5 the results table.
    void resizeTableColumns(int Table);

    // The context menus of the five views: layout actions, file actions and one entry per
    // column. Built anew whenever the columns the views offer change.
    void buildContextMenus();
    // The identifier columns: hideData for the results and joint tables, the sequences tree and
    // the start tab's database tree, hideStart for the start tab's wrench tree.
    void applyHideIdColumns(bool hideData, bool hideStart);
    // A right click into a view or onto its header opens the view's menu there.
    void on_tbl_FastenerDataView_customContextMenuRequested(const QPoint& pos);
    void on_tbl_FastenerSettings_customContextMenuRequested(const QPoint& pos);
    void on_tre_SequencesDB_customContextMenuRequested(const QPoint& pos);
    void on_tre_SequencesAndFastenersInDB_customContextMenuRequested(const QPoint& pos);
    void on_tre_WrenchSequencesAndFasteners_customContextMenuRequested(const QPoint& pos);
    // Carry out the entry chosen in a view's menu.
    void fastenerSettingsViewContextMenuHandler(QAction* action);
    void sequencesViewContextMenuHandler(QAction* action);
    void startTabDbViewContextMenuHandler(QAction* action);
    void startTabWrenchViewContextMenuHandler(QAction* action);

    // Data tab: the shown results to a file (CSV; XLS and ODS are not offered and fail), to the
    // printer, the statistics of the selected result's joint-setting version, deletion from the
    // database, and the entries of the results table's menu. Without a selection, export and
    // printing take every shown row; the menu's export takes the selected rows only.
    void on_tbtn_ExportToCSV_clicked();
    void on_tbtn_ExportToXLS_clicked();
    void on_tbtn_ExportToODT_clicked();
    void on_tbtn_PrintFastenerData_clicked();
    void on_tbtn_ColumnConfig_clicked();
    void on_tbl_FastenerDataView_clicked();
    void on_tbtn_DeleteFastenerData_clicked();
    void fastenerDataViewContextMenuHandler(QAction* action);
    // The notice after joint settings were imported from a file.
    void showMsgImport(int success, int failed, QString fileName);

    // Switches the wrench link's dump and debug logs and the SQL error output to the level the
    // settings dialog reports; a value outside the three levels changes nothing.
    void onOutputLogLevelChanged(OutputLogLevel level);

    // Opens the program settings; after Übernehmen applies and stores them, and switches the
    // language when another one was chosen.
    void on_tbtn_ProgramSettings_clicked();

    // Wrench pages, rules shared by every family: Save and Reload usable with their coloured
    // picture, or unusable with their grey one.
    void setSaveButtonEnabled(bool enabled);
    void setReloadButtonEnabled(bool enabled);

    // The 847 page. Edits that only mark the settings modified:
    void on_spn_AutoShutdown_valueChanged(int value);
    void on_lne_IdentNumber_textChanged(const QString& text);
    void on_lne_Password_textChanged(const QString& text);
    void on_lne_Password_Adj_textChanged(const QString& text);
    void on_chk_AutoSave_clicked();
    void on_cmb_WrenchLockMode_currentIndexChanged(int index);
    void on_cmb_SequenceCorrection_currentIndexChanged(int index);
    void on_cmb_CalibrationLock_currentIndexChanged(int index);
    void on_cmb_SequenceEvaluation_currentIndexChanged(int index);
    void on_dspn_SnugPoint_valueChanged(double value);
    void on_det_CalibrationDate_dateChanged(const QDate& date);
    void on_chk_SaveData_clicked();
    void on_spn_Prewarning_valueChanged(int value);
    void on_dspn_Extension_valueChanged(double value);
    void on_cmb_MeasMode847_currentIndexChanged(int index);
    void on_cmb_SwitchHeaderRow_currentIndexChanged(int index);
    void on_chk_FlexibleNokConfirmation_clicked();
    // These two mark even while a display fills the page.
    void on_chk_ConfirmNok_clicked();
    void on_chk_OverloadLock_clicked();
    // Check boxes that switch their fields on and off.
    void on_chk_ConfirmNok_toggled(bool checked);
    void on_chk_CalibrationDate_toggled(bool checked);
    void on_chk_CalibrationLoad_toggled(bool checked);
    void on_chk_AutoShutdown_toggled(bool checked);
    void on_chk_Password_toggled(bool checked);
    // The load counter restarts with the spin's interval at the next write.
    void on_spn_CalibrationLoads_valueChanged(int value);
    void on_tbtn_ResetCalibrationCounter_clicked();
    // Password length, lock commands, factory defaults.
    void on_lne_Password_editingFinished();
    void on_lne_Password_Adj_editingFinished();
    void on_tbtn_LockWrench_clicked(bool checked);
    void on_tbtn_UnlockWrench_clicked(bool checked);
    void on_tbtn_FactoryDefaults_clicked();
    void on_tbtn_RadioConfig_clicked();
    // What the wrench shows in its display: one lock per item, or all at once.
    void on_tbtn_VisibilityMeasurementMode_clicked(bool checked);
    void on_tbtn_VisibilityUnit_clicked(bool checked);
    void on_tbtn_VisibilitySnuckPoint_clicked(bool checked);
    void on_tbtn_VisibilityTargetAngle_clicked(bool checked);
    void on_tbtn_VisibilityAngleEval_clicked(bool checked);
    void on_tbtn_VisibilityTargetTorque_clicked(bool checked);
    void on_tbtn_VisibilityTorqueEval_clicked(bool checked);
    void on_tbtn_VisibilityFunctionMode_clicked(bool checked);
    void on_tbtn_VisibilityExtension_clicked(bool checked);
    void on_tbtn_MakeAllInvisible_clicked();
    void on_tbtn_MakeAllVisible_clicked();
    // A selected message can be cleared.
    void on_lst_Messages_itemClicked(QListWidgetItem* item);
    // The extension length: a user length in steps of 0.5 mm.
    void on_dspn_Extension_editingFinished();
    void on_cmb_Extension_currentIndexChanged(int index);
    // The direct-mode joint: measurement mode, targets, limits, evaluations and unit.
    void on_cmb_MeasurementMode_currentIndexChanged(int index);
    void on_dspn_TargetTorque_valueChanged(double value);
    void on_dspn_TargetAngle_valueChanged(double value);
    void on_dspn_TorqueEvalUpperLimit_valueChanged(double value);
    void on_dspn_TorqueEvalLowerLimit_valueChanged(double value);
    void on_dspn_AngleEvalUpperLimit_valueChanged(double value);
    void on_dspn_AngleEvalLowerLimit_valueChanged(double value);
    void on_cmb_TorqueEvalMode_currentIndexChanged(int index);
    void on_cmb_AngleEvalMode_currentIndexChanged(int index);
    void on_cmb_DirectUnit_currentIndexChanged(int index);
    // The 846 page. Every edit counts as a change of the wrench settings; the two passwords
    // turn into upper case as they are typed, and switching the admin password off empties both.
    void on_cmb_DirectUnit846_currentIndexChanged(int index);
    void on_dspn_Extension846_valueChanged(double value);
    void on_lne_IdentNumber846_textChanged(const QString& text);
    void on_spn_AutoShutdown846_valueChanged(int value);
    void on_det_CalibrationDate846_dateChanged(const QDate& date);
    void on_chk_AutoShutdown846_toggled(bool checked);
    void on_chk_CalibrationDate846_toggled(bool checked);
    void on_chk_Password846_toggled(bool checked);
    void on_lne_Password846_textChanged(const QString& text);
    void on_lne_PasswortWorker846_textChanged(const QString& text);
    void on_cmb_Extension846_currentIndexChanged(int index);

    // The 35QK2 page. The four unit boxes decide which units the wrench offers and the direct
    // unit list shows; at least one stays checked.
    void on_cmb_DefaultUnit35QK2_currentIndexChanged(int index);
    void on_cmb_DirectMeasUnit35QK2_currentIndexChanged(int index);
    void on_spn_PeakDisplayTime35QK2_valueChanged(int value);
    void on_det_CalibrationDate35QK2_dateChanged(const QDate& date);
    void on_spn_AutoPowerSave35QK2_valueChanged(int value);
    void on_spn_AutoShutdown35QK2_valueChanged(int value);
    void on_lne_IdentNumber35QK2_textChanged(const QString& text);
    void on_chk_SaveData35QK2_clicked();
    void on_chk_Vibrator35QK2_clicked();
    void on_chk_Buzzer35QK2_clicked();
    void on_chk_AutoTara35QK2_clicked();
    void on_chk_ZeroForce35QK2_clicked();
    void on_cmb_MeasMode356_currentIndexChanged(int index);
    void on_chk_LiIonBattery35QK2_clicked();
    void on_cmb_AutoTaraRange35QK2_currentIndexChanged(int index);
    void on_chk_DefaultUnitActive_toggled(bool checked);
    void on_chk_AutoPowerSaveTime35QK2_toggled(bool checked);
    void on_chk_AutoShutdown35QK2_toggled(bool checked);
    void on_chk_CalibrationDate35QK2_toggled(bool checked);
    void on_chk_CalibrationLoad35QK2_toggled(bool checked);
    // A new load interval enables its button; the button asks the wrench to restart counting.
    void on_spn_CalibrationLoads35QK2_valueChanged(int value);
    void on_tbtn_SetCalibrationLoadCounter35QK2_clicked();
    void on_chk_SelectNm35QK2_toggled(bool checked);
    void on_chk_SelectInLb35QK2_toggled(bool checked);
    void on_chk_SelectFtLb35QK2_toggled(bool checked);
    void on_chk_SelectmNm35QK2_toggled(bool checked);
    void on_lst_Messages35QK2_itemClicked(QListWidgetItem* item);
    // The 874 wrench pages. Torques take the step of the unit and the wrench's size; angle
    // limits are whole degrees. The unit choice reaches the direct-mode joint at once, also
    // while the page is being filled.
    void on_chk_SaveData874_clicked();
    void on_chk_AutoTara874_clicked();
    void on_lne_Password874_textChanged(const QString& text);
    void on_dspn_Extension874_valueChanged(double value);
    void on_dspn_SnugPoint874_valueChanged(double value);
    void on_cmb_MeasMode874_currentIndexChanged(int index);
    void on_lne_IdentNo874_textChanged(const QString& text);
    void on_lne_IdentNo874_editingFinished();
    void on_chk_Password874_toggled(bool checked);
    void on_cmb_Extension874_currentIndexChanged(int index);
    void on_dspn_TargetTorque874_editingFinished();
    void on_dspn_TorqueEvalUpperLimit874_editingFinished();
    void on_dspn_TorqueEvalLowerLimit874_editingFinished();
    void on_dspn_SnugPoint874_editingFinished();
    void on_dspn_AngleEvalUpperLimit874_editingFinished();
    void on_dspn_AngleEvalLowerLimit874_editingFinished();
    void on_dspn_TorqueEvalUpperLimit874_valueChanged(double value);
    void on_dspn_TorqueEvalLowerLimit874_valueChanged(double value);
    void on_dspn_AngleEvalUpperLimit874_valueChanged(double value);
    void on_dspn_AngleEvalLowerLimit874_valueChanged(double value);
    void on_cmb_MeasurementMode874_currentIndexChanged(int index);
    void on_dspn_TargetTorque874_valueChanged(double value);
    void on_dspn_TargetAngle874_valueChanged(double value);
    void on_cmb_TorqueEvalMode874_currentIndexChanged(int index);
    void on_cmb_AngleEvalMode874_currentIndexChanged(int index);
    void on_cmb_DirectUnit874_currentIndexChanged(int index);

    // The Ravenquill wrench pages. The direct-mode joint always measures torque.
    void on_lne_PasswordRavenquill_textChanged(const QString& text);
    void on_lne_IdentNumberRavenquill_textChanged(const QString& text);
    void on_det_CalibrationDateRavenquill_dateChanged(const QDate& date);
    void on_spn_AutoShutdownRavenquill_valueChanged(int value);
    void on_cmb_MeasurementModeRavenquill_currentIndexChanged(int index);
    void on_cmb_SwitchHeaderRowRavenquill_currentIndexChanged(int index);
    void on_chk_SaveDataRavenquill_clicked();
    void on_chk_ConfirmNokRavenquill_clicked();
    void on_cmb_SequenceEvaluationRavenquill_currentIndexChanged(int index);
    void on_lne_Password_AdjRavenquill_textChanged(const QString& text);
    void on_spn_PrewarningRavenquill_valueChanged(int value);
    void on_chk_CalibrationDateRavenquill_toggled(bool checked);
    void on_chk_CalibrationLoadRavenquill_toggled(bool checked);
    void on_chk_AutoShutdownRavenquill_toggled(bool checked);
    void on_chk_PasswordRavenquill_toggled(bool checked);
    void on_spn_CalibrationLoadsRavenquill_valueChanged(int value);
    void on_tbtn_ResetCalibrationCounterRavenquill_clicked();
    void on_tbtn_LockWrenchRavenquill_clicked(bool checked);
    void on_tbtn_UnlockWrenchRavenquill_clicked(bool checked);
    void on_tbtn_VisibilityMeasurementModeRavenquill_clicked(bool checked);
    void on_tbtn_VisibilityFunctionModeRavenquill_clicked(bool checked);
    void on_tbtn_VisibilityUnitRavenquill_clicked(bool checked);
    void on_tbtn_VisibilityTargetTorqueRavenquill_clicked(bool checked);
    void on_tbtn_VisibilitySnugPointRavenquill_clicked(bool checked);
    void on_tbtn_VisibilityTorqueEvalRavenquill_clicked(bool checked);
    void on_tbtn_MakeAllInvisibleRavenquill_clicked();
    void on_tbtn_MakeAllVisibleRavenquill_clicked();
    void on_lst_MessagesRavenquill_itemClicked(QListWidgetItem* item);
    void on_dspn_TargetTorqueRavenquill_editingFinished();
    void on_dspn_DirectTorqueEvalUpperLimitRavenquill_editingFinished();
    void on_dspn_DirectTorqueEvalLowerLimitRavenquill_editingFinished();
    void on_dspn_DirectTorqueEvalUpperLimitRavenquill_valueChanged(double value);
    void on_dspn_DirectTorqueEvalLowerLimitRavenquill_valueChanged(double value);
    void on_dspn_TargetTorqueRavenquill_valueChanged(double value);
    void on_cmb_DirectUnitRavenquill_currentIndexChanged(int index);
    void on_cmb_TorqueEvalModeRavenquill_currentIndexChanged(int index);

    // The factory reset of the other family pages, and the length of the Ravenquill passwords:
    // the rules every family page shares.
    void on_tbtn_FactoryDefaults846_clicked();
    void on_tbtn_FactoryDefaults35QK2_clicked();
    void on_tbtn_FactoryDefaults874_clicked();
    void on_tbtn_FactoryDefaultsRavenquill_clicked();
    void on_lne_PasswordRavenquill_editingFinished();
    void on_lne_Password_AdjRavenquill_editingFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void initUi();
    // The views on their proxies and models, and the models wired to each other; once, after
    // initUi.
    void connectModels();
    // The views' headers: context-menu requests, column moves and resizes.
    void connectHeaders();
    // Window flags of the dialogs (a title bar without system menu or buttons), the prompt's title.
    void initDialogWindows();
    void hideUnofferedFeatures();
    // Gives the widgets the window explains its own bold green tool tip in the current
    // language; again after every re-translation of the form, which puts the form's back.
    void setToolTips();

    // Steps of the side-menu slots: the buttons' enabled states and styles around the page
    // `current`; `wrenchGrey` says whether the wrench-tab button, when not current, looks unavailable.
    void showPages(int tabsPage, int viewPage);
    void enableSideMenu(QPushButton* current);
    void styleSideMenu(QPushButton* current, bool wrenchGrey);
    // Type code and device type of the connected wrench's record, read under the content lock.
    struct ConnectedDevice {
        int typeCode;
        QXlib::Device_Type deviceType;
    };
    ConnectedDevice connectedDevice();
    // The wrench page on tab `wrenchTab`, for the edit buttons; nothing without a wrench.
    void showWrenchTab(int wrenchTab);

    // One step of displayDirectSettings per direct page, on what it read of the device record.
    struct DirectRecord;
    void displayDirectSettings847(const DirectRecord& record);
    void displayDirectSettings35QK2(const DirectRecord& record);
    void displayDirectSettings846(const DirectRecord& record);
    void displayDirectSettings874(const DirectRecord& record);
    void displayDirectSettingsRavenquill(const DirectRecord& record);
    // The family page of the type code with its settings (255: no wrench), then the models
    // refreshed from the database.
    void displayDeviceData(int typeCode);
    // The results, joint settings and sequences read from the database again (after a read).
    void refreshDatabaseModels();
    // The unsupported-device box.
    void showUnsupportedDevice();
    // The two lines that name an error internally (its code's name, its message).
    static QString internalErrorLines(const QXlib_error& error);
    void createProgressDialog();
    // The parameter page's widgets into the presets, by the page the stack shows.
    void writeWrenchParams();
    // The direct-settings page's widgets into the direct-mode joint.
    void writeDirectJoint();
    // The write-backs before Save: the widgets of one family page into the presets or the
    // direct-mode joint of the device record, each under its own hold of the content lock.
    void writeWrenchParams846();
    void writeDirectJoint846();
    void writeWrenchParams35QK2();
    void writeDirectJoint35QK2();
    // The line edits of the 846 and 35QK2 pages take single-byte characters only; the default
    // units carry their codes.
    void initPage846();
    void initPage35QK2();
    // The 847 and Ravenquill ident fields take single-byte characters only.
    void initFamilyActions();
    // Refills the 35QK2 direct unit list from the four unit boxes; `toggled` stays checked when
    // it was the last one.
    void updateDirectUnits35QK2(QCheckBox* toggled);
    // The 874 and Ravenquill write-backs into the device record.
    void writeWrenchParams874();
    void writeDirectJoint874();
    void writeWrenchParamsRavenquill();
    void writeDirectJointRavenquill();
    // Ravenquill: the single step of the target field, and of the limit fields, by the unit.
    void updateTargetStepRavenquill();
    void updateLimitStepsRavenquill();
    // Steps of the Ravenquill and 874 slots.
    void setAllVisibilityLocksRavenquill(bool locked);
    void updateTorqueResultRavenquill(bool upper);
    void updateTorqueResult874(bool upper);
    void updateAngleResult874(bool upper);
    void applyUnitSteps874(int unitIndex, int deviceType);
    // "major.minor.patch" of the connected wrench's firmware and bootloader.
    QString firmwareVersionText();
    QString bootloaderVersionText();
    // Programs tab steps. How a series of editor runs ended: something stored, nothing
    // stored, or a failure that ended it.
    enum class EditorOutcome { Stored, Nothing, Failed };
    void requestHeaderSave();
    bool prepareFastenerSettingDialog();
    EditorOutcome runFastenerSettingDialog();
    void runSequenceDialogLoop(bool* stored);
    void sortFastenerSettingsByCreationTime();
    void sortSequencesByCreationTime();
    void selectFastenerSettingRow(int row);
    void selectFirstSequence();
    // The store id of the joint setting shown in a row of the joint table.
    uint fastenerSettingIdAtViewRow(int row) const;
    // Model rows of the selected sequences, each once, in selection order.
    QList<int> selectedSequenceRows() const;
    // Data tab: the database id of the result in a row of the results table (0 outside it), and
    // the export of the shown results to a file of the type chosen.
    uint fastenerDataIdAtViewRow(int row) const;
    void exportFastenerData(int fileType);

    // Start tab steps. A change of the wrench image: the settings count as modified and the
    // buttons follow shortly.
    void markWrenchImageChanged();
    // The wrench image's position of the entry a wrench-tree row shows (a step row stands for
    // its entry); -1 for a branch row or a row the tree does not map.
    int wrenchPositionOfRow(const QModelIndex& proxyIndex);
    // Family code of the connected wrench, read under the content lock.
    int connectedFamily();
    // Moves the first selected wrench entry one place up or down.
    void moveSelectedWrenchEntry(bool up);

    // Steps shared by reading the stored layouts and restoring the defaults: applies the six
    // layouts stored under the keys with this suffix, and opens the start tab's branch rows.
    // Layouts the program fitted itself are left to fitColumnLayouts.
    void applyStoredLayouts(const char* suffix);
    void expandBranchRows();

    // The six column layouts, in the order of their keys.
    enum ColumnLayout {
        kResultsLayout,
        kJointsLayout,
        kSequencesLayout,
        kStartTabDbLayout,
        kStartTabWrenchLayout,
        kStepsLayout,
        kColumnLayoutCount
    };
    // The header whose state a layout is.
    QHeaderView* layoutHeader(int layout) const;
    // True when the stored layout under this suffix is one the program fitted, not one the user
    // made: the program stores the layout it fits beside it.
    bool storedLayoutIsFitted(int layout, const char* suffix) const;
    // Fits the columns of the layouts the program keeps fitted (fittedLayouts) to their headers
    // and contents and stores what changed. The results table is left out unless asked for:
    // its many rows are measured only when they or the columns changed.
    void fitColumnLayouts(bool withResults);
    // Stores one fitted layout as the current one, as the program's own, and as the default
    // when the default is the program's too.
    void storeFittedLayout(int layout);
    // After a fit: the layout's header state becomes the program's, stored when it changed.
    void keepFittedLayout(int layout);
    // Rows shown changed: unless the user changed the layout meanwhile, <fit> sizes its columns
    // again and the result is kept as the program's layout.
    template <typename Fit>
    void refitProgramLayout(int layout, const Fit& fit);
    // A tree whose user opened or closed a branch (a start tree, the sequences tree): its columns
    // fit the rows now shown, while its layout is the program's.
    void fitOpenedRows(int layout);
    // The sequence editor's steps changed: once the editor is done changing them, the step
    // table's columns fit them, while its layout is the program's.
    void requestStepColumnsFit();
    void fitStepColumns();
    // Called before a layout is stored: a layout the user changed since the program fitted it
    // is the user's from then on.
    void noteUserLayoutChange(int layout);
    // The column-size slots' common part: stores the layout of a view whose column was resized.
    void storeResizedLayout(int layout);
    // The common part of the three tree menus' handlers; saveLayout stores the tree's layout.
    void treeViewContextMenuHandler(QTreeView* tree, void (app_Quelvix::*saveLayout)(), QAction* action);

    // Wrench pages, rules shared by every family.
    // Marks the settings modified even while a display fills the page (the NOK and overload boxes).
    void markWrenchSettingChangedAlways();
    // The factory-default action of every family's button: asks, and on "Ja" resets the wrench.
    void resetWrenchToFactoryDefaults();
    // A wrench password is empty or has exactly 4 characters; anything else is refused with a box
    // and the field gets the focus back. Both fields' signals are blocked meanwhile.
    void checkPasswordLength(QLineEdit* edited, QLineEdit* sibling);
    // A display item's lock button: locked (checked) hides the item's bits on the wrench.
    void setVisibilityLock(QToolButton* button, std::initializer_list<int> bits, bool locked);
    // Clears all 21 visibility bits before the locks are set one by one.
    void clearAllDisplayItems();
    // Locks or unlocks the wrench at once; the clicked button stays pressed, the other is released.
    void sendWrenchLock(QToolButton* clicked, QToolButton* other, bool lock);
    // The 847 page: all nine display locks set to one state; the result label of one limit.
    void setAllVisibilityLocks847(bool locked);
    void showTorqueLimitResult847(double value, bool upper);
    void showAngleLimitResult847(double value, bool upper);
    // Data tab: the end of every filter change; the proxy filters anew and the results table
    // gets its stored layout back.
    void finishDataFilterChange();

    Ui_MainWindow* ui;
    // The form's content inside a scroll area, for screens smaller than the form.
    ScreenFit screenFit;
    QXlib::QuelvStateMachine stateMachine;

    QString manualFileName;
    int languageIndex = 0;
    bool suppressChangeTracking = false;
    bool wrenchSettingsModified = false;
    bool headerSavePending = false;
    bool readCompleteShown = false;
    // The box that the window does not support the connected wrench was shown for this
    // connection (a wrench written back after its read completes a second read).
    bool unsupportedDeviceReported = false;
    bool factoryResetPending = false;
    bool constructionComplete = false;
    bool languageSwitchInProgress = false;
    int searchColumn = 0;

    // Prints the results table; exports and imports tables.
    hlp_QXprinter printer;
    FileIO fileIO;

    // The program settings window, and the holder of the program settings the window reads.
    dlg_QuelvixSettings settingsDialog;
    // The sequence editor and the joint-setting editor.
    dlg_SequenceCreation sequenceDialog;
    // The earlier versions of a sequence and of a joint setting.
    dlg_SequenceHistory sequenceHistoryDialog;
    dlg_FastenerSettingHistory fastenerSettingHistoryDialog;
    dlg_FastenerSettingCreation fastenerSettingDialog;
    // The other dialogs, windows of their own (no parent).
    dlg_Statistik statisticsDialog;
    dlg_AssemblyObject assemblyObjectDialog;
    // The reading and writing progress; a child of the window, made by the first set-up. While
    // it is up the window takes no input, yet can be closed.
    QProgressDialog* progressDialog = nullptr;
    // Reading-progress reports since the last Reload, Save or connection.
    int readProgressCount = 0;

    // The database records and the results, each behind the proxy its view shows.
    mdl_Sequences sequencesModel;
    mdl_FastenerData fastenerDataModel;
    mdl_FastenerSettings fastenerSettingsModel;
    mdl_StartTabDbView startTabDbModel;
    mdl_StartTabWrenchView startTabWrenchModel;
    FastenerDataProxy fastenerDataProxy;
    FastenerSettingsProxy fastenerSettingsProxy;
    mdl_TreeViewFilterProxy sequencesTreeProxy;
    mdl_TreeViewFilterProxy startTabDbTreeProxy;
    mdl_TreeViewFilterProxy startTabWrenchTreeProxy;

    // The views' context menus, without parent; each rebuild replaces them.
    hlp_ContextMenu* fastenerDataViewContextMenu = nullptr;
    hlp_ContextMenu* fastenerSettingsViewContextMenu = nullptr;
    hlp_ContextMenu* sequencesViewContextMenu = nullptr;
    hlp_ContextMenu* startTabDbViewContextMenu = nullptr;
    hlp_ContextMenu* startTabWrenchViewContextMenu = nullptr;
    // True until the stored layouts are on the views: at the start, and from the moment a model
    // starts rebuilding its columns until its new contents are announced. The views' column
    // changes meanwhile come from the rebuild, not from the user, and would overwrite the stored
    // layouts that are about to be put back, so they are not stored.
    bool headerLayoutsPending = true;
    // Per layout, the header state the program fitted last while the layout is the program's
    // own; empty once the user made the layout (or it came from the store as the user's).
    std::array<QByteArray, kColumnLayoutCount> fittedLayouts;
    // True while the program fits columns: the headers' resize reports are not the user's, and
    // the fit is stored once it is done.
    bool programSetsColumns = false;
    // The results' row count and column texts when the program last fitted their columns.
    int resultsFittedRows = -1;
    QStringList resultsFittedHeaders;
    // True while the program opens the start trees' branch rows: the fit follows anyway.
    bool programOpensRows = false;
    // A fit of the sequence editor's step columns waits for the event loop.
    bool stepColumnsFitPending = false;

    QTranslator translator;

    // The connection panel (a child of the window) and the Channel Manager button (owned by
    // the form's layout) come with the first set-up; the controller (a child) after the show.
    appConnectManager* connectManager = nullptr;
    QToolButton* channelManagerButton = nullptr;
    app::ConnectionsController* connectionsController = nullptr;
    bool connected = false;
    app::ConnectionState connectionState = app::Disconnected;

    bool databaseOpen = false;

    // The keystroke profiles of the database; made on the first use of the keystroke transfer.
    QSharedPointer<VirtualKeyboardProfilesDbGateway> profilesGateway;

    // The wrench messages: their names per page (847, 35QK2, Ravenquill) by code, and the
    // window's copy of the connected wrench's message states.
    QMap<int, QString> messageNames847;
    QMap<int, QString> messageNames35QK2;
    QMap<int, QString> messageNamesRavenquill;
    std::map<int, QXlib::QXlib_Messages::Entry> wrenchMessages;

    // The tests reach the members that no widget shows (models, editors, file access) here.
    friend struct app_QuelvixTestAccess;
};

// Unit names by unit code, in the current language, into the process-wide map.
void createUnitNames();
// The translated names of the result columns 0 to 21 into the process-wide map.
void createFastenerDataColumnNames();
// Appends one entry per unit code: the unit's name as text, the code as item data. A code
// without a name gets an empty text (and an empty name in the map).
void fillUnitCombo(const QList<int>& units, QComboBox* combo);
// Whether a tolerance list offers the window evaluation ("Fenster", item data 3).
bool hasWindowEntry(QComboBox* combo);

// A live result in the keystroke library's reading record: torques and angles in their units,
// the unit and the result as the user reads them.
VirtualKeyboard::WrenchData toWrenchData(const QXlib::QXlib_LastResult& result);

// The source revision the build was made from, as updateWindowTitle shortened it.
extern std::string sourceRevision;

// The value minus what is left over when it is divided by the step.
int roundDownToMultiple(int value, int step);

// What the wrench pages write into the device record.
// The value rounded half away from zero: 0.5 added to a positive and -0.5 to a non-positive
// value, then truncated.
int roundHalfAwayFromZero(double value);
// A tolerance in tenths from its spin value: in window mode (code 3) the distance of the limit
// from the target (limit minus target for the upper, target minus limit for the lower one),
// otherwise the value itself.
int toleranceTenths(int toleranceFun, double limit, double target, bool upper);
// The tolerance a result label shows for a spin value: a percentage of the target (code 1), the
// distance from the target (window, code 3), or the value itself.
double shownTolerance(int toleranceFun, double value, double target, bool upper);
