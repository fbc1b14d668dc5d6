/*
 * Test double for the main window form: each on_<object>_<signal> slot declared here is bound by
 * Qt's connection by name once the form is set up on an instance, and passes its own name and any
 * arguments to record(). record() feeds two tables keyed by slot name, a call count and the last
 * argument list; calls(), totalCalls(), calledSlots() and lastArguments() read them back and
 * reset() empties them. A test sets up the form, drives a widget, then queries, and resetting
 * between steps keeps earlier calls out of later checks.
 */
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

// Only declared, not included: the list-item slots take it by pointer, which needs no complete
// type.
class QListWidgetItem;

namespace testsupport {

// Derives from QMainWindow, the kind of widget a main window form is set up on; Q_OBJECT gives the
// slots the meta-object entries that connection by name searches, and private slots are found just
// as public ones are.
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
    // Forgets every count and argument list, so the queries above see only calls made after it;
    // setting up the form first and resetting after keeps any signals raised during setup out of a
    // test's counts.
    void reset();

private slots:
    // Tab buttons and tool bar.
    void on_btn_StartTab_clicked();
    // A slot's argument list picks its signal: an empty list matches the button's clicked() form
    // exactly, so these slots count calls while their last arguments stay empty. The object part
    // of the name must equal the widget's object name in the form, including a prefix such as
    // btn_.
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
    // Item views emit clicked with the QModelIndex of the item; listing it binds that exact
    // signal, and the index is the argument a test can read back.
    void on_tre_SequencesAndFastenersInDB_clicked(const QModelIndex& index);
    void on_tre_SequencesAndFastenersInDB_doubleClicked(const QModelIndex& index);
    // A widget emits customContextMenuRequested only when its context menu policy is the custom
    // one, so a count of zero here can come from the form's policy rather than from the binding.
    void on_tre_SequencesAndFastenersInDB_customContextMenuRequested(const QPoint& pos);
    void on_tre_WrenchSequencesAndFasteners_clicked(const QModelIndex& index);
    // Unlike the slot on the other tree, this one lists no argument: a slot may take fewer
    // arguments than its signal, so it still binds doubleClicked and the index is dropped.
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
    // The bool form binds clicked(bool), whose argument is the box's checked state after the
    // click, for example true when an unchecked box is clicked.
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
    // toggled follows every change of the checked state, including one made by setChecked in code,
    // while clicked needs a click; a test must change the box in the way the slot listens for.
    void on_chk_ShowOnlyIO_toggled(bool checked);
    void on_chk_ShowOnlyNIO_toggled(bool checked);
    void on_lne_Search_textChanged(const QString& text);
    // No date is listed, so this binds dateChanged with its date dropped; lastArguments() gives an
    // empty list here even though the signal carries one.
    void on_det_DateFilterStartDate_dateChanged();
    void on_det_DateFilterEndDate_dateChanged();
    // The int is part of the match: where a combo box has more than one currentIndexChanged, a
    // slot listing no argument could fit several of them, which the warning guard treats as a
    // failure.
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
    // The same spin box also has a valueChanged slot above, and the two count apart: typing 12.5
    // digit by digit can raise several valueChanged calls but editingFinished only once, on Return
    // or loss of focus.
    void on_dspn_Extension_editingFinished();
    void on_spn_Prewarning_valueChanged(int value);

    // Wrench tab, 847 wrench-parameter page.
    void on_chk_OverloadLock_clicked();
    void on_chk_AutoSave_clicked();
    void on_chk_SaveData_clicked();
    void on_chk_FlexibleNokConfirmation_clicked();
    void on_chk_ConfirmNok_clicked();
    // This box has a clicked slot and a toggled slot, each counted under its own name, so one
    // click on it counts once in each.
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
    // The object names lne_Password and lne_Password_Adj both fit the start of this slot name;
    // only the widget whose remainder is a real signal, textChanged on lne_Password_Adj, gets this
    // slot.
    void on_lne_Password_Adj_textChanged();
    void on_lne_Password_Adj_editingFinished();
    void on_lne_IdentNumber_textChanged();

    // Wrench tab, 356 direct-settings and 35QK2 wrench-parameter pages.
    void on_cmb_DirectMeasUnit35QK2_currentIndexChanged(int index);
    void on_cmb_MeasMode356_currentIndexChanged(int index);
    void on_chk_CalibrationDate35QK2_toggled(bool checked);
    void on_chk_CalibrationLoad35QK2_toggled(bool checked);
    void on_det_CalibrationDate35QK2_dateChanged();
    void on_tbtn_SetCalibrationLoadCounter35QK2_clicked();
    void on_spn_CalibrationLoads35QK2_valueChanged(int value);
    void on_lst_Messages35QK2_itemClicked(QListWidgetItem* item);
    void on_tbtn_ClearMessages35QK2_clicked();
    void on_spn_AutoPowerSave35QK2_valueChanged(int value);
    void on_cmb_AutoTaraRange35QK2_currentIndexChanged(int index);
    void on_chk_AutoShutdown35QK2_toggled(bool checked);
    void on_spn_PeakDisplayTime35QK2_valueChanged(int value);
    void on_chk_Vibrator35QK2_clicked();
    void on_chk_Buzzer35QK2_clicked();
    void on_spn_AutoShutdown35QK2_valueChanged(int value);
    void on_chk_AutoPowerSaveTime35QK2_toggled(bool checked);
    void on_tbtn_FactoryDefaults35QK2_clicked();
    void on_chk_LiIonBattery35QK2_clicked();
    void on_chk_AutoTara35QK2_clicked();
    void on_chk_ZeroForce35QK2_clicked();
    void on_lne_IdentNumber35QK2_textChanged();
    void on_chk_SaveData35QK2_clicked();
    void on_cmb_DefaultUnit35QK2_currentIndexChanged(int index);
    void on_chk_DefaultUnitActive_toggled(bool checked);
    // These toggled slots take no bool, so they bind toggled(bool) without its state; a test that
    // needs the state must read it from the box.
    void on_chk_SelectNm35QK2_toggled();
    void on_chk_SelectmNm35QK2_toggled();
    void on_chk_SelectFtLb35QK2_toggled();
    void on_chk_SelectInLb35QK2_toggled();

