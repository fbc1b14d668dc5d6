/*
 * Runs a form that creates, copies or edits one joint for a chosen wrench device and wrench size,
 * shown modally through a local event loop that exec runs until aboutToClose is emitted. Picking a
 * device sets the page, type code and model family and refills the size list. The size rule then
 * picks the wrench size code, looks up that size's torque range in deviceTorqueRanges and resets
 * the page fields to the size's defaults. On accept the name is checked with the library, readForm
 * turns the visible page into a joint's fixed-point fields and a signal hands the joint to the
 * owner; loadFastenerSetting maps a stored joint back onto every page. Device_Type,
 * deviceTypeCode, modelFamily, workingJoint and loadedJoint are shared by all handlers, and the
 * flags closingByButton and deviceChoiceAbandoned stop handlers that call each other from
 * repeating or overriding work.
 */
#include "editors/dlg_FastenerSettingCreation.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QMessageBox>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <string>

#include "editors/JointEditorTables.h"
#include "presentation/OptionTables.h"
#include "store/QXlib_StoreAdapter.h"
#include "ui_dlg_FastenerSettingCreation.h"

using namespace jointeditor;

namespace {

// The name field is yellow while it is empty and white once it holds text, as the name rule below
// switches it.
const QString kYellowName = QStringLiteral("QLineEdit {background-color: yellow}");
const QString kWhiteName = QStringLiteral("QLineEdit {background-color: white}");

// Stored hundredths and tenths back to field values.
double fromHundredths(int stored) {
    // Hundredths times 0.01, narrowed to single precision so it matches the narrowing hundredthsOf
    // applies on the way back; 1234 gives 12.34.
    return static_cast<float>(stored * (0.1 * 0.1));
}
double fromTenths(int stored) {
    return stored * 0.1;
}
// An angle field of whole degrees: tenths in single precision, cut toward zero.
int wholeDegrees(int tenths) {
    // Tenths to degrees, cut toward zero: 125 tenths give 12.5f and then 12, so a half degree is
    // lost on the whole-degree fields.
    return static_cast<int>(static_cast<float>(tenths * 0.1));
}

bool near(double a, double b) {
    // Absolute comparison within a thousandth, used to match a stored extension against the fixed
    // choices 0, 17.5, 25 and 55 mm.
    return std::abs(a - b) < 0.001;
}

}  // namespace

// The form starts empty with no device, so the accept buttons stay disabled until both a device
// and a name are present.
dlg_FastenerSettingCreation::dlg_FastenerSettingCreation(QWidget* parent)
    : QMainWindow(parent), ui(new Ui::dlg_FastenerSettingCreation) {
    ui->setupUi(this);
    ui->lne_FastenerName->setStyleSheet(kYellowName);
    resetForm();
    ui->centralwidget->setStyleSheet(QStringLiteral("QMainWindow{background-color: rgb(255, 255, 255);}"));
    // exec's loop ends on aboutToClose, so every way out (finish, closeEvent) has to emit it once
    // or exec never returns.
    connect(this, SIGNAL(aboutToClose()), &loop, SLOT(quit()));
}

dlg_FastenerSettingCreation::~dlg_FastenerSettingCreation() {
    delete ui;
}

// ---- operations of the owners -------------------------------------------------------------------

int dlg_FastenerSettingCreation::exec() {
    // The window is not modal by itself; the nested loop blocks the caller until a button or a
    // close event ends it, and the result set by that path is returned.
    show();
    loop.exec();
    return result;
}

void dlg_FastenerSettingCreation::setEditMode(bool on) {
    editMode = on;
    // In edit mode the name is fixed, and only the plain accept button stays, which emits the
    // edited signal instead of the created one.
    ui->lne_FastenerName->setEnabled(!on);
    ui->btn_OkAndCopy->setVisible(!on);
    ui->btn_OkAndNew->setVisible(!on);
}

void dlg_FastenerSettingCreation::focusNameField() {
    ui->lne_FastenerName->setFocus(Qt::OtherFocusReason);
}

void dlg_FastenerSettingCreation::setDefaultTolerances(int torqueUpper, int torqueLower, int angleUpper,
                                                       int angleLower) {
    defaultTorqueUpper = torqueUpper;
    defaultTorqueLower = torqueLower;
    defaultAngleUpper = angleUpper;
    defaultAngleLower = angleLower;
}

void dlg_FastenerSettingCreation::setMainWindow(app_Quelvix* window) {
    mainWindow = window;
}

void dlg_FastenerSettingCreation::retranslate() {
    ui->retranslateUi(this);
}

void dlg_FastenerSettingCreation::setExtension356Hidden(bool hide) {
    ui->grp_Extension356->setHidden(hide);
}

void dlg_FastenerSettingCreation::removeWindowEvalMode847(bool remove) {
    // Passing false puts the window entry back instead of removing it, so one call serves both the
    // setup and the undo.
    if (!remove) {
        restoreWindowEvalMode847();
        return;
    }
    for (QComboBox* combo : {ui->cmb_TorqueEvalMode847, ui->cmb_AngleEvalMode847}) {
        // Entry 3 is removed only while it exists, so repeated calls leave the list at three
        // entries.
        if (combo->count() > kEvalEntryWindow)
            combo->removeItem(kEvalEntryWindow);
    }
}

void dlg_FastenerSettingCreation::restoreWindowEvalMode847() {
    for (QComboBox* combo : {ui->cmb_TorqueEvalMode847, ui->cmb_AngleEvalMode847}) {
        // The entry is appended only when exactly three are left, so it comes back as entry 3 and
        // never twice.
        if (combo->count() == kEvalEntryWindow)
            combo->addItem(tr("Fenster"));
    }
}

// ---- the four buttons ---------------------------------------------------------------------------

void dlg_FastenerSettingCreation::on_btn_Accept_clicked() {
    // Only this button can report an edit; it passes editMode, so outside edit mode it creates a
    // new joint like the others.
    accept(Accepted, editMode, AfterAccept::Reset);
}

void dlg_FastenerSettingCreation::on_btn_OkAndNew_clicked() {
    accept(AcceptedNew, false, AfterAccept::Reset);
}

void dlg_FastenerSettingCreation::on_btn_OkAndCopy_clicked() {
    // The copy button keeps the form as it is, so the next joint starts from the same values and
    // only needs a new name.
    accept(AcceptedCopy, false, AfterAccept::Keep);
}

void dlg_FastenerSettingCreation::on_btn_Abort_clicked() {
    // Aborting clears the form so the next exec opens empty, and finish then ends the loop with
    // Aborted as its result.
    result = Aborted;
    resetForm();
    finish();
}

// The result code is stored first, but every refusal below returns without finish, so the window
// and its loop stay open for another try.
void dlg_FastenerSettingCreation::accept(int code, bool edited, AfterAccept after) {
    result = code;
    const QString name = ui->lne_FastenerName->text();
    QString blankFree = name;
    // Blanks are stripped only for the checks: a name of blanks alone is refused, while the saved
    // name keeps its blanks.
    blankFree.remove(QLatin1Char(' '));
    auto refuse = [this](const QString& title, const QString& text) {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
        box.exec();
        ui->lne_FastenerName->setFocus(Qt::OtherFocusReason);
    };
    const QString invalidTitle = tr("Name ungültig");
    const QString invalidText = tr("Dieser Name ist ungültig. Bitte wählen Sie einen anderen Namen");
    if (blankFree.isEmpty()) {
        refuse(invalidTitle, invalidText);
        return;
    }
    // The name is checked for the family it is saved with.
    workingJoint.set_ModelFamily(modelFamily);
    // The family must be set on workingJoint before this check, as set just above, since the
    // character set depends on it.
    if (!workingJoint.IsNameInCharset(blankFree.toStdString())) {
        refuse(invalidTitle, invalidText);
        return;
    }
    bool used = false;
    if (!checkNameFree(name, used))
        return;
    // A used name is accepted in edit mode, where the joint keeps its own name; a library error in
    // checkNameFree has already been shown and just stops here.
    if (used && !editMode) {
        refuse(tr("Name vergeben"),
               tr("Dieser Name wird bereits von einem anderen Schraubfall verwendet. Bitte wählen Sie einen "
                  "anderen Namen"));
        return;
    }
    QXlib::QXlib_Joint joint;
    try {
        // readForm starts from loadedJoint in edit mode, so a library error thrown while setting
        // fields is shown and leaves the form open.
        readForm(joint);
    } catch (const QXlib_error& error) {
        showLibraryError(error);
        return;
    }
    // Exactly one of the two signals fires per accept, carrying a fresh joint that no longer
    // depends on the form.
    if (edited) {
        emit fastenerSettingEdited(joint);
    } else {
        emit fastenerSettingCreated(joint);
    }
    // Reset happens before finish so the window is already empty when the owner's loop returns.
    if (after == AfterAccept::Reset)
        resetForm();
    finish();
}

bool dlg_FastenerSettingCreation::checkNameFree(const QString& name, bool& used) {
    try {
        // used stays untouched when the lookup throws; the caller reads it only after a true
        // return.
        used = QXlib::NameUsedByJoint(name.toStdString());
    } catch (const QXlib_error& error) {
        showLibraryError(error);
        return false;
    }
    return true;
}

