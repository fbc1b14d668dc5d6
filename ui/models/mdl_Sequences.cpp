/*
 * Shows the stored sequences as a tree. Each sequence is a top-level row with its name, step
 * count, author, remark and creation date. Each step is a child row with the joint setting's
 * indented name, author, remark, target and tolerance texts and date, the setting fetched through
 * the joint-settings model. The sequences vector holds the records in row order, and
 * stepIdsBySequence keeps each shown sequence's step ids for isFastenerSettingUsed. A load runs
 * readFromDatabase, then, through the constructor's connections, clearModel and displaySequences;
 * inserts, updates and deletes go to the store first and change rows only when the store's result
 * shows the change took, with store errors emitted rather than thrown.
 */
#include "models/mdl_Sequences.h"

#include <QBrush>
#include <QDateTime>
#include <QStandardItem>

#include <algorithm>
#include <cmath>

#include "models/mdl_FastenerSettings.h"
#include "presentation/EnumTranslator.h"
#include "store/SequenceStore.h"

namespace {

constexpr Qt::Alignment kNameAlignment = Qt::AlignLeft | Qt::AlignVCenter;
// Step rows show the joint's name indented under the sequence's.
const QString kStepIndent = "      ";

QStandardItem* cell(const QVariant& value, Qt::Alignment alignment = Qt::AlignCenter) {
    auto* item = new QStandardItem();
    // QStandardItem keeps EditRole and DisplayRole in one slot, so removeSequences can read an id
    // back with EditRole.
    item->setData(value, Qt::EditRole);
    item->setTextAlignment(alignment);
    item->setEditable(false);
    return item;
}

QDateTime creationTime(int64_t seconds) {
    // Only the low 32 bits of the seconds are kept before fromTime_t reads them as seconds since
    // the epoch: 0x100000005 becomes 5.
    return QDateTime::fromTime_t(static_cast<uint>(static_cast<uint64_t>(seconds) & 0xFFFFFFFFu));
}

QString number(float value) {
    // Always two decimals: 25.5 prints as 25.50.
    return QString::number(static_cast<double>(value), 'f', 2);
}

// Target and tolerance texts of a step's joint setting; "." as decimal point.
void stepTexts(const QXlib::QXlib_Joint& joint, QString& target, QString& tolerance) {
    const float torque = static_cast<float>(joint.torque * 0.01);
    const float angle = static_cast<float>(joint.angle * 0.1);
    const QString T = number(torque);
    const QString A = number(angle);
    const QString U = EnumTranslator::torqueUnitText(static_cast<unsigned>(joint.unit));
    float lower = static_cast<float>(joint.tol_lower * 0.1);
    float upper = static_cast<float>(joint.tol_upper * 0.1);
    // Tolerance function 3 keeps the bounds as offsets from the target, and here they become
    // limits. Torque 2550 with lower 15 and upper 20 gives target 25.50 and limits 24.0 and 27.5.
    // Other functions pass the bounds as stored.
    if (joint.tolerance_fun == 3) {
        lower = torque - lower;
        upper = torque + upper;
    }
    const QString TT =
        EnumTranslator::torqueToleranceText(static_cast<unsigned>(joint.tolerance_fun), lower, upper, U);
    lower = static_cast<float>(joint.tol_lower_angle * 0.1);
    upper = static_cast<float>(joint.tol_upper_angle * 0.1);
    // The same conversion for the angle bounds, around the angle target.
    if (joint.tolerance_fun_angle == 3) {
        lower = angle - lower;
        upper = angle + upper;
    }
    const QString AT =
        EnumTranslator::angleToleranceText(static_cast<unsigned>(joint.tolerance_fun_angle), lower, upper);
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

mdl_Sequences::mdl_Sequences(QObject* parent) : QStandardItemModel(0, 9, parent) {
    createTableHeaders();
    // clearModel emits contentsCleared, so each clearModel, whether from a load, refresh or
    // setIdColumnHidden, redraws every row from sequences. readingFromDatabaseFinished starts that
    // chain after a load.
    connect(this, &mdl_Sequences::contentsCleared, this, &mdl_Sequences::displaySequences);
    connect(this, &mdl_Sequences::readingFromDatabaseFinished, this, &mdl_Sequences::clearModel);
}

mdl_Sequences::~mdl_Sequences() = default;

void mdl_Sequences::setFastenerSettingsModel(mdl_FastenerSettings* model) {
    fastenerSettingsModel = model;
}

void mdl_Sequences::setIdColumnHidden(bool hidden) {
    // The ID column comes and goes as column 0, so the headers and all rows are rebuilt.
    idColumnShown = !hidden;
    clearModel();
}

QXlib::QXlib_Seq& mdl_Sequences::sequenceAt(int row) {
    if (row < 0 || row >= sequences.size()) {
        // A row out of range gives the reset member object, valid until the next miss; changes to
        // it reach no listed sequence.
        missingSequence_ = QXlib::QXlib_Seq();
        return missingSequence_;
    }
    return sequences[row];
}

QXlib::QXlib_Seq& mdl_Sequences::sequenceById(uint id) {
    const int index = indexOfId(static_cast<int32_t>(id));
    if (index < 0) {
        missingSequence_ = QXlib::QXlib_Seq();
        return missingSequence_;
    }
    return sequences[index];
}

int mdl_Sequences::indexOfId(int32_t id) const {
    // Linear search; the first record with the store id wins.
    for (int i = 0; i < sequences.size(); ++i) {
        if (sequences[i].get_StoreAdapter().id == id) {
            return i;
        }
    }
    return -1;
}

void mdl_Sequences::createTableHeaders() {
    QStringList labels;
    if (idColumnShown) {
        labels << tr("ID");
    }
    labels << tr("Name") << tr("Anzahl\nSchraubfälle") << tr("Autor") << tr("Bemerkung") << tr("Zielwert")
           << tr("Toleranz") << tr("Erstelldatum") << " ";
    setHorizontalHeaderLabels(labels);
    for (int column = 0; column < labels.size(); ++column) {
        QStandardItem* item = horizontalHeaderItem(column);
        item->setTextAlignment(Qt::AlignHCenter);
        item->setEditable(false);
    }
    setSortRole(Qt::DisplayRole);
}

void mdl_Sequences::appendSequenceRow(QXlib::QXlib_Seq& Sequence) {
    const QXlib::QXlib_SeqStoreAdapter& store = Sequence.get_StoreAdapter();
    const std::vector<int32_t> steps = store.joint_ids;
    QList<QStandardItem*> row;
    if (idColumnShown) {
        row << cell(static_cast<uint>(store.id));
    }
    row << cell(QString::fromStdString(Sequence.seq_name), kNameAlignment)
        << cell(static_cast<qulonglong>(steps.size())) << cell(QString::fromStdString(store.created_by))
        << cell(QString::fromStdString(store.created_hint)) << cell(" ") << cell(" ")
        << cell(creationTime(store.created_at)) << cell(" ");
    // Child rows hang under the row's first item: the id cell when shown, otherwise the name cell.
    QStandardItem* parent = row.front();
    appendRow(row);

    for (const int32_t stepId : steps) {
        // A step that cannot be resolved is reported and shown from a default joint carrying
        // its id, so that the sequence still shows every step.
        QXlib::QXlib_Joint joint;
        // Without a joint-settings model the step keeps a default joint. A failed load is emitted
        // and also falls back to one.
        try {
            if (fastenerSettingsModel != nullptr) {
                joint = fastenerSettingsModel->fastenerSettingById(stepId);
            }
        } catch (const QXlib_error& error) {
            emit qxlibErrorOccured(error);
            joint = QXlib::QXlib_Joint();
        }
        // A default joint has id 0; it takes the step's id so the id column still names it.
        if (joint.get_StoreAdapter().id == 0) {
            joint.get_StoreAdapter().id = stepId;
        }
        const QXlib::QXlib_JointStoreAdapter& jointStore = joint.get_StoreAdapter();
        QString target;
        QString tolerance;
        stepTexts(joint, target, tolerance);
        QList<QStandardItem*> stepRow;
        if (idColumnShown) {
            stepRow << cell(static_cast<uint>(jointStore.id));
        }
        stepRow << cell(kStepIndent + QString::fromStdString(joint.name), kNameAlignment) << cell(" ")
                << cell(QString::fromStdString(jointStore.created_by))
                << cell(QString::fromStdString(jointStore.created_hint)) << cell(target) << cell(tolerance)
                << cell(creationTime(jointStore.created_at));
        // Outdated joint settings are marked with a yellow background over the whole step row.
        const QBrush background(jointStore.IsOutdated() ? Qt::yellow : Qt::white);
        for (QStandardItem* item : stepRow) {
            item->setBackground(background);
        }
        parent->appendRow(stepRow);
    }
    // Step ids per sequence id, replaced when a sequence with the same id is shown again, as after
    // an update; isFastenerSettingUsed searches these lists.
    stepIdsBySequence[static_cast<uint>(store.id)] = QVector<int>(steps.begin(), steps.end());
    emit sequenceAdded(Sequence);
}

void mdl_Sequences::showAdded(QXlib::QXlib_Seq& Sequence) {
    // Row and record are both appended at the end, keeping the row index equal to the record's
    // index in sequences, which updateSequence and removeSequenceById rely on.
    appendSequenceRow(Sequence);
    sequences.append(Sequence);
    emit sequenceInserted(Sequence);
    emit contentsChanged();
}

void mdl_Sequences::addSequence(QXlib::QXlib_Seq& Sequence) {
    try {
        QXlib::QXlib_SeqStoreAdapter::Insert(Sequence);
        // An error the state machine's slot took leaves the sequence unstored.
        if (Sequence.get_StoreAdapter().id == 0) {
            return;
        }
        showAdded(Sequence);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void mdl_Sequences::addSequenceToModelOnly(QXlib::QXlib_Seq& Sequence, bool CheckForDuplicates) {
    try {
        // The check compares the sequence name with the text in column 1 of each top-level row; a
        // match drops the sequence without any signal.
        if (CheckForDuplicates) {
            const QString name = QString::fromStdString(Sequence.seq_name);
            for (int row = 0; row < rowCount(); ++row) {
                const QStandardItem* nameItem = item(row, 1);
                if (nameItem != nullptr && nameItem->text() == name) {
                    return;
                }
            }
        }
        showAdded(Sequence);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void mdl_Sequences::addSequenceToModelOnly(QXlib::QXlib_Seq& Sequence) {
    addSequenceToModelOnly(Sequence, true);
}

void mdl_Sequences::updateSequence(QXlib::QXlib_Seq& Sequence) {
    try {
        const int32_t oldId = Sequence.get_StoreAdapter().id;
        // An unlisted id is thrown and emitted below, so nothing is stored or shown for it.
        if (indexOfId(oldId) < 0) {
            throw QXlib_error(QXLIB_DB_INVALID_OBJ_ID,
                              "void mdl_Sequences::updateSequence(QXlib::QXlib_Seq&)");
        }
        QXlib::QXlib_SeqStoreAdapter::Update(Sequence);
        // An error the state machine's slot took returns without a throw: the row stays.
        const QXlib::QXlib_Seq stored = QXlib::LoadSequence(Sequence.get_StoreAdapter());
        // The edit counts only when the stored sequence exists, is not deleted and has the same
        // step ids as the edited one.
        if (stored.get_StoreAdapter().id == 0 || stored.get_StoreAdapter().deleted ||
            stored.get_StoreAdapter().joint_ids != Sequence.get_StoreAdapter().joint_ids) {
            return;
        }
        // The old row is removed and the new one appended, so an updated sequence moves to the
        // last row. sequenceDeleted with the old id comes first, then appendSequenceRow's
        // sequenceAdded, then sequenceUpdated.
        const int row = indexOfId(oldId);
        emit sequenceDeleted(static_cast<uint>(oldId));
        removeRow(row);
        sequences.remove(row);
        appendSequenceRow(Sequence);
        sequences.append(Sequence);
        emit sequenceUpdated(Sequence);
        emit contentsChanged();
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void mdl_Sequences::removeSequenceById(uint id) {
    try {
        const int row = indexOfId(static_cast<int32_t>(id));
        if (row < 0) {
            return;
        }
        QXlib::QXlib_SeqStoreAdapter::Delete(sequences[row]);
        // A deletion whose error the state machine's slot took keeps the store part's id.
        if (sequences[row].get_StoreAdapter().id != 0) {
            return;
        }
        removeRow(row);
        sequences.remove(row);
        // Its step ids no longer count in isFastenerSettingUsed; with no sequence left, the whole
        // map is emptied.
        stepIdsBySequence.remove(id);
        if (sequences.isEmpty()) {
            stepIdsBySequence.clear();
        }
        emit sequenceDeleted(id);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void mdl_Sequences::removeSequences(QModelIndexList SelectedRows) {
    for (int i = SelectedRows.size() - 1; i >= 0; --i) {
        const QModelIndex& index = SelectedRows[i];
        // Each index yields the value of the cell it points at, read as an id; text that is not a
        // number gives 0.
        removeSequenceById(index.model() != nullptr ? index.data(Qt::EditRole).toUInt() : 0);
    }
    // Both signals are emitted once, after all removals, even when none took place.
    emit sequenceRemoved();
    emit contentsChanged();
}

void mdl_Sequences::removeSequences(QList<uint> SelectedIds) {
    // Sorted, then removed from the highest id down; an id given twice finds nothing the second
    // time and is skipped.
    std::sort(SelectedIds.begin(), SelectedIds.end());
    for (int i = SelectedIds.size() - 1; i >= 0; --i) {
        removeSequenceById(SelectedIds[i]);
    }
    emit sequenceRemoved();
    emit contentsChanged();
}

void mdl_Sequences::deleteData() {
    // Only the records are dropped; the rows and the step-id map stay.
    sequences.clear();
}

void mdl_Sequences::clearModel() {
    clear();
    createTableHeaders();
    emit contentsCleared();
}

void mdl_Sequences::refresh() {
    clearModel();
}

void mdl_Sequences::readFromDatabase() {
    // On a store error the records loaded so far stay, and since readingFromDatabaseFinished is
    // not emitted, the table is not redrawn.
    sequences.clear();
    try {
        const std::vector<QXlib::QXlib_StoreAdapter> identities = QXlib::SelectAllSequences();
        for (const QXlib::QXlib_StoreAdapter& identity : identities) {
            QXlib::QXlib_Seq sequence = QXlib::LoadSequence(identity);
            // A loaded sequence with neither steps nor a name is skipped.
            if (sequence.get_StoreAdapter().joint_ids.empty() && sequence.seq_name.empty()) {
                continue;
            }
            sequences.append(sequence);
        }
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return;
    }
    emit readingFromDatabaseFinished();
}

void mdl_Sequences::displaySequences() {
    try {
        // Each row also emits sequenceAdded. An error thrown while adding stops the loop, but
        // contentsChanged still follows.
        for (QXlib::QXlib_Seq& sequence : sequences) {
            appendSequenceRow(sequence);
        }
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
    emit contentsChanged();
}

void mdl_Sequences::reload() {
    readFromDatabase();
}

bool mdl_Sequences::isFastenerSettingUsed(uint Id) {
    // True when any shown sequence lists the id among its steps.
    for (const QVector<int>& steps : stepIdsBySequence) {
        if (steps.contains(static_cast<int>(Id))) {
            return true;
        }
    }
    return false;
}

void mdl_Sequences::onCopiedSequenceToDb(QXlib::QXlib_Seq& /*Sequence*/) {
    // The copied sequence itself is not used: the whole list is reloaded and redrawn.
    readFromDatabase();
}
