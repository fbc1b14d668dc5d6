/*
 * Keeps a copy of the state machine's joint settings and wrench entries and shows them as tree
 * rows, and sends the user's edits through the state machine. An edit slot runs
 * ManipulateSequences inside guarded and, when it succeeds, emits a signal that the constructor
 * wires to reload. reload copies the image again, clearModel and refresh empty the rows, and
 * displayContent builds one row per entry and refills the position maps. Whether branch rows are
 * used is decided anew on each call by the connected device's family, which is read under the
 * content lock. Library and database errors are caught and sent out through qxlibErrorOccured
 * instead of being thrown.
 */
#include "models/mdl_StartTabWrenchView.h"

#include <QIcon>
#include <QMessageBox>
#include <QStandardItem>

#include <functional>
#include <iostream>
#include <set>

#include "SQLerror.h"
#include "presentation/EnumTranslator.h"
#include "presentation/LocaleDecimal.h"
#include "records/DeviceTables.h"
#include "records/Rounding.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/JointStore.h"

namespace {

// ID, Name, step count, target, tolerance, method, mode, unit and one blank column; with the ID
// hidden, rows carry one cell fewer.
constexpr int kColumnCount = 9;
// Family number compared with the connected device's family by outsideMeasuringRange; branchLayout
// in the header compares with the same literal.
constexpr int kBranchFamily = 846;
// Branch rows carry this under Qt::UserRole; the main window tells them from entry rows by it.
const QString kBranchMarker = "ParentBranch";
// Resource icons; they sit on the ID cell, or on the Name cell while the ID column is hidden.
const char* const kSequenceIcon = ":/picture/Pictures/Ablaufplan.png";
const char* const kJointIcon = ":/picture/Pictures/Schraube.png";
// Step rows show the joint's name indented under the sequence's.
const QString kStepIndent = "      ";

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kHCenter = Qt::AlignHCenter;
constexpr Qt::Alignment kVCenter = Qt::AlignVCenter;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

// Every cell of this model is made here: read-only, with the value in the display role. Once the
// item is placed through setItem, setChild or appendRow, the model owns it.
QStandardItem* cell(const QVariant& value, Qt::Alignment alignment) {
    auto* item = new QStandardItem();
    item->setData(value, Qt::DisplayRole);
    item->setTextAlignment(alignment);
    item->setEditable(false);
    return item;
}

// Always two decimals with a '.' point, e.g. 12.5 gives "12.50"; jointTexts localises the point
// afterwards.
QString fixed(float value) {
    return QString::number(static_cast<double>(value), 'f', 2);
}

}  // namespace

mdl_StartTabWrenchView::mdl_StartTabWrenchView(QObject* parent)
    : QStandardItemModel(0, kColumnCount, parent) {
    createTableHeaders();
    // The edit signals all end in reload. Its readingFromWrenchFinished leads to clearModel and
    // refresh, whose contentsCleared leads to displayContent, so one edit rebuilds the rows
    // exactly once.
    connect(this, &mdl_StartTabWrenchView::entryMoved, this, &mdl_StartTabWrenchView::reload);
    connect(this, &mdl_StartTabWrenchView::sequenceAdded, this, &mdl_StartTabWrenchView::reload);
    connect(this, &mdl_StartTabWrenchView::fastenerSettingAdded, this, &mdl_StartTabWrenchView::reload);
    connect(this, &mdl_StartTabWrenchView::entryRemoved, this, &mdl_StartTabWrenchView::reload);
    connect(this, &mdl_StartTabWrenchView::wrenchUpdated, this, &mdl_StartTabWrenchView::reload);
    connect(this, &mdl_StartTabWrenchView::readingFromWrenchFinished, this,
            &mdl_StartTabWrenchView::clearModel);
    connect(this, &mdl_StartTabWrenchView::contentsCleared, this, &mdl_StartTabWrenchView::displayContent);
}