void dlg_FastenerSettingCreation::showLibraryError(const QXlib_error& error) {
    QMessageBox box(QMessageBox::Critical, tr("Fehler"),
                    QString::fromStdString(QXlib_error::CodeToString(error.get_Code()) + error.get_Message()),
                    QMessageBox::Ok);
    // Plain text keeps any markup-like characters in the library's message from being rendered.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // The owner is told of every library error after the user has closed the box.
    emit qxlibErrorOccured(error);
}

void dlg_FastenerSettingCreation::finish() {
    // Emitting first quits exec's loop; the flag then tells closeEvent that this close is not a
    // user abort.
    emit aboutToClose();
    // Without the flag closeEvent would overwrite the result just set with Aborted and clear the
    // form again.
    closingByButton = true;
    close();
    closingByButton = false;
}

void dlg_FastenerSettingCreation::closeEvent(QCloseEvent* event) {
    // A close from the title bar or the system while shown counts as an abort; the visibility
    // check skips closes of a window already hidden.
    if (!closingByButton && isVisible()) {
        result = Aborted;
        resetForm();
        emit aboutToClose();
    }
    QMainWindow::closeEvent(event);
}

// ---- device choice ------------------------------------------------------------------------------

void dlg_FastenerSettingCreation::on_cmb_DeviceType_currentIndexChanged(int index) {
    // These 847 widgets are shared with the "Alle" choice, which enables them; they are switched
    // off here for every device and enabled again only by that choice.
    ui->grp_Angle847->setEnabled(false);
    ui->grp_AngleEval847->setEnabled(false);
    ui->lbl_SnugPoint847->setEnabled(false);
    ui->dspn_SnugPoint847->setEnabled(false);
    // The "cN·m" entry that "Alle" adds.
    if (ui->cmb_TorqueUnit847->count() > 3)
        ui->cmb_TorqueUnit847->removeItem(3);
    ui->grp_Angle846->show();
    ui->grp_AngleEval846->show();

    const int familyBefore = modelFamily;
    // Signals are blocked while the size list is cleared and refilled, so the size rule runs once,
    // explicitly below, and not for each added entry.
    ui->cmb_WrenchSize->blockSignals(true);
    ui->cmb_WrenchSize->clear();
    // Index 0 is "no device" and -1 an empty list; both show the blank page and lock every accept
    // button.
    if (index <= 0) {
        ui->stk_DevicePages->setCurrentIndex(kPageBlank);
        ui->cmb_WrenchSize->setEnabled(false);
        ui->btn_Accept->setEnabled(false);
        ui->btn_OkAndCopy->setEnabled(false);
        ui->btn_OkAndNew->setEnabled(false);
    } else {
        ui->cmb_WrenchSize->setEnabled(true);
        // The buttons need both a device and a name, the same rule as the name field's handler.
        if (!ui->lne_FastenerName->text().isEmpty()) {
            ui->btn_Accept->setEnabled(true);
            ui->btn_OkAndCopy->setEnabled(true);
            ui->btn_OkAndNew->setEnabled(true);
        }
        switch (index) {
            case kDevice847:
            case kDevice847i:
                // One page serves both 847 variants; only the type code and later the size's code
                // differ.
                deviceTypeCode = index == kDevice847 ? kType847 : kType847i;
                modelFamily = kFamily847;
                ui->grp_FFD847->hide();
                ui->chk_PowerMultiplier847->hide();
                ui->dspn_PowerMultiplier847->hide();
                for (const Size847& size : kSizes847)
                    ui->cmb_WrenchSize->addItem(QString::fromLatin1(size.text));
                ui->stk_DevicePages->setCurrentIndex(kPage847);
                break;
            case kDevice356:
                ui->cmb_WrenchSize->setEnabled(false);
                ui->stk_DevicePages->setCurrentIndex(kPage35QK2);
                deviceTypeCode = kType356;
                modelFamily = kFamily847;
                break;
            case kDevice845:
            case kDevice846:
                // The measurement list may have lost its angle entry under an earlier 845 choice,
                // so it is restored before the 846 uses it.
                if (ui->cmb_MeasurementMode846->count() == 1)
                    ui->cmb_MeasurementMode846->addItem(tr("Drehwinkel"));
                deviceTypeCode = kType846;
                modelFamily = kFamily846;
                if (index == kDevice845) {
                    // The 845 measures torque only.
                    ui->cmb_MeasurementMode846->removeItem(1);
                    ui->grp_Angle846->hide();
                    ui->grp_AngleEval846->hide();
                    deviceTypeCode = kType845;
                }
                for (const Size846& size : kSizes846)
                    ui->cmb_WrenchSize->addItem(QString::fromLatin1(size.text));
                ui->stk_DevicePages->setCurrentIndex(kPage846);
                break;
            case kDevice874D:
                deviceTypeCode = kType874D;
                modelFamily = kFamily874;
                for (const Size874& size : kSizes874)
                    ui->cmb_WrenchSize->addItem(QString::fromLatin1(size.text));
                ui->stk_DevicePages->setCurrentIndex(kPage874);
                break;
            case kDeviceRavenquill:
                deviceTypeCode = kTypeRavenquill;
                modelFamily = kFamily847;
                for (const SizeRavenquill& size : kSizesRavenquill)
                    ui->cmb_WrenchSize->addItem(QString::fromLatin1(size.text));
                ui->stk_DevicePages->setCurrentIndex(kPageRavenquill);
                break;
            case kDeviceAll:
                deviceTypeCode = QXlib::QXlib_BaseDevice::kNoDevice;
                modelFamily = QXlib::QXlib_BaseDevice::kNoDevice;
                // "Alle" has no wrench size, so Device_Type -1 makes the size rule skip
                // resetToDeviceDefaults and the wide 0 to 10000 range below stays.
                Device_Type = -1;
                ui->cmb_WrenchSize->setEnabled(false);
                ui->stk_DevicePages->setCurrentIndex(kPage847);
                // These boxes get a fixed range here because no size table supplies one for
                // "Alle".
                for (QDoubleSpinBox* box :
                     {ui->dspn_TargetTorque847, ui->dspn_SnugPoint847, ui->dspn_FFDTorque847})
                    box->setRange(0, 10000);
                ui->grp_Angle847->setEnabled(true);
                ui->grp_AngleEval847->setEnabled(true);
                ui->lbl_SnugPoint847->setEnabled(true);
                ui->dspn_SnugPoint847->setEnabled(true);
                ui->lbl_SnugPointUnit847->setEnabled(true);
                ui->cmb_TorqueUnit847->addItem(tr("cN·m"));
                for (QDoubleSpinBox* box :
                     {ui->dspn_AngleEvalLowerLimit847, ui->dspn_AngleEvalUpperLimit847,
                      ui->dspn_ExtensionUser847, ui->dspn_FFDTorque847, ui->dspn_SnugPoint847,
                      ui->dspn_TargetTorque847, ui->dspn_TorqueEvalLowerLimit847,
                      ui->dspn_TorqueEvalUpperLimit847})
                    box->setValue(0);
                ui->spn_FFDAngle847->setValue(0);
                ui->spn_Prewarning847->setValue(0);
                ui->spn_TargetAngle847->setValue(0);
                // Entry 3 of the 847 extension list takes the user's value, since "Alle" has no
                // default extension.
                ui->cmb_ExtensionDefault847->setCurrentIndex(3);
                break;
            default:
                break;
        }
    }
    ui->cmb_WrenchSize->blockSignals(false);

    // A new family may not show every character of the name typed under the old one.
    if (modelFamily != familyBefore && !editMode)
        on_lne_FastenerName_textChanged(ui->lne_FastenerName->text());

    // Cleared here so the size rule can report a device it had to give up, by abandonDeviceChoice
    // setting the flag again.
    deviceChoiceAbandoned = false;
    // Size 0 is applied by hand because the blocked refill emitted no index change; for "Alle",
    // the 356 and no device this only sets or keeps Device_Type.
    on_cmb_WrenchSize_currentIndexChanged(0);
    if (deviceChoiceAbandoned)
        return;
    // The evaluation handlers run last so their widgets follow the defaults just applied; they are
    // skipped when the device was given up, since the reset already ran them.
    on_cmb_AngleEvalMode847_currentIndexChanged(ui->cmb_AngleEvalMode847->currentIndex());
    on_cmb_TorqueEvalMode847_currentIndexChanged(ui->cmb_TorqueEvalMode847->currentIndex());
    on_cmb_TorqueEvalMode35QK2_currentIndexChanged(ui->cmb_TorqueEvalMode35QK2->currentIndex());
    on_cmb_TorqueEvalModeRavenquill_currentIndexChanged(ui->cmb_TorqueEvalModeRavenquill->currentIndex());
}

