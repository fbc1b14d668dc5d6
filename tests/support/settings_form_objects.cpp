/*
 * Lists, page by page, the named objects of the settings form, each as an object name with its Qt
 * class name. Every table function builds its vector once, as a function-local static, and returns
 * a reference to it. allObjects concatenates the tables in a fixed order: the frame, the general
 * page, then pages 2 to 6. Names are kept exactly as written, including unusual ones.
 */
#include "support/settings_form_objects.h"

namespace testsupport {
namespace settingsform {

// The window frame: the central widget, the tab buttons separated by lines, the stacked widget
// holding the pages, the Accept and Reject buttons, and the button group btn_grp_LogOutput.
const std::vector<FormObject>& frameObjects() {
    // A function-local static is initialised on the first call, only once even when threads call
    // together, and lives until the program ends, so the returned reference never dangles.
    static const std::vector<FormObject> objects = {
        {"centralwidget", "QWidget"},
        {"gridLayout_26", "QGridLayout"},
        {"wdt_SettingsTabs", "QWidget"},
        {"gridLayout_6", "QGridLayout"},
        {"line_6", "QFrame"},
        {"btn_GeneralSettings", "QPushButton"},
        {"line", "QFrame"},
        {"btn_FlexibleWorkflow", "QPushButton"},
        {"line_2", "QFrame"},
        {"btn_SafeWorkflow1", "QPushButton"},
        {"line_3", "QFrame"},
        {"btn_SafeWorkflow2", "QPushButton"},
        {"line_4", "QFrame"},
        {"line_5", "QFrame"},
        {"stk_SettingsTabs", "QStackedWidget"},
        {"horizontalLayout", "QHBoxLayout"},
        {"btn_Accept", "QPushButton"},
        {"btn_Reject", "QPushButton"},
        {"btn_grp_LogOutput", "QButtonGroup"},
    };
    // btn_Accept, btn_Reject and btn_grp_LogOutput are the entries here that have slots in
    // SettingsFormHarness. The group is listed with the frame, although its radio buttons
    // rb_CommLogOnly and rb_FullLog appear in the general page's table.
    return objects;
}

// The general page: version and database information, option check boxes, language buttons,
// default tolerances with their reset buttons, the Bluetooth port and the log output choice.
const std::vector<FormObject>& generalPageObjects() {
    // The language buttons include tbtn_SetProgramLanguageRussian and
    // tbtn_SetProgramLanguageChinese, for which SettingsFormHarness declares no slot; the other
    // seven language buttons have one.
    static const std::vector<FormObject> objects = {
        {"page", "QWidget"},
        {"gridLayout_23", "QGridLayout"},
        // Version information.
        {"grp_VersionInfo", "QGroupBox"},
        {"lbl_ProgramVersionText", "QLabel"},
        {"lbl_ProgramVersion", "QLabel"},
        {"lbl_ProgramRevisionText", "QLabel"},
        {"lbl_ProgramRevision", "QLabel"},
        // Database.
        {"grp_DataBase", "QGroupBox"},
        {"gridLayout_3", "QGridLayout"},
        {"lbl_DatabaseRevisionText", "QLabel"},
        {"lbl_DatabaseRevision", "QLabel"},
        {"lbl_DatabasePathText", "QLabel"},
        {"lbl_DatabasePath", "QLabel"},
        {"tbtn_OpenDatabasePath", "QToolButton"},
        // Options.
        {"grp_Settings", "QGroupBox"},
        {"gridLayout", "QGridLayout"},
        {"chk_ConfirmDeleteData", "QCheckBox"},
        {"chk_StartMaximized", "QCheckBox"},
        {"chk_HideIDColumInTablesData", "QCheckBox"},
        {"chk_DeleteDataFromWrench", "QCheckBox"},
        {"chk_HideIDColumInTablesStart", "QCheckBox"},
        {"chk_EnableAssemblyData", "QCheckBox"},
        {"chk_ImportUnusedFasteners", "QCheckBox"},
        {"chk_AutoExport", "QCheckBox"},
        {"chk_ShowImportDialog", "QCheckBox"},
        // Program language.
        {"grp_ProgramLanguage", "QGroupBox"},
        {"horizontalLayout_2", "QHBoxLayout"},
        {"tbtn_SetProgramLanguageGerman", "QToolButton"},
        {"tbtn_SetProgramLanguagePolish", "QToolButton"},
        {"tbtn_SetProgramLanguageEnglish", "QToolButton"},
        {"tbtn_SetProgramLanguageRussian", "QToolButton"},
        {"tbtn_SetProgramLanguageFrench", "QToolButton"},
        {"tbtn_SetProgramLanguageChinese", "QToolButton"},
        {"tbtn_SetProgramLanguageSpanish", "QToolButton"},
        {"tbtn_SetProgramLanguageItalian", "QToolButton"},
        {"tbtn_SetProgramLanguageDutch", "QToolButton"},
        // Default tolerances.
        {"grp_DefaultTolerances", "QGroupBox"},
        {"gridLayout_4", "QGridLayout"},
        {"lbl_Spacer", "QLabel"},
        {"lbl_DefaultTolTorqueText", "QLabel"},
        {"lbl_DefaultTorqueAngleText", "QLabel"},
        {"lbl_DefaultTolUpperLimit", "QLabel"},
        {"horizontalLayout_4", "QHBoxLayout"},
        {"spn_TorqueDefaultTolUpperLimit", "QSpinBox"},
        {"tbtn_ResetTorqueTolUpperLimit", "QToolButton"},
        {"horizontalLayout_6", "QHBoxLayout"},
        {"spn_AngleDefaultTolUpperLimit", "QSpinBox"},
        {"tbtn_ResetAngleTolUpperLimit", "QToolButton"},
        {"lbl_DefaultTolLowerTol", "QLabel"},
        {"horizontalLayout_5", "QHBoxLayout"},
        {"spn_TorqueDefaultTolLowerLimit", "QSpinBox"},
        {"tbtn_ResetTorqueTolLowerLimit", "QToolButton"},
        {"horizontalLayout_7", "QHBoxLayout"},
        {"spn_AngleDefaultTolLowerLimit", "QSpinBox"},
        {"tbtn_ResetAngleTolLowerLimit", "QToolButton"},
        // Bluetooth manager.
        {"grp_Bt_Manager", "QGroupBox"},
        {"horizontalLayout_3", "QHBoxLayout"},
        {"lbl_Bt_COM_Port", "QLabel"},
        {"spn_Bt_COM_Port", "QSpinBox"},
        // Log output.
        {"grp_LogOutput", "QGroupBox"},
        {"horizontalLayout_8", "QHBoxLayout"},
        {"rb_CommLogOnly", "QRadioButton"},
        {"rb_FullLog", "QRadioButton"},
    };
    // Besides the language buttons, the entries with harness slots are tbtn_OpenDatabasePath, the
    // four tolerance reset buttons, chk_AutoExport, chk_ShowImportDialog and grp_LogOutput.
    return objects;
}

// Page 2: workflow options, the export configuration radio buttons, the automatic file export with
// its file-name building buttons, and the import dialog with four rows of label and user text.
const std::vector<FormObject>& page2Objects() {
    // The import dialog rows repeat the pattern chk_UseLabelN, lne_LabelTextN, tbtn_EditUserTextN,
    // lne_UserTextN for N from 1 to 4.
    static const std::vector<FormObject> objects = {
        {"page_2", "QWidget"},
        {"groupBox", "QGroupBox"},
        {"gridLayout_9", "QGridLayout"},
        {"chk_FlexibleWorkflowActivation", "QCheckBox"},
        {"chk_NoImportDialog", "QCheckBox"},
        {"chk_GeneratePrintout", "QCheckBox"},
        {"grp_ExportConfiguration", "QGroupBox"},
        {"gridLayout_12", "QGridLayout"},
        {"rad_CreateOnlyOneCsv", "QRadioButton"},
        {"rad_CreateNewCsvForEachSeq", "QRadioButton"},
        {"rad_CreateNewCsvForDifferentSequences", "QRadioButton"},
        // Automatic export.
        {"grp_FileExportConfig", "QGroupBox"},
        {"gridLayout_30", "QGridLayout"},
        {"label", "QLabel"},
        {"btn_Configure", "QPushButton"},
        {"rad_CreateCsv", "QRadioButton"},
        {"rad_CreateOds", "QRadioButton"},
        {"rad_CreateXls", "QRadioButton"},
        {"rad_CreateXlsx", "QRadioButton"},
        {"lbl_CsvExportPathFlexibleCaption", "QLabel"},
        {"lne_AutoExportPath", "QLineEdit"},
        {"tbtn_FlexibleOpenExportPath", "QToolButton"},
        {"lbl_CsvExportFileNameFlexibleCaption", "QLabel"},
        {"lne_AutoExportFileName", "QLineEdit"},
        {"tbtn_FlexibleClearFileName", "QToolButton"},
        {"tbtn_SetSN", "QToolButton"},
        {"tbtn_SetTimestamp", "QToolButton"},
        {"tbtn_SetUserInput1", "QToolButton"},
        {"tbtn_SetUserInput2", "QToolButton"},
        {"tbtn_SetUserInput3", "QToolButton"},
        {"tbtn_SetUserInput4", "QToolButton"},
        // Import dialog.
        {"grp_ImportDialogConfig", "QGroupBox"},
        {"gridLayout_31", "QGridLayout"},
        {"lbl_ImportInfo1", "QLabel"},
        {"lbl_ImportInfo2", "QLabel"},
        {"chk_UseLabel1", "QCheckBox"},
        {"lne_LabelText1", "QLineEdit"},
        {"tbtn_EditUserText1", "QToolButton"},
        {"lne_UserText1", "QLineEdit"},
        {"chk_UseLabel2", "QCheckBox"},
        {"lne_LabelText2", "QLineEdit"},
        {"tbtn_EditUserText2", "QToolButton"},
        {"lne_UserText2", "QLineEdit"},
        {"chk_UseLabel3", "QCheckBox"},
        {"lne_LabelText3", "QLineEdit"},
        {"tbtn_EditUserText3", "QToolButton"},
        {"lne_UserText3", "QLineEdit"},
        {"chk_UseLabel4", "QCheckBox"},
        {"lne_LabelText4", "QLineEdit"},
        {"tbtn_EditUserText4", "QToolButton"},
        {"lne_UserText4", "QLineEdit"},
    };
    // Harness slots exist for btn_Configure; rad_CreateCsv, rad_CreateOds, rad_CreateXls and
    // rad_CreateXlsx; lne_AutoExportFileName; every tbtn_Set and tbtn_Flexible button; and
    // chk_UseLabelN, tbtn_EditUserTextN and lne_UserTextN. The lne_LabelTextN lines,
    // rad_CreateOnlyOneCsv and its two siblings have none.
    return objects;
}

// Page 3: terminal setup, infrastructure definitions with their combo boxes, process steps and
// production cells. Each of the last three sections ends in New, Edit and Delete buttons and a
// table view.
const std::vector<FormObject>& page3Objects() {
    // No object on this page has a slot in SettingsFormHarness, so the harness counts none of
    // these widgets' signals.
    static const std::vector<FormObject> objects = {
        {"page_3", "QWidget"},
        {"gridLayout_21", "QGridLayout"},
        // Terminal.
        {"grp_TerminalSetup", "QGroupBox"},
        {"lbl_TerminalNameCaption", "QLabel"},
        {"lne_TerminalName", "QLineEdit"},
        {"tbtn_WindowsUserName", "QToolButton"},
        {"lbl_TerminalMacCaption", "QLabel"},
        {"lne_TerminalMac", "QLineEdit"},
        {"chk_ThisPc", "QCheckBox"},
        // Infrastructure.
        {"grp_InfrastructureSetup", "QGroupBox"},
        {"lbl_InfrastructureName", "QLabel"},
        {"lne_InfrastructureName", "QLineEdit"},
        {"lbl_WrenchTypeCaption", "QLabel"},
        {"cmb_WrenchType", "QComboBox"},
        {"lbl_SerialNumberCaption", "QLabel"},
        {"cmb_SerialNumber", "QComboBox"},
        {"lbl_ProductionCellCaption", "QLabel"},
        {"cmb_ProductionCell", "QComboBox"},
        {"lbl_SequenceProgressCaption", "QLabel"},
        {"cmb_SaveSequenceProgress", "QComboBox"},
        {"lbl_WrenchLockMode", "QLabel"},
        {"cmb_WrenchLockMode", "QComboBox"},
        {"lbl_SequenceCorrection", "QLabel"},
        {"cmb_SequenceCorrection", "QComboBox"},
        {"lbl_CalibrationLock", "QLabel"},
        {"cmb_CalibrationLock", "QComboBox"},
        {"lbl_SequenceEvaluation", "QLabel"},
        {"cmb_SequenceEvaluation", "QComboBox"},
        {"tbtn_NewInfrastructure", "QToolButton"},
        {"tbtn_EditInfrastructure", "QToolButton"},
        {"tbtn_DeleteInfrastructure", "QToolButton"},
        {"tbl_Infrastructures", "QTableView"},
        // Process step.
        {"grp_ProcessSetup", "QGroupBox"},
        {"lbl_ProcessNameCaption", "QLabel"},
        {"lne_ProcessName", "QLineEdit"},
        {"lbl_SequenceCaption", "QLabel"},
        {"cmb_Sequence", "QComboBox"},
        {"label_4", "QLabel"},
        {"cmb_Infrastructure", "QComboBox"},
        {"tbtn_NewProcess", "QToolButton"},
        {"tbtn_EditProcess", "QToolButton"},
        {"tbtn_DeleteProcess", "QToolButton"},
        {"tbl_ProcessSteps", "QTableView"},
        // Production cells.
        {"grp_CellSetup", "QGroupBox"},
        {"lbl_CellNameCaption", "QLabel"},
        {"lne_CellName", "QLineEdit"},
        {"tbtn_NewCell", "QToolButton"},
        {"tbtn_EditCell", "QToolButton"},
        {"tbtn_DeleteCell", "QToolButton"},
        {"tbl_Cells", "QTableView"},
    };
    // Each combo box follows its caption label, for example lbl_WrenchTypeCaption before
    // cmb_WrenchType; label_4 stands before cmb_Infrastructure in the same way.
    return objects;
}

// Page 4: a second import-dialog group with six label texts, a second export group with its
// file-name buttons, and a group with an update cycle and a last-update display.
const std::vector<FormObject>& page4Objects() {
    // Check boxes, edit buttons and user-text lines are listed here only for numbers 3 to 6, while
    // the label texts run from 1 to 6.
    static const std::vector<FormObject> objects = {
        {"page_4", "QWidget"},
        {"gridLayout_20", "QGridLayout"},
        // Second import-dialog group.
        {"groupBox_2", "QGroupBox"},
        {"lbl_LabelInfo1Safe", "QLabel"},
        {"lbl_LabelInfo2Safe", "QLabel"},
        {"lne_LabelTextSafe1", "QLineEdit"},
        {"lne_LabelTextSafe2", "QLineEdit"},
        {"lne_LabelTextSafe3", "QLineEdit"},
        {"lne_LabelTextSafe4", "QLineEdit"},
        {"lne_LabelTextSafe5", "QLineEdit"},
        {"lne_LabelTextSafe6", "QLineEdit"},
        {"UseLabel3Safe", "QCheckBox"},
        {"chk_UseLabel4Safe", "QCheckBox"},
        {"chk_UseLabel5Safe", "QCheckBox"},
        {"chk_UseLabel6Safe", "QCheckBox"},
        {"tbtn_EditUserTextSafe3", "QToolButton"},
        {"tbtn_EditUserTextSafe4", "QToolButton"},
        {"tbtn_EditUserTextSafe5", "QToolButton"},
        {"tbtn_EditUserTextSafe6", "QToolButton"},
        {"lne_UserTextSafe3", "QLineEdit"},
        {"lne_UserTextSafe4", "QLineEdit"},
        {"lne_UserTextSafe5", "QLineEdit"},
        {"lne_UserTextSafe6", "QLineEdit"},
        {"lbl_LabelImportSafeInfo", "QLabel"},
        // Second export group.
        {"groupBox_4", "QGroupBox"},
        {"chk_GenerateCsvSafe", "QCheckBox"},
        {"lbl_CsvExportPathSafeCaption", "QLabel"},
        {"lne_ExportPathSafe", "QLineEdit"},
        {"tbtn_OpenExportPathSafe", "QToolButton"},
        {"lbl_CsvExportFileNameCaptionSafe", "QLabel"},
        {"lne_ExportFileNameSafe", "QLineEdit"},
        {"tbtn_ClearFileNameSafe", "QToolButton"},
        {"tbtn_SetSNSafe", "QToolButton"},
        {"tbtn_SetFastSetNoSafe", "QToolButton"},
        {"tbtn_SetTimestampSafe", "QToolButton"},
        {"tbtn_SafeSetUserInput1", "QToolButton"},
        {"tbtn_SafeSetUserInput2", "QToolButton"},
        {"tbtn_SafeSetUserInput3", "QToolButton"},
        {"tbtn_SafeSetUserInput4", "QToolButton"},
        {"tbtn_SafeSetUserInput5", "QToolButton"},
        {"tbtn_SafeSetUserInput6", "QToolButton"},
        {"label_3lbl_ExportConfigInfoSafe", "QLabel"},
        // Kiosk mode.
        {"groupBox_3", "QGroupBox"},
        {"lbl_UpdateCycleCaption", "QLabel"},
        {"spn_UpdateCycle", "QSpinBox"},
        {"tbtn_UpdateLocalDb", "QToolButton"},
        {"lbl_LastUpdateCaption", "QLabel"},
        {"lbl_LastUpdate", "QLabel"},
    };
    // None of these objects has a slot in SettingsFormHarness.
    return objects;
}

// Page 5 holds only the page widget and its grid layout.
const std::vector<FormObject>& page5Objects() {
    static const std::vector<FormObject> objects = {
        {"page_5", "QWidget"},
        {"gridLayout_33", "QGridLayout"},
    };
    return objects;
}

// Page 6: the workflow choice, the remote database connection, and the radio connection with its
// port and three timeouts, each timeout beside a reset button.
const std::vector<FormObject>& page6Objects() {
    // The radio buttons rad_NoWorkflows, rad_FlexibleWorkflow and rad_SafeWorkflow are listed
    // under grp_WorkflowsUsed and its layout gridLayout_7.
    static const std::vector<FormObject> objects = {
        {"page_6", "QWidget"},
        {"grp_WorkflowsUsed", "QGroupBox"},
        {"gridLayout_7", "QGridLayout"},
        {"rad_NoWorkflows", "QRadioButton"},
        {"rad_FlexibleWorkflow", "QRadioButton"},
        {"rad_SafeWorkflow", "QRadioButton"},
        {"lbl_WorkflowsUsedInfo", "QLabel"},
        {"grp_RemoteDatabase", "QGroupBox"},
        {"gridLayout_8", "QGridLayout"},
        {"lbl_RemoteDatabasePathText", "QLabel"},
        {"lne_RemoteDatabasePath", "QLineEdit"},
        {"tbtn_OpenRemoteDatabasePath", "QToolButton"},
        {"btn_ConnectToRemoteDatabase", "QPushButton"},
        {"chk_ConnectOnStartToRemoteDb", "QCheckBox"},
        {"lbl_RemoteDatabaseInfo", "QLabel"},
        // Radio connection.
        {"grp_RadioControl", "QGroupBox"},
        {"gridLayout_5", "QGridLayout"},
        {"chk_ActivateRadio", "QCheckBox"},
        {"chk_ConnectOnStart", "QCheckBox"},
        {"lbl_ComPort", "QLabel"},
        {"spn_ComPort", "QSpinBox"},
        {"lbl_ResponseTimeout", "QLabel"},
        {"spn_ResponseTimeout", "QSpinBox"},
        {"tbtn_ResetResonseTimeout", "QToolButton"},
        {"lbl_BaseTimeout", "QLabel"},
        {"spn_BaseTimeout", "QSpinBox"},
        {"tbtn_ResetBaseTimeout", "QToolButton"},
        {"lbl_NodeTimeout", "QLabel"},
        {"spn_NodeTimeout", "QSpinBox"},
        {"tbtn_ResetNodeTimeout", "QToolButton"},
    };
    // As on pages 3 to 5, SettingsFormHarness declares no slot for any object here.
    return objects;
}

// Concatenates all tables into a new vector on each call: the frame first, then the general page
// and pages 2 to 6, each in its own order. Nothing is sorted or de-duplicated.
std::vector<FormObject> allObjects() {
    std::vector<FormObject> all;
    // Each entry is the address of a static table, so no vector is copied until insert.
    for (const auto* table : {&frameObjects(), &generalPageObjects(), &page2Objects(), &page3Objects(),
                              &page4Objects(), &page5Objects(), &page6Objects()}) {
        all.insert(all.end(), table->begin(), table->end());
    }
    // The caller owns the returned copy; changing it leaves the static tables untouched.
    return all;
}

}  // namespace settingsform
}  // namespace testsupport
