/*
 * Keeps the results read from the store in records_ and shows each one as a row of ResultCell
 * items. Refresh passes lastId_, the highest id put in a row, to the store's loader and appends
 * what comes back. The slots connected in the constructor then add the unshown records' rows
 * inside one model reset, with signals blocked and the time zone read once. A RowTexts per batch
 * makes the joint-setting texts once per joint setting, and every cell of a row shares one colour
 * style. Removal deletes from the store first and drops the row and record only when the store let
 * the result go.
 */
#include "models/mdl_FastenerData.h"

#include <QDateTime>
#include <QSignalBlocker>
#include <QStandardItem>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <utility>

#include "models/ColumnRoles.h"
#include "models/ResultCell.h"
#include "presentation/EnumTranslator.h"
#include "presentation/LocaleDecimal.h"
#include "records/QXlib_Joint.h"
#include "store/ResultStore.h"

namespace {

// Columns whose cells are numbers with the locale's decimal point (the CSV clean-up).
constexpr int kNumericColumns[] = {7, 8, 10, 11, 13, 20};
// The last column, holding a single blank; the header texts stop before it.
constexpr int kBlankColumn = 22;
// Measurement modes of the joint setting.
constexpr int kMethodTorque = 1;
constexpr int kMethodAngle = 2;
constexpr int kMethodTorqueAngle = 3;
constexpr int kMethodAngleTorque = 4;
// The tolerance mode whose values are limits around the target rather than deviations from it.
constexpr unsigned int kWindowTolerance = 3;
constexpr int kUnitInchOunce = 5;
const QColor kNotOkBackground(227, 30, 36);

// Always uses "." as the decimal point; callers convert it to the locale's point where it is
// shown. For example, 25.5 gives "25.50".
QString twoDecimals(double value) {
    return QString::number(value, 'f', 2);
}

// Seconds from which Qt no longer asks the C library for local times (2038-01-01 00:00 UTC).
constexpr qint64 kQtOwnLocalTimeFrom = 2145916800;

// The local time of a result as "dd.MM.yyyy HH:mm:ss". Qt has the C library look at the time zone
// again for every conversion, a file check per result; the rows of one batch look at it once
// (readLocalZone) and convert each time with the C library, as Qt does for these times. Times Qt
// converts by rules of its own (before 1970, from 2038 on) still go through Qt.
QString localTimeText(qint64 seconds) {
    if (seconds >= 0 && seconds < kQtOwnLocalTimeFrom) {
        const time_t time = static_cast<time_t>(seconds);
        struct tm local {};
        if (localtime_r(&time, &local) != nullptr) {
            char text[80];  // room for any int, so nothing is cut
            // tm_mon counts from 0 and tm_year from 1900, hence the +1 and +1900.
            std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", local.tm_mday, local.tm_mon + 1,
                          local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
            return QString::fromLatin1(text);
        }
    }
    // Used for times outside that range and for any time localtime_r cannot convert.
    return QDateTime::fromSecsSinceEpoch(seconds).toLocalTime().toString(
        QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

// The time zone as it is now, for the conversions that follow.
void readLocalZone() {
    tzset();
}

uint storeIdOf(const QXlib::QXlib_Fastenerdata& data) {
    return static_cast<uint>(data.get_StoreAdapter().id);
}

}  // namespace

// The model has kColumnCount columns from the start. The connections turn Refresh's signals into
// rows: newDataAddedFromWrench appends the unshown records, and readingFromDatabaseFinished shows
// whatever is still unshown.
mdl_FastenerData::mdl_FastenerData(QObject* parent) : QStandardItemModel(0, kColumnCount, parent) {
    CreateTableHeaders();
    connect(this, &mdl_FastenerData::readingFromDatabaseFinished, this,
            &mdl_FastenerData::DisplayFastenerData);
    connect(this, &mdl_FastenerData::newDataAddedFromWrench, this,
            qOverload<uint>(&mdl_FastenerData::AddFastenerDataToTable));
}

mdl_FastenerData::~mdl_FastenerData() {
    clear();
}

void mdl_FastenerData::setResultColourMode(int mode) {
    resultColourMode_ = mode;
}

bool mdl_FastenerData::hasData() const {
    return !records_.empty();
}

const std::vector<QXlib::QXlib_Fastenerdata>& mdl_FastenerData::records() const {
    return records_;
}

int mdl_FastenerData::firstNewRecord() const {
    return firstNewRecord_;
}

// A linear search by store id. The pointer points into records_ and holds only until records_ next
// changes.
const QXlib::QXlib_Fastenerdata* mdl_FastenerData::fastenerDataById(uint id) const {
    for (const QXlib::QXlib_Fastenerdata& record : records_) {
        if (storeIdOf(record) == id) {
            return &record;
        }
    }
    return nullptr;
}

QStringList mdl_FastenerData::columnHeaderTexts() const {
    QStringList texts;
    for (int column = 0; column < kBlankColumn; ++column) {
        QString text = headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // Joins header texts written over two lines. In German, "Drehmoment-\ntoleranz" becomes
        // "Drehmomenttoleranz" and "Drehmoment\nSoll" becomes "Drehmoment Soll".
        text.remove(QStringLiteral("-\n"));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        texts << text;
    }
    return texts;
}

QList<QStandardItem*> mdl_FastenerData::rowItems(int row) const {
    QList<QStandardItem*> items;
    for (int column = 0; column < columnCount(); ++column) {
        items << (row < 0 ? horizontalHeaderItem(column) : item(row, column));
    }
    return items;
}

void mdl_FastenerData::CreateTableHeaders() {
    const QStringList labels = {
        tr("ID"),
        tr("S/N"),
        tr("Montageobjekt"),
        tr("Ergebnis"),
        tr("Direkt-\nschraubfall"),
        tr("Name\nAblaufplan"),
        tr("Name\nSchraubfall"),
        tr("Drehmoment\nSoll"),
        tr("Drehmoment\nIst"),
        tr("Drehmoment-\ntoleranz"),
        tr("Drehwinkel\nSoll"),
        tr("Drehwinkel\nIst"),
        tr("Drehwinkel\ntoleranz"),
        tr("Winkelstartmoment"),
        tr("Einheit"),
        tr("Methode"),
        tr("Zeit"),
        tr("Schlüsseltyp"),
        tr("Zielwert (Ergebnis)"),
        tr("Toleranzen"),
        tr("Kraftmultiplizierer"),
        tr("Festschraubenerkennung"),
        QStringLiteral(" "),
    };
    // Makes the header items anew, which clearTable needs because clear() removes them together
    // with the cells.
    setHorizontalHeaderLabels(labels);
    for (int column = 0; column < columnCount(); ++column) {
        QStandardItem* header = horizontalHeaderItem(column);
        header->setEditable(false);
        header->setTextAlignment(Qt::AlignHCenter);
    }
    for (int column : kNumericColumns) {
        horizontalHeaderItem(column)->setData(true, NumericColumnRole);
    }
    // ResultCell answers EditRole with its raw value, so the model's own sort compares values as
    // held, such as ids as numbers.
    setSortRole(Qt::EditRole);
}

// ---- loading ---------------------------------------------------------------------------------------

void mdl_FastenerData::Refresh() {
    std::vector<QXlib::QXlib_Fastenerdata> loaded;
    try {
        // With lastId_ 0, everything returned replaces records_ below.
        QXlib::LoadFastenerData(loaded, static_cast<int>(lastId_));
    } catch (const QXlib_error& error) {
        // Nothing changes: the next refresh asks for the same results again.
        emit qxlibErrorOccured(error);
        return;
    }
    if (lastId_ == 0) {
        records_.clear();
    }
    // Marks where this load's records start in records_.
    firstNewRecord_ = static_cast<int>(records_.size());
    if (records_.empty()) {
        records_.swap(loaded);  // a first load of many results takes the list without copying it
    } else {
        records_.insert(records_.end(), std::make_move_iterator(loaded.begin()),
                        std::make_move_iterator(loaded.end()));
    }
    // Example: with 100 records, all 100 shown, and 5 more loaded, this gives 5, and
    // AddFastenerDataToTable(5) appends records 100 to 104.
    const int unshown = static_cast<int>(records_.size()) - shownCount_;
    if (unshown != 0) {
        emit newDataAddedFromWrench(static_cast<uint>(unshown));
    }
    // DisplayFastenerData adds only rows still unshown when it runs, since shownCount_ already
    // counts the rows added through newDataAddedFromWrench.
    emit readingFromDatabaseFinished();
}

void mdl_FastenerData::ReadFromDatabase() {
    Refresh();
}

// ---- adding rows -----------------------------------------------------------------------------------

template <typename Build>
void mdl_FastenerData::buildRowsInReset(Build&& build) {
    // One reset instead of per-row signals, so views and proxies take in the whole batch at once.
    beginResetModel();
    readLocalZone();
    {
        // Blocks the per-cell signals of setRowCount and setItem; the reset around them announces
        // the whole change.
        const QSignalBlocker blocker(this);
        std::forward<Build>(build)();
    }
    endResetModel();
}

void mdl_FastenerData::DisplayFastenerData() {
    // Nothing new: no reset, so the views keep their rows and nothing is sorted again.
    if (shownCount_ >= static_cast<int>(records_.size())) {
        emit contentsChanged();
        return;
    }
    buildRowsInReset([this] {
        appendFastenerDataRows(records_.begin() + shownCount_, records_.end());
        shownCount_ = static_cast<int>(records_.size());
    });
    emit contentsChanged();
}

void mdl_FastenerData::AddFastenerDataToTable(uint NumberOfNewEntries) {
    buildRowsInReset([this, NumberOfNewEntries] {
        // A count above the records held would reach before the first record, so nothing is added.
        if (NumberOfNewEntries > records_.size()) {
            return;
        }
        appendFastenerDataRows(records_.end() - static_cast<long>(NumberOfNewEntries), records_.end());
        shownCount_ += static_cast<int>(NumberOfNewEntries);
    });
    emit contentsChanged();
}

void mdl_FastenerData::AddFastenerDataToTable(std::vector<QXlib::QXlib_Fastenerdata> dataList, uint from) {
    // Shows rows for records that records_ does not hold, so they count neither in shownCount_ nor
    // for fastenerDataById, though their ids still raise lastId_.
    buildRowsInReset([this, &dataList, from] {
        if (from < dataList.size()) {
            appendFastenerDataRows(dataList.begin() + static_cast<long>(from), dataList.end());
        }
    });
}

void mdl_FastenerData::AddFastenerDataToTable(QXlib::QXlib_Fastenerdata Entry) {
    // Skips a result whose store id is already held.
    if (fastenerDataById(storeIdOf(Entry)) != nullptr) {
        return;
    }
    // The copy lets the duplicate check and fastenerDataById see the entry later.
    records_.push_back(Entry);
    ++shownCount_;
    // There is no reset here: setItem announces each cell, and the time zone is read for this one
    // row.
    readLocalZone();
    appendFastenerDataRow(records_.back());
    emit contentsChanged();
}

// ---- removing and clearing ---------------------------------------------------------------------

void mdl_FastenerData::removeFastenerDataById(uint id) {
    if (id == 0) {
        return;
    }
    size_t position = 0;
    while (position < records_.size() && storeIdOf(records_[position]) != id) {
        ++position;
    }
    if (position == records_.size()) {
        return;
    }
    try {
        QXlib::QXlib_FastenerStoreAdapter::Delete(records_[position]);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return;
    }
    if (records_[position].get_StoreAdapter().id != 0) {
        return;  // the store reported its failure through the error slot and kept the row
    }
    // The record's position in records_ is used as its row number.
    removeRows(static_cast<int>(position), 1);
    records_.erase(records_.begin() + static_cast<long>(position));
    // Becomes 0 once no record is left, which makes the next Refresh replace records_ with
    // everything loaded.
    lastId_ = records_.empty() ? 0u : storeIdOf(records_.back());
    --shownCount_;
}

void mdl_FastenerData::RemoveFastenerData(QModelIndexList SelectedRows) {
    // Works from the end, so for rows listed in order each removal leaves the indexes still to be
    // read pointing at their rows. Each index's EditRole value is taken as the id.
    for (int i = SelectedRows.size() - 1; i >= 0; --i) {
        removeFastenerDataById(SelectedRows.at(i).data(Qt::EditRole).toUInt());
    }
    emit contentsChanged();
    emit fastenerDataRemoved();
}

void mdl_FastenerData::RemoveFastenerData(QList<int> SelectedRows) {
    for (int i = SelectedRows.size() - 1; i >= 0; --i) {
        // Here the list holds store ids, not row numbers.
        removeFastenerDataById(static_cast<uint>(SelectedRows.at(i)));
    }
    emit contentsChanged();
    emit fastenerDataRemoved();
}

void mdl_FastenerData::clearTable() {
    // The records stay; the next Refresh, called with lastId_ 0, replaces them.
    lastId_ = 0;
    shownCount_ = 0;
    firstNewRecord_ = 0;
    clear();
    CreateTableHeaders();
}

void mdl_FastenerData::Reload() {
    clearTable();
    emit contentsReset();
}

void mdl_FastenerData::ClearModel() {
    Reload();
}

void mdl_FastenerData::Reset() {
    clearTable();
    // Unlike Reload, also drops the records and emits nothing.
    records_.clear();
}

// ---- one row ---------------------------------------------------------------------------------------

QStandardItem* mdl_FastenerData::createTableItem(const QVariant& value, const QColor& background,
                                                 const QColor& foreground) {
    return new ResultCell(value, ResultCell::styleOf(background, foreground));
}

QMap<int, QVariant> mdl_FastenerData::itemData(const QModelIndex& index) const {
    const auto* cell = dynamic_cast<const ResultCell*>(itemFromIndex(index));
    if (cell == nullptr) {
        // An item that is no ResultCell reports only what it stores.
        return QStandardItemModel::itemData(index);
    }
    return cell->storedRoles(QStandardItemModel::itemData(index));
}

float mdl_FastenerData::toleranceLimit(bool window, float target, float tolerance) {
    // A window limit is the target plus the signed tolerance; other modes show the tolerance's
    // size. Both are rounded half up to whole numbers. Example: target 50 with tolerance -2.3
    // gives 47.7, then 48; in another mode -2.3 gives 2.
    const float value = window ? target + tolerance : std::fabs(tolerance);
    return std::floor(value + 0.5f);
}

// What a row shows of its joint setting. Every result of a joint setting shows the same texts,
// so a batch of rows makes them once per joint setting and its rows share them; a batch holds
// only a few joint settings. Each batch makes its own, so a new language is shown by the next one.
struct mdl_FastenerData::RowTexts {
    struct Joint {
        QXlib::QXlib_Joint joint;  // the values the texts were made from
        QString unit;
        QString target;  // with "." as made; the targets column converts its whole text
        QString targetAngle;
        QString shownTarget;  // with the locale's point
        QString shownTargetAngle;
        QString shownJoining;
        float targetNumber;
        float targetAngleNumber;
        float joiningNumber;
        QString torqueTolerance;
        QString angleTolerance;
        QString tolerances;  // the tolerances column, with the locale's point
        bool noTolerance;    // such a row shows "-" as its result
        QString mode;
        QString multiplier;
        float multiplierNumber;
        QString fixing;
        QString name;
    };

    const Joint& of(const QXlib::QXlib_Joint& joint);
    // The translated texts of small enumerations, asked for once per value.
    const QString& result(int value);
    const QString& yesNo(bool yes);
    const QString& wrenchSize(int value);

    std::vector<Joint> joints;
    QMap<int, QString> results;
    QMap<int, QString> wrenchSizes;
    QString yes;
    QString no;
};

namespace {

// The text of a column that shows the torque, the angle or both, in the order of the method;
// empty for an unknown method.
QString byMethod(int method, const QString& torqueText, const QString& angleText) {
    switch (method) {
        case kMethodTorque:
            return torqueText;
        case kMethodAngle:
            return angleText;
        case kMethodTorqueAngle:
            return torqueText + "\n" + angleText;
        case kMethodAngleTorque:
            return angleText + "\n" + torqueText;
        default:
            return QString();
    }
}

// The joint values the shown texts are made from.
bool sameShownJoint(const QXlib::QXlib_Joint& a, const QXlib::QXlib_Joint& b) {
    return a.method == b.method && a.mode == b.mode && a.unit == b.unit && a.torque == b.torque &&
           a.angle == b.angle && a.joining_torque == b.joining_torque && a.tolerance_fun == b.tolerance_fun &&
           a.tolerance_fun_angle == b.tolerance_fun_angle && a.tol_lower == b.tol_lower &&
           a.tol_upper == b.tol_upper && a.tol_lower_angle == b.tol_lower_angle &&
           a.tol_upper_angle == b.tol_upper_angle && a.fixing_detection == b.fixing_detection &&
           a.fix_detection_torque == b.fix_detection_torque &&
           a.fix_detection_angle == b.fix_detection_angle && a.torque_multiplier == b.torque_multiplier &&
           a.name == b.name;
}

}  // namespace

// Returns the texts already made for an equal joint setting in this batch, or makes new ones. The
// reference holds only until a later call adds a joint setting, because push_back may move the
// vector's elements; each row uses it before asking again.
const mdl_FastenerData::RowTexts::Joint& mdl_FastenerData::RowTexts::of(const QXlib::QXlib_Joint& joint) {
    for (const Joint& known : joints) {
        if (sameShownJoint(known.joint, joint)) {
            return known;
        }
    }
    const QString dash = QStringLiteral("-");
    Joint texts;
    texts.joint = joint;
    const int method = joint.method;
    const float multiplier = joint.torque_multiplier;
    texts.unit = EnumTranslator::torqueUnitText(static_cast<unsigned int>(joint.unit));
    const QString& unit = texts.unit;

    QString target = dash;
    if (method != kMethodAngle) {
        // Example: torque 2550 with multiplier 4 gives "102.00"; a value below 0.001 shows "-".
        float t = joint.torque * 0.01f * multiplier;
        if (t >= 0.001f) {
            // This unit shows whole numbers only, so 12.6 shows as "13.00".
            if (joint.unit == kUnitInchOunce) {
                t = std::floor(t + 0.5f);
            }
            target = twoDecimals(t);
        }
    }
    QString targetAngle = method == kMethodTorque ? dash : twoDecimals(joint.angle * 0.1f);
    // The angle-start torque is shown without the multiplier.
    QString joining = method == kMethodTorque ? dash : twoDecimals(joint.joining_torque * 0.01f);

    const unsigned int torqueMode = static_cast<unsigned int>(joint.tolerance_fun);
    const unsigned int angleMode = static_cast<unsigned int>(joint.tolerance_fun_angle);
    const float lower = joint.tol_lower * 0.1f;
    const float upper = joint.tol_upper * 0.1f;
    const float lowerAngle = joint.tol_lower_angle * 0.1f;
    const float upperAngle = joint.tol_upper_angle * 0.1f;
    const float plainTarget = joint.torque * 0.01f;
    const float angleTarget = joint.angle * 0.1f;
    // In window mode the texts are the two limits around the target, without the multiplier; other
    // modes pass the two deviations.
    QString torqueTolerance =
        torqueMode == kWindowTolerance
            ? EnumTranslator::torqueToleranceText(torqueMode, plainTarget - lower, plainTarget + upper, unit)
            : EnumTranslator::torqueToleranceText(torqueMode, lower, upper, unit);
    QString angleTolerance = angleMode == kWindowTolerance
                                 ? EnumTranslator::angleToleranceText(angleMode, angleTarget - lowerAngle,
                                                                      angleTarget + upperAngle)
                                 : EnumTranslator::angleToleranceText(angleMode, lowerAngle, upperAngle);

    // The tolerances column uses the target with the multiplier and whole-number limits. Example:
    // target 50.00, multiplier 1, window mode with tol_lower 23 and tol_upper 31 gives 48 and 53.
    const float limitTarget = plainTarget * multiplier;
    const bool window = torqueMode == kWindowTolerance;
    const QString torquePart =
        EnumTranslator::torqueToleranceText(torqueMode, toleranceLimit(window, limitTarget, -lower),
                                            toleranceLimit(window, limitTarget, upper), unit);
    const bool angleWindow = angleMode == kWindowTolerance;
    const QString anglePart =
        EnumTranslator::angleToleranceText(angleMode, toleranceLimit(angleWindow, angleTarget, -lowerAngle),
                                           toleranceLimit(angleWindow, angleTarget, upperAngle));
    QString tolerances = byMethod(method, torquePart, anglePart);

    // Read before the locale's point goes in, so "-" reads as 0 and "25.50" as 25.5.
    texts.targetNumber = target.toFloat();
    texts.targetAngleNumber = targetAngle.toFloat();
    texts.joiningNumber = joining.toFloat();
    texts.target = target;
    texts.targetAngle = targetAngle;
    for (QString* text : {&target, &torqueTolerance, &targetAngle, &angleTolerance, &joining, &tolerances}) {
        toLocaleDecimal(*text);
    }
    texts.shownTarget = target;
    texts.shownTargetAngle = targetAngle;
    texts.shownJoining = joining;
    texts.torqueTolerance = torqueTolerance;
    texts.angleTolerance = angleTolerance;
    texts.noTolerance = tolerances.contains(QStringLiteral("-/-"));
    texts.tolerances = tolerances;
    texts.mode = EnumTranslator::funcModeText(static_cast<unsigned int>(joint.mode));
    // A multiplier of 1 or less shows "-", which sorts as 0.
    texts.multiplier = multiplier > 1.0f ? twoDecimals(multiplier) : dash;
    texts.multiplierNumber = texts.multiplier.toFloat();
    // Example: fix_detection_torque 1250 and fix_detection_angle 300 give "12.50 / 30.00".
    texts.fixing = joint.fixing_detection ? twoDecimals(joint.fix_detection_torque * 0.01f) + " / " +
                                                twoDecimals(joint.fix_detection_angle * 0.1f)
                                          : dash;
    texts.name = QString::fromStdString(joint.name);
    joints.push_back(std::move(texts));
    return joints.back();
}

const QString& mdl_FastenerData::RowTexts::result(int value) {
    auto found = results.find(value);
    if (found == results.end()) {
        found = results.insert(value, EnumTranslator::resultText(static_cast<unsigned int>(value)));
    }
    return found.value();
}

const QString& mdl_FastenerData::RowTexts::yesNo(bool yesValue) {
    QString& text = yesValue ? yes : no;
    // A null string marks a text not asked for yet.
    if (text.isNull()) {
        text = EnumTranslator::yesNoText(yesValue);
    }
    return text;
}

const QString& mdl_FastenerData::RowTexts::wrenchSize(int value) {
    auto found = wrenchSizes.find(value);
    if (found == wrenchSizes.end()) {
        found = wrenchSizes.insert(value, EnumTranslator::wrenchSizeText(static_cast<unsigned int>(value)));
    }
    return found.value();
}

void mdl_FastenerData::appendFastenerDataRow(QXlib::QXlib_Fastenerdata& data) {
    // A single row gets RowTexts of its own, made for it alone.
    RowTexts texts;
    putFastenerDataRow(rowCount(), data, texts);
}

template <typename Record>
void mdl_FastenerData::appendFastenerDataRows(Record first, Record last) {
    // The rows are made room for at once; a result whose row gets no cell at all leaves no row,
    // as when each row is appended on its own.
    int row = rowCount();
    // Example: 4 rows and 3 records make 7 rows. If the middle record leaves no cell, the third
    // record writes into its row, and setRowCount(6) drops the unused last row.
    setRowCount(row + static_cast<int>(last - first));
    RowTexts texts;
    for (Record record = first; record != last; ++record) {
        if (putFastenerDataRow(row, *record, texts)) {
            ++row;
        }
    }
    setRowCount(row);
}

bool mdl_FastenerData::putFastenerDataRow(int row, QXlib::QXlib_Fastenerdata& data, RowTexts& texts) {
    const QXlib::QXlib_Joint& joint = data.joint;
    const uint id = storeIdOf(data);
    // Tracks the highest id put in a row, the value the next Refresh passes to the loader.
    if (id > lastId_) {
        lastId_ = id;
    }
    QColor background(Qt::white);
    QColor foreground(Qt::black);
    // Mode 1 puts result 1 on green. Mode 2 puts result 2 on kNotOkBackground with white text.
    // Mode 3 makes every row green for result 1 and red otherwise. Any other mode keeps white and
    // black.
    switch (resultColourMode_) {
        case 1:
            if (data.result == 1) {
                background = QColor(Qt::green);
            }
            break;
        case 2:
            if (data.result == 2) {
                background = kNotOkBackground;
                foreground = QColor(Qt::white);
            }
            break;
        case 3:
            background = data.result == 1 ? QColor(Qt::green) : QColor(Qt::red);
            break;
        default:
            break;
    }
    // Every cell of every row with these colours shares this one style.
    const ResultCell::Style* style = ResultCell::styleOf(background, foreground);
    int column = 0;
    auto put = [&](const QVariant& value) { setItem(row, column++, new ResultCell(value, style)); };
    // A numeric cell also holds the number it sorts by: its text with "." (before the locale's
    // point goes in) read as a number, 0 for "-", so the order is the one the shown texts give.
    auto putNumber = [&](const QVariant& value, float number) {
        auto* cell = new ResultCell(value, style);
        cell->setSortNumber(number);
        setItem(row, column++, cell);
    };

    try {
        const RowTexts::Joint& shown = texts.of(joint);
        const int method = joint.method;
        const QString& unit = shown.unit;
        const QString dash = QStringLiteral("-");

        // Example: 25500 gives 25.50, and with multiplier 4 it gives 102.00; an angle-method
        // result keeps it unmultiplied.
        float measured = data.get_Torque() * 0.001f;
        if (method != kMethodAngle) {
            measured *= joint.torque_multiplier;
        }
        QString actual = twoDecimals(measured);
        QString actualAngle = method == kMethodTorque ? dash : twoDecimals(data.max_angle * 0.1);

        // Built with "." throughout; the loop below converts the whole text, which is why
        // shown.target keeps its ".".
        const QString torqueValues = shown.target + " " + unit + " (" + actual + " " + unit + ")";
        const QString angleValues =
            shown.targetAngle + QStringLiteral("° (") + actualAngle + QStringLiteral("°)");
        QString targets = byMethod(method, torqueValues, angleValues);
        const float actualNumber = actual.toFloat();
        const float actualAngleNumber = actualAngle.toFloat();
        for (QString* text : {&actual, &actualAngle, &targets}) {
            toLocaleDecimal(*text);
        }

        const bool direct = data.IsDirect();
        // A joint setting without tolerances shows "-" instead of a result.
        const QString& resultText = shown.noTolerance ? dash : texts.result(data.result);
        // Cells go in column order 0 to 22; those at 0, 7, 8, 10, 11, 13 and 20 also hold a sort
        // number.
        putNumber(id, QString::number(id).toFloat());
        put(static_cast<uint>(data.serno));
        put(QString::fromStdString(data.assembly_object));
        put(resultText);
        put(texts.yesNo(direct));
        // A direct result leaves the sequence and joint-setting names empty.
        put(direct ? QString() : QString::fromStdString(data.sequence_name));
        put(direct ? QString() : shown.name);
        putNumber(shown.shownTarget, shown.targetNumber);
        putNumber(actual, actualNumber);
        put(shown.torqueTolerance);
        putNumber(shown.shownTargetAngle, shown.targetAngleNumber);
        putNumber(actualAngle, actualAngleNumber);
        put(shown.angleTolerance);
        putNumber(shown.shownJoining, shown.joiningNumber);
        put(unit);
        put(shown.mode);
        put(localTimeText(data.time));
        put(texts.wrenchSize(static_cast<int>(data.get_DeviceType())));
        put(targets);
        put(shown.tolerances);
        putNumber(shown.multiplier, shown.multiplierNumber);
        put(shown.fixing);
        put(QStringLiteral(" "));
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
    // A row cut short by an error still counts once it has a cell; a row with none is left for the
    // next record to fill.
    return column > 0;
}