void dlg_FastenerSettingCreation::on_cmb_WrenchSize_currentIndexChanged(int index) {
    // The device comes from the combo, not from deviceTypeCode, so the size rule follows whatever
    // page is shown.
    const int device = ui->cmb_DeviceType->currentIndex();
    const auto inList = [index](std::size_t size) {
        return index >= 0 && static_cast<std::size_t>(index) < size;
    };
    // Clamped only so a -1 from a cleared list makes no huge index; inList has already rejected
    // it.
    const auto entry = static_cast<std::size_t>(std::max(index, 0));
    switch (device) {
        case kDevice847:
        case kDevice847i:
            // Example: 847i with size entry 3 ("6-60Nm") sets Device_Type 21, extension entry 0
            // and a user extension of at most 177.5 mm.
            if (inList(kSizes847.size())) {
                const Size847& size = kSizes847[entry];
                // An index outside the list leaves Device_Type as it was, which may still hold the
                // previous size's code.
                Device_Type = device == kDevice847 ? size.deviceType847 : size.deviceType847i;
                ui->cmb_ExtensionDefault847->setCurrentIndex(size.extensionEntry);
                ui->dspn_ExtensionUser847->setMaximum(size.extensionMaximum);
            }
            break;
        case kDevice845:
        case kDevice846:
            if (inList(kSizes846.size())) {
                const Size846& size = kSizes846[entry];
                Device_Type = device == kDevice845 ? size.deviceType845 : size.deviceType846;
                ui->dspn_ExtensionUser846->setValue(size.userExtension);
            }
            break;
        case kDevice874D:
            if (inList(kSizes874.size())) {
                const Size874& size = kSizes874[entry];
                Device_Type = size.deviceType;
                ui->cmb_ExtensionDefault874->setCurrentIndex(size.extensionEntry);
                // The 874 torque boxes step by the size's step, e.g. 0.5 N·m for "20-200Nm", while
                // its angle limits always step by 1.
                for (QDoubleSpinBox* box :
                     {ui->dspn_TargetTorque874, ui->dspn_ExtensionUser874, ui->dspn_TorqueEvalLowerLimit874,
                      ui->dspn_TorqueEvalUpperLimit874, ui->dspn_SnugPoint874})
                    box->setSingleStep(size.torqueStep);
                ui->dspn_AngleEvalUpperLimit874->setSingleStep(1);
                ui->dspn_AngleEvalLowerLimit874->setSingleStep(1);
            }
            break;
        case kDeviceRavenquill:
            if (inList(kSizesRavenquill.size()))
                Device_Type = kSizesRavenquill[entry].deviceType;
            break;
        case kDevice356:
            Device_Type = kDeviceType356;
            break;
        default:
            break;
    }
    // Every chosen size resets the page; the check keeps "Alle" and an unset size out of the range
    // lookup, which would otherwise give the device up.
    if (Device_Type != -1)
        resetToDeviceDefaults();
}

void dlg_FastenerSettingCreation::selectWrenchModel(int deviceType) {
    Device_Type = deviceType;
    // Example: code 36 is found at kSizes846 entry 0 as an 845 size, giving device entry 4 and
    // size entry 0.
    const SizePosition position = findWrenchSize(deviceType);
    // The 356 has no size list, so choosing its device entry is enough; its size rule sets
    // Device_Type 16 by itself.
    if (deviceType == kDeviceType356) {
        ui->stk_DevicePages->setCurrentIndex(kPage35QK2);
        ui->cmb_DeviceType->setCurrentIndex(kDevice356);
        return;
    }
    // A code no table holds, -1 included, leaves the form on no device; only a real unknown code
    // also clears the family and size code.
    if (position.deviceEntry == kDeviceNone) {
        if (deviceType != -1) {
            modelFamily = QXlib::QXlib_BaseDevice::kNoDevice;
            Device_Type = -1;
        }
        // Setting an index the combo already shows emits nothing, so the device rule is also
        // called by hand here.
        ui->cmb_DeviceType->setCurrentIndex(kDeviceNone);
        on_cmb_DeviceType_currentIndexChanged(kDeviceNone);
        return;
    }
    ui->cmb_DeviceType->setCurrentIndex(position.deviceEntry);
    // abandonDeviceChoice sets the combo back to no device, which is how a missing range for the
    // first size shows here.
    if (ui->cmb_DeviceType->currentIndex() != position.deviceEntry)
        return;  // the device was given up (no range for its first size)
    // After the device rule the size combo already stands at 0, so setting 0 emits nothing and the
    // size rule must be called by hand; any other entry raises the signal itself.
    if (position.sizeEntry == 0) {
        ui->cmb_WrenchSize->setCurrentIndex(0);
        on_cmb_WrenchSize_currentIndexChanged(0);
    } else {
        ui->cmb_WrenchSize->setCurrentIndex(position.sizeEntry);
    }
}

void dlg_FastenerSettingCreation::abandonDeviceChoice(const char* what) {
    // Output goes to the console and a message box before the state is cleared.
    std::cout << what << std::endl << "Out of range exception." << std::endl;
    QMessageBox box(QMessageBox::Critical, tr("Absturz vorprogrammiert"), QString::fromLatin1(what),
                    QMessageBox::Ok);
    box.exec();
    deviceChoiceAbandoned = true;
    Device_Type = -1;
    deviceTypeCode = QXlib::QXlib_BaseDevice::kNoDevice;
    modelFamily = QXlib::QXlib_BaseDevice::kNoDevice;
    // On no device already, setCurrentIndex would emit nothing, so the device rule is called
    // directly; otherwise the signal runs it.
    if (ui->cmb_DeviceType->currentIndex() == kDeviceNone) {
        on_cmb_DeviceType_currentIndexChanged(kDeviceNone);
    } else {
        ui->cmb_DeviceType->setCurrentIndex(kDeviceNone);
    }
    // The rule above ran the size rule again with no size: keep the outer rules from going on.
    deviceChoiceAbandoned = true;
}

void dlg_FastenerSettingCreation::resetToDeviceDefaults() {
    // Looked up before any field changes: a size the table lacks gives up the device choice.
    const auto device = deviceTorqueRanges.find(deviceTypeCode);
    // Both levels are checked before any field changes: a type code absent from the map or a size
    // code absent from its entry gives the device up and leaves the fields as they were.
    if (device == deviceTorqueRanges.end() || device->second.find(Device_Type) == device->second.end()) {
        abandonDeviceChoice("map::at");
        return;
    }
    // The pair is the size's torque range, first the minimum and then the maximum, applied to
    // every target and snug box of all pages.
    const std::pair<float, float> range = device->second.find(Device_Type)->second;

    // workingJoint takes the size code here, so applyMeasurementMode847 below reads its torque
    // range for the snug and target defaults.
    workingJoint.set_DeviceType(Device_Type);
    for (QDoubleSpinBox* box :
         {ui->dspn_TargetTorque847, ui->dspn_SnugPoint847, ui->dspn_FFDTorque847, ui->dspn_TargetTorque35QK2,
          ui->dspn_TargetTorque846, ui->dspn_SnugPoint846, ui->dspn_TargetTorque874, ui->dspn_SnugPoint874,
          ui->dspn_TargetTorqueRavenquill}) {
        // Example: a range of 4 to 40 lets the targets below go to 40 and the snug points to 4.
        box->setMaximum(range.second);
        box->setMinimum(range.first);
    }
    ui->cmb_MeasurementMode847->setCurrentIndex(0);
    // Mode 0 would switch off the angle widgets that "Alle" enables, so that choice skips it.
    if (ui->cmb_DeviceType->currentIndex() != kDeviceAll)
        applyMeasurementMode847(0);
    ui->cmb_MeasurementMode846->setCurrentIndex(0);
    on_cmb_MeasurementMode846_currentIndexChanged(0);
    ui->cmb_MeasurementMode874->setCurrentIndex(0);
    on_cmb_MeasurementMode874_currentIndexChanged(0);

    ui->grp_TorqueRavenquill->setEnabled(true);
    ui->grp_TorqueEvalRavenquill->setEnabled(true);
    ui->dspn_TargetTorqueRavenquill->setEnabled(true);
    ui->lbl_TargetTorqueRavenquill->setEnabled(true);
    ui->lbl_TargetTorqueUnitRavenquill->setEnabled(true);
    // Torque-only is the default method for a new size, matching measurement entry 0 set above.
    workingJoint.method = 1;

    // Called as a click of an unchecked box, so the fixed-fastener widgets close and its torque
    // and angle go back to defaults.
    on_chk_FFDActive847_clicked(false);
    ui->dspn_PowerMultiplier847->setEnabled(false);
    ui->dspn_PowerMultiplier847->setValue(1.0);

    for (QComboBox* combo :
         {ui->cmb_FuncMode356, ui->cmb_FuncMode847, ui->cmb_FuncMode874, ui->cmb_FuncModeRavenquill})
        combo->setCurrentIndex(0);
    ui->dspn_ExtensionUser847->setValue(0);
    ui->dspn_ExtensionUser874->setValue(0);

    for (QComboBox* combo : {ui->cmb_TorqueUnit847, ui->cmb_TorqueUnit35QK2, ui->cmb_TorqueUnit846,
                             ui->cmb_TorqueUnit874, ui->cmb_TorqueUnitRavenquill})
        combo->setCurrentIndex(0);
    // Runs after the units are reset so the Ravenquill target box steps for unit entry 0.
    applyTargetStepRavenquill();

    // Each target starts at its maximum, which is the size's upper torque for the boxes given the
    // range above.
    for (QDoubleSpinBox* box :
         {ui->dspn_TargetTorque847, ui->dspn_TargetTorque35QK2, ui->dspn_TargetTorque846,
          ui->dspn_TargetTorque874, ui->dspn_TargetTorqueRavenquill})
        box->setValue(box->maximum());

    ui->chk_PowerMultiplier847->setChecked(false);
    ui->dspn_PowerMultiplier847->setValue(1.0);

    for (QComboBox* combo : {ui->cmb_TorqueEvalMode847, ui->cmb_TorqueEvalMode35QK2,
                             ui->cmb_TorqueEvalMode874, ui->cmb_TorqueEvalModeRavenquill})
        combo->setCurrentIndex(0);
    for (QDoubleSpinBox* box :
         {ui->dspn_TorqueEvalUpperLimit847, ui->dspn_TorqueEvalUpperLimit35QK2,
          ui->dspn_TorqueEvalUpperLimit874, ui->dspn_TorqueEvalUpperLimitRavenquill, ui->dspn_TorqueEval846,
          ui->dspn_TorqueEvalLowerLimit847, ui->dspn_TorqueEvalLowerLimit35QK2,
          ui->dspn_TorqueEvalLowerLimit874, ui->dspn_TorqueEvalLowerLimitRavenquill})
        box->setValue(0);

    ui->spn_TargetAngle847->setValue(0);
    ui->spn_TargetAngle846->setValue(0);
    ui->spn_TargetAngle874->setValue(0);
    ui->cmb_AngleEvalMode847->setCurrentIndex(0);
    ui->cmb_AngleEvalMode874->setCurrentIndex(0);
    for (QDoubleSpinBox* box :
         {ui->dspn_AngleEval846, ui->dspn_AngleEvalUpperLimit847, ui->dspn_AngleEvalLowerLimit847,
          ui->dspn_AngleEvalUpperLimit874, ui->dspn_AngleEvalLowerLimit874})
        box->setValue(0);

    // Snug points start at the range's lower end, e.g. 4 for a 4 to 40 range.
    for (QDoubleSpinBox* box : {ui->dspn_SnugPoint846, ui->dspn_SnugPoint847, ui->dspn_SnugPoint874})
        box->setValue(box->minimum());

    ui->chk_FFDActive847->setChecked(false);
    // 1.0 is clamped by the spin box into its range, so a size starting above 1 N·m gets its
    // minimum torque.
    ui->dspn_FFDTorque847->setValue(1.0);
    ui->spn_FFDAngle847->setValue(3);

    for (QSpinBox* box : {ui->spn_Prewarning846, ui->spn_Prewarning847, ui->spn_Prewarning35QK2,
                          ui->spn_PrewarningRavenquill})
        box->setValue(80);

    for (QLabel* label : {ui->lbl_UpperTorqueLimitResult847, ui->lbl_LowerTorqueLimitResult847,
                          ui->lbl_UpperTorqueLimitResult35QK2, ui->lbl_LowerTorqueLimitResult35QK2,
                          ui->lbl_UpperTorqueLimitResult874, ui->lbl_LowerTorqueLimitResult874,
                          ui->lbl_UpperAngleLimitResult847, ui->lbl_LowerAngleLimitResult847,
                          ui->lbl_UpperAngleLimitResult874, ui->lbl_LowerAngleLimitResult874})
        label->clear();
    clearRavenquillResultTexts();

    ui->dspn_TorqueEval846->setMinimum(0);
    ui->dspn_AngleEval846->setMinimum(0);
}

