/*
 * Builds the start tab's tree of stored records: two top-level branch rows, one for sequences and
 * one for joint settings, with a child row per record and, under each sequence, a row per step.
 * When a device is connected, each record is checked against it as it is placed. Records that pass
 * are inserted after the passing ones already at the top of their branch and are counted; the
 * others go to the end, disabled. Two maps per branch, id by row and row by id, follow every
 * insert and removal, and the record lists stay in row order because each record is inserted at
 * the row its placement returned. Errors from checks and lookups are queued by report and emitted
 * together when the outermost ErrorBatch ends; clearModel empties rows and maps but keeps the
 * lists, and its contentsCleared signal runs displayContent, which places every listed record
 * again.
 */
#include "models/mdl_StartTabDbView.h"

#include <QStandardItem>

#include <utility>

#include "presentation/EnumTranslator.h"
#include "presentation/LocaleDecimal.h"
#include "statemachine/QuelvStateMachine.h"
#include "store/JointStore.h"

namespace {

using QXlib::QXlib_BaseDevice;
using QXlib::QXlib_Joint;
using QXlib::QXlib_Seq;

// Top-level rows.
constexpr int kSequenceBranch = 0;
// createTableHeaders appends the branch rows in this order, so these are the top-level row numbers
// that branch() reads.
constexpr int kFastenerSettingBranch = 1;
// Stored at Qt::UserRole on each branch title cell, which marks branch rows apart from record
// rows.
const QString kBranchRole = QStringLiteral("ParentBranch");

// Step rows show the joint's name indented under the sequence's.
const QString kStepIndent = QStringLiteral("      ");

// Joins between a tooltip label and its value, opening a green or red span for the value; row() in
// jointToolTip closes the span.
const QString kGreenMiddle = QStringLiteral("</b></td><td><b><span style=\"color:green;\">");
const QString kRedMiddle = QStringLiteral("</b></td><td><b><span style=\"color:red;\">");

constexpr Qt::Alignment kLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;       // 0x81
constexpr Qt::Alignment kMiddle = Qt::AlignVCenter;                           // 0x80
constexpr Qt::Alignment kCentreMiddle = Qt::AlignHCenter | Qt::AlignVCenter;  // 0x84

// A read-only cell showing value under Qt::DisplayRole; every row cell in this file is made here.
QStandardItem* cell(const QVariant& value, Qt::Alignment alignment) {
    auto* item = new QStandardItem();
    item->setData(value, Qt::DisplayRole);
    item->setTextAlignment(alignment);
    item->setEditable(false);
    return item;
}

QString twoDecimals(float value) {
    return QString::number(static_cast<double>(value), 'f', 2);
}

QString unitText(const QXlib_Joint& joint) {
    return EnumTranslator::torqueUnitText(static_cast<unsigned>(joint.unit));
}

// The values of a joint setting as the row texts and the tooltip show them; "." as decimal
// point throughout.
struct JointTexts {
    QString torque;     // target torque and unit
    QString angle;      // target angle and degree sign
    QString angleOnly;  // target angle without degree sign
    QString torqueTolerance;
    QString angleTolerance;
};

// Torque is stored in hundredths, and angles and all tolerances in tenths: torque 2550 and angle
// 900 give 25.50 followed by the unit, and 90.00°.
JointTexts jointTexts(const QXlib_Joint& joint, const QString& unit) {
    JointTexts texts;
    const float torque = static_cast<float>(joint.torque * 0.01);
    const float angle = static_cast<float>(joint.angle * 0.1);
    texts.torque = twoDecimals(torque) + " " + unit;
    texts.angleOnly = twoDecimals(angle);
    texts.angle = texts.angleOnly + QStringLiteral("°");

    // Function 3 is a window: the stored values are distances from the target.
    float lower = static_cast<float>(joint.tol_lower * 0.1);
    float upper = static_cast<float>(joint.tol_upper * 0.1);
    if (joint.tolerance_fun == 3) {
        lower = torque - lower;
        upper = torque + upper;
    }
    texts.torqueTolerance =
        EnumTranslator::torqueToleranceText(static_cast<unsigned>(joint.tolerance_fun), lower, upper, unit);
    lower = static_cast<float>(joint.tol_lower_angle * 0.1);
    upper = static_cast<float>(joint.tol_upper_angle * 0.1);
    if (joint.tolerance_fun_angle == 3) {
        lower = angle - lower;
        upper = angle + upper;
    }
    texts.angleTolerance =
        EnumTranslator::angleToleranceText(static_cast<unsigned>(joint.tolerance_fun_angle), lower, upper);
    return texts;
}

// Target and tolerance cells by measurement method, in the locale's decimal form.
void targetAndTolerance(const QXlib_Joint& joint, const QString& unit, QString& target, QString& tolerance) {
    const JointTexts t = jointTexts(joint, unit);
    switch (joint.method) {
        case 1:
            target = t.torque;
            tolerance = t.torqueTolerance;
            break;
        case 2:
            target = t.angle;
            tolerance = t.angleTolerance;
            break;
        case 3:
            target = t.torque + "\n(" + t.angleOnly + "°)";
            tolerance = t.torqueTolerance + "\n(" + t.angleTolerance + ")";
            break;
        case 4:
            target = t.angleOnly + "°\n(" + t.torque + ")";
            tolerance = t.angleTolerance + "\n(" + t.torqueTolerance + ")";
            break;
        default:
            target = QStringLiteral("-");
            tolerance = QStringLiteral("-/-");
            break;
    }
    // Runs once over the joined texts, so everything built above can use "." as the point.
    toLocaleDecimal(target);
    toLocaleDecimal(tolerance);
}

// A row inserted at `row`: every row at or after it moves one down in both maps.
void openRow(QMap<uint, uint>& idByRow, QMap<uint, uint>& rowById, uint row) {
    // Keys are moved by building a new map, since a key cannot change in place and shifting one
    // onto the next would collide. Example: idByRow {0:7, 1:9} and rowById {7:0, 9:1} with row 1
    // become {0:7, 2:9} and {7:0, 9:2}, which leaves key 1 free for the caller to fill.
    QMap<uint, uint> moved;
    for (auto entry = idByRow.cbegin(); entry != idByRow.cend(); ++entry) {
        moved.insert(entry.key() >= row ? entry.key() + 1 : entry.key(), entry.value());
    }
    idByRow.swap(moved);
    for (uint& value : rowById) {
        if (value >= row) {
            ++value;
        }
    }
}

// The row `row` with record `id` removed: every row after it moves one up in both maps.
void closeRow(QMap<uint, uint>& idByRow, QMap<uint, uint>& rowById, uint row, uint id) {
    // Example: removing row 1 with id 9 from idByRow {0:7, 1:9, 2:4} gives {0:7, 1:4} and rowById
    // {7:0, 4:1}. An unknown row or id removes nothing, but the later rows still shift.
    rowById.remove(id);
    for (uint& value : rowById) {
        if (value > row) {
            --value;
        }
    }
    idByRow.remove(row);
    QMap<uint, uint> moved;
    for (auto entry = idByRow.cbegin(); entry != idByRow.cend(); ++entry) {
        moved.insert(entry.key() > row ? entry.key() - 1 : entry.key(), entry.value());
    }
    idByRow.swap(moved);
}

// Linear search of a record list by store id; returns the first match's index, or -1 when there is
// none.
template <typename Record>
int indexOfId(const QVector<Record>& list, int32_t id) {
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].get_StoreAdapter().id == id) {
            return i;
        }
    }
    return -1;
}

}  // namespace

