#pragma once

// Sits between the dialog's view and the profile store: turns the user's profile commands into
// store requests and the store's answers into view updates and status texts, keeps its own copy
// of the profile list and remembers which profile is active. The active profile decides whether
// Save stores a new profile or updates the existing one.

#include <QObject>
#include <QVariant>

#include "VirtualKeyboardDialog.h"

namespace VirtualKeyboard {

class View;

class ProfilesManager : public QObject {
    Q_OBJECT
public:
    // The view and the store are not owned; both outlive the presenter.
    ProfilesManager(QObject* parent, View& view, ProfilesPersistanceInterface& store);
    ~ProfilesManager() override;

    // Asks the store for its profiles.
    void init();

    void saveNewProfile(const TransferProfileInfo& info);
    void copyProfile(QVariant id);
    void deleteProfile(QVariant id);

    void activate(const TransferProfileInfo& info);
    void clear();

    const QVariant& activeProfile() const { return activeProfileId; }

private Q_SLOTS:
    void onProfilesDelivered(const TransferProfileInfoList& profiles);
    void onNewProfileStored(const TransferProfileInfo& tInfo);
    void onProfileUpdated(const TransferProfileInfo& tpInfo);
    void onSelectedProfileChanged(QVariant profileId);
    void onProfileDeleted(const TransferProfileInfo& tpInfo);
    void onProfileOperationFailed(const QString& message);

private:
    TransferProfileInfoList::iterator find(const QVariant& id);

    QVariant activeProfileId;
    View& view_;
    ProfilesPersistanceInterface& store_;
    TransferProfileInfoList profiles_;
};

}  // namespace VirtualKeyboard