void dlg_FastenerSettingCreation::applyMeasurementMode847(int index) {
    // Without both codes there is no torque range in workingJoint, so the range defaults below are
    // skipped.
    const bool rangeKnown = Device_Type != -1 && deviceTypeCode != QXlib::QXlib_BaseDevice::kNoDevice;
    const bool ffd = ui->chk_FFDActive847->isChecked();
    const bool multiplier = ui->chk_PowerMultiplier847->isChecked();
    switch (index) {
        // Torque only: the angle evaluation is switched off and zeroed; the angle group stays
        // usable only for the snug point when fixed-fastener detection is on.
        case 0:
            for (QWidget* w :
                 {static_cast<QWidget*>(ui->grp_Torque847), static_cast<QWidget*>(ui->grp_TorqueEval847),
                  static_cast<QWidget*>(ui->dspn_TargetTorque847),
                  static_cast<QWidget*>(ui->chk_PowerMultiplier847),
                  static_cast<QWidget*>(ui->lbl_TargetTorque847),
                  static_cast<QWidget*>(ui->lbl_TargetTorqueUnit847)})
                w->setEnabled(true);
            ui->dspn_PowerMultiplier847->setEnabled(multiplier);
            ui->grp_AngleEval847->setEnabled(false);
            // With detection on the snug point keeps working and only the target angle is locked,
            // as the checkbox handler does.
            if (ffd) {
                ui->lbl_TargetAngle847->setEnabled(false);
                ui->spn_TargetAngle847->setEnabled(false);
                ui->lbl_TargetAngleUnit847->setEnabled(false);
            } else {
                ui->grp_Angle847->setEnabled(false);
                ui->dspn_SnugPoint847->setEnabled(false);
                ui->lbl_SnugPoint847->setEnabled(false);
                ui->lbl_SnugPointUnit847->setEnabled(false);
            }
            ui->dspn_AngleEvalLowerLimit847->setValue(0);
            ui->dspn_AngleEvalUpperLimit847->setValue(0);
            ui->cmb_AngleEvalMode847->setCurrentIndex(0);
            // The snug point falls to the range's lower end and the angle target to 0, since
            // neither counts in this mode.
            if (rangeKnown) {
                const std::pair<float, float> range = workingJoint.get_TorqueRange();
                ui->dspn_SnugPoint847->setValue(range.first);
                ui->spn_TargetAngle847->setValue(0);
            }
            workingJoint.method = 1;
            break;
        // Angle mode: the torque target and its evaluation are locked, and the target is parked at
        // the range's top.
        case 1:
            for (QWidget* w :
                 {static_cast<QWidget*>(ui->grp_Torque847), static_cast<QWidget*>(ui->grp_Angle847),
                  static_cast<QWidget*>(ui->grp_AngleEval847), static_cast<QWidget*>(ui->dspn_SnugPoint847),
                  static_cast<QWidget*>(ui->lbl_SnugPoint847),
                  static_cast<QWidget*>(ui->lbl_SnugPointUnit847),
                  static_cast<QWidget*>(ui->lbl_TargetAngle847),
                  static_cast<QWidget*>(ui->spn_TargetAngle847),
                  static_cast<QWidget*>(ui->lbl_TargetAngleUnit847)})
                w->setEnabled(true);
            for (QWidget* w : {static_cast<QWidget*>(ui->dspn_TargetTorque847),
                               static_cast<QWidget*>(ui->chk_PowerMultiplier847),
                               static_cast<QWidget*>(ui->dspn_PowerMultiplier847),
                               static_cast<QWidget*>(ui->lbl_TargetTorque847),
                               static_cast<QWidget*>(ui->lbl_TargetTorqueUnit847),
                               static_cast<QWidget*>(ui->grp_TorqueEval847)})
                w->setEnabled(false);
            ui->dspn_PowerMultiplier847->setValue(1.0);
            ui->dspn_TorqueEvalLowerLimit847->setValue(0);
            ui->dspn_TorqueEvalUpperLimit847->setValue(0);
            ui->cmb_TorqueEvalMode847->setCurrentIndex(0);
            // Example: a 10 to 100 range leaves the hidden torque target at 100.
            if (rangeKnown)
                ui->dspn_TargetTorque847->setValue(workingJoint.get_TorqueRange().second);
            workingJoint.method = 2;
            break;
        // Entries 2 and 3 measure torque and angle together and enable both sides; method becomes
        // 3 or 4, the reverse of loadFastenerSetting's mapping.
        case 2:
        case 3:
            for (QWidget* w :
                 {static_cast<QWidget*>(ui->grp_Torque847), static_cast<QWidget*>(ui->grp_TorqueEval847),
                  static_cast<QWidget*>(ui->grp_Angle847), static_cast<QWidget*>(ui->grp_AngleEval847),
                  static_cast<QWidget*>(ui->dspn_TargetTorque847),
                  static_cast<QWidget*>(ui->chk_PowerMultiplier847),
                  static_cast<QWidget*>(ui->lbl_TargetTorque847),
                  static_cast<QWidget*>(ui->lbl_TargetTorqueUnit847),
                  static_cast<QWidget*>(ui->dspn_SnugPoint847), static_cast<QWidget*>(ui->lbl_SnugPoint847),
                  static_cast<QWidget*>(ui->lbl_SnugPointUnit847),
                  static_cast<QWidget*>(ui->lbl_TargetAngle847),
                  static_cast<QWidget*>(ui->spn_TargetAngle847),
                  static_cast<QWidget*>(ui->lbl_TargetAngleUnit847)})
                w->setEnabled(true);
            ui->dspn_PowerMultiplier847->setEnabled(multiplier);
            // The multiplier box follows its checkbox in every mode that allows it.
            workingJoint.method = index + 1;
            break;
        default:
            break;
    }
}

void dlg_FastenerSettingCreation::clearRavenquillResultTexts() {
    ui->lbl_UpperTorqueLimitResultRavenquill->clear();
    ui->lbl_LowerTorqueLimitResultRavenquill->clear();
}

