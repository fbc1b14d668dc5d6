#pragma once

// Public face of the keystroke transfer library. The main program compiles against these same
// declarations: it fills a WrenchData from the wrench's last result and implements
// ProfilesPersistanceInterface over its database. WrenchData and TransferProfileInfo cross the
// boundary by const reference; each side creates and frees its own objects.
//
// None of the carried types is registered as a meta type, so signals that carry them only
// work through direct connections and direct calls.

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

#include "KlavioExport.h"

namespace VirtualKeyboard {

// One reading to be typed. Values come in display units; an empty field is shown as "n/a".
struct WrenchData {
    std::optional<float> targetTorque;
    std::optional<float> torque;
    std::optional<float> targetAngle;
    std::optional<float> angle;
    std::optional<QString> unit;
    std::optional<QString> result;
    std::optional<qint32> counter;
};

// One transfer profile. A null id marks a profile the store has not stored yet.
struct TransferProfileInfo {
    QVariant id;
    QString name;
    QString appWindow;
    QString process;
    QString formatTemplate;
};

// Two profiles are the same profile when their ids agree; no other field counts.
inline bool operator==(const TransferProfileInfo& a, const TransferProfileInfo& b) {
    return a.id == b.id;
}
inline bool operator!=(const TransferProfileInfo& a, const TransferProfileInfo& b) {
    return !(a == b);
}

using TransferProfileInfoList = std::vector<TransferProfileInfo>;

// The profile store. All calls and all answers happen on the GUI thread; an answer may come
// inside the call or later from the event loop. Every store, update, copy and delete request is
// answered by exactly one signal: the dialog keeps its profile buttons disabled until it comes.
class KLAVIO_EXPORT ProfilesPersistanceInterface : public QObject {
    Q_OBJECT
public:
    explicit ProfilesPersistanceInterface(QObject* parent = nullptr);
    ~ProfilesPersistanceInterface() override;

    // Answered by profiles() with every profile, in the order they are listed.
    virtual void requestProfiles() = 0;
    // Stores under a new id (the one that comes along is ignored); answered by newProfileStored().
    virtual void storeProfile(const TransferProfileInfo& tpInfo) = 0;
    // Replaces the stored profile of the same id; answered by profileUpdated().
    virtual void updateProfile(const TransferProfileInfo& tpInfo) = 0;
    // Stores a renamed copy under a new id; answered by newProfileStored().
    virtual void copyProfile(const QVariant& id) = 0;
    // Removes the profile; answered by profileDeleted() with the removed profile.
    virtual void deleteProfile(const QVariant& id) = 0;

Q_SIGNALS:
    void profiles(const TransferProfileInfoList& profiles);
    void newProfileStored(const TransferProfileInfo& tpInfo);
    void profileUpdated(const TransferProfileInfo& tpInfo);
    void profileDeleted(const TransferProfileInfo& tpInfo);
    void operationFailed(const QString& message);
};

}  // namespace VirtualKeyboard
