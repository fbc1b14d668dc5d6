// The wrench's status messages (memory full, overload, calibration due, ...) on the parameter
// pages of the 847, 35QK2 and Ravenquill wrenches, and the clearing of the ones the user chose.
//
// The list items carry their message code: two messages may share a text (the wrench has no
// long text for some of them), the code tells them apart. Clearing changes the window's copy of
// the message states and the device record; the next Save writes them to the wrench.

#include <QBrush>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QSet>
#include <QStackedWidget>

#include "app_Quelvix.h"
#include "ui_MainWindow.h"

namespace {

// Indexes of the pages of stk_DirectSettingsDisplay. Messages are listed only on pages 0, 1 and 4;
// page 2 matters only to ClearMessages, for its calibration date.
enum FamilyPage { kPage847 = 0, kPage35QK2 = 1, kPage846 = 2, kPage874 = 3, kPageRavenquill = 4 };

// The message the wrench raises when its calibration is due.
constexpr int kCalibrationDue = 5;
// A code the 847 and Ravenquill lists leave out.
constexpr int kNoCode = -1;

// The weights of QFont::Normal and QFont::Bold on Qt 5's 0 to 99 scale, which
// QFont::setWeight(int) takes.
constexpr int kNormalWeight = 50;
constexpr int kBoldWeight = 75;

// The names of the messages by code; code 14 has none.
struct MessageName {
    int code;
    const char* name;
};
// QT_TRANSLATE_NOOP only marks the texts under the context "app_Quelvix", the one tr() of this
// class looks in. The translation itself happens in createWrenchMessageNames.
constexpr MessageName kMessageNames[] = {
    {0, QT_TRANSLATE_NOOP("app_Quelvix", "Speicher voll")},
    {1, QT_TRANSLATE_NOOP("app_Quelvix", "Schraube überzogen")},
    {2, QT_TRANSLATE_NOOP("app_Quelvix", "Tara unter Last")},
    {3, QT_TRANSLATE_NOOP("app_Quelvix", "Feste Schraube")},
    {4, QT_TRANSLATE_NOOP("app_Quelvix", "Überlast")},
    {5, QT_TRANSLATE_NOOP("app_Quelvix", "Kalibrierung fällig")},
    {6, QT_TRANSLATE_NOOP("app_Quelvix", "Batteriespannung kritisch")},
    {7, QT_TRANSLATE_NOOP("app_Quelvix", "Batteriespannung instabil")},
    {8, QT_TRANSLATE_NOOP("app_Quelvix", "Keine Auslösung")},
    {9, QT_TRANSLATE_NOOP("app_Quelvix", "Fehler ADC DMS1")},
    {10, QT_TRANSLATE_NOOP("app_Quelvix", "Fehler ADC DMS2")},
    {11, QT_TRANSLATE_NOOP("app_Quelvix", "Fehler ADC Gyro")},
    {12, QT_TRANSLATE_NOOP("app_Quelvix", "Justierung fehlt")},
    {13, QT_TRANSLATE_NOOP("app_Quelvix", "Speicher-Prüfsummenfehler")},
    {15, QT_TRANSLATE_NOOP("app_Quelvix", "Service empfohlen")},
};

}  // namespace

// tr() runs here, so the three maps hold the texts of the language loaded at the time of the call;
// calling again replaces them. All three maps get the same entries.
void app_Quelvix::createWrenchMessageNames() {
    messageNames847.clear();
    messageNames35QK2.clear();
    messageNamesRavenquill.clear();
    for (const MessageName& message : kMessageNames) {
        const QString name = tr(message.name);
        messageNames847.insert(message.code, name);
        messageNames35QK2.insert(message.code, name);
        messageNamesRavenquill.insert(message.code, name);
    }
}