void dlg_FastenerSettingCreation::resetForm() {
    ui->lne_Author->clear();
    ui->lne_FastenerName->clear();
    ui->lne_Remark->clear();
    ui->lbl_Version->clear();

    Device_Type = -1;
    deviceTypeCode = QXlib::QXlib_BaseDevice::kNoDevice;
    modelFamily = QXlib::QXlib_BaseDevice::kNoDevice;
    // A combo already on no device emits nothing, so the device rule is called by hand to lock the
    // buttons and show the blank page.
    if (ui->cmb_DeviceType->currentIndex() == kDeviceNone) {
        on_cmb_DeviceType_currentIndexChanged(kDeviceNone);
    } else {
        ui->cmb_DeviceType->setCurrentIndex(kDeviceNone);
    }
    // The device rule filled no sizes for no device; clearing again keeps the list empty either
    // way.
    ui->cmb_WrenchSize->clear();

    for (QComboBox* combo : {ui->cmb_ExtensionDefault847, ui->cmb_MeasurementMode847,
                             ui->cmb_TorqueEvalMode847, ui->cmb_AngleEvalMode847, ui->cmb_TorqueUnit847})
        combo->setCurrentIndex(0);
    ui->spn_FFDAngle847->setValue(1);
    ui->spn_TargetAngle847->setValue(3);
    for (QDoubleSpinBox* box : {ui->dspn_AngleEvalLowerLimit847, ui->dspn_AngleEvalUpperLimit847,
                                ui->dspn_ExtensionUser847, ui->dspn_SnugPoint847, ui->dspn_TargetTorque847,
                                ui->dspn_TorqueEvalLowerLimit847, ui->dspn_TorqueEvalUpperLimit847}) {
        box->setMinimum(0);
        box->setValue(0);
    }
    ui->dspn_FFDTorque847->setValue(0);
    ui->dspn_PowerMultiplier847->setValue(0);
    for (QLabel* label : {ui->lbl_UpperTorqueLimitResult847, ui->lbl_LowerTorqueLimitResult847,
                          ui->lbl_UpperAngleLimitResult847, ui->lbl_LowerAngleLimitResult847})
        label->clear();
    ui->chk_PowerMultiplier847->setChecked(false);
    ui->dspn_PowerMultiplier847->setEnabled(false);
    ui->dspn_PowerMultiplier847->setValue(1.0);
    ui->chk_FFDActive847->setChecked(false);
    // Same guard as in resetToDeviceDefaults: mode 0 would switch off what "Alle" enabled.
    if (ui->cmb_DeviceType->currentIndex() != kDeviceAll)
        applyMeasurementMode847(0);

    ui->cmb_TorqueEvalMode35QK2->setCurrentIndex(0);
    ui->cmb_TorqueUnit35QK2->setCurrentIndex(0);
    for (QDoubleSpinBox* box : {ui->dspn_TargetTorque35QK2, ui->dspn_TorqueEvalLowerLimit35QK2,
                                ui->dspn_TorqueEvalUpperLimit35QK2}) {
        box->setMinimum(0);
        box->setValue(0);
    }
    ui->lbl_UpperTorqueLimitResult35QK2->clear();
    ui->lbl_LowerTorqueLimitResult35QK2->clear();

    ui->cmb_MeasurementMode846->setCurrentIndex(0);
    ui->cmb_TorqueUnit846->setCurrentIndex(0);
    for (QDoubleSpinBox* box : {ui->dspn_AngleEval846, ui->dspn_TorqueEval846}) {
        box->setMinimum(0);
        // The 846 tolerance fields start at 3 rather than 0.
        box->setValue(3);
    }
    for (QDoubleSpinBox* box : {ui->dspn_TargetTorque846, ui->spn_TargetAngle846, ui->dspn_SnugPoint846}) {
        box->setValue(0);
        box->setMinimum(0);
    }
    for (QLabel* label : {ui->lbl_UpperTorqueLimitResult846, ui->lbl_LowerTorqueLimitResult846,
                          ui->lbl_UpperAngleLimitResult846, ui->lbl_LowerAngleLimitResult846})
        label->clear();

    for (QComboBox* combo : {ui->cmb_ExtensionDefault874, ui->cmb_MeasurementMode874,
                             ui->cmb_TorqueEvalMode874, ui->cmb_AngleEvalMode874, ui->cmb_TorqueUnit874})
        combo->setCurrentIndex(0);
    ui->spn_TargetAngle874->setValue(0);
    for (QDoubleSpinBox* box : {ui->dspn_AngleEvalLowerLimit874, ui->dspn_AngleEvalUpperLimit874,
                                ui->dspn_ExtensionUser874, ui->dspn_SnugPoint874, ui->dspn_TargetTorque874,
                                ui->dspn_TorqueEvalLowerLimit874, ui->dspn_TorqueEvalUpperLimit874}) {
        box->setMinimum(0);
        box->setValue(0);
    }
    for (QLabel* label : {ui->lbl_UpperTorqueLimitResult874, ui->lbl_LowerTorqueLimitResult874,
                          ui->lbl_UpperAngleLimitResult874, ui->lbl_LowerAngleLimitResult874})
        label->clear();

    ui->cmb_TorqueEvalModeRavenquill->setCurrentIndex(0);
    ui->cmb_TorqueUnitRavenquill->setCurrentIndex(0);
    for (QDoubleSpinBox* box : {ui->dspn_TargetTorqueRavenquill, ui->dspn_TorqueEvalLowerLimitRavenquill,
                                ui->dspn_TorqueEvalUpperLimitRavenquill}) {
        box->setMinimum(0);
        box->setValue(0);
    }
    clearRavenquillResultTexts();

    // Emptying loadedJoint keeps a later create from starting out of the last edited joint.
    loadedJoint = QXlib::QXlib_Joint();
}

// ---- name field --------------------------------------------------------------------------------

void dlg_FastenerSettingCreation::on_lne_FastenerName_textChanged(const QString& text) {
    // An empty name locks the buttons whatever the device; a filled one unlocks them only once a
    // device is chosen.
    if (text.isEmpty()) {
        ui->btn_Accept->setEnabled(false);
        ui->btn_OkAndCopy->setEnabled(false);
        ui->btn_OkAndNew->setEnabled(false);
        ui->lne_FastenerName->setStyleSheet(kYellowName);
    } else {
        if (ui->cmb_DeviceType->currentIndex() > 0) {
            ui->btn_Accept->setEnabled(true);
            ui->btn_OkAndCopy->setEnabled(true);
            ui->btn_OkAndNew->setEnabled(true);
        }
        ui->lne_FastenerName->setStyleSheet(kWhiteName);
    }
    // The family must be current before fitting, since the fitted name depends on it; the device
    // rule calls this handler again when the family changes.
    workingJoint.set_ModelFamily(modelFamily);
    const int cursor = ui->lne_FastenerName->cursorPosition();
    std::string name = text.toStdString();
    // In edit mode the stored name is kept untouched.
    if (!editMode)
        workingJoint.FitNameToDevice(name);
    const QString fitted = QString::fromStdString(name);
    // setText raises this handler again with the fitted text; it stops once fitting leaves the
    // text unchanged.
    if (fitted != ui->lne_FastenerName->text()) {
        ui->lne_FastenerName->setText(fitted);
        // The cursor is kept where it was, or at the end when the fitted name became shorter.
        ui->lne_FastenerName->setCursorPosition(std::min(cursor, static_cast<int>(fitted.size())));
    }
}

// ---- fixed-fastener detection -------------------------------------------------------------------

void dlg_FastenerSettingCreation::on_chk_FFDActive847_clicked(bool checked) {
    // In torque-only mode detection swaps the snug point in and the target angle out; in other
    // modes checking only enables the angle side, and unchecking leaves it, since those modes use
    // it anyway.
    if (ui->cmb_MeasurementMode847->currentIndex() == 0) {
        ui->grp_Angle847->setEnabled(checked);
        ui->lbl_SnugPoint847->setEnabled(checked);
        ui->dspn_SnugPoint847->setEnabled(checked);
        ui->lbl_SnugPointUnit847->setEnabled(checked);
        ui->lbl_TargetAngle847->setEnabled(!checked);
        ui->spn_TargetAngle847->setEnabled(!checked);
        ui->lbl_TargetAngleUnit847->setEnabled(!checked);
    } else if (checked) {
        ui->grp_Angle847->setEnabled(true);
        ui->lbl_SnugPoint847->setEnabled(true);
        ui->dspn_SnugPoint847->setEnabled(true);
        ui->lbl_SnugPointUnit847->setEnabled(true);
    }
    // Unchecking returns the detection torque to its lowest value and the angle to 3 degrees, the
    // same as resetToDeviceDefaults leaves them.
    if (!checked) {
        ui->dspn_FFDTorque847->setValue(ui->dspn_FFDTorque847->minimum());
        ui->spn_FFDAngle847->setValue(3);
    }
    ui->dspn_FFDTorque847->setEnabled(checked);
    ui->spn_FFDAngle847->setEnabled(checked);
    ui->tbtn_FFDProposal847->setEnabled(checked);
}

