// The in-memory profile store, observed through its signals. The carried types are not meta
// types, so the answers are caught by direct connections, as the dialog catches them.

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "InMemProfilesPersistance.h"
#include "qt_helpers.h"

namespace {

using klaviotest::ensureApplication;
using klaviotest::runEventLoop;
using klaviotest::u;

using VirtualKeyboard::InMemProfilesPersistance;
using VirtualKeyboard::TransferProfileInfo;
using VirtualKeyboard::TransferProfileInfoList;

// Every answer of a store, in the order it came, as "signal: id name" lines.
struct Answers {
    // Every signal goes into log in arrival order. Profile lists are also kept whole in lists, so
    // a profiles answer shows up in both.
    explicit Answers(InMemProfilesPersistance& store) {
        QObject::connect(&store, &InMemProfilesPersistance::profiles,
                         [this](const TransferProfileInfoList& list) {
                             lists.push_back(list);
                             log.push_back("profiles");
                         });
        QObject::connect(&store, &InMemProfilesPersistance::newProfileStored,
                         [this](const TransferProfileInfo& p) { log.push_back("stored: " + line(p)); });
        QObject::connect(&store, &InMemProfilesPersistance::profileUpdated,
                         [this](const TransferProfileInfo& p) { log.push_back("updated: " + line(p)); });
        QObject::connect(&store, &InMemProfilesPersistance::profileDeleted,
                         [this](const TransferProfileInfo& p) { log.push_back("deleted: " + line(p)); });
        QObject::connect(&store, &InMemProfilesPersistance::operationFailed,
                         [this](const QString& text) { log.push_back("failed: " + text.toStdString()); });
    }
    // A null id prints as "null"; any other id is read as an int. For example, id 104 with name
    // "mine" gives "104 mine".
    static std::string line(const TransferProfileInfo& p) {
        return (p.id.isNull() ? std::string("null") : std::to_string(p.id.toInt())) + " " +
               p.name.toStdString();
    }
    std::vector<std::string> log;
    std::vector<TransferProfileInfoList> lists;
};

// Turns a list into id-and-name lines, keeping the store's order, for comparing whole lists.
std::vector<std::string> idsAndNames(const TransferProfileInfoList& list) {
    std::vector<std::string> out;
    for (const TransferProfileInfo& p : list) out.push_back(Answers::line(p));
    return out;
}

// The store's whole list, through a request answered from the event loop.
TransferProfileInfoList currentList(InMemProfilesPersistance& store) {
    // A fresh Answers catches only the list from this request. If no answer comes within 1300 ms,
    // an empty list is returned, so the callers' size checks fail instead of reading a missing
    // front().
    Answers answers(store);
    store.requestProfiles();
    runEventLoop(1300);
    EXPECT_EQ(answers.lists.size(), 1u);
    return answers.lists.empty() ? TransferProfileInfoList{} : answers.lists.front();
}

class InMemStore : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }
    InMemProfilesPersistance store;
    // Declared after store, so it is built once the store exists and is connected before any test
    // body runs.
    Answers answers{store};
};

// The answer must not come inside the call or within 800 ms, must come within 2000 ms, and must
// come only once. The samples are listed as 102, 101, 103, not sorted by id.
TEST_F(InMemStore, AnswersARequestOnceFromTheEventLoop) {
    store.requestProfiles();
    EXPECT_TRUE(answers.log.empty()) << "answered inside the call";
    runEventLoop(800);
    EXPECT_TRUE(answers.log.empty()) << "answered before its time";
    runEventLoop(1200);
    ASSERT_EQ(answers.log, std::vector<std::string>{"profiles"});
    const TransferProfileInfoList& list = answers.lists.front();
    EXPECT_EQ(idsAndNames(list), (std::vector<std::string>{"102 Torque Test", "101 default", "103 x"}));
    EXPECT_EQ(list[0].appWindow, u("Notepad++"));
    EXPECT_EQ(list[0].process, u("notepad++.exe"));
    EXPECT_EQ(list[0].formatTemplate, u("Torque %t *n"));
    EXPECT_EQ(list[1].formatTemplate, u("Calibration result*t%r*n\nTorque (%a)*ttarget %tt*tvalue*r%t*n\n"
                                        "Angle*ttarget*r%ta*tvalue*r%t*nt x %tt x %ta x %a x %r x %c"));
    EXPECT_EQ(list[1].formatTemplate.size(), 121);
    EXPECT_EQ(list[2].appWindow, u("x"));
    EXPECT_EQ(list[2].process, u("x"));
    EXPECT_EQ(list[2].formatTemplate, u("xx"));
    runEventLoop(1200);
    EXPECT_EQ(answers.log.size(), 1u) << "answered twice";
}

