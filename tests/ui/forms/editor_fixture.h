#pragma once
// One editor form built into its harness window, with the warning guard watching from before
// setupUi until the window is gone, and the helpers both editor form tests use.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMetaMethod>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include <ostream>
#include <vector>

#include "QuelvixResources.h"
#include "support/editor_form_harness.h"
#include "support/editor_form_objects.h"
#include "support/form_warning_guard.h"
#include "support/qt_print.h"

template <typename Harness, typename Form>
class EditorFormTest : public ::testing::Test {
protected:
    EditorFormTest() {
        initQuelvixResources();
        ui.setupUi(&window);
    }

    template <typename T = QObject>
    T* find(const char* name) {
        T* object = window.template findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(object, nullptr) << name;
        return object;
    }

    // Shows the window and makes it the active one, so its shortcuts take keys.
    void showActive() {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Waits for the slot's calls to reach count (a shortcut clicks its button after a short
    // animation).
    bool waitForCalls(const char* slot, int count) {
        const QString name = QString::fromLatin1(slot);
        return QTest::qWaitFor([&] { return window.calls(name) >= count; }, 5000);
    }

    testsupport::FormWarningGuard warnings;
    Harness window;
    Form ui;
};

inline QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The named objects at and under root, leaving out Qt's own inner objects ("qt_..." names).
// Only widgets when widgetsOnly is set.
inline void collectNamedObjects(const QObject* object, bool widgetsOnly, QSet<QString>& names) {
    if (object->inherits("QMainWindowLayout")) {
        return;
    }
    const QString name = object->objectName();
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) &&
        (!widgetsOnly || object->isWidgetType())) {
        names.insert(name);
    }
    for (const QObject* child : object->children()) {
        collectNamedObjects(child, widgetsOnly, names);
    }
}

inline QSet<QString> namedObjectsUnder(const QObject* root, bool widgetsOnly) {
    QSet<QString> names;
    collectNamedObjects(root, widgetsOnly, names);
    return names;
}

inline QSet<QString> namesOf(const std::vector<testsupport::FormObject>& table) {
    QSet<QString> names;
    for (const auto& object : table) {
        names.insert(QString::fromLatin1(object.name));
    }
    return names;
}

inline std::ostream& operator<<(std::ostream& out, const QSet<QString>& names) {
    QStringList sorted = names.values();
    sorted.sort();
    return out << sorted.join(QLatin1String(", ")).toStdString();
}

inline void expectSameNames(const QSet<QString>& found, const QSet<QString>& expected, const QString& where) {
    EXPECT_TRUE((found - expected).isEmpty()) << where << ": unexpected " << (found - expected);
    EXPECT_TRUE((expected - found).isEmpty()) << where << ": missing " << (expected - found);
}

// A signal of a form widget and the slot of the harness it should reach.
struct SlotRow {
    const char* object;
    const char* signal;  // normalized signature
    QVariant argument;   // invalid: the signal has none
};

// Emits the row's signal on its object with the row's argument.
inline bool emitSignal(QObject* object, const SlotRow& row) {
    const int index = object->metaObject()->indexOfSignal(row.signal);
    if (index < 0) {
        return false;
    }
    const QMetaMethod signal = object->metaObject()->method(index);
    if (!row.argument.isValid()) {
        return signal.invoke(object, Qt::DirectConnection);
    }
    QVariant argument = row.argument;
    return signal.invoke(object, Qt::DirectConnection,
                         QGenericArgument(argument.typeName(), argument.constData()));
}

// "on_<object>_<signal name>"
inline QString slotNameOf(const SlotRow& row) {
    const QString signal = QString::fromLatin1(row.signal);
    return QStringLiteral("on_") + QString::fromLatin1(row.object) + QLatin1Char('_') +
           signal.left(signal.indexOf(QLatin1Char('(')));
}