// ---- error batches -------------------------------------------------------------------------------

mdl_StartTabDbView::ErrorBatch::ErrorBatch(mdl_StartTabDbView& model) : model_(model) {
    // Batches nest, and only the outermost one, whose destructor brings the depth back to zero,
    // emits the queued errors.
    ++model_.batchDepth_;
}

mdl_StartTabDbView::ErrorBatch::~ErrorBatch() {
    if (--model_.batchDepth_ > 0) {
        return;
    }
    // Taking the queue out before emitting means that errors reported by slots reached through the
    // signal start a fresh queue instead of changing the vector being walked.
    std::vector<QXlib_error> errors;
    errors.swap(model_.pendingErrors_);
    for (const QXlib_error& error : errors) {
        emit model_.qxlibErrorOccured(error);
    }
}

void mdl_StartTabDbView::report(const QXlib_error& error) {
    // Only queues; an error reported while no batch is open waits for the end of the next batch.
    pendingErrors_.push_back(error);
}

// ---- construction and layout ---------------------------------------------------------------------

mdl_StartTabDbView::mdl_StartTabDbView(QObject* parent) : QStandardItemModel(0, 9, parent) {
    // Also adds the two branch rows, laid out for whatever value idColumnHidden starts with.
    createTableHeaders();
    // These two connections make setIdColumnHidden and refresh rebuild the table: columnHidden
    // runs refresh, refresh runs clearModel, and clearModel's contentsCleared runs displayContent.
    connect(this, SIGNAL(columnHidden()), this, SLOT(refresh()), Qt::AutoConnection);
    connect(this, SIGNAL(contentsCleared()), this, SLOT(displayContent()), Qt::AutoConnection);
}

