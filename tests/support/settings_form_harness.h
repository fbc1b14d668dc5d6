#pragma once
// A window for tests of the program settings form: it declares the slots that the settings
// window binds by name (on_<object>_<signal>, with the arguments the real window takes) and
// counts every call with its arguments. It does nothing else: a reset button's slot sets no
// spin box here.
//
// Call Ui_dlg_QuelvixSettings::setupUi on it. A slot declared here whose object or signal the
// form lacks makes connectSlotsByName warn, which FormWarningGuard turns into a failure.

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QVariantList>

namespace testsupport {

class SettingsFormHarness : public QMainWindow {
    Q_OBJECT

public:
    explicit SettingsFormHarness(QWidget* parent = nullptr);

    // Calls of the slot with this name since construction or the last reset().
    int calls(const QString& slot) const;
    // All calls of all slots.
    int totalCalls() const;
    // The arguments of the slot's last call (empty for a slot that takes none).
    QVariantList lastArguments(const QString& slot) const;
    void reset();

private slots:
    // The window's buttons and the database folder.
    void on_btn_Accept_clicked();
    void on_btn_Reject_clicked();
    void on_tbtn_OpenDatabasePath_clicked();

    // Default tolerances.
    void on_tbtn_ResetTorqueTolUpperLimit_clicked();
    void on_tbtn_ResetTorqueTolLowerLimit_clicked();
    void on_tbtn_ResetAngleTolUpperLimit_clicked();
    void on_tbtn_ResetAngleTolLowerLimit_clicked();

    // Program language.
    void on_tbtn_SetProgramLanguageGerman_clicked();
    void on_tbtn_SetProgramLanguageEnglish_clicked();
    void on_tbtn_SetProgramLanguageFrench_clicked();
    void on_tbtn_SetProgramLanguageSpanish_clicked();
    void on_tbtn_SetProgramLanguageItalian_clicked();
    void on_tbtn_SetProgramLanguagePolish_clicked();
    void on_tbtn_SetProgramLanguageDutch_clicked();

    // Log output.
    void on_grp_LogOutput_toggled(bool on);
    void on_btn_grp_LogOutput_idToggled(int id, bool checked);

    // Automatic export.
    void on_chk_AutoExport_toggled(bool checked);
    void on_rad_CreateCsv_toggled(bool checked);
    void on_rad_CreateOds_toggled(bool checked);
    void on_rad_CreateXls_toggled(bool checked);
    void on_rad_CreateXlsx_toggled(bool checked);
    void on_lne_AutoExportFileName_textChanged(const QString& text);
    void on_lne_AutoExportFileName_editingFinished();
    void on_tbtn_SetSN_clicked();
    void on_tbtn_SetTimestamp_clicked();
    void on_tbtn_SetUserInput1_clicked();
    void on_tbtn_SetUserInput2_clicked();
    void on_tbtn_SetUserInput3_clicked();
    void on_tbtn_SetUserInput4_clicked();
    void on_tbtn_FlexibleClearFileName_clicked();
    void on_tbtn_FlexibleOpenExportPath_clicked();
    void on_btn_Configure_clicked();

    // Import dialog.
    void on_chk_ShowImportDialog_toggled(bool checked);
    void on_chk_UseLabel1_toggled(bool checked);
    void on_chk_UseLabel2_toggled(bool checked);
    void on_chk_UseLabel3_toggled(bool checked);
    void on_chk_UseLabel4_toggled(bool checked);
    void on_tbtn_EditUserText1_toggled(bool checked);
    void on_tbtn_EditUserText2_toggled(bool checked);
    void on_tbtn_EditUserText3_toggled(bool checked);
    void on_tbtn_EditUserText4_toggled(bool checked);
    void on_lne_UserText1_textChanged(const QString& text);
    void on_lne_UserText2_textChanged(const QString& text);
    void on_lne_UserText3_textChanged(const QString& text);
    void on_lne_UserText4_textChanged(const QString& text);

private:
    void record(const char* slot, const QVariantList& arguments = {});

    QHash<QString, int> calls_;
    QHash<QString, QVariantList> lastArguments_;
};

}  // namespace testsupport