mdl_StartTabWrenchView::~mdl_StartTabWrenchView() {
    clear();
}

// ---- layout --------------------------------------------------------------------------------------

void mdl_StartTabWrenchView::createTableHeaders() {
    const QString texts[kColumnCount] = {tr("ID"),        tr("Name"),       tr("Anzahl\nSchraubfälle"),
                                         tr("Zielwert"),  tr("Toleranzen"), tr("Messmethode"),
                                         tr("Messmodus"), tr("Einheit"),    " "};
    // The header column is the text index minus idColumnHidden. With the ID hidden, "Name" goes to
    // column 0 and only eight headers are set.
    for (int column = idColumnHidden; column < kColumnCount; ++column) {
        auto* header = new QStandardItem(texts[column]);
        header->setTextAlignment(kHCenter);
        header->setEditable(false);
        setHorizontalHeaderItem(column - idColumnHidden, header);
    }
}

void mdl_StartTabWrenchView::setIdColumnHidden(bool hidden) {
    // refresh drops the rows and, through contentsCleared, rebuilds them from the lists already
    // held; nothing is read from the state machine.
    idColumnHidden = hidden ? 1 : 0;
    refresh();
}

int mdl_StartTabWrenchView::positionOfSequenceRow(uint row) {
    // In branch layout the rows are numbered within each branch, so each kind has its own map.
    // Otherwise rowPositions numbers all top-level rows together.
    const QMap<uint, int>& positions = branchLayout() ? sequenceRowPositions : rowPositions;
    return positions.value(row, -1);
}

int mdl_StartTabWrenchView::positionOfFastenerSettingRow(uint row) {
    const QMap<uint, int>& positions = branchLayout() ? fastenerSettingRowPositions : rowPositions;
    return positions.value(row, -1);
}

// Precondition: 0 <= position < sequences.size(). The -1 that positionOf...Row returns for a row
// that is not shown must be filtered out by the caller.
QXlib::QXlib_Seq& mdl_StartTabWrenchView::sequenceAt(int position) {
    return sequences[position];
}

// A linear search where the first match wins. The reference points into fastenerSettings and is
// only valid until that list is replaced.
QXlib::QXlib_Joint& mdl_StartTabWrenchView::fastenerSettingByDeviceId(int id) {
    for (QXlib::QXlib_Joint& joint : fastenerSettings) {
        if (static_cast<int>(joint.device_joint_id) == id) {
            return joint;
        }
    }
    std::cout << "#########\n\tInterner Fehler, Schraubfall nicht gefunden. At Pos:"
              << static_cast<unsigned>(id) << " fastenersettings List size is " << fastenerSettings.size()
              << "\n"
              << std::flush;
    // Always the same member object, so callers such as copyToDb can tell a miss by comparing
    // addresses.
    return missingFastenerSetting;
}

// Branch rows start disabled; displayContent enables both once the entries have been placed under
// them.
void mdl_StartTabWrenchView::appendBranchRow(const QString& title) {
    const int row = rowCount();
    QStandardItem* titleCell = cell(title, kVCenter);
    titleCell->setData(kBranchMarker, Qt::UserRole);
    titleCell->setEnabled(false);
    setItem(row, 0, titleCell);
    for (int column = 1 + idColumnHidden; column < columnCount(); ++column) {
        QStandardItem* empty = cell(QString(), kVCenter);
        empty->setEnabled(false);
        setItem(row, column, empty);
    }
}

// A deleted entry is checked first, so an entry that is both deleted and outdated shows cyan and
// emits nothing.
QBrush mdl_StartTabWrenchView::statusBrush(const QXlib::QXlib_Seq& Sequence) {
    const QXlib::QXlib_SeqStoreAdapter& store = Sequence.get_StoreAdapter();
    if (store.IsDeleted()) {
        return QBrush(Qt::cyan);
    }
    if (store.IsOutdated()) {
        // Emitted once for each outdated entry row built, so on every rebuild.
        emit wrenchUpdateNecessary();
        return QBrush(Qt::yellow);
    }
    return QBrush(Qt::white);
}

