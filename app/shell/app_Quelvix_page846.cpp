// The 846 family's page (models 845 and 846): a unit and an extension for the direct mode, and
// as presets two passwords, an object number, a calibration date and the automatic shutdown.
// Edits stay in the window until Save copies them into the device record.
//
// The 846 keeps its passwords and its object number as 16 single bytes each: the fields take
// Latin-1 only, and the passwords are upper case on the wrench.

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <cstdint>

#include "Latin1TextValidator.h"
#include "app_Quelvix.h"
#include "CalibrationDate.h"
#include "presentation/OptionTables.h"
#include "records/QXlib_DevicePresets.h"
#include "records/QXlib_Joint.h"
#include "ui_MainWindow.h"

namespace {

// Extension lengths (mm) of the two fixed entries of the extension list; the third is "Andere".
constexpr float kExtensionShort = 17.5f;
constexpr float kExtensionLong = 25.0f;
constexpr int kExtensionUserIndex = 2;

// Each character in upper case, unless its upper case is no longer a single byte ("ÿ", "µ"):
// such a character stays as typed, so the text keeps its length and its codec.
QString upperCaseLatin1(const QString& text) {
    QString upper = text;
    for (QChar& character : upper) {
        const QChar candidate = character.toUpper();
        if (candidate.unicode() <= 0xFF) {
            character = candidate;
        }
    }
    return upper;
}

std::string latin1Bytes(const QString& text) {
    return text.toLatin1().toStdString();
}

}  // namespace

void app_Quelvix::initPage846() {
    for (QLineEdit* field : {ui->lne_IdentNumber846, ui->lne_Password846, ui->lne_PasswortWorker846}) {
        field->setValidator(new Latin1TextValidator(field));
    }
}

void app_Quelvix::writeWrenchParams846() {
    try {
        auto content = stateMachine.LockContent();
        QXlib::QXlib_DevicePresets& presets = stateMachine.get_Device().get_Presets();
        if (ui->chk_CalibrationDate846->isChecked()) {
            presets.calibration_date = calibrationDateSeconds(ui->det_CalibrationDate846->dateTime());
            presets.days_to_calibration =
                static_cast<int32_t>(QDate::currentDate().daysTo(ui->det_CalibrationDate846->date()));
        } else {
            presets.calibration_date = 0;
        }
        // On this family the automatic-save switch means that the automatic shutdown is on.
        if (ui->chk_AutoShutdown846->isChecked()) {
            presets.auto_save = true;
            presets.auto_shutdown_minutes = ui->spn_AutoShutdown846->value();
        } else {
            presets.auto_save = false;
            presets.auto_shutdown_minutes = 0;
        }
        presets.password_on = ui->chk_Password846->isChecked();
        presets.password = latin1Bytes(ui->lne_Password846->text());
        presets.second_password = latin1Bytes(ui->lne_PasswortWorker846->text());
        presets.ident_number = latin1Bytes(ui->lne_IdentNumber846->text());
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void app_Quelvix::writeDirectJoint846() {
    try {
        auto content = stateMachine.LockContent();
        QXlib::QXlib_Joint& joint = stateMachine.get_Device().get_DirectJoint();
        switch (ui->cmb_Extension846->currentIndex()) {
            case 0:
                joint.extension = kExtensionShort;
                break;
            case 1:
                joint.extension = kExtensionLong;
                break;
            default:
                // "Andere", and a list without a current entry, take the user's length.
                joint.extension = static_cast<float>(ui->dspn_Extension846->value());
                break;
        }
        const int unitIndex = ui->cmb_DirectUnit846->currentIndex();
        joint.unit = unitIndex >= 0 && unitIndex < TorqueUnits846.size() ? TorqueUnits846.at(unitIndex) : 0;
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void app_Quelvix::on_cmb_DirectUnit846_currentIndexChanged(int /*index*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_dspn_Extension846_valueChanged(double /*value*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_lne_IdentNumber846_textChanged(const QString& /*text*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_spn_AutoShutdown846_valueChanged(int /*value*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_det_CalibrationDate846_dateChanged(const QDate& /*date*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_chk_AutoShutdown846_toggled(bool checked) {
    onWrenchSettingChanged();
    ui->spn_AutoShutdown846->setEnabled(checked);
}

void app_Quelvix::on_chk_CalibrationDate846_toggled(bool checked) {
    onWrenchSettingChanged();
    ui->det_CalibrationDate846->setEnabled(checked);
}

void app_Quelvix::on_chk_Password846_toggled(bool checked) {
    onWrenchSettingChanged();
    if (suppressChangeTracking) {
        return;
    }
    ui->lne_Password846->setEnabled(checked);
    ui->lne_PasswortWorker846->setEnabled(checked);
    if (checked) {
        ui->lne_Password846->setFocus();
    } else {
        ui->lne_Password846->clear();
        ui->lne_PasswortWorker846->clear();
    }
}

void app_Quelvix::on_lne_Password846_textChanged(const QString& text) {
    onWrenchSettingChanged();
    if (suppressChangeTracking) {
        return;
    }
    // Setting the same text again emits nothing, so this runs once per edit; the cursor ends
    // up behind the last character.
    const QString upper = upperCaseLatin1(text);
    if (upper != text) {
        ui->lne_Password846->setText(upper);
    }
}

void app_Quelvix::on_lne_PasswortWorker846_textChanged(const QString& text) {
    if (suppressChangeTracking) {
        return;
    }
    onWrenchSettingChanged();
    const QString upper = upperCaseLatin1(text);
    if (upper != text) {
        ui->lne_PasswortWorker846->setText(upper);
    }
}

void app_Quelvix::on_cmb_Extension846_currentIndexChanged(int index) {
    onWrenchSettingChanged();
    const bool userLength = index == kExtensionUserIndex;
    const QString millimetres = QStringLiteral("mm");
    ui->lbl_DirectExtensionUnit846->setText(userLength ? QString() : millimetres);
    ui->lbl_DirectExtensionUserUnit846->setText(userLength ? millimetres : QString());
    ui->dspn_Extension846->setEnabled(userLength);
}
