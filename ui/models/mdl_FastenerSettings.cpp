/*
 * Keeps the stored joint settings as a 25-column table in which joints_ holds one joint per row,
 * in row order, so a position found by id in joints_ is also the row to remove. Loading runs as
 * one synchronous chain: ReadFromDatabase fills joints_ and emits readingFromDatabaseFinished,
 * which runs ClearModel, whose contentsCleared runs DisplayFastenerSettings to append one row per
 * held joint. Adding, updating and removing first change the store, then check the joint's id or
 * reload it to see whether the change took, and only then touch the rows and joints_. The adding,
 * updating, removing, reading and displaying methods catch QXlib_error and pass it on with
 * qxlibErrorOccured instead of throwing.
 */
#include "models/mdl_FastenerSettings.h"

#include <QDateTime>
#include <QStandardItem>

#include <algorithm>
#include <cmath>
#include <vector>

#include "models/ColumnRoles.h"
#include "presentation/EnumTranslator.h"
#include "presentation/LocaleDecimal.h"
#include "store/JointStore.h"

namespace {

// Both header sets have this many entries, and rowItems returns exactly this many cells, in the
// order of kCurrentHeaders.
constexpr int kColumns = 25;
// Headers() stops at the pre-warning column.
constexpr int kLastHeaderOfHeaders = 20;
// Header items of these columns get NumericColumnRole set to true; no other header item gets it.
constexpr int kNumericColumns[] = {4, 6, 8, 13};

// German source texts of the two header sets; the last column's blank stays untranslated.
const char* const kCurrentHeaders[kColumns] = {
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "ID"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Name"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Methode"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Modus"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Drehmoment\nSoll"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Drehmoment-\ntoleranz"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Drehwinkel\nSoll"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Drehwinkel-\ntoleranz"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Winkelstartmoment"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Einheit"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Autor"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Bemerkung"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Schlüsseltyp"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Kraftvervielfältiger"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Festschrauben-\nerkennung"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Einsteck-\nwerkzeug"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Erstelldatum"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Zielwert"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Toleranz"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Direktschraubfall"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Vorwarnung"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Festschrauben-\nerkennung\nDrehwinkel"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Festschrauben-\nerkennung\nQuotient"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Geräte ID"),
    " ",
};
// The header set that OldHeaders and oldHeaderSources use; from column 14 on its order differs
// from kCurrentHeaders, for example "Vorwarnung" is column 23 here and column 20 there.
const char* const kOldHeaders[kColumns] = {
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "ID"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Name"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Methode"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Modus"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Moment\nSoll"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Moment\nToleranz"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Winkel\nSoll"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Winkel\nToleranz"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Winkelstartmoment"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Einheit"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Autor"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Bemerkung"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Schlüssel-\nTyp"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Kraft-\nVervielfältiger"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Festschrauben-\nerkennung\nDrehmoment"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Festschrauben-\nerkennung\nDrehwinkel"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Einsteck-\nwerkzeug"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Erstelldatum"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Zielwert"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Toleranz"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Direktschraubfall"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Festschrauben-\nerkennung\nQuotient"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Geräte ID"),
    QT_TRANSLATE_NOOP("mdl_FastenerSettings", "Vorwarnung"),
    " ",
};

// Two decimals and "." of a single-precision value.
QString twoDecimals(float value) {
    // QString::number ignores the locale, so the text always has a "." separator; for example
    // 25.5f gives "25.50".
    return QString::number(static_cast<double>(value), 'f', 2);
}

// A read-only centred text cell; under the EditRole sort it sorts by its text.
QStandardItem* cell(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(false);
    return item;
}

// Keeps the value itself in EditRole, which QStandardItem also shows as its display text, so with
// the sort role set to EditRole ids, numbers and dates sort by value rather than as text.
QStandardItem* valueCell(const QVariant& value) {
    auto* item = new QStandardItem();
    item->setData(value, Qt::EditRole);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(false);
    return item;
}

