#pragma once

#include <map>
#include <optional>

#include "kiv/KIVDrawerSuite.h"
#include "kiv/KIVEntrySuite.h"
#include "kiv/KIVHierarchyListSuite.h"
#include "kiv/KIVIconSuite.h"
#include "kiv/KIVImageSuite.h"
#include "kiv/KIVListEntrySuite.h"
#include "kiv/KIVListSuite.h"
#include "tests/abuse/References.h"
#include "tests/abuse/Slots.h"
#include "tests/abuse/ToolkitRecords.h"
#include "tests/abuse/ToolkitSuites.h"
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
// random, and a host that unloads and reloads KIV now and then. It judges little: the sanitizers,
// GTK's fatal warnings and the host's accounts do. It fails the test itself only when KIV calls it
// while unloaded, or after "Reload" tells it of what the user did before.
class RandomClient : public DialogTest {
 public:
  // What a run has done.
  struct Tally {
    int64_t calls = 0;          // of random slots; those that furnish the windows are not counted
    int64_t toolkit_calls = 0;  // of those, to the toolkit suites
    int64_t gestures = 0;
    int64_t callbacks = 0;
    int64_t toolkit_callbacks = 0;  // of those, toolkit event, sort, drawing and number procedures
    int64_t destructions_in_callbacks = 0;
    int64_t modal_runs = 0;
    int64_t unloads = 0;  // each followed by a "Reload"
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

  // ---- The toolkit's arguments, which the library does not check: live and of the right kind,
  // or null.
  template <ToolkitReference Ref>
  Ref AnyToolkit() {
    return static_cast<Ref>(AnyToolkitOf(KindOf<Ref>::value));
  }
  void* AnyToolkitOf(uint32_t kinds);
  // Only an ID that Create made may be destroyed.
  ZELIDRef AnyOwnedID() {
    return static_cast<ZELIDRef>(toolkit_.records.Any(kKind_ID, dice_, true));
  }
  // The event being dispatched, or one further up the stack.
  ZELEventInfoRef AnyEvent();
  uint32_t AnyHandlerID();
  GtkWidget* AnyGtkWindow();
  GtkWidget* PlatformContainer();
  GdkPixbuf* AnyPixbuf();

  // What a toolkit call has given.
  void LearnToolkit(void* ref, uint32_t kinds, const std::string& slot);
  void LearnDialogWindow(ZELWindowRef window, KIVDialogRef dialog);
  // Unless something is being destroyed.
  void LearnItemOf(ZELItemRef toolkit);
  void ForgetToolkit(const void* ref) { toolkit_.records.Forget(ref); }
  void RememberHandlerID(uint32_t id) { handler_ids_.push_back(id); }
  // After an item may have moved to another parent.
  void RefreshSilentParents();
  // Whether a known item still has the child, which may have gone without a word.
  bool IsChildOf(void* parent, void* child);

  template <class T>
  void Remember([[maybe_unused]] T value) {
    if constexpr (Reference<T>) pools_.Of<T>().Add(value);
  }
  void RememberTimer(KIVTimerID timer) { last_timer_ = timer ? timer : last_timer_; }

  // Serves as any client procedure.
  template <class Result, class Self, class... Others>
  static Result Procedure(Self self, Others... others) {
    // The number error procedure of the toolkit outlives the client.
    if (!sCurrent) return Result();
    RandomClient& client = *sCurrent;
    const Callback callback(client, IsTimerProcedure<Others...>() ? "a timer" : "a procedure");
    if constexpr (ToolkitProcedure<Self>) {
      return client.OnToolkitProcedure<Result>(self, others...);
    } else {
      client.HearReplay((std::is_same_v<Others, KIVNotifierRef> || ...));
      // A destroy procedure: toolkit objects are going, and may have said so already.
      std::optional<Dying> dying;
      if constexpr (std::is_void_v<Result> && sizeof...(Others) == 0) dying.emplace(client);
      client.Remember(self);
      (client.Remember(others), ...);
      if constexpr (std::is_same_v<Result (*)(Self, Others...), KIVDialogInitProc>) {
        client.Furnish(self);
      }
      client.Misbehave([&] { client.Recall(self); }, [&] { client.Destroy(self); });
      return static_cast<Result>(client.dice_.OneIn(2));
    }
  }

  // Printed at once with KIV_ABUSE_TRACE set, and always kept in the ring, which is printed when
  // GLib warns and when the client goes.
  void Trace(const std::string& line);

 private:
  // A client procedure that is running. KIV calls none while it is unloaded.
  class Callback {
   public:
    Callback(RandomClient& client, const char* what);
    ~Callback() { --client_.callbacks_on_stack_; }

   private:
    RandomClient& client_;
  };
  // A destroy procedure that is running.
  class Dying {
   public:
    explicit Dying(RandomClient& client) : client_(client) { ++client.dying_; }
    ~Dying() { --client_.dying_; }

