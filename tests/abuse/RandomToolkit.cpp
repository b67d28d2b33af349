// The random client's side of the toolkit suites and of the host's messages.

#include "kiv/ZELImageSuite.h"
#include "tests/abuse/RandomClient.h"

namespace {

// A palette is a grid of controls.
constexpr int32_t kColumns = 3;
constexpr int32_t kRows = 4;
constexpr int32_t kCellWidth = 140;
constexpr int32_t kCellHeight = 80;
// A cell of 140 by 80 leaves a control of 120 by 60 once each side is moved in by this.
constexpr int32_t kInset = 10;
constexpr int32_t kPixbufSize = 12;
constexpr size_t kMostPixbufs = 3;
// The loops that use this count down to 0 inclusive, so even a throw of 0 adds one entry or row.
constexpr int kMostEntries = 4;
constexpr int kMostHandlers = 3;
// What the client learns from its own calls.
constexpr char kMade[] = "a new toolkit object.Create";
// These are odds and not a count: each tick throws anew, so an unload may come at the first tick
// or long after the twentieth.
constexpr int kHostTimerTicksToAnUnload = 20;
constexpr int kMostGesturesWhileUnloaded = 5;

// The events that toolkit windows send, and some that they never do.
constexpr uint32_t kEvents[] = {kZELEvent_MouseDown,
                                kZELEvent_MouseEnter,
                                kZELEvent_MouseLeave,
                                kZELEvent_Commit,
                                kZELEvent_Commit,
                                kZELEvent_TextChanged,
                                kZELEvent_SelectionChanged,
                                kZELEvent_CursorMoved,
                                kZELEvent_RowActivated,
                                kZELEvent_Scrolled,
                                kZELEvent_TabSwitched,
                                kZELEvent_TabSelected,
                                kZELEvent_ValueChanging,
                                kZELEvent_Destroy,
                                kZELEvent_ButtonDown,
                                kZELEvent_ButtonUp,
                                kZELEvent_DrawImageState,
                                kZELEvent_FocusIn,
                                0,
                                2,
                                99,
                                UINT32_MAX};

// Those that tell of what the user did.
bool TellsOfTheUser(uint32_t event) {
  // An event outside this list never fails the replay check in HearReplay, so MouseEnter or
  // Scrolled may arrive after a reload.
  constexpr uint32_t kUsers[] = {kZELEvent_Commit,           kZELEvent_TextChanged,
                                 kZELEvent_SelectionChanged, kZELEvent_RowActivated,
                                 kZELEvent_TabSwitched,      kZELEvent_TabSelected,
                                 kZELEvent_ValueChanging};
  return std::ranges::find(kUsers, event) != std::end(kUsers);
}

// Whether the item is also of the kind that a suite's DownCast tests for.
template <class Base, class Ref>
bool Is(ZELErr (*downCast)(Base, Ref*), Base object) {
  // Both the error code and the reference are tested, so a DownCast that reports success but
  // writes nothing counts as a no.
  Ref cast = nullptr;
  return downCast(object, &cast) == kZELErr_None && cast;
}

// What a Create procedure writes, as whichever reference it writes.
struct Made {
  void* ref = nullptr;
  // The out parameter of the procedure being called picks Ref, so one Made serves each Create call
  // whatever it makes. If the call writes nothing, ref stays null.
  template <class Ref>
  operator Ref*() {
    return reinterpret_cast<Ref*>(&ref);
  }
};

// Bounds at random may reach the ends of the coordinates.
WRZELRect Inset(const WRZELRect& bounds) {
  // The sum is taken in 64 bits because a 32-bit one could overflow: INT32_MAX + 10 is clamped
  // back to INT32_MAX.
  const auto moved = [](int32_t coordinate, int32_t by) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{coordinate} + by, INT32_MIN, INT32_MAX));
  };
  // The cell {0, 0, 140, 80} becomes {10, 10, 130, 70}. One narrower than 20 comes out with its
  // right edge left of its left edge, and is passed on like that.
  return {moved(bounds.left, kInset), moved(bounds.top, kInset), moved(bounds.right, -kInset),
          moved(bounds.bottom, -kInset)};
}

}  // namespace

// ---- Arguments

void* RandomClient::AnyToolkitOf(uint32_t kinds) {
  if (dice_.OneIn(10)) return nullptr;
  // What the conversion suite gives for a dialog or one of its items.
  if (kinds & (kKind_Window | kKind_VisualObject) && dice_.OneIn(8)) {
    // Without a window for this dialog the choice falls through to the records below.
    const KIVDialogRef dialog = Live<KIVDialogRef>();
    const ZELWindowRef window = conversion_->GetZELWindowRef(dialog);
    LearnDialogWindow(window, dialog);
    if (window) return window;
  }
  if (kinds & (kKind_Item | kKind_VisualObject) && dice_.OneIn(8)) {
    // As with the window above, except that while destroy procedures run the item is returned
    // without being recorded.
    const KIVItemRef kivItem = Live<KIVItemRef>();
    const ZELItemRef item = conversion_->GetZELItemRef(kivItem);
    LearnItemOf(item);
    if (item) return item;
  }
  return toolkit_.records.Any(kinds, dice_);
}