// A second request made from the loop while the first is pending still yields one profiles signal.
// Afterwards the store has no timer left registered.
TEST_F(InMemStore, SecondRequestBeforeTheAnswerGetsOneAnswer) {
    store.requestProfiles();
    QTimer::singleShot(0, &store, [this] { store.requestProfiles(); });
    runEventLoop(2600);
    EXPECT_EQ(answers.log, std::vector<std::string>{"profiles"});
    EXPECT_TRUE(QAbstractEventDispatcher::instance()->registeredTimers(&store).isEmpty());
}

// storeProfile answers inside the call and assigns 104 and 105, ignoring both the given 7 and the
// null id. New profiles are appended after the three samples, so index 3 is the first one stored.
TEST_F(InMemStore, StoresUnderTheNextIdIgnoringTheGivenOne) {
    store.storeProfile(TransferProfileInfo{7, u("mine"), u("w"), u("p"), u("%t")});
    store.storeProfile(TransferProfileInfo{QVariant(), u("other"), u("w"), u("p"), u("%a")});
    EXPECT_EQ(answers.log, (std::vector<std::string>{"stored: 104 mine", "stored: 105 other"}));
    const TransferProfileInfoList list = currentList(store);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[3].formatTemplate, u("%t"));
}

// With all three samples deleted, the next id is 1, and the next stored profile takes it.
TEST_F(InMemStore, EmptyStoreGivesIdOne) {
    for (int id : {102, 101, 103}) store.deleteProfile(id);
    EXPECT_EQ(store.getNextId(), 1);
    store.storeProfile(TransferProfileInfo{QVariant(), u("first"), {}, {}, {}});
    EXPECT_EQ(answers.log.back(), "stored: 1 first");
}

// A copy gets the next id and the source's name with "_new" appended. Copying the copy 104 appends
// it again, and the template is carried over, as the last list entry shows.
TEST_F(InMemStore, CopiesGetNewIdsAndANewName) {
    store.copyProfile(102);
    store.copyProfile(102);
    store.copyProfile(104);
    EXPECT_EQ(answers.log,
              (std::vector<std::string>{"stored: 104 Torque Test_new", "stored: 105 Torque Test_new",
                                        "stored: 106 Torque Test_new_new"}));
    const TransferProfileInfoList list = currentList(store);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[5].formatTemplate, u("Torque %t *n"));
}

// The delete answer carries the profile as it was, name included. The remaining profiles keep
// their order.
TEST_F(InMemStore, DeleteAnswersWithTheRemovedProfile) {
    store.deleteProfile(101);
    EXPECT_EQ(answers.log, std::vector<std::string>{"deleted: 101 default"});
    EXPECT_EQ(idsAndNames(currentList(store)), (std::vector<std::string>{"102 Torque Test", "103 x"}));
}

// The profile is found by id and every field is replaced, while it keeps its place in the list.
TEST_F(InMemStore, UpdateReplacesTheStoredFields) {
    store.updateProfile(TransferProfileInfo{101, u("renamed"), u("Editor"), u("editor"), u("%c")});
    EXPECT_EQ(answers.log, std::vector<std::string>{"updated: 101 renamed"});
    const TransferProfileInfoList list = currentList(store);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(Answers::line(list[1]), "101 renamed");
    EXPECT_EQ(list[1].appWindow, u("Editor"));
    EXPECT_EQ(list[1].process, u("editor"));
    EXPECT_EQ(list[1].formatTemplate, u("%c"));
}

