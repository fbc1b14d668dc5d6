#pragma once

// The keystroke-transfer profiles of the database, offered to the keystroke dialog. Every
// operation answers before it returns, with its success signal or operationFailed; storing a
// profile that already has an id and copying a null id answer nothing.

#include <QObject>
#include <QVariant>

#include "VirtualKeyboardDialog.h"

class VirtualKeyboardProfilesDbGateway : public VirtualKeyboard::ProfilesPersistanceInterface {
    Q_OBJECT
public:
    explicit VirtualKeyboardProfilesDbGateway(QObject* parent);

    void requestProfiles() override;
    void storeProfile(const VirtualKeyboard::TransferProfileInfo& tpInfo) override;
    void updateProfile(const VirtualKeyboard::TransferProfileInfo& tpInfo) override;
    void copyProfile(const QVariant& id) override;
    void deleteProfile(const QVariant& id) override;
};
