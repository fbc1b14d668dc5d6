#pragma once
// A main window for tests of the main window form: it declares the slots that the form's
// connection by name binds (on_<object>_<signal>, with the argument kinds the real window
// uses) and counts every call with its arguments, so a test sees which widget reached which
// slot. It does nothing else: a tab button's slot switches no page here.
//
// Call Ui_MainWindow::setupUi on it. A slot declared here whose object or signal the form
// lacks makes connectSlotsByName warn, which FormWarningGuard turns into a failure.

#include <QDate>
#include <QHash>
#include <QMainWindow>
#include <QModelIndex>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QListWidgetItem;

namespace testsupport {

class FormHarness : public QMainWindow {
    Q_OBJECT

public:
    explicit FormHarness(QWidget* parent = nullptr);

    // Calls of the slot with this name since construction or the last reset().
    int calls(const QString& slot) const;
    // All calls of all slots.
    int totalCalls() const;
    // The slots called since construction or the last reset(), sorted by name.
    QStringList calledSlots() const;
    // The arguments of the slot's last call (empty for a slot that takes none).
    QVariantList lastArguments(const QString& slot) const;
    void reset();

private slots:
    // Tab buttons and tool bar.
    void on_btn_StartTab_clicked();
    void on_btn_WrenchTab_clicked();
    void on_btn_ProgramsTab_clicked();
    void on_btn_DataTab_clicked();
    void on_btn_Workflows_clicked();
    void on_btn_LiveMode_clicked();
    void on_tbtn_ProgramSettings_clicked();
    void on_tbtn_RadioConfig_clicked();
    void on_tbtn_Help_clicked();

    // Left column.
    void on_tbtn_EditWrenchParams_clicked();
    void on_tbtn_EditDirectSettings_clicked();
    void on_tbtn_EditCalibration_clicked();
    void on_tbtn_EditMessages_clicked();
    void on_tbtn_Reload_clicked();
    void on_tbtn_Save_clicked();

    // Start page.
    void on_tbtn_CopyFromDBToWrench_clicked();
    void on_tbtn_CopyFromWrenchToDB_clicked();
    void on_tbtn_MoveUpInWrench_clicked();
    void on_tbtn_MoveDownInWrench_clicked();
    void on_tbtn_UpdateOldVersionsInWrench_clicked();
    void on_tbtn_DeleteFromWrench_clicked();
    void on_tre_SequencesAndFastenersInDB_clicked(const QModelIndex& index);
    void on_tre_SequencesAndFastenersInDB_doubleClicked(const QModelIndex& index);
    void on_tre_SequencesAndFastenersInDB_customContextMenuRequested(const QPoint& pos);
    void on_tre_WrenchSequencesAndFasteners_clicked(const QModelIndex& index);
    void on_tre_WrenchSequencesAndFasteners_doubleClicked();
    void on_tre_WrenchSequencesAndFasteners_customContextMenuRequested(const QPoint& pos);

    // Programs page.
    void on_tbtn_NewFastenerSetting_clicked();
    void on_tbtn_EditFastenerSetting_clicked();
    void on_tbtn_CopyFastenerSetting_clicked();
    void on_tbtn_ShowFastenerHistory_clicked();
    void on_tbtn_DeleteFastenerSetting_clicked();
    void on_tbtn_NewSequence_clicked();
    void on_tbtn_EditSequence_clicked();
    void on_tbtn_CopySequence_clicked();
    void on_tbtn_ShowSequenceHistory_clicked();
    void on_tbtn_DeleteSequence_clicked();
    void on_chk_HideDirectJoints_clicked(bool checked);
    void on_lne_SearchFastenerSettings_textChanged(const QString& text);
    void on_lne_SearchSequences_textChanged(const QString& text);
    void on_tbl_FastenerSettings_clicked(const QModelIndex& index);
    void on_tbl_FastenerSettings_doubleClicked(const QModelIndex& index);
    void on_tbl_FastenerSettings_customContextMenuRequested(const QPoint& pos);
    void on_tre_SequencesDB_clicked(const QModelIndex& index);
    void on_tre_SequencesDB_doubleClicked(const QModelIndex& index);
    void on_tre_SequencesDB_customContextMenuRequested(const QPoint& pos);

    // Data page.
    void on_tbtn_ExportToXLS_clicked();
    void on_tbtn_ExportToCSV_clicked();
    void on_tbtn_ExportToODT_clicked();
    void on_tbtn_PrintFastenerData_clicked();
    void on_tbtn_ColumnConfig_clicked();
    void on_tbtn_DeleteFastenerData_clicked();
    void on_tbtn_ShowOnlyConnectedFastenerData_clicked(bool checked);
    void on_tbtn_ActivateDateFilter_clicked(bool checked);
    void on_tbtn_virtualKeyboard_clicked(bool checked);
    void on_chk_ShowOnlyIO_toggled(bool checked);
    void on_chk_ShowOnlyNIO_toggled(bool checked);
    void on_lne_Search_textChanged(const QString& text);
    void on_det_DateFilterStartDate_dateChanged();
    void on_det_DateFilterEndDate_dateChanged();
    void on_cmbSearch_currentIndexChanged(int index);
    void on_tbl_FastenerDataView_clicked();
    void on_tbl_FastenerDataView_customContextMenuRequested(const QPoint& pos);

