#pragma once

#include <map>

#include "kiv/KIVDrawerSuite.h"
#include "kiv/KIVEntrySuite.h"
#include "kiv/KIVHierarchyListSuite.h"
#include "kiv/KIVIconSuite.h"
#include "kiv/KIVImageSuite.h"
#include "kiv/KIVListEntrySuite.h"
#include "kiv/KIVListSuite.h"
#include "tests/abuse/References.h"
#include "tests/abuse/Slots.h"
#include "tests/abuse/TraceRing.h"
#include "tests/support/DialogTest.h"

// clang-format off
inline constexpr const char* kItemTypes[] = {
    kKIVItemType_TextStatic, kKIVItemType_TextStaticMultiLine, kKIVItemType_TextEdit,
    kKIVItemType_TextEditMultiLine, kKIVItemType_PasswordTextEdit, kKIVItemType_TextEditReadOnly,
    kKIVItemType_TextEditMultiLineReadOnly, kKIVItemType_TextEditPopup,
    kKIVItemType_TextEditScrollingPopup, kKIVItemType_SpinEdit, kKIVItemType_SpinEditPopup,
    kKIVItemType_SpinEditScrollingPopup, kKIVItemType_TextPushButton, kKIVItemType_TextCheckBox,
    kKIVItemType_TextRadioButton, kKIVItemType_PicturePushButton, kKIVItemType_PictureCheckBox,
    kKIVItemType_PictureRadioButton, kKIVItemType_PopupList, kKIVItemType_PopupMenu,
    kKIVItemType_ScrollingPopupList, kKIVItemType_ListBox, kKIVItemType_HierarchyListBox,
    kKIVItemType_MultiColumnListView, kKIVItemType_Slider, kKIVItemType_ProgressBar,
    kKIVItemType_PictureStatic, kKIVItemType_Frame, kKIVItemType_ItemGroup,
    kKIVItemType_ScrollingView, kKIVItemType_TabGroup};
// clang-format on

// A plug-in that calls anything with anything at any time, and a user who clicks and types at
// random. It judges nothing: the sanitizers, GTK's fatal warnings and the host's accounts do.
class RandomClient : public DialogTest {
 public:
  // What a run has done.
  struct Tally {
    int64_t calls = 0;  // of random slots; those that furnish the dialogs are not counted
    int64_t gestures = 0;
    int64_t callbacks = 0;
    int64_t destructions_in_callbacks = 0;
    int64_t modal_runs = 0;
  };

  explicit RandomClient(uint32_t seed);
  // Prints the last lines of the trace.
  ~RandomClient() override;

  // Makes at least so many calls, and every slot's at least once if there are some thousands. Then
  // destroys all that it has made.
  Tally Abuse(int64_t calls);

  // ---- What arguments are made of
  Dice& dice() { return dice_; }
  WRPlugin* plugin() const { return client_; }
  // Mostly live; else destroyed, null or of another kind.
  template <Reference Ref>
  Ref Any() {
    if (!dice_.OneIn(6)) return Live<Ref>();
    if (dice_.OneIn(2)) return pools_.Of<Ref>().AnyEverSeen(dice_);
    return dice_.OneIn(3) ? nullptr : static_cast<Ref>(pools_.AnyOfAnyKind(dice_));
  }
  KIVTimerID AnyTimer() { return last_timer_ - dice_.Below(3); }
  GtkWidget* AnyWidget();
  ZELItemRef AnyToolkitItem() { return conversion_->GetZELItemRef(Any<KIVItemRef>()); }
  ZELWindowRef AnyToolkitWindow() { return conversion_->GetZELWindowRef(Any<KIVDialogRef>()); }

  template <class T>
  void Remember([[maybe_unused]] T value) {
    if constexpr (Reference<T>) pools_.Of<T>().Add(value);
  }
  void RememberTimer(KIVTimerID timer) { last_timer_ = timer ? timer : last_timer_; }

  // Serves as any client procedure.
  template <class Result, class Self, class... Others>
  static Result Procedure(Self self, Others... others) {
    RandomClient& client = *sCurrent;
    client.Remember(self);
    (client.Remember(others), ...);
    if constexpr (std::is_same_v<Result (*)(Self, Others...), KIVDialogInitProc>) {
      client.Furnish(self);
    }
    client.Misbehave([&] { client.Recall(self); }, [&] { client.Destroy(self); });
    return static_cast<Result>(client.dice_.OneIn(2));
  }

  // Printed at once with KIV_ABUSE_TRACE set, and always kept in the ring, which is printed when
  // GLib warns and when the client goes.
  void Trace(const std::string& line);

 private:
  template <Reference Ref>
  Ref Live() {
    return pools_.Of<Ref>().AnyLive(dice_);
  }

  void Step();
  void CallAnySlot();
  void Call(const Slot& slot);
  void Misbehave(const std::function<void()>& recallSelf, const std::function<void()>& destroySelf);
  // Makes an object and what it is part of the likeliest arguments.
  void Recall(KIVDialogRef dialog) { Remember(dialog); }
  void Recall(KIVItemRef item);
  void Recall(KIVEntryRef entry);
  void Recall(KIVListEntryRef entry);
  void Destroy(KIVDialogRef dialog) { dialogs_->Destroy(dialog); }
  void Destroy(KIVItemRef item);
  void Destroy(KIVEntryRef entry);
  void Destroy(KIVListEntryRef entry);
  void DestroyDialogs();
  void DestroyEverything();
  bool LeakedInRound();

  void OpenDialog();
  void Furnish(KIVDialogRef dialog);
  void Furnish(KIVItemRef item, KIVRadioGroupRef group);
  void Fill(KIVListRef list);
  void Fill(KIVHierarchyListRef list, int levels);
  void MakeDrawingTools();

  void ActAsUser();
  ScreenPoint AnyPlaceIn(GtkWidget* widget);

  void AwaitModalRun();
  void EnterModalRun();
  void CarryOnInModalRun();
  void LeaveModalRun(int attempt);

  static void PrintTraceThenLog(const gchar* domain, GLogLevelFlags level, const gchar* message,
                                gpointer);

  static inline RandomClient* sCurrent = nullptr;

  const KIVListSuite4* const lists_;
  const KIVEntrySuite6* const entries_;
  const KIVHierarchyListSuite5* const trees_;
  const KIVListEntrySuite4* const tree_entries_;
  const KIVDrawerSuite5* const drawers_;
  const KIVImageSuite2* const images_;
  const KIVIconSuite2* const icons_;
  const std::vector<Slot> slots_;
  const bool tracing_;
  const bool checking_leaks_;
  const GLogFunc usual_log_handler_;
  TraceRing ring_;

  Dice dice_;
  Pools pools_;
  std::vector<const Slot*> deck_;  // the slots still to be called before all are dealt again
  std::vector<const Slot*> busy_slots_;
  KIVTimerID last_timer_ = 0;
  int depth_ = 0;                          // of client procedures and modal runs
  bool cleaning_up_ = false;               // procedures then destroy, but make nothing new
  std::map<guint, int64_t> run_at_level_;  // the number of the last modal run at each
  Tally tally_;
};
