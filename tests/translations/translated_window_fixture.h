#pragma once
// The real main window (offscreen) on a SQLite file of its own, switched to one of the completed
// languages the way a user switches: the program settings opened from the tool bar, the flag
// of the language pressed, Übernehmen. A test runs once per completed language.
//
// Texts the window shows are looked up in the running translation, as the window's code looks
// them up; nothing here is typed in another language than German.

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <sqlite3.h>

#include <ostream>
#include <string>
#include <vector>

#include "Connection.h"
#include "app/shell/main_window_access.h"
#include "app/shell/main_window_fixture.h"
#include "completed_languages.h"
#include "dlg_QuelvixSettings.h"
#include "language_choice.h"
#include "store/StoreState.h"
#include "support/qt_print.h"

namespace translatedwindow {

using Access = app_QuelvixTestAccess;
using translations::CompletedLanguage;

// Only a hang guard: every wait ends as soon as its condition holds.
constexpr int kHangGuardMs = 60000;

// The text the window's code gets for a German source text in the running language.
inline QString translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

// The lines of a file the window wrote (ISO 8859-1), without the empty end.
inline QStringList fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no file " << path.toStdString();
        return {};
    }
    return QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The cells of a CSV line as the window writes it: ";" after every cell, a cell holding ';',
// '"' or a line break quoted with '"' doubled inside.
inline QStringList csvCells(const QString& line) {
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';') {
            cells << cell;
            cell.clear();
        } else {
            cell += c;
        }
    }
    if (!cell.isEmpty()) {
        cells << cell;
    }
    return cells;
}

// What the user does in the file dialog: types the path and presses the dialog's button.
inline void chooseFile(QDialog& dialog, const QString& path) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    ASSERT_NE(files, nullptr) << dialog.windowTitle().toStdString();
    auto* nameEdit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nameEdit, nullptr);
    nameEdit->setText(path);
    dialog.accept();
}

inline std::string languageName(const ::testing::TestParamInfo<CompletedLanguage>& info) {
    return info.param.code;
}

