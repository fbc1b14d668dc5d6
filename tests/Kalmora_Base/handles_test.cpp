/*
 * Tests the intrusive reference-counted Handle template over Counted, which bumps an outside
 * counter in its destructor so each test can see exactly when and how often the object is deleted.
 * The first group checks counting through copies, assignment, self-assignment, null assignment,
 * comparison, the never-delete flag and concurrent copying. The second group uses death tests:
 * each Access entry overwrites the object's _magic word and then runs one handle operation, and
 * the expected output is the assertion report that report() builds from a header position and the
 * operand text. The #error guard stops the build of the NDEBUG-expecting copy of these cases when
 * NDEBUG is not really defined.
 */
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "counted.h"
#include "death_regex.h"

// The release-build copy of these cases must really be built as release builds are.
#if defined(KLQ_EXPECT_NDEBUG) && !defined(NDEBUG)
#error "the NDEBUG build of the assertion reports is built without NDEBUG"
#endif

namespace {

// Traces the count through nesting: 0 after new, 1 with first, 2 through the copy constructor, 3
// through copy assignment into an empty handle, back to 1 when the inner scope ends, and one
// deletion when first goes away.
TEST(Handle, CountsItsHolders) {
    int deletions = 0;
    Counted* object = new Counted(&deletions);
    // A freshly created object has no holders; the first handle, not the constructor, takes the
    // first reference.
    EXPECT_EQ(object->reference_count(), 0u);
    {
        Handle<Counted> first(object);
        EXPECT_EQ(object->reference_count(), 1u);
        {
            Handle<Counted> second(first);
            EXPECT_EQ(object->reference_count(), 2u);
            Handle<Counted> third;
            third = second;
            EXPECT_EQ(object->reference_count(), 3u);
        }
        EXPECT_EQ(object->reference_count(), 1u);
        EXPECT_EQ(deletions, 0);
    }
    EXPECT_EQ(deletions, 1);
}

// Assigning a handle to itself through a reference must not drop the only reference before taking
// it again, or the object would be deleted and the handle left pointing at freed memory.
TEST(Handle, SelfAssignmentKeepsTheObject) {
    int deletions = 0;
    Handle<Counted> handle(new Counted(&deletions));
    Handle<Counted>& same = handle;
    handle = same;
    EXPECT_EQ(handle->reference_count(), 1u);
    EXPECT_EQ(deletions, 0);
}

TEST(Handle, AssigningNullDeletesTheLastHolderOnce) {
    int deletions = 0;
    Handle<Counted> handle(new Counted(&deletions));
    handle = Handle<Counted>();
    EXPECT_EQ(deletions, 1);
    // A null handle is false both through the bool conversion and through operator!.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(!handle);
    // Assigning null to a handle that is already null deletes nothing more, so the count of
    // deletions stays at 1.
    handle = Handle<Counted>();
    EXPECT_EQ(deletions, 1);
}

// slot held the only reference to the first object, so replacing it deletes that object, while b's
// object ends with two holders, b and slot.
TEST(Handle, AssignmentTakesTheNewObjectAndReleasesTheOld) {
    int deleted_a = 0, deleted_b = 0;
    Handle<Counted> slot(new Counted(&deleted_a));
    Handle<Counted> b(new Counted(&deleted_b));
    slot = b;
    EXPECT_EQ(deleted_a, 1);
    EXPECT_EQ(deleted_b, 0);
    EXPECT_EQ(b->reference_count(), 2u);
    EXPECT_TRUE(slot == b);
}

// Equality compares the held objects, not the handles: copies are equal, distinct objects are not,
// two null handles are equal, and null differs from a non-null handle in either order.
TEST(Handle, ComparesByObject) {
    Handle<Counted> a(new Counted), b(new Counted);
    Handle<Counted> a2(a);
    Handle<Counted> null1, null2;
    EXPECT_TRUE(a == a2);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(null1 == null2);
    EXPECT_FALSE(null1 == a);
    EXPECT_FALSE(a == null1);
}

// With the never-delete flag, the last handle going away brings the count to 0 without deleting
// and leaves the magic word intact, so the test deletes the object itself at the end.
TEST(Handle, NeverDeleteFlagKeepsTheObject) {
    int deletions = 0;
    Counted* object = new Counted(&deletions);
    object->set_never_delete(true);
    { Handle<Counted> handle(object); }
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(object->_magic, KLQ_HANDLE_MAGIC);
    EXPECT_EQ(object->reference_count(), 0u);
    delete object;
    EXPECT_EQ(deletions, 1);
}

TEST(Handle, DroppingAtCountZeroLeavesTheObjectAlone) {
    int deletions = 0;
    // On the heap: the compiler cannot see that the count of 0 keeps the delete from running.
    auto object = std::make_unique<Counted>(&deletions);
    // Dropping a reference at count 0 neither wraps the count nor deletes the object; the
    // unique_ptr then deletes it once at the end of the test.
    object->drop_reference();
    EXPECT_EQ(object->reference_count(), 0u);
    EXPECT_EQ(deletions, 0);
}

// Four threads each copy-construct and copy-assign the shared handle 50000 times; a lost increment
// or decrement would leave a count other than 1 or delete the object while shared still holds it.
TEST(Handle, CountsStayExactUnderConcurrentCopies) {
    int deletions = 0;
    Handle<Counted> shared(new Counted(&deletions));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&shared] {
            for (int i = 0; i < 50000; ++i) {
                Handle<Counted> copy(shared);
                Handle<Counted> other;
                other = copy;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(shared->reference_count(), 1u);
    EXPECT_EQ(deletions, 0);
}

// ---------------------------------------------------------------------------------------
// A handle to an object whose magic word is overwritten stops the program with the report
// of the access that found it.

std::string report(int line, const std::string& operand) {
    // For example, header position 104 and operand "this" give the pattern for
    // "./Misc/Handles:104: " followed by anything and then "Assertion `(((void*)(this)) == NULL)
    // || (this)->_magic==KLQ_HANDLE_MAGIC' failed", with regex metacharacters escaped.
    const std::string expression =
        "(((void*)(" + operand + ")) == NULL) || (" + operand + ")->_magic==KLQ_HANDLE_MAGIC";
    return regex_escape("./Misc/Handles:" + std::to_string(line) + ": ") + ".*Assertion `" +
           regex_escape(expression) + "' failed";
}

// Returns the object it corrupts so it can be used inside an expression, as the from_pointer case
// does with a fresh object.
Counted* corrupted(Counted* object) {
    object->_magic = 0x12345678;
    return object;
}

// One death case: the name the test instance is reported under, the header position and operand
// text expected in the report, and the code that must stop the program.
struct Access {
    const char* operation;
    int line;
    const char* operand;
    std::function<void()> run;
};

class CorruptedHandle : public ::testing::TestWithParam<Access> {};

TEST_P(CorruptedHandle, StopsWithTheReportOfThatAccess) {
    const Access& access = GetParam();
    // The threadsafe style re-runs the test binary for the death child instead of forking the
    // current process, which matters because this binary also starts threads in
    // CountsStayExactUnderConcurrentCopies.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(access.run(), report(access.line, access.operand));
}

// The operand is the pointer text the assertion shows: "this" for calls on the object itself,
// "_data" for the handle's own pointer, and "b._data" or "s._data" for the other handle in an
// assignment or comparison.
const Access kAccesses[] = {
    {"take_reference", 104, "this", [] { corrupted(new Counted)->take_reference(); }},
    {"drop_reference", 118, "this",
     [] {
         Counted* object = new Counted;
         object->take_reference();
         corrupted(object)->drop_reference();
     }},
    {"assign_over_corrupted", 185, "_data",
     [] {
         Handle<Counted> held(new Counted), good(new Counted);
         // Here the object on the left is corrupted, so releasing it during assignment is what
         // stops the program; assign_corrupted corrupts the incoming one instead.
         corrupted(held.get());
         held = good;
     }},
    {"assign_corrupted", 186, "b._data",
     [] {
         Handle<Counted> held(new Counted), bad(new Counted);
         corrupted(bad.get());
         held = bad;
     }},
    {"copy", 202, "_data",
     [] {
         Handle<Counted> bad(new Counted);
         corrupted(bad.get());
         Handle<Counted> copy(bad);
     }},
    {"from_pointer", 230, "_data", [] { Handle<Counted> handle(corrupted(new Counted)); }},
    {"destruction", 239, "_data",
     [] {
         Handle<Counted> handle(new Counted);
         corrupted(handle.get());
     }},
    {"compare_left", 248, "_data",
     [] {
         Handle<Counted> bad(new Counted), good(new Counted);
         corrupted(bad.get());
         (void)(bad == good);
     }},
    {"compare_right", 249, "s._data",
     [] {
         Handle<Counted> good(new Counted), bad(new Counted);
         corrupted(bad.get());
         (void)(good == bad);
     }},
    {"truth", 286, "_data",
     [] {
         Handle<Counted> bad(new Counted);
         corrupted(bad.get());
         (void)static_cast<bool>(bad);
     }},
    {"negation", 291, "_data",
     [] {
         Handle<Counted> bad(new Counted);
         corrupted(bad.get());
         (void)!bad;
     }},
    {"member_access", 297, "_data",
     [] {
         Handle<Counted> bad(new Counted);
         corrupted(bad.get());
         bad->value = 1;
     }},
    {"raw_pointer", 305, "_data",
     [] {
         Handle<Counted> bad(new Counted);
         // The pointer is taken before the corruption so that only the second get() meets the
         // overwritten magic word.
         Counted* object = bad.get();
         corrupted(object);
         (void)bad.get();
     }},
};

// The name generator takes the operation text, so each case is reported under its own suffix such
// as Accesses/CorruptedHandle.StopsWithTheReportOfThatAccess/copy.
INSTANTIATE_TEST_SUITE_P(Accesses, CorruptedHandle, ::testing::ValuesIn(kAccesses),
                         [](const ::testing::TestParamInfo<Access>& info) { return info.param.operation; });

// A unit of the wrench library reports the header by a path relative to its own folder, so the
// expected prefix is "../Kalmora_Base/src/Misc/Handles" rather than the "./Misc/Handles" of this
// file's own accesses.
TEST(CorruptedHandleDeath, WrenchLibraryUnitsNameTheHeaderFromTheirFolder) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(access_corrupt_handle_from_wrench_library(),
                 regex_escape("../Kalmora_Base/src/Misc/Handles:297: ") + ".*Assertion `" +
                     regex_escape("(((void*)(_data)) == NULL) || (_data)->_magic==KLQ_HANDLE_MAGIC") +
                     "' failed");
}

// Takes KLQ_HANDLE_COUNT_LIMIT references and then one more; that extra call must stop on the
// limit assertion instead of letting the 24-bit count wrap around to 0.
TEST(CountLimitDeath, TheTwentyFourBitCountDoesNotWrap) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Counted* object = new Counted;
            for (unsigned i = 0; i < KLQ_HANDLE_COUNT_LIMIT; ++i) object->take_reference();
            object->take_reference();
        },
        regex_escape("./Misc/Handles:104: ") + ".*Assertion `" +
            regex_escape("(this)->count < KLQ_HANDLE_COUNT_LIMIT") + "' failed");
}

}  // namespace