// The events form a stack that HearToolkitEvent pushes and pops, so what is drawn here belongs to
// a handler that is still running, and back() is the innermost one.
ZELEventInfoRef RandomClient::AnyEvent() {
  if (toolkit_.events.empty() || dice_.OneIn(8)) return nullptr;
  return dice_.OneIn(2) ? toolkit_.events.back() : dice_.AnyOf(toolkit_.events);
}

// One that the random calls installed, or one that names no handler.
uint32_t RandomClient::AnyHandlerID() {
  if (handler_ids_.empty() || dice_.OneIn(6)) return dice_.OneIn(2) ? 0 : UINT32_MAX;
  // The ID is drawn without regard to the item it will be used on, so it may well belong to
  // another.
  return dice_.AnyOf(handler_ids_);
}

GtkWidget* RandomClient::AnyGtkWindow() {
  if (dice_.OneIn(3)) return nullptr;
  GtkWidget* widget = AnyWidget();
  // GTK gives the topmost ancestor even when that is no window, as for a widget that is not yet
  // packed into one, hence the type test on the next line.
  GtkWidget* window = widget ? gtk_widget_get_toplevel(widget) : nullptr;
  return window && GTK_IS_WINDOW(window) ? window : nullptr;
}

// A window of the host's, of which each new root pane takes the place of the last.
GtkWidget* RandomClient::PlatformContainer() {
  if (dice_.OneIn(25)) return nullptr;
  // Made at first use and then shared by later calls, until DestroyToolkitObjects destroys it and
  // sets the field to null.
  if (!toolkit_.container) {
    toolkit_.container = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(toolkit_.container), kCellWidth, kCellHeight);
    gtk_widget_show(toolkit_.container);
  }
  return toolkit_.container;
}

GdkPixbuf* RandomClient::AnyPixbuf() {
  if (dice_.OneIn(10)) return nullptr;
  // The first three calls that get this far each make one, of widths 12, 24 and 36; later calls
  // only draw from those.
  if (toolkit_.pixbufs.size() < kMostPixbufs) {
    const int width = kPixbufSize * static_cast<int>(toolkit_.pixbufs.size() + 1);
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, true, 8, width, kPixbufSize);
    // The colour is RGBA, and the multiples differ for each pixbuf: 0x3060C0FF, 0x60C181FE,
    // 0x912242FD. The third still fits in 32 bits.
    gdk_pixbuf_fill(pixbuf, 0x3060C0FFu * static_cast<guint32>(toolkit_.pixbufs.size() + 1));
    // The list keeps the reference that gdk_pixbuf_new gave, and callers only borrow it;
    // DestroyToolkitObjects releases it.
    toolkit_.pixbufs.push_back(pixbuf);
  }
  return dice_.AnyOf(toolkit_.pixbufs);
}

// ---- What the client knows

void RandomClient::LearnToolkit(void* ref, uint32_t kinds, const std::string& slot) {
  if (!ref) return;
  // Found anywhere in the name, so CreateInPane and CreateSpinEdit count as well. A made object
  // skips the lookup below, since a new object can have the address of one that has gone.
  const bool made = slot.find(".Create") != std::string::npos;
  if (ToolkitObject* known = toolkit_.records.Find(ref); known && !made) {
    // Kinds are only ever added here, so a getter that knows less about the object takes nothing
    // away.
    known->kinds |= kinds;
    return;
  }
  // What an up-cast gives may be a window as well as an item, and is already known if it is live.
  if (kinds == kKind_VisualObject) return;
  // A window that the client did not make is known only through its dialog.
  if (kinds & kKind_Window) {
    // Also recorded as a visual object, so that it can be drawn for procedures that take one.
    if (made) toolkit_.records.Add({ref, kKind_Window | kKind_VisualObject, true}, made);
    return;
  }
  if (kinds & (kKind_Image | kKind_ID | kKind_RadioButtonGroup | kKind_Version)) {
    // An ID that a getter returned is not recorded; the constants come in through
    // LearnIDConstants.
    if (kinds & kKind_ID && !made) return;
    // The suite has no Destroy for versions.
    toolkit_.records.Add({ref, kinds, made && !(kinds & kKind_Version)}, made);
    return;
  }
  // Only a root pane is the client's own.
  LearnItem(static_cast<ZELItemRef>(ref), made,
            made && slot.find("PlatformWindow") != std::string::npos);
}

// While destroy procedures run, a dialog's toolkit items may have said already that they go, and
// the client must not keep them.
void RandomClient::LearnItemOf(ZELItemRef toolkit) {
  if (dying_ == 0) LearnToolkit(toolkit, kKind_Item, "");
}

void RandomClient::LearnDialogWindow(ZELWindowRef window, KIVDialogRef dialog) {
  if (window && dialog && dying_ == 0) {
    // The window belongs to its dialog, so it is recorded as not owned and ForEachOwned passes
    // over it.
    toolkit_.records.Add({window, kKind_Window | kKind_VisualObject, false, dialog});
  }
}

