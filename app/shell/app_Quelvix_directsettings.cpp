// The connected wrench's direct-mode joint (the settings the wrench works with when no program
// is chosen) on the summary panel of the wrench overview and on the direct page of its family,
// and the unit lists of those pages.
//
// The joint stores torques in hundredths of its unit, angles and tolerances in tenths; the
// pages show them as numbers with up to six significant digits. Every unit combo carries the
// unit code as item data, so a unit is found by its code whatever language the text is in.

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <utility>

#include "ProcessWide.h"
#include "app_Quelvix.h"
#include "records/QXlib_DevicePresets.h"
#include "records/QXlib_Joint.h"
#include "ui_MainWindow.h"

namespace {

using QXlib::QXlib_Joint;

// Item data of the window evaluation in the tolerance lists: its tolerance mode.
constexpr int kWindowMode = 3;

const char* const kUnlockedPicture = ":/picture/Pictures/Schloss-auf.svg";
const char* const kLockedPicture = ":/picture/Pictures/Schloss-zu.svg";

// Pages of the two wrench stacks, one per family.
enum DirectPage { Page847 = 0, Page35QK2 = 1, Page846 = 2, Page874 = 3, PageRavenquill = 4 };

QString notShown() {
    return QStringLiteral("---");
}

QString number(double value) {
    return QString::number(value, 'g', 6);
}

QString translated(const char* text) {
    return QCoreApplication::translate("app_Quelvix", text);
}

QString degrees() {
    return translated(QT_TRANSLATE_NOOP("app_Quelvix", " °"));
}

QString percent() {
    return translated(QT_TRANSLATE_NOOP("app_Quelvix", " %"));
}

// Largest user extension length of the 847 page (mm) by Device_Type; the types 12 to 16 and
// those outside 0 to 28 have no row and leave the box as it is.
struct ExtensionRow {
    int firstType;
    int lastType;
    double maximum;
};
constexpr ExtensionRow kExtensionMaximum[] = {
    {0, 1, 94.0},  {17, 18, 94.0},  {2, 3, 107.0}, {19, 20, 107.0}, {4, 4, 177.5},  {21, 21, 177.5},
    {5, 5, 214.0}, {22, 22, 214.0}, {6, 7, 258.0}, {23, 24, 258.0}, {8, 11, 328.0}, {25, 28, 328.0},
};

// The summary text of the function mode; other modes leave the label.
void showFunctionMode(QLabel* label, int mode) {
    switch (mode) {
        case 2:
            label->setText(translated(QT_TRANSLATE_NOOP("app_Quelvix", "Peak")));
            break;
        case 1:
            label->setText(translated(QT_TRANSLATE_NOOP("app_Quelvix", "Track")));
            break;
        case 0:
            label->setText(translated(QT_TRANSLATE_NOOP("app_Quelvix", "Ungültig")));
            break;
        case 3:
            label->setText(translated(QT_TRANSLATE_NOOP("app_Quelvix", "Auslösend")));
            break;
        default:
            break;
    }
}

// The function-mode combo entry per mode of one family; -1 leaves the combo.
void selectFunctionMode(QComboBox* combo, int mode, int peakEntry, int trackEntry, int triggeringEntry) {
    const int entry = mode == 2 ? peakEntry : mode == 1 ? trackEntry : mode == 3 ? triggeringEntry : -1;
    if (entry >= 0) {
        combo->setCurrentIndex(entry);
    }
}

// The measuring methods: summary text, entry of the page's measurement combo and which target
// values the method shows. "???" is no word and stays untranslated.
struct MethodRow {
    int method;
    const char* text;
    bool translate;
    int entry;
    bool showsTorque;
    bool showsAngle;
};
constexpr MethodRow kMethods[] = {
    {0, QT_TRANSLATE_NOOP("app_Quelvix", "Ungültig"), true, 0, false, false},
    {1, QT_TRANSLATE_NOOP("app_Quelvix", "Moment"), true, 0, true, false},
    {2, QT_TRANSLATE_NOOP("app_Quelvix", "Winkel"), true, 1, false, true},
    {3, QT_TRANSLATE_NOOP("app_Quelvix", "Moment/Winkel"), true, 2, true, true},
    {4, QT_TRANSLATE_NOOP("app_Quelvix", "Winkel/Moment"), true, 3, true, true},
    {5, "???", false, 0, false, false},
};

// The values of the joint as the pages show them.
struct Shown {
    explicit Shown(const QXlib_Joint& joint)
        : torque(static_cast<float>(joint.torque * 0.01)),
          angle(static_cast<float>(joint.angle * 0.1)),
          snug(joint.joining_torque * 0.01),
          tolUpper(joint.tol_upper * 0.1),
          tolLower(joint.tol_lower * 0.1),
          // Whole degrees, halves up: the wrench evaluates angle tolerances in degrees.
          angleUpper((joint.tol_upper_angle + 5) / 10),
          angleLower((joint.tol_lower_angle + 5) / 10) {}
    float torque;
    float angle;
    double snug;
    double tolUpper;
    double tolLower;
    int angleUpper;
    int angleLower;
};

struct MethodWidgets {
    QLabel* summary;
    QLabel* targetTorque;
    QLabel* targetAngle;
    QComboBox* combo;
    QDoubleSpinBox* torque;
    QDoubleSpinBox* angle;
};

// The measuring method on the summary and the page; methods above 5 change nothing.
void showMethod(const MethodWidgets& w, int method, const Shown& values, const QString& unit) {
    const MethodRow* row = nullptr;
    for (const MethodRow& candidate : kMethods) {
        if (candidate.method == method) {
            row = &candidate;
        }
    }
    if (row == nullptr) {
        return;
    }
    w.summary->setText(row->translate ? translated(row->text) : QString::fromLatin1(row->text));
    w.combo->setCurrentIndex(row->entry);
    if (row->showsTorque) {
        w.targetTorque->setText(number(values.torque) + QLatin1Char(' ') + unit);
        w.torque->setValue(values.torque);
    }
    if (row->showsAngle) {
        w.targetAngle->setText(number(values.angle) + degrees());
        w.angle->setValue(values.angle);
    }
    if (method == 1) {
        w.targetAngle->setText(notShown());
    } else if (method == 2) {
        w.targetTorque->setText(notShown());
    }
}

// Entry of a tolerance list for a tolerance mode: absolute, relative, window; anything else
// is no evaluation. The window entry is found by its item data, so a list without it is left
// without a current entry.
int toleranceEntry(QComboBox* combo, int mode) {
    switch (mode) {
        case 2:
            return 1;
        case 1:
            return 2;
        case kWindowMode:
            return combo->findData(kWindowMode);
        default:
            return 0;
    }
}

struct LimitWidgets {
    QLabel* lowerLabel;
    QLabel* upperLabel;
    QDoubleSpinBox* lower;
    QDoubleSpinBox* upper;
    QComboBox* mode;
};

// Torque limits of the evaluation: in window mode around the target, else the tolerances
// themselves, each box held to what the measuring range allows.
void showTorqueLimits(const LimitWidgets& w, const QXlib_Joint& joint, const Shown& values, bool apply,
                      const QString& unit) {
    const int mode = joint.tolerance_fun;
    if (apply) {
        const double target = values.torque;
        if (mode == kWindowMode) {
            const std::pair<float, float> range = joint.get_TorqueRange();
            w.lower->setRange(0.8 * range.first, target);
            w.upper->setRange(target, std::min(2.0 * target, 1.2 * range.second));
        } else {
            const std::pair<float, float> limits = joint.CalcToleranceLimits(0, 0);
            w.lower->setRange(0, limits.second);
            w.upper->setRange(0, limits.first);
        }
        const double lower = mode == kWindowMode ? target - values.tolLower : values.tolLower;
        const double upper = mode == kWindowMode ? target + values.tolUpper : values.tolUpper;
        w.lowerLabel->setText(number(lower));
        w.upperLabel->setText(number(upper));
        w.lower->setValue(lower);
        w.upper->setValue(upper);
    } else {
        w.lowerLabel->setText(notShown());
        w.upperLabel->setText(notShown());
    }
    w.mode->setCurrentIndex(toleranceEntry(w.mode, mode));
    QString suffix;
    if (mode == 2 || mode == kWindowMode) {
        suffix = QLatin1Char(' ') + unit;
    } else if (mode == 1) {
        suffix = percent();
    }
    w.lowerLabel->setText(w.lowerLabel->text() + suffix);
    w.upperLabel->setText(w.upperLabel->text() + suffix);
}

// Angle limits of the 847 page, in whole degrees beside the target angle.
void showAngleLimits(const LimitWidgets& w, const QXlib_Joint& joint, const Shown& values) {
    const int mode = joint.tolerance_fun_angle;
    if (mode != 0 && joint.method != 1) {
        const double target = values.angle;
        if (mode == kWindowMode) {
            w.lower->setRange(0, target);
            w.upper->setRange(target, std::min(2.0 * target, 1198.8));
        } else {
            const std::pair<float, float> reference = joint.get_AngleTolReference();
            w.lower->setRange(0, reference.second);
            w.upper->setRange(0, reference.first);
        }
        const double upper = mode == kWindowMode ? target + values.angleUpper : values.angleUpper;
        const double lower = mode == kWindowMode ? target - values.angleLower : values.angleLower;
        w.upperLabel->setText(number(upper));
        w.lowerLabel->setText(number(lower));
        w.upper->setValue(upper);
        w.lower->setValue(lower);
    } else {
        w.upperLabel->setText(notShown());
        w.lowerLabel->setText(notShown());
    }
    w.mode->setCurrentIndex(toleranceEntry(w.mode, mode));
    QString suffix;
    if (mode == 2 || mode == kWindowMode) {
        suffix = degrees();
    } else if (mode == 1) {
        suffix = percent();
    }
    w.upperLabel->setText(w.upperLabel->text() + suffix);
    w.lowerLabel->setText(w.lowerLabel->text() + suffix);
}

// A standard extension length selects its entry; any other length selects the last entry
// ("Andere") and goes into the user length box.
void showExtension(QComboBox* combo, QDoubleSpinBox* userLength, float extension, bool offers55) {
    const auto is = [extension](double length) { return std::fabs(extension - length) < 0.001; };
    if (is(17.5)) {
        combo->setCurrentIndex(0);
    } else if (is(25.0)) {
        combo->setCurrentIndex(1);
    } else if (offers55 && is(55.0)) {
        combo->setCurrentIndex(2);
    } else {
        combo->setCurrentIndex(combo->count() - 1);
        userLength->setValue(extension);
    }
}

// A lock button per bit of the visibility mask: checked, with the closed lock, while the
// wrench hides the setting.
struct LockRow {
    QToolButton* button;
    int bit;
};

void showLock(const LockRow& row, const QXlib::QXlib_DevicePresets& presets) {
    const bool visible = presets.get_ModeVisible(row.bit);
    row.button->setChecked(!visible);
    row.button->setIcon(QIcon(QString::fromLatin1(visible ? kUnlockedPicture : kLockedPicture)));
}

// Puts the window evaluation into a tolerance list, or renames it into the current language.
void offerWindowEntry(QComboBox* combo) {
    const QString text = translated(QT_TRANSLATE_NOOP("app_Quelvix", "Fenster"));
    const int entry = combo->findData(kWindowMode);
    if (entry >= 0) {
        combo->setItemText(entry, text);
    } else {
        combo->addItem(text, kWindowMode);
    }
}

void removeWindowEntry(QComboBox* combo) {
    const int entry = combo->findData(kWindowMode);
    if (entry >= 0) {
        combo->removeItem(entry);
    }
}

}  // namespace

