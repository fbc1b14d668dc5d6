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
#include <QVariantList>

namespace testsupport {

class FormHarness : public QMainWindow {
    Q_OBJECT

public:
    explicit FormHarness(QWidget* parent = nullptr);

    // Calls of the slot with this name since construction or the last reset().
    int calls(const QString& slot) const;
    // All calls of all slots.
    int totalCalls() const;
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

private:
    void record(const char* slot, const QVariantList& arguments = {});

    QHash<QString, int> calls_;
    QHash<QString, QVariantList> lastArguments_;
};

}  // namespace testsupport
