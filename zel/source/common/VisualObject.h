#pragma once

#include <functional>
#include <map>
#include <vector>

#include "zel/source/common/EventDispatcher.h"
#include "zel/source/common/ID.h"
#include "zel/source/common/Protocols.h"
#include "zel/source/common/Types.h"

namespace ZEL {

class Window;

// What windows and items share. Clients use one address for a control, its item and its visual
// object, so this line of bases must come first in every class derived from it.
//
// Asking for a rectangle or text that the object does not have throws InvalidID.
class VisualObject : public EventDispatcher, public TextProtocol {
 public:
  static const ID kText_Title;

  virtual void SetRect(const ID& id, const NRect& rect) = 0;
  virtual NRect GetRect(const ID& id) const = 0;
  virtual bool HasRect(const ID& id) const = 0;

  virtual Status SetVisibility(bool visible) = 0;
  virtual bool IsVisible() const = 0;

  virtual Window* GetWindow() const = 0;

  // Asks the focused item, if it is inside, to accept what the user typed. True when it FAILED.
  virtual bool AttemptUserValidation() = 0;
  // Asks the focused item, if it is inside, to drop what the user typed.
  virtual void RevertData() = 0;

  // The pointers are not owned.
  void SetAssociatedData(const ID& id, void* data);
  // False, with `data` untouched, when nothing is stored.
  bool GetAssociatedData(const ID& id, void*& data) const;

  // Runs `hook` right after the object's destroy event. Unlike a handler of that event, it runs
  // even if a newer handler consumes the event or throws.
  void AfterDestroyEvent(std::function<void()> hook);

 protected:
  void RunDestroyHooks() noexcept;

 private:
  std::map<ID, void*> associated_data_;
  std::vector<std::function<void()>> destroy_hooks_;
};

}  // namespace ZEL
