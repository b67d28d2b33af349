#pragma once

#include "source/common/adapters/core/CoreAdapter.h"
#include "source/common/interfaces/NotifierRefTarget.h"
#include "source/common/items/KIVItem.h"
#include "source/common/lists/KIVRowList.h"

namespace KIVSpace {

// What the adapters of the two kinds of classic entry forward alike.
template <class Interface, class Classic>
class CoreRowAdapter : public CoreElementAdapter<Interface, Classic> {
 public:
  void* GetUserDataInCallback() override { return Wrapped()->GetUserData(); }
  KIVTimerID CreateTimerInCallback(uint32_t delay, uint32_t abort_mask, TimerProc timer_proc,
                                   TimerAbortProc abort_proc) override {
    return Wrapped()->CreateTimer(delay, abort_mask, timer_proc, abort_proc);
  }

  void Destroy() override { Wrapped()->SafeDestroy(); }
  int32_t GetIndex() override { return Wrapped()->GetIndex(); }
  ItemRefTarget* GetItem() override { return AdapterOf(Wrapped()->GetItem()); }
  void SetID(int32_t id) override { Wrapped()->SetID(id); }
  void DefaultDraw(KIVDrawer& drawer) override { Wrapped()->Draw(drawer); }
  bool DefaultTrack(KIVTracker& tracker) override { return Wrapped()->Track(tracker); }

  void Select(bool select) override { Wrapped()->Select(select); }
  bool IsSelected() override { return Wrapped()->IsSelected(); }
  void Activate(bool activate) override { Wrapped()->Activate(activate); }
  void Check(bool check) override { Wrapped()->Check(check); }
  bool IsChecked() override { return Wrapped()->IsChecked(); }
  void MakeSeparator(bool separator) override { Wrapped()->MakeSeparator(separator); }
  bool IsSeparator() override { return Wrapped()->IsSeparator(); }
  void MakeVisible() override { Wrapped()->MakeVisible(); }
  void SetEntryTextRect(NRect& rect) override { Wrapped()->SetEntryTextRect(rect); }

  void SetPictureID(int32_t id, const char* name) override { Wrapped()->SetPictureID(id, name); }
  void GetPictureID(int32_t* id, const char** name) override {
    Wrapped()->GetCachedPicture(KIVRow::kPicture_Normal).GetPictureID(id, name);
  }
  void SetPicture(KIVIcon* icon) override { Wrapped()->SetPicture(icon); }
  KIVIcon* GetPicture() override { return Wrapped()->GetPicture(); }

  void SetSelectedPictureID(int32_t id, const char* name) override {
    Wrapped()->SetSelectedPictureID(id, name);
  }
  void GetSelectedPictureID(int32_t* id, const char** name) override {
    Wrapped()->GetCachedPicture(KIVRow::kPicture_Selected).GetPictureID(id, name);
  }
  void SetSelectedPicture(KIVIcon* icon) override { Wrapped()->SetSelectedPicture(icon); }
  KIVIcon* GetSelectedPicture() override { return Wrapped()->GetSelectedPicture(); }

  void SetDisabledPictureID(int32_t id, const char* name) override {
    Wrapped()->SetDisabledPictureID(id, name);
  }
  void GetDisabledPictureID(int32_t* id, const char** name) override {
    Wrapped()->GetCachedPicture(KIVRow::kPicture_Disabled).GetPictureID(id, name);
  }
  void SetDisabledPicture(KIVIcon* icon) override { Wrapped()->SetDisabledPicture(icon); }
  KIVIcon* GetDisabledPicture() override { return Wrapped()->GetDisabledPicture(); }

 protected:
  using CoreElementAdapter<Interface, Classic>::CoreElementAdapter;
  using CoreElementAdapter<Interface, Classic>::Wrapped;
};

}  // namespace KIVSpace