// The client hears of an item's destruction, unless it is a scrolling view, which goes with its
// parent without a word.
void RandomClient::LearnItem(ZELItemRef item, bool made, bool owned) {
  // A getter may still return an item that is known to have gone. Only a Create call brings such a
  // reference back.
  if (!made && toolkit_.records.IsGone(item)) return;
  const uint32_t kinds = KindsOf(item);
  ZELItemRef parent = nullptr;
  if (kinds & kKind_ScrollingView) {
    // The parent is learned first, which gives it a destroy handler of its own. If it is a
    // scrolling view too, the same happens one level further up.
    tk_.items->GetParent(item, &parent);
    LearnToolkit(parent, kKind_Item, "");
    // Without its parent, the client would not hear that it goes.
    if (!toolkit_.records.Find(parent)) return;
  }
  toolkit_.records.Add({item, kinds, owned, nullptr, parent}, made);
  Trace(testing::PrintToString(static_cast<void*>(item)) + " is a toolkit item of kinds " +
        std::to_string(kinds));
  // No ID is asked for, so this handler does not get into handler_ids_ with those that the random
  // calls installed. A known item returns early in LearnToolkit and does not get the handler
  // again.
  tk_.items->SetEventHandler(item, kZELEvent_Destroy, HearDestruction, nullptr, nullptr);
}

// Each suite is asked by DownCast whether the item is one of its own. More than one may say yes,
// and the bits then add up; DestroyToolkit settles by its order of tests which suite is used.
uint32_t RandomClient::KindsOf(ZELItemRef item) {
  const std::pair<bool, uint32_t> tests[] = {
      {Is(tk_.check_boxes->DownCast, item), kKind_CheckBox},
      {Is(tk_.group_boxes->DownCast, item), kKind_GroupBox},
      {Is(tk_.hierarchy_lists->DownCast, item), kKind_HierarchyListBox},
      {Is(tk_.tables->DownCast, item), kKind_MultiColumnListView},
      {Is(tk_.picture_buttons->DownCast, item), kKind_PicturePushButton},
      {Is(tk_.pictures->DownCast, item), kKind_PictureStatic},
      {Is(tk_.popup_lists->DownCast, item), kKind_PopupList},
      {Is(tk_.push_buttons->DownCast, item), kKind_PushButton},
      {Is(tk_.radio_buttons->DownCast, item), kKind_RadioButton},
      {Is(tk_.scrolling_views->DownCast, item), kKind_ScrollingView},
      {Is(tk_.sliders->DownCast, item), kKind_Slider},
      {Is(tk_.tab_groups->DownCast, item), kKind_TabGroup},
      {Is(tk_.texts->DownCast, item), kKind_TextControl},
      {Is(tk_.text_popups->DownCast, item), kKind_TextEditPopup},
  };
  uint32_t kinds = kKind_Item | kKind_VisualObject;
  for (const auto& [is, kind] : tests) kinds |= is ? kind : 0;
  // The tab suite casts from a pane and not from an item, so the pane has to come first. A tab
  // therefore has the pane bit as well.
  ZELPaneRef pane = nullptr;
  if (tk_.panes->DownCast(item, &pane) == kZELErr_None && pane) {
    kinds |= kKind_Pane | (Is(tk_.tabs->DownCast, pane) ? uint32_t{kKind_Tab} : 0);
  }
  return kinds;
}

bool RandomClient::IsChildOf(void* parent, void* child) {
  // A parent that is no longer recorded may be dead, so it is not asked and the answer is no. The
  // child is only compared by address and never handed to the toolkit, so it may be dead.
  if (!toolkit_.records.Find(parent)) return false;
  const auto item = static_cast<ZELItemRef>(parent);
  // Stays 0 if the call fails without writing, and then no child is asked for.
  uint32_t count = 0;
  tk_.items->GetChildCount(item, &count);
  for (uint32_t index = 0; index < count; ++index) {
    ZELItemRef each = nullptr;
    tk_.items->GetNthChild(item, index, &each);
    if (each == child) return true;
  }
  return false;
}

// A scrolling view may have gone with its parent's children (DeleteAllChildren, from anywhere)
// without a word, so it is never asked for its parent: one that is a child of no known item has
// gone, or can no longer be heard of.
void RandomClient::RefreshSilentParents() {
  // A list apart from the records, because Forget changes those while the loop runs.
  const std::vector<ToolkitObject> known = toolkit_.records.All();
  for (const ToolkitObject& view : known) {
    // Views still found under their recorded parent need nothing more, which spares the search
    // through all items.
    if (!(view.kinds & kKind_ScrollingView) || IsChildOf(view.parent, view.ref)) continue;
    const auto holder = std::ranges::find_if(known, [&](const ToolkitObject& item) {
      // Liveness is tested before IsChildOf, which calls the toolkit with the item. Scrolling
      // views are left out as holders, since they may have gone unheard themselves.
      return (item.kinds & kKind_Item) && !(item.kinds & kKind_ScrollingView) &&
             toolkit_.records.is_live(item) && IsChildOf(item.ref, view.ref);
    });
    if (holder == known.end()) {
      toolkit_.records.Forget(view.ref);
    } else if (ToolkitObject* record = toolkit_.records.Find(view.ref)) {
      // The view has moved to another parent. With that noted, the next refresh finds it at the
      // first test.
      record->parent = holder->ref;
    }
  }
}

