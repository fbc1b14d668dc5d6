// Connection state of the main window: what the window shows of the program and of the link
// to the wrench, the reading progress, and the two toolbar actions that drive the wrench.

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <iostream>

#include "ProgressInputBlock.h"
#include "ToolbarIcons.h"
#include "app_Quelvix.h"
#include "quelvix_version.h"
#include "ui_MainWindow.h"

// The full commit identifier of the build (40 hexadecimal digits from a git checkout).
std::string sourceRevision = QUELVIX_SOURCE_REVISION;

namespace {

constexpr std::size_t kShortRevision = 8;
constexpr std::size_t kFullRevision = 40;

constexpr int kNoWrench = QXlib::QXlib_BaseDevice::kNoDevice;
// The final count of a read stays readable this long before the dialog goes.
constexpr int kProgressCloseDelayMs = 2500;
constexpr int kProgressWidth = 300;
// The entry that the direct-settings display adds to the evaluation-mode lists while a wrench
// of the 847 or Ravenquill page is connected carries this item data.
constexpr int kWindowEntryData = 3;

const char* const kWrenchTabAvailableStyle =
    "QPushButton {background-color: rgb(121, 172, 150); color: rgb(255,255,255)}";
const char* const kWrenchTabUnavailableStyle = "QPushButton {background-color: rgb(182, 182, 182)}";

}  // namespace

int roundDownToMultiple(int value, int step) {
    return value - value % step;
}

bool app_Quelvix::isSupportedDeviceType(int typeCode) {
    // The wrenches with pages here are those whose settings the state machine writes.
    return QXlib::SettingsWritableTypeCode(typeCode);
}

void app_Quelvix::updateWindowTitle() {
    // Shortened in place, so the next call (after a language switch) finds 8 characters.
    if (sourceRevision.size() >= kFullRevision) {
        sourceRevision.resize(kShortRevision);
    } else if (sourceRevision.size() != kShortRevision) {
        sourceRevision = "(not tracked)";
    }
    const QString revision = QString::fromStdString(sourceRevision);
    setWindowTitle(QStringLiteral("Quelvix ") + QStringLiteral(QUELVIX_PRODUCT_VERSION) +
                   QStringLiteral(" Rev. ") + revision);
    // The settings window's info page names the program version in three parts.
    settingsDialog.setProgramVersionInfo(QStringLiteral(QUELVIX_PRODUCT_VERSION ".0"), revision);
}

void app_Quelvix::showUnsupportedDevice() {
    QMessageBox box(
        QMessageBox::Information, tr("Information"),
        tr("Es wurde ein nicht unterstütztes Gerät gefunden. Bitte schließen Sie ein anderes Gerät an."),
        QMessageBox::Ok);
    box.exec();
}