void mdl_StartTabWrenchView::jointTexts(const QXlib::QXlib_Joint& joint, QString& target, QString& tolerance,
                                        QString& unit) const {
    // Torque is stored in hundredths and angle in tenths: torque 1250 gives 12.50 and angle 900
    // gives 90.00.
    const float torque = static_cast<float>(joint.torque * 0.01);
    const float angle = static_cast<float>(joint.angle * 0.1);
    const QString T = fixed(torque);
    const QString A = fixed(angle);
    unit = EnumTranslator::torqueUnitText(static_cast<unsigned>(joint.unit));
    float lower = static_cast<float>(joint.tol_lower * 0.1);
    float upper = static_cast<float>(joint.tol_upper * 0.1);
    // With function 3 the stored tolerances are offsets from the target and become absolute
    // bounds. Torque 12.50 with tol_lower 5 and tol_upper 10 gives 12.0 to 13.5.
    if (joint.tolerance_fun == 3) {
        lower = torque - lower;
        upper = upper + torque;
    }
    const QString TT =
        EnumTranslator::torqueToleranceText(static_cast<unsigned>(joint.tolerance_fun), lower, upper, unit);
    lower = static_cast<float>(joint.tol_lower_angle * 0.1);
    upper = static_cast<float>(joint.tol_upper_angle * 0.1);
    if (joint.tolerance_fun_angle == 3) {
        lower = angle - lower;
        upper = upper + angle;
    }
    const QString AT =
        EnumTranslator::angleToleranceText(static_cast<unsigned>(joint.tolerance_fun_angle), lower, upper);
    // Methods 3 and 4 put both values in one cell on two lines, the second in parentheses; an
    // unknown method shows "-" and "-/-".
    switch (joint.method) {
        case 1:
            target = T + " " + unit;
            tolerance = TT;
            break;
        case 2:
            target = A + "°";
            tolerance = AT;
            break;
        case 3:
            target = T + " " + unit + "\n(" + A + "°)";
            tolerance = TT + "\n(" + AT + ")";
            break;
        case 4:
            target = A + "°\n(" + T + " " + unit + ")";
            tolerance = AT + "\n(" + TT + ")";
            break;
        default:
            target = "-";
            tolerance = "-/-";
            break;
    }
    // Runs on the finished strings, so every number joined into them, the tolerance texts
    // included, gets the same decimal point.
    toLocaleDecimal(target);
    toLocaleDecimal(tolerance);
}