// The samples are not in id order: after the last one (103) goes, the id after the last
// listed profile (101) would be 102 again, which 102 still holds.
TEST_F(InMemStore, IdsStayUniqueAfterTheLastProfileIsDeleted) {
    // The expected 103 shows the next id is not the last listed id plus one. Id 103 is free again
    // after its deletion, so reusing it keeps ids unique.
    store.deleteProfile(103);
    store.storeProfile(TransferProfileInfo{QVariant(), u("new"), {}, {}, {}});
    EXPECT_EQ(answers.log.back(), "stored: 103 new");
    EXPECT_EQ(idsAndNames(currentList(store)),
              (std::vector<std::string>{"102 Torque Test", "101 default", "103 new"}));
}

// Every request gets one answer, also one for a profile the store does not hold (the dialog
// keeps its buttons disabled until an answer comes).
TEST_F(InMemStore, UnknownOrNullIdsAnswerOperationFailedAndChangeNothing) {
    const struct {
        const char* name;
        std::function<void()> request;
    } cases[] = {
        {"update unknown",
         [&] {
             store.updateProfile(TransferProfileInfo{999, u("u"), {}, {}, {}});
         }},
        {"update null",
         [&] {
             store.updateProfile(TransferProfileInfo{QVariant(), u("u"), {}, {}, {}});
         }},
        {"copy unknown", [&] { store.copyProfile(999); }},
        {"copy null", [&] { store.copyProfile(QVariant()); }},
        {"delete unknown", [&] { store.deleteProfile(999); }},
        {"delete null", [&] { store.deleteProfile(QVariant()); }},
    };
    for (const auto& c : cases) {
        answers.log.clear();
        c.request();
        EXPECT_EQ(answers.log, std::vector<std::string>{"failed: Profile not found"}) << c.name;
    }
    const TransferProfileInfoList list = currentList(store);
    EXPECT_EQ(idsAndNames(list), (std::vector<std::string>{"102 Torque Test", "101 default", "103 x"}));
    EXPECT_EQ(list[0].formatTemplate, u("Torque %t *n"));
}

// Global because a Qt message handler is a plain function pointer and cannot carry state.
std::vector<std::string> debugLines;

void keepDebugLine(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Only debug messages are kept, so other message types do not disturb the exact comparison.
    if (type == QtDebugMsg)
        debugLines.push_back(text.toStdString());
}

// The handler is installed only around the store's construction and destruction, then the previous
// handler is restored. Exactly one debug line must appear in that span.
TEST(InMemStoreConstruction, SaysItKeepsProfilesInMemory) {
    ensureApplication();
    debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepDebugLine);
    { InMemProfilesPersistance store; }
    qInstallMessageHandler(previous);
    EXPECT_EQ(debugLines, std::vector<std::string>{"In-memory profiles persistance"});
}

// Profiles compare by id alone: names, windows, processes and templates may all differ. A null id
// is unequal to id 5.
TEST(TransferProfileInfo, EqualityIsByIdOnly) {
    EXPECT_EQ((TransferProfileInfo{5, u("a"), u("w1"), u("p1"), u("t1")}),
              (TransferProfileInfo{5, u("b"), u("w2"), u("p2"), u("t2")}));
    EXPECT_NE((TransferProfileInfo{5, u("a"), u("w"), u("p"), u("t")}),
              (TransferProfileInfo{6, u("a"), u("w"), u("p"), u("t")}));
    EXPECT_NE((TransferProfileInfo{QVariant(), u("a"), {}, {}, {}}),
              (TransferProfileInfo{5, u("a"), {}, {}, {}}));
}

}  // namespace
