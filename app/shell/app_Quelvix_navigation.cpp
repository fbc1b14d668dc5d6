// Navigation of the main window: the side menu that switches the pages and the button that
// shows the connection panel.

#include <QPushButton>

#include <iostream>

#include "appConnectManager.h"
#include "app_Quelvix.h"
#include "ui_MainWindow.h"

namespace {

// Style of the button whose page is shown; styleSideMenu gives it to `current`, even when that is
// the wrench button.
const char* const kCurrentPageStyle =
    "QPushButton {background-color: rgb(1, 124, 77); color: rgb(255,255,255)}";
// Style of every other side button, the wrench included unless it is greyed.
const char* const kAvailableStyle =
    "QPushButton {background-color: rgb(121, 172, 150); color: rgb(255,255,255)}";
// Only the wrench button takes this style, and only when it is not the current page and the caller
// asks for grey.
const char* const kUnavailableWrenchStyle = "QPushButton {background-color: rgb(182, 182, 182)}";

// Pages of stk_QuelvixTabs and stk_QXLiveAndStandard.
enum TabsPage { kStartPage = 0, kSettingsPage, kProcessPage, kDataPage, kTestPage, kLiveModePage };
// Indices into stk_QXLiveAndStandard: only the live-mode slot shows kLiveView, every other page
// slot passes kStandardView.
enum ViewPage { kStandardView = 0, kLiveView = 1 };

}  // namespace

// Returns both values by value, so callers such as on_btn_Workflows_clicked can go on using them
// after the content lock is released at the end of this call.
app_Quelvix::ConnectedDevice app_Quelvix::connectedDevice() {
    // One hold for both values: the observer may be writing the record.
    QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
    return {stateMachine.get_Device().get_TypeCode(), stateMachine.get_Device().get_DeviceType()};
}

void app_Quelvix::showPages(int tabsPage, int viewPage) {
    ui->stk_QXLiveAndStandard->setCurrentIndex(viewPage);
    ui->stk_QuelvixTabs->setCurrentIndex(tabsPage);
}

// Enables each side button except `current`, which the calling slot has just disabled, and the
// wrench button. Only the slots themselves enable the wrench, when isSupportedDeviceType accepts
// the type code, so for an unsupported type the wrench keeps whatever state it had.
void app_Quelvix::enableSideMenu(QPushButton* current) {
    for (QPushButton* button : {ui->btn_StartTab, ui->btn_WrenchTab, ui->btn_ProgramsTab, ui->btn_DataTab,
                                ui->btn_Workflows, ui->btn_LiveMode}) {
        if (button != current && button != ui->btn_WrenchTab) {
            button->setEnabled(true);
        }
    }
}

// Restyles all six buttons on every call. For example, on the data page with an unsupported
// device, Data gets the current style, the wrench the grey one, and the other four the available
// one.
void app_Quelvix::styleSideMenu(QPushButton* current, bool wrenchGrey) {
    for (QPushButton* button : {ui->btn_StartTab, ui->btn_WrenchTab, ui->btn_ProgramsTab, ui->btn_DataTab,
                                ui->btn_Workflows, ui->btn_LiveMode}) {
        const char* style = kAvailableStyle;
        if (button == current) {
            style = kCurrentPageStyle;
        } else if (button == ui->btn_WrenchTab && wrenchGrey) {
            style = kUnavailableWrenchStyle;
        }
        button->setStyleSheet(QString::fromLatin1(style));
    }
}

void app_Quelvix::on_btn_StartTab_clicked() {
    showPages(kStartPage, kStandardView);
    ui->btn_StartTab->setEnabled(false);
    // This one check decides both whether the wrench is enabled and, negated, whether it is styled
    // grey.
    const bool supported = isSupportedDeviceType(connectedDevice().typeCode);
    if (supported) {
        ui->btn_WrenchTab->setEnabled(true);
        // The wrench's program lists; a failure ends the slot with the buttons as they were.
        try {
            startTabWrenchModel.reload();
        } catch (const QXlib_error& error) {
            emit qxlibErrorOccured(error);
            return;
        }
    }
    enableSideMenu(ui->btn_StartTab);
    styleSideMenu(ui->btn_StartTab, !supported);
    // The window's construction loads the joint table once, with its language.
    if (constructionComplete) {
        fastenerSettingsModel.Reload();
    }
    emit startTabSelected();
}