void mdl_StartTabWrenchView::appendWrenchSequenceRow(QXlib::QXlib_Seq& Sequence) {
    QStandardItem* parent = invisibleRootItem();
    // Row 0 is the sequence branch only because refresh appends the branches in that order before
    // the entries.
    if (branchLayout() && item(0, 0) != nullptr) {
        parent = item(0, 0);
    }
    QList<QStandardItem*> cells;
    if (idColumnHidden == 0) {
        QStandardItem* id = cell(static_cast<uint>(Sequence.device_seq_id), kLeft);
        id->setIcon(QIcon(kSequenceIcon));
        cells << id;
    }
    QStandardItem* name = cell(QString::fromStdString(Sequence.seq_name), kLeft);
    name->setBackground(statusBrush(Sequence));
    if (idColumnHidden != 0) {
        name->setIcon(QIcon(kSequenceIcon));
    }
    // The third cell is the step count; the loop below fills columns 3 to 8 with empty cells,
    // making nine cells with the ID and eight without.
    cells << name << cell(static_cast<qlonglong>(Sequence.device_joint_ids.size()), kHCenter);
    for (int column = 3; column < kColumnCount; ++column) {
        cells << cell(QString(), kHCenter);
    }
    parent->appendRow(cells);

    // The step rows hang under the first cell, which is the ID cell or, with the ID hidden, the
    // Name cell.
    QStandardItem* steps = cells.front();
    const int h = idColumnHidden;
    if (!Sequence.device_joint_ids.empty()) {
        // The step rows' columns first, so every row is complete the moment it is inserted.
        steps->setColumnCount(kColumnCount - h);
    }
    int row = 0;
    // Each step is looked up by its number on the wrench; a number not held shows the default
    // joint setting and is printed to standard output.
    for (int id : Sequence.device_joint_ids) {
        const QXlib::QXlib_Joint& joint = fastenerSettingByDeviceId(id);
        QString target;
        QString tolerance;
        QString unit;
        jointTexts(joint, target, tolerance, unit);
        if (h == 0) {
            // Shows the id of the joint's store record, not its number on the wrench.
            steps->setChild(row, 0, cell(static_cast<uint>(joint.get_StoreAdapter().id), kVCenter));
        }
        // Step columns are the parent's columns shifted by h; column 2, the step count, stays
        // empty in step rows.
        steps->setChild(row, 1 - h, cell(kStepIndent + QString::fromStdString(joint.name), kVCenter));
        steps->setChild(row, 3 - h, cell(target, kCentred));
        steps->setChild(row, 4 - h, cell(tolerance, kCentred));
        steps->setChild(
            row, 5 - h,
            cell(EnumTranslator::measurementModeText(static_cast<unsigned>(joint.method)), kCentred));
        steps->setChild(row, 6 - h,
                        cell(EnumTranslator::funcModeText(static_cast<unsigned>(joint.mode)), kCentred));
        steps->setChild(row, 7 - h, cell(unit, kCentred));
        steps->setChild(row, 8 - h, cell(QString(), kVCenter));
        ++row;
    }
}

void mdl_StartTabWrenchView::appendWrenchFastenerSettingRow(QXlib::QXlib_Seq& Sequence) {
    QStandardItem* parent = invisibleRootItem();
    // Row 1 is the joint-setting branch because refresh appends it second.
    if (branchLayout() && item(1, 0) != nullptr) {
        parent = item(1, 0);
    }
    // A joint entry names its joint setting by the first id of its list; an entry without any
    // id shows a default joint setting.
    const QXlib::QXlib_Joint& joint = Sequence.device_joint_ids.empty()
                                          ? missingFastenerSetting
                                          : fastenerSettingByDeviceId(Sequence.device_joint_ids.front());
    QString target;
    QString tolerance;
    QString unit;
    jointTexts(joint, target, tolerance, unit);
    QList<QStandardItem*> cells;
    if (idColumnHidden == 0) {
        const int id = Sequence.device_seq_id;
        QStandardItem* idCell =
            cell(static_cast<uint>(id > 9999 ? id - QXlib::QXlib_Seq::kOneStepIdBase : id), kLeft);
        idCell->setIcon(QIcon(kJointIcon));
        cells << idCell;
    }
    QStandardItem* name = cell(QString::fromStdString(Sequence.seq_name), kLeft);
    name->setBackground(statusBrush(Sequence));
    if (idColumnHidden != 0) {
        name->setIcon(QIcon(kJointIcon));
    }
    cells << name << cell(" ", kHCenter) << cell(target, kHCenter) << cell(tolerance, kHCenter)
          << cell(EnumTranslator::measurementModeText(static_cast<unsigned>(joint.method)), kHCenter)
          << cell(EnumTranslator::funcModeText(static_cast<unsigned>(joint.mode)), kHCenter)
          << cell(unit, kHCenter) << cell(QString(), kHCenter);
    parent->appendRow(cells);
}

// ---- the held lists ------------------------------------------------------------------------------

