#include "source/common/interfaces/AdapterRegistry.h"

#include <gtest/gtest.h>

#include "source/common/interfaces/Timers.h"
#include "tests/source/common/interfaces/FakeTargets.h"

namespace KIVSpace {
namespace {

class AdapterRegistryTest : public ::testing::Test {
 protected:
  struct Object {
    bool adapter_freed = false;
  };

  ~AdapterRegistryTest() override { registry_.DeleteMarkedAdapters(); }

  FakeItem* Adapt(Object& object, FakeItem* adapter = new FakeItem) {
    adapter->freed = &object.adapter_freed;
    registry_.RegisterAdapter(object, adapter);
    return adapter;
  }

  AdapterRegistry<Object, FakeItem>& registry_ = AdapterRegistry<Object, FakeItem>::Instance();
  Object first_, second_;
};

TEST_F(AdapterRegistryTest, AnAdapterIsStaleAtOnceAndFreedOneDestructionLater) {
  FakeItem* adapter = Adapt(first_);
  Adapt(second_);
  const KIVTimerID toolkitTimer = adapter->CreateTimer(1000, 0, nullptr, nullptr);
  const KIVTimerID classicTimer = KIVTimer::CreateTimer(adapter, 1000, 0, nullptr, nullptr);
  ASSERT_EQ(registry_.FindAdapter(first_), adapter);

  registry_.DestroyAssociatedAdapter(first_);
  EXPECT_EQ(registry_.FindAdapter(first_), nullptr);
  EXPECT_FALSE(adapter->IsValid());
  EXPECT_FALSE(ZELTimer::HasTimer(toolkitTimer));
  EXPECT_FALSE(KIVTimer::HasTimer(classicTimer));

  registry_.DestroyAssociatedAdapter(first_);  // It has none any more.
  EXPECT_FALSE(first_.adapter_freed);

  registry_.DestroyAssociatedAdapter(second_);
  EXPECT_TRUE(first_.adapter_freed);
  EXPECT_FALSE(second_.adapter_freed);
}

TEST_F(AdapterRegistryTest, AnAdapterInUseOutlivesAFlush) {
  {
    const ZEL::InUse running(Adapt(first_));
    registry_.DestroyAssociatedAdapter(first_);
    registry_.DeleteMarkedAdapters();
    EXPECT_FALSE(first_.adapter_freed);
  }
  EXPECT_TRUE(first_.adapter_freed);
}

TEST_F(AdapterRegistryTest, ADisplacedAdapterGoesWithItsObject) {
  const ZEL::Held<FakeItem> displaced = Adapt(first_);
  FakeItem* newer = Adapt(first_);
  EXPECT_EQ(registry_.FindAdapter(first_), newer);
  EXPECT_TRUE(displaced->IsValid());

  registry_.DestroyAssociatedAdapter(first_);
  EXPECT_FALSE(displaced->IsValid());
}

TEST_F(AdapterRegistryTest, ARetiringAdapterMayRetireAnotherOfItsRegistry) {
  struct Owner : FakeItem {
    void Detach() override {
      AdapterRegistry<Object, FakeItem>::Instance().DestroyAssociatedAdapter(*owned);
    }
    Object* owned = nullptr;
  };
  auto* owner = new Owner;
  owner->owned = &second_;
  Adapt(first_, owner);
  Adapt(second_);

  registry_.DestroyAssociatedAdapter(first_);
  registry_.DeleteMarkedAdapters();
  EXPECT_TRUE(first_.adapter_freed);
  EXPECT_TRUE(second_.adapter_freed);
}

}  // namespace
}  // namespace KIVSpace
