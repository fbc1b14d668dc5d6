/*
 * Connects the keystroke profile dialog to the database store. Each request converts between the
 * dialog's TransferProfileInfo, whose texts are QString and whose id is a QVariant, and the
 * store's profile record, whose fields are UTF-8 std::string. Results go back as signals. Any
 * QXlib_error becomes operationFailed with a fixed message, and its details go to the debug log.
 * Update, copy and delete first check the id against every stored row through loadStored.
 */
#include "VirtualKeyboardProfilesDbGateway.h"

#include <QDebug>

#include <string>

#include "records/QXlib_error.h"
#include "store/QXlib_VirtKeybProfile.h"

namespace {

const char kFetchFailed[] = "Cannot fetch profiles. Inspect log for details.";
const char kCreateFailed[] = "Failed to create new profile. Inspect log for details.";
const char kUpdateFailed[] = "Profile update failed. Inspect log for details.";
const char kCopyFailed[] = "Copy profile failed. Inspect log for details.";
const char kDeleteFailed[] = "Profile deletion failed. Inspect log for details.";

// The dialog's ids come as variants; an id the variant cannot give as a number is 0, which the
// store refuses.
int32_t idOf(const QVariant& id) {
    // An Int variant is taken as is; any other type goes through conversion. For example, the
    // string "12" gives 12 and a null variant gives 0.
    if (id.type() == QVariant::Int) {
        return id.toInt();
    }
    bool ok = false;
    const int value = id.toInt(&ok);
    return ok ? value : 0;
}

std::string utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

QString fromUtf8(const std::string& text) {
    // The explicit length keeps embedded zero bytes and needs no terminator.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QXlib::QXlib_VirtKeybProfile recordOf(const VirtualKeyboard::TransferProfileInfo& profile) {
    QXlib::QXlib_VirtKeybProfile record;
    record.get_Name() = utf8(profile.name);
    record.get_AppWindow() = utf8(profile.appWindow);
    record.get_Process() = utf8(profile.process);
    record.get_FormatTemplate() = utf8(profile.formatTemplate);
    return record;
}

VirtualKeyboard::TransferProfileInfo profileOf(int32_t id, const QXlib::QXlib_VirtKeybProfile& record) {
    VirtualKeyboard::TransferProfileInfo profile;
    // The stored 32-bit id goes back to the dialog as an Int variant, which idOf reads directly.
    profile.id = QVariant(static_cast<int>(id));
    profile.name = fromUtf8(record.get_Name());
    profile.appWindow = fromUtf8(record.get_AppWindow());
    profile.process = fromUtf8(record.get_Process());
    profile.formatTemplate = fromUtf8(record.get_FormatTemplate());
    return profile;
}

// Loads the stored profile of the id. An id no row has is refused here: loading it would give an
// empty profile, and the store would then update or delete nothing, or copy the empty profile
// under an empty name, and the dialog would be told that it worked.
QXlib::QXlib_VirtKeybProfile loadStored(int32_t id) {
    bool stored = false;
    // Every row is scanned; a match does not stop the loop.
    for (const QXlib::QXlib_StoreAdapter& row : QXlib::SelectAllProfiles()) {
        stored = stored || row.id == id;
    }
    if (!stored) {
        throw QXlib_error(QXLIB_DB_INVALID_OBJ_ID, "no keystroke profile with id " + std::to_string(id));
    }
    // Building the record from the adapter loads its fields from the row.
    return QXlib::QXlib_VirtKeybProfile(QXlib::QXlib_StoreAdapter(id));
}

}  // namespace

VirtualKeyboardProfilesDbGateway::VirtualKeyboardProfilesDbGateway(QObject* parent)
    : VirtualKeyboard::ProfilesPersistanceInterface(parent) {
    qDebug() << "Database profiles persistance";
}

