#pragma once

#include "source/common/interfaces/ElementRefTarget.h"
#include "source/common/interfaces/PictureOperations.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace KIVSpace {

// What the entries of flat lists and of hierarchy lists have in common.
class RowRefTarget : public ElementRefTarget, public PictureOperations {
 public:
  // Asks the entry to leave its list.
  virtual void Destroy() {}

  virtual int32_t GetIndex() = 0;
  // The item that shows the list.
  virtual ItemRefTarget* GetItem() = 0;
  virtual void SetID(int32_t id) = 0;

  // What happens when the list has no draw or track procedure.
  virtual void DefaultDraw(KIVDrawer& drawer) {}
  virtual bool DefaultTrack(KIVTracker& tracker) { return false; }

  virtual void Select(bool select) = 0;
  virtual bool IsSelected() = 0;
  virtual void Activate(bool activate) = 0;
  virtual void Check(bool check) {}
  virtual bool IsChecked() { return false; }
  virtual void MakeSeparator(bool separator) {}
  virtual bool IsSeparator() { return false; }

  // Scrolls the entry into view.
  virtual void MakeVisible() = 0;
  virtual void SetEntryTextRect(NRect& rect) {}

  using ElementRefTarget::CreateTimer;
  // No option is defined.
  KIVTimerID CreateTimer(uint32_t delay, uint32_t abortMask, TimerProc timerProc,
                         TimerAbortProc abortProc, int32_t options) {
    return CreateTimer(delay, abortMask, timerProc, abortProc);
  }
};

}  // namespace KIVSpace

#pragma GCC diagnostic pop
