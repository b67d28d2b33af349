/*
 * Splits a window into a portable half, Window, and a platform half behind this interface. Window
 * owns its WindowImp and forwards rectangles, texts, visibility and invalidation to it, while a
 * plain pointer leads back to the window for events. The factory is not given the window, so
 * SetAbstraction() has to connect the two.
 */
#pragma once

#include <memory>
#include <string>

#include "zel/source/common/ID.h"
#include "zel/source/common/Types.h"

namespace ZEL {

class Item;
class Window;

// The platform half of a window.
class WindowImp {
 public:
  // Window deletes the implementation through this base type.
  virtual ~WindowImp() = default;

  Window* GetEventTarget() const { return abstraction_; }
  void SetAbstraction(Window* window) { abstraction_ = window; }

  virtual GtkWidget* GetWindowRef() const = 0;

  // Sends the destroy event while the items are still there.
  virtual void PreDeletion() = 0;
  // Removes the platform window. The object itself must stay harmless to call.
  virtual void Teardown() = 0;

  virtual void SetRect(const ID& id, const NRect& rect) = 0;
  virtual void GetRect(const ID& id, NRect& rect) const = 0;
  virtual bool HasRect(const ID& id) const = 0;
  virtual void LocalToScreenPoint(NPoint& point) const = 0;
  virtual void ScreenToLocalPoint(NPoint& point) const = 0;

  // Only records the minimum: the call itself neither resizes the window nor reaches a virtual
  // method.
  void SetMinHeight(int32_t height) { min_height_ = height; }
  void SetMinWidth(int32_t width) { min_width_ = width; }
  int32_t GetMinHeight() const { return min_height_; }
  int32_t GetMinWidth() const { return min_width_; }

  virtual void SetText(const ID& id, const std::wstring& text) = 0;
  virtual void GetText(const ID& id, std::wstring& text) const = 0;
  virtual bool HasText(const ID& id) const = 0;
  virtual void SetTitle(const std::wstring& title) = 0;
  virtual void SetFont(FontRef font) = 0;

  virtual void SetDefaultItem(Item* item) = 0;

  virtual Status SetVisibility(bool visible) = 0;
  virtual bool IsVisible() const = 0;

  virtual void Invalidate() = 0;
  virtual void InvalidateRect(const NRect& rect) = 0;
  virtual void Update() = 0;

 private:
  // Not owned, since the window owns this object; null until SetAbstraction() is called.
  Window* abstraction_ = nullptr;
  int32_t min_height_ = 0;
  int32_t min_width_ = 0;
};

struct WindowImpFactory {
  static std::unique_ptr<WindowImp> Create(const ID& style, bool resizable, GtkWidget* parent);
};

}  // namespace ZEL