// Adds the raw code in Qt::UserRole beside the translated text, so readers of the cell can get the
// value without parsing the text.
QStandardItem* codedCell(const QString& text, int code) {
    QStandardItem* item = cell(text);
    item->setData(code, Qt::UserRole);
    return item;
}

// The texts of one row, as the table shows them.
QList<QStandardItem*> rowItems(QXlib::QXlib_Joint& joint) {
    // Builds the 25 cells of one joint in header order from its stored integers and its store
    // part. For example, torque 2550 with multiplier 2 gives 25.5 × 2 = "51.00".
    const QXlib::QXlib_JointStoreAdapter& store = joint.get_StoreAdapter();
    // Stored integers scaled in double, then single precision for every product and sum.
    const float multiplier = joint.torque_multiplier;
    const float torque = static_cast<float>(joint.torque * 0.01);
    const float angle = static_cast<float>(joint.angle * 0.1);
    const float joining = static_cast<float>(joint.joining_torque * 0.01);
    const float torqueLower = static_cast<float>(joint.tol_lower * 0.1);
    const float torqueUpper = static_cast<float>(joint.tol_upper * 0.1);
    const float angleLower = static_cast<float>(joint.tol_lower_angle * 0.1);
    const float angleUpper = static_cast<float>(joint.tol_upper_angle * 0.1);
    const float fixingTorque = static_cast<float>(joint.fix_detection_torque * 0.01);
    const float fixingAngle = static_cast<float>(joint.fix_detection_angle * 0.1);
    const QString unit = EnumTranslator::torqueUnitText(static_cast<unsigned>(joint.unit));

    float lower = 0.0f;
    float upper = 0.0f;
    // Tolerance function 3 makes an absolute window around the target, scaled by the multiplier;
    // any other function takes the tolerances' sizes. For example, torque 2550, tol_lower 15,
    // tol_upper 20 and multiplier 1 give 25.5 - 1.5 = 24.0 and 25.5 + 2.0 = 27.5.
    if (joint.tolerance_fun == 3) {
        lower = (torque - torqueLower) * multiplier;
        upper = (torque + torqueUpper) * multiplier;
    } else {
        lower = std::fabs(torqueLower) * multiplier;
        upper = std::fabs(torqueUpper) * multiplier;
    }
    QString torqueTolerance =
        EnumTranslator::torqueToleranceText(static_cast<unsigned>(joint.tolerance_fun), lower, upper, unit);
    // The same choice for the angle, without the multiplier. lower and upper are reused, so the
    // torque text must be built before they are overwritten here.
    if (joint.tolerance_fun_angle == 3) {
        lower = angle - angleLower;
        upper = angle + angleUpper;
    } else {
        lower = std::fabs(angleLower);
        upper = std::fabs(angleUpper);
    }
    QString angleTolerance =
        EnumTranslator::angleToleranceText(static_cast<unsigned>(joint.tolerance_fun_angle), lower, upper);
    // Converted before they are copied into tolerance below, so the combined texts of methods 3
    // and 4 need no second conversion.
    toLocaleDecimal(torqueTolerance);
    toLocaleDecimal(angleTolerance);

    QString torqueText;
    QString angleText;
    QString joiningText;
    QString target;
    QString tolerance;
    // The method decides which of torque and angle are shown and which one is the main target; for
    // any other method every text here stays empty.
    switch (joint.method) {
        case 1:
            torqueText = twoDecimals(torque * multiplier);
            angleText = "-";
            // The torque-only method shows a joining torque only when fixing detection is on; the
            // other methods always show it.
            joiningText = joint.fixing_detection ? twoDecimals(joining * multiplier) : QString("-");
            target = torqueText + " " + unit;
            tolerance = torqueTolerance;
            break;
        case 2:
            torqueText = "-";
            angleText = twoDecimals(angle);
            joiningText = twoDecimals(joining * multiplier);
            target = angleText + "°";
            tolerance = angleTolerance;
            break;
        case 3:
            torqueText = twoDecimals(torque * multiplier);
            angleText = twoDecimals(angle);
            joiningText = twoDecimals(joining * multiplier);
            // Method 3 shows the torque first, with the angle in parentheses on a second line;
            // method 4 puts the angle first.
            target = torqueText + " " + unit + " \n(" + angleText + "°)";
            tolerance = torqueTolerance + " \n(" + angleTolerance + ")";
            break;
        case 4:
            torqueText = twoDecimals(torque * multiplier);
            angleText = twoDecimals(angle);
            joiningText = twoDecimals(joining * multiplier);
            target = angleText + "°" + " \n(" + torqueText + unit + ")";
            tolerance = angleTolerance + " \n(" + torqueTolerance + ")";
            break;
        default:
            break;
    }
    toLocaleDecimal(torqueText);
    toLocaleDecimal(angleText);
    toLocaleDecimal(joiningText);
    // target was built from the unconverted texts, so it is converted as a whole; tolerance
    // already holds converted parts.
    toLocaleDecimal(target);

    // The fixing torque is not multiplied, and this text and column 21 do not go through
    // toLocaleDecimal, so both keep the "." separator.
    const QString fixing = joint.fixing_detection ? twoDecimals(fixingTorque) + " " + unit + " " + " / " +
                                                        twoDecimals(fixingAngle) + " °"
                                                  : QString("-");
    // Column 0 holds the store id as a uint in EditRole, which RemoveFastenerSetting reads back.
    // Columns 2, 3, 5, 7 and 9 carry their codes in UserRole. Column 21 shows the fixing angle
    // even when fixing detection is off.
    return {
        valueCell(static_cast<uint>(store.id)),
        cell(QString::fromStdString(joint.name)),
        codedCell(EnumTranslator::measurementModeText(static_cast<unsigned>(joint.method)), joint.method),
        codedCell(EnumTranslator::funcModeText(static_cast<unsigned>(joint.mode)), joint.mode),
        cell(torqueText),
        codedCell(torqueTolerance, joint.tolerance_fun),
        cell(angleText),
        codedCell(angleTolerance, joint.tolerance_fun_angle),
        cell(joiningText),
        codedCell(unit, joint.unit),
        cell(QString::fromStdString(store.created_by)),
        cell(QString::fromStdString(store.created_hint)),
        cell(EnumTranslator::wrenchSizeText(static_cast<unsigned>(joint.get_DeviceType()))),
        cell(EnumTranslator::extensionFactorText(multiplier)),
        cell(fixing),
        valueCell(joint.extension),
        valueCell(QDateTime::fromSecsSinceEpoch(store.created_at)),
        cell(target),
        cell(tolerance),
        cell(EnumTranslator::yesNoText(joint.is_direct)),
        cell(QString::number(joint.attention) + "%"),
        cell(twoDecimals(fixingAngle)),
        cell(joint.fixing_detection ? mdl_FastenerSettings::tr("Ja") : mdl_FastenerSettings::tr("Nein")),
        valueCell(static_cast<uint>(joint.get_TypeCode())),
        cell(" "),
    };
}

}  // namespace