void app_Quelvix::on_btn_WrenchTab_clicked() {
    showPages(kSettingsPage, kStandardView);
    ui->btn_WrenchTab->setEnabled(false);
    enableSideMenu(ui->btn_WrenchTab);
    styleSideMenu(ui->btn_WrenchTab, false);
    // Index 0 of tbw_Wrench is the direct-settings tab and any other index counts as the
    // wrench-settings tab; the signal tells listeners which one is showing.
    if (ui->tbw_Wrench->currentIndex() != 0) {
        emit wrenchTabWrenchSettingsSelected();
    } else {
        emit wrenchTabDirectSettingsSelected();
    }
}

void app_Quelvix::on_btn_ProgramsTab_clicked() {
    showPages(kProcessPage, kStandardView);
    ui->btn_ProgramsTab->setEnabled(false);
    const bool supported = isSupportedDeviceType(connectedDevice().typeCode);
    if (supported) {
        ui->btn_WrenchTab->setEnabled(true);
    }
    enableSideMenu(ui->btn_ProgramsTab);
    styleSideMenu(ui->btn_ProgramsTab, !supported);
    // The same rule holds for tbw_Processes: index 0 means fasteners, any other index means
    // sequences.
    if (ui->tbw_Processes->currentIndex() != 0) {
        emit programsTabSequencesSelected();
    } else {
        emit programsTabFastenersSelected();
    }
}

void app_Quelvix::on_btn_DataTab_clicked() {
    showPages(kDataPage, kStandardView);
    ui->btn_DataTab->setEnabled(false);
    const bool supported = isSupportedDeviceType(connectedDevice().typeCode);
    if (supported) {
        ui->btn_WrenchTab->setEnabled(true);
    }
    enableSideMenu(ui->btn_DataTab);
    styleSideMenu(ui->btn_DataTab, !supported);
    // The data model is refreshed before dataTabSelected is emitted, so listeners see the fresh
    // data.
    fastenerDataModel.Refresh();
    emit dataTabSelected();
}

void app_Quelvix::on_btn_Workflows_clicked() {
    // The device is read once. Here the grey style follows deviceType == -1 rather than the
    // type-code check, so a supported type code with device type -1 gets an enabled but grey
    // wrench button.
    const ConnectedDevice device = connectedDevice();
    showPages(kTestPage, kStandardView);
    ui->btn_Workflows->setEnabled(false);
    if (isSupportedDeviceType(device.typeCode)) {
        ui->btn_WrenchTab->setEnabled(true);
    }
    enableSideMenu(ui->btn_Workflows);
    styleSideMenu(ui->btn_Workflows, device.deviceType == -1);
}

void app_Quelvix::on_btn_LiveMode_clicked() {
    const ConnectedDevice device = connectedDevice();
    showPages(kLiveModePage, kLiveView);
    // Live mode opens on its first inner tab every time.
    ui->tbw_LiveMode->setCurrentIndex(0);
    ui->btn_LiveMode->setEnabled(false);
    if (isSupportedDeviceType(device.typeCode)) {
        ui->btn_WrenchTab->setEnabled(true);
    }
    enableSideMenu(ui->btn_LiveMode);
    styleSideMenu(ui->btn_LiveMode, device.deviceType == -1);
    emit liveModeTabSelected();
}

void app_Quelvix::toggleSideMenuVisibility(bool checked) {
    if (checked) {
        // checked shows connectManager and unchecked hides it; each change is also logged to
        // standard output.
        connectManager->requestShow();
        std::cout << "Connection manager activated" << std::endl;
    } else {
        connectManager->requestHide();
        std::cout << "Connection manager deactivated" << std::endl;
    }
}