void RandomClient::LearnIDConstants() {
  // These three records are needed only for the IDs in them. The window, item and object ones stay
  // in toolkit_, because later calls name their members, such as kStyle_ModalWindow.
  ZELScrollingViewIDConstants1 views{};
  ZELHierarchyListBoxIDConstants1 trees{};
  ZELTextControlIDConstants1 texts{};
  tk_.windows->GetIDConstants(&toolkit_.window_ids, kZELIDConstantsVersion,
                              sizeof toolkit_.window_ids);
  tk_.items->GetIDConstants(&toolkit_.item_ids, kZELIDConstantsVersion, sizeof toolkit_.item_ids);
  tk_.objects->GetIDConstants(&toolkit_.object_ids, kZELIDConstantsVersion,
                              sizeof toolkit_.object_ids);
  tk_.scrolling_views->GetIDConstants(&views, kZELIDConstantsVersion, sizeof views);
  tk_.hierarchy_lists->GetIDConstants(&trees, kZELIDConstantsVersion, sizeof trees);
  tk_.texts->GetIDConstants(&texts, kZELIDConstantsVersion, sizeof texts);
  // Reads the record as an array of IDs, which holds only while the struct has nothing but
  // ZELIDRef members: 40 bytes with 8-byte references give five IDs.
  const auto learn = [&](const auto& record) {
    const auto* ids = reinterpret_cast<const ZELIDRef*>(&record);
    for (size_t id = 0; id < sizeof record / sizeof *ids; ++id) {
      // Not owned, and so DestroyToolkit leaves these constants alone.
      toolkit_.records.Add({ids[id], kKind_ID, false});
    }
  };
  learn(toolkit_.window_ids);
  learn(toolkit_.item_ids);
  learn(toolkit_.object_ids);
  learn(views);
  learn(trees);
  learn(texts);
}

// ---- Toolkit procedures

void RandomClient::HearDestruction(ZELEventInfoRef event) {
  // The toolkit calls this as a plain function, so the client is found through sCurrent. An event
  // that comes when there is no client is dropped.
  if (!sCurrent) return;
  RandomClient& client = *sCurrent;
  const Callback callback(client, "a destroy handler");
  void* target = nullptr;
  client.tk_.events->GetEventTarget(event, &target);
  client.Trace("hears that " + testing::PrintToString(target) + " goes");
  client.toolkit_.records.Forget(target);
  // Unlike HearToolkitEvent, which throws the dice for it, this handler always lets the event
  // propagate.
  client.tk_.events->SetPropagate(event, true);
}

// The body of the handlers that ListenTo installs. It reads the event, keeps the records true, and
// then lets the client do further calls from inside the handler, which may bring nested events
// through here again.
void RandomClient::HearToolkitEvent(ZELEventInfoRef event) {
  uint32_t number = 0;
  void* target = nullptr;
  tk_.events->GetZELEvent(event, &number);
  tk_.events->GetEventTarget(event, &target);
  const bool goes = number == kZELEvent_Destroy;
  // Done ahead of the random calls below, which draw from the records and should not be given an
  // object that is on its way out.
  if (goes) toolkit_.records.Forget(target);
  HearReplay(TellsOfTheUser(number));
  Trace("toolkit event " + std::to_string(number) + " of " + testing::PrintToString(target));
  // From here to the pop at the end, AnyEvent may give this event to nested calls. Nested handlers
  // push and pop above it, so the pop takes off this one.
  toolkit_.events.push_back(event);
  // Half the time the propagation is left as it was, otherwise it is set on or off at random.
  if (dice_.OneIn(2)) tk_.events->SetPropagate(event, dice_.OneIn(2));
  Misbehave([&] { toolkit_.records.Prefer(target); },
            [&] {
              // A target that is already being destroyed is not destroyed a second time.
              if (!goes) DestroyToolkit(target);
            });
  // New controls and windows bring new handlers that can get here again, so the depth limit ends
  // the nesting. During a clean-up nothing new is made, or it might never finish.
  if (!cleaning_up_ && depth_ < kMostDepth) {
    // The later throws happen only if the earlier ones fail: about 12.5 in a hundred events
    // furnish a cell, 4.4 open a window and 4.2 run one modally.
    if (dice_.OneIn(8)) {
      FurnishToolkitCell(AnyToolkit<ZELPaneRef>(), dice_.Rect(), nullptr);
    } else if (dice_.OneIn(20)) {
      OpenToolkitWindow(false);
    } else if (dice_.OneIn(20)) {
      RunToolkitModal();
    }
  }
  toolkit_.events.pop_back();
}