mdl_StartTabDbView::~mdl_StartTabDbView() = default;

void mdl_StartTabDbView::createTableHeaders() {
    const QString headers[] = {tr("ID"),        tr("Name"),       tr("Anzahl\nSchraubfälle"),
                               tr("Zielwert"),  tr("Toleranzen"), tr("Messmethode"),
                               tr("Messmodus"), tr("Einheit"),    QStringLiteral(" ")};
    // idColumnHidden is 0 or 1 and works as a column offset: with 1 the ID header is skipped and
    // every other header moves one column left. After clear(), the header items alone set the
    // column count, 9 with the ID shown and 8 without.
    for (int column = idColumnHidden; column < 9; ++column) {
        auto* header = new QStandardItem(headers[column]);
        header->setTextAlignment(Qt::AlignHCenter);
        header->setEditable(false);
        setHorizontalHeaderItem(column - idColumnHidden, header);
    }
    // The order of these two calls is what fixes kSequenceBranch and kFastenerSettingBranch.
    appendBranchRow(tr("Ablaufpläne"));
    appendBranchRow(tr("Schraubfälle"));
}

void mdl_StartTabDbView::appendBranchRow(const QString& title) {
    const int row = rowCount();
    // With the ID shown, a branch row is the title plus eight empty cells; with it hidden, it is
    // the title, one null and six empty cells, eight in all, matching the header count.
    QList<QStandardItem*> items;
    QStandardItem* first = cell(title, Qt::AlignVCenter);
    first->setData(kBranchRole, Qt::UserRole);
    items << first;
    // With the ID hidden the first filled column after the title is actual index 2: the branch
    // rows keep no item in the step-count column.
    for (int column = 1; column < idColumnHidden + 1; ++column) {
        items << nullptr;
    }
    for (int column = idColumnHidden + 1; column < columnCount(); ++column) {
        items << cell(QString(), Qt::AlignVCenter);
    }
    insertRow(row, items);
}

QStandardItem* mdl_StartTabDbView::branch(int row) const {
    return item(row, 0);
}

QXlib::QXlib_BaseDevice mdl_StartTabDbView::connectedDevice() const {
    // Without a state machine this returns a default-constructed device; with one, the
    // ContentGuard holds the content lock until the device has been read and returned.
    if (stateMachine == nullptr) {
        return QXlib_BaseDevice();
    }
    const QXlib::QuelvStateMachine::ContentGuard hold = stateMachine->LockContent();
    return stateMachine->get_Device().get_BaseDevice();
}

void mdl_StartTabDbView::setIdColumnHidden(bool hidden) {
    // clearModel rebuilds in the new layout through contentsCleared, and columnHidden then starts
    // one more rebuild through refresh.
    idColumnHidden = hidden ? 1 : 0;
    clearModel();
    emit columnHidden();
}

// ---- placing rows ----------------------------------------------------------------------------------

int mdl_StartTabDbView::appendStartTabFastenerSettingRow(QXlib::QXlib_Joint& FastenerSetting) {
    // Only the branch row and the maps change here; unlike addSequence and addFastenerSetting, the
    // record list is left as it is.
    ErrorBatch batch(*this);
    return placeFastenerSetting(FastenerSetting, connectedDevice());
}

int mdl_StartTabDbView::appendStartTabSequenceRow(QXlib::QXlib_Seq& Sequence) {
    ErrorBatch batch(*this);
    return placeSequence(Sequence, connectedDevice());
}

