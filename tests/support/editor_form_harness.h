#pragma once
// Windows for tests of the two editor forms. Each declares the slots that its form's connection
// by name binds (on_<object>_<signal>, with the argument kinds the real window uses) and counts
// every call with its arguments; the slots do nothing else. Call the form's setupUi on them. A
// slot whose object or signal the form lacks makes connectSlotsByName warn, which
// FormWarningGuard turns into a failure.

#include <QHash>
#include <QMainWindow>
#include <QModelIndex>
#include <QPoint>
#include <QString>
#include <QVariantList>

namespace testsupport {

// The call counting both windows share.
class SlotCountingWindow : public QMainWindow {
public:
    explicit SlotCountingWindow(QWidget* parent = nullptr);

    // Calls of the slot with this name since construction or the last reset().
    int calls(const QString& slot) const;
    // All calls of all slots.
    int totalCalls() const;
    // The arguments of the slot's last call (empty for a slot that takes none).
    QVariantList lastArguments(const QString& slot) const;
    void reset();

protected:
    void record(const char* slot, const QVariantList& arguments = {});

private:
    QHash<QString, int> calls_;
    QHash<QString, QVariantList> lastArguments_;
};

// The slots of the joint setting editor: frame, then the pages in stack order.
class JointEditorHarness : public SlotCountingWindow {
    Q_OBJECT

public:
    using SlotCountingWindow::SlotCountingWindow;

private slots:
    void on_cmb_DeviceType_currentIndexChanged(int value);
    void on_cmb_WrenchSize_currentIndexChanged(int value);
    void on_lne_FastenerName_textChanged(const QString& text);
    void on_btn_Accept_clicked();
    void on_btn_OkAndNew_clicked();
    void on_btn_OkAndCopy_clicked();
    void on_btn_Abort_clicked();
    void on_cmb_MeasurementMode847_currentIndexChanged(int value);
    void on_cmb_ExtensionDefault847_currentIndexChanged(int value);
    void on_dspn_ExtensionUser847_editingFinished();
    void on_cmb_TorqueUnit847_currentIndexChanged(int value);
    void on_dspn_TargetTorque847_valueChanged(double value);
    void on_chk_PowerMultiplier847_toggled(bool checked);
    void on_spn_TargetAngle847_valueChanged(int value);
    void on_cmb_TorqueEvalMode847_currentIndexChanged(int value);
    void on_dspn_TorqueEvalUpperLimit847_valueChanged(double value);
    void on_dspn_TorqueEvalLowerLimit847_valueChanged(double value);
    void on_cmb_AngleEvalMode847_currentIndexChanged(int value);
    void on_dspn_AngleEvalUpperLimit847_valueChanged(double value);
    void on_dspn_AngleEvalLowerLimit847_valueChanged(double value);
    void on_chk_FFDActive847_clicked(bool checked);
    void on_tbtn_FFDProposal847_clicked();
    void on_cmb_Extension356_currentIndexChanged(int value);
    void on_cmb_TorqueUnit35QK2_currentIndexChanged(int value);
    void on_cmb_TorqueEvalMode35QK2_currentIndexChanged(int value);
    void on_dspn_TargetTorque35QK2_valueChanged(double value);
    void on_dspn_TorqueEvalUpperLimit35QK2_valueChanged(double value);
    void on_dspn_TorqueEvalLowerLimit35QK2_valueChanged(double value);
    void on_cmb_MeasurementMode846_currentIndexChanged(int value);
    void on_cmb_Extension846_currentIndexChanged(int value);
    void on_cmb_TorqueUnit846_currentIndexChanged(int value);
    void on_dspn_TargetTorque846_valueChanged(double value);
    void on_spn_TargetAngle846_valueChanged(double value);
    void on_dspn_TorqueEval846_valueChanged(double value);
    void on_dspn_AngleEval846_valueChanged(double value);
    void on_cmb_MeasurementMode874_currentIndexChanged(int value);
    void on_cmb_ExtensionDefault874_currentIndexChanged(int value);
    void on_dspn_ExtensionUser874_editingFinished();
    void on_cmb_TorqueUnit874_currentIndexChanged(int value);
    void on_dspn_TargetTorque874_valueChanged(double value);
    void on_dspn_TargetTorque874_editingFinished();
    void on_dspn_SnugPoint874_editingFinished();
    void on_spn_TargetAngle874_valueChanged(double value);
    void on_cmb_TorqueEvalMode874_currentIndexChanged(int value);
    void on_dspn_TorqueEvalUpperLimit874_valueChanged(double value);
    void on_dspn_TorqueEvalUpperLimit874_editingFinished();
    void on_dspn_TorqueEvalLowerLimit874_valueChanged(double value);
    void on_dspn_TorqueEvalLowerLimit874_editingFinished();
    void on_cmb_AngleEvalMode874_currentIndexChanged(int value);
    void on_dspn_AngleEvalUpperLimit874_valueChanged(double value);
    void on_dspn_AngleEvalUpperLimit874_editingFinished();
    void on_dspn_AngleEvalLowerLimit874_valueChanged(double value);
    void on_dspn_AngleEvalLowerLimit874_editingFinished();
    void on_cmb_TorqueUnitRavenquill_currentIndexChanged(int value);
    void on_dspn_TargetTorqueRavenquill_valueChanged(double value);
    void on_dspn_TargetTorqueRavenquill_editingFinished();
    void on_cmb_TorqueEvalModeRavenquill_currentIndexChanged(int value);
    void on_dspn_TorqueEvalUpperLimitRavenquill_valueChanged(double value);
    void on_dspn_TorqueEvalUpperLimitRavenquill_editingFinished();
    void on_dspn_TorqueEvalLowerLimitRavenquill_valueChanged(double value);
    void on_dspn_TorqueEvalLowerLimitRavenquill_editingFinished();
};

// The slots of the sequence editor.
class SequenceEditorHarness : public SlotCountingWindow {
    Q_OBJECT

public:
    using SlotCountingWindow::SlotCountingWindow;

private slots:
    void on_btn_Accept_clicked();
    void on_btn_Reject_clicked();
    void on_btn_OkAndNew_clicked();
    void on_btn_OkAndCopy_clicked();
    void on_tbtn_MoveUp_clicked();
    void on_tbtn_MoveDown_clicked();
    void on_tbtn_FastenerToSeq_clicked();
    void on_tbl_FastenerSettings_doubleClicked();
    void on_tbtn_RemoveFastenerFromSeq_clicked();
    void on_tbtn_NewFastenerSetting_clicked();
    void on_lne_Search_textChanged(const QString& text);
    void on_lne_SeqName_textChanged(const QString& text);
    void on_tbl_FastenersInSeq_clicked(const QModelIndex& index);
    void on_tbl_FastenerSettings_clicked();
    void on_tbl_FastenersInSeq_customContextMenuRequested(const QPoint& pos);
    void on_tbl_FastenerSettings_customContextMenuRequested(const QPoint& pos);
};

}  // namespace testsupport