void mdl_StartTabWrenchView::addSequences(QVector<QXlib::QXlib_Seq>& List) {
    const bool same = List.constData() == sequences.constData() && List.size() == sequences.size();
    sequences.clear();
    if (!same) {
        sequences = List;
        if (!sequences.isEmpty()) {
            emit sequenceListAdded();
        }
    }
}

// Copies each entry and announces the list only when it holds at least one entry; an empty list
// simply empties the held one.
void mdl_StartTabWrenchView::addSequences(std::vector<QXlib::QXlib_Seq>& List) {
    sequences.clear();
    for (const QXlib::QXlib_Seq& entry : List) {
        sequences.append(entry);
    }
    if (!sequences.isEmpty()) {
        emit sequenceListAdded();
    }
}

// Emits even when the resulting list is empty, unlike the std::vector overload.
void mdl_StartTabWrenchView::addFastenerSettings(QVector<QXlib::QXlib_Joint>& List) {
    const bool same =
        List.constData() == fastenerSettings.constData() && List.size() == fastenerSettings.size();
    fastenerSettings.clear();
    if (!same) {
        fastenerSettings = List;
    }
    emit fastenerSettingsListAdded();
}

void mdl_StartTabWrenchView::addFastenerSettings(const std::vector<QXlib::QXlib_Joint>& List) {
    fastenerSettings.clear();
    // An empty list leaves the held list empty and sends no signal.
    if (List.empty()) {
        return;
    }
    for (const QXlib::QXlib_Joint& joint : List) {
        fastenerSettings.append(joint);
    }
    emit fastenerSettingsListAdded();
}

// ---- edits of the image --------------------------------------------------------------------------

int mdl_StartTabWrenchView::deviceFamily() const {
    if (stateMachine == nullptr) {
        return 255;
    }
    // The lock object lives until the return, so the family is read under the content lock.
    const auto content = stateMachine->LockContent();
    return stateMachine->get_Device().get_ModelFamily();
}

// Without a state machine the edit is not run at all. Only QXlib_error and SQLerror_base are
// caught; any other exception passes through to the caller.
bool mdl_StartTabWrenchView::guarded(const std::function<void()>& edit) {
    if (stateMachine == nullptr) {
        return false;
    }
    try {
        edit();
        return true;
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    } catch (const SQLerror_base& error) {
        emit qxlibErrorOccured(QXlib_error(error, "Database error while editing the wrench content"));
    }
    return false;
}

// Precondition: stateMachine is set, since it is used without a check. addToWrench tests it before
// calling.
bool mdl_StartTabWrenchView::outsideMeasuringRange(const std::vector<int32_t>& jointIds) {
    int deviceType = -1;
    int family = 255;
    {
        // Type and family are read once under the lock, and the lock is released before each joint
        // is loaded from the store.
        const auto content = stateMachine->LockContent();
        deviceType = stateMachine->get_Device().get_DeviceType();
        family = stateMachine->get_Device().get_ModelFamily();
    }
    for (int32_t id : jointIds) {
        const QXlib::QXlib_Joint joint = QXlib::LoadJoint(QXlib::QXlib_StoreAdapter(id));
        const QXlib::TorqueRange range = QXlib::LookupTorqueRange(deviceType, joint.unit);
        // Bounds are scaled to hundredths like the stored torque. A range of 2.0 to 50.0 gives 200
        // to 5000, so torque 1250 (12.50) lies inside.
        const int lowest = QXlib::RoundToInt(100.0 * range.first);
        const int highest = QXlib::RoundToInt(100.0 * range.second);
        auto outside = [&](int value) { return value < lowest || value > highest; };
        const bool torqueMeasured = joint.method == 1 || joint.method == 3 || joint.method == 4;
        const bool angleMeasured = joint.method == 2 || joint.method == 3 || joint.method == 4;
        // The 846 family has no joining torque of its own to check.
        if ((torqueMeasured && outside(joint.torque)) ||
            (angleMeasured && family != kBranchFamily && outside(joint.joining_torque))) {
            // The first joint outside the range ends the search; an empty id list gives false. A
            // failed load throws and is handled by the caller's guarded.
            return true;
        }
    }
    return false;
}

