// Rules every wrench family page follows: Save and Reload buttons, the change mark that skips
// the suppression of the page fill, the factory-default action, the password length, the
// visibility locks of the wrench display, the lock commands and the rounding of what the pages
// write into the device record.
//
// The device record belongs to the state machine, whose iterations run on the observer thread:
// every read and write of it here happens under the content lock, and the lock is let go before
// a box opens or an error is reported.

#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>

#include "ToolbarIcons.h"
#include "app_Quelvix.h"
#include "ui_MainWindow.h"

namespace {

// Delay of the scheduled button recomputation after an edit.
constexpr int kRecomputeDelayMs = 100;
// Width of the spacer that keeps the factory-default question readable.
constexpr int kFactoryBoxWidth = 400;
// A wrench password has exactly this many characters.
constexpr int kPasswordLength = 4;
// set_ModeVisible's code for all 21 display items at once.
constexpr int kAllDisplayItems = 255;

// The two settings values of SetLock.
constexpr int kLockCommand = 0;
constexpr int kUnlockCommand = 1;

// Tolerance codes of the joint: relative to the target, and the window of two limits.
constexpr int kToleranceRelative = 1;
constexpr int kToleranceWindow = 3;

const char* const kLockClosedIcon = ":/picture/Pictures/Schloss-zu.svg";
const char* const kLockOpenIcon = ":/picture/Pictures/Schloss-auf.svg";

}  // namespace

int roundHalfAwayFromZero(double value) {
    return static_cast<int>(value > 0 ? value + 0.5 : value - 0.5);
}

int toleranceTenths(int toleranceFun, double limit, double target, bool upper) {
    if (toleranceFun == kToleranceWindow) {
        return roundHalfAwayFromZero((upper ? limit - target : target - limit) * 10.0);
    }
    return roundHalfAwayFromZero(limit * 10.0);
}

double shownTolerance(int toleranceFun, double value, double target, bool upper) {
    if (toleranceFun == kToleranceRelative) {
        return value * target / 100.0;
    }
    if (toleranceFun == kToleranceWindow) {
        return upper ? value - target : target - value;
    }
    return value;
}

void app_Quelvix::setSaveButtonEnabled(bool enabled) {
    ui->tbtn_Save->setEnabled(enabled);
    ui->tbtn_Save->setIcon(enabled ? iconSave : iconSaveGrey);
}

void app_Quelvix::setReloadButtonEnabled(bool enabled) {
    ui->tbtn_Reload->setEnabled(enabled);
    ui->tbtn_Reload->setIcon(enabled ? iconReload : iconReloadGrey);
}

void app_Quelvix::markWrenchSettingChangedAlways() {
    wrenchSettingsModified = true;
    QTimer::singleShot(kRecomputeDelayMs, this, &app_Quelvix::disableButtons);
}

void app_Quelvix::resetWrenchToFactoryDefaults() {
    QMessageBox box(this);
    box.setWindowTitle(tr("Werkseinstellungen"));
    box.setIcon(QMessageBox::Warning);
    box.setText(
        tr("Möchten Sie den Schlüssel wirklich auf Werkseinstellungen zurücksetzen? Diese Aktion löscht "
           "alle Daten und benutzerdefinierten Einstellungen im Schlüssel."));
    // The two answers keep their German words in every language.
    QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid != nullptr) {
        grid->addItem(new QSpacerItem(kFactoryBoxWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
    if (box.clickedButton() != yes) {
        return;
    }

    setSaveButtonEnabled(false);
    wrenchSettingsModified = false;
    try {
        int family = 0;
        {
            QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
            family = stateMachine.get_Device().get_ModelFamily();
        }
        // The 874 wrench is read again only after it has restarted; the next complete read
        // reports the reset. The 846 wrench keeps Reload at hand.
        if (family == 874) {
            factoryResetPending = true;
        } else if (family != 846) {
            setReloadButtonEnabled(false);
        }
        stateMachine.ResetDeviceToFactoryDefaults();
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void app_Quelvix::checkPasswordLength(QLineEdit* edited, QLineEdit* sibling) {
    // A field is also finished when it only loses the focus, e.g. to the progress dialog of a
    // read: only what the user typed is checked and counts as an edit.
    if (!edited->isModified()) {
        return;
    }
    const QSignalBlocker blockEdited(edited);
    const QSignalBlocker blockSibling(sibling);
    const int length = edited->text().length();
    if (length == 0) {
        return;
    }
    if (length == kPasswordLength) {
        edited->setModified(false);
        onWrenchSettingChanged();
        return;
    }
    QMessageBox box(this);
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(tr("Passwort zu kurz"));
    box.setText(tr("Das eingegebene Passwort ist zu kurz. Ein Passwort muss aus genau 4 Zeichen bestehen."));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    edited->setFocus();
}

void app_Quelvix::setVisibilityLock(QToolButton* button, std::initializer_list<int> bits, bool locked) {
    onWrenchSettingChanged();
    button->setChecked(locked);
    try {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        QXlib::QXlib_DevicePresets& presets = stateMachine.get_Device().get_Presets();
        for (int bit : bits) {
            presets.set_ModeVisible(bit, !locked);
        }
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
    button->setIcon(QIcon(QString::fromLatin1(locked ? kLockClosedIcon : kLockOpenIcon)));
}

void app_Quelvix::clearAllDisplayItems() {
    try {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        stateMachine.get_Device().get_Presets().set_ModeVisible(kAllDisplayItems, false);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void app_Quelvix::sendWrenchLock(QToolButton* clicked, QToolButton* other, bool lock) {
    // The button of the last command stays pressed, also when the click released it.
    clicked->setChecked(true);
    try {
        stateMachine.SetLock(lock ? kLockCommand : kUnlockCommand);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
    other->setChecked(false);
}
