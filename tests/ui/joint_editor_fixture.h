// The joint setting editor on a store opened on a real SQLite file, with the range table of a
// real registered state machine, and the helpers its tests share: widgets by name, runs of the
// window with a watchdog, accepting outside a run, the rows of the joint table.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../qxlib/store/opened_store.h"
#include "editors/dlg_FastenerSettingCreation.h"
#include "models/mdl_FastenerSettings.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_error.h"
#include "support/captured_stream.h"
#include "support/modal_dialog_responder.h"

namespace jointeditortest {

using QXlib::QXlib_Joint;
using testsupport::ModalDialogResponder;

inline const QString kNm = QString::fromUtf8("N·m");

class JointEditor : public storetest::OpenedStore {
protected:
    void SetUp() override {
        OpenedStore::SetUp();
        editor = std::make_unique<dlg_FastenerSettingCreation>();
        editor->deviceTorqueRanges = machine.get_TypeRanges(false);
        editor->setDefaultTolerances(10, 5, 20, 15);
        QObject::connect(editor.get(), &dlg_FastenerSettingCreation::fastenerSettingCreated,
                         [this](QXlib_Joint& j) { created.push_back(j); });
        QObject::connect(editor.get(), &dlg_FastenerSettingCreation::fastenerSettingEdited,
                         [this](QXlib_Joint& j) { edited.push_back(j); });
        QObject::connect(editor.get(), &dlg_FastenerSettingCreation::qxlibErrorOccured,
                         [this](QXlib_error e) { errors.push_back(e); });
    }
    void TearDown() override { editor.reset(); }

    // The editor's joint-settings model, connected as the main window connects it.
    mdl_FastenerSettings& model() {
        if (!joints) {
            joints = std::make_unique<mdl_FastenerSettings>();
            QObject::connect(editor.get(), &dlg_FastenerSettingCreation::fastenerSettingCreated, joints.get(),
                             QOverload<QXlib::QXlib_Joint&>::of(&mdl_FastenerSettings::AddFastenerSetting));
            QObject::connect(editor.get(), &dlg_FastenerSettingCreation::fastenerSettingEdited, joints.get(),
                             &mdl_FastenerSettings::updateFastenerSetting);
        }
        return *joints;
    }

    template <typename T>
    T* w(const char* name) {
        T* widget = editor->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr)
            ADD_FAILURE() << "no widget " << name;
        return widget;
    }
    QComboBox* combo(const char* name) { return w<QComboBox>(name); }
    QDoubleSpinBox* dspn(const char* name) { return w<QDoubleSpinBox>(name); }
    QString currentText(const char* name) { return combo(name)->currentText(); }
    QString page() { return w<QStackedWidget>("stk_DevicePages")->currentWidget()->objectName(); }

    // Runs the window; `actions` runs inside it once the loop has started.
    int run(const std::function<void()>& actions) {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            ADD_FAILURE() << "the editor did not end";
            editor->close();
            // Ends the run even when the close did not.
            emit editor->aboutToClose();
        });
        watchdog.start(30000);
        QTimer::singleShot(0, editor.get(), actions);
        return editor->exec();
    }
    void click(const char* button) { QTest::mouseClick(w<QPushButton>(button), Qt::LeftButton); }

    void chooseDevice(const QString& device, const QString& size = QString()) {
        combo("cmb_DeviceType")->setCurrentText(device);
        if (!size.isEmpty())
            combo("cmb_WrenchSize")->setCurrentText(size);
    }
    // Accepts the form with "Ok und Copy" outside a run: the joint emitted (a default joint
    // when none was).
    QXlib_Joint acceptKeepingForm() {
        const size_t before = created.size();
        w<QPushButton>("btn_OkAndCopy")->click();
        if (created.size() != before + 1) {
            ADD_FAILURE() << "no joint emitted";
            return QXlib_Joint();
        }
        return created.back();
    }
    std::vector<std::string> rows(const std::string& columns) {
        return raw->rows("select " + columns + " from joint_setting order by id");
    }

    std::unique_ptr<dlg_FastenerSettingCreation> editor;
    std::unique_ptr<mdl_FastenerSettings> joints;
    std::vector<QXlib_Joint> created;
    std::vector<QXlib_Joint> edited;
    std::vector<QXlib_error> errors;
};

inline QXlib_Joint jointOf(int typeCode, int family, int deviceType) {
    QXlib_Joint j;
    j.name = "Last";
    j.set_TypeCode(typeCode);
    j.set_ModelFamily(family);
    j.set_DeviceType(deviceType);
    j.method = 1;
    j.mode = 2;
    j.torque = 5000;
    return j;
}

}  // namespace jointeditortest