    // Wrench tab, 846 pages.
    void on_cmb_Extension846_currentIndexChanged(int index);
    void on_dspn_Extension846_valueChanged(double value);
    void on_cmb_DirectUnit846_currentIndexChanged(int index);
    void on_chk_CalibrationDate846_toggled(bool checked);
    void on_det_CalibrationDate846_dateChanged();
    void on_chk_AutoShutdown846_toggled(bool checked);
    void on_spn_AutoShutdown846_valueChanged(int value);
    void on_lne_IdentNumber846_textChanged();
    void on_chk_Password846_toggled(bool checked);
    // These two keep the text argument, unlike the other textChanged slots, so the text after each
    // change can be read back with lastArguments().
    void on_lne_Password846_textChanged(const QString& text);
    void on_lne_PasswortWorker846_textChanged(const QString& text);
    void on_tbtn_FactoryDefaults846_clicked();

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

    // Ravenquill direct-settings page.
    void on_tbtn_MakeAllInvisibleRavenquill_clicked();
    void on_tbtn_MakeAllVisibleRavenquill_clicked();
    void on_tbtn_VisibilityMeasurementModeRavenquill_clicked(bool checked);
    void on_tbtn_VisibilityFunctionModeRavenquill_clicked(bool checked);
    void on_tbtn_VisibilityUnitRavenquill_clicked(bool checked);
    void on_tbtn_VisibilityTargetTorqueRavenquill_clicked(bool checked);
    void on_tbtn_VisibilitySnugPointRavenquill_clicked(bool checked);
    void on_tbtn_VisibilityTorqueEvalRavenquill_clicked(bool checked);
    // The parameter is named value but receives the combo index; only its type, int, takes part in
    // the match, not its name.
    void on_cmb_MeasurementModeRavenquill_currentIndexChanged(int value);
    void on_cmb_DirectUnitRavenquill_currentIndexChanged(int value);
    void on_cmb_TorqueEvalModeRavenquill_currentIndexChanged(int value);
    void on_dspn_TargetTorqueRavenquill_valueChanged(double value);
    void on_dspn_TargetTorqueRavenquill_editingFinished();
    void on_dspn_DirectTorqueEvalUpperLimitRavenquill_valueChanged(double value);
    void on_dspn_DirectTorqueEvalUpperLimitRavenquill_editingFinished();
    void on_dspn_DirectTorqueEvalLowerLimitRavenquill_valueChanged(double value);
    void on_dspn_DirectTorqueEvalLowerLimitRavenquill_editingFinished();
    void on_spn_PrewarningRavenquill_valueChanged(int value);

    // Ravenquill wrench-parameter page.
    void on_chk_SaveDataRavenquill_clicked();
    void on_chk_ConfirmNokRavenquill_clicked();
    void on_chk_CalibrationDateRavenquill_toggled(bool checked);
    void on_chk_CalibrationLoadRavenquill_toggled(bool checked);
    void on_chk_AutoShutdownRavenquill_toggled(bool checked);
    void on_chk_PasswordRavenquill_toggled(bool checked);
    void on_cmb_SequenceEvaluationRavenquill_currentIndexChanged(int value);
    void on_cmb_SwitchHeaderRowRavenquill_currentIndexChanged(int value);
    void on_tbtn_LockWrenchRavenquill_clicked(bool checked);
    void on_tbtn_UnlockWrenchRavenquill_clicked(bool checked);
    void on_tbtn_ResetCalibrationCounterRavenquill_clicked();
    void on_tbtn_ClearMessagesRavenquill_clicked();
    void on_tbtn_FactoryDefaultsRavenquill_clicked();
    void on_det_CalibrationDateRavenquill_dateChanged();
    void on_spn_CalibrationLoadsRavenquill_valueChanged(int value);
    void on_spn_AutoShutdownRavenquill_valueChanged(int value);
    void on_lst_MessagesRavenquill_itemClicked(QListWidgetItem* item);
    void on_lne_PasswordRavenquill_textChanged();
    void on_lne_PasswordRavenquill_editingFinished();
    void on_lne_Password_AdjRavenquill_textChanged();
    void on_lne_Password_AdjRavenquill_editingFinished();
    void on_lne_IdentNumberRavenquill_textChanged();

private:
    // The bookkeeping each slot calls with its own name; the empty default is what lastArguments()
    // reports for slots without arguments.
    void record(const char* slot, const QVariantList& arguments = {});

    // Count per slot name, the source for calls(), totalCalls() and calledSlots().
    QHash<QString, int> calls_;
    // The argument list of each slot's latest call, replaced on every call rather than added to.
    QHash<QString, QVariantList> lastArguments_;
};

}  // namespace testsupport