void app_Quelvix::handleConnectionState(bool isConnected, app::ConnectionState state) {
    connected = isConnected;
    connectionState = state;

    int typeCode = kNoWrench;
    QXlib::DeviceType deviceType{};
    {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        typeCode = stateMachine.get_Device().get_TypeCode();
        deviceType = static_cast<QXlib::DeviceType>(stateMachine.get_Device().get_DeviceType());
    }
    if (typeCode != kNoWrench && !QXlib::IsKnownTypeCode(typeCode)) {
        showUnsupportedDevice();
        return;
    }

    const QList<QToolButton*> editButtons{ui->tbtn_EditCalibration, ui->tbtn_EditDirectSettings,
                                          ui->tbtn_EditMessages, ui->tbtn_EditWrenchParams};
    if (isConnected) {
        // A wrench the window has no pages for is read, but its wrench tab stays closed.
        if (isSupportedDeviceType(typeCode)) {
            for (QToolButton* edit : editButtons) {
                edit->setEnabled(true);
                edit->setIcon(iconSettings);
            }
            ui->btn_WrenchTab->setEnabled(true);
            ui->btn_WrenchTab->setStyleSheet(QString::fromLatin1(kWrenchTabAvailableStyle));
        }
        if (!readCompleteShown) {
            readProgressCount = 0;
            progressDialog->show();
        }
        emit deviceConnected(deviceType);
    } else {
        if (ui->stk_QuelvixTabs->currentIndex() == 1) {
            on_btn_StartTab_clicked();
        }
        ui->tbtn_ShowOnlyConnectedFastenerData->setEnabled(false);
        ui->tbtn_ShowOnlyConnectedFastenerData->setIcon(iconWrenchGrey);
        ui->tbtn_ShowOnlyConnectedFastenerData->setChecked(false);
        // The results table loses the filter to the wrench that has gone.
        on_tbtn_ShowOnlyConnectedFastenerData_clicked(false);
        for (QToolButton* edit : editButtons) {
            edit->setEnabled(false);
            edit->setIcon(iconSettingsGrey);
        }
        ui->btn_WrenchTab->setEnabled(false);
        ui->btn_WrenchTab->setStyleSheet(QString::fromLatin1(kWrenchTabUnavailableStyle));
        displayDeviceData(kNoWrench);
        wrenchSettingsModified = false;
        ui->tbtn_Reload->setEnabled(false);
        ui->tbtn_Reload->setIcon(iconReloadGrey);
        ui->tbtn_Save->setEnabled(false);
        ui->tbtn_Save->setIcon(iconSaveGrey);
        ui->tbtn_UpdateOldVersionsInWrench->setEnabled(false);
        ui->tbtn_UpdateOldVersionsInWrench->setIcon(iconUpdateGrey);
        readCompleteShown = false;
        unsupportedDeviceReported = false;
        for (QComboBox* evaluation : {ui->cmb_TorqueEvalMode, ui->cmb_AngleEvalMode,
                                      ui->cmb_TorqueEvalModeRavenquill, ui->cmb_AngleEvalModeRavenquill}) {
            const int index = evaluation->findData(kWindowEntryData);
            if (index >= 0) {
                evaluation->removeItem(index);
            }
        }
        emit deviceDisconnected();
    }
    setConnectionStateLabel();
    ui->tre_SequencesAndFastenersInDB->clearSelection();
}

void app_Quelvix::setConnectionStateLabel() {
    QString text;
    QString colour;
    QString picture;
    switch (connectionState) {
        case app::Disconnected:
            text = tr("Getrennt");
            colour = QStringLiteral("red");
            picture = QStringLiteral("pc_01");
            break;
        case app::Connected:
            text = tr("Verbunden");
            colour = QStringLiteral("green");
            picture = QStringLiteral("pc_04");
            break;
        case app::DongleOnly:
            text = tr("VHT-Dongle");
            colour = QStringLiteral("rgb(255, 154, 38)");
            picture = QStringLiteral("pc_02");
            break;
    }
    ui->lbl_ConnectionState->setText(text);
    ui->lbl_ConnectionState->setStyleSheet(QStringLiteral("color: ") + colour);
    const QString border =
        QStringLiteral("border-image: url(:/picture/Pictures/") + picture + QStringLiteral(".svg);");
    ui->lbl_ConnectionStatus->setStyleSheet(border);
    ui->lbl_ConnectionStatusLive->setStyleSheet(border);
}

