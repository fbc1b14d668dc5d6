// The connected wrench on the window: its identity in the left column, the settings page of
// its family on the wrench tab, and the models refreshed from what its read stored.

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

#include <iostream>

#include "ToolbarIcons.h"
#include "app_Quelvix.h"
#include "ui_MainWindow.h"
#include "wrenchlink/core/devtype_catalogue.h"

namespace {

// Pages of stk_DirectSettingsDisplay and stk_WrenchParametersDisplay, switched together.
enum FamilyPage { kPage847 = 0, kPage35QK2 = 1, kPage846 = 2, kPage874 = 3, kPageRavenquill = 4 };

// The value for no wrench is placed on the 847 page by familyPageOf. Only type 22 gets the taller
// message list.
constexpr int kNoWrench = QXlib::QXlib_BaseDevice::kNoDevice;
constexpr int kMessagesHeight = 100;
constexpr int kExtendedMessagesHeight = 200;

// The page of a type code; -1 for a type without one.
int familyPageOf(int typeCode) {
    // For example, type 19 gives the 846 page, while type 7 gives -1, which makes
    // displayDeviceData show the unsupported-device view.
    switch (typeCode) {
        case 20:
        case 22:
        case kNoWrench:
            return kPage847;
        case 24:
            return kPage35QK2;
        case 18:
        case 19:
            return kPage846;
        case 3:
            return kPage874;
        case 96:
            return kPageRavenquill;
        default:
            return -1;
    }
}

// A version as the library reports it in three parts, compared part by part by olderThan.
struct Version {
    int major;
    int minor;
    int patch;
};

// The comparison is lexicographic: major first, then minor, then patch. For 2.2.1 against 2.2.2,
// majors and minors are equal and 1 < 2, so the result is true.
bool olderThan(const Version& version, const Version& other) {
    if (version.major != other.major) {
        return version.major < other.major;
    }
    if (version.minor != other.minor) {
        return version.minor < other.minor;
    }
    return version.patch < other.patch;
}

QString versionText(const Version& version) {
    return QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.patch);
}

// The catalogue's name without the maker's names ("VARNHOLT 847" reads "847").
QString wrenchTypeName(int typeCode) {
    // The catalogue's name is read as Latin-1. Both removals ignore case, and trimming drops the
    // blanks they leave.
    QString name = QString::fromLatin1(devtype_display_name(typeCode));
    name.remove(QStringLiteral("VARNHOLT"), Qt::CaseInsensitive);
    name.remove(QStringLiteral("VHT"), Qt::CaseInsensitive);
    return name.trimmed();
}

// Lower limit as a decimal number, upper limit in whole N·m (cut, not rounded).
QString measurementRangeText(int lower, int upper) {
    // For example, lower 1500 and upper 60900 give "1.5 - 60 Nm": the upper limit is
    // integer-divided, so 60.9 becomes 60.
    return QString::number(lower / 1000.0, 'g', 6) + QStringLiteral(" - ") + QString::number(upper / 1000) +
           QStringLiteral(" Nm");
}

Version firmwareVersion() {
    // These are static getters with no lock of their own; every caller in this file holds the
    // content lock around them.
    return {QXlib::QXlib_Device::get_FirmwareVersionMajor(), QXlib::QXlib_Device::get_FirmwareVersionMinor(),
            QXlib::QXlib_Device::get_FirmwareVersionPatch()};
}

Version bootloaderVersion() {
    return {QXlib::QXlib_Device::get_BootloaderVersionMajor(),
            QXlib::QXlib_Device::get_BootloaderVersionMinor(),
            QXlib::QXlib_Device::get_BootloaderVersionPatch()};
}

}  // namespace

QString app_Quelvix::firmwareVersionText() {
    QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
    return versionText(firmwareVersion());
}

QString app_Quelvix::bootloaderVersionText() {
    QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
    return versionText(bootloaderVersion());
}

bool app_Quelvix::bootloaderAtLeast(unsigned char major, unsigned char minor, unsigned char patch) {
    QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
    // An equal version counts, so bootloader 1.2.0 asked for 1.2.0 gives true.
    return !olderThan(bootloaderVersion(), Version{major, minor, patch});
}

bool app_Quelvix::bootloaderEquals(unsigned char major, unsigned char minor, unsigned char patch) {
    QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
    const Version version = bootloaderVersion();
    return version.major == major && version.minor == minor && version.patch == patch;
}

