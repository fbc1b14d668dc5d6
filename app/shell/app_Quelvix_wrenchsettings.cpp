// The connected wrench's presets and load statistics on the window: the calibration summary and
// identification number on the overview, the recorded maximum loads, the header-row setting of
// the wrench display, and the parameter page of the wrench's family.
//
// Every step copies what it shows from the device record under its own hold of the content lock
// and sets the widgets after the hold, so no change slot that a widget starts runs inside it.
// The caller sets suppressChangeTracking: filling the pages is not an edit.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "app_Quelvix.h"
#include "ui_MainWindow.h"

namespace {

// Pages of stk_DirectSettingsDisplay and stk_WrenchParametersDisplay.
enum FamilyPage { kPage847 = 0, kPage35QK2 = 1, kPage846 = 2, kPage874 = 3, kPageRavenquill = 4 };

// Compared with the snapshot's model family: this family and kFamily874 always show no load count
// on the overview.
constexpr int kFamily846 = 846;
constexpr int kFamily874 = 874;
// Compared with the snapshot's type code on the 847 page. The basic type needs newer firmware for
// sequence evaluation and turns its NOK box into the guided correction.
constexpr int kTypeBasic847 = 20;
// The extended type always offers sequence evaluation, and it alone can offer the flexible NOK
// confirmation.
constexpr int kTypeExtended847 = 22;
// The wrench reports itself locked.
constexpr int kLocked = 1;
// Rows of recorded maximum loads on the pages.
constexpr int kMaxLoadRows = 4;

// Applied to the overview's date label when the date has passed and to its load label at zero
// loads left. displayCalibrationState clears both style sheets first, so red never carries over
// from an earlier wrench.
const char* const kRedText = "Color: red";
// Day.month.four-digit-year, used for the calibration date on the overview label only; the load
// rows use their own format with time of day.
const char* const kDateFormat = "dd.MM.yyyy";

// "Aus", "Manuell", "Sperren", "Automatisch", "Geführt": the entry of each correction code
// 0 off, 1 manual, 2 automatic, 3 lock.
constexpr int kCorrectionEntries[] = {0, 1, 3, 2};
// The guided-correction entry. It overrides the correction code whenever confirm_nok_extended is
// set, so it must be applied after selectCorrection.
constexpr int kGuidedEntry = 4;

// What the displays read of the device record, copied under the content lock.
struct WrenchSnapshot {
    // A full copy of the presets, so the page fillers can read them after the content lock is
    // released.
    QXlib::QXlib_DevicePresets presets;
    QXlib::QXlib_Loads loads;
    // Stays kNoDevice only on a default-built snapshot; readSnapshot always overwrites it with the
    // device's value.
    int typeCode = QXlib::QXlib_BaseDevice::kNoDevice;
    int family = QXlib::QXlib_BaseDevice::kNoDevice;
    // Nonzero means the header-row setting is shown and filled; zero hides it.
    unsigned char optionFlag = 0;
    // Equal to kLocked when the wrench reports itself locked; any other value counts as unlocked
    // on the 847 page.
    int lockState = 0;
};

// The guard lives until the function returns. The returned snapshot is built before the guard is
// destroyed, so every field is copied while the lock is held, and the reference to the device
// never leaves this function.
WrenchSnapshot readSnapshot(QXlib::QuelvStateMachine& machine) {
    QXlib::QuelvStateMachine::ContentGuard content = machine.LockContent();
    const QXlib::QXlib_Device& device = machine.get_Device();
    WrenchSnapshot snapshot;
    snapshot.presets = device.get_Presets();
    snapshot.loads = device.get_Loads();
    snapshot.typeCode = device.get_TypeCode();
    snapshot.family = device.get_ModelFamily();
    snapshot.optionFlag = device.get_OptionFlag();
    snapshot.lockState = device.lockState;
    return snapshot;
}

// Maps each byte to one character. The explicit length keeps embedded zero bytes and needs no
// terminator. Used for identification numbers on every family except 874, and for 846 and 874
// passwords.
QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

// Decodes multibyte UTF-8. Used for the passwords of the 847 and Ravenquill pages and for the 874
// identification number.
QString utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// A calibration date as the wrench keeps it (seconds since 1970). The date fields show the day
// but keep the moment, so Save without edits writes back the seconds read.
QDateTime calibrationMoment(uint calibrationDate) {
    // Reads the seconds as UTC and yields a local QDateTime. Callers use it only when the date
    // check box is ticked, so a zero date does not reach the date edit that way.
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(calibrationDate));
}

