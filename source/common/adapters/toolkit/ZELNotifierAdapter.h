#pragma once

#include "source/common/interfaces/NotifierRefTarget.h"

namespace ZEL {
class EventInfo;
}

namespace KIVSpace {

// What a notify procedure is told about one toolkit event.
class ZELNotifierAdapter final : public NotifierRefTarget {
 public:
  // Keeps changes made by a program from notifying anyone, for as long as it lives.
  class [[nodiscard]] Suppression {
   public:
    Suppression() { IncrementAdapterEntryCount(); }
    Suppression(const Suppression&) = delete;
    Suppression& operator=(const Suppression&) = delete;
    ~Suppression() { DecrementAdapterEntryCount(); }
  };

  // Null for an event that clients are not told about, and during a Suppression. The item and the
  // window may be null. The notifier must not outlive the event.
  static ZEL::Owned<ZELNotifierAdapter> Create(ZEL::Item* item, ZEL::Window* window,
                                               ZEL::EventInfo& event);

  ItemRefTarget* GetItem() override;
  DialogRefTarget* GetDialog() override;
  void GetNotifierType(char* buffer, uint32_t size) override;
  bool IsNotifierType(const char* type) override;

  ZEL::EventInfo& GetZELOriginalEventInfo() const { return event_; }

 private:
  ZELNotifierAdapter(ZEL::Item* item, ZEL::Window* window, const char* type, ZEL::EventInfo& event);

  static void IncrementAdapterEntryCount() { ++sAdapterEntryCount; }
  static void DecrementAdapterEntryCount() { --sAdapterEntryCount; }

  static inline int32_t sAdapterEntryCount = 0;

  const ZEL::Weak<ZEL::Item> item_;
  const ZEL::Weak<ZEL::Window> window_;
  const char* const type_;
  ZEL::EventInfo& event_;
};

}  // namespace KIVSpace