// What the display reads of the device record, taken in one hold of the content lock.
struct app_Quelvix::DirectRecord {
    int typeCode = QXlib::QXlib_BaseDevice::kNoDevice;
    QXlib::Device_Type deviceType = -1;
    QXlib_Joint joint;
    QXlib::QXlib_DevicePresets presets;
};

void createUnitNames() {
    unitNames[0] = app_Quelvix::tr("N·m");
    unitNames[1] = app_Quelvix::tr("in·lb");
    unitNames[2] = app_Quelvix::tr("ft·lb");
    unitNames[4] = app_Quelvix::tr("cN·m");
    unitNames[5] = app_Quelvix::tr("in·oz");
}

void fillUnitCombo(const QList<int>& units, QComboBox* combo) {
    if (combo == nullptr) {
        return;
    }
    for (int code : units) {
        combo->addItem(unitNames[code], code);
    }
}

bool hasWindowEntry(QComboBox* combo) {
    return combo != nullptr && combo->findData(kWindowMode) >= 0;
}

bool app_Quelvix::firmwareAtLeast(uint8_t major, uint8_t minor, uint8_t patch) {
    int version[3];
    {
        auto content = stateMachine.LockContent();
        version[0] = QXlib::QXlib_Device::get_FirmwareVersionMajor();
        version[1] = QXlib::QXlib_Device::get_FirmwareVersionMinor();
        version[2] = QXlib::QXlib_Device::get_FirmwareVersionPatch();
    }
    const int wanted[3] = {major, minor, patch};
    return !std::lexicographical_compare(version, version + 3, wanted, wanted + 3);
}