void mdl_StartTabWrenchView::showRangeWarning(const QString& text) {
    // Modal: blocks until the user confirms, and is only opened outside the try block of
    // addToWrench.
    QMessageBox box(QMessageBox::Warning, tr("Warnung"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool mdl_StartTabWrenchView::addToWrench(int function, QXlib::QXlib_BaseDevAdapter& record,
                                         const std::vector<int32_t>& jointIds, const QString& refusal) {
    if (stateMachine == nullptr) {
        return false;
    }
    bool range = false;
    try {
        // Returns true only when the state machine reports that it took the record; false or a
        // throw leads to the range check below.
        if (stateMachine->ManipulateSequences(static_cast<QXlib::ManipFunction>(function), record)) {
            return true;
        }
        // The device check's refusal went to the error slot, which takes it silently (it runs for
        // every row the start tab shows): a record outside the measuring range still gets its
        // warning here.
        guarded([&] { range = outsideMeasuringRange(jointIds); });
    } catch (const QXlib_error& error) {
        // The device check refuses a joint setting as unsupported and marks why; a refusal for
        // the measuring range is the user's to know in plain words.
        range = error.get_Code() == QXLIB_JOINTDEV_TORQUE_OUT_OF_RANGE ||
                error.get_Code() == QXLIB_JOINTDEV_JTORQUE_OUT_OF_RANGE;
        if (!range && error.get_Code() == QXLIB_UNSUPPORTED) {
            guarded([&] { range = outsideMeasuringRange(jointIds); });
        }
        if (!range) {
            emit qxlibErrorOccured(error);
        }
    } catch (const SQLerror_base& error) {
        emit qxlibErrorOccured(QXlib_error(error, "Database error while editing the wrench content"));
    }
    // The warning replaces the error message, so a range refusal is shown once and in plain words.
    if (range) {
        showRangeWarning(refusal);
    }
    return false;
}

void mdl_StartTabWrenchView::addSequence(QXlib::QXlib_Seq& Sequence) {
    std::vector<int32_t> jointIds;
    // Reading the ids from the store can throw. On failure, or without a state machine, nothing is
    // edited and nothing is emitted.
    if (!guarded([&] { jointIds = Sequence.get_StoreAdapter().joint_ids; })) {
        return;
    }
    if (addToWrench(
            QXlib::AddSequence, Sequence, jointIds,
            tr("Mindestens ein Schraubfall des ausgewählten Ablaufplans passt nicht zum Messbereich des "
               "Schlüssels. Kopieren nicht möglich."))) {
        // Only a successful add emits, which leads to reload and a rebuild.
        emit sequenceAdded();
    }
}

void mdl_StartTabWrenchView::addFastenerSetting(QXlib::QXlib_Joint& FastenerSetting) {
    std::vector<int32_t> jointIds;
    // A single joint setting is checked as a list of one id: its store record id.
    if (!guarded([&] { jointIds = {FastenerSetting.get_StoreAdapter().id}; })) {
        return;
    }
    if (addToWrench(
            QXlib::AddJoint, FastenerSetting, jointIds,
            tr("Der ausgewählte Schraubfall passt nicht zum Messbereich des Schlüssels. Kopieren nicht "
               "möglich."))) {
        emit fastenerSettingAdded();
    }
}

void mdl_StartTabWrenchView::copyToDb(int position) {
    if (!holdsPosition(position)) {
        return;
    }
    QXlib::QXlib_Seq& entry = sequences[position];
    // A one-step entry copies the joint setting named by its first number on the wrench; an entry
    // without numbers copies nothing.
    if (entry.one_step) {
        if (entry.device_joint_ids.empty()) {
            return;
        }
        const int id = entry.device_joint_ids.front();
        bool copied = false;
        guarded([&] {
            QXlib::QXlib_Joint& joint = fastenerSettingByDeviceId(id);
            // A joint setting the image does not hold would go into the database as a default
            // one.
            if (&joint == &missingFastenerSetting) {
                throw QXlib_error(QXLIB_ASSERT_JSETTINGS_NOTFOUND,
                                  "void mdl_StartTabWrenchView::copyToDb(int)");
            }
            stateMachine->ManipulateSequences(QXlib::JointToDatabase, joint);
            copied = true;
        });
        if (copied) {
            // Looked up again after guarded, so the signal carries the reference into the held
            // list.
            emit copiedFastenerSettingToDb(fastenerSettingByDeviceId(id));
        }
        return;
    }
    // Other entries copy the whole sequence; the signal passes the held entry by reference.
    if (guarded([&] { stateMachine->ManipulateSequences(QXlib::SequenceToDatabase, entry); })) {
        emit copiedSequenceToDb(sequences[position]);
    }
}

void mdl_StartTabWrenchView::moveUp(uint OldPos) {
    const int position = static_cast<int>(OldPos);
    // The position is checked before the edit; a failed move emits nothing, so the rows are not
    // rebuilt.
    if (holdsPosition(position) &&
        guarded([&] { stateMachine->ManipulateSequences(QXlib::MoveUp, sequences[position]); })) {
        emit entryMoved();
    }
}

void mdl_StartTabWrenchView::moveDown(uint OldPos) {
    const int position = static_cast<int>(OldPos);
    if (holdsPosition(position) &&
        guarded([&] { stateMachine->ManipulateSequences(QXlib::MoveDown, sequences[position]); })) {
        emit entryMoved();
    }
}

void mdl_StartTabWrenchView::removeFromWrench(QList<int> SelectedEntries) {
    if (stateMachine == nullptr) {
        return;
    }
    // From the highest position down, each once: the image renumbers the entries behind a
    // removed one, never those before it.
    std::set<int, std::greater<int>> positions;
    for (int position : SelectedEntries) {
        if (holdsPosition(position)) {
            positions.insert(position);
        }
    }
    for (int position : positions) {
        guarded([&] { stateMachine->ManipulateSequences(QXlib::Delete, sequences[position]); });
    }
    // Emitted even when some deletions failed or none were valid, so the image is always read
    // back.
    emit entryRemoved();
}

// Unlike the list overload, this emits no signal, so no reload starts from here.
void mdl_StartTabWrenchView::removeFromWrench(uint position) {
    const int at = static_cast<int>(position);
    if (holdsPosition(at)) {
        guarded([&] { stateMachine->ManipulateSequences(QXlib::Delete, sequences[at]); });
    }
}

void mdl_StartTabWrenchView::updateWrench() {
    if (stateMachine == nullptr) {
        return;
    }
    // Walks from the last entry to the first. Any error, whether reading or updating, stops the
    // walk and skips wrenchUpdated.
    for (int position = sequences.size() - 1; position >= 0; --position) {
        bool outdated = false;
        if (!guarded([&] { outdated = sequences[position].get_StoreAdapter().IsOutdated(); })) {
            return;
        }
        if (!outdated) {
            continue;
        }
        if (!guarded([&] {
                stateMachine->ManipulateSequences(QXlib::UpdateVersion, sequences[position]);
                // Rechecked after the update: an entry that is still outdated was not taken by the
                // wrench and gets the message below.
                outdated = sequences[position].get_StoreAdapter().IsOutdated();
            })) {
            return;
        }
        if (outdated) {
            QMessageBox box(
                QMessageBox::Information, tr("Aktualisierung fehlgeschlagen"),
                tr("Das Objekt %1 konnte nicht aktualisiert werden, da seine Parameter nicht (mehr) zum "
                   "angeschlossenen Schlüssel passen.")
                    .arg(QString::fromStdString(sequences[position].seq_name)),
                QMessageBox::Ok);
            // Names come from wrenches and the database: shown as they are, never as markup.
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }
    }
    emit wrenchUpdated();
}

// ---- rebuilding ----------------------------------------------------------------------------------

void mdl_StartTabWrenchView::readFromWrench() {
    std::vector<QXlib::QXlib_Joint> joints;
    std::vector<QXlib::QXlib_Seq> entries;
    if (stateMachine != nullptr) {
        // Both lists are copied in one lock scope, so joints and entries come from the same state.
        // The lock is released before any signal fires.
        const auto content = stateMachine->LockContent();
        joints = stateMachine->get_Joints();
        entries = stateMachine->get_Sequences();
    }
    // Joint settings first, so that when sequenceListAdded fires the entries already find their
    // joints. Without a state machine both lists are empty and the rows are rebuilt empty.
    addFastenerSettings(joints);
    addSequences(entries);
    emit readingFromWrenchFinished();
}

void mdl_StartTabWrenchView::refresh() {
    clear();
    createTableHeaders();
    // Branch rows go in before contentsCleared triggers displayContent, because the append
    // functions look them up at rows 0 and 1.
    if (branchLayout()) {
        appendBranchRow(tr("Ablaufpläne"));
        appendBranchRow(tr("Schraubfälle"));
    }
    emit contentsCleared();
}

void mdl_StartTabWrenchView::reload() {
    readFromWrench();
}

void mdl_StartTabWrenchView::reset() {
    fastenerSettings.clear();
    sequences.clear();
    // Unlike refresh, this emits contentsChanged and not contentsCleared, so displayContent does
    // not run and both branches stay disabled.
    clear();
    createTableHeaders();
    if (branchLayout()) {
        appendBranchRow(tr("Ablaufpläne"));
        appendBranchRow(tr("Schraubfälle"));
        item(0, 0)->setEnabled(false);
        item(1, 0)->setEnabled(false);
    }
    emit contentsChanged();
}

void mdl_StartTabWrenchView::displayContent() {
    sequenceRowPositions.clear();
    fastenerSettingRowPositions.clear();
    rowPositions.clear();
    sequenceRowCount = 0;
    fastenerSettingRowCount = 0;
    // Without a state machine guarded does not run the loop, so no entry rows appear. An error
    // stops the loop and keeps the rows built so far.
    guarded([&] {
        for (int position = 0; position < sequences.size(); ++position) {
            QXlib::QXlib_Seq& entry = sequences[position];
            // For entries [sequence, joint, sequence], rowPositions becomes {0:0, 1:1, 2:2},
            // sequenceRowPositions {0:0, 1:2} and fastenerSettingRowPositions {0:1}.
            rowPositions.insert(sequenceRowCount + fastenerSettingRowCount, position);
            if (entry.one_step) {
                appendWrenchFastenerSettingRow(entry);
                fastenerSettingRowPositions.insert(fastenerSettingRowCount, position);
                ++fastenerSettingRowCount;
            } else {
                appendWrenchSequenceRow(entry);
                sequenceRowPositions.insert(sequenceRowCount, position);
                ++sequenceRowCount;
            }
        }
    });
    // The branches are enabled only in branch layout, and only when both branch rows exist.
    if (branchLayout() && rowCount() >= 2) {
        item(0, 0)->setEnabled(true);
        item(1, 0)->setEnabled(true);
    }
    emit contentsChanged();
}

void mdl_StartTabWrenchView::clearModel() {
    // The target of readingFromWrenchFinished: the rows are rebuilt from the lists that were just
    // copied.
    refresh();
}

void mdl_StartTabWrenchView::onCopiedSequenceToDb(QXlib::QXlib_Seq&) {
    // Reads the image back after a copy to the database; the entry passed in is not used.
    readFromWrench();
}
