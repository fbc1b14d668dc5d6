/*
 * Builds the sequence editor's step table. Each joint setting added becomes one read-only row of
 * eleven centered cells: position, name, target and tolerance texts, method and mode texts,
 * author, remark, creation date, store id and a blank. Rows are only appended at the end. Removing
 * or moving rows takes them out and puts them back, then column 0 is rewritten so positions run 1,
 * 2, 3 without gaps. Every change to the rows emits contentsChanged, and reset empties the table
 * and rebuilds its headers.
 */
#include "models/mdl_FastenerSettingsInSequence.h"

#include <QDateTime>
#include <QStandardItem>

#include <algorithm>
#include <functional>
#include <set>

#include "presentation/EnumTranslator.h"

namespace {

// Both must match the item order in addFastenerSetting: the id is the tenth cell appended, which
// fastenerSettingIdAt reads back from column 9.
constexpr int kColumnCount = 11;
constexpr int kIdColumn = 9;

QStandardItem* cell(const QVariant& value) {
    auto* item = new QStandardItem();
    item->setData(value, Qt::DisplayRole);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    item->setEditable(false);
    return item;
}

// Six significant digits without trailing zeros: 25.5 stays 25.5, 30 is 30.
QString number(double scaled) {
    // Printing with 'g' and 6 digits drops trailing zeros, so torque 3000 scaled by 0.01 prints as
    // 30. A value above six significant digits switches to exponent form: 1234567 gives
    // 1.23457e+06.
    return QString::number(static_cast<double>(static_cast<float>(scaled)), 'g', 6);
}

// Target and tolerance texts of a step; "." as decimal point.
void stepTexts(const QXlib::QXlib_Joint& joint, QString& target, QString& tolerance) {
    // Torque is kept in hundredths, and angle and tolerance bounds in tenths: torque 2550 gives
    // 25.5, angle 900 gives 90.
    const QString T = number(joint.torque * 0.01);
    const QString A = number(joint.angle * 0.1);
    const QString U = EnumTranslator::torqueUnitText(static_cast<unsigned>(joint.unit));
    // The bounds go to the translator scaled but otherwise as stored; nothing here turns them into
    // limits around the target.
    const QString TT = EnumTranslator::torqueToleranceText(static_cast<unsigned>(joint.tolerance_fun),
                                                           static_cast<float>(joint.tol_lower * 0.1),
                                                           static_cast<float>(joint.tol_upper * 0.1), U);
    const QString AT = EnumTranslator::angleToleranceText(static_cast<unsigned>(joint.tolerance_fun_angle),
                                                          static_cast<float>(joint.tol_lower_angle * 0.1),
                                                          static_cast<float>(joint.tol_upper_angle * 0.1));
    // Method 1 shows torque, 2 shows angle, 3 shows torque with the angle in brackets on a second
    // line, and 4 the reverse. For example, method 3 with torque 2550 and angle 900 gives "25.5
    // U", a line break, then "(90°)". Any other method leaves both texts empty.
    switch (joint.method) {
        case 1:
            target = T + " " + U;
            tolerance = TT;
            break;
        case 2:
            target = A + "°";
            tolerance = AT;
            break;
        case 3:
            target = T + " " + U + " \n(" + A + "°)";
            tolerance = TT + " \n(" + AT + ")";
            break;
        case 4:
            target = A + "°" + " \n(" + T + " " + U + ")";
            tolerance = AT + " \n(" + TT + ")";
            break;
        default:
            target.clear();
            tolerance.clear();
            break;
    }
}

}  // namespace

mdl_FastenerSettingsInSequence::mdl_FastenerSettingsInSequence(QObject* parent) : QStandardItemModel(parent) {
    createTableHeaders();
}

mdl_FastenerSettingsInSequence::~mdl_FastenerSettingsInSequence() {
    clear();
}