class TranslatedWindow : public FreshStoreWindowFixture,
                         public ::testing::WithParamInterface<CompletedLanguage> {
protected:
    const CompletedLanguage& language() const { return GetParam(); }
    bool isPolish() const { return std::string(language().code) == "pl"; }

    // Shows the window and makes it the active one, as the program's start leaves it.
    void showWindow() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), kHangGuardMs));
    }

    // The program settings opened with their tool button, the language's flag pressed and
    // Übernehmen: the window switches, shows no box and stores the language.
    void switchLanguage(int index) {
        std::vector<testsupport::ModalDialogResponder::Box> boxes;
        ASSERT_FALSE(chooseProgramLanguage(*window, index, &boxes).isEmpty());
        EXPECT_TRUE(boxes.empty());
        showWindow();
    }
    void switchToLanguage() {
        ASSERT_NO_FATAL_FAILURE(switchLanguage(language().index));
        EXPECT_EQ(storedSettings()["lang"].value, language().code);
    }

    // The window on a database that holds joint settings, sequences and measured results:
    // `results` (1 OK, 2 not OK) each with a joint setting and a sequence of its own, written
    // into the file and read by a fresh start of the window.
    void restartWithResults(const std::vector<int>& results) {
        closeWindow();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open("quelvix4.db", &db), SQLITE_OK);
        auto run = [db](char* sql) {
            char* error = nullptr;
            EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK)
                << sql << ": " << (error ? error : "");
            sqlite3_free(error);
            sqlite3_free(sql);
        };
        int n = 0;
        for (int result : results) {
            ++n;
            run(sqlite3_mprintf("insert into sequence (name) values ('Sequence %d')", n));
            const sqlite3_int64 sequence = sqlite3_last_insert_rowid(db);
            run(sqlite3_mprintf(
                "insert into joint_setting (unit, method, tolerance_fun, torque, angle, tol_lower, "
                "tol_upper, "
                "attention, extension, name, memid, mode, is_direct) values (0, 1, 1, 50, 0, 5, 5, 0, 0, "
                "'Joint %d', 0, 2, 0)",
                n));
            const sqlite3_int64 joint = sqlite3_last_insert_rowid(db);
            run(sqlite3_mprintf(
                "insert into sequence_joints (sequence, _order, joint) values (%lld, 0, %lld)",
                static_cast<long long>(sequence), static_cast<long long>(joint)));
            run(
                sqlite3_mprintf("insert into joint_data (serno, time, max_torque, max_angle, sequence_id, "
                                "settings_id, result) values (12, %d, 50000, 0, %lld, %lld, %d)",
                                1712138400 + 60 * n, static_cast<long long>(sequence),
                                static_cast<long long>(joint), result));
        }
        sqlite3_close(db);
        openWindow();
    }

    // The window closed and started again on a new database in the folder `name` below the
    // test's folder, which becomes the working folder, as a user starts the program elsewhere.
    void restartInFolder(const char* name) {
        closeWindow();
        dbdisconnect_nothrow("");
        QXlib::ResetStoreState();
        const std::string path = dir.path() + "/" + name;
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path)));
        ASSERT_EQ(chdir(path.c_str()), 0);
        openWindow();
    }

    // The menu a right click into the view opens, left open and shown.
    QMenu* openMenu(const char* view) {
        auto* area = widget<QAbstractScrollArea>(view);
        const QPoint at(12, 14);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, area->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(area->viewport(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr) << view;
        if (menu != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(menu, kHangGuardMs)) << view;
        }
        return menu;
    }
    // The entry of that text in the menu or one of its sub-menus; null when there is none.
    static QAction* entry(QMenu& menu, const QString& text) {
        for (QAction* action : menu.actions()) {
            if (action->text() == text) {
                return action;
            }
            if (action->menu() != nullptr) {
                if (QAction* inner = entry(*action->menu(), text)) {
                    return inner;
                }
            }
        }
        return nullptr;
    }
    // A mouse click on an entry of the open menu.
    static void click(QMenu& menu, QAction* action) {
        ASSERT_NE(action, nullptr);
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(action).center());
    }
    // Opens the view's menu and chooses the plain entry of that German source text, in the
    // running language. A file dialog the entry opens gets `path`, any other dialog is
    // cancelled; the boxes the entry shows are answered and returned.
    std::vector<testsupport::ModalDialogResponder::Box> choose(const char* view, const char* source,
                                                               const QString& path = QString(),
                                                               std::vector<QString>* dialogs = nullptr) {
        testsupport::ModalDialogResponder responder([path](QDialog& dialog) {
            if (qobject_cast<QFileDialog*>(&dialog) != nullptr) {
                chooseFile(dialog, path);
            } else {
                dialog.reject();
            }
        });
        QMenu* menu = openMenu(view);
        if (menu == nullptr) {
            return {};
        }
        const QString text = translated("app_Quelvix", source);
        QAction* action = entry(*menu, text);
        EXPECT_NE(action, nullptr) << view << ": no entry " << text.toStdString();
        if (action != nullptr) {
            EXPECT_FALSE(action->isCheckable()) << text.toStdString();
            if (menu->actions().contains(action)) {
                click(*menu, action);
            } else {
                // An entry of a sub-menu.
                menu->close();
                action->trigger();
            }
        }
        if (menu->isVisible()) {
            menu->close();
        }
        if (dialogs != nullptr) {
            *dialogs = responder.dialogTitles();
        }
        return responder.boxes();
    }

    // The texts of a results-model column in the rows the results table shows, sorted.
    QStringList shownResults(int column) {
        QStringList texts;
        auto* proxy = qobject_cast<QAbstractProxyModel*>(widget<QTableView>("tbl_FastenerDataView")->model());
        if (proxy == nullptr) {
            ADD_FAILURE() << "the results table shows no proxy";
            return texts;
        }
        for (int row = 0; row < proxy->rowCount(); ++row) {
            const int source = proxy->mapToSource(proxy->index(row, 0)).row();
            texts << Access::results(*window).index(source, column).data().toString();
        }
        texts.sort();
        return texts;
    }
};

}  // namespace translatedwindow
