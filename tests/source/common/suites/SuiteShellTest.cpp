/*
 * Checks how failures turn into codes at the suites' boundary and how long a resolved object's
 * storage lives. ErrorCode runs a callable and maps what it throws to a WRErr;
 * ReferenceFromAPIRef, called inside it, throws unless the pointer leads to a live object of the
 * wanted kind. The later tests therefore see a refusal as kWRErr_BadParameter.
 */
#include "source/common/suites/SuiteShell.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "tests/source/common/interfaces/FakeTargets.h"

namespace KIVSpace {
namespace {

WRErr ResolveAsItem(const void* reference) {
  return ErrorCode([&] { ReferenceFromAPIRef<ItemRefTarget>(reference); });
}

TEST(SuiteShellTest, EachKindOfFailureHasItsCode) {
  EXPECT_EQ(ErrorCode([] {}), kWRErr_None);
  EXPECT_EQ(ErrorCode([] { throw Trellis::WRErrException(77); }), 77);
  EXPECT_EQ(ErrorCode([] { throw std::bad_alloc(); }), kWRErr_OutOfMemory);
  EXPECT_EQ(ErrorCode([] { throw std::runtime_error("toolkit"); }), kWRErr_Unimplemented);
  EXPECT_EQ(ErrorCode([] { throw 1; }), kWRErr_Unimplemented);
}

TEST(SuiteShellTest, OnlyALiveObjectOfTheRightKindResolves) {
  auto item = ZEL::MakeOwned<FakeItem>();
  const auto dialog = ZEL::MakeOwned<FakeDialog>();
  const KIVItemRef reference = item->GetAPIRef();
  const char notAnObject = 0;

  EXPECT_EQ(static_cast<void*>(reference), static_cast<CallbackTarget*>(item.get()));
  EXPECT_EQ(ResolveAsItem(reference), kWRErr_None);
  item.reset();
  // The item is gone by now, so its old address must be refused like the other three.
  const void* const refused[] = {nullptr, reference, dialog->GetAPIRef(), &notAnObject};
  for (const void* bad : refused) EXPECT_EQ(ResolveAsItem(bad), kWRErr_BadParameter) << bad;
}

TEST(SuiteShellTest, StorageLastsExactlyAsLongAsTheProceduresThatResolvedIt) {
  bool outerFreed = false;
  bool innerFreed = false;
  auto* outer = new FakeItem;
  auto* inner = new FakeItem;
  outer->freed = &outerFreed;
  inner->freed = &innerFreed;

  const WRErr code = ErrorCode([&] {
    // This lookup belongs to the outer call, so outer's storage outlasts its destruction in the
    // nested one, while inner, looked up there alone, is freed when Swallow returns. The last
    // lookup still fails: a destroyed object stops resolving at once, freed or not.
    ReferenceFromAPIRef<ItemRefTarget>(outer->GetAPIRef());
    Swallow([&] {
      ReferenceFromAPIRef<ItemRefTarget>(outer->GetAPIRef()).SafeDestroy();
      ReferenceFromAPIRef<ItemRefTarget>(inner->GetAPIRef()).SafeDestroy();
      EXPECT_FALSE(innerFreed);
    });
    EXPECT_TRUE(innerFreed);
    EXPECT_FALSE(outerFreed);
    ReferenceFromAPIRef<ItemRefTarget>(outer->GetAPIRef());
  });
  EXPECT_EQ(code, kWRErr_BadParameter);
  EXPECT_TRUE(outerFreed);
}

}  // namespace
}  // namespace KIVSpace
