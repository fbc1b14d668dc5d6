/*
 * Answers a results cell's roles from three places in turn: the value and sort number the cell
 * holds, roles set on it later and stored by QStandardItem, and then the shared style with fixed
 * alignment and flags. styleOf hands out one Style per colour pair for any number of cells to
 * point to. storedRoles lists the roles as if all were stored, for the model's itemData.
 */
#include "models/ResultCell.h"

#include <deque>
#include <mutex>

#include "models/ColumnRoles.h"

namespace {

// QStandardItem keeps its flags under this role.
constexpr int kFlagsRole = Qt::UserRole - 1;

// A cell's flags: selectable, enabled, draggable and a drop target as every standard item is, but
// not editable.
const QVariant& notEditable() {
    // Built once and returned by reference, so millions of cells answer with one shared variant.
    static const QVariant flags(static_cast<int>(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled |
                                                 Qt::ItemIsDropEnabled | Qt::ItemIsEnabled));
    return flags;
}

const QVariant& centred() {
    static const QVariant alignment(static_cast<int>(Qt::AlignHCenter | Qt::AlignVCenter));
    return alignment;
}

}  // namespace

const ResultCell::Style* ResultCell::styleOf(const QColor& background, const QColor& foreground) {
    // Never destroyed: cells may outlive every model, and a deque keeps its elements in place.
    static auto* styles = new std::deque<Style>();
    // One lock for every caller, so the search and the append below work on one consistent list.
    static std::mutex guard;
    const std::lock_guard<std::mutex> lock(guard);
    // A linear search, kept short because a table uses only a handful of colour pairs.
    for (const Style& style : *styles) {
        if (style.background.value<QColor>() == background &&
            style.foreground.value<QColor>() == foreground) {
            return &style;
        }
    }
    styles->push_back(Style{QVariant(background), QVariant(foreground)});
    return &styles->back();
}

ResultCell::ResultCell(const QVariant& value, const Style* style) : value_(value), style_(style) {}

void ResultCell::setSortNumber(float number) {
    sortNumber_ = number;
    hasSortNumber_ = true;
}

QVariant ResultCell::data(int role) const {
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return value_;
        case NumericSortRole:
            // Without setSortNumber the variant is invalid, and the numeric sort then reads the
            // display text instead.
            return hasSortNumber_ ? QVariant(sortNumber_) : QVariant();
        default:
            break;
    }
    // A role set on the cell after it was made is stored by QStandardItem and takes priority over
    // the style's defaults.
    QVariant setLater = QStandardItem::data(role);
    if (setLater.isValid()) {
        return setLater;
    }
    switch (role) {
        case Qt::TextAlignmentRole:
            return centred();
        case Qt::BackgroundRole:
            return style_->background;
        case Qt::ForegroundRole:
            return style_->foreground;
        case kFlagsRole:
            return notEditable();
        default:
            return QVariant();
    }
}

void ResultCell::setData(const QVariant& value, int role) {
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        QStandardItem::setData(value, role);
        return;
    }
    // Like a stored value: an equal value changes nothing and reports nothing.
    if (value_.userType() == value.userType() && value_ == value) {
        return;
    }
    value_ = value;
    // The held sort number belonged to the old value.
    hasSortNumber_ = false;
    emitDataChanged();
}

QStandardItem* ResultCell::clone() const {
    return new ResultCell(*this);
}

QMap<int, QVariant> ResultCell::storedRoles(QMap<int, QVariant> setLater) const {
    if (value_.isValid()) {
        setLater.insert(Qt::DisplayRole, value_);
    }
    for (int role : {int(Qt::TextAlignmentRole), int(Qt::BackgroundRole), int(Qt::ForegroundRole)}) {
        if (!setLater.contains(role)) {
            // Only roles not set later are filled in here, from data, which answers them from the
            // style.
            setLater.insert(role, data(role));
        }
    }
    return setLater;
}