void app_Quelvix::selectUnitInCombo(QComboBox* combo) {
    if (combo == nullptr) {
        return;
    }
    int unit;
    {
        auto content = stateMachine.LockContent();
        unit = stateMachine.get_Device().get_DirectJoint().unit;
    }
    const int entry = combo->findData(unit, Qt::UserRole, Qt::MatchExactly);
    combo->setCurrentIndex(entry >= 0 ? entry : 0);
}

void app_Quelvix::displayDirectSettings(bool connected) {
    if (!connected) {
        for (QLabel* label : {ui->lbl_MeasMode, ui->lbl_FuncMode, ui->lbl_TorqueUpper, ui->lbl_TargetTorque,
                              ui->lbl_TorqueLower, ui->lbl_AngleUpper, ui->lbl_TargetAngle,
                              ui->lbl_AngleLower, ui->lbl_SnugPoint}) {
            label->setText(QString());
        }
        return;
    }
    try {
        DirectRecord record;
        {
            auto content = stateMachine.LockContent();
            const QXlib::QXlib_Device& device = stateMachine.get_Device();
            record.typeCode = device.get_TypeCode();
            record.deviceType = device.get_DeviceType();
            record.joint = device.get_DirectJoint();
            record.presets = device.get_Presets();
        }

        // Compared unsigned, so "no type" (-1) has no row either.
        if (static_cast<unsigned>(record.deviceType) <= 28u) {
            for (const ExtensionRow& row : kExtensionMaximum) {
                if (record.deviceType >= row.firstType && record.deviceType <= row.lastType) {
                    ui->dspn_Extension->setMaximum(row.maximum);
                }
            }
        }

        switch (ui->stk_DirectSettingsDisplay->currentIndex()) {
            case Page847:
                displayDirectSettings847(record);
                break;
            case Page35QK2:
                displayDirectSettings35QK2(record);
                break;
            case Page846:
                displayDirectSettings846(record);
                break;
            case Page874:
                displayDirectSettings874(record);
                break;
            case PageRavenquill:
                displayDirectSettingsRavenquill(record);
                break;
            default:
                break;
        }
    } catch (const QXlib_error& error) {
        // What was filled before stays; the box tells the user why the rest is missing.
        emit qxlibErrorOccured(error);
    }
}