void VirtualKeyboardProfilesDbGateway::requestProfiles() {
    try {
        // Fails while no database is open.
        QXlib::QXlib_VirtKeybProfile().get_StoreAdapter();
        // The store refills its list on the next call: copy the ids first.
        const std::vector<QXlib::QXlib_StoreAdapter> ids = QXlib::SelectAllProfiles();
        VirtualKeyboard::TransferProfileInfoList list;
        for (const QXlib::QXlib_StoreAdapter& id : ids) {
            list.push_back(profileOf(id.id, QXlib::QXlib_VirtKeybProfile(id)));
        }
        // The whole list is emitted once, only after every profile has loaded; a failure on any
        // one of them sends only operationFailed.
        emit profiles(list);
    } catch (const QXlib_error& error) {
        emit operationFailed(QString::fromLatin1(kFetchFailed));
        qDebug() << error.what();
    }
}

void VirtualKeyboardProfilesDbGateway::storeProfile(const VirtualKeyboard::TransferProfileInfo& tpInfo) {
    try {
        QXlib::QXlib_VirtKeybProfile record = recordOf(tpInfo);
        // Only a profile without an id is inserted; one that already has an id returns with no
        // signal, neither stored nor failed.
        if (!tpInfo.id.isNull()) {
            return;
        }
        QXlib::QXlib_VirtKeyStoreAdapter::Insert(record);
        VirtualKeyboard::TransferProfileInfo stored = tpInfo;
        // The store's id of the inserted row becomes the profile's id, so the dialog can address
        // the profile in later calls.
        stored.id = QVariant(static_cast<int>(record.get_InsertedId()));
        emit newProfileStored(stored);
    } catch (const QXlib_error& error) {
        emit operationFailed(QString::fromLatin1(kCreateFailed));
        qDebug() << error.what();
    }
}

void VirtualKeyboardProfilesDbGateway::updateProfile(const VirtualKeyboard::TransferProfileInfo& tpInfo) {
    try {
        const int32_t id = idOf(tpInfo.id);
        QXlib::QXlib_VirtKeybProfile record = loadStored(id);
        record.get_StoreAdapter().id = id;
        record.get_Name() = utf8(tpInfo.name);
        record.get_AppWindow() = utf8(tpInfo.appWindow);
        record.get_Process() = utf8(tpInfo.process);
        record.get_FormatTemplate() = utf8(tpInfo.formatTemplate);
        QXlib::QXlib_VirtKeyStoreAdapter::Update(record);
        // The dialog gets back the profile it sent, not the record re-read from the store.
        emit profileUpdated(tpInfo);
    } catch (const QXlib_error& error) {
        emit operationFailed(QString::fromLatin1(kUpdateFailed));
        qDebug() << error.what();
    }
}

void VirtualKeyboardProfilesDbGateway::copyProfile(const QVariant& id) {
    // A null id returns silently, unlike update and delete, which look it up as id 0.
    if (id.isNull()) {
        return;
    }
    try {
        const QXlib::QXlib_VirtKeybProfile source = loadStored(idOf(id));
        QXlib::QXlib_VirtKeybProfile copy = source;
        // The suffix always goes onto the source's own name: P, P_new(1), P_new(2), ...
        std::string name = source.get_Name();
        // Worked example: with P and P_new(1) taken, n=1 finds P_new(1) used, and n=2 gives
        // P_new(2), which is inserted.
        for (int n = 1; QXlib::NameUsedByProfile(name); ++n) {
            name = source.get_Name() + "_new(" + std::to_string(n) + ")";
        }
        copy.get_Name() = name;
        QXlib::QXlib_VirtKeyStoreAdapter::Insert(copy);
        // The copy's fields are the source's with the new name, so the emitted profile needs no
        // reload.
        emit newProfileStored(profileOf(copy.get_InsertedId(), copy));
    } catch (const QXlib_error& error) {
        emit operationFailed(QString::fromLatin1(kCopyFailed));
        qDebug() << error.what();
    }
}

void VirtualKeyboardProfilesDbGateway::deleteProfile(const QVariant& id) {
    try {
        const int32_t profileId = idOf(id);
        QXlib::QXlib_VirtKeybProfile record = loadStored(profileId);
        // The profile is captured before Delete so the signal can carry the removed row's texts.
        const VirtualKeyboard::TransferProfileInfo deleted = profileOf(profileId, record);
        QXlib::QXlib_VirtKeyStoreAdapter::Delete(record);
        emit profileDeleted(deleted);
    } catch (const QXlib_error& error) {
        emit operationFailed(QString::fromLatin1(kDeleteFailed));
        qDebug() << error.what();
    }
}