// Wires the loading chain: a finished read clears and rebuilds the table, and the cleared signal
// then appends one row per held joint. Sender and receiver are the same object, so both slots run
// inside the emit.
mdl_FastenerSettings::mdl_FastenerSettings(QObject* parent) : QStandardItemModel(parent) {
    createTableHeaders(false);
    fillHeaderLanguages();
    lookedUpJoint_.device_joint_id = 255;
    connect(this, &mdl_FastenerSettings::readingFromDatabaseFinished, this,
            &mdl_FastenerSettings::ClearModel);
    connect(this, &mdl_FastenerSettings::contentsCleared, this,
            &mdl_FastenerSettings::DisplayFastenerSettings);
}

mdl_FastenerSettings::~mdl_FastenerSettings() = default;

// Sets all 25 header items from the chosen set; only the blank last header skips tr. The sort role
// is set to EditRole on every call, because valueCell keeps its values there.
void mdl_FastenerSettings::createTableHeaders(bool oldVersion) {
    const char* const* texts = oldVersion ? kOldHeaders : kCurrentHeaders;
    for (int column = 0; column < kColumns; ++column) {
        const bool last = column == kColumns - 1;
        auto* item = new QStandardItem(last ? QString(texts[column]) : tr(texts[column]));
        item->setTextAlignment(Qt::AlignHCenter);
        item->setEditable(false);
        if (std::find(std::begin(kNumericColumns), std::end(kNumericColumns), column) !=
            std::end(kNumericColumns)) {
            item->setData(true, NumericColumnRole);
        }
        setHorizontalHeaderItem(column, item);
    }
    setSortRole(Qt::EditRole);
}