int mdl_StartTabDbView::placeFastenerSetting(QXlib::QXlib_Joint& FastenerSetting,
                                             const QXlib::QXlib_BaseDevice& device) {
    QStandardItem* parent = branch(kFastenerSettingBranch);
    int row = parent->rowCount();
    bool disabled = false;
    // With no device connected, the record is appended at the end, enabled and uncounted. With a
    // device, a passing record goes right after the passing rows at the top: with 2 passing and 3
    // failing rows it lands at row 2 and the failing rows move to 3 to 5. A failing record goes to
    // the end, disabled.
    if (device.get_TypeCode() != QXlib_BaseDevice::kNoDevice) {
        bool passed = false;
        try {
            passed = FastenerSetting.Supported(device);
        } catch (const QXlib_error& error) {
            // A check that could not decide: the record goes to the end, disabled, after the
            // error, so that it still has a row that the maps can name.
            report(error);
        }
        if (passed) {
            // The count is both the insert row and the size of the enabled top block, which the
            // remove methods keep current.
            row = enabledFastenerSettingCount++;
        } else {
            disabled = true;
        }
    }
    const uint id = static_cast<uint>(FastenerSetting.get_StoreAdapter().id);
    // Rows at or after the insert point shift in the maps first, so the new entry does not
    // overwrite the entry of the row it pushes down.
    openRow(fastenerSettingIdByRow, fastenerSettingRowById, static_cast<uint>(row));
    fastenerSettingIdByRow[static_cast<uint>(row)] = id;
    fastenerSettingRowById[id] = static_cast<uint>(row);
    // The returned row is the child index in the branch, and the add and rebuild methods also use
    // it as the index into the record list.
    parent->insertRow(row, fastenerSettingCells(FastenerSetting, device, disabled));
    return row;
}

int mdl_StartTabDbView::placeSequence(QXlib::QXlib_Seq& Sequence, const QXlib::QXlib_BaseDevice& device) {
    QStandardItem* parent = branch(kSequenceBranch);
    int row = parent->rowCount();
    bool disabled = false;
    bool refused = false;
    int maxSteps = 0;
    // Same placement rule as placeFastenerSetting: passing records join the counted top block, and
    // failing or undecided ones go to the end, disabled.
    if (device.get_TypeCode() != QXlib_BaseDevice::kNoDevice) {
        bool passed = false;
        try {
            passed = Sequence.Supported(device, maxSteps);
            // refused is set only when the check answers no; a check that throws leaves it false,
            // so such a row is disabled but gets no step-limit tooltip.
            refused = !passed;
        } catch (const QXlib_error& error) {
            report(error);
        }
        if (passed) {
            row = enabledSequenceCount++;
        } else {
            disabled = true;
        }
    }
    const QXlib::QXlib_SeqStoreAdapter& store = Sequence.get_StoreAdapter();
    const uint id = static_cast<uint>(store.id);
    openRow(sequenceIdByRow, sequenceRowById, static_cast<uint>(row));
    sequenceIdByRow[static_cast<uint>(row)] = id;
    sequenceRowById[id] = static_cast<uint>(row);

    QList<QStandardItem*> cells;
    if (idColumnHidden == 0) {
        cells << cell(id, Qt::AlignLeft);
    }
    cells << cell(QString::fromUtf8(Sequence.seq_name.c_str()), Qt::AlignLeft)
          << cell(static_cast<qlonglong>(store.joint_ids.size()), Qt::AlignHCenter);
    // The whole row's reason, whatever part of the check failed: the step limit the wrench reported.
    const QString limitText = QStringLiteral("<b><span style=\"color:red;\">") +
                              tr("Zu viele Schraubfälle im Ablaufplan. Maximal %1 möglich.").arg(maxSteps) +
                              QStringLiteral("</span></b>");
    // The limit tooltip goes only on the ID, name and step-count cells, because the empty cells
    // for the other columns are added after this loop.
    for (QStandardItem* item : cells) {
        if (refused) {
            item->setToolTip(limitText);
        }
    }
    // Six empty cells, so a row has 9 cells with the ID shown and 8 without, matching the header
    // count.
    for (int column = 3; column <= 8; ++column) {
        cells << cell(QString(), Qt::AlignHCenter);
    }
    if (disabled) {
        for (QStandardItem* item : cells) {
            item->setEnabled(false);
        }
    }
    QStandardItem* first = cells.front();
    // Each step id becomes a child row under the sequence's first cell, in joint_ids order, and is
    // disabled along with its sequence; a repeated id gives a repeated row.
    for (const int32_t jointId : store.joint_ids) {
        first->appendRow(stepCells(stepFastenerSetting(jointId), device, disabled));
    }
    parent->insertRow(row, cells);
    return row;
}