void app_Quelvix::displayDeviceData(int typeCode) {
    // The reload button is enabled for every type, including no wrench and unsupported ones.
    ui->tbtn_Reload->setEnabled(true);
    ui->tbtn_Reload->setIcon(iconReload);

    const int page = familyPageOf(typeCode);
    // The settings stack and the parameter stack always show the same family. An unknown type
    // leaves both on their previous page.
    if (page >= 0) {
        ui->stk_DirectSettingsDisplay->setCurrentIndex(page);
        ui->stk_WrenchParametersDisplay->setCurrentIndex(page);
    }
    if (page == kPage847) {
        const bool extended = typeCode == 22;
        ui->grp_ExtendedSettings->setVisible(extended);
        ui->lst_Messages->setMaximumHeight(extended ? kExtendedMessagesHeight : kMessagesHeight);
    } else if (page == kPageRavenquill) {
        ui->grp_ExtendedSettingsRavenquill->setVisible(false);
        ui->lst_MessagesRavenquill->setMaximumHeight(kMessagesHeight);
    }

    // No wrench clears the identity and settings and returns before the models are refreshed.
    if (typeCode == kNoWrench) {
        displayCalibrationState(false);
        displayDeviceInfo(false);
        displayDirectSettings(false);
        displayWrenchMessages(false);
        return;
    }
    if (page < 0) {
        showUnsupportedDevice();
        return;
    }
    std::cout << "Displaying presets..." << std::endl;
    displayCalibrationState(true);
    std::cout << "Displaying direct settings..." << std::endl;
    displayDirectSettings(true);
    std::cout << "Displaying Messages..." << std::endl;
    displayWrenchMessages(true);
    // The flag is cleared only after the pages are filled, so whatever the filling did to it is
    // discarded.
    wrenchSettingsModified = false;
    refreshDatabaseModels();
}

void app_Quelvix::refreshDatabaseModels() {
    // The refreshed results keep the order the user chose.
    QHeaderView* header = ui->tbl_FastenerDataView->horizontalHeader();
    // The results model's Refresh may reset the header's sort indicator; it is taken here and set
    // back afterwards.
    const int sortSection = header->sortIndicatorSection();
    const Qt::SortOrder sortOrder = header->sortIndicatorOrder();
    fastenerDataModel.Refresh();
    startTabDbModel.reset();
    fastenerSettingsModel.Reload();
    sequencesModel.reload();
    header->setSortIndicator(sortSection, sortOrder);
}

void app_Quelvix::displayDeviceInfo(bool show) {
    if (!show) {
        for (QLabel* label : {ui->lbl_WrenchType, ui->lbl_SerialNumber, ui->lbl_FirmwareVersion,
                              ui->lbl_HardwareVersion, ui->lbl_MeasurementRange, ui->lbl_BootloaderVersion}) {
            label->clear();
        }
        return;
    }
    std::cout << "Displaying device info..." << std::endl;

    int typeCode = kNoWrench;
    unsigned serial = 0;
    int lower = 0;
    int upper = 0;
    Version firmware{};
    Version bootloader{};
    int hardware = 0;
    // Every value is copied into locals while the lock is held; the labels are filled only after
    // the guard has gone out of scope. If reading fails, the error is reported and every label
    // keeps its previous text.
    try {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        const QXlib::QXlib_Device& device = stateMachine.get_Device();
        typeCode = device.get_TypeCode();
        serial = stateMachine.machine()->serial_number;
        lower = device.get_LowerRangeLimit();
        upper = device.get_UpperRangeLimit();
        firmware = firmwareVersion();
        bootloader = bootloaderVersion();
        hardware = QXlib::QXlib_Device::get_HardwareVersion();
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return;
    }
    const QString firmwareText = versionText(firmware);
    const QString bootloaderText = versionText(bootloader);
    const QString hardwareText = QString::number(hardware);
    const QString none = QStringLiteral("---");

    ui->lbl_SerialNumber->setText(QString::number(serial));
    ui->lbl_WrenchType->setText(wrenchTypeName(typeCode));
    ui->lbl_MeasurementRange->setText(measurementRangeText(lower, upper));

    ui->lbl_FirmwareVersion->setText(firmwareText);
    ui->lbl_BootloaderVersion->setText(bootloaderText);
    ui->lbl_HardwareVersion->setText(hardwareText);
    // Older firmware cannot change the adjustment password.
    const bool passwordOffered = !((typeCode == 20 && olderThan(firmware, Version{2, 2, 2})) ||
                                   (typeCode == 22 && olderThan(firmware, Version{1, 2, 0})));
    ui->lbl_AdjustmentPassword->setVisible(passwordOffered);
    ui->lne_Password_Adj->setVisible(passwordOffered);

    ui->lbl_FirmwareVersion35QK2->setText(firmwareText);
    ui->lbl_BootloaderVersion35QK2->setText(bootloaderText);
    ui->lbl_HardwareVersion35QK2->setText(hardwareText);

    ui->lbl_FirmwareVersion846->setText(firmwareText);
    // The 846 page shows a bootloader of 0.0.0 and a hardware version of 0 as "---". The 874 page
    // never shows a bootloader.
    const bool hasBootloader = bootloader.major != 0 || bootloader.minor != 0 || bootloader.patch != 0;
    ui->lbl_BootloaderVersion846->setText(hasBootloader ? bootloaderText : none);
    ui->lbl_HardwareVersion846->setText(hardware != 0 ? hardwareText : none);

    ui->lbl_FirmwareVersion874->setText(firmwareText);
    ui->lbl_BootloaderVersion874->setText(none);
    ui->lbl_HardwareVersion874->setText(hardwareText);

    ui->lbl_FirmwareVersionRavenquill->setText(firmwareText);
    ui->lbl_BootloaderVersionRavenquill->setText(bootloaderText);
    ui->lbl_HardwareVersionRavenquill->setText(hardwareText);
    // The Ravenquill password field is shown whatever the firmware.
    ui->lne_Password_AdjRavenquill->show();
}