void app_Quelvix::handleDeviceDataComplete(QXlib::DeviceDataPart part, QXlib::CompletedRead read) {
    int typeCode = kNoWrench;
    int family = kNoWrench;
    {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        typeCode = stateMachine.get_Device().get_TypeCode();
        family = stateMachine.get_Device().get_ModelFamily();
        if (read.storedResults < 0) {
            read = stateMachine.completedRead;
        }
    }
    const int storedResults = std::max(read.storedResults, 0);
    if (!isSupportedDeviceType(typeCode)) {
        // A wrench of a family the store knows, but without pages here: its read has ended all
        // the same, and the user is told once per connection why the wrench tab stays closed.
        if (typeCode != kNoWrench && part == QXlib::WholeData) {
            refreshDatabaseModels();
            if (unsupportedDeviceReported) {
                closeProgressDialog();
            } else {
                unsupportedDeviceReported = true;
                reportOperationEnd(QXlib::OperationEnd::UnsupportedDevice, QXlib_error());
            }
        }
        return;
    }
    std::cout << "handleDeviceDataComplete"
              << " called..." << std::endl;

    switch (part) {
        case QXlib::WholeData:
            suppressChangeTracking = true;
            displayDeviceData(typeCode);
            if (fastenerDataModel.hasData()) {
                ui->tbtn_ShowOnlyConnectedFastenerData->setEnabled(true);
                ui->tbtn_ShowOnlyConnectedFastenerData->setIcon(iconWrench);
            }
            suppressChangeTracking = false;

            if (!readCompleteShown) {
                readCompleteShown = true;
                progressDialog->setRange(0, storedResults);
                progressDialog->setValue(progressDialog->maximum());
                progressDialog->setLabelText(tr("Ausgelesene Schraubdaten:") + QLatin1Char(' ') +
                                             QString::number(storedResults));
                QTimer::singleShot(kProgressCloseDelayMs, this, &app_Quelvix::closeProgressDialog);
            }
            if (read.interruptedWriteFinished) {
                // Told once, when the wrench has taken what it was owed.
                QMessageBox::information(this, tr("Einstellungen geschrieben"),
                                         tr("Die Einstellungen, deren Übertragung in den Schlüssel "
                                            "unterbrochen war, wurden jetzt vollständig geschrieben."),
                                         QMessageBox::Ok);
            }
            if (factoryResetPending) {
                factoryResetPending = false;
                if (family == 874) {
                    QMessageBox::information(this, tr("Schlüssel erfolgreich zurückgesetzt"),
                                             tr("Der Schlüssel wurde erfolgreich auf Werkseinstellungen "
                                                "zurückgesetzt"),
                                             QMessageBox::Ok);
                }
            }
            handleAutomaticExport(read);
            emit readingFromWrenchComplete();
            QTimer::singleShot(100, this, &app_Quelvix::disableButtons);
            break;
        case QXlib::DeviceData:
            std::cout << "Device data read..." << std::endl;
            break;
        case QXlib::MessageData:
            std::cout << "Message data read..." << std::endl;
            break;
        case QXlib::LoadData:
            std::cout << "Load data read..." << std::endl;
            break;
    }
    std::cout << "leaving "
              << "handleDeviceDataComplete" << std::endl;
    // A read may have stored direct-mode joints: the joint table hides them again if asked to.
    on_chk_HideDirectJoints_clicked(ui->chk_HideDirectJoints->isChecked());
}

void app_Quelvix::handleDataReadingProgress() {
    readCompleteShown = false;
    if (!progressDialog->isVisible()) {
        progressDialog->show();
    }
    ++readProgressCount;
    progressDialog->setLabelText(tr("Ausgelesene Datensätze:") + QLatin1Char(' ') +
                                 QString::number(readProgressCount));
}

void app_Quelvix::closeProgressDialog() {
    progressDialog->cancel();
    progressDialog->setAutoClose(false);
    progressDialog->setAutoReset(false);
    progressDialog->setLabelText(tr("Lese Schlüsseldaten..."));
    progressDialog->setRange(0, 0);
    progressDialog->setValue(0);
    readCompleteShown = false;
}

void app_Quelvix::createProgressDialog() {
    progressDialog = new QProgressDialog(this);
    // Not modal: a modal dialog would make the window system's close of the window be ignored.
    // The window takes no input while it is up all the same.
    progressDialog->setWindowModality(Qt::NonModal);
    new ProgressInputBlock(progressDialog, this);
    progressDialog->setWindowTitle(QStringLiteral("Quelvix ") + QStringLiteral(QUELVIX_PRODUCT_VERSION));
    progressDialog->setLabelText(tr("Lese Schlüsseldaten..."));
    progressDialog->setCancelButtonText(QString());
    progressDialog->setCancelButton(nullptr);
    progressDialog->setRange(0, 0);
    progressDialog->setValue(0);
    progressDialog->setAutoClose(false);
    progressDialog->setAutoReset(false);
    progressDialog->setMinimumDuration(0);
    progressDialog->setMinimumWidth(kProgressWidth);
    progressDialog->setMaximumWidth(kProgressWidth);
    progressDialog->cancel();
}