void mdl_FastenerSettingsInSequence::createTableHeaders() {
    const QString texts[kColumnCount] = {tr("Position"),
                                         tr("Name"),
                                         tr("Zielwert"),
                                         tr("Toleranz"),
                                         tr("Methode"),
                                         tr("Modus"),
                                         tr("Autor"),
                                         tr("Bemerkung"),
                                         tr("Erstelldatum"),
                                         tr("ID"),
                                         " "};
    for (int column = 0; column < kColumnCount; ++column) {
        auto* header = new QStandardItem(texts[column]);
        header->setTextAlignment(Qt::AlignHCenter);
        header->setEditable(false);
        setHorizontalHeaderItem(column, header);
    }
}

uint mdl_FastenerSettingsInSequence::fastenerSettingIdAt(uint row) {
    const QStandardItem* id = item(static_cast<int>(row), kIdColumn);
    // An empty cell or a row beyond the table gives a null item, hence 0.
    return id == nullptr ? 0 : id->data(Qt::DisplayRole).toUInt();
}

void mdl_FastenerSettingsInSequence::renumberPositions() {
    for (int row = 0; row < rowCount(); ++row) {
        setItem(row, 0, cell(row + 1));
    }
}

void mdl_FastenerSettingsInSequence::addFastenerSetting(QXlib::QXlib_Joint& FastenerSetting) {
    const QXlib::QXlib_JointStoreAdapter& store = FastenerSetting.get_StoreAdapter();
    QString target;
    QString tolerance;
    stepTexts(FastenerSetting, target, tolerance);
    // The new row goes to the end, so its position is the current row count plus one.
    const int row = rowCount();
    QList<QStandardItem*> items;
    items << cell(row + 1) << cell(QString::fromStdString(FastenerSetting.name)) << cell(target)
          << cell(tolerance)
          << cell(EnumTranslator::measurementModeText(static_cast<unsigned>(FastenerSetting.method)))
          << cell(EnumTranslator::funcModeText(static_cast<unsigned>(FastenerSetting.mode)))
          << cell(QString::fromStdString(store.created_by))
          << cell(QString::fromStdString(store.created_hint))
          << cell(QDateTime::fromTime_t(static_cast<uint>(store.created_at)))
          << cell(static_cast<uint>(store.id)) << cell(" ");
    appendRow(items);
    emit contentsChanged();
}

void mdl_FastenerSettingsInSequence::removeFastenerSettings(QModelIndexList rows) {
    // Descending order, and each row only once even when several cells of one row are selected.
    std::set<int, std::greater<int>> named;
    for (const QModelIndex& index : rows) {
        // Indexes of another model, child indexes, invalid ones and rows past the end are ignored.
        if (index.isValid() && index.model() == this && !index.parent().isValid() &&
            index.row() < rowCount()) {
            named.insert(index.row());
        }
    }
    // When every row is named, the table is emptied in one step through reset, which also rebuilds
    // the headers.
    if (static_cast<int>(named.size()) == rowCount()) {
        reset();
    } else {
        // From the highest row down, so the rows still to go keep their numbers.
        for (int row : named) {
            removeRow(row);
        }
    }
    renumberPositions();
    emit contentsChanged();
}

void mdl_FastenerSettingsInSequence::moveUp(int row) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    // From the first row the target is the last index: with three rows, moveUp(0) sends row 0 to
    // index 2.
    moveRow(row, row - 1 < 0 ? rowCount() - 1 : row - 1);
}

void mdl_FastenerSettingsInSequence::moveDown(int row) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    moveRow(row, row + 1 == rowCount() ? 0 : row + 1);
}

void mdl_FastenerSettingsInSequence::moveRow(int row, int to) {
    // takeRow shortens the table by one before the insert, so `to` is an index in the shortened
    // table. Moving row 1 of three down takes it out and inserts it at 2, the new end.
    const QList<QStandardItem*> items = takeRow(row);
    insertRow(to, items);
    renumberPositions();
    emit contentsChanged();
}

void mdl_FastenerSettingsInSequence::reset() {
    // clear also drops the header items, hence the rebuild.
    clear();
    createTableHeaders();
}