// ---- form and joint -----------------------------------------------------------------------------

void dlg_FastenerSettingCreation::readForm(QXlib::QXlib_Joint& joint) {
    // Starting from the loaded joint keeps every field this form does not show; a new joint starts
    // from the default joint.
    if (editMode)
        joint = loadedJoint;
    QXlib::QXlib_JointStoreAdapter& store = joint.get_StoreAdapter();
    store.created_by = ui->lne_Author->text().toStdString();
    store.created_hint = ui->lne_Remark->text().toStdString();
    // Creator and remark are rewritten on each save, and the time is taken now in seconds since
    // the epoch.
    store.created_at = QDateTime::currentSecsSinceEpoch();

    joint.set_TypeCode(deviceTypeCode);
    joint.set_ModelFamily(modelFamily);
    joint.name = ui->lne_FastenerName->text().toStdString();
    joint.set_DeviceType(Device_Type);

    // An unchecked multiplier saves 1.0 whatever value its box shows.
    joint.torque_multiplier = ui->chk_PowerMultiplier847->isChecked()
                                  ? static_cast<float>(ui->dspn_PowerMultiplier847->value())
                                  : 1.0f;
    // The detection flag is written only for the 847; every other type sets it further down, while
    // the 847i and "Alle" keep what the joint held.
    if (deviceTypeCode == kType847)
        joint.fixing_detection = ui->chk_FFDActive847->isChecked();
    if (ui->chk_FFDActive847->isChecked()) {
        // Example: angle 3 saves 30 tenths; torque 12.34 saves 1234 hundredths.
        joint.fix_detection_angle = tenthsOf(ui->spn_FFDAngle847->value());
        joint.fix_detection_torque = hundredthsOf(ui->dspn_FFDTorque847->value());
    } else {
        joint.fix_detection_angle = 0;
        joint.fix_detection_torque = 0;
    }

    // Tolerances from a pair of limit fields; in window mode the fields show the limits and
    // the joint keeps their distances from the target.
    const auto limits = [](int mode, double target, double lower, double upper, int& lowerOut,
                           int& upperOut) {
        // Example: target 50 with limits 45 and 56 in window mode saves 50 and 60, the distances
        // in tenths; other modes save the field values themselves.
        if (mode == kToleranceWindow) {
            lowerOut = toleranceTenthsOf(target - lower);
            upperOut = toleranceTenthsOf(upper - target);
        } else {
            lowerOut = toleranceTenthsOf(lower);
            upperOut = toleranceTenthsOf(upper);
        }
    };
    // Called last by the 845/846, 356 and 874 cases, so it overwrites the multiplier and detection
    // values written above for those types.
    const auto noFastenerDetection = [&joint] {
        joint.torque_multiplier = 1.0f;
        joint.fixing_detection = false;
        joint.fix_detection_torque = 0;
        joint.fix_detection_angle = 0;
    };
    int value = 0;
    int lower = 0;
    int upper = 0;

    // The switch goes by the type code from the device rule, not by the size code.
    switch (deviceTypeCode) {
        case kType847:
        case kType847i:
        // "Alle" writes through the 847 page, the page its device choice shows.
        case QXlib::QXlib_BaseDevice::kNoDevice: {
            joint.attention = ui->spn_Prewarning847->value();
            joint.torque = hundredthsOf(ui->dspn_TargetTorque847->value());
            joint.angle = tenthsOf(ui->spn_TargetAngle847->value());
            joint.joining_torque = hundredthsOf(ui->dspn_SnugPoint847->value());
            // optionAt leaves value and the joint unchanged when the combo stands outside
            // EvalModes847, e.g. at -1.
            if (optionAt(EvalModes847, ui->cmb_TorqueEvalMode847->currentIndex(), value)) {
                joint.tolerance_fun = value;
                limits(value, ui->dspn_TargetTorque847->value(), ui->dspn_TorqueEvalLowerLimit847->value(),
                       ui->dspn_TorqueEvalUpperLimit847->value(), lower, upper);
                joint.set_TolLower(lower);
                joint.set_TolUpper(upper);
            }
            if (optionAt(EvalModes847, ui->cmb_AngleEvalMode847->currentIndex(), value)) {
                joint.tolerance_fun_angle = value;
                limits(value, ui->spn_TargetAngle847->value(), ui->dspn_AngleEvalLowerLimit847->value(),
                       ui->dspn_AngleEvalUpperLimit847->value(), lower, upper);
                joint.set_TolLowerAngle(lower);
                joint.set_TolUpperAngle(upper);
            }
            if (optionAt(MeasurementModes847, ui->cmb_MeasurementMode847->currentIndex(), value))
                joint.method = value;
            if (optionAt(FuncModes847, ui->cmb_FuncMode847->currentIndex(), value))
                joint.mode = value;
            // The "cN·m" entry of "Alle" is entry 3; the else branch runs only when TorqueUnits847
            // has no value at that entry.
            if (optionAt(TorqueUnits847, ui->cmb_TorqueUnit847->currentIndex(), value)) {
                joint.unit = value;
            } else if (ui->cmb_TorqueUnit847->currentIndex() == 3) {
                joint.unit = 4;  // the "cN·m" entry of "Alle"
            }
            // Entries 0 to 2 are fixed extensions in mm, and any other entry takes the user's
            // value.
            switch (ui->cmb_ExtensionDefault847->currentIndex()) {
                case 0:
                    joint.extension = 17.5f;
                    break;
                case 1:
                    joint.extension = 25.0f;
                    break;
                case 2:
                    joint.extension = 55.0f;
                    break;
                default:
                    joint.extension = static_cast<float>(ui->dspn_ExtensionUser847->value());
                    break;
            }
            break;
        }
        case kType845:
        case kType846: {
            joint.attention = ui->spn_Prewarning846->value();
            joint.torque = hundredthsOf(ui->dspn_TargetTorque846->value());
            joint.angle = tenthsOf(ui->spn_TargetAngle846->value());
            joint.joining_torque = hundredthsOf(ui->dspn_SnugPoint846->value());
            // The 846 has one tolerance each for torque and angle, saved as both lower and upper.
            const int torqueTolerance = toleranceTenthsOf(ui->dspn_TorqueEval846->value());
            const int angleTolerance = toleranceTenthsOf(ui->dspn_AngleEval846->value());
            joint.set_TolLower(torqueTolerance);
            joint.set_TolUpper(torqueTolerance);
            joint.set_TolLowerAngle(angleTolerance);
            joint.set_TolUpperAngle(angleTolerance);
            // Torque mode saves evaluation code 2 for torque only, angle mode code 2 for angle
            // only; other modes keep the joint's codes.
            switch (ui->cmb_MeasurementMode846->currentIndex()) {
                case 0:
                    joint.method = 1;
                    joint.tolerance_fun = 2;
                    joint.tolerance_fun_angle = 0;
                    break;
                case 1:
                    joint.method = 2;
                    joint.tolerance_fun = 0;
                    joint.tolerance_fun_angle = 2;
                    break;
                default:
                    joint.method = 1;
                    break;
            }
            // The 846 page offers no function mode, so mode 2 is always saved.
            joint.mode = 2;
            if (optionAt(TorqueUnits846, ui->cmb_TorqueUnit846->currentIndex(), value))
                joint.unit = value;
            // The 846 list has two fixed extensions; every other entry takes the user's value.
            switch (ui->cmb_Extension846->currentIndex()) {
                case 0:
                    joint.extension = 17.5f;
                    break;
                case 1:
                    joint.extension = 25.0f;
                    break;
                default:
                    joint.extension = static_cast<float>(ui->dspn_ExtensionUser846->value());
                    break;
            }
            // The 846 page has no multiplier or detection widgets, so these are cleared.
            noFastenerDetection();
            break;
        }
        case kType356: {
            joint.attention = ui->spn_Prewarning35QK2->value();
            joint.torque = hundredthsOf(ui->dspn_TargetTorque35QK2->value());
            // The 356 page has no snug point and no angle; its angle fields keep the values the
            // joint held.
            joint.joining_torque = 0;
            if (optionAt(EvalModes847, ui->cmb_TorqueEvalMode35QK2->currentIndex(), value)) {
                joint.tolerance_fun = value;
                limits(value, ui->dspn_TargetTorque35QK2->value(),
                       ui->dspn_TorqueEvalLowerLimit35QK2->value(),
                       ui->dspn_TorqueEvalUpperLimit35QK2->value(), lower, upper);
                joint.set_TolLower(lower);
                joint.set_TolUpper(upper);
            }
            joint.method = 1;
            if (optionAt(FuncModes35QK2, ui->cmb_FuncMode356->currentIndex(), value))
                joint.mode = value;
            if (optionAt(TorqueUnits35QK2, ui->cmb_TorqueUnit35QK2->currentIndex(), value))
                joint.unit = value;
            // The 356 list starts with "no extension" (0 mm), so its fixed values sit one entry
            // later than on the other pages.
            switch (ui->cmb_Extension356->currentIndex()) {
                case 0:
                    joint.extension = 0.0f;
                    break;
                case 1:
                    joint.extension = 17.5f;
                    break;
                case 2:
                    joint.extension = 25.0f;
                    break;
                default:
                    joint.extension = static_cast<float>(ui->dspn_ExtensionUser356->value());
                    break;
            }
            noFastenerDetection();
            break;
        }
        case kType874D: {
            joint.attention = 0;
            joint.torque = hundredthsOf(ui->dspn_TargetTorque874->value());
            joint.angle = tenthsOf(ui->spn_TargetAngle874->value());
            joint.joining_torque = hundredthsOf(ui->dspn_SnugPoint874->value());
            // The 874 page has no window mode, so its limits are saved as they stand.
            joint.set_TolLower(toleranceTenthsOf(ui->dspn_TorqueEvalLowerLimit874->value()));
            joint.set_TolUpper(toleranceTenthsOf(ui->dspn_TorqueEvalUpperLimit874->value()));
            joint.set_TolLowerAngle(toleranceTenthsOf(ui->dspn_AngleEvalLowerLimit874->value()));
            joint.set_TolUpperAngle(toleranceTenthsOf(ui->dspn_AngleEvalUpperLimit874->value()));
            joint.tolerance_fun = 0;
            joint.tolerance_fun_angle = 0;
            // The evaluation code is 2 only for entry 1 of the side that the measurement mode
            // uses; the other side stays 0.
            if (ui->cmb_MeasurementMode874->currentIndex() == 0) {
                if (ui->cmb_TorqueEvalMode874->currentIndex() == 1)
                    joint.tolerance_fun = 2;
            } else if (ui->cmb_AngleEvalMode874->currentIndex() == 1) {
                joint.tolerance_fun_angle = 2;
            }
            if (optionAt(MeasurementModes874, ui->cmb_MeasurementMode874->currentIndex(), value))
                joint.method = value;
            if (optionAt(FuncModes874, ui->cmb_FuncMode874->currentIndex(), value))
                joint.mode = value;
            if (optionAt(TorqueUnits874, ui->cmb_TorqueUnit874->currentIndex(), value))
                joint.unit = value;
            switch (ui->cmb_ExtensionDefault874->currentIndex()) {
                case 0:
                    joint.extension = 17.5f;
                    break;
                case 1:
                    joint.extension = 25.0f;
                    break;
                case 2:
                    joint.extension = 55.0f;
                    break;
                default:
                    joint.extension = static_cast<float>(ui->dspn_ExtensionUser874->value());
                    break;
            }
            noFastenerDetection();
            break;
        }
        case kTypeRavenquill: {
            joint.attention = ui->spn_PrewarningRavenquill->value();
            joint.torque = hundredthsOf(ui->dspn_TargetTorqueRavenquill->value());
            if (optionAt(EvalModesRavenquill, ui->cmb_TorqueEvalModeRavenquill->currentIndex(), value)) {
                joint.tolerance_fun = value;
                limits(value, ui->dspn_TargetTorqueRavenquill->value(),
                       ui->dspn_TorqueEvalLowerLimitRavenquill->value(),
                       ui->dspn_TorqueEvalUpperLimitRavenquill->value(), lower, upper);
                joint.set_TolLower(lower);
                joint.set_TolUpper(upper);
            }
            // The Ravenquill page has no measurement combo; the first entry of its mode table is
            // always saved.
            joint.method = MeasurementModesRavenquill.front();
            if (optionAt(FuncModesRavenquill, ui->cmb_FuncModeRavenquill->currentIndex(), value))
                joint.mode = value;
            if (optionAt(TorqueUnitsRavenquill, ui->cmb_TorqueUnitRavenquill->currentIndex(), value))
                joint.unit = value;
            break;
        }
        default:
            break;
    }
}