// A count the spin boxes can hold.
int spinCount(uint32_t count) {
    // Clamps instead of wrapping: a count of 4294967295 becomes 2147483647 rather than turning
    // negative after the cast.
    return static_cast<int>(
        std::min<uint32_t>(count, static_cast<uint32_t>(std::numeric_limits<int>::max())));
}

// Selects the entry of a sequence-correction combo for the wrench's code; other codes leave it.
void selectCorrection(QComboBox* combo, int code) {
    // Maps through kCorrectionEntries, which swaps two codes. Code 2 (automatic) selects entry 3,
    // and code 3 (lock) selects entry 2. A negative code or one of 4 or more leaves the current
    // entry alone.
    if (code >= 0 && code < static_cast<int>(std::size(kCorrectionEntries))) {
        combo->setCurrentIndex(kCorrectionEntries[code]);
    }
}

// Selects entry `value` of a combo whose entries stand for 0, 1, ...; other values leave it.
void selectEntry(QComboBox* combo, int value) {
    // The range check uses the combo's own count, so a combo with no entries ignores every value.
    if (value >= 0 && value < combo->count()) {
        combo->setCurrentIndex(value);
    }
}

}  // namespace

QString app_Quelvix::calibrationEntryText(double load, uint time) {
    return QString::number(qAbs(load), 'f', 2) + QStringLiteral("   ") +
           QDateTime::fromSecsSinceEpoch(static_cast<qint64>(time))
               .toString(QStringLiteral("dd.MM.yyyy hh:mm"));
}