QStringList mdl_FastenerSettings::Headers() {
    QStringList headers;
    // Stops at column 20 or at the last column, whichever comes first; a model with no columns
    // gives an empty list.
    const int last = std::min(columnCount() - 1, kLastHeaderOfHeaders);
    for (int column = 0; column <= last; ++column) {
        QString text = headerData(column, Qt::Horizontal).toString();
        // Joins hyphen-broken words and turns the other line breaks into spaces: untranslated,
        // "Drehmoment-\ntoleranz" becomes "Drehmomenttoleranz" and "Drehmoment\nSoll" becomes
        // "Drehmoment Soll".
        text.remove("-\n");
        text.replace("\n", " ");
        headers << text;
    }
    return headers;
}

QStringList mdl_FastenerSettings::OldHeaders() {
    // clear() drops the rows and headers but not joints_, so afterwards the model shows only the
    // old headers. ClearModel brings back the current headers and redisplays joints_.
    clear();
    createTableHeaders(true);
    QStringList headers;
    for (int column = 0; column < kColumns; ++column) {
        headers << headerData(column, Qt::Horizontal).toString();
    }
    return headers;
}

QStringList mdl_FastenerSettings::oldHeaderSources() {
    QStringList texts;
    for (const char* text : kOldHeaders) {
        // The untranslated source texts, the blank last one included, read as UTF-8.
        texts << QString::fromUtf8(text);
    }
    return texts;
}

int mdl_FastenerSettings::indexOfId(int32_t id) const {
    // A linear search over joints_. Rows and joints_ grow and shrink together, so the position is
    // also the row; -1 means no held joint has this id.
    for (int i = 0; i < joints_.size(); ++i) {
        if (joints_[i].get_StoreAdapter().id == id) {
            return i;
        }
    }
    return -1;
}

QXlib::QXlib_Joint& mdl_FastenerSettings::fastenerSettingById(int id) {
    const int index = indexOfId(id);
    if (index >= 0) {
        return joints_[index];
    }
    // A joint that is not held is loaded from the store into lookedUpJoint_, so the next miss
    // overwrites what the returned reference shows. A reference into joints_ may be invalidated by
    // later appends or removals.
    lookupStore_.id = id;
    lookedUpJoint_ = QXlib::LoadJoint(lookupStore_);
    return lookedUpJoint_;
}

void mdl_FastenerSettings::appendFastenerSettingRow(QXlib::QXlib_Joint& FastenerSetting) {
    // Used both for new settings and for redisplay, so fastenerSettingAdded fires for every row
    // DisplayFastenerSettings rebuilds, while fastenerSettingInserted fires only from the add and
    // update paths.
    appendRow(rowItems(FastenerSetting));
    emit fastenerSettingAdded(FastenerSetting);
}

