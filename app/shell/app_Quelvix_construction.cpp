// Construction, first set-up, close and teardown of the main window.

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QProgressDialog>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <iostream>
#include <utility>

#include "ConnectionsController.h"
#include "ProcessWide.h"
#include "appConnectManager.h"
#include "presentation/OptionTables.h"
#include "app_Quelvix.h"
#include "store/Database.h"
#include "store/StoreState.h"
#include "ui_MainWindow.h"
#include "wrenchlink/port/hardware_type.h"

namespace {

// The wrench adapters the program looks for: the FTDI cable and the USB HID dongle.
constexpr int kFtdiVendor = 0x0403;
// The FTDI pair is used only in initUi, where it is passed to the state machine as the FTDI
// hardware to manage.
constexpr int kFtdiProduct = 0xE848;
// The USB pair is used twice: the constructor reopens the channel with it before any widget
// exists, and initUi passes it to the state machine as the USB hardware to manage.
constexpr int kUsbVendor = 0x2047;
constexpr int kUsbProduct = 0x080D;

// Fixed colours for the checkable Channel Manager button made in initUi; the sheet does not change
// with its checked state.
const char* const kChannelManagerButtonStyle = "background-color:rgb(1, 124, 77); color:rgb(220, 220, 220);";

}  // namespace

// ui is created in the initialiser list so setupUi can fill it; every step after setupUi uses the
// widgets it makes.
app_Quelvix::app_Quelvix(QWidget* parent) : QMainWindow(parent), ui(new Ui_MainWindow) {
    stateMachine.reopenChannel(kUsbVendor, kUsbProduct);
    ui->setupUi(this);
    // Runs after setupUi, because the content it takes is made there.
    screenFit.takeContent(this);
    fastenerSettingDialog.setMainWindow(this);
    // Installed before the language is chosen and applied, so the translator is already in place
    // when they run.
    QCoreApplication::installTranslator(&translator);
    selectSystemLanguage();
    // Runs before initUi gives the headers the custom context-menu policy; without that policy the
    // menu connections made here would never fire.
    connectHeaders();
    connect(&startTabWrenchModel, &mdl_StartTabWrenchView::wrenchUpdateNecessary, this,
            &app_Quelvix::setWrenchUpdateButtonEnabled);
    initDialogWindows();
    manualFileName = QStringLiteral("Manual");
    stateMachine.cb_AssemblyObject = &app_Quelvix::assemblyObjectCallback;

    // If this throws, the constructor returns here, so icons, initUi, the progress dialog and
    // connectManager are never made. closeEvent checks connectManager for this reason.
    try {
        QXlib::InitDatabase(&stateMachine, false);
    } catch (const QXlib_error& error) {
        // Without its database the window is of no use; main ends the program after the box.
        qxlibErrorHandling(error);
        return;
    }
    // Stays false when the early return above is taken.
    databaseOpen = true;

    // Must come before initUi, which puts the grey toolbar icons on the disabled buttons.
    loadToolbarIcons();
    initUi();
    connectModels();
    hideUnofferedFeatures();
    applyLanguage();
    updateWindowTitle();
    applyHideIdColumns(settingsDialog.isHideIdColumnsData(), settingsDialog.isHideIdColumnsStart());

    connect(&settingsDialog, &dlg_QuelvixSettings::outputLogLevelChanged, this,
            &app_Quelvix::onOutputLogLevelChanged);
    ui->lbl_ProgramTitle->setText(QStringLiteral("Quelvix"));
    // Hidden whatever visibility initUi gave it from the radio setting; this later call wins.
    ui->tbtn_RadioConfig->hide();
    settingsDialog.hideExtendedSettings();
    // The destructor clears this pointer only while it still points at this window.
    mainWindowInstance = this;
    // The same text and colour as the Disconnected case of setConnectionStateLabel, but without
    // its picture.
    ui->lbl_ConnectionState->setText(tr("Getrennt"));
    ui->lbl_ConnectionState->setStyleSheet(QStringLiteral("color: red"));
    ui->tbtn_ShowOnlyConnectedFastenerData->setEnabled(false);
    ui->tbtn_ShowOnlyConnectedFastenerData->setIcon(iconWrenchGrey);
    // setChecked does not emit clicked, so the slot is called by hand to apply the filter.
    ui->chk_HideDirectJoints->setChecked(true);
    on_chk_HideDirectJoints_clicked(true);

    // Change tracking is off while the defaults go in, so they do not count as edits to the wrench
    // settings.
    suppressChangeTracking = true;
    wrenchSettingsModified = false;
    // The default calibration date is one year from today, and each of the four wrench pages gets
    // it.
    const QDate calibrationDue = QDate::currentDate().addYears(1);
    for (QDateEdit* calibration : {ui->det_CalibrationDate, ui->det_CalibrationDate35QK2,
                                   ui->det_CalibrationDateRavenquill, ui->det_CalibrationDate846}) {
        calibration->setDate(calibrationDue);
    }
    // Start and end are both today, so the first filter range covers a single day.
    ui->det_DateFilterEndDate->setDate(QDate::currentDate());
    ui->det_DateFilterStartDate->setDate(QDate::currentDate());
    suppressChangeTracking = false;

    ui->tbl_FastenerDataView->horizontalHeader()->setHighlightSections(false);
    ui->tbl_FastenerSettings->horizontalHeader()->setHighlightSections(false);

    // Routes the errors that this window's own actions emit, such as the Reload and Save failures,
    // to the same handler as the dialogs and models.
    connect(this, &app_Quelvix::qxlibErrorOccured, this, &app_Quelvix::qxlibErrorHandling);
    connect(&fastenerSettingDialog, &dlg_FastenerSettingCreation::qxlibErrorOccured, this,
            &app_Quelvix::qxlibErrorHandling);
    connect(&sequenceDialog, &dlg_SequenceCreation::qxlibErrorOccured, this,
            &app_Quelvix::qxlibErrorHandling);
    connect(&fastenerDataModel, &mdl_FastenerData::qxlibErrorOccured, this, &app_Quelvix::qxlibErrorHandling);
    connect(&fastenerSettingsModel, &mdl_FastenerSettings::qxlibErrorOccured, this,
            &app_Quelvix::qxlibErrorHandling);
    connect(&sequencesModel, &mdl_Sequences::qxlibErrorOccured, this, &app_Quelvix::qxlibErrorHandling);
    connect(&startTabDbModel, &mdl_StartTabDbView::qxlibErrorOccured, this, &app_Quelvix::qxlibErrorHandling);
    connect(&startTabWrenchModel, &mdl_StartTabWrenchView::qxlibErrorOccured, this,
            &app_Quelvix::qxlibErrorHandling);

    // The file dialogs start in the user's documents folder.
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    // With no documents location, the file paths keep the values they already had.
    if (!documents.isEmpty()) {
        fileIO.path = documents.first();
        fileIO.directory = documents.first();
    }
    connect(&fileIO, &FileIO::dataSetsExported, this, &app_Quelvix::showMsgExport);
    connect(&fileIO, &FileIO::fastenerSettingsImported, this, &app_Quelvix::showMsgImport);
    connect(&fileIO, &FileIO::invalidFile, this, &app_Quelvix::showMsgInvalidFile);
    connect(&fileIO, &FileIO::exportFailed, this, &app_Quelvix::showMsgExportFailed);
    // The import reads the cells in the file's language through the installed translator.
    fileIO.translator = &translator;

    // The first button states once the event loop runs and the window has settled.
    QTimer::singleShot(100, this, &app_Quelvix::disableButtons);

    // The joint table was loaded with the language; nothing has changed it since.
    constructionComplete = true;
}

