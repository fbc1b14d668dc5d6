#pragma once
// The joint setting editor: a main window that its owner runs like a modal dialog. The owner
// prepares it (title, edit mode, a preselected wrench or a loaded joint), calls exec, which
// shows the window and runs a private event loop until one of the four buttons (or a close of
// the frame, which counts as Abbrechen) ends it, and reads the result code:
//   0 cancelled, 1 accepted, 2 accepted and a new joint wanted, 3 accepted and a copy wanted.
// An accepted joint is handed out by fastenerSettingCreated or fastenerSettingEdited; the
// window itself writes nothing to the database.
//
// The chosen device type and wrench size decide the page of the form, the torque ranges (from
// the per-device range table the main window assigns once) and the page's defaults. While the
// user edits, the field rules keep a working joint current, whose range and limit functions
// then answer for what the form shows.

#include <QEventLoop>
#include <QMainWindow>
#include <QString>

#include <map>
#include <utility>

#include "records/QXlib_Joint.h"
#include "records/QXlib_error.h"

class QCloseEvent;
class QDoubleSpinBox;
class QLabel;
class app_Quelvix;

namespace Ui {
class dlg_FastenerSettingCreation;
}

class dlg_FastenerSettingCreation : public QMainWindow {
    Q_OBJECT

public:
    // Result codes of exec.
    enum Result { Aborted = 0, Accepted = 1, AcceptedNew = 2, AcceptedCopy = 3 };

    explicit dlg_FastenerSettingCreation(QWidget* parent = nullptr);
    ~dlg_FastenerSettingCreation() override;
    dlg_FastenerSettingCreation(const dlg_FastenerSettingCreation&) = delete;
    dlg_FastenerSettingCreation& operator=(const dlg_FastenerSettingCreation&) = delete;

    // Shows the window and runs its event loop until it is left; answers the result code.
    int exec();
    void setEditMode(bool on);
    void focusNameField();
    // Default tolerance percentages that the evaluation-mode rules put into the limit fields.
    void setDefaultTolerances(int torqueUpper, int torqueLower, int angleUpper, int angleLower);
    void setMainWindow(app_Quelvix* mainWindow);
    void retranslate();
    void setExtension356Hidden(bool hide);
    // Older 847 firmware knows no window evaluation: true removes "Fenster" from both 847
    // evaluation lists, false puts it back where it is missing.
    void removeWindowEvalMode847(bool remove);
    // Preselects device type and wrench size for a wrench size code (-1: none).
    void selectWrenchModel(int Device_Type);
    void loadFastenerSetting(const QXlib::QXlib_Joint& joint);

    // Torque range in N·m by device type code and wrench size code; assigned once by the main
    // window from the state machine's table.
    std::map<int, std::map<int, std::pair<float, float>>> deviceTorqueRanges;

signals:
    void fastenerSettingCreated(QXlib::QXlib_Joint& joint);
    void fastenerSettingEdited(QXlib::QXlib_Joint& joint);
    void aboutToClose();
    void qxlibErrorOccured(QXlib_error error);

protected:
    // A close that none of the four buttons made (window manager, Alt+F4) is an Abbrechen, so
    // exec always returns.
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_btn_Accept_clicked();
    void on_btn_OkAndNew_clicked();
    void on_btn_OkAndCopy_clicked();
    void on_btn_Abort_clicked();
    void on_cmb_DeviceType_currentIndexChanged(int index);
    void on_cmb_WrenchSize_currentIndexChanged(int index);
    void on_lne_FastenerName_textChanged(const QString& text);

    // 847 page
    void on_dspn_TorqueEvalUpperLimit847_valueChanged(double value);
    void on_dspn_TorqueEvalLowerLimit847_valueChanged(double value);
    void on_dspn_AngleEvalUpperLimit847_valueChanged(double value);
    void on_dspn_AngleEvalLowerLimit847_valueChanged(double value);
    void on_cmb_TorqueUnit847_currentIndexChanged(int index);
    void on_dspn_TargetTorque847_valueChanged(double value);
    void on_cmb_TorqueEvalMode847_currentIndexChanged(int index);
    void on_spn_TargetAngle847_valueChanged(int value);
    void on_cmb_AngleEvalMode847_currentIndexChanged(int index);
    void on_cmb_MeasurementMode847_currentIndexChanged(int index);
    void on_chk_FFDActive847_clicked(bool checked);
    void on_tbtn_FFDProposal847_clicked();
    void on_chk_PowerMultiplier847_toggled(bool checked);
    void on_cmb_ExtensionDefault847_currentIndexChanged(int index);
    void on_dspn_ExtensionUser847_editingFinished();

    // 35QK2 page
    void on_dspn_TorqueEvalUpperLimit35QK2_valueChanged(double value);
    void on_dspn_TorqueEvalLowerLimit35QK2_valueChanged(double value);
    void on_cmb_TorqueUnit35QK2_currentIndexChanged(int index);
    void on_dspn_TargetTorque35QK2_valueChanged(double value);
    void on_cmb_TorqueEvalMode35QK2_currentIndexChanged(int index);
    void on_cmb_Extension356_currentIndexChanged(int index);

    // 846 page
    void on_dspn_TorqueEval846_valueChanged(double value);
    void on_dspn_TargetTorque846_valueChanged(double value);
    void on_cmb_TorqueUnit846_currentIndexChanged(int index);
    void on_dspn_AngleEval846_valueChanged(double value);
    void on_spn_TargetAngle846_valueChanged(double value);
    void on_cmb_MeasurementMode846_currentIndexChanged(int index);
    void on_cmb_Extension846_currentIndexChanged(int index);

