#pragma once

#include "source/common/adapters/core/CoreAdapter.h"
#include "source/common/interfaces/WidgetRefTarget.h"

namespace KIVSpace {

// What the adapters of classic dialogs and items forward alike.
template <class Interface, class Classic>
class CoreWidgetAdapter : public CoreClientProcsAdapter<CoreElementAdapter<Interface, Classic>> {
 public:
  void SafeDestroy() override { Wrapped()->SafeDestroy(); }
  WRPlugin* GetPluginRef() override { return Wrapped()->GetPluginRef(); }
  void* GetWindowRef() override { return Wrapped()->GetWindowRef(); }

  void Draw(KIVDrawer& drawer) override { Wrapped()->Draw(drawer); }
  bool Track(KIVTracker& tracker) override { return Wrapped()->Track(tracker); }

  void Show(bool show) override { Wrapped()->Show(show); }

  void SetLocalRect(const NRect& rect) override { Wrapped()->SetLocalRect(rect); }
  void SetBoundsRect(const NRect& rect) override { Wrapped()->SetBoundsRect(rect); }
  void Move(int32_t h, int32_t v) override { Wrapped()->Move(h, v); }
  void Size(int32_t width, int32_t height) override { Wrapped()->Size(width, height); }

  bool SetCursorID(WRPlugin* plugin, int32_t id) override {
    return Wrapped()->SetCursorID(plugin, id);
  }
  void GetCursorID(WRPlugin** plugin, int32_t* id) override { Wrapped()->GetCursorID(plugin, id); }
  void SetFont(KIVFont font) override { Wrapped()->SetFont(font); }
  KIVFont GetFont() override { return Wrapped()->GetFont(); }

 protected:
  using CoreClientProcsAdapter<CoreElementAdapter<Interface, Classic>>::CoreClientProcsAdapter;
  using CoreClientProcsAdapter<CoreElementAdapter<Interface, Classic>>::Wrapped;
};

}  // namespace KIVSpace