// True only if the suite reported that the object was destroyed. An unknown reference, a dead one
// or a refusal gives false, and a dead one is dropped from the records on the way.
bool RandomClient::DestroyToolkit(void* ref) {
  const ToolkitObject* object = toolkit_.records.Find(ref);
  if (!object) return false;
  if (!toolkit_.records.is_live(*object)) {
    toolkit_.records.Forget(ref);
    return false;
  }
  // Copied out, because a Destroy below may run HearDestruction, which takes the record away;
  // `object` must not be read after that.
  const uint32_t kinds = object->kinds;
  const bool owned = object->owned;
  Trace("destroys toolkit object " + testing::PrintToString(ref));
  // The suite of the most particular kind.
  ZELErr result = kZELErr_Failed;
  if (kinds & kKind_Window) {
    result = tk_.windows->Destroy(static_cast<ZELWindowRef>(ref));
  } else if (kinds & kKind_Image) {
    result = tk_.images->Destroy(static_cast<ZELImageRef>(ref));
  } else if (kinds & kKind_ID) {
    // For an ID constant the result stays kZELErr_Failed, so it is reported as staying and its
    // record is kept.
    if (owned) result = tk_.ids->Destroy(static_cast<ZELIDRef>(ref));
  } else if (kinds & kKind_RadioButtonGroup) {
    result = tk_.radio_groups->Destroy(static_cast<ZELRadioButtonGroupRef>(ref));
  } else if (kinds & kKind_Pane) {
    // Tabs end up here too, as they have the pane bit and no branch of their own.
    result = tk_.panes->Destroy(static_cast<ZELPaneRef>(ref));
  } else if (kinds & kKind_CheckBox) {
    result = tk_.check_boxes->Destroy(static_cast<ZELCheckBoxRef>(ref));
  } else if (kinds & kKind_GroupBox) {
    result = tk_.group_boxes->Destroy(static_cast<ZELGroupBoxRef>(ref));
  } else if (kinds & kKind_HierarchyListBox) {
    result = tk_.hierarchy_lists->Destroy(static_cast<ZELHierarchyListBoxRef>(ref));
  } else if (kinds & kKind_MultiColumnListView) {
    result = tk_.tables->Destroy(static_cast<ZELMultiColumnListViewRef>(ref));
  } else if (kinds & kKind_PicturePushButton) {
    result = tk_.picture_buttons->Destroy(static_cast<ZELPicturePushButtonRef>(ref));
  } else if (kinds & kKind_PictureStatic) {
    result = tk_.pictures->Destroy(static_cast<ZELPictureStaticRef>(ref));
  } else if (kinds & kKind_PopupList) {
    result = tk_.popup_lists->Destroy(static_cast<ZELPopupListRef>(ref));
  } else if (kinds & kKind_PushButton) {
    result = tk_.push_buttons->Destroy(static_cast<ZELPushButtonRef>(ref));
  } else if (kinds & kKind_RadioButton) {
    result = tk_.radio_buttons->Destroy(static_cast<ZELRadioButtonRef>(ref));
  } else if (kinds & kKind_ScrollingView) {
    result = tk_.scrolling_views->Destroy(static_cast<ZELScrollingViewRef>(ref));
  } else if (kinds & kKind_Slider) {
    result = tk_.sliders->Destroy(static_cast<ZELSliderRef>(ref));
  } else if (kinds & kKind_TabGroup) {
    result = tk_.tab_groups->Destroy(static_cast<ZELTabGroupRef>(ref));
  } else if (kinds & kKind_TextControl) {
    result = tk_.texts->Destroy(static_cast<ZELTextControlRef>(ref));
  } else if (kinds & kKind_TextEditPopup) {
    result = tk_.text_popups->Destroy(static_cast<ZELTextEditPopupRef>(ref));
  }
  // Also the way out for kinds without a branch, such as versions or an item that no DownCast
  // claimed.
  if (result != kZELErr_None) {
    Trace("which stays: " + std::to_string(result));
    return false;
  }
  // An item's own destroy handler may have done this already, but windows, images, IDs and groups
  // get no such handler from LearnToolkit.
  toolkit_.records.Forget(ref);
  return true;
}

void RandomClient::ForEachOwned(uint32_t kinds, const std::function<void(void*)>& act) {
  for (const ToolkitObject& object : toolkit_.records.All()) {
    // Looked up again each time, because destroying an earlier object may have taken this one with
    // it.
    const ToolkitObject* known = toolkit_.records.Find(object.ref);
    if (known && known->owned && known->kinds & kinds) act(object.ref);
  }
}

void RandomClient::DestroyToolkitWindows() {
  Trace("destroys all toolkit windows");
  // The old value is put back afterwards, so a call from within a larger clean-up does not end
  // that one. Meanwhile handlers open no windows and furnish no cells.
  const bool wasCleaningUp = std::exchange(cleaning_up_, true);
  ForEachOwned(kKind_Window, [&](void* window) { DestroyToolkit(window); });
  cleaning_up_ = wasCleaningUp;
}

void RandomClient::DestroyToolkitObjects() {
  DestroyToolkitWindows();
  // Of the panes, only root panes are owned. They go before the container, which is the window
  // they were placed in.
  ForEachOwned(kKind_Pane | kKind_RadioButtonGroup | kKind_Image | kKind_ID,
               [&](void* object) { DestroyToolkit(object); });
  // The field is null before the widget goes, so a handler that runs meanwhile does not get the
  // dying container from PlatformContainer.
  if (toolkit_.container) gtk_widget_destroy(std::exchange(toolkit_.container, nullptr));
  for (GdkPixbuf* pixbuf : toolkit_.pixbufs) g_object_unref(pixbuf);
  toolkit_.pixbufs.clear();
  // The items that these handlers were installed on have been destroyed, so the IDs are of no more
  // use.
  handler_ids_.clear();
}

