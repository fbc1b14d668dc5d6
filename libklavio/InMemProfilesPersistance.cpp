/*
 * Keeps transfer profiles in a vector seeded with three samples and answers the persistence
 * interface through signals. Profile lists come from a timer after a request, while store, update,
 * copy and delete answer during the call. A new id is one above the largest id held, so the id of
 * a deleted top profile can be given out again.
 */
#include "InMemProfilesPersistance.h"

#include <QDebug>
#include <QTimerEvent>

#include <algorithm>

namespace VirtualKeyboard {

namespace {

// The list is emitted this long after the latest request, never inside requestProfiles itself.
constexpr int kAnswerDelayMs = 1000;
const char* const kProfileNotFound = "Profile not found";
const char* const kCopySuffix = "_new";

const char* const kCalibrationTemplate =
    "Calibration result*t%r*n\n"
    "Torque (%a)*ttarget %tt*tvalue*r%t*n\n"
    "Angle*ttarget*r%ta*tvalue*r%t*nt x %tt x %ta x %a x %r x %c";

TransferProfileInfo sample(int id, const char* name, const char* appWindow, const char* process,
                           const char* formatTemplate) {
    return TransferProfileInfo{id, QString::fromUtf8(name), QString::fromUtf8(appWindow),
                               QString::fromUtf8(process), QString::fromUtf8(formatTemplate)};
}

}  // namespace

InMemProfilesPersistance::InMemProfilesPersistance(QObject* parent) : ProfilesPersistanceInterface(parent) {
    // Listed in this order on purpose: the list order is not the id order.
    profiles_.push_back(sample(102, "Torque Test", "Notepad++", "notepad++.exe", "Torque %t *n"));
    profiles_.push_back(sample(101, "default", "Notepad++", "notepad++.exe", kCalibrationTemplate));
    profiles_.push_back(sample(103, "x", "x", "x", "xx"));
    qDebug() << "In-memory profiles persistance";
}

InMemProfilesPersistance::~InMemProfilesPersistance() = default;

void InMemProfilesPersistance::requestProfiles() {
    // A request while one is pending restarts the one timer, so a single answer serves both
    // and no timer is left running.
    if (pendingRequestTimer_ != 0)
        killTimer(pendingRequestTimer_);
    // A coarse timer may fire up to about 5% late.
    pendingRequestTimer_ = startTimer(kAnswerDelayMs, Qt::CoarseTimer);
}

// The request timer is the only timer this class starts. Killing it makes each answer single-shot,
// and the list sent is the one held when the timer fires, including changes made after the
// request.
void InMemProfilesPersistance::timerEvent(QTimerEvent* event) {
    if (pendingRequestTimer_ != 0)
        killTimer(pendingRequestTimer_);
    pendingRequestTimer_ = 0;
    event->accept();
    Q_EMIT profiles(profiles_);
}

TransferProfileInfoList::iterator InMemProfilesPersistance::findByProfileId(const QVariant& id) {
    return std::find_if(profiles_.begin(), profiles_.end(),
                        [&id](const TransferProfileInfo& p) { return p.id == id; });
}

// With the sample ids 102, 101 and 103, the first new id is 104. An id that toInt cannot read
// counts as 0, so it never raises the maximum.
int InMemProfilesPersistance::getNextId() const {
    int largest = 0;
    for (const TransferProfileInfo& p : profiles_) largest = std::max(largest, p.id.toInt());
    return largest + 1;
}

void InMemProfilesPersistance::storeProfile(const TransferProfileInfo& tpInfo) {
    // The caller's id is ignored, and the signal carries the profile with its new id.
    TransferProfileInfo stored = tpInfo;
    stored.id = getNextId();
    profiles_.push_back(stored);
    Q_EMIT newProfileStored(stored);
}

void InMemProfilesPersistance::updateProfile(const TransferProfileInfo& tpInfo) {
    auto it = findByProfileId(tpInfo.id);
    // The whole record is replaced in place, so the profile keeps its position in the list.
    if (tpInfo.id.isNull() || it == profiles_.end()) {
        Q_EMIT operationFailed(QString::fromUtf8(kProfileNotFound));
        return;
    }
    *it = tpInfo;
    Q_EMIT profileUpdated(tpInfo);
}

void InMemProfilesPersistance::copyProfile(const QVariant& id) {
    auto it = findByProfileId(id);
    if (id.isNull() || it == profiles_.end()) {
        Q_EMIT operationFailed(QString::fromUtf8(kProfileNotFound));
        return;
    }
    // For example, "default" becomes "default_new". storeProfile then gives it a fresh id and
    // emits newProfileStored.
    TransferProfileInfo copy = *it;
    copy.name += QString::fromUtf8(kCopySuffix);
    storeProfile(copy);
}

void InMemProfilesPersistance::deleteProfile(const QVariant& id) {
    auto it = findByProfileId(id);
    if (id.isNull() || it == profiles_.end()) {
        Q_EMIT operationFailed(QString::fromUtf8(kProfileNotFound));
        return;
    }
    // Copied before erase, because the element is gone once the iterator is erased.
    const TransferProfileInfo removed = *it;
    profiles_.erase(it);
    Q_EMIT profileDeleted(removed);
}

}  // namespace VirtualKeyboard