void app_Quelvix::displayDirectSettings847(const DirectRecord& record) {
    const QXlib_Joint& joint = record.joint;
    const Shown values(joint);

    // The window evaluation depends on the firmware of the wrench shown now.
    removeWindowEntry(ui->cmb_TorqueEvalMode);
    removeWindowEntry(ui->cmb_AngleEvalMode);
    if (!hasWindowEntry(ui->cmb_TorqueEvalMode) && ((record.typeCode == 22 && firmwareAtLeast(1, 4, 0)) ||
                                                    (record.typeCode == 20 && firmwareAtLeast(2, 5, 0)))) {
        offerWindowEntry(ui->cmb_TorqueEvalMode);
        offerWindowEntry(ui->cmb_AngleEvalMode);
    }

    ui->spn_Prewarning->setValue(joint.attention);
    selectUnitInCombo(ui->cmb_DirectUnit);
    on_cmb_DirectUnit_currentIndexChanged(ui->cmb_DirectUnit->currentIndex());
    const QString unit = ui->cmb_DirectUnit->currentText();

    showFunctionMode(ui->lbl_FuncMode, joint.mode);
    selectFunctionMode(ui->cmb_MeasMode847, joint.mode, 1, 2, 0);

    const std::pair<float, float> range = joint.get_TorqueRange();
    ui->dspn_TargetTorque->setRange(range.first, range.second);
    ui->dspn_SnugPoint->setRange(range.first, range.second);
    on_cmb_MeasurementMode_currentIndexChanged(ui->cmb_MeasurementMode->currentIndex());

    showMethod({ui->lbl_MeasMode, ui->lbl_TargetTorque, ui->lbl_TargetAngle, ui->cmb_MeasurementMode,
                ui->dspn_TargetTorque, ui->dspn_TargetAngle},
               joint.method, values, unit);
    if (joint.method == 1) {
        ui->lbl_SnugPoint->setText(notShown());
    } else if (joint.method >= 2 && joint.method <= 4) {
        ui->lbl_SnugPoint->setText(number(values.snug) + QLatin1Char(' ') + unit);
        ui->dspn_SnugPoint->setValue(values.snug);
    }

    showTorqueLimits({ui->lbl_TorqueLower, ui->lbl_TorqueUpper, ui->dspn_TorqueEvalLowerLimit,
                      ui->dspn_TorqueEvalUpperLimit, ui->cmb_TorqueEvalMode},
                     joint, values, joint.tolerance_fun != 0 && joint.method != 2, unit);
    showAngleLimits({ui->lbl_AngleLower, ui->lbl_AngleUpper, ui->dspn_AngleEvalLowerLimit,
                     ui->dspn_AngleEvalUpperLimit, ui->cmb_AngleEvalMode},
                    joint, values);
    showExtension(ui->cmb_Extension, ui->dspn_Extension, joint.extension, true);

    for (const LockRow& row :
         {LockRow{ui->tbtn_VisibilityAngleEval, 9}, LockRow{ui->tbtn_VisibilityExtension, 17},
          LockRow{ui->tbtn_VisibilityMeasurementMode, 0}, LockRow{ui->tbtn_VisibilityFunctionMode, 16},
          LockRow{ui->tbtn_VisibilitySnuckPoint, 7}, LockRow{ui->tbtn_VisibilityTargetAngle, 8},
          LockRow{ui->tbtn_VisibilityTargetTorque, 12}, LockRow{ui->tbtn_VisibilityTorqueEval, 13},
          LockRow{ui->tbtn_VisibilityUnit, 1}}) {
        showLock(row, record.presets);
    }
}