// ---- Toolkit windows of the client's own

ZELWindowRef RandomClient::OpenToolkitWindow(bool modal) {
  // A modal window is left hidden for RunToolkitModal to show; the others are shown here. Null if
  // the toolkit makes no window.
  const ZELIDRef styles[] = {toolkit_.window_ids.kStyle_FloatingWindow,
                             toolkit_.window_ids.kStyle_DocumentWindow};
  ZELWindowRef window = nullptr;
  const ZELIDRef style = modal ? toolkit_.window_ids.kStyle_ModalWindow : dice_.AnyOf(styles);
  if (tk_.windows->Create(&window, style, dice_.OneIn(2), nullptr) != kZELErr_None) return nullptr;
  toolkit_.records.Add({window, kKind_Window | kKind_VisualObject, true}, true);
  Trace("opens toolkit window " + testing::PrintToString(static_cast<void*>(window)));
  // The letters go round: the first window is Palette A, the 26th Palette Z and the 27th Palette A
  // again.
  const std::u16string title = u"Palette " + std::u16string(1, u'A' + toolkit_.windows_made++ % 26);
  tk_.windows->SetTitle(window, W(title.c_str()));
  // The size of the grid, placed one cell in from the screen's corner: from (140, 80) to (560,
  // 400), which is 420 by 320.
  const WRZELRect content = {kCellWidth, kCellHeight, kCellWidth * (kColumns + 1),
                             kCellHeight * (kRows + 1)};
  tk_.objects->SetRect(static_cast<ZELVisualObjectRef>(static_cast<void*>(window)),
                       toolkit_.window_ids.kRect_ContentBounds, &content);
  ZELPaneRef pane = nullptr;
  tk_.windows->MainPane(window, &pane);
  // With kMade the pane counts as new whatever was known at its address. The text lacks
  // "PlatformWindow", so the pane is not owned and goes with its window.
  LearnToolkit(pane, kKind_Pane, kMade);
  ZELRadioButtonGroupRef group = nullptr;
  tk_.radio_groups->Create(&group);
  // One group serves the radio buttons of all cells, nested ones included. It is owned apart from
  // the window and lasts until DestroyToolkitObjects.
  toolkit_.records.Add({group, kKind_RadioButtonGroup, true}, true);
  for (int32_t cell = 0; cell < kColumns * kRows; ++cell) {
    // Cells fill row by row: cell 7 is in column 1 of row 2, so its left is 140 and its top 160.
    const int32_t left = cell % kColumns * kCellWidth;
    const int32_t top = cell / kColumns * kCellHeight;
    FurnishToolkitCell(pane, {left, top, left + kCellWidth, top + kCellHeight}, group);
  }
  if (!modal) {
    tk_.objects->SetVisibility(static_cast<ZELVisualObjectRef>(static_cast<void*>(window)), true);
    Settle();
  }
  return window;
}

// The window is ended like any other modal run.
void RandomClient::RunToolkitModal() {
  const ZELWindowRef window = OpenToolkitWindow(true);
  if (!window) return;
  // Traced before the window is shown, so that the log names it ahead of what its handlers do.
  Trace("runs toolkit window " + testing::PrintToString(static_cast<void*>(window)) + " modally");
  tk_.objects->SetVisibility(static_cast<ZELVisualObjectRef>(static_cast<void*>(window)), true);
}