QXlib::QXlib_Joint mdl_StartTabDbView::stepFastenerSetting(int32_t id) {
    QXlib_Joint joint;
    // A failed lookup is queued with report, and the step shows a default joint setting instead.
    try {
        joint = fastenerSettingById(static_cast<uint>(id));
    } catch (const QXlib_error& error) {
        report(error);
        joint = QXlib_Joint();
    }
    // A step whose joint setting could not be read still shows which one it names.
    if (joint.get_StoreAdapter().id == 0) {
        joint.get_StoreAdapter().id = id;
    }
    return joint;
}

QXlib::QXlib_Joint& mdl_StartTabDbView::fastenerSettingById(uint id) {
    // Joint settings in the list are found first. Any other id is loaded from the store into a
    // single member, so the returned reference is overwritten by the next lookup that misses the
    // list; stepFastenerSetting copies it at once.
    for (QXlib_Joint& joint : fastenerSettings) {
        if (static_cast<uint>(joint.get_StoreAdapter().id) == id) {
            return joint;
        }
    }
    jointLookup.id = static_cast<int32_t>(id);
    loadedFastenerSetting = QXlib::LoadJoint(jointLookup);
    return loadedFastenerSetting;
}

QList<QStandardItem*> mdl_StartTabDbView::fastenerSettingCells(const QXlib::QXlib_Joint& FastenerSetting,
                                                               const QXlib::QXlib_BaseDevice& device,
                                                               bool disabled) {
    // Cells in header order: ID when shown, name, a single space in place of the step count,
    // target, tolerance, method, mode, unit and an empty last cell.
    const QString unit = unitText(FastenerSetting);
    QString target;
    QString tolerance;
    targetAndTolerance(FastenerSetting, unit, target, tolerance);
    QList<QStandardItem*> cells;
    if (idColumnHidden == 0) {
        cells << cell(static_cast<uint>(FastenerSetting.get_StoreAdapter().id), kLeftMiddle);
    }
    cells << cell(QString::fromUtf8(FastenerSetting.name.c_str()), kMiddle)
          << cell(QStringLiteral(" "), kMiddle) << cell(target, kCentreMiddle)
          << cell(tolerance, kCentreMiddle)
          << cell(EnumTranslator::measurementModeText(static_cast<unsigned>(FastenerSetting.method)),
                  kCentreMiddle)
          << cell(EnumTranslator::funcModeText(static_cast<unsigned>(FastenerSetting.mode)), kCentreMiddle)
          << cell(unit, kCentreMiddle) << cell(QString(), kCentreMiddle);
    // jointToolTip takes a non-const joint because the check it may run notes its findings on the
    // joint; the copy leaves the passed record unchanged.
    QXlib_Joint copy = FastenerSetting;
    const QString toolTip = jointToolTip(copy, unit, device);
    for (QStandardItem* item : cells) {
        item->setToolTip(toolTip);
        if (disabled) {
            item->setEnabled(false);
        }
    }
    return cells;
}

QList<QStandardItem*> mdl_StartTabDbView::stepCells(const QXlib::QXlib_Joint& FastenerSetting,
                                                    const QXlib::QXlib_BaseDevice& device, bool disabled) {
    const QString unit = unitText(FastenerSetting);
    QString target;
    QString tolerance;
    targetAndTolerance(FastenerSetting, unit, target, tolerance);
    QList<QStandardItem*> cells;
    // Same layout as fastenerSettingCells, except that the name is indented and the step-count
    // column holds a null.
    if (idColumnHidden == 0) {
        cells << cell(static_cast<uint>(FastenerSetting.get_StoreAdapter().id), kMiddle);
    }
    cells << cell(kStepIndent + QString::fromUtf8(FastenerSetting.name.c_str()), kMiddle);
    cells << nullptr;  // a step has no step count
    cells << cell(target, kCentreMiddle) << cell(tolerance, kCentreMiddle)
          << cell(EnumTranslator::measurementModeText(static_cast<unsigned>(FastenerSetting.method)),
                  kCentreMiddle)
          << cell(EnumTranslator::funcModeText(static_cast<unsigned>(FastenerSetting.mode)), kCentreMiddle)
          << cell(unit, kCentreMiddle) << cell(QString(), kMiddle);
    QXlib_Joint copy = FastenerSetting;
    const QString toolTip = jointToolTip(copy, unit, device);
    for (QStandardItem* item : cells) {
        // Skips the null in the step-count column.
        if (item == nullptr) {
            continue;
        }
        item->setToolTip(toolTip);
        if (disabled) {
            item->setEnabled(false);
        }
    }
    return cells;
}

// ---- the joint tooltip -------------------------------------------------------------------------------

