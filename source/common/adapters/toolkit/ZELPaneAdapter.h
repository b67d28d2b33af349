#pragma once

#include "source/common/interfaces/DialogRefTarget.h"

namespace ZEL {
class Pane;
}

namespace KIVSpace {

// A dialog that is a pane inside one of the host's widgets. It has a place, can be shown, and keeps
// client data and timers; nothing else. The adapter outlives its pane, and then does nothing to it.
class ZELPaneAdapter final : public DialogRefTarget {
 public:
  // Null on any failure.
  static DialogRefTarget* CreateInPlatformWindow(struct _GtkWidget* container,
                                                 const NRect* bounds) noexcept;

  void SafeDestroy() override;
  void Show(bool show) override;
  void SetBoundsRect(const NRect& rect) override;
  void GetBoundsRect(NRect& rect) override;

  void SetUserData(void* data) override { user_data_ = data; }
  void* GetUserData() override { return user_data_; }
  void SetNotifierData(void* data) override { notifier_data_ = data; }
  void* GetNotifierData() override { return notifier_data_; }

 private:
  explicit ZELPaneAdapter(ZEL::Pane* pane);

  const ZEL::Weak<ZEL::Pane> pane_;
  void* user_data_ = nullptr;
  void* notifier_data_ = nullptr;
};

}  // namespace KIVSpace