// Tried as a new user would: each kind of control, mostly with sensible values.
void RandomClient::FurnishToolkitCell(ZELPaneRef pane, const WRZELRect& cell,
                                      ZELRadioButtonGroupRef group) {
  if (!pane) return;
  // Only the control's own bounds are inset; nested cells get rectangles of their own, counted
  // from the inner pane's corner.
  const WRZELRect bounds = Inset(cell);
  const std::u16string text = dice_.WideText();
  // Points into `text`, which has to live until the last use of the label.
  const uint16_t* label = W(text.c_str());
  Made out;
  // An alias for what Create wrote into `out`; null means that nothing was made.
  void*& made = out.ref;
  // The insert procedures of both popup suites take the same arguments, so the procedure is passed
  // in together with its control.
  const auto entries = [&](auto insert, auto control) {
    for (int entry = dice_.Below(kMostEntries); entry >= 0; --entry) {
      const std::u16string entryText = dice_.WideText();
      insert(control, W(entryText.c_str()), UINT32_MAX, dice_.OneIn(6), true);
    }
  };
  // Shared by the picture button and the static picture, whose suites have the same image
  // procedures. The list is created before states are added to it.
  const auto images = [&](auto suite, auto control) {
    suite->CreateImageList(control,
                           dice_.OneIn(3) ? kZELImageFormat_ClientDrawn : kZELImageFormat_Pixbuf,
                           kPixbufSize, kPixbufSize, 8);
    for (uint32_t state :
         {kZELImageState_Normal, kZELImageState_Selected, kZELImageState_Disabled}) {
      // The pixbuf may be null, and one is passed even if the list was created as client-drawn.
      suite->AddImageState(control, state, AnyPixbuf());
    }
    suite->SetImageListEventHandler(control, kZELEvent_DrawImageState,
                                    Procedure<void, ZELEventInfoRef>, nullptr, nullptr);
  };
  // Group boxes, tab groups and plain panes furnish cells inside themselves with no depth limit.
  // It still ends, because a cell leads on average to only 1/15 + 2/15 + 1/30 further ones, about
  // 0.23.
  switch (dice_.Below(15)) {
    case 0: tk_.push_buttons->Create(pane, &bounds, label, out); break;
    case 1: tk_.check_boxes->Create(pane, &bounds, label, out); break;
    case 2:
      tk_.radio_buttons->Create(pane, &bounds, label, out);
      // A cell furnished from an event handler has no group, and its radio button then stands
      // alone.
      if (group && made) tk_.radio_groups->AddToGroup(group, static_cast<ZELRadioButtonRef>(made));
      break;
    case 3:
      // Of the two limits one stays below 10 and the other starts at 10, so they are in order. The
      // number before them may lie outside both.
      tk_.sliders->Create(pane, &bounds, dice_.Integer(), dice_.Below(10), 10 + dice_.Below(1000),
                          dice_.Below(10), dice_.Below(2), out);
      break;
    case 4:
      tk_.texts->Create(pane, &bounds, label, dice_.OneIn(4), !dice_.OneIn(4), dice_.OneIn(6),
                        dice_.OneIn(3), dice_.OneIn(3), dice_.OneIn(3), dice_.Below(3), out);
      break;
    case 5:
      tk_.texts->CreateSpinEdit(pane, &bounds, dice_.OneIn(6), true, dice_.Below(3), -dice_.Float(),
                                dice_.Float(), dice_.Float(), dice_.Below(kKIVUnits_Count), out);
      break;
    case 6:
      tk_.popup_lists->Create(pane, &bounds, label, out);
      if (made) entries(tk_.popup_lists->InsertPopupListEntry, static_cast<ZELPopupListRef>(made));
      break;
    case 7:
      tk_.text_popups->Create(pane, &bounds, label, out);
      if (made) {
        entries(tk_.text_popups->InsertPopupListEntry, static_cast<ZELTextEditPopupRef>(made));
      }
      break;
    case 8: {
      tk_.tables->Create(pane, &bounds, dice_.Below(2), out);
      const auto table = static_cast<ZELMultiColumnListViewRef>(made);
      // Nothing to fill; the null is ignored by LearnToolkit below.
      if (!table) break;
      for (uint32_t kind : {kZELColumnKind_Text,
                            dice_.OneIn(2) ? kZELColumnKind_CustomDrawn : kZELColumnKind_Image}) {
        uint32_t column = 0;
        tk_.tables->AddColumn(table, 0, label, dice_.Below(3), 40, 0, 0, kind, &column);
        // Both columns get a sort and a draw handler, whatever their kind.
        tk_.tables->SetSortHandler(
            table, column,
            Procedure<int32_t, ZELMultiColumnListViewRef, uint32_t, uint32_t, uint32_t>);
        tk_.tables->SetCustomDrawHandler(table, column,
                                         Procedure<void, ZELMultiColumnListViewRef, uint32_t,
                                                   uint32_t, void*, const WRZELRect*, void*>,
                                         nullptr);
      }
      tk_.tables->CreateImageList(table, kZELImageFormat_Pixbuf, kPixbufSize, kPixbufSize, 8);
      tk_.tables->AddImageState(table, kZELImageState_Normal, AnyPixbuf());
      for (int row = dice_.Below(kMostEntries); row >= 0; --row) {
        uint32_t id = 0;
        tk_.tables->AddRow(table, &id);
        const std::u16string cellText = dice_.WideText();
        tk_.tables->SetCellText(table, id, 0, W(cellText.c_str()));
        // Set whichever kind the second column was given, custom-drawn included.
        tk_.tables->SetCellImage(table, id, 1, kZELImageState_Normal);
      }
      break;
    }
    case 9: tk_.hierarchy_lists->Create(pane, &bounds, true, dice_.OneIn(2), out); break;
    case 10: {
      tk_.group_boxes->Create(pane, &bounds, label, out);
      ZELPaneRef inner = nullptr;
      if (made) tk_.group_boxes->GetPane(static_cast<ZELGroupBoxRef>(made), &inner);
      LearnToolkit(inner, kKind_Pane, kMade);
      // The cell is 120 wide, as the box itself was inset by 10 on both sides, and the control in
      // it is 100 by 60.
      if (inner) FurnishToolkitCell(inner, {0, 0, kCellWidth - 2 * kInset, kCellHeight}, group);
      break;
    }
    case 11: {
      tk_.tab_groups->Create(pane, &bounds, out);
      const auto tabs = static_cast<ZELTabGroupRef>(made);
      // Without a tab group the condition fails at once and no page is made.
      for (int page = 0; tabs && page < 2; ++page) {
        ZELTabRef tab = nullptr;
        tk_.tabs->Create(tabs, &tab);
        // The kinds given here only lead to LearnItem, which asks the toolkit anew by KindsOf.
        LearnToolkit(tab, kKind_Pane | kKind_Tab, kMade);
        if (!tab) continue;
        const std::u16string title = dice_.WideText();
        const auto object = static_cast<ZELVisualObjectRef>(static_cast<void*>(tab));
        tk_.objects->SetText(object, toolkit_.object_ids.kText_Title, W(title.c_str()));
        tk_.objects->SetVisibility(object, true);
        // The two calls above may run handlers that destroy the tab, so it is looked up again
        // before it is filled.
        if (toolkit_.records.Find(tab)) {
          FurnishToolkitCell(reinterpret_cast<ZELPaneRef>(tab), {0, 0, kCellWidth, kCellHeight},
                             group);
        }
      }
      break;
    }
    case 12:
      tk_.picture_buttons->Create(pane, &bounds, dice_.Below(3), out);
      if (made) images(tk_.picture_buttons, static_cast<ZELPicturePushButtonRef>(made));
      break;
    case 13:
      tk_.pictures->Create(pane, &bounds, out);
      if (made) images(tk_.pictures, static_cast<ZELPictureStaticRef>(made));
      break;
    default:
      if (dice_.OneIn(2)) {
        tk_.scrolling_views->Create(pane, &bounds, out);
      } else {
        tk_.panes->CreateInPane(pane, &bounds, out);
        // Learned before it is furnished, so that handlers running in the nested call already know
        // it.
        LearnToolkit(made, kKind_Pane, kMade);
        if (made) {
          FurnishToolkitCell(static_cast<ZELPaneRef>(made), {0, 0, kCellWidth, kCellHeight}, group);
        }
      }
      break;
  }
  // Its procedures may have destroyed it already.
  LearnToolkit(made, kKind_Item, kMade);
  // Handlers are set only on an item that the records still hold.
  if (made && toolkit_.records.Find(made)) ListenTo(made);
}