QString mdl_StartTabDbView::jointToolTip(QXlib::QXlib_Joint& FastenerSetting, const QString& unit) {
    // Reads the connected device, under the content lock, on every call; row placement passes a
    // device in instead.
    return jointToolTip(FastenerSetting, unit, connectedDevice());
}

QString mdl_StartTabDbView::jointToolTip(QXlib::QXlib_Joint& FastenerSetting, const QString& unit,
                                         const QXlib::QXlib_BaseDevice& device) {
    const int deviceType = device.get_DeviceType();
    // The check runs again only when there is no state machine or the joint's stored findings are
    // for another device type; otherwise those findings are reused.
    if (stateMachine == nullptr || FastenerSetting.verdict_device_type != deviceType) {
        try {
            FastenerSetting.Supported(device);
        } catch (const QXlib_error&) {
            // The check has noted what it found before it complained; the complaint itself is
            // the placement's to report, not the tooltip's.
        }
    }
    const auto red = [&](int code) {
        // A field turns red only when the findings belong to this device type and flag that code
        // as true; a device type of -1, or a code that is absent, never colours anything red.
        if (deviceType == -1 || FastenerSetting.verdict_device_type != deviceType) {
            return false;
        }
        const auto flag = FastenerSetting.violations.find(code);
        return flag != FastenerSetting.violations.end() && flag->second;
    };
    // Values are green unless their check failed; rows given kGreenMiddle directly are never red,
    // and the name row gets no colour span at all unless it is red.
    const auto middle = [&](bool isRed) { return isRed ? kRedMiddle : kGreenMiddle; };

    const JointTexts t = jointTexts(FastenerSetting, unit);
    QString target = t.torque;
    QString angle = t.angle;
    QString joining = twoDecimals(static_cast<float>(FastenerSetting.joining_torque * 0.01)) + " " + unit;
    // Method 1 shows no angle and no joining torque, and method 2 no target torque; other methods
    // show all three. The joining torque is stored in hundredths, like the target torque.
    if (FastenerSetting.method == 1) {
        angle = QStringLiteral("-");
        joining = QStringLiteral("-");
    } else if (FastenerSetting.method == 2) {
        target = QStringLiteral("-");
    }
    const QXlib::QXlib_JointStoreAdapter& store = FastenerSetting.get_StoreAdapter();

    QString text = QStringLiteral("<table>");
    // Each row appends label, colour join and value, then closes the span the join opened. Name,
    // author and hint are HTML-escaped because they are free text placed inside the table markup.
    const auto row = [&](const QString& label, const QString& mid, const QString& value) {
        text +=
            QStringLiteral("<tr><td><b>") + label + mid + value + QStringLiteral("</span></b></td></tr>\n");
    };
    row(tr("ID: "), QString(), QString::number(store.id));
    row(tr("Name: "), red(QXLIB_JOINTDEV_NAME_OUT_OF_CHARSET) ? kRedMiddle : QString(),
        QString::fromUtf8(FastenerSetting.name.c_str()).toHtmlEscaped());
    row(tr("Solldrehmoment: "), middle(red(QXLIB_JOINTDEV_TORQUE_OUT_OF_RANGE)), target);
    row(tr("Drehmomenttoleranz: "),
        middle(red(QXLIB_JOINTDEV_TORQUE_TOLERANCE_OUT_OF_RANGE) ||
               red(QXLIB_JOINTDEV_TOLERANCE_MODE_NOT_SUPPORTED) ||
               red(QXLIB_JOINTDEV_TOLERANCE_DIFFERENT_ON_MODE)),
        t.torqueTolerance);
    row(tr("Solldrehwinkel: "), kGreenMiddle, angle);
    row(tr("Drehwinkeltoleranz: "),
        middle(red(QXLIB_JOINTDEV_ANGLE_TOLERANCE_OUT_OF_RANGE) ||
               red(QXLIB_JOINTDEV_TOLERANCE_MODE_NOT_SUPPORTED) ||
               red(QXLIB_JOINTDEV_TOLERANCE_DIFFERENT_ON_MODE)),
        t.angleTolerance);
    row(tr("Messmethode: "), middle(red(QXLIB_JOINTDEV_MEASUREMENT_METHOD_NOT_SUPPORTED)),
        EnumTranslator::measurementModeText(static_cast<unsigned>(FastenerSetting.method)));
    row(tr("Messmodus: "), middle(red(QXLIB_JOINTDEV_MEASUREMENT_MODE_NOT_SUPPORTED)),
        EnumTranslator::funcModeText(static_cast<unsigned>(FastenerSetting.mode)));
    row(tr("Winkelstartmoment: "), middle(red(QXLIB_JOINTDEV_JTORQUE_OUT_OF_RANGE)), joining);
    // Wrenches of type code 24 take every unit they offer; a unit complaint there is not shown.
    row(tr("Einheit: "), middle(red(QXLIB_JOINTDEV_UNIT_NOT_SUPPORTED) && device.get_TypeCode() != 24), unit);
    row(tr("Stichmaß: "), middle(red(QXLIB_JOINTDEV_EXTENSION_NOT_SUPPORTED)),
        twoDecimals(FastenerSetting.extension) + QStringLiteral(" mm"));
    row(tr("Vorwarnschwelle: "), middle(red(QXLIB_JOINTDEV_ATTENTION_NOT_SUPPORTED)),
        QString::number(FastenerSetting.attention) + QStringLiteral("%"));
    row(tr("Autor: "), kGreenMiddle, QString::fromUtf8(store.created_by.c_str()).toHtmlEscaped());
    row(tr("Bemerkung: "), kGreenMiddle, QString::fromUtf8(store.created_hint.c_str()).toHtmlEscaped());
    text += QStringLiteral("</table>");

    // These two findings have no field of their own, so they are added as red notes after the
    // table.
    if (red(QXLIB_JOINTDEV_FIXED_FASTENER_DETECTION_NOT_SUPPORTED)) {
        text += "\n" + tr("<b><span style=\"color:red;\">Die Festschraubenerkennung wird vom angeschlossenen "
                          "Gerät nicht unterstützt.</span></b><br>");
    }
    if (red(QXLIB_JOINTDEV_TORQ_MULTIPLIER_NOT_SUPPORTED)) {
        text +=
            "\n" + tr("<b><span style=\"color:red;\">Der Kraftmultiplizierer wird vom angeschlossenen Gerät "
                      "nicht unterstützt.</span></b>");
    }
    return text;
}