// Every view's header opens the view's menu, and stores the layout when a column moves or is
// resized.
void app_Quelvix::connectHeaders() {
    // Five views share one pattern: a menu slot, a shared save on move, and a save on resize for
    // each view.
    QHeaderView* dataTable = ui->tbl_FastenerDataView->horizontalHeader();
    QHeaderView* jointTable = ui->tbl_FastenerSettings->horizontalHeader();
    QHeaderView* startTabDbTree = ui->tre_SequencesAndFastenersInDB->header();
    QHeaderView* sequenceTree = ui->tre_SequencesDB->header();
    QHeaderView* startTabWrenchTree = ui->tre_WrenchSequencesAndFasteners->header();

    connect(dataTable, &QWidget::customContextMenuRequested, this,
            &app_Quelvix::on_tbl_FastenerDataView_customContextMenuRequested);
    connect(jointTable, &QWidget::customContextMenuRequested, this,
            &app_Quelvix::on_tbl_FastenerSettings_customContextMenuRequested);
    connect(startTabDbTree, &QWidget::customContextMenuRequested, this,
            &app_Quelvix::on_tre_SequencesAndFastenersInDB_customContextMenuRequested);
    connect(sequenceTree, &QWidget::customContextMenuRequested, this,
            &app_Quelvix::on_tre_SequencesDB_customContextMenuRequested);
    connect(startTabWrenchTree, &QWidget::customContextMenuRequested, this,
            &app_Quelvix::on_tre_WrenchSequencesAndFasteners_customContextMenuRequested);

    // A moved column in any of the five views triggers the same save.
    for (QHeaderView* header : {dataTable, jointTable, startTabDbTree, sequenceTree, startTabWrenchTree}) {
        connect(header, &QHeaderView::sectionMoved, this, &app_Quelvix::saveTableHeaderData);
    }

    connect(dataTable, &QHeaderView::sectionResized, this, &app_Quelvix::SaveFastenerDataColumnSize);
    connect(jointTable, &QHeaderView::sectionResized, this, &app_Quelvix::SaveFastenerSettingsColumnSize);
    connect(startTabDbTree, &QHeaderView::sectionResized, this,
            &app_Quelvix::SaveSequencesAndFastenersInDbColumnSize);
    connect(sequenceTree, &QHeaderView::sectionResized, this, &app_Quelvix::SaveSequencesInDbColumnSize);
    connect(startTabWrenchTree, &QHeaderView::sectionResized, this,
            &app_Quelvix::SaveWrenchSequencesAndFastenersColumnSize);

    // Rows a user opens or closes in a tree, and the steps of the sequence editor, change what
    // the columns show.
    for (const auto& tree : {std::make_pair(ui->tre_SequencesAndFastenersInDB, int(kStartTabDbLayout)),
                             std::make_pair(ui->tre_WrenchSequencesAndFasteners, int(kStartTabWrenchLayout)),
                             std::make_pair(ui->tre_SequencesDB, int(kSequencesLayout))}) {
        // The layout is copied into each lambda, because the pair it comes from lives only for
        // this loop.
        const int layout = tree.second;
        connect(tree.first, &QTreeView::expanded, this, [this, layout] { fitOpenedRows(layout); });
        connect(tree.first, &QTreeView::collapsed, this, [this, layout] { fitOpenedRows(layout); });
    }
    connect(&sequenceDialog, &dlg_SequenceCreation::stepsChanged, this, &app_Quelvix::requestStepColumnsFit);

    // From the moment a proxy starts a reset, the header layouts are marked as pending.
    for (QAbstractItemModel* proxy : std::initializer_list<QAbstractItemModel*>{
             &fastenerDataProxy, &fastenerSettingsProxy, &startTabDbTreeProxy, &sequencesTreeProxy,
             &startTabWrenchTreeProxy}) {
        connect(proxy, &QAbstractItemModel::modelAboutToBeReset, this,
                [this] { headerLayoutsPending = true; });
    }
}

