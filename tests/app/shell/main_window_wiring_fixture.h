#pragma once
// What the tests of the main window's wiring reach beyond its widgets (its models, proxies,
// editors and file access), the message boxes it shows, answered as a user would answer them,
// and the window's model contents as rows of text.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <unistd.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QuelvixResources.h"
#include "app_Quelvix.h"
#include "main_window_access.h"
#include "main_window_fixture.h"
#include "records/QXlib_BaseDevAdapter.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "store/JointStore.h"
#include "store/QXlib_StoreAdapter.h"
#include "store/SequenceStore.h"
#include "support/captured_stream.h"
#include "support/modal_dialog_responder.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"


namespace shelltest {

using Access = app_QuelvixTestAccess;
using QXlib::QXlib_Joint;
using QXlib::QXlib_Seq;

const QString kJointBranch = QString::fromUtf8("Schraubfälle");
const QString kSequenceBranch = QString::fromUtf8("Ablaufpläne");

inline QXlib_Joint joint(const std::string& name, int torque = 1000) {
    QXlib_Joint j;
    j.name = name;
    j.unit = 0;
    j.method = 1;
    j.mode = 2;
    j.torque = torque;
    j.tolerance_fun = 2;
    j.tol_lower = 10;
    j.tol_upper = 15;
    return j;
}

// A message box as the user met it, and what the user did with it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QWidget* parent = nullptr;
    QStringList buttons;
    std::vector<QMessageBox::ButtonRole> roles;
    int width = 0;
};

// Answers the next modal message boxes: records each, then lets `act` close it.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(std::function<void(QMessageBox&)> act) : act_(std::move(act)) {
        connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::poll);
        timer_.start(10);
    }
    const std::vector<SeenBox>& boxes() const { return boxes_; }

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == last_ || !box->isVisible()) {
            return;
        }
        last_ = box;
        SeenBox seen;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.format = box->textFormat();
        seen.parent = box->parentWidget();
        seen.width = box->width();
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
            seen.roles.push_back(box->buttonRole(button));
        }
        boxes_.push_back(seen);
        act_(*box);
    }

    std::function<void(QMessageBox&)> act_;
    QTimer timer_;
    QMessageBox* last_ = nullptr;
    std::vector<SeenBox> boxes_;
};

inline QAbstractButton* buttonWithText(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

class WiringTest : public MainWindowFixture {
protected:
    QString folder() const { return QString::fromStdString(dir.path()); }

    dlg_FastenerSettingCreation& editor() { return Access::jointEditor(*window); }
    mdl_FastenerSettings& joints() { return Access::joints(*window); }
    mdl_Sequences& sequences() { return Access::sequences(*window); }
    mdl_StartTabDbView& startTab() { return Access::startTabDb(*window); }

    // The joint settings as the editor hands them over when the user accepts it.
    int create(const std::string& name, int torque = 1000) {
        QXlib_Joint j = joint(name, torque);
        emit editor().fastenerSettingCreated(j);
        return j.get_StoreAdapter().id;
    }

    // Names in column 1 of a table model, row by row.
    static QStringList names(const QAbstractItemModel& model) {
        QStringList list;
        for (int row = 0; row < model.rowCount(); ++row) {
            list << model.index(row, 1).data().toString();
        }
        return list;
    }
    // Texts of the rows under a top-level branch of the start tab's database tree.
    QStringList branchRows(const QString& title) {
        QStringList rows;
        const QAbstractItemModel* model = widget<QTreeView>("tre_SequencesAndFastenersInDB")->model();
        for (int b = 0; b < model->rowCount(); ++b) {
            const QModelIndex branch = model->index(b, 0);
            if (branch.data().toString() != title) {
                continue;
            }
            for (int row = 0; row < model->rowCount(branch); ++row) {
                QStringList cells;
                for (int column = 0; column < model->columnCount(branch); ++column) {
                    cells << model->index(row, column, branch).data().toString();
                }
                rows << cells.join('|');
            }
        }
        return rows;
    }
    static bool anyContains(const QStringList& rows, const QString& text) {
        for (const QString& row : rows) {
            if (row.split('|').contains(text)) {
                return true;
            }
        }
        return false;
    }
    // Undeleted joint settings in the database, by name.
    static std::map<std::string, int> storedJoints() {
        std::map<std::string, int> stored;
        for (const QXlib::QXlib_StoreAdapter& identity : QXlib::SelectAllJoints()) {
            stored[QXlib::LoadJoint(identity).name] = identity.id;
        }
        return stored;
    }
};

}  // namespace shelltest