// ---- slots ---------------------------------------------------------------------------------------------

void mdl_StartTabDbView::updateSequence(QXlib::QXlib_Seq& Sequence) {
    // Removes, then places again: the record is checked anew and may come back at a different row.
    // An id that is not shown yet is simply added.
    removeSequence(static_cast<uint>(Sequence.get_StoreAdapter().id));
    addSequence(Sequence);
}

void mdl_StartTabDbView::updateFastenerSetting(QXlib::QXlib_Joint& FastenerSetting) {
    removeFastenerSetting(static_cast<uint>(FastenerSetting.get_StoreAdapter().id));
    addFastenerSetting(FastenerSetting);
}

void mdl_StartTabDbView::addSequence(QXlib::QXlib_Seq& Sequence) {
    // A record whose id is already listed is ignored, so repeated add calls do not duplicate rows.
    if (indexOfId(sequences, Sequence.get_StoreAdapter().id) >= 0) {
        return;
    }
    ErrorBatch batch(*this);
    const int row = placeSequence(Sequence, connectedDevice());
    // Inserting at the placement's row keeps the list in the branch's row order, which
    // removeSequence relies on. sequenceAdded is emitted before the batch ends, so listeners see
    // the new row before any queued error.
    sequences.insert(row, Sequence);
    emit sequenceAdded();
}

void mdl_StartTabDbView::addFastenerSetting(QXlib::QXlib_Joint& FastenerSetting) {
    // The wrench's direct-mode setting is no record the user copies to a wrench.
    if (FastenerSetting.is_direct ||
        indexOfId(fastenerSettings, FastenerSetting.get_StoreAdapter().id) >= 0) {
        return;
    }
    ErrorBatch batch(*this);
    const int row = placeFastenerSetting(FastenerSetting, connectedDevice());
    fastenerSettings.insert(row, FastenerSetting);
    emit fastenerSettingAdded();
}

void mdl_StartTabDbView::removeSequence(uint Id) {
    // An id with no row is ignored.
    const auto found = sequenceRowById.constFind(Id);
    if (found == sequenceRowById.cend()) {
        return;
    }
    const uint row = found.value();
    // Rows that passed the check form the top of the branch; only those were counted.
    if (row < static_cast<uint>(enabledSequenceCount)) {
        --enabledSequenceCount;
    }
    // appendStartTabSequenceRow places rows without adding list entries, so the list can be
    // shorter than the branch; the size check limits the list removal to rows the list reaches.
    removeRows(static_cast<int>(row), 1, index(kSequenceBranch, 0));
    if (row < static_cast<uint>(sequences.size())) {
        sequences.remove(static_cast<int>(row));
    }
    // The maps shift only after the row is gone, so every later row moves up by one, matching the
    // model.
    closeRow(sequenceIdByRow, sequenceRowById, row, Id);
    emit sequenceRemoved();
}