void app_Quelvix::initUi() {
    // customContextMenuRequested is only emitted under Qt::CustomContextMenu, so this policy
    // enables the header connections made in connectHeaders.
    ui->tbl_FastenerDataView->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->tbl_FastenerSettings->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->tre_SequencesAndFastenersInDB->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->tre_SequencesDB->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->tre_WrenchSequencesAndFasteners->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    // Several rows can be selected at once here; handleConnectionState clears this selection after
    // every change of connection.
    ui->tre_SequencesAndFastenersInDB->setSelectionMode(QAbstractItemView::ExtendedSelection);

    // Loading the saved settings fills the editors, and tracking is off so that this does not flag
    // the wrench settings as modified.
    suppressChangeTracking = true;
    loadProgramSettings();
    suppressChangeTracking = false;

    setToolTips();
    // Opens on the start tab; handleConnectionState calls the same slot again when a disconnect
    // finds the window on stack page 1.
    on_btn_StartTab_clicked();
    ui->tbw_Processes->setCurrentIndex(0);
    ui->tbw_Wrench->setCurrentIndex(0);

    // Nothing to reload, save or edit before a wrench is read.
    ui->tbtn_Reload->setEnabled(false);
    ui->tbtn_Reload->setIcon(iconReloadGrey);
    ui->tbtn_Save->setEnabled(false);
    ui->tbtn_Save->setIcon(iconSaveGrey);
    // Enabled again, with its green style, by handleConnectionState only when a connected wrench
    // is of a supported type.
    ui->btn_WrenchTab->setEnabled(false);
    for (QToolButton* edit : {ui->tbtn_EditCalibration, ui->tbtn_EditDirectSettings, ui->tbtn_EditMessages,
                              ui->tbtn_EditWrenchParams}) {
        edit->setEnabled(false);
        edit->setIcon(iconSettingsGrey);
    }

    settingsDialog.setDatabaseInfo(QString::fromStdString(QXlib::GetSchemaVersion()), nativeDatabasePath());
    ui->tbtn_RadioConfig->setVisible(settingsDialog.isRadioEnabled());
    fastenerSettingDialog.setDefaultTolerances(
        settingsDialog.getDefaultUpperToleranceTorque(), settingsDialog.getDefaultLowerToleranceTorque(),
        settingsDialog.getDefaultUpperToleranceAngle(), settingsDialog.getDefaultLowerToleranceAngle());

    // Created only here, so a constructor that returned early has none; closeEvent shuts it down.
    connectManager = new appConnectManager(this, settingsDialog.getBtComPort());
    connectManager->setupDock();

    // Made without a parent; addWidget below reparents it into the layout's widget, so the window
    // owns it.
    channelManagerButton = new QToolButton;
    channelManagerButton->setCheckable(true);
    channelManagerButton->setStyleSheet(QString::fromLatin1(kChannelManagerButtonStyle));
    channelManagerButton->setText(QStringLiteral("Channel Manager"));
    ui->verticalLayout_11->addWidget(channelManagerButton, 0);
    ui->verticalLayout_11->setAlignment(channelManagerButton, Qt::AlignHCenter);
    // toggled fires on both clicks and setChecked, so any change of the checked state shows or
    // hides the side menu.
    connect(channelManagerButton, &QToolButton::toggled, this, &app_Quelvix::toggleSideMenuVisibility);

    stateMachine.manageHardware(HW_FTDI, kFtdiVendor, kFtdiProduct);
    stateMachine.manageHardware(HW_USB, kUsbVendor, kUsbProduct);

    // A fixed 30-pixel gap below the button.
    ui->verticalLayout_11->addItem(new QSpacerItem(1, 30, QSizePolicy::Fixed, QSizePolicy::Minimum));

    // The dialog is made hidden, with an open-ended range. handleConnectionState and the toolbar
    // actions show it, and closeProgressDialog resets it.
    createProgressDialog();

    // Each keeps its own copy of the measuring ranges of every device type.
    const QXlib::TypeRangeMap ranges = stateMachine.get_TypeRanges(false);
    fastenerSettingDialog.deviceTorqueRanges = ranges;
    fastenerSettingsModel.deviceTorqueRanges = ranges;

    createUnitNames();
    // Each direct-settings page gets the torque units of its own wrench family.
    fillUnitCombo(TorqueUnits847, ui->cmb_DirectUnit);
    fillUnitCombo(TorqueUnits846, ui->cmb_DirectUnit846);
    fillUnitCombo(TorqueUnits874, ui->cmb_DirectUnit874);
    fillUnitCombo(TorqueUnits35QK2, ui->cmb_DirectMeasUnit35QK2);
    fillUnitCombo(TorqueUnitsRavenquill, ui->cmb_DirectUnitRavenquill);
    initPage846();
    initPage35QK2();
    initFamilyActions();
}