    // Wrench tab, 847 direct-settings page.
    void on_tbtn_MakeAllInvisible_clicked();
    void on_tbtn_MakeAllVisible_clicked();
    void on_tbtn_VisibilityTorqueEval_clicked(bool checked);
    void on_tbtn_VisibilitySnuckPoint_clicked(bool checked);
    void on_tbtn_VisibilityTargetAngle_clicked(bool checked);
    void on_tbtn_VisibilityMeasurementMode_clicked(bool checked);
    void on_tbtn_VisibilityFunctionMode_clicked(bool checked);
    void on_tbtn_VisibilityExtension_clicked(bool checked);
    void on_tbtn_VisibilityTargetTorque_clicked(bool checked);
    void on_tbtn_VisibilityUnit_clicked(bool checked);
    void on_tbtn_VisibilityAngleEval_clicked(bool checked);
    void on_cmb_TorqueEvalMode_currentIndexChanged(int index);
    void on_cmb_MeasurementMode_currentIndexChanged(int index);
    void on_cmb_MeasMode847_currentIndexChanged(int index);
    void on_cmb_Extension_currentIndexChanged(int index);
    void on_cmb_DirectUnit_currentIndexChanged(int index);
    void on_cmb_AngleEvalMode_currentIndexChanged(int index);
    void on_dspn_TorqueEvalUpperLimit_valueChanged(double value);
    void on_dspn_TorqueEvalLowerLimit_valueChanged(double value);
    void on_dspn_SnugPoint_valueChanged(double value);
    void on_dspn_TargetAngle_valueChanged(double value);
    void on_dspn_TargetTorque_valueChanged(double value);
    void on_dspn_AngleEvalUpperLimit_valueChanged(double value);
    void on_dspn_AngleEvalLowerLimit_valueChanged(double value);
    void on_dspn_Extension_valueChanged(double value);
    void on_dspn_Extension_editingFinished();
    void on_spn_Prewarning_valueChanged(int value);

    // Wrench tab, 847 wrench-parameter page.
    void on_chk_OverloadLock_clicked();
    void on_chk_AutoSave_clicked();
    void on_chk_SaveData_clicked();
    void on_chk_FlexibleNokConfirmation_clicked();
    void on_chk_ConfirmNok_clicked();
    void on_chk_ConfirmNok_toggled(bool checked);
    void on_chk_CalibrationDate_toggled(bool checked);
    void on_chk_CalibrationLoad_toggled(bool checked);
    void on_chk_AutoShutdown_toggled(bool checked);
    void on_chk_Password_toggled(bool checked);
    void on_cmb_WrenchLockMode_currentIndexChanged(int index);
    void on_cmb_CalibrationLock_currentIndexChanged(int index);
    void on_cmb_SequenceCorrection_currentIndexChanged(int index);
    void on_cmb_SequenceEvaluation_currentIndexChanged(int index);
    void on_cmb_SwitchHeaderRow_currentIndexChanged(int index);
    void on_tbtn_LockWrench_clicked(bool checked);
    void on_tbtn_UnlockWrench_clicked(bool checked);
    void on_tbtn_ResetCalibrationCounter_clicked();
    void on_tbtn_ClearMessages847_clicked();
    void on_tbtn_FactoryDefaults_clicked();
    void on_det_CalibrationDate_dateChanged();
    void on_spn_CalibrationLoads_valueChanged(int value);
    void on_spn_AutoShutdown_valueChanged(int value);
    void on_lst_Messages_itemClicked(QListWidgetItem* item);
    void on_lne_Password_textChanged();
    void on_lne_Password_editingFinished();
    void on_lne_Password_Adj_textChanged();
    void on_lne_Password_Adj_editingFinished();
    void on_lne_IdentNumber_textChanged();

    // Wrench tab, 356 direct-settings and 35QK2 wrench-parameter pages.

    // Wrench tab, 846 pages.

    // Wrench tab, 874 pages.
    void on_dspn_TorqueEvalUpperLimit874_valueChanged(double value);
    void on_dspn_TorqueEvalLowerLimit874_valueChanged(double value);
    void on_dspn_SnugPoint874_valueChanged(double value);
    void on_dspn_TargetAngle874_valueChanged(double value);
    void on_dspn_AngleEvalUpperLimit874_valueChanged(double value);
    void on_dspn_AngleEvalLowerLimit874_valueChanged(double value);
    void on_dspn_Extension874_valueChanged(double value);
    void on_dspn_TargetTorque874_valueChanged(double value);
    void on_dspn_TorqueEvalUpperLimit874_editingFinished();
    void on_dspn_TorqueEvalLowerLimit874_editingFinished();
    void on_dspn_SnugPoint874_editingFinished();
    void on_dspn_AngleEvalUpperLimit874_editingFinished();
    void on_dspn_AngleEvalLowerLimit874_editingFinished();
    void on_dspn_TargetTorque874_editingFinished();
    void on_lne_IdentNo874_editingFinished();
    void on_cmb_TorqueEvalMode874_currentIndexChanged(int index);
    void on_cmb_AngleEvalMode874_currentIndexChanged(int index);
    void on_cmb_Extension874_currentIndexChanged(int index);
    void on_cmb_DirectUnit874_currentIndexChanged(int index);
    void on_cmb_MeasurementMode874_currentIndexChanged(int index);
    void on_cmb_MeasMode874_currentIndexChanged(int index);
    void on_chk_SaveData874_clicked();
    void on_chk_AutoTara874_clicked();
    void on_tbtn_FactoryDefaults874_clicked();
    void on_chk_Password874_toggled(bool checked);
    void on_lne_Password874_textChanged();
    void on_lne_IdentNo874_textChanged();

    // Wrench tab, Ravenquill pages.

private:
    void record(const char* slot, const QVariantList& arguments = {});

    QHash<QString, int> calls_;
    QHash<QString, QVariantList> lastArguments_;
};

}  // namespace testsupport