    // 874 page
    void on_cmb_MeasurementMode874_currentIndexChanged(int index);
    void on_cmb_TorqueUnit874_currentIndexChanged(int index);
    void on_dspn_TargetTorque874_valueChanged(double value);
    void on_cmb_TorqueEvalMode874_currentIndexChanged(int index);
    void on_dspn_TorqueEvalUpperLimit874_valueChanged(double value);
    void on_dspn_TorqueEvalLowerLimit874_valueChanged(double value);
    void on_spn_TargetAngle874_valueChanged(double value);
    void on_cmb_AngleEvalMode874_currentIndexChanged(int index);
    void on_dspn_AngleEvalUpperLimit874_valueChanged(double value);
    void on_dspn_AngleEvalLowerLimit874_valueChanged(double value);
    void on_dspn_TargetTorque874_editingFinished();
    void on_dspn_SnugPoint874_editingFinished();
    void on_dspn_TorqueEvalUpperLimit874_editingFinished();
    void on_dspn_TorqueEvalLowerLimit874_editingFinished();
    void on_dspn_AngleEvalUpperLimit874_editingFinished();
    void on_dspn_AngleEvalLowerLimit874_editingFinished();
    void on_cmb_ExtensionDefault874_currentIndexChanged(int index);
    void on_dspn_ExtensionUser874_editingFinished();

    // Ravenquill page
    void on_dspn_TorqueEvalUpperLimitRavenquill_valueChanged(double value);
    void on_dspn_TorqueEvalLowerLimitRavenquill_valueChanged(double value);
    void on_dspn_TargetTorqueRavenquill_valueChanged(double value);
    void on_cmb_TorqueUnitRavenquill_currentIndexChanged(int index);
    void on_cmb_TorqueEvalModeRavenquill_currentIndexChanged(int index);
    void on_dspn_TargetTorqueRavenquill_editingFinished();
    void on_dspn_TorqueEvalUpperLimitRavenquill_editingFinished();
    void on_dspn_TorqueEvalLowerLimitRavenquill_editingFinished();

private:
    // What follows an accepted joint on the form.
    enum class AfterAccept { Reset, Keep };

    void accept(int result, bool edited, AfterAccept after);
    // Asks the store whether another joint setting carries the name; a store error is shown
    // and reported, and answers nothing.
    bool checkNameFree(const QString& name, bool& used);
    void showLibraryError(const QXlib_error& error);
    void finish();

    void resetToDeviceDefaults();
    void applyMeasurementMode847(int index);
    void clearRavenquillResultTexts();
    void resetForm();
    void readForm(QXlib::QXlib_Joint& joint);
    // Abandons the chosen device after a wrench size that the range table lacks.
    void abandonDeviceChoice(const char* what);
    // The tolerance a limit field stands for: percent of the target at "Relativ", the distance
    // from the target at "Fenster", the value itself otherwise.
    static double toleranceOfLimit(int evalIndex, double value, double target, bool upper);
    static void writeTorqueLimitText(QLabel* label, int evalIndex, double value, double target,
                                     const QString& unit, int decimals, bool upper);
    static void writeAngleLimitText(QLabel* label, int evalIndex, double value, double target, bool upper);
    static double windowUpperBound(double target, double targetMaximum);
    static void showExtensionChoice(bool other, QDoubleSpinBox* user, QLabel* defaultsUnit, QLabel* userUnit);
    void refreshTorqueTexts847();
    void refreshAngleTexts847();
    void refreshTorqueTexts35QK2();
    int textDecimals35QK2() const;
    // The finished 874 field cut to the step of the chosen unit and size.
    void reRound874(QDoubleSpinBox* box);
    void refreshTorqueTexts874();
    void refreshAngleTexts874();
    // The Ravenquill unit's column of the step table: the entry whose text is one of the five
    // unit names, -1 for any other text.
    int unitStepIndexRavenquill() const;
    void applyTargetStepRavenquill();
    void applyLimitStepRavenquill();
    void writeTorqueTextRavenquill(QLabel* label, double value, bool upper);
    void refreshTorqueTextsRavenquill();
    void snapLimitRavenquill(QDoubleSpinBox* box);
    // The N·m range of the chosen device and size in the range table; null without one.
    const std::pair<float, float>* chosenSizeRange() const;

    // Puts "Fenster" back as the last entry of both 847 evaluation lists where it is missing.
    void restoreWindowEvalMode847();

    Ui::dlg_FastenerSettingCreation* ui;
    app_Quelvix* mainWindow = nullptr;
    bool editMode = false;
    int result = -1;
    int defaultTorqueUpper = 0;
    int defaultTorqueLower = 0;
    int defaultAngleUpper = 0;
    int defaultAngleLower = 0;
    QEventLoop loop;
    int deviceTypeCode = QXlib::QXlib_BaseDevice::kNoDevice;
    int modelFamily = QXlib::QXlib_BaseDevice::kNoDevice;
    int Device_Type = -1;
    QXlib::QXlib_Joint loadedJoint;
    QXlib::QXlib_Joint workingJoint;

    // Set while a button closes the window, so closeEvent can tell a frame close apart.
    bool closingByButton = false;
    // Set when the device defaults gave up a device choice for a missing range entry.
    bool deviceChoiceAbandoned = false;
};