void RandomClient::ListenTo(void* item) {
  for (int handlers = 1 + dice_.Below(kMostHandlers); handlers > 0; --handlers) {
    uint32_t id = 0;
    // Commit stands twice in kEvents and so has twice the chance of the others. Some of the
    // numbers may never be sent, and then the handler just stays silent.
    tk_.items->SetEventHandler(static_cast<ZELItemRef>(item), dice_.AnyOf(kEvents),
                               Procedure<void, ZELEventInfoRef>, nullptr, &id);
    RememberHandlerID(id);
  }
}

// ---- The host

RandomClient::Callback::Callback(RandomClient& client, const char* what) : client_(client) {
  // Counted before the test, so that 1 means the outermost client procedure, which HearReplay
  // relies on.
  ++client_.callbacks_on_stack_;
  if (!client_.unloaded_) return;
  client_.Trace(std::string("KIV calls ") + what + " while unloaded");
  // A non-fatal failure: the procedure still runs and the test goes on.
  ADD_FAILURE() << "KIV called " << what << " while it was unloaded";
}

void RandomClient::HearReplay(bool tellsOfTheUser) {
  // Nested procedures are left out, as they may stem from the client's own calls and not from a
  // replay.
  if (!hearing_replay_ || !tellsOfTheUser || callbacks_on_stack_ != 1) return;
  Trace("hears after \"Reload\" of what the user did before it");
  ADD_FAILURE() << "after \"Reload\" KIV told of what the user did while it was unloaded";
}

gboolean RandomClient::HostTimer(gpointer) {
  // sCurrent is used without a test, so the timer must not outlive the client.
  RandomClient& self = *sCurrent;
  if (self.dice_.OneIn(kHostTimerTicksToAnUnload) && self.MaySendHostMessages()) {
    self.Trace("a timer of the host's");
    self.UnloadForAWhile();
  }
  // GLib would remove the timer if this were FALSE.
  return TRUE;
}

// Never from inside a client procedure, nor while the user is busy.
bool RandomClient::MaySendHostMessages() const {
  // unloaded_ and hearing_replay_ keep a tick that comes during UnloadForAWhile from starting a
  // second unload inside the first.
  return !unloaded_ && !hearing_replay_ && !cleaning_up_ && !acting_as_user_ &&
         callbacks_on_stack_ == 0;
}

// Meanwhile the windows still take the user's input, but nobody hears of it, then or after.
void RandomClient::UnloadForAWhile() {
  ++tally_.unloads;
  Trace("the host unloads KIV");
  // The flag goes up only after the message, so procedures that KIV calls while it handles Unload
  // are still allowed.
  host_.Send(*kiv_, kWRCaller_Access, kWRSelector_Unload);
  unloaded_ = true;
  for (int gestures = 1 + dice_.Below(kMostGesturesWhileUnloaded); gestures > 0; --gestures) {
    ActAsUser();
  }
  // Late effects of the gestures are worked off while the flag is still up, so a call they cause
  // is reported.
  Settle();
  // Down before Reload is sent, since KIV may call the client again from within that message.
  unloaded_ = false;
  Trace("the host reloads KIV");
  host_.Send(*kiv_, kWRCaller_Access, kWRSelector_Reload);
  // No gestures are made in this stretch, so an outermost event that tells of the user must come
  // from the time before the reload.
  hearing_replay_ = true;
  Settle();
  hearing_replay_ = false;
}
