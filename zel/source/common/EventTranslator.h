#pragma once

#include <memory>

#include "zel/source/common/EventInfo.h"

namespace ZEL {

// The platform half of the event translator.
class EventTranslatorImp {
 public:
  virtual ~EventTranslatorImp() = default;

  virtual int32_t GetClickCount(const EventInfo& info) const = 0;
  virtual void GetCursorPosition(const EventInfo& info, NPoint& position) = 0;
  virtual void GetCharacter(const EventInfo& info, wchar_t& character) = 0;
  virtual void GetUpdateRect(const EventInfo& info, NRect& rect) = 0;
};

struct EventTnsltorImpFactory {
  static std::unique_ptr<EventTranslatorImp> Create();
};

// Reads platform details out of an event. What the platform cannot tell is left unwritten.
class EventTranslator {
 public:
  static EventTranslator& Instance() {
    static EventTranslator instance;
    return instance;
  }

  int32_t GetClickCount(const EventInfo& info) const { return imp_->GetClickCount(info); }
  void GetCursorPosition(const EventInfo& info, NPoint& position) const {
    imp_->GetCursorPosition(info, position);
  }
  void GetCharacter(const EventInfo& info, wchar_t& character) const {
    imp_->GetCharacter(info, character);
  }
  void GetUpdateRect(const EventInfo& info, NRect& rect) const { imp_->GetUpdateRect(info, rect); }

 private:
  EventTranslator() = default;

  const std::unique_ptr<EventTranslatorImp> imp_ = EventTnsltorImpFactory::Create();
};

}  // namespace ZEL