// Empties all three lists and sets the label to "no messages" in normal weight; with withData
// false it stops there. Otherwise it copies the device's message entries into wrenchMessages, the
// copy ClearMessages edits, and lists the active ones on the page shown. Any other page returns
// after the copy.
void app_Quelvix::displayWrenchMessages(bool withData) {
    ui->lst_Messages->clear();
    ui->lst_Messages35QK2->clear();
    ui->lst_MessagesRavenquill->clear();

    QFont font = ui->lbl_CurrentMessage->font();
    font.setWeight(kNormalWeight);
    ui->lbl_CurrentMessage->setText(tr("Keine Meldungen"));
    ui->lbl_CurrentMessage->setStyleSheet(QString());
    ui->lbl_CurrentMessage->setFont(font);
    if (!withData) {
        return;
    }

    try {
        // The guard holds the content lock until the end of the try block, so the copy is taken
        // locked and the widgets below are filled without the lock.
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        wrenchMessages = stateMachine.get_Device().get_Messages().entries;
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return;
    }

    const int page = ui->stk_DirectSettingsDisplay->currentIndex();
    QListWidget* list = nullptr;
    const QMap<int, QString>* names = nullptr;
    switch (page) {
        case kPage847:
            list = ui->lst_Messages;
            names = &messageNames847;
            break;
        case kPage35QK2:
            list = ui->lst_Messages35QK2;
            names = &messageNames35QK2;
            break;
        case kPageRavenquill:
            list = ui->lst_MessagesRavenquill;
            names = &messageNamesRavenquill;
            break;
        default:
            return;
    }

    for (const auto& message : wrenchMessages) {
        const int code = message.first;
        // Example: an active entry with code -1 is listed on the 35QK2 page but skipped on the 847
        // and Ravenquill pages.
        if (!message.second.active || (page != kPage35QK2 && code == kNoCode)) {
            continue;
        }
        // font is a local copy: after the first active message it stays bold for every later item
        // and for the label, which stays normal only if nothing is active.
        font.setWeight(kBoldWeight);
        ui->lbl_CurrentMessage->setText(tr("Meldung(en) aktiv!"));
        ui->lbl_CurrentMessage->setStyleSheet(QStringLiteral("Color: red"));
        // A code with no name, such as 14, gets an empty QString from value(), so its item has no
        // text.
        auto* item = new QListWidgetItem(names->value(code));
        // The code goes into the item because two items can show the same text; ClearMessages
        // reads it back.
        item->setData(Qt::UserRole, code);
        item->setForeground(QBrush(Qt::red, Qt::SolidPattern));
        item->setFont(font);
        list->addItem(item);
        ui->lbl_CurrentMessage->setFont(font);
    }
}

// The page shown picks the list to read the selection from and the calibration date to check. Page
// 846 has no list, so nothing is cleared there, but the device record is still rewritten and the
// lists rebuilt.
void app_Quelvix::ClearMessages() {
    if (!suppressChangeTracking) {
        onWrenchSettingChanged();
    }

    const int page = ui->stk_DirectSettingsDisplay->currentIndex();
    QListWidget* list = nullptr;
    // The calibration date of the page shown: only it can keep the message due.
    QCheckBox* dateCheck = nullptr;
    QDateEdit* dateField = nullptr;
    switch (page) {
        case kPage847:
            list = ui->lst_Messages;
            dateCheck = ui->chk_CalibrationDate;
            dateField = ui->det_CalibrationDate;
            break;
        case kPage35QK2:
            list = ui->lst_Messages35QK2;
            dateCheck = ui->chk_CalibrationDate35QK2;
            dateField = ui->det_CalibrationDate35QK2;
            break;
        case kPage846:
            dateCheck = ui->chk_CalibrationDate846;
            dateField = ui->det_CalibrationDate846;
            break;
        case kPageRavenquill:
            list = ui->lst_MessagesRavenquill;
            dateCheck = ui->chk_CalibrationDateRavenquill;
            dateField = ui->det_CalibrationDateRavenquill;
            break;
        default:
            break;
    }
    QSet<int> selected;
    if (list != nullptr) {
        for (const QListWidgetItem* item : list->selectedItems()) {
            bool isCode = false;
            // An item without a numeric UserRole value makes isCode false and is left out.
            const int code = item->data(Qt::UserRole).toInt(&isCode);
            if (isCode) {
                selected.insert(code);
            }
        }
    }

    // With no copy read (withData was false or the device had no entries), nothing is written and
    // only the display is rebuilt.
    if (!wrenchMessages.empty()) {
        try {
            for (auto& message : wrenchMessages) {
                QXlib::QXlib_Messages::Entry& entry = message.second;
                if (entry.active && selected.contains(message.first)) {
                    // Example: the date box checked and set to yesterday gives the warning,
                    // because the wrench would raise the message again. The message is cleared all
                    // the same.
                    if (message.first == kCalibrationDue && dateCheck != nullptr && dateCheck->isChecked() &&
                        dateField->date() < QDate::currentDate()) {
                        QMessageBox::warning(this, tr("Warnung"),
                                             tr("Um die Meldung dauerhaft zurückzusetzen, muss das "
                                                "Kalibrierdatum entsprechend eingestellt werden."),
                                             QMessageBox::Ok);
                        dateField->setFocus();
                    }
                    entry.active = false;
                }
                {
                    // The device record takes the whole edited copy under the content lock;
                    // clearing writes nothing to the wrench, which gets the states with the next
                    // Save.
                    QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
                    stateMachine.get_Device().get_Messages().entries = wrenchMessages;
                }
                stateMachine.ClearMessages();
            }
        } catch (const QXlib_error& error) {
            emit qxlibErrorOccured(error);
            return;
        }
    }
    // Re-reads the device record, so the cleared messages leave the list.
    displayWrenchMessages(true);
}

// All three buttons share one handler; the page shown decides which list and date are used.
void app_Quelvix::on_tbtn_ClearMessages847_clicked() {
    ClearMessages();
}

void app_Quelvix::on_tbtn_ClearMessages35QK2_clicked() {
    ClearMessages();
}

void app_Quelvix::on_tbtn_ClearMessagesRavenquill_clicked() {
    ClearMessages();
}