void app_Quelvix::displayDirectSettings35QK2(const DirectRecord& record) {
    const int mode = record.joint.mode;
    selectUnitInCombo(ui->cmb_DirectMeasUnit35QK2);
    if (mode == 1) {
        ui->lbl_FuncMode->setText(tr("Track"));
        ui->cmb_MeasMode356->setCurrentIndex(1);
    } else if (mode == 2) {
        ui->lbl_FuncMode->setText(tr("Peak"));
        ui->cmb_MeasMode356->setCurrentIndex(0);
    } else if (mode != 0) {
        ui->lbl_FuncMode->setText(tr("Benutzer"));
    } else {
        ui->lbl_FuncMode->setText(tr("Ungültig"));
    }
    // The 356 measures torque only.
    ui->lbl_MeasMode->setText(tr("Drehmoment"));
    for (QLabel* label : {ui->lbl_TorqueLower, ui->lbl_TargetTorque, ui->lbl_TorqueUpper, ui->lbl_AngleLower,
                          ui->lbl_TargetAngle, ui->lbl_AngleUpper, ui->lbl_SnugPoint}) {
        label->setText(notShown());
    }
}

void app_Quelvix::displayDirectSettings846(const DirectRecord& record) {
    selectUnitInCombo(ui->cmb_DirectUnit846);
    // The 846 knows unit and extension only; the summary has nothing else to show.
    for (QLabel* label :
         {ui->lbl_MeasMode, ui->lbl_FuncMode, ui->lbl_TorqueLower, ui->lbl_TargetTorque, ui->lbl_TorqueUpper,
          ui->lbl_AngleUpper, ui->lbl_TargetAngle, ui->lbl_AngleLower, ui->lbl_SnugPoint}) {
        label->setText(notShown());
    }
    showExtension(ui->cmb_Extension846, ui->dspn_Extension846, record.joint.extension, false);
}

