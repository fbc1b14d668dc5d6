// The 35QK2 page (model 356): function mode and unit for the direct mode, and the presets with
// the units the wrench offers, its default unit, buzzer, vibrator, power saving and the
// calibration rows. Edits stay in the window until Save copies them into the device record.
//
// Units are found by their code in the item data of the unit lists, never by their text, so
// what is saved does not depend on the language the lists are shown in.

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "Latin1TextValidator.h"
#include "ToolbarIcons.h"
#include "app_Quelvix.h"
#include "CalibrationDate.h"
#include "presentation/OptionTables.h"
#include "records/QXlib_DevicePresets.h"
#include "records/QXlib_Joint.h"
#include "ui_MainWindow.h"

namespace {

// Unit codes of the entries of cmb_DefaultUnit35QK2 ("Nm", "cNm", "in/lb", "ft/lb").
constexpr int kDefaultUnitCodes[] = {0, 4, 1, 2};

// The unit code an entry carries; no current entry, or one without a code, gives `fallback`.
int unitCodeOf(const QComboBox* combo, int fallback) {
    const QVariant data = combo->currentData();
    bool isCode = false;
    const int code = data.toInt(&isCode);
    return combo->currentIndex() >= 0 && data.isValid() && isCode ? code : fallback;
}

}  // namespace

void app_Quelvix::initPage35QK2() {
    ui->lne_IdentNumber35QK2->setValidator(new Latin1TextValidator(ui->lne_IdentNumber35QK2));
    const int entries =
        std::min(ui->cmb_DefaultUnit35QK2->count(), static_cast<int>(std::size(kDefaultUnitCodes)));
    for (int index = 0; index < entries; ++index) {
        ui->cmb_DefaultUnit35QK2->setItemData(index, kDefaultUnitCodes[index]);
    }
}

