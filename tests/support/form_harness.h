#pragma once
// A main window for tests of the main window form: it declares the slots that the form's
// connection by name binds (on_<object>_<signal>, with the argument kinds the real window
// uses) and counts every call with its arguments, so a test sees which widget reached which
// slot. It does nothing else: a tab button's slot switches no page here.
//
// Call Ui_MainWindow::setupUi on it. A slot declared here whose object or signal the form
// lacks makes connectSlotsByName warn, which FormWarningGuard turns into a failure.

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

private:
    void record(const char* slot, const QVariantList& arguments = {});

    QHash<QString, int> calls_;
    QHash<QString, QVariantList> lastArguments_;
};

}  // namespace testsupport
