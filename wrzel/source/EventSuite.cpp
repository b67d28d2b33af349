/*
 * Lets clients read an event and set whether it propagates, through two versions of one suite.
 * Values that EventInfo has a plain getter for go through Get with that member function. The click
 * count, cursor position, character and update rectangle are asked of the shared EventTranslator
 * inside Call. Both tables are built from the same EventProcs, so a change to one function reaches
 * the clients of either version.
 */
#include "kiv/legacy/ZELEventSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/EventTranslator.h"

namespace WRZEL {
namespace {

using ZEL::EventInfo;
using ZEL::EventTranslator;

struct EventProcs {
  static ZELErr SetPropagate(ZELEventInfoRef event, int32_t propagate) {
    // Clients pass an integer, and any nonzero one, such as 2 or -1, becomes true.
    return Set(event, &EventInfo::SetPropagate, propagate != 0);
  }

  static ZELErr GetZELEvent(ZELEventInfoRef event, uint32_t* number) {
    return Get(event, &EventInfo::GetEvent, number);
  }

  static ZELErr GetEventTarget(ZELEventInfoRef event, void** target) {
    return Get(event, &EventInfo::GetTarget, target);
  }

  static ZELErr GetUserData(ZELEventInfoRef event, void** user_data) {
    return Get(event, &EventInfo::GetUserData, user_data);
  }

  static ZELErr GetClickCount(ZELEventInfoRef event, uint32_t* count) {
    return Call(event, {count}, [&](const EventInfo& info) {
      *count = EventTranslator::Instance().GetClickCount(info);
    });
  }

  static ZELErr GetCursorPosition(ZELEventInfoRef event, WRZELPoint* position) {
    return Call(event, {position}, [&](const EventInfo& info) {
      EventTranslator::Instance().GetCursorPosition(info, *position);
    });
  }

  static ZELErr GetCharacter(ZELEventInfoRef event, uint16_t* character) {
    return Call(event, {character}, [&](const EventInfo& info) {
      // The translator fills a wchar_t, which may be wider than the client's 16-bit unit, so the
      // result goes through a local and keeps its low 16 bits. The client gets a space if the
      // translator leaves the local alone.
      wchar_t typed = L' ';
      EventTranslator::Instance().GetCharacter(info, typed);
      *character = typed;
    });
  }

  static ZELErr GetUpdateRect(ZELEventInfoRef event, WRZELRect* rect) {
    return Call(event, {rect}, [&](const EventInfo& info) {
      EventTranslator::Instance().GetUpdateRect(info, *rect);
    });
  }

  static ZELErr GetContextRefForDrawing(ZELEventInfoRef event, void** context) {
    return Get(event, &EventInfo::GetDrawContext, context);
  }

  static ZELErr GetImageStateForDrawing(ZELEventInfoRef event, uint32_t* state) {
    return Get(event, &EventInfo::GetImageState, state);
  }

  static ZELErr GetImageBoundsForDrawing(ZELEventInfoRef event, WRZELRect* bounds) {
    return Get(event, &EventInfo::GetImageBounds, bounds);
  }

  static ZELErr GetImageHandleForDrawing(ZELEventInfoRef event, void** handle) {
    return Get(event, &EventInfo::GetImage, handle);
  }

  static ZELErr GetListEventRowID(ZELEventInfoRef event, uint32_t* row) {
    return Get(event, &EventInfo::GetListEventRowID, row);
  }

  static ZELErr GetListEventColumnID(ZELEventInfoRef event, uint32_t* column) {
    // An event may carry no column, so the getter runs only after HasListEventColumnID agrees;
    // otherwise the client gets kZELNoColumn and the call still counts as answered.
    return Call(event, {column}, [&](const EventInfo& info) {
      *column = info.HasListEventColumnID() ? info.GetListEventColumnID() : kZELNoColumn;
    });
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  // A function added to EventProcs reaches clients only once it is named here as well.
  TRELLIS_BEGIN_TABLE(Table, EventProcs)
  TRELLIS_SLOT(SetPropagate) TRELLIS_SLOT(GetZELEvent) TRELLIS_SLOT(GetEventTarget)
  TRELLIS_SLOT(GetUserData) TRELLIS_SLOT(GetClickCount) TRELLIS_SLOT(GetCursorPosition)
  TRELLIS_SLOT(GetCharacter) TRELLIS_SLOT(GetUpdateRect) TRELLIS_SLOT(GetContextRefForDrawing)
  TRELLIS_SLOT(GetImageStateForDrawing) TRELLIS_SLOT(GetImageBoundsForDrawing)
  TRELLIS_SLOT(GetImageHandleForDrawing) TRELLIS_SLOT(GetListEventRowID)
  TRELLIS_SLOT(GetListEventColumnID)
  TRELLIS_END_TABLE
}  // clang-format on

// Both tables go under the same suite name, and the number tells them apart.
Trellis::SuiteProvider sVersion1(kZELEventSuite, 1, Procs<ZELEventTranslatorSuite1>());
Trellis::SuiteProvider sVersion2(kZELEventSuite, 2, Procs<ZELEventTranslatorSuite2>());

}  // namespace
}  // namespace WRZEL
