// A host program of the library: it sees the public header only and links libklavio.so only.
// It brings its own store, connects by member-function pointer and runs the dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMetaMethod>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <string>
#include <vector>

#include "VirtualKeyboardDialog.h"

namespace {

using VirtualKeyboard::Dialog;
using VirtualKeyboard::ProfilesPersistanceInterface;
using VirtualKeyboard::TransferProfileInfo;
using VirtualKeyboard::TransferProfileInfoList;

// The host's store: a fixed list, every command answered at once.
class HostStore : public ProfilesPersistanceInterface {
public:
    // Counts profile requests, so the test can check that the dialog asks exactly once during
    // start().
    int requests = 0;
    // Answers inside the call with a single profile, id 1. The emitted list reaches the dialog and
    // the test's own connection alike.
    void requestProfiles() override {
        ++requests;
        emit profiles({TransferProfileInfo{1, QStringLiteral("Host"), QStringLiteral("Editor"),
                                           QStringLiteral("editor"), QStringLiteral("%t*n")}});
    }
    void storeProfile(const TransferProfileInfo& p) override { emit newProfileStored(p); }
    void updateProfile(const TransferProfileInfo& p) override { emit profileUpdated(p); }
    // Copy and delete are refused through operationFailed instead of being left unanswered.
    void copyProfile(const QVariant&) override { emit operationFailed(QStringLiteral("no copies")); }
    void deleteProfile(const QVariant&) override { emit operationFailed(QStringLiteral("no deletions")); }
};

// The dialog lives in an inner scope, and relayed is still empty right after start(). Between that
// check and the end of the scope only the dialog's destruction happens, so that destruction is
// what emits transferActivated(false).
TEST(PublicApi, HostStoreAndDialogRun) {
    QWidget mainWindow;
    HostStore store;
    std::vector<std::size_t> delivered;
    QObject::connect(&store, &ProfilesPersistanceInterface::profiles,
                     [&](const TransferProfileInfoList& list) { delivered.push_back(list.size()); });
    std::vector<bool> relayed;
    {
        Dialog dialog(&mainWindow, store);
        QObject::connect(&dialog, &Dialog::transferActivated, [&](bool on) { relayed.push_back(on); });
        // If start() runs a modal loop, this timer closes the active modal widget after 300 ms so
        // start() can return. When no widget is modal it does nothing.
        QTimer::singleShot(300, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        dialog.start();
        EXPECT_EQ(store.requests, 1);
        EXPECT_EQ(delivered, (std::vector<std::size_t>{1}));
        EXPECT_TRUE(relayed.empty());
    }
    EXPECT_EQ(relayed, (std::vector<bool>{false}));
}

// Only the meta-methods past methodOffset, the ones Dialog itself declares, are checked. There
// must be exactly three, in this order, so adding, removing or reordering a signal or slot in the
// public header fails here.
TEST(PublicApi, DialogMethodsInOrder) {
    const QMetaObject& meta = Dialog::staticMetaObject;
    const struct {
        const char* signature;
        QMetaMethod::MethodType type;
    } expected[] = {
        {"transferActivated(bool)", QMetaMethod::Signal},
        {"transferActivationStatus(bool)", QMetaMethod::Slot},
        {"wrenchDataReceived(WrenchData)", QMetaMethod::Slot},
    };
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), 3);
    for (int i = 0; i < 3; ++i) {
        const QMetaMethod m = meta.method(meta.methodOffset() + i);
        EXPECT_EQ(m.methodSignature().toStdString(), expected[i].signature) << i;
        EXPECT_EQ(m.methodType(), expected[i].type) << i;
    }
}

// The dynamic symbol table names the dialog and none of the library's inner classes.
TEST(PublicApi, InnerClassesAreNotExported) {
    // -D lists dynamic symbols, --defined-only drops imported ones, and -C demangles them so
    // qualified names can be searched as plain text. The macro KLAVIO_LIBRARY supplies the
    // library's path.
    const std::string command = std::string("nm -D --defined-only -C '") + KLAVIO_LIBRARY + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string symbols;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) symbols.append(buffer, n);
    // pclose gives nm's exit status. A failed run stops the test here instead of leaving empty
    // text that would pass the absence checks below.
    ASSERT_EQ(pclose(pipe), 0) << command;
    EXPECT_NE(symbols.find("VirtualKeyboard::Dialog::start()"), std::string::npos);
    EXPECT_NE(symbols.find("VirtualKeyboard::Dialog::staticMetaObject"), std::string::npos);
    // The search is by substring, so any symbol containing an inner name, even as part of a longer
    // name, counts as exported.
    EXPECT_NE(symbols.find("VirtualKeyboard::InMemProfilesPersistance::"), std::string::npos);
    for (const char* inner :
         {"VirtualKeyboard::View", "VirtualKeyboard::ProfilesManager", "VirtualKeyboard::ProcessExplorer",
          "VirtualKeyboard::DialogPrivate", "SwitchButton", "VirtualKeyboard::formatPreview", "WinHelpers::"})
        EXPECT_EQ(symbols.find(inner), std::string::npos) << inner;
}

}  // namespace