void app_Quelvix::displayCalibrationState(bool connected) {
    // Resets the red marking before any branch, so a disconnected or no-longer-overdue wrench
    // shows plain text.
    ui->lbl_CalibLoads->setStyleSheet(QString());
    ui->lbl_CalibDate->setStyleSheet(QString());
    // When disconnected, only the four overview labels are cleared. The groups enabled below and
    // the family pages keep their content.
    if (!connected) {
        ui->lbl_IdentiNumber->clear();
        ui->lbl_CalibDate->clear();
        ui->lbl_CalibLoads->clear();
        ui->lbl_LoadCounter->clear();
        return;
    }
    // Runs before the try block and takes its own hold of the lock; it shows or hides the
    // header-row widgets that displayHeaderRowSetting fills at the end.
    displayHeaderRowLabels();
    try {
        // Enables the groups of the default page whenever a wrench is connected, whatever page the
        // stack shows.
        for (QGroupBox* group :
             {ui->grp_Calibration, ui->grp_ExtendedSettings, ui->grp_MaxLoads, ui->grp_Messages,
              ui->grp_Settings, ui->grp_WrenchInfo, ui->grp_WrenchLanguage}) {
            group->setEnabled(true);
        }
        const WrenchSnapshot wrench = readSnapshot(stateMachine);
        const QXlib::QXlib_DevicePresets& presets = wrench.presets;
        ui->lbl_IdentiNumber->setText(latin1(presets.ident_number));

        // The wrench keeps 32 bits of seconds.
        const auto calibrationDate = static_cast<uint>(static_cast<uint64_t>(presets.calibration_date));
        // A date is shown only when it is nonzero and the date check is on; either condition
        // failing shows Kein.
        if (presets.calibration_date != 0 && presets.date_check_on) {
            const QDateTime due = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(calibrationDate));
            ui->lbl_CalibDate->setText(due.toString(QString::fromLatin1(kDateFormat)));
            // Compares with the current local time; a due moment already past turns the label red.
            if (due < QDateTime::currentDateTime()) {
                ui->lbl_CalibDate->setStyleSheet(QString::fromLatin1(kRedText));
            }
        } else {
            ui->lbl_CalibDate->setText(tr("Kein"));
        }

        // The remaining-load count is shown only with the load check on and a family other than
        // 846 or 874. At zero loads left the number turns red.
        if (presets.load_check_on && wrench.family != kFamily846 && wrench.family != kFamily874) {
            const uint32_t loadsLeft = presets.get_CalibrationLoadsLeft();
            ui->lbl_CalibLoads->setText(QString::number(loadsLeft));
            if (loadsLeft == 0) {
                ui->lbl_CalibLoads->setStyleSheet(QString::fromLatin1(kRedText));
            }
        } else {
            ui->lbl_CalibLoads->setText(tr("Kein"));
        }
        // The caption is set again on each call, so it follows the current translation.
        ui->lbl_CalibDateText->setText(tr("Kalibrierdatum:"));

        // Each row holds the matching label of the default, 35QK2 and Ravenquill pages. All three
        // get the same text whatever family is connected.
        QLabel* const rows[kMaxLoadRows][3] = {
            {ui->lbl_MaxLoads1_Time, ui->lbl_MaxLoads1_Time35QK2, ui->lbl_MaxLoads1_TimeRavenquill},
            {ui->lbl_MaxLoads2_Time, ui->lbl_MaxLoads2_Time35QK2, ui->lbl_MaxLoads2_TimeRavenquill},
            {ui->lbl_MaxLoads3_Time, ui->lbl_MaxLoads3_Time35QK2, ui->lbl_MaxLoads3_TimeRavenquill},
            {ui->lbl_MaxLoads4_Time, ui->lbl_MaxLoads4_Time35QK2, ui->lbl_MaxLoads4_TimeRavenquill},
        };
        // Only the first kMaxLoadRows entries, in the container's own order, reach the labels.
        int row = 0;
        // entry.second holds hundredths: a stored 1234 is shown as 12.34.
        for (const auto& entry : wrench.loads.entries) {
            if (row >= kMaxLoadRows) {
                break;
            }
            // The key is the moment of the load; its low 32 bits are the wrench's seconds.
            const QString text = calibrationEntryText(entry.second * 0.01,
                                                      static_cast<uint>(static_cast<uint64_t>(entry.first)));
            for (QLabel* label : rows[row]) {
                label->setText(text);
            }
            ++row;
        }

        // Chooses the page by the stack's current index, not by the snapshot's family, so the
        // stack must already show the right family page.
        switch (ui->stk_DirectSettingsDisplay->currentIndex()) {
            case kPage847:
                displayWrenchSettings847(calibrationDate);
                break;
            case kPage35QK2:
                displayWrenchSettings35QK2(calibrationDate);
                break;
            case kPage846:
                displayWrenchSettings846(calibrationDate);
                break;
            case kPage874:
                // The 874 page shows no calibration date, so it takes no date argument.
                displayWrenchSettings874();
                break;
            case kPageRavenquill:
                displayWrenchSettingsRavenquill(calibrationDate);
                break;
            // An index outside the five family pages fills no page, but the header-row setting
            // below still runs.
            default:
                break;
        }
        // Runs after the page filler, each step with its own lock hold.
        displayHeaderRowSetting();
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

// Shows or hides the header-row caption and combo on both the default and Ravenquill pages from
// one option flag, and sets both captions each time so they follow the current translation.
void app_Quelvix::displayHeaderRowLabels() {
    unsigned char optionFlag = 0;
    {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        optionFlag = stateMachine.get_Device().get_OptionFlag();
    }
    ui->lbl_SwitchHeaderRow->setText(tr("Kopfzeileninhalt:"));
    ui->lbl_SwitchHeaderRowRavenquill->setText(tr("Kopfzeileninhalt:"));
    const bool shown = optionFlag != 0;
    for (QWidget* widget : {static_cast<QWidget*>(ui->lbl_SwitchHeaderRow),
                            static_cast<QWidget*>(ui->lbl_SwitchHeaderRowRavenquill),
                            static_cast<QWidget*>(ui->cmb_SwitchHeaderRow),
                            static_cast<QWidget*>(ui->cmb_SwitchHeaderRowRavenquill)}) {
        widget->setVisible(shown);
    }
}

// Fills both header-row combos from one preset flag; with the option flag at zero it returns and
// leaves them as they are.
void app_Quelvix::displayHeaderRowSetting() {
    unsigned char optionFlag = 0;
    bool headerRowSwitch = false;
    {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        const QXlib::QXlib_Device& device = stateMachine.get_Device();
        optionFlag = device.get_OptionFlag();
        headerRowSwitch = device.get_Presets().switch_header_row;
    }
    if (optionFlag == 0) {
        return;
    }
    for (QComboBox* combo : {ui->cmb_SwitchHeaderRow, ui->cmb_SwitchHeaderRowRavenquill}) {
        // Matches the item data 1 or 0 rather than the index; a combo without such data keeps its
        // current entry.
        const int entry = combo->findData(headerRowSwitch ? 1 : 0);
        if (entry >= 0) {
            combo->setCurrentIndex(entry);
        }
    }
}

// Fills the 847 page from a fresh snapshot. Feature visibility depends on type code and firmware,
// and several later steps depend on boxes set earlier, so the order of the steps matters.
void app_Quelvix::displayWrenchSettings847(uint calibrationDate) {
    const WrenchSnapshot wrench = readSnapshot(stateMachine);
    const QXlib::QXlib_DevicePresets& presets = wrench.presets;
    // The extended type always offers evaluation. The basic type offers it only when
    // firmwareAtLeast(2, 4, 0) holds; any other type hides it.
    const bool evaluationOffered =
        wrench.typeCode == kTypeExtended847 || (wrench.typeCode == kTypeBasic847 && firmwareAtLeast(2, 4, 0));
    const bool flexibleOffered = wrench.typeCode == kTypeExtended847 && firmwareAtLeast(1, 3, 0);
    const bool guidedByFirmware = firmwareAtLeast(2, 5, 0);

    ui->chk_SaveData->setChecked(presets.save_data);
    // The check box follows the minute count; 0 minutes means automatic shutdown is off.
    ui->chk_AutoShutdown->setChecked(presets.auto_shutdown_minutes != 0);
    ui->spn_AutoShutdown->setValue(presets.auto_shutdown_minutes);
    ui->chk_Password->setChecked(presets.password_on);
    ui->lne_Password_Adj->setText(utf8(presets.second_password));
    // The password is shown only while password protection is on; the second password is shown
    // either way.
    ui->lne_Password->setText(presets.password_on ? utf8(presets.password) : QString());
    ui->lne_IdentNumber->setText(latin1(presets.ident_number));
    ui->lbl_LoadCounter->setText(QString::number(wrench.loads.load_counter));
    ui->chk_CalibrationDate->setChecked(presets.date_check_on);
    ui->chk_CalibrationLoad->setChecked(presets.load_check_on);
    // Without the date check, the date edit keeps whatever it showed before.
    if (ui->chk_CalibrationDate->isChecked()) {
        ui->det_CalibrationDate->setDateTime(calibrationMoment(calibrationDate));
    }
    ui->spn_CalibrationLoads->setValue(spinCount(presets.get_CalibrationLoadsLeft()));
    ui->cmb_CalibrationLock->setCurrentIndex(presets.calibration_lock ? 1 : 0);
    ui->lbl_SequenceEvaluation->setVisible(evaluationOffered);
    ui->cmb_SequenceEvaluation->setVisible(evaluationOffered);
    ui->chk_FlexibleNokConfirmation->setVisible(flexibleOffered);
    // Runs even when evaluation is hidden, so the combo still holds the wrench's value.
    selectEntry(ui->cmb_SequenceEvaluation, presets.sequence_evaluation ? 1 : 0);
    selectCorrection(ui->cmb_SequenceCorrection, presets.sequence_correction);
    // Overrides the code selected just above, which is why it must come after selectCorrection.
    if (presets.confirm_nok_extended) {
        ui->cmb_SequenceCorrection->setCurrentIndex(kGuidedEntry);
    }
    selectEntry(ui->cmb_WrenchLockMode, presets.wrench_lock_mode);
    ui->chk_OverloadLock->setChecked(presets.overload_lock);
    ui->chk_ConfirmNok->setChecked(presets.confirm_nok);
    // Without NOK confirmation, the flexible box keeps its previous state.
    if (ui->chk_ConfirmNok->isChecked()) {
        ui->chk_FlexibleNokConfirmation->setChecked(presets.flexible_nok_confirmation);
    }
    ui->chk_AutoSave->setChecked(presets.auto_save);
    const bool locked = wrench.lockState == kLocked;
    ui->tbtn_LockWrench->setChecked(locked);
    ui->tbtn_UnlockWrench->setChecked(!locked);
    // Visibility and text are reset on each call because the basic-type branch below may hide or
    // rename the box; this reset must come before that branch.
    ui->chk_ConfirmNok->setVisible(true);
    ui->chk_ConfirmNok->setText(tr("NOK Bestätigung ein"));

    // Newer firmware of the basic wrench puts the box to the guided correction.
    if (wrench.typeCode == kTypeBasic847) {
        if (guidedByFirmware) {
            ui->chk_ConfirmNok->setText(tr("Geführte Korrektur"));
            ui->chk_ConfirmNok->setChecked(presets.confirm_nok_extended);
        } else {
            ui->chk_ConfirmNok->setVisible(false);
        }
    }
}

// Fills the 35QK2 page from a fresh snapshot. The battery switch appears only with suitable
// firmware, and the unit boxes are derived from the lock list.
void app_Quelvix::displayWrenchSettings35QK2(uint calibrationDate) {
    const WrenchSnapshot wrench = readSnapshot(stateMachine);
    const QXlib::QXlib_DevicePresets& presets = wrench.presets;
    const bool batteryOffered = firmwareAtLeast(1, 5, 0);

    ui->chk_SaveData35QK2->setChecked(presets.save_data);
    // On this wrench the automatic-save switch is the automatic shutdown.
    ui->chk_AutoShutdown35QK2->setChecked(presets.auto_save);
    ui->spn_AutoShutdown35QK2->setValue(presets.auto_shutdown_minutes);
    ui->spn_AutoPowerSave35QK2->setValue(presets.auto_power_save_time);
    ui->chk_AutoTara35QK2->setChecked(presets.auto_tara);
    // Hidden on the page, but Save writes them back: they show what the wrench holds.
    ui->chk_ZeroForce35QK2->setChecked(presets.zero_force);
    // Out-of-range values leave the current entry, the same rule as selectEntry.
    if (presets.auto_tara_range >= 0 && presets.auto_tara_range < ui->cmb_AutoTaraRange35QK2->count()) {
        ui->cmb_AutoTaraRange35QK2->setCurrentIndex(presets.auto_tara_range);
    }
    ui->spn_PeakDisplayTime35QK2->setValue(presets.peak_display_time);
    ui->chk_Vibrator35QK2->setChecked(presets.vibrator);
    ui->chk_AutoPowerSaveTime35QK2->setChecked(presets.auto_power_save);
    ui->chk_Buzzer35QK2->setChecked(presets.buzzer);
    ui->chk_DefaultUnitActive->setChecked(presets.default_unit_on);
    // The entries carry their unit codes.
    const int defaultUnit = ui->cmb_DefaultUnit35QK2->findData(presets.unit);
    if (defaultUnit >= 0) {
        ui->cmb_DefaultUnit35QK2->setCurrentIndex(defaultUnit);
    }
    ui->lne_IdentNumber35QK2->setText(latin1(presets.ident_number));
    ui->lbl_LoadCounter35QK2->setText(QString::number(wrench.loads.load_counter));
    ui->chk_CalibrationDate35QK2->setChecked(presets.date_check_on);
    ui->chk_CalibrationLoad35QK2->setChecked(presets.load_check_on);
    if (ui->chk_CalibrationDate35QK2->isChecked()) {
        ui->det_CalibrationDate35QK2->setDateTime(calibrationMoment(calibrationDate));
    }
    // Hidden first, so a wrench with older firmware never shows the box left visible by an earlier
    // wrench.
    ui->chk_LiIonBattery35QK2->setVisible(false);
    if (batteryOffered) {
        ui->chk_LiIonBattery35QK2->setVisible(true);
        ui->chk_LiIonBattery35QK2->setChecked(presets.li_ion_battery);
    }
    ui->spn_CalibrationLoads35QK2->setValue(spinCount(presets.get_CalibrationLoadsLeft()));

    // The lock lists the units the wrench does not offer.
    const std::vector<int> locked = presets.get_AllowedModes();
    // Each box is paired with the unit code it stands for.
    const std::pair<QCheckBox*, int> unitBoxes[] = {{ui->chk_SelectmNm35QK2, 4},
                                                    {ui->chk_SelectNm35QK2, 0},
                                                    {ui->chk_SelectInLb35QK2, 1},
                                                    {ui->chk_SelectFtLb35QK2, 2}};
    for (const auto& box : unitBoxes) {
        // A box is ticked when its code is absent from the list. A list of {1, 2} ticks mNm and Nm
        // and clears in-lb and ft-lb.
        box.first->setChecked(std::find(locked.begin(), locked.end(), box.second) == locked.end());
    }
}

// Fills the 846 page from a fresh snapshot, then corrects two overview labels that
// displayCalibrationState already set.
void app_Quelvix::displayWrenchSettings846(uint calibrationDate) {
    const WrenchSnapshot wrench = readSnapshot(stateMachine);
    const QXlib::QXlib_DevicePresets& presets = wrench.presets;
    const bool calibrationOffered = firmwareAtLeast(5, 0, 0);

    // The automatic-save flag drives this shutdown box, as on the 35QK2 page.
    ui->chk_AutoShutdown846->setChecked(presets.auto_save);
    ui->spn_AutoShutdown846->setValue(presets.auto_shutdown_minutes);
    ui->chk_Password846->setChecked(presets.password_on);
    ui->lne_Password846->setText(presets.password_on ? latin1(presets.password) : QString());
    ui->lne_PasswortWorker846->setText(presets.password_on ? latin1(presets.second_password) : QString());
    // Here the date box follows a nonzero date, not date_check_on, and the date edit is enabled
    // only while it is ticked.
    ui->chk_CalibrationDate846->setChecked(presets.calibration_date != 0);
    ui->det_CalibrationDate846->setEnabled(ui->chk_CalibrationDate846->isChecked());
    if (ui->chk_CalibrationDate846->isChecked()) {
        ui->det_CalibrationDate846->setDateTime(calibrationMoment(calibrationDate));
    }
    ui->lne_IdentNumber846->setText(latin1(presets.ident_number));
    // Firmware that fails firmwareAtLeast(5, 0, 0) hides calibration and replaces the overview
    // date with Kein; this works because it runs after the overview wrote the date.
    ui->grp_Calibration846->setVisible(calibrationOffered);
    if (!calibrationOffered) {
        ui->lbl_CalibDate->setText(tr("Kein"));
    }
    // Matches the overview, which already writes Kein for this family.
    ui->lbl_CalibLoads->setText(tr("Kein"));
}

// Fills the 874 page: four values and the identification number, decoded as UTF-8 here.
void app_Quelvix::displayWrenchSettings874() {
    const WrenchSnapshot wrench = readSnapshot(stateMachine);
    const QXlib::QXlib_DevicePresets& presets = wrench.presets;
    ui->chk_SaveData874->setChecked(presets.save_data);
    ui->chk_Password874->setChecked(presets.password_on);
    ui->chk_AutoTara874->setChecked(presets.auto_tara);
    ui->lne_IdentNo874->setText(utf8(presets.ident_number));
    ui->lne_Password874->setText(presets.password_on ? latin1(presets.password) : QString());
}

// Fills the Ravenquill page much like the 847 page, but without type or firmware checks. The NOK
// box always stands for the guided correction.
void app_Quelvix::displayWrenchSettingsRavenquill(uint calibrationDate) {
    const WrenchSnapshot wrench = readSnapshot(stateMachine);
    const QXlib::QXlib_DevicePresets& presets = wrench.presets;

    ui->chk_SaveDataRavenquill->setChecked(presets.save_data);
    ui->chk_AutoShutdownRavenquill->setChecked(presets.auto_shutdown_minutes != 0);
    ui->spn_AutoShutdownRavenquill->setValue(presets.auto_shutdown_minutes);
    ui->chk_PasswordRavenquill->setChecked(presets.password_on);
    ui->lne_Password_AdjRavenquill->setText(utf8(presets.second_password));
    ui->lne_PasswordRavenquill->setText(presets.password_on ? utf8(presets.password) : QString());
    ui->chk_CalibrationDateRavenquill->setChecked(presets.date_check_on);
    ui->lne_IdentNumberRavenquill->setText(latin1(presets.ident_number));
    ui->lbl_LoadCounterRavenquill->setText(QString::number(wrench.loads.load_counter));
    ui->chk_CalibrationLoadRavenquill->setChecked(presets.load_check_on);
    if (ui->chk_CalibrationDateRavenquill->isChecked()) {
        ui->det_CalibrationDateRavenquill->setDateTime(calibrationMoment(calibrationDate));
    }
    ui->spn_CalibrationLoadsRavenquill->setValue(spinCount(presets.get_CalibrationLoadsLeft()));
    // Entry 1 stands for evaluation on and entry 0 for off; the calibration-lock combo below uses
    // the same order.
    selectEntry(ui->cmb_SequenceEvaluationRavenquill, presets.sequence_evaluation ? 1 : 0);
    selectEntry(ui->cmb_CalibrationLockRavenquill, presets.calibration_lock ? 1 : 0);
    selectCorrection(ui->cmb_SequenceCorrectionRavenquill, presets.sequence_correction);
    // Text and state are set on each call, so the box follows the current translation and the
    // wrench's extended flag.
    ui->chk_ConfirmNokRavenquill->setText(tr("Geführte Korrektur"));
    ui->chk_ConfirmNokRavenquill->setChecked(presets.confirm_nok_extended);
    // Hidden on this wrench, but written back with Save: they keep what the wrench holds.
    ui->chk_OverloadLockRavenquill->setChecked(presets.overload_lock);
    // Out-of-range lock modes leave the combo's current entry.
    selectEntry(ui->cmb_WrenchLockModeRavenquill, presets.wrench_lock_mode);
    ui->chk_AutoSaveRavenquill->setChecked(presets.auto_save);
}
