// The program settings kept in the database, and the window that edits them.
//
// While the program runs, the settings dialog's widgets hold the settings; the database keeps
// them between runs as global settings of user 0 under the program name "QXlib", one text per
// key (UTF-8). Switches are "1"/"0" (any non-zero number reads as on), the two radio switches
// "yes"/"no" (only exactly "yes" is on), numbers plain decimal (a text that is no number reads
// as 0, which the dialog's spin box then pulls into its range).

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QToolButton>

#include <array>
#include <string>

#include "appConnectManager.h"
#include "app_Quelvix.h"
#include "store/Database.h"
#include "store/DeviceStore.h"
#include "store/StoreState.h"
#include "ui_MainWindow.h"

namespace {

const char* const kProgram = "QXlib";
constexpr int kUserId = 0;
// The device type code of the state machine's device while no wrench is identified.
constexpr int kNoDeviceTypeCode = 255;

// Language codes by language index; an index without a code is stored as English.
constexpr std::array<const char*, 7> kLanguageCodes = {"de", "en", "fr", "es", "it", "pl", "nl"};

// Shows the busy cursor while it lives, whatever way the work ends.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The stored text of a key; false when it was never stored or is empty.
bool readSetting(const char* key, QString& text) {
    std::string value;
    if (!QXlib::GetSetting(key, value, kProgram, kUserId)) {
        return false;
    }
    text = QString::fromStdString(value);
    return !text.isEmpty();
}

void writeSetting(const char* key, const QString& text) {
    QXlib::SetSetting(key, text.toStdString(), kProgram, kUserId);
}

void writeFlag(const char* key, bool on) {
    writeSetting(key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void writeYesNo(const char* key, bool on) {
    writeSetting(key, on ? QStringLiteral("yes") : QStringLiteral("no"));
}

void writeNumber(const char* key, int value) {
    writeSetting(key, QString::number(value));
}

// A stored number; 0 for a text that is no base-10 number (or does not fit an int).
int toNumber(const QString& text) {
    return text.toInt(nullptr, 10);
}

bool toFlag(const QString& text) {
    return toNumber(text) != 0;
}

// The observer thread reads the state machine's switches under the content lock while it
// interprets and stores a read.
void setSwitch(QXlib::QuelvStateMachine& machine, bool& flag, bool on) {
    const QXlib::QuelvStateMachine::ContentGuard content = machine.LockContent();
    flag = on;
}

}  // namespace

void app_Quelvix::loadProgramSettings() {
    const BusyCursor busy;
    dlg_QuelvixSettings& dialog = settingsDialog;
    try {
        QString text;
        if (readSetting("radio_enabled", text)) {
            dialog.setRadioEnabled(text);
        }
        if (readSetting("connect_on_start", text)) {
            dialog.setConnectOnStart(text);
        }
        if (readSetting("radio_comport", text)) {
            dialog.setRadioComPort(toNumber(text));
        }
        if (readSetting("radio_response_timeout", text)) {
            dialog.setRadioResponseTimeout(toNumber(text));
        }
        if (readSetting("radio_node_timeout", text)) {
            dialog.setRadioNodeTimeout(toNumber(text));
        }
        if (readSetting("radio_base_timeout", text)) {
            dialog.setRadioBaseTimeout(toNumber(text));
        }
        if (readSetting("start_maximized", text)) {
            dialog.setStartMaximized(toFlag(text));
        }
        if (readSetting("hide_id_columns_1", text)) {
            dialog.setHideIdColumnsData(toFlag(text));
        }
        if (readSetting("hide_id_columns_2", text)) {
            dialog.setHideIdColumnsStart(toFlag(text));
        }
        if (readSetting("confirm_delete", text)) {
            dialog.setConfirmDelete(toFlag(text));
        }
        if (readSetting("import_dialog_settings", text)) {
            dialog.setImportDialogSettings(text.split(QLatin1Char(';'), Qt::KeepEmptyParts));
        }
        setSwitch(stateMachine, stateMachine.importDialogEnabled, dialog.isImportDialogShown());
        if (readSetting("automatic_export_settings", text)) {
            dialog.setAutomaticExportSettings(text.split(QLatin1Char(';'), Qt::KeepEmptyParts));
        }
        if (readSetting("assembly_object", text)) {
            dialog.setAssemblyObjectDialogEnabled(toFlag(text));
        }
        setSwitch(stateMachine, stateMachine.assemblyObjectEnabled, dialog.isAssemblyObjectDialogEnabled());
        if (readSetting("import_unused_fastener_settings", text)) {
            dialog.setImportUnusedFastenerSettings(toFlag(text));
        }
        setSwitch(stateMachine, stateMachine.importUnusedFastenerSettings,
                  dialog.isImportUnusedFastenerSettings());
        // Without a stored choice the state machine keeps deleting the read results, as it
        // starts out.
        if (readSetting("delete_data_on_wrench", text)) {
            dialog.setDeleteDataOnWrench(toFlag(text));
            setSwitch(stateMachine, stateMachine.deleteDataOnWrench, toFlag(text));
        }
        if (readSetting("lang", text)) {
            languageIndexOfCode(text);
        } else {
            languageIndexOfName();
        }
        if (readSetting("default_upper_tolerance_t", text)) {
            dialog.setDefaultUpperToleranceTorque(toNumber(text));
        }
        if (readSetting("default_lower_tolerance_t", text)) {
            dialog.setDefaultLowerToleranceTorque(toNumber(text));
        }
        if (readSetting("default_upper_tolerance_a", text)) {
            dialog.setDefaultUpperToleranceAngle(toNumber(text));
        }
        if (readSetting("default_lower_tolerance_a", text)) {
            dialog.setDefaultLowerToleranceAngle(toNumber(text));
        }
        if (readSetting("bt_com_port", text)) {
            const int port = toNumber(text);
            dialog.setBtComPort(port);
            emit BtComPortChanged(port);
        }
    } catch (const QXlib_error& error) {
        // The keys before the failing one keep their new values, the rest their old ones.
        emit qxlibErrorOccured(error);
    }
}

void app_Quelvix::storeProgramSettings() {
    const dlg_QuelvixSettings& dialog = settingsDialog;
    {
        // The switches the observer reads while it stores a read change together, under the
        // content lock, so a read uses either the old or the new set; they follow the dialog
        // even when the database refuses the settings below.
        const QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        stateMachine.importDialogEnabled = dialog.isImportDialogShown();
        stateMachine.importUnusedFastenerSettings = dialog.isImportUnusedFastenerSettings();
        stateMachine.assemblyObjectEnabled = dialog.isAssemblyObjectDialogEnabled();
        stateMachine.deleteDataOnWrench = dialog.isDeleteDataOnWrench();
    }
    try {
        const BusyCursor busy;
        const int language = dialog.getProgramLanguage();
        const bool known = language >= 0 && language < static_cast<int>(kLanguageCodes.size());
        writeSetting("lang", QLatin1String(known ? kLanguageCodes[language] : kLanguageCodes[1]));
        writeYesNo("radio_enabled", dialog.isRadioEnabled());
        writeYesNo("connect_on_start", dialog.isConnectOnStart());
        writeNumber("radio_comport", dialog.getRadioComPort());
        writeNumber("radio_response_timeout", dialog.getRadioResponseTimeout());
        writeNumber("radio_node_timeout", dialog.getRadioNodeTimeout());
        writeNumber("radio_base_timeout", dialog.getRadioBaseTimeout());
        writeNumber("default_upper_tolerance_t", dialog.getDefaultUpperToleranceTorque());
        writeNumber("default_lower_tolerance_t", dialog.getDefaultLowerToleranceTorque());
        writeNumber("default_upper_tolerance_a", dialog.getDefaultUpperToleranceAngle());
        writeNumber("default_lower_tolerance_a", dialog.getDefaultLowerToleranceAngle());
        writeNumber("bt_com_port", dialog.getBtComPort());
        if (connectManager) {
            connectManager->onComPortValueChanged(dialog.getBtComPort());
        }
        writeSetting("import_dialog_settings", dialog.getImportDialogSettings());
        writeSetting("automatic_export_settings", dialog.getAutomaticExportSettings());
        writeFlag("confirm_delete", dialog.isConfirmDelete());
        writeFlag("hide_id_columns_1", dialog.isHideIdColumnsData());
        writeFlag("hide_id_columns_2", dialog.isHideIdColumnsStart());
        writeFlag("start_maximized", dialog.isStartMaximized());
        writeFlag("import_unused_fastener_settings", dialog.isImportUnusedFastenerSettings());
        writeFlag("assembly_object", dialog.isAssemblyObjectDialogEnabled());
        writeFlag("delete_data_on_wrench", dialog.isDeleteDataOnWrench());
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return;
    }
    saveTableHeaderData();
}

QString app_Quelvix::nativeDatabasePath() const {
    return QDir::toNativeSeparators(QString::fromStdString(QXlib::GetDatabasePath()));
}

void app_Quelvix::on_tbtn_ProgramSettings_clicked() {
    // The dialog's own language, before the stored one is loaded: a language cancelled earlier
    // still counts as the one the window shows.
    const int languageBefore = settingsDialog.getProgramLanguage();
    settingsDialog.setWindowTitle(tr("Programmeinstellungen"));

    suppressChangeTracking = true;
    loadProgramSettings();
    settingsDialog.setDatabaseInfo(QString::fromStdString(QXlib::GetSchemaVersion()), nativeDatabasePath());
    suppressChangeTracking = false;

    // Anything but Übernehmen leaves the settings as they were; the dialog puts its widgets back.
    if (settingsDialog.exec() != 0) {
        return;
    }

    ui->tbtn_RadioConfig->setVisible(settingsDialog.isRadioEnabled());
    fastenerSettingDialog.setDefaultTolerances(
        settingsDialog.getDefaultUpperToleranceTorque(), settingsDialog.getDefaultLowerToleranceTorque(),
        settingsDialog.getDefaultUpperToleranceAngle(), settingsDialog.getDefaultLowerToleranceAngle());
    // Hides or shows the identifier columns and rebuilds the menus, whose column entries follow.
    applyHideIdColumns(settingsDialog.isHideIdColumnsData(), settingsDialog.isHideIdColumnsStart());
    storeProgramSettings();

    if (settingsDialog.getProgramLanguage() == languageBefore) {
        return;
    }
    const BusyCursor busy;
    try {
        applyLanguage();
        // The switch refilled the wrench pages' lists, which counts as a change; without a
        // wrench there is nothing to save.
        if (connectedDevice().typeCode != kNoDeviceTypeCode) {
            // The wrench's texts come in the new language only with a fresh read.
            on_tbtn_Reload_clicked();
        } else {
            wrenchSettingsModified = false;
        }
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}