void mdl_StartTabDbView::removeFastenerSetting(uint Id) {
    const auto found = fastenerSettingRowById.constFind(Id);
    if (found == fastenerSettingRowById.cend()) {
        return;
    }
    const uint row = found.value();
    // As for sequences, the enabled count shrinks only when the removed row was in the passing top
    // block.
    if (row < static_cast<uint>(enabledFastenerSettingCount)) {
        --enabledFastenerSettingCount;
    }
    removeRows(static_cast<int>(row), 1, index(kFastenerSettingBranch, 0));
    if (row < static_cast<uint>(fastenerSettings.size())) {
        fastenerSettings.remove(static_cast<int>(row));
    }
    closeRow(fastenerSettingIdByRow, fastenerSettingRowById, row, Id);
    emit fastenerSettingRemoved();
}

void mdl_StartTabDbView::reset() {
    // Drops every record along with the rows, leaving only the headers and the two empty branches.
    // It emits contentsChanged rather than contentsCleared, so nothing is placed again.
    sequenceIdByRow.clear();
    fastenerSettingIdByRow.clear();
    sequenceRowById.clear();
    fastenerSettingRowById.clear();
    sequences.clear();
    fastenerSettings.clear();
    enabledSequenceCount = 0;
    enabledFastenerSettingCount = 0;
    clear();
    createTableHeaders();
    emit contentsChanged();
}

void mdl_StartTabDbView::resetSequences() {
    // Empties only the sequence branch and its bookkeeping; the joint-setting rows and list stay.
    // Children are removed from last to first, so each remaining index stays valid.
    sequenceIdByRow.clear();
    sequenceRowById.clear();
    sequences.clear();
    enabledSequenceCount = 0;
    QStandardItem* parent = branch(kSequenceBranch);
    for (int row = parent->rowCount() - 1; row >= 0; --row) {
        parent->removeRow(row);
    }
    emit contentsChanged();
}

void mdl_StartTabDbView::refresh() {
    // Same as clearModel, which through contentsCleared rebuilds the table from the kept lists.
    clearModel();
}

void mdl_StartTabDbView::displayContent() {
    ErrorBatch batch(*this);
    // One device read and one error batch serve the whole rebuild, so the queued errors are
    // emitted after contentsChanged.
    const QXlib_BaseDevice device = connectedDevice();
    // The lists are rebuilt in the order of the new rows. Sequences first: their steps look
    // their joint settings up in the joint list, which is still whole then.
    QVector<QXlib_Seq> oldSequences;
    oldSequences.swap(sequences);
    // Example: old order A, B, C with only C passing now: A goes to row 0 and B to row 1, then C
    // is placed at row 0 and A and B move to 1 and 2; the list inserts give C, A, B, the same as
    // the rows.
    for (QXlib_Seq& sequence : oldSequences) {
        const int row = placeSequence(sequence, device);
        sequences.insert(row, sequence);
    }
    QVector<QXlib_Joint> oldFastenerSettings;
    oldFastenerSettings.swap(fastenerSettings);
    for (QXlib_Joint& joint : oldFastenerSettings) {
        const int row = placeFastenerSetting(joint, device);
        fastenerSettings.insert(row, joint);
    }
    emit contentsChanged();
}

void mdl_StartTabDbView::clearModel() {
    // Every listed record gets its entries again in the rebuild.
    sequenceIdByRow.clear();
    fastenerSettingIdByRow.clear();
    sequenceRowById.clear();
    fastenerSettingRowById.clear();
    enabledSequenceCount = 0;
    enabledFastenerSettingCount = 0;
    // clear() also removes the branch rows and headers, so createTableHeaders adds them back
    // before contentsCleared starts displayContent.
    clear();
    createTableHeaders();
    emit contentsCleared();
}

void mdl_StartTabDbView::onCopiedSequenceToDb(QXlib::QXlib_Seq& Sequence) {
    // Ignores which sequence was copied and empties the whole view, record lists included.
    Q_UNUSED(Sequence);
    reset();
}