void app_Quelvix::displayDirectSettings874(const DirectRecord& record) {
    const QXlib_Joint& joint = record.joint;
    const Shown values(joint);

    // The 874 sizes take their torques in steps of their resolution, angles in whole degrees.
    double torqueStep = 0;
    switch (record.deviceType) {
        case 39:
            torqueStep = 0.2;
            break;
        case 40:
            torqueStep = 0.5;
            break;
        case 41:
        case 42:
        case 43:
        case 44:
        case 45:
            torqueStep = 1.0;
            break;
        default:
            break;
    }
    if (torqueStep > 0) {
        for (QDoubleSpinBox* box :
             {ui->dspn_TargetTorque874, ui->dspn_Extension874, ui->dspn_TorqueEvalLowerLimit874,
              ui->dspn_TorqueEvalUpperLimit874, ui->dspn_SnugPoint874}) {
            box->setSingleStep(torqueStep);
        }
        ui->dspn_AngleEvalUpperLimit874->setSingleStep(1.0);
        ui->dspn_AngleEvalLowerLimit874->setSingleStep(1.0);
    }

    selectUnitInCombo(ui->cmb_DirectUnit874);
    on_cmb_DirectUnit874_currentIndexChanged(ui->cmb_DirectUnit874->currentIndex());
    const QString unit = ui->cmb_DirectUnit874->currentText();

    showFunctionMode(ui->lbl_FuncMode, joint.mode);
    if (joint.mode == 1) {
        ui->cmb_MeasMode874->setCurrentIndex(1);
    } else if (joint.mode == 3) {
        ui->cmb_MeasMode874->setCurrentIndex(0);
    }

    // The combo offers torque and angle only: the combined methods leave it without an entry.
    showMethod({ui->lbl_MeasMode, ui->lbl_TargetTorque, ui->lbl_TargetAngle, ui->cmb_MeasurementMode874,
                ui->dspn_TargetTorque874, ui->dspn_TargetAngle874},
               joint.method, values, unit);
    if (joint.method == 2) {
        ui->dspn_SnugPoint874->setValue(values.snug);
    }
    on_cmb_MeasurementMode874_currentIndexChanged(ui->cmb_MeasurementMode874->currentIndex());
    ui->lbl_SnugPoint->setText(notShown());

    const std::pair<float, float> range = joint.get_TorqueRange();
    ui->dspn_TargetTorque874->setRange(range.first, range.second);
    ui->dspn_SnugPoint874->setRange(range.first, range.second);

    showExtension(ui->cmb_Extension874, ui->dspn_Extension874, joint.extension, true);

    // The 874 evaluates absolute torque limits only.
    if (joint.tolerance_fun != 0) {
        const std::pair<float, float> limits = joint.CalcToleranceLimits(0, 0);
        ui->dspn_TorqueEvalLowerLimit874->setMaximum(limits.second);
        ui->dspn_TorqueEvalUpperLimit874->setMaximum(limits.first);
        ui->lbl_TorqueLower->setText(number(values.tolLower));
        ui->dspn_TorqueEvalLowerLimit874->setValue(values.tolLower);
        ui->lbl_TorqueUpper->setText(number(values.tolUpper));
        ui->dspn_TorqueEvalUpperLimit874->setValue(values.tolUpper);
        if (joint.tolerance_fun == 2) {
            ui->cmb_TorqueEvalMode874->setCurrentIndex(1);
            ui->lbl_TorqueLower->setText(ui->lbl_TorqueLower->text() + QLatin1Char(' ') + unit);
            ui->lbl_TorqueUpper->setText(ui->lbl_TorqueUpper->text() + QLatin1Char(' ') + unit);
        } else {
            ui->cmb_TorqueEvalMode874->setCurrentIndex(0);
        }
    } else {
        ui->lbl_TorqueLower->setText(notShown());
        ui->lbl_TorqueUpper->setText(notShown());
        ui->cmb_TorqueEvalMode874->setCurrentIndex(0);
    }

    if (joint.tolerance_fun_angle == 0) {
        ui->cmb_AngleEvalMode874->setCurrentIndex(0);
        ui->lbl_AngleUpper->setText(notShown());
        ui->lbl_AngleLower->setText(notShown());
    } else {
        const std::pair<float, float> reference = joint.get_AngleTolReference();
        ui->dspn_AngleEvalLowerLimit874->setMaximum(reference.second);
        ui->dspn_AngleEvalUpperLimit874->setMaximum(reference.first);
        ui->lbl_AngleUpper->setText(QString::number(values.angleUpper));
        ui->lbl_AngleLower->setText(QString::number(values.angleLower));
        ui->dspn_AngleEvalUpperLimit874->setValue(values.angleUpper);
        ui->dspn_AngleEvalLowerLimit874->setValue(values.angleLower);
        if (joint.tolerance_fun_angle == 2) {
            ui->cmb_AngleEvalMode874->setCurrentIndex(1);
            ui->lbl_AngleUpper->setText(ui->lbl_AngleUpper->text() + degrees());
            ui->lbl_AngleLower->setText(ui->lbl_AngleLower->text() + degrees());
        } else {
            ui->cmb_AngleEvalMode874->setCurrentIndex(0);
        }
    }
}

