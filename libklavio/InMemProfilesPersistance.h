#pragma once

// A complete profile store that keeps its profiles in memory only, for a host without a store
// of its own. It starts with three sample profiles and forgets every change when destroyed.

#include <QObject>
#include <QVariant>

#include "KlavioExport.h"
#include "VirtualKeyboardDialog.h"

class QTimerEvent;

namespace VirtualKeyboard {

class KLAVIO_EXPORT InMemProfilesPersistance : public ProfilesPersistanceInterface {
    Q_OBJECT
public:
    explicit InMemProfilesPersistance(QObject* parent = nullptr);
    ~InMemProfilesPersistance() override;

    // The profile list is answered from the event loop, 1000 ms after the (last) request.
    void requestProfiles() override;
    void storeProfile(const TransferProfileInfo& tpInfo) override;
    void updateProfile(const TransferProfileInfo& tpInfo) override;
    void copyProfile(const QVariant& id) override;
    void deleteProfile(const QVariant& id) override;

    // First profile whose id equals the given one, or the end of the list.
    TransferProfileInfoList::iterator findByProfileId(const QVariant& id);
    // One above the largest id present, 1 for an empty list, so an id is never handed out twice.
    int getNextId() const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    TransferProfileInfoList profiles_;
    int pendingRequestTimer_ = 0;
};

}  // namespace VirtualKeyboard