void mdl_FastenerSettings::AddFastenerSetting(QXlib::QXlib_Joint& FastenerSetting) {
    try {
        QXlib::QXlib_JointStoreAdapter::Insert(FastenerSetting);
        // An error the state machine's slot took leaves the joint unstored.
        if (FastenerSetting.get_StoreAdapter().id == 0) {
            return;
        }
        // The row is appended before the joint, which keeps row i and joints_[i] on the same
        // joint.
        appendFastenerSettingRow(FastenerSetting);
        joints_.append(FastenerSetting);
        emit fastenerSettingInserted(FastenerSetting);
        emit contentsChanged();
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void mdl_FastenerSettings::addFastenerSettingToModelOnly(QXlib::QXlib_Joint& FastenerSetting,
                                                         bool CheckForDuplicates) {
    try {
        const QString name = QString::fromStdString(FastenerSetting.name);
        bool duplicate = false;
        // Compares the exact text of column 1 in every row; the result counts only when
        // CheckForDuplicates is true. Nothing is written to the store here.
        for (int row = 0; row < rowCount(); ++row) {
            duplicate = duplicate || data(index(row, 1)).toString() == name;
        }
        if (CheckForDuplicates && duplicate) {
            return;
        }
        appendFastenerSettingRow(FastenerSetting);
        joints_.append(FastenerSetting);
        emit fastenerSettingInserted(FastenerSetting);
        emit contentsChanged();
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void mdl_FastenerSettings::addFastenerSettingToModelOnly(QXlib::QXlib_Joint& FastenerSetting) {
    addFastenerSettingToModelOnly(FastenerSetting, true);
}

bool mdl_FastenerSettings::storedAsShown(const QXlib::QXlib_Joint& joint) const {
    // Reloads the joint through its store part and returns true only if a stored, undeleted record
    // exists, Compare returns 2 and SameStoredWrench holds. This is how an update that failed
    // without throwing is told apart.
    const QXlib::QXlib_Joint stored = QXlib::LoadJoint(joint.get_StoreAdapter());
    return stored.get_StoreAdapter().id != 0 && !stored.get_StoreAdapter().deleted &&
           stored.Compare(joint) == 2 && stored.SameStoredWrench(joint);
}

void mdl_FastenerSettings::updateFastenerSetting(QXlib::QXlib_Joint& FastenerSetting) {
    try {
        const int32_t oldId = FastenerSetting.get_StoreAdapter().id;
        // A setting that is not held is refused before the store is touched; the thrown error
        // reaches qxlibErrorOccured like any store error.
        if (indexOfId(oldId) < 0) {
            throw QXlib_error(QXLIB_DB_INVALID_OBJ_ID,
                              "void mdl_FastenerSettings::updateFastenerSetting(QXlib::QXlib_Joint&)");
        }
        QXlib::QXlib_JointStoreAdapter::Update(FastenerSetting);
        // An error the state machine's slot took returns without a throw: the row stays.
        if (!storedAsShown(FastenerSetting)) {
            return;
        }
        // Looked up again by the id read before Update, because joints_ still holds the copy from
        // before the update.
        const int row = indexOfId(oldId);
        // The updated setting moves to the last row: listeners get fastenerSettingDeleted with the
        // old id, then fastenerSettingAdded from the append, then fastenerSettingUpdated.
        emit fastenerSettingDeleted(static_cast<uint>(oldId));
        removeRow(row);
        joints_.remove(row);
        appendFastenerSettingRow(FastenerSetting);
        joints_.append(FastenerSetting);
        emit fastenerSettingUpdated(FastenerSetting);
        emit contentsChanged();
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void mdl_FastenerSettings::removeFastenerSettingById(uint Id) {
    try {
        const int row = indexOfId(static_cast<int32_t>(Id));
        // An id that no held joint has is ignored without touching the store.
        if (row < 0) {
            return;
        }
        // Delete works on the held copy; the check below treats a store id of 0 as a deletion that
        // took.
        QXlib::QXlib_JointStoreAdapter::Delete(joints_[row]);
        // A deletion whose error the state machine's slot took keeps the store part's id.
        if (joints_[row].get_StoreAdapter().id != 0) {
            return;
        }
        removeRow(row);
        joints_.remove(row);
        emit fastenerSettingDeleted(Id);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void mdl_FastenerSettings::RemoveFastenerSetting(QModelIndexList SelectedRows) {
    // Runs from the last index back, so removing a row never shifts the rows of indexes not yet
    // read, as long as the list is in ascending row order. The id comes from EditRole, so the
    // indexes must be in column 0; an index without a model gives id 0.
    for (int i = SelectedRows.size() - 1; i >= 0; --i) {
        const QModelIndex& index = SelectedRows[i];
        const uint id = index.model() != nullptr ? index.data(Qt::EditRole).toUInt() : 0;
        removeFastenerSettingById(id);
    }
    // Both signals are emitted once per call, even when nothing was removed.
    emit fastenerSettingRemoved();
    emit contentsChanged();
}

void mdl_FastenerSettings::RemoveFastenerSetting(QList<uint> SelectedIds) {
    // Removes the highest id first; the order decides only the sequence of store deletions and
    // fastenerSettingDeleted signals, since each removal finds its row by id.
    std::sort(SelectedIds.begin(), SelectedIds.end());
    for (int i = SelectedIds.size() - 1; i >= 0; --i) {
        removeFastenerSettingById(SelectedIds[i]);
    }
    emit fastenerSettingRemoved();
    emit contentsChanged();
}

void mdl_FastenerSettings::DeleteData() {
    // Empties only the records; the rows stay until the next ClearModel, which then shows none.
    joints_.clear();
}

void mdl_FastenerSettings::ClearModel() {
    // clear() also removes the header items, so they are rebuilt. The emit then runs
    // DisplayFastenerSettings through the constructor's connection and refills the rows from
    // joints_.
    clear();
    createTableHeaders(false);
    emit contentsCleared();
}

void mdl_FastenerSettings::Refresh() {
    // Rebuilds the rows from the held joints without reading the store.
    ClearModel();
}

void mdl_FastenerSettings::ReadFromDatabase() {
    // Both lists are emptied while the rows still show the old joints; the rows are rebuilt only
    // through readingFromDatabaseFinished.
    identities_.clear();
    joints_.clear();
    // Appended to as each joint setting loads, so an error keeps those loaded before it.
    std::vector<QXlib::QXlib_Joint> loaded;
    const auto keepLoaded = [this, &loaded] {
        for (const QXlib::QXlib_Joint& joint : loaded) {
            joints_.append(joint);
        }
    };
    try {
        QXlib::QXlib_Joint().get_StoreAdapter();  // code 19 while the store is not opened
        for (const QXlib::QXlib_StoreAdapter& identity : QXlib::SelectAllJoints()) {
            identities_.append(identity);
        }
        // One query counts the uses of all of them.
        QXlib::LoadJoints(std::vector<QXlib::QXlib_StoreAdapter>(identities_.cbegin(), identities_.cend()),
                          loaded);
    } catch (const QXlib_error& error) {
        // The joints loaded before the error are kept, but readingFromDatabaseFinished is not
        // emitted, so the rows keep showing the previous table while joints_ holds only the
        // partial list.
        keepLoaded();
        emit qxlibErrorOccured(error);
        return;
    }
    keepLoaded();
    // Runs ClearModel and then DisplayFastenerSettings inside this emit.
    emit readingFromDatabaseFinished();
}

void mdl_FastenerSettings::Reload() {
    ReadFromDatabase();
}

void mdl_FastenerSettings::onCopiedSequenceToDb(QXlib::QXlib_Seq& /*Sequence*/) {
    // Ignores the sequence and reads all joint settings again.
    ReadFromDatabase();
}

void mdl_FastenerSettings::DisplayFastenerSettings() {
    try {
        // A throw stops the loop and leaves the rows of the joints before it; contentsChanged is
        // emitted either way.
        for (QXlib::QXlib_Joint& joint : joints_) {
            appendFastenerSettingRow(joint);
        }
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
    emit contentsChanged();
}
