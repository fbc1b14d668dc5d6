/*
 * Presents the profile store through the dialog's view. View commands reach the store through
 * saveNewProfile, copyProfile and deleteProfile; the store's answers update profiles_, the table
 * and the status line, and the answers to store, update, delete and failure re-enable the profile
 * buttons the view disabled when the command was issued. activeProfileId is set only by activate,
 * which runs when a table row is selected, and is cleared at every selection change before the new
 * row is looked up, when the active profile is deleted, or by clear.
 */
#include "ProfilesManager.h"

#include <algorithm>
#include <iostream>

#include "View.h"

namespace VirtualKeyboard {

namespace {

const char kNewProfileStored[] = "New profile stored";
const char kProfileUpdated[] = "Profile updated";
// Spelled so on the user's screen since the first release.
const char kProfileDeleted[] = "Pofile deleted: %1";

}  // namespace

ProfilesManager::ProfilesManager(QObject* parent, View& view, ProfilesPersistanceInterface& store)
    : QObject(parent), activeProfileId(), view_(view), store_(store) {
    connect(&store_, &ProfilesPersistanceInterface::profiles, this, &ProfilesManager::onProfilesDelivered);
    connect(&store_, &ProfilesPersistanceInterface::newProfileStored, this,
            &ProfilesManager::onNewProfileStored);
    connect(&store_, &ProfilesPersistanceInterface::profileUpdated, this, &ProfilesManager::onProfileUpdated);
    connect(&store_, &ProfilesPersistanceInterface::profileDeleted, this, &ProfilesManager::onProfileDeleted);
    connect(&store_, &ProfilesPersistanceInterface::operationFailed, this,
            &ProfilesManager::onProfileOperationFailed);
    connect(&view_, &View::selectedProfileChanged, this, &ProfilesManager::onSelectedProfileChanged);
    // The view is the context object, so these lambda connections end when the view is destroyed.
    connect(&view_, &View::saveProfileClicked, &view_,
            [this](const TransferProfileInfo& info) { saveNewProfile(info); });
    connect(&view_, &View::copyProfileClicked, &view_, [this](QVariant id) { copyProfile(id); });
    connect(&view_, &View::deleteProfileClicked, &view_, [this](QVariant id) { deleteProfile(id); });
}

ProfilesManager::~ProfilesManager() = default;

void ProfilesManager::init() {
    store_.requestProfiles();
}

void ProfilesManager::saveNewProfile(const TransferProfileInfo& info) {
    // Our own notion of the active profile decides, not the id that comes with the fields.
    if (activeProfileId.isNull())
        store_.storeProfile(info);
    else
        store_.updateProfile(info);
}

void ProfilesManager::copyProfile(QVariant id) {
    // An id that does not convert to int is logged as 0; the store still receives the QVariant
    // itself.
    std::cout << "copy template with id: " << id.toInt() << std::endl;
    store_.copyProfile(id);
}

void ProfilesManager::deleteProfile(QVariant id) {
    std::cout << "delete template with id: " << id.toInt() << std::endl;
    store_.deleteProfile(id);
}

void ProfilesManager::activate(const TransferProfileInfo& info) {
    view_.showProfile(info);
    // Selecting the profile's process row in the window table can make the view refill the process
    // and window-title fields from that row.
    view_.setActiveApp(info.process);
    view_.setTestToAppEnabled(true);
    activeProfileId = info.id;
}

void ProfilesManager::clear() {
    activeProfileId.clear();
    view_.clearInputFields();
}

TransferProfileInfoList::iterator ProfilesManager::find(const QVariant& id) {
    return std::find_if(profiles_.begin(), profiles_.end(),
                        [&id](const TransferProfileInfo& p) { return p.id == id; });
}

void ProfilesManager::onProfilesDelivered(const TransferProfileInfoList& profiles) {
    // The active id stays; no row is selected in the new table.
    profiles_ = profiles;
    view_.setTransferProfiles(profiles_);
}

void ProfilesManager::onNewProfileStored(const TransferProfileInfo& tInfo) {
    // Taken before the push, since afterwards the list is never empty.
    const bool wasEmpty = profiles_.empty();
    profiles_.push_back(tInfo);
    view_.addTransferProfile(tInfo);
    view_.showStatus(QString::fromLatin1(kNewProfileStored));
    // The first profile becomes the active one: selecting its row activates it.
    if (wasEmpty)
        view_.setActiveProfile(tInfo);
    view_.enableProfileButtons();
}

void ProfilesManager::onProfileUpdated(const TransferProfileInfo& tpInfo) {
    const auto it = find(tpInfo.id);
    // The view disabled its buttons before asking, so they are re-enabled even when the id is
    // unknown here.
    if (it == profiles_.end()) {
        view_.enableProfileButtons();
        return;
    }
    *it = tpInfo;
    view_.updateTransferProfile(*it);
    view_.showStatus(QString::fromLatin1(kProfileUpdated));
    // Reselecting the active profile's row reactivates it from profiles_, which already holds the
    // new fields.
    if (activeProfileId == tpInfo.id)
        view_.setActiveProfile(tpInfo);
    view_.enableProfileButtons();
}

void ProfilesManager::onSelectedProfileChanged(QVariant profileId) {
    std::cout << "selected profile id: ";
    if (profileId.isNull())
        std::cout << "None";
    else
        std::cout << profileId.toInt();
    std::cout << std::endl;
    // Cleared before the lookup, so a row whose id is not in profiles_ leaves no profile active
    // and the fields untouched.
    activeProfileId.clear();
    if (profileId.isNull() || !profileId.isValid()) {
        clear();
        return;
    }
    const auto it = find(profileId);
    if (it == profiles_.end())
        return;
    activate(*it);
}

void ProfilesManager::onProfileDeleted(const TransferProfileInfo& tpInfo) {
    std::cout << "deleted profile with id: " << tpInfo.id.toInt() << ", (" << tpInfo.name.toStdString() << ")"
              << std::endl;
    const auto it = find(tpInfo.id);
    if (it == profiles_.end()) {
        view_.enableProfileButtons();
        return;
    }
    profiles_.erase(it);
    view_.deleteTransferProfile(tpInfo);
    view_.showStatus(QString::fromLatin1(kProfileDeleted).arg(tpInfo.name));
    // Ids are compared as ints here, while find compares the QVariants themselves.
    if (!activeProfileId.isNull() && activeProfileId.toInt() == tpInfo.id.toInt()) {
        activeProfileId.clear();
        view_.clearInputFields();
    }
    view_.enableProfileButtons();
}

void ProfilesManager::onProfileOperationFailed(const QString& message) {
    view_.showStatus(message);
    view_.enableProfileButtons();
}

}  // namespace VirtualKeyboard