// Called after initUi, so these widgets stay hidden whatever initUi did to them.
void app_Quelvix::hideUnofferedFeatures() {
    ui->line_32->hide();
    ui->line_15->hide();
    ui->btn_Workflows->hide();
    ui->btn_LiveMode->hide();
    ui->tbtn_DeleteFastenerOrSequenceFromDB->hide();
    ui->grp_WrenchLanguage->hide();
    ui->grp_WrenchLanguageRavenquill->hide();
    ui->chk_ZeroForce35QK2->hide();
    ui->chk_AutoTara35QK2->hide();
    ui->cmb_AutoTaraRange35QK2->hide();
}

void app_Quelvix::closeEvent(QCloseEvent* event) {
    // The wrench goes offline before the window does.
    if (connectManager) {
        connectManager->shutdown();
    }
    // The close is accepted every time; the shutdown above cannot hold the window open.
    event->accept();
}

app_Quelvix::~app_Quelvix() {
    std::cout << "Quit pressed" << std::endl;
    // The worker threads end first, while the window is whole: ending them delivers the reports
    // they have already sent, and no report may reach a window whose parts are gone.
    if (connectionsController != nullptr) {
        // Disconnecting first means nothing the controller emits while it is being deleted can
        // reach this window's slots.
        disconnect(connectionsController, nullptr, this, nullptr);
        delete connectionsController;
        connectionsController = nullptr;
    }
    // Stores nothing for a window whose database did not open: it never read the layouts.
    saveTableHeaderData();
    std::cout << "Destroying QXlib" << std::endl;
    delete sequencesViewContextMenu;
    delete startTabDbViewContextMenu;
    delete fastenerDataViewContextMenu;
    // The dialog's parent is the window. Deleting it here removes it from the window's children,
    // so the base class does not delete it a second time.
    delete progressDialog;
    progressDialog = nullptr;
    delete startTabWrenchViewContextMenu;
    delete fastenerSettingsViewContextMenu;
    // This deletes only the generated holder of widget pointers; the widgets are children of the
    // window and go with the base class.
    delete ui;
    // The gateway is also a child of the window: released here, it leaves the window's children
    // before the base class deletes them.
    profilesGateway.reset();
    // If another window has taken the shared pointer since, it is left alone.
    if (mainWindowInstance == this) {
        mainWindowInstance = nullptr;
    }
}