void app_Quelvix::setWrenchUpdateButtonEnabled() {
    ui->tbtn_UpdateOldVersionsInWrench->setEnabled(true);
    ui->tbtn_UpdateOldVersionsInWrench->setIcon(iconUpdate);
}

void app_Quelvix::on_tbtn_Reload_clicked() {
    try {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        if (!stateMachine.get_Device().IsOnline()) {
            return;
        }
        readCompleteShown = false;
        readProgressCount = 0;
        progressDialog->show();
        stateMachine.Reload();
    } catch (const QXlib_error& error) {
        // The hold has ended with its scope before the error goes to its box.
        progressDialog->cancel();
        emit qxlibErrorOccured(error);
    }
}

void app_Quelvix::on_tbtn_Save_clicked() {
    // A known wrench whose pages this window does not show has nothing of them to write. Without
    // a known wrench the write below reports why nothing can be written.
    const int typeCode = connectedDevice().typeCode;
    if (QXlib::IsKnownTypeCode(typeCode) && !isSupportedDeviceType(typeCode)) {
        return;
    }
    readCompleteShown = false;
    readProgressCount = 0;
    progressDialog->show();
    writeWrenchParams();
    writeDirectJoint();

    int family = kNoWrench;
    QXlib::WriteOutcome outcome;
    try {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        outcome = stateMachine.WriteData(false);
        family = stateMachine.get_Device().get_ModelFamily();
    } catch (const QXlib_error& error) {
        // Nothing is written, so no read follows that would end the progress.
        progressDialog->cancel();
        emit qxlibErrorOccured(error);
        return;
    }
    if (outcome.refused()) {
        // The wrench holds what it held; the edits stay, and so does Save to try again.
        reportOperationEnd(QXlib::OperationEnd::WriteRefused, outcome.refusal);
        return;
    }
    ui->tbtn_Save->setEnabled(false);
    ui->tbtn_Save->setIcon(iconSaveGrey);
    wrenchSettingsModified = false;
    QTimer::singleShot(100, this, &app_Quelvix::disableButtons);
    // The 846 and 874 wrenches are not read again at once: Reload stays at hand.
    if (family != 874 && family != 846) {
        ui->tbtn_Reload->setEnabled(false);
        ui->tbtn_Reload->setIcon(iconReloadGrey);
    }
}

void app_Quelvix::writeWrenchParams() {
    switch (ui->stk_WrenchParametersDisplay->currentIndex()) {
        case 0:
            writeWrenchParams847();
            break;
        case 1:
            writeWrenchParams35QK2();
            break;
        case 2:
            writeWrenchParams846();
            break;
        case 3:
            writeWrenchParams874();
            break;
        case 4:
            writeWrenchParamsRavenquill();
            break;
        default:
            break;
    }
}

void app_Quelvix::writeDirectJoint() {
    const int page = ui->stk_DirectSettingsDisplay->currentIndex();
    std::cerr << "device index " << page << std::endl;
    switch (page) {
        case 0:
            writeDirectJoint847();
            break;
        case 1:
            writeDirectJoint35QK2();
            break;
        case 2:
            writeDirectJoint846();
            break;
        case 3:
            writeDirectJoint874();
            break;
        case 4:
            writeDirectJointRavenquill();
            break;
        default:
            break;
    }
}

void app_Quelvix::onStateMachineStatusUpdated(QXlib::ConnectionT status) {
    // The bootloader answers before the wrench's firmware has started; every report starts a
    // timer of its own.
    if (status.substate == 2 && status.kind != QXlib::ConnectionT::KindFtdi) {
        QTimer::singleShot(3000, this, &app_Quelvix::disableButtons);
    }
}
