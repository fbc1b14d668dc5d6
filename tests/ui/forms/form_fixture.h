#pragma once
// The main window form built into a FormHarness, with the warning guard watching from before
// setupUi until the window is gone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTabBar>
#include <QTest>

#include <vector>

#include "QuelvixResources.h"
#include "support/form_harness.h"
#include "support/form_warning_guard.h"
#include "support/main_window_objects.h"
#include "main_window_form_calls.h"
#include "support/qt_print.h"
#include "ui_MainWindow.h"

class MainWindowFormTest : public ::testing::Test {
protected:
    MainWindowFormTest() {
        // Fonts in the form name only what they change and take the rest from the parent,
        // also below widgets with a style sheet; Qt does that only with this attribute, which
        // the program sets before it builds its window.
        QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
        initQuelvixResources();
        setupMainWindowForm(ui, &window);
    }

    template <typename T = QObject>
    T* find(const char* name) {
        T* object = window.findChild<T*>(QString::fromLatin1(name));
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
        return QTest::qWaitFor([&] { return window.calls(name) >= count; }, 2000);
    }

    testsupport::FormWarningGuard warnings;
    testsupport::FormHarness window;
    Ui_MainWindow ui;
};

// The names in a table, as a set.
inline QSet<QString> namesOf(const std::vector<testsupport::FormObject>& table) {
    QSet<QString> names;
    for (const auto& object : table) {
        names.insert(QString::fromLatin1(object.name));
    }
    return names;
}

// The named objects at and under root, leaving out Qt's own inner objects ("qt_..." names, a
// tab bar with its scroll buttons, the main window's own layout).
inline void collectNamedObjects(const QObject* object, QSet<QString>& names) {
    if (qobject_cast<const QTabBar*>(object) != nullptr || object->inherits("QMainWindowLayout")) {
        return;
    }
    const QString name = object->objectName();
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
        names.insert(name);
    }
    for (const QObject* child : object->children()) {
        collectNamedObjects(child, names);
    }
}

inline QSet<QString> namedObjectsUnder(const QObject* root) {
    QSet<QString> names;
    collectNamedObjects(root, names);
    return names;
}

inline std::ostream& operator<<(std::ostream& out, const QSet<QString>& names) {
    QStringList sorted = names.values();
    sorted.sort();
    return out << sorted.join(QLatin1String(", ")).toStdString();
}

// Names found against names expected, reported as the two differences.
inline void expectSameNames(const QSet<QString>& found, const QSet<QString>& expected, const QString& where) {
    EXPECT_TRUE((found - expected).isEmpty()) << where << ": unexpected " << (found - expected);
    EXPECT_TRUE((expected - found).isEmpty()) << where << ": missing " << (expected - found);
}