   private:
    RandomClient& client_;
  };
  template <class... Others>
  static constexpr bool IsTimerProcedure() {
    return (std::is_same_v<Others, KIVTimerID> || ...);
  }
  template <class Self>
  static constexpr bool ToolkitProcedure =
      std::is_same_v<Self, ZELEventInfoRef> || std::is_same_v<Self, ZELMultiColumnListViewRef> ||
      std::is_same_v<Self, ZELItemRef>;

  template <class Result, class Self, class... Others>
  Result OnToolkitProcedure(Self self, Others... others) {
    ++tally_.toolkit_callbacks;
    if constexpr (std::is_same_v<Self, ZELEventInfoRef>) {
      HearToolkitEvent(self);
    } else if constexpr (std::is_same_v<Self, ZELItemRef>) {
      Trace("a field refused a number");
      Misbehave([&] { toolkit_.records.Prefer(self); }, [&] { DestroyToolkit(self); });
    } else {
      Trace("a table sorts or draws");
      Misbehave([&] { toolkit_.records.Prefer(self); }, [] {});
      // A table is sorted by a consistent order, however odd.
      if constexpr (!std::is_void_v<Result>) return ComparedRows(others...);
    }
  }
  static int32_t ComparedRows(uint32_t, uint32_t first, uint32_t second) {
    return (first > second) - (first < second);
  }
  // Whether a procedure that is called now tells of what the user did while KIV was unloaded.
  void HearReplay(bool tellsOfTheUser);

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
  void DestroyToolkitWindows();
  void DestroyEverything();
  bool LeakedInRound();

  void OpenDialog();
  void Furnish(KIVDialogRef dialog);
  void Furnish(KIVItemRef item, KIVRadioGroupRef group);
  void Fill(KIVListRef list);
  void Fill(KIVHierarchyListRef list, int levels);
  void MakeDrawingTools();

  // ---- The toolkit
  static void HearDestruction(ZELEventInfoRef event);
  void HearToolkitEvent(ZELEventInfoRef event);
  void LearnItem(ZELItemRef item, bool made, bool owned);
  uint32_t KindsOf(ZELItemRef item);
  bool DestroyToolkit(void* ref);
  ZELWindowRef OpenToolkitWindow(bool modal);
  void RunToolkitModal();
  void FurnishToolkitCell(ZELPaneRef pane, const WRZELRect& bounds, ZELRadioButtonGroupRef group);
  void ListenTo(void* item);
  void DestroyToolkitObjects();
  void LearnIDConstants();
  // Each object of the kinds that is the client's own and still there when its turn comes.
  void ForEachOwned(uint32_t kinds, const std::function<void(void*)>& act);

  // ---- The host
  static gboolean HostTimer(gpointer);
  bool MaySendHostMessages() const;
  void UnloadForAWhile();

  void ActAsUser();
  // Without calling KIV: a widget of any window on the screen.
  GtkWidget* AnyShownWidget();
  ScreenPoint AnyPlaceIn(GtkWidget* widget);

  void AwaitModalRun();
  void EnterModalRun();
  void CarryOnInModalRun();
  void LeaveModalRun(int attempt);

  static void PrintTraceThenLog(const gchar* domain, GLogLevelFlags level, const gchar* message,
                                gpointer);

  // Of client procedures and modal runs, past which procedures do nothing.
  static constexpr int kMostDepth = 4;
  static inline RandomClient* sCurrent = nullptr;

  const KIVListSuite4* const lists_;
  const KIVEntrySuite6* const entries_;
  const KIVHierarchyListSuite5* const trees_;
  const KIVListEntrySuite4* const tree_entries_;
  const KIVDrawerSuite5* const drawers_;
  const KIVImageSuite2* const images_;
  const KIVIconSuite2* const icons_;
  const ToolkitSuites tk_;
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
  int depth_ = 0;  // of client procedures and modal runs
  int callbacks_on_stack_ = 0;
  bool cleaning_up_ = false;  // procedures then destroy, but make nothing new
  bool acting_as_user_ = false;
  bool unloaded_ = false;
  bool hearing_replay_ = false;  // just after "Reload"
  guint host_timer_ = 0;

  struct {
    ToolkitRecords records;
    std::vector<ZELEventInfoRef> events;  // being dispatched, the innermost last
    std::vector<GdkPixbuf*> pixbufs;
    GtkWidget* container = nullptr;  // for root panes
    ZELWindowIDConstants1 window_ids{};
    ZELItemIDConstants1 item_ids{};
    ZELVisualObjectIDConstants1 object_ids{};
    int64_t windows_made = 0;
    // Any other ID would be removed from what the client listens with.
  } toolkit_;
  std::vector<uint32_t> handler_ids_;  // of handlers that the random calls installed
  int dying_ = 0;
  std::map<guint, int64_t> run_at_level_;  // the number of the last modal run at each
  Tally tally_;
};