void dlg_FastenerSettingCreation::loadFastenerSetting(const QXlib::QXlib_Joint& joint) {
    // In edit mode the name field is disabled, so focus goes there only when copying or creating.
    if (!editMode)
        ui->lne_FastenerName->setFocus(Qt::OtherFocusReason);
    // loadedJoint is kept for readForm in edit mode; workingJoint serves the name and range rules.
    loadedJoint = joint;
    workingJoint = joint;

    // Choosing device and size runs resetToDeviceDefaults, so every field below is written after
    // those defaults, not overwritten by them.
    selectWrenchModel(joint.get_DeviceType());
    // A known size code that ended on no device means its range was missing; the codes cleared by
    // abandonDeviceChoice are then kept rather than taken from the joint.
    const bool sizeGivenUp =
        joint.get_DeviceType() != -1 && ui->cmb_DeviceType->currentIndex() == kDeviceNone;
    if (!sizeGivenUp) {
        deviceTypeCode = joint.get_TypeCode();
        Device_Type = joint.get_DeviceType();
        modelFamily = joint.get_ModelFamily();
    }
    // Size code -1 loads on "Alle"; a combo already there emits nothing, so its rule is called by
    // hand.
    if (joint.get_DeviceType() == -1) {
        if (ui->cmb_DeviceType->currentIndex() == kDeviceAll) {
            on_cmb_DeviceType_currentIndexChanged(kDeviceAll);
        } else {
            ui->cmb_DeviceType->setCurrentIndex(kDeviceAll);
        }
    }

    const QXlib::QXlib_JointStoreAdapter& store = joint.get_StoreAdapter();
    ui->lne_FastenerName->setText(QString::fromStdString(joint.name));
    ui->lne_Author->setText(QString::fromStdString(store.created_by));
    ui->lne_Remark->setText(QString::fromStdString(store.created_hint));

    // Example: a stored angle of 125 tenths shows 12 whole degrees.
    ui->spn_TargetAngle847->setValue(wholeDegrees(joint.angle));

    // An edited or copied window-mode joint keeps its mode, whatever the wrench connected now.
    if (joint.tolerance_fun == kToleranceWindow || joint.tolerance_fun_angle == kToleranceWindow)
        restoreWindowEvalMode847();

    // Stored codes map to list entries: 2 is "Absolut" (entry 1), 1 "Relativ" (entry 2), 3
    // "Fenster" (entry 3), and any other code "Keine Bewertung".
    int torqueEntry = 0;
    switch (joint.tolerance_fun) {
        case 1:
            torqueEntry = 2;
            break;
        case 2:
            torqueEntry = 1;
            break;
        case 3:
            torqueEntry = 3;
            break;
        default:
            torqueEntry = 0;
            break;
    }
    ui->cmb_TorqueEvalMode847->setCurrentIndex(torqueEntry);
    ui->cmb_TorqueEvalMode35QK2->setCurrentIndex(torqueEntry);
    ui->cmb_TorqueEvalModeRavenquill->setCurrentIndex(torqueEntry);
    // The 874 list has only entries 0 and 1, so relative and window joints leave it as it stands.
    if (torqueEntry <= 1)
        ui->cmb_TorqueEvalMode874->setCurrentIndex(torqueEntry);

    int angleEntry = 0;
    switch (joint.tolerance_fun_angle) {
        case 0:
            angleEntry = 0;
            break;
        case 1:
            angleEntry = 2;
            break;
        case 2:
            angleEntry = 1;
            break;
        case 3:
            angleEntry = 3;
            break;
        default:
            angleEntry = -1;
            break;
    }
    // An unknown angle code (-1) leaves both angle combos at their defaults.
    if (angleEntry >= 0) {
        ui->cmb_AngleEvalMode847->setCurrentIndex(angleEntry);
        if (angleEntry <= 1)
            ui->cmb_AngleEvalMode874->setCurrentIndex(angleEntry);
    }

    // Method 2 is the angle entry on all pages; methods 3 and 4 exist only on the 847, at entries
    // 2 and 3; other methods show torque only.
    switch (joint.method) {
        case 2:
            ui->cmb_MeasurementMode847->setCurrentIndex(1);
            ui->cmb_MeasurementMode846->setCurrentIndex(1);
            ui->cmb_MeasurementMode874->setCurrentIndex(1);
            break;
        case 3:
        case 4:
            ui->cmb_MeasurementMode847->setCurrentIndex(joint.method - 1);
            break;
        default:
            ui->cmb_MeasurementMode847->setCurrentIndex(0);
            ui->cmb_MeasurementMode846->setCurrentIndex(0);
            ui->cmb_MeasurementMode874->setCurrentIndex(0);
            break;
    }

    // Each page orders its function modes differently, e.g. mode 1 is entry 2 on the 847 but entry
    // 1 on the 874 and 356; unknown modes leave the combos as they were.
    switch (joint.mode) {
        case 2:
            ui->cmb_FuncMode847->setCurrentIndex(1);
            ui->cmb_FuncMode356->setCurrentIndex(0);
            ui->cmb_FuncModeRavenquill->setCurrentIndex(1);
            break;
        case 3:
            ui->cmb_FuncMode847->setCurrentIndex(0);
            ui->cmb_FuncMode874->setCurrentIndex(0);
            ui->cmb_FuncModeRavenquill->setCurrentIndex(0);
            break;
        case 1:
            ui->cmb_FuncMode847->setCurrentIndex(2);
            ui->cmb_FuncMode874->setCurrentIndex(1);
            ui->cmb_FuncMode356->setCurrentIndex(1);
            ui->cmb_FuncModeRavenquill->setCurrentIndex(2);
            break;
        default:
            break;
    }

    // Example: 25.2 mm matches none of 17.5, 25 or 55 within 0.001, so it goes to the user
    // entries.
    const double extension = joint.extension;
    if (near(extension, 17.5)) {
        for (QComboBox* combo :
             {ui->cmb_Extension846, ui->cmb_ExtensionDefault847, ui->cmb_ExtensionDefault874})
            combo->setCurrentIndex(0);
    } else if (near(extension, 25)) {
        for (QComboBox* combo :
             {ui->cmb_Extension846, ui->cmb_ExtensionDefault847, ui->cmb_ExtensionDefault874})
            combo->setCurrentIndex(1);
    } else if (near(extension, 55)) {
        // The 846 list has no 55 mm entry, so 55 is shown there as a user value in entry 2.
        ui->cmb_ExtensionDefault847->setCurrentIndex(2);
        ui->cmb_ExtensionDefault874->setCurrentIndex(2);
        ui->cmb_Extension846->setCurrentIndex(2);
        ui->dspn_ExtensionUser846->setValue(extension);
    } else if (near(extension, 0) && joint.get_TypeCode() == kType356) {
        // A 356 joint without extension leaves the other pages on their first fixed entry instead
        // of a zero user value.
        for (QComboBox* combo :
             {ui->cmb_Extension846, ui->cmb_ExtensionDefault847, ui->cmb_ExtensionDefault874})
            combo->setCurrentIndex(0);
    } else {
        // User entries are entry 3 on the 847 and 874 lists and entry 2 on the 846 list.
        ui->cmb_ExtensionDefault847->setCurrentIndex(3);
        ui->cmb_ExtensionDefault874->setCurrentIndex(3);
        ui->cmb_Extension846->setCurrentIndex(2);
        ui->dspn_ExtensionUser847->setValue(extension);
        ui->dspn_ExtensionUser874->setValue(extension);
        ui->dspn_ExtensionUser846->setValue(extension);
    }
    // The 356 list is matched on its own because it has a 0 mm entry before the fixed ones.
    if (near(extension, 0)) {
        ui->cmb_Extension356->setCurrentIndex(0);
    } else if (near(extension, 17.5)) {
        ui->cmb_Extension356->setCurrentIndex(1);
    } else if (near(extension, 25)) {
        ui->cmb_Extension356->setCurrentIndex(2);
    } else {
        ui->cmb_Extension356->setCurrentIndex(3);
        ui->dspn_ExtensionUser356->setValue(extension);
    }

    // Each unit code maps to the same entry on most pages; unit 0 and codes the lists lack leave
    // some combos as resetToDeviceDefaults set them.
    switch (joint.unit) {
        case 0:
            for (QComboBox* combo : {ui->cmb_TorqueUnit847, ui->cmb_TorqueUnit874, ui->cmb_TorqueUnit35QK2,
                                     ui->cmb_TorqueUnitRavenquill, ui->cmb_TorqueUnit846})
                combo->setCurrentIndex(0);
            break;
        case 1:
            for (QComboBox* combo : {ui->cmb_TorqueUnit847, ui->cmb_TorqueUnit874, ui->cmb_TorqueUnit35QK2,
                                     ui->cmb_TorqueUnitRavenquill})
                combo->setCurrentIndex(1);
            // The 846 list orders units 1 and 2 the other way round.
            ui->cmb_TorqueUnit846->setCurrentIndex(2);
            break;
        case 2:
            for (QComboBox* combo : {ui->cmb_TorqueUnit847, ui->cmb_TorqueUnit874, ui->cmb_TorqueUnit35QK2,
                                     ui->cmb_TorqueUnitRavenquill})
                combo->setCurrentIndex(2);
            ui->cmb_TorqueUnit846->setCurrentIndex(1);
            break;
        // Code 4 exists only on the 356 and Ravenquill lists; 847 saves it from the "cN·m" entry
        // of "Alle".
        case 4:
            ui->cmb_TorqueUnit35QK2->setCurrentIndex(3);
            ui->cmb_TorqueUnitRavenquill->setCurrentIndex(3);
            break;
        case 5:
            ui->cmb_TorqueUnitRavenquill->setCurrentIndex(4);
            break;
        default:
            break;
    }

    for (QSpinBox* box : {ui->spn_Prewarning847, ui->spn_Prewarning846, ui->spn_Prewarning35QK2,
                          ui->spn_PrewarningRavenquill})
        box->setValue(joint.attention);

    // Example: 1234 hundredths show 12.34 on every target box, each clamped by its own range.
    const double target = fromHundredths(joint.torque);
    for (QDoubleSpinBox* box : {ui->dspn_TargetTorque846, ui->dspn_TargetTorque874, ui->dspn_TargetTorque847,
                                ui->dspn_TargetTorque35QK2, ui->dspn_TargetTorqueRavenquill})
        box->setValue(target);
    // The 846 field shows tenths of a degree, as the joint keeps them; the 874 one whole degrees.
    ui->spn_TargetAngle846->setValue(fromTenths(joint.angle));
    // Example: 125 tenths show 12.5 on the 846 and 12 on the 874.
    ui->spn_TargetAngle874->setValue(wholeDegrees(joint.angle));
    const double snug = fromHundredths(joint.joining_torque);
    for (QDoubleSpinBox* box : {ui->dspn_SnugPoint847, ui->dspn_SnugPoint846, ui->dspn_SnugPoint874})
        box->setValue(snug);

    // Tolerances are stored in tenths, so 50 shows 5.0.
    const double tolLower = fromTenths(joint.tol_lower);
    const double tolUpper = fromTenths(joint.tol_upper);
    // In window mode the limits are rebuilt around the target; example: target 50 with tolerances
    // 5.0 and 6.0 shows 45 and 56, the values readForm turns back into 50 and 60.
    const bool torqueWindow = joint.tolerance_fun == kToleranceWindow;
    for (QDoubleSpinBox* box : {ui->dspn_TorqueEvalLowerLimit847, ui->dspn_TorqueEvalLowerLimit35QK2,
                                ui->dspn_TorqueEvalLowerLimitRavenquill})
        box->setValue(torqueWindow ? target - tolLower : tolLower);
    for (QDoubleSpinBox* box : {ui->dspn_TorqueEvalUpperLimit847, ui->dspn_TorqueEvalUpperLimit35QK2,
                                ui->dspn_TorqueEvalUpperLimitRavenquill})
        box->setValue(torqueWindow ? target + tolUpper : tolUpper);
    // The 874 and 846 pages show tolerances as stored, and the 846 shows only the lower one.
    ui->dspn_TorqueEvalLowerLimit874->setValue(tolLower);
    ui->dspn_TorqueEval846->setValue(tolLower);
    ui->dspn_TorqueEvalUpperLimit874->setValue(tolUpper);

    const double angleLower = fromTenths(joint.tol_lower_angle);
    const double angleUpper = fromTenths(joint.tol_upper_angle);
    // The angle target is taken in tenths, not whole degrees, so window limits keep their half
    // degrees.
    const double targetAngle = static_cast<float>(joint.angle * 0.1);
    const bool angleWindow = joint.tolerance_fun_angle == kToleranceWindow;
    ui->dspn_AngleEvalLowerLimit847->setValue(angleWindow ? targetAngle - angleLower : angleLower);
    ui->dspn_AngleEvalUpperLimit847->setValue(angleWindow ? targetAngle + angleUpper : angleUpper);
    ui->dspn_AngleEvalLowerLimit874->setValue(angleLower);
    ui->dspn_AngleEval846->setValue(angleLower);
    ui->dspn_AngleEvalUpperLimit874->setValue(angleUpper);

    // A multiplier of 1.0 or less counts as off, which is what readForm saves for an unchecked
    // box.
    const bool multiplier = joint.torque_multiplier > 1.0f;
    ui->chk_PowerMultiplier847->setChecked(multiplier);
    ui->dspn_PowerMultiplier847->setEnabled(multiplier);
    ui->dspn_PowerMultiplier847->setValue(joint.torque_multiplier);

    // setChecked raises no clicked signal, so the checkbox handler is called by hand to switch the
    // detection widgets.
    ui->chk_FFDActive847->setChecked(joint.fixing_detection);
    on_chk_FFDActive847_clicked(joint.fixing_detection);
    // The stored values are set after the handler, which would otherwise reset them when detection
    // is off.
    ui->dspn_FFDTorque847->setValue(fromHundredths(joint.fix_detection_torque));
    ui->spn_FFDAngle847->setValue(wholeDegrees(joint.fix_detection_angle));

    // The label shows the joint's version count; resetForm clears it again.
    ui->lbl_Version->setText(QString::number(store.version_count));

    // "Alle" joints have no size to pick, and their angle and snug widgets are switched on again
    // after the mode settings above, as the "Alle" choice does.
    if (joint.get_DeviceType() == -1) {
        ui->cmb_WrenchSize->setEnabled(false);
        for (QWidget* w :
             {static_cast<QWidget*>(ui->grp_Angle847), static_cast<QWidget*>(ui->grp_AngleEval847),
              static_cast<QWidget*>(ui->lbl_SnugPoint847), static_cast<QWidget*>(ui->dspn_SnugPoint847),
              static_cast<QWidget*>(ui->lbl_SnugPointUnit847)})
            w->setEnabled(true);
    }
}
