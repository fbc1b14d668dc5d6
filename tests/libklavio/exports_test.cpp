// What the shared library offers the main program: the store interface and the in-memory
// store, and nothing of its internal parts.

#include <gtest/gtest.h>

#include <QMetaMethod>

#include <dlfcn.h>

#include <memory>

#include "InMemProfilesPersistance.h"

namespace {

using VirtualKeyboard::InMemProfilesPersistance;
using VirtualKeyboard::ProfilesPersistanceInterface;
using VirtualKeyboard::TransferProfileInfo;

// A host connects to the interface's signals by member-function pointer and calls its
// operations through the base class.
TEST(SharedLibrary, InterfaceAndInMemoryStoreAreUsable) {
    InMemProfilesPersistance inMem;
    ProfilesPersistanceInterface& store = inMem;
    QVariant storedId;
    QObject::connect(&store, &ProfilesPersistanceInterface::newProfileStored,
                     [&storedId](const TransferProfileInfo& p) { storedId = p.id; });
    store.storeProfile(TransferProfileInfo{QVariant(), QStringLiteral("host"), {}, {}, {}});
    EXPECT_EQ(storedId, QVariant(104));
    EXPECT_TRUE(store.inherits("VirtualKeyboard::ProfilesPersistanceInterface"));
}

// Signals of the interface in meta-object order, as a host's store relies on.
TEST(SharedLibrary, InterfaceSignalsInOrder) {
    const QMetaObject& meta = ProfilesPersistanceInterface::staticMetaObject;
    const char* expected[] = {
        "profiles(TransferProfileInfoList)",
        "newProfileStored(TransferProfileInfo)",
        "profileUpdated(TransferProfileInfo)",
        "profileDeleted(TransferProfileInfo)",
        "operationFailed(QString)",
    };
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), 5);
    for (int i = 0; i < 5; ++i) {
        const QMetaMethod m = meta.method(meta.methodOffset() + i);
        EXPECT_EQ(m.methodType(), QMetaMethod::Signal);
        EXPECT_EQ(m.methodSignature().toStdString(), expected[i]);
    }
}

struct Closer {
    void operator()(void* handle) const { dlclose(handle); }
};

TEST(SharedLibrary, ExportsOnlyTheMarkedClasses) {
    std::unique_ptr<void, Closer> lib(dlopen(KLAVIO_LIBRARY, RTLD_NOW | RTLD_LOCAL));
    ASSERT_TRUE(lib) << dlerror();
    const struct {
        const char* symbol;
        bool exported;
    } cases[] = {
        {"_ZN15VirtualKeyboard24InMemProfilesPersistanceC1EP7QObject", true},
        {"_ZN15VirtualKeyboard28ProfilesPersistanceInterface16staticMetaObjectE", true},
        {"_ZN15VirtualKeyboard28ProfilesPersistanceInterface8profilesERKSt6vectorINS_"
         "19TransferProfileInfoESaIS2_EE",
         true},
        {"_ZN15VirtualKeyboard13formatPreviewERKNS_10WrenchDataERK7QString", false},
        {"_ZN10WinHelpers12sendToWindowERKN15VirtualKeyboard10WrenchDataERK7QStringyy", false},
    };
    for (const auto& c : cases) EXPECT_EQ(dlsym(lib.get(), c.symbol) != nullptr, c.exported) << c.symbol;
}

}  // namespace