void app_Quelvix::displayDirectSettingsRavenquill(const DirectRecord& record) {
    const QXlib_Joint& joint = record.joint;
    const Shown values(joint);

    // Added once and kept: every Ravenquill offers the window evaluation.
    offerWindowEntry(ui->cmb_TorqueEvalModeRavenquill);
    offerWindowEntry(ui->cmb_AngleEvalModeRavenquill);

    ui->spn_PrewarningRavenquill->setValue(joint.attention);
    selectUnitInCombo(ui->cmb_DirectUnitRavenquill);
    on_cmb_DirectUnitRavenquill_currentIndexChanged(ui->cmb_DirectUnitRavenquill->currentIndex());
    updateTargetStepRavenquill();
    const QString unit = ui->cmb_DirectUnitRavenquill->currentText();

    showFunctionMode(ui->lbl_FuncMode, joint.mode);
    selectFunctionMode(ui->cmb_MeasurementModeRavenquill, joint.mode, 1, 2, 0);

    const std::pair<float, float> range = joint.get_TorqueRange();
    ui->dspn_TargetTorqueRavenquill->setRange(range.first, range.second);
    ui->dspn_SnugPointRavenquill->setRange(range.first, range.second);

    // A Ravenquill measures torque only: the summary says so and shows no angle limits, also
    // when another wrench filled them before.
    ui->lbl_DirectMeasurementModeRavenquillText->setText(tr("Drehmoment"));
    ui->lbl_MeasMode->setText(tr("Moment"));
    ui->lbl_AngleUpper->setText(notShown());
    ui->lbl_AngleLower->setText(notShown());

    // in·oz is shown in whole units on the summary (halves away from zero).
    const double summaryTorque = joint.unit == 5 ? std::round(values.torque) : values.torque;
    ui->lbl_TargetTorque->setText(number(summaryTorque) + QLatin1Char(' ') + unit);
    ui->dspn_TargetTorqueRavenquill->setValue(values.torque);
    ui->lbl_TargetAngle->setText(notShown());
    ui->lbl_SnugPoint->setText(notShown());

    for (QGroupBox* group : {ui->grp_AngleEvaluationRavenquill, ui->grp_AngleSettingsRavenquill}) {
        group->hide();
        group->setEnabled(false);
    }
    ui->grp_TorqueSettingsRavenquill->setEnabled(true);
    ui->grp_TorqueEvaluationRavenquill->setEnabled(true);
    ui->dspn_AngleEvalLowerLimitRavenquill->setValue(0);
    ui->dspn_AngleEvalUpperLimitRavenquill->setValue(0);
    ui->cmb_AngleEvalModeRavenquill->setCurrentIndex(0);
    ui->tbtn_VisibilityTargetTorqueRavenquill->setEnabled(true);
    ui->lbl_DirectTargetTorqueRavenquill->setEnabled(true);
    ui->dspn_TargetTorqueRavenquill->setEnabled(true);

    showTorqueLimits({ui->lbl_TorqueLower, ui->lbl_TorqueUpper, ui->dspn_DirectTorqueEvalLowerLimitRavenquill,
                      ui->dspn_DirectTorqueEvalUpperLimitRavenquill, ui->cmb_TorqueEvalModeRavenquill},
                     joint, values, joint.tolerance_fun != 0, unit);

    showLock({ui->tbtn_VisibilityAngleEvalRavenquill, 9}, record.presets);
    // The method is fixed on this wrench: its lock goes, and the wrench is told to hide the
    // method when the presets are next written.
    ui->tbtn_VisibilityMeasurementModeRavenquill->hide();
    {
        auto content = stateMachine.LockContent();
        stateMachine.get_Device().get_Presets().set_ModeVisible(0, false);
    }
    for (const LockRow& row : {LockRow{ui->tbtn_VisibilityFunctionModeRavenquill, 16},
                               LockRow{ui->tbtn_VisibilityUnitRavenquill, 1},
                               LockRow{ui->tbtn_VisibilityTargetTorqueRavenquill, 12},
                               LockRow{ui->tbtn_VisibilityTorqueEvalRavenquill, 13}}) {
        showLock(row, record.presets);
    }
}