void app_Quelvix::writeWrenchParams35QK2() {
    const bool batteryChoice = firmwareAtLeast(1, 5, 0);
    try {
        auto content = stateMachine.LockContent();
        QXlib::QXlib_Device& device = stateMachine.get_Device();
        QXlib::QXlib_DevicePresets& presets = device.get_Presets();
        presets.date_check_on = ui->chk_CalibrationDate35QK2->isChecked();
        presets.load_check_on = ui->chk_CalibrationLoad35QK2->isChecked();
        // Older firmware has no battery choice: the value read from the wrench stays.
        if (batteryChoice) {
            presets.li_ion_battery = ui->chk_LiIonBattery35QK2->isChecked();
        }
        if (ui->chk_CalibrationDate35QK2->isChecked()) {
            presets.calibration_date = calibrationDateSeconds(ui->det_CalibrationDate35QK2->dateTime());
            presets.days_to_calibration =
                static_cast<int32_t>(QDate::currentDate().daysTo(ui->det_CalibrationDate35QK2->date()));
        }
        if (ui->chk_CalibrationLoad35QK2->isChecked()) {
            presets.calibration_loads_setting = ui->spn_CalibrationLoads35QK2->value();
        }
        // On this wrench the automatic-save switch means that the automatic shutdown is on; the
        // minutes stay for the next time it is switched on.
        if (ui->chk_AutoShutdown35QK2->isChecked()) {
            presets.auto_save = true;
            presets.auto_shutdown_minutes = ui->spn_AutoShutdown35QK2->value();
        } else {
            presets.auto_save = false;
        }
        if (ui->chk_AutoPowerSaveTime35QK2->isChecked()) {
            presets.auto_power_save_time = ui->spn_AutoPowerSave35QK2->value();
        }
        presets.save_data = ui->chk_SaveData35QK2->isChecked();
        presets.ident_number = ui->lne_IdentNumber35QK2->text().toLatin1().toStdString();
        presets.vibrator = ui->chk_Vibrator35QK2->isChecked();
        presets.buzzer = ui->chk_Buzzer35QK2->isChecked();
        presets.auto_power_save = ui->chk_AutoPowerSaveTime35QK2->isChecked();
        presets.auto_tara = ui->chk_AutoTara35QK2->isChecked();
        presets.zero_force = ui->chk_ZeroForce35QK2->isChecked();
        presets.peak_display_time = ui->spn_PeakDisplayTime35QK2->value();
        const int taraRange = ui->cmb_AutoTaraRange35QK2->currentIndex();
        if (taraRange >= 0) {
            presets.auto_tara_range = taraRange;
        }

        // The lock lists the units the wrench does not offer.
        std::vector<int> locked;
        for (const auto& box :
             {std::make_pair(ui->chk_SelectFtLb35QK2, 2), std::make_pair(ui->chk_SelectInLb35QK2, 1),
              std::make_pair(ui->chk_SelectmNm35QK2, 4), std::make_pair(ui->chk_SelectNm35QK2, 0)}) {
            if (!box.first->isChecked()) {
                locked.push_back(box.second);
            }
        }
        presets.set_AllowedModes(locked);

        presets.default_unit_on = ui->chk_DefaultUnitActive->isChecked();
        const int defaultUnit = unitCodeOf(ui->cmb_DefaultUnit35QK2, 0);
        device.get_DirectJoint().unit = defaultUnit;
        presets.unit = defaultUnit;
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void app_Quelvix::writeDirectJoint35QK2() {
    try {
        auto content = stateMachine.LockContent();
        QXlib::QXlib_Joint& joint = stateMachine.get_Device().get_DirectJoint();
        const int mode = ui->cmb_MeasMode356->currentIndex();
        if (mode >= 0 && mode < FuncModes35QK2.size()) {
            joint.mode = FuncModes35QK2.at(mode);
        }
        // Without a current unit the default unit written with the presets stays.
        joint.unit = unitCodeOf(ui->cmb_DirectMeasUnit35QK2, joint.unit);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void app_Quelvix::updateDirectUnits35QK2(QCheckBox* toggled) {
    onWrenchSettingChanged();
    struct UnitBox {
        QCheckBox* box;
        const char* key;
        int code;
    };
    const UnitBox boxes[] = {
        {ui->chk_SelectNm35QK2, QT_TRANSLATE_NOOP("app_Quelvix", "Nm"), 0},
        {ui->chk_SelectmNm35QK2, QT_TRANSLATE_NOOP("app_Quelvix", "cNm"), 4},
        {ui->chk_SelectInLb35QK2, QT_TRANSLATE_NOOP("app_Quelvix", "inlb"), 1},
        {ui->chk_SelectFtLb35QK2, QT_TRANSLATE_NOOP("app_Quelvix", "ftlb"), 2},
    };
    bool anyChecked = false;
    for (const UnitBox& unit : boxes) {
        anyChecked = anyChecked || unit.box->isChecked();
    }
    // The wrench must offer at least one unit: the last one cannot be switched off.
    if (!anyChecked && toggled != nullptr) {
        const QSignalBlocker quiet(toggled);
        toggled->setChecked(true);
    }

    QComboBox* combo = ui->cmb_DirectMeasUnit35QK2;
    const int current = unitCodeOf(combo, -1);
    combo->clear();
    for (const UnitBox& unit : boxes) {
        if (unit.box->isChecked()) {
            combo->addItem(QCoreApplication::translate("app_Quelvix", unit.key), unit.code);
        }
    }
    // The unit shown stays current while the wrench still offers it.
    const int kept = combo->findData(current);
    if (kept >= 0) {
        combo->setCurrentIndex(kept);
    }
}

void app_Quelvix::on_cmb_DefaultUnit35QK2_currentIndexChanged(int /*index*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_cmb_DirectMeasUnit35QK2_currentIndexChanged(int /*index*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_spn_PeakDisplayTime35QK2_valueChanged(int /*value*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_det_CalibrationDate35QK2_dateChanged(const QDate& /*date*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_spn_AutoPowerSave35QK2_valueChanged(int /*value*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_spn_AutoShutdown35QK2_valueChanged(int /*value*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_lne_IdentNumber35QK2_textChanged(const QString& /*text*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_chk_SaveData35QK2_clicked() {
    onWrenchSettingChanged();
}

void app_Quelvix::on_chk_Vibrator35QK2_clicked() {
    onWrenchSettingChanged();
}

void app_Quelvix::on_chk_Buzzer35QK2_clicked() {
    onWrenchSettingChanged();
}

void app_Quelvix::on_chk_AutoTara35QK2_clicked() {
    onWrenchSettingChanged();
}

void app_Quelvix::on_chk_ZeroForce35QK2_clicked() {
    onWrenchSettingChanged();
}

void app_Quelvix::on_cmb_MeasMode356_currentIndexChanged(int /*index*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_chk_LiIonBattery35QK2_clicked() {
    onWrenchSettingChanged();
}

void app_Quelvix::on_cmb_AutoTaraRange35QK2_currentIndexChanged(int /*index*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_chk_DefaultUnitActive_toggled(bool checked) {
    onWrenchSettingChanged();
    ui->cmb_DefaultUnit35QK2->setEnabled(checked);
}

void app_Quelvix::on_chk_AutoPowerSaveTime35QK2_toggled(bool checked) {
    onWrenchSettingChanged();
    ui->spn_AutoPowerSave35QK2->setEnabled(checked);
}

void app_Quelvix::on_chk_AutoShutdown35QK2_toggled(bool checked) {
    onWrenchSettingChanged();
    ui->spn_AutoShutdown35QK2->setEnabled(checked);
}

void app_Quelvix::on_chk_CalibrationDate35QK2_toggled(bool checked) {
    onWrenchSettingChanged();
    ui->det_CalibrationDate35QK2->setEnabled(checked);
}

void app_Quelvix::on_chk_CalibrationLoad35QK2_toggled(bool checked) {
    onWrenchSettingChanged();
    ui->spn_CalibrationLoads35QK2->setEnabled(checked);
    ui->tbtn_SetCalibrationLoadCounter35QK2->setEnabled(checked);
}

void app_Quelvix::on_spn_CalibrationLoads35QK2_valueChanged(int /*value*/) {
    // A new interval only counts once the button sets it.
    if (!suppressChangeTracking) {
        ui->tbtn_SetCalibrationLoadCounter35QK2->setEnabled(true);
    }
}

void app_Quelvix::on_tbtn_SetCalibrationLoadCounter35QK2_clicked() {
    onWrenchSettingChanged();
    ui->tbtn_SetCalibrationLoadCounter35QK2->setEnabled(false);
    try {
        auto content = stateMachine.LockContent();
        QXlib::QXlib_DevicePresets& presets = stateMachine.get_Device().get_Presets();
        presets.restart_load_counting = true;
        presets.calibration_load_interval = ui->spn_CalibrationLoads35QK2->value();
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void app_Quelvix::on_chk_SelectNm35QK2_toggled(bool /*checked*/) {
    updateDirectUnits35QK2(ui->chk_SelectNm35QK2);
}

void app_Quelvix::on_chk_SelectInLb35QK2_toggled(bool /*checked*/) {
    updateDirectUnits35QK2(ui->chk_SelectInLb35QK2);
}

void app_Quelvix::on_chk_SelectFtLb35QK2_toggled(bool /*checked*/) {
    updateDirectUnits35QK2(ui->chk_SelectFtLb35QK2);
}

void app_Quelvix::on_chk_SelectmNm35QK2_toggled(bool /*checked*/) {
    updateDirectUnits35QK2(ui->chk_SelectmNm35QK2);
}

void app_Quelvix::on_lst_Messages35QK2_itemClicked(QListWidgetItem* item) {
    if (item != nullptr && item->isSelected()) {
        ui->tbtn_ClearMessages35QK2->setEnabled(true);
        ui->tbtn_ClearMessages35QK2->setIcon(iconTrash);
    }
}
