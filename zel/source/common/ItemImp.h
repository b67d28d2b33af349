#pragma once

#include <string>

#include "zel/source/common/EventInfo.h"
#include "zel/source/common/ID.h"
#include "zel/source/common/Types.h"

namespace ZEL {

class Item;
class UnixItem;

// What the platform half of every control does. Item forwards to it and UnixItem implements it, so
// a control's own interface derives from it virtually and declares only what is particular.
class ItemImp {
 public:
  virtual ~ItemImp() = default;

  // The control served; null until the platform half has been constructed and attached.
  Item* GetAbstraction() const { return abstraction_; }
  void SetAbstraction(Item* item) { abstraction_ = item; }

  virtual UnixItem* GetPlatformItem() = 0;
  virtual GtkWidget* GetWindowRef() = 0;

  // Sends the destroy event and removes the widget. The object itself lasts as long as its
  // control's storage and must stay harmless to call.
  virtual void Teardown() = 0;

  // Names `target` instead of the control in the events sent. They still run on the control.
  virtual void SetEventTarget(Item* target) = 0;
  virtual void CallDefaultHandler(const EventInfo& info) = 0;

  virtual void SetRect(const ID& id, const NRect& rect) = 0;
  virtual void GetRect(const ID& id, NRect& rect) const = 0;
  virtual bool HasRect(const ID& id) const = 0;
  virtual void LocalToScreenPoint(NPoint& point) const = 0;
  virtual void ScreenToLocalPoint(NPoint& point) const = 0;

  virtual void SetText(const ID& id, const std::wstring& text) = 0;
  virtual void GetText(const ID& id, std::wstring& text) const = 0;
  virtual bool HasText(const ID& id) const = 0;
  virtual void SetFont(FontRef font) = 0;
  virtual void SetItemStyle(int32_t style) = 0;

  virtual Status SetItemVisibility(bool visible) = 0;
  virtual bool IsVisible() const = 0;
  virtual Status EnableItem(bool enabled) = 0;
  virtual bool IsEnabled() const = 0;
  virtual Status SetItemFocus(bool focus) = 0;
  virtual bool CanFocus() const = 0;

  // Throws when ChangeParent could not put the widget into that item.
  virtual void CheckNewParent(Item* parent) const = 0;
  virtual void ChangeParent(Item* parent) = 0;

  virtual void AddQTAGAttribute(const std::wstring& name, const std::wstring& value) = 0;
  virtual void SetAccessibilityInformation(AccessibilityKind kind, const std::wstring& text) = 0;
  virtual void ClearAccessibilityInformation(AccessibilityKind kind) = 0;

  virtual void Invalidate() = 0;
  virtual void Update() = 0;

 private:
  Item* abstraction_ = nullptr;
};

}  // namespace ZEL
