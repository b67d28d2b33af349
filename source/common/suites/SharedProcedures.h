/*
 * Provides the procedure bodies and slot lists from which the suite files build their tables.
 * SharedProcedures holds the bodies that need more than plain forwarding, as templates over the
 * reference type, so that one body serves several kinds of object. The Fill functions nest: widget
 * and row tables take the element slots first, then their client procedure or picture slots, then
 * their own. A suite's Procs calls the one that fits with its filler and adds what is particular
 * to it. The slot macros rely on the names Target and Imp being in scope where they are used.
 */
#pragma once

// The slots that several suites have in common, grouped like the interfaces behind them. Each
// Fill function fills those of its slots that the table has.

#include "source/common/suites/Forward.h"

namespace KIVSpace {

// A text argument for which null stands for the empty text.
template <class Char>
const Char* OrEmpty(const Char* text) {
  // Static storage keeps the text valid after the return, and there is one such array for each
  // character type.
  static constexpr Char kEmpty[] = {0};
  return text ? text : kEmpty;
}

// Each takes its reference and character types from the slot that it is put in.
struct SharedProcedures {
  template <class Ref, class Char>
  static void SetText(Ref ref, const Char* text) {
    // Null text is a failure here, not empty text: NonNull throws before SetText is called, so the
    // old text stays.
    Swallow([&] { Resolve(ref).SetText(NonNull(text)); });
  }

  template <class Ref, class Char>
  static void GetText(Ref ref, Char* buffer, int32_t size) {
    // A size of 0 or less returns before the reference is resolved, so the target is only ever
    // asked with room for at least one character.
    if (size > 0) Swallow([&] { Resolve(ref).GetText(NonNull(buffer), size); });
  }

  // The options complete the signature but are not passed on. A failure answers with timer ID 0.
  template <class Ref, class Fire, class Abort>
  static KIVTimerID CreateTimer(Ref ref, uint32_t delay, uint32_t abortMask, Fire timerProc,
                                Abort abortProc, int32_t /*options*/) {
    return ValueOr(0, [&] {
      return Invoke(&ElementRefTarget::CreateTimer, ref, delay, abortMask, timerProc, abortProc);
    });
  }

  // The help procedures do nothing and never look at their reference, so a stale one causes no
  // failure. GetHelpID_DEPRECATED answers 0 whatever ID was set before.
  template <class Ref>
  static void SetHelpID_DEPRECATED(Ref, int32_t) {}
  template <class Ref>
  static int32_t GetHelpID_DEPRECATED(Ref) {
    return 0;
  }
  template <class Ref>
  static void Help_DEPRECATED(Ref) {}

  // The setter is a template argument, so this one body serves the normal, selected and disabled
  // pictures of each kind of object.
  template <auto kSetter, class Ref>
  static void SetPictureID(Ref ref, int32_t id, const char* name) {
    Swallow([&] { (Resolve(ref).*kSetter)(id, name); });
  }

  template <auto kSetter, class Ref>
  static void SetUnnamedPictureID(Ref ref, int32_t id) {
    SetPictureID<kSetter>(ref, id, nullptr);
  }

  template <auto kGetter, class Ref>
  static void GetPictureID(Ref ref, int32_t* id, const char** name) {
    Swallow([&] {
      auto& target = Resolve(ref);
      // Only the List Entry suite clears the outputs of an operation that then fails.
      if constexpr (std::is_same_v<Ref, KIVListEntryRef>) {
        // This comes after the reference is resolved, so a bad reference leaves the outputs
        // untouched even in this suite.
        StoreIfWanted(id, 0);
        StoreIfWanted(name, nullptr);
      }
      // The getter writes to locals because the client may pass null for either output. It also
      // means that a getter that throws halfway leaves no partial result with the client.
      int32_t foundID = 0;
      const char* foundName = nullptr;
      (target.*kGetter)(&foundID, &foundName);
      StoreIfWanted(id, foundID);
      StoreIfWanted(name, foundName);
    });
  }

  template <auto kGetter, class Ref>
  static int32_t GetUnnamedPictureID(Ref ref) {
    // Must start at 0: GetPictureID swallows failures and may return without writing it, and 0 is
    // then the answer.
    int32_t id = 0;
    GetPictureID<kGetter>(ref, &id, nullptr);
    return id;
  }

  static KIVItemRef CreateItemWithoutOptions(KIVDialogRef dialog, int32_t id, const char* itemType,
                                             const KIVRect* bounds, KIVItemInitProc initProc,
                                             void* userData) {
    // The final 0 stands for the options that this signature lacks.
    return Forward<&DialogRefTarget::CreateItem, 0, KIVItemRef>(dialog, id, itemType, bounds,
                                                                initProc, userData, 0);
  }

  template <class Ref>
  static void SetMenuID(Ref list, WRPlugin* plugin, int32_t id, const char* name) {
    Swallow([&] { Resolve(list).SetMenuID(plugin, id, name); });
  }

  template <class Ref>
  static void SetMenuID_V1(Ref list, int32_t id) {
    // Uses the overload that takes the ID alone, so no plug-in or name is involved.
    Swallow([&] { Resolve(list).SetMenuID(id); });
  }

  // EntryRef occurs only in the result, so it is deduced from the type of the slot or, as in
  // AppendEntry, given outright.
  template <class EntryRef, class Ref>
  static EntryRef InsertEntry(Ref list, int32_t index) {
    return ValueOr(nullptr, [&] { return ToResult<EntryRef>(Resolve(list).InsertEntry(index)); });
  }

  template <class EntryRef, class Ref>
  static EntryRef AppendEntry(Ref list) {
    // Appending is insertion at a special index, so both procedures fail in the same way, with a
    // null entry.
    return InsertEntry<EntryRef>(list, kKIVEntryIndex_End);
  }
};

// clang-format off

// The four slots of one of an object's pictures: Picture, SelectedPicture and so on.
#define KIV_PICTURE(name)                                                   \
  KIV_PROPERTY(name)                                                        \
  TRELLIS_SLOT_AS(Set##name##ID, Imp::SetPictureID<&Target::Set##name##ID>) \
  TRELLIS_SLOT_AS(Get##name##ID, Imp::GetPictureID<&Target::Get##name##ID>)

// Both arguments are pasted into the slot names: Picture with V1 fills SetPictureID_V1 and
// GetPictureID_V1, bound to Target's SetPictureID and GetPictureID with the name left out.
#define KIV_UNNAMED_PICTURE(name, version)                                                   \
  TRELLIS_SLOT_AS(Set##name##ID_##version, Imp::SetUnnamedPictureID<&Target::Set##name##ID>) \
  TRELLIS_SLOT_AS(Get##name##ID_##version, Imp::GetUnnamedPictureID<&Target::Get##name##ID>)

// The slots of the versions up to `version`, which had no picture names and no timer options.
#define KIV_EARLY_SLOTS(version)                 \
  KIV_UNNAMED_PICTURE(Picture, version)          \
  KIV_UNNAMED_PICTURE(SelectedPicture, version)  \
  KIV_UNNAMED_PICTURE(DisabledPicture, version)  \
  TRELLIS_SLOT_AS(CreateTimer_##version, Forward<&ElementRefTarget::CreateTimer>)

template <class T>
constexpr void FillClientProcSlots(Trellis::TableFiller<T>& filler) {
  using Target = ClientProcOperations;
  KIV_PROPERTY(DrawProc) KIV_PROPERTY(TrackProc) KIV_PROPERTY(NotifyProc) KIV_PROPERTY(DestroyProc)
  KIV_PROPERTY(Mask) KIV_PROPERTY(NotifierData)
}

template <class T>
constexpr void FillPictureSlots(Trellis::TableFiller<T>& filler) {
  using Imp = SharedProcedures;
  using Target = PictureOperations;
  // Member names are formed from Target and Imp, so both aliases must come first. For Picture, the
  // slot SetPictureID gets Imp::SetPictureID<&PictureOperations::SetPictureID>.
  KIV_PICTURE(Picture) KIV_PICTURE(SelectedPicture) KIV_PICTURE(DisabledPicture)
}

template <class T>
constexpr void FillElementSlots(Trellis::TableFiller<T>& filler) {
  using Imp = SharedProcedures;
  using Target = ElementRefTarget;
  // Both text length slots lead to the same GetTextLength, while SetText and GetText have a
  // variant for each character type.
  KIV_FORWARD(GetID) KIV_PROPERTY(UserData)
  KIV_FORWARD_TO(DefaultNotify, Notify) KIV_FORWARD(SendNotify)
  TRELLIS_SLOT(CreateTimer) KIV_FORWARD(AbortTimer)
  KIV_FORWARD(Enable) KIV_FORWARD(IsEnabled) KIV_FORWARD(IsActive)
  KIV_FORWARD(LocalToScreenPoint) KIV_FORWARD(ScreenToLocalPoint)
  KIV_FORWARD(LocalToScreenRect) KIV_FORWARD(ScreenToLocalRect)
  KIV_FORWARD(Invalidate) KIV_FORWARD(InvalidateRect) KIV_FORWARD(Update)
  KIV_TWINS(SetText) KIV_TWINS(GetText)
  KIV_FORWARD(GetTextLength) KIV_FORWARD_TO(GetTextLengthW, GetTextLength)
  TRELLIS_SLOT(SetHelpID_DEPRECATED) TRELLIS_SLOT(GetHelpID_DEPRECATED)
  TRELLIS_SLOT(Help_DEPRECATED)
}

template <class T>
constexpr void FillWidgetSlots(Trellis::TableFiller<T>& filler) {
  using Target = WidgetRefTarget;
  FillElementSlots(filler);
  FillClientProcSlots(filler);
  // These three slots reach target methods of other names. Rows have slots of the same names that
  // forward to methods named like the slot, so these lines cannot move into FillElementSlots.
  KIV_FORWARD_TO(Destroy, SafeDestroy)
  KIV_FORWARD_TO(DefaultDraw, Draw) KIV_FORWARD_TO(DefaultTrack, Track)
  KIV_FORWARD(GetPluginRef) KIV_FORWARD(GetWindowRef)
  KIV_FORWARD(Show) KIV_FORWARD(IsVisible) KIV_PROPERTY(Font)
  KIV_FORWARD(SetLocalRect) KIV_FORWARD_RECT(GetLocalRect)
  KIV_FORWARD(SetBoundsRect) KIV_FORWARD_RECT(GetBoundsRect)
  KIV_FORWARD(Move) KIV_FORWARD(Size)
}

template <class T>
constexpr void FillRowSlots(Trellis::TableFiller<T>& filler) {
  using Target = RowRefTarget;
  FillElementSlots(filler);
  FillPictureSlots(filler);
  // Create appends: it takes the list's reference and returns the new last entry.
  TRELLIS_SLOT_AS(Create, SharedProcedures::AppendEntry) KIV_FORWARD(Destroy)
  KIV_FORWARD(GetIndex) KIV_FORWARD(SetID) KIV_FORWARD(DefaultDraw) KIV_FORWARD(DefaultTrack)
  KIV_FORWARD(IsSelected) KIV_FORWARD(Activate) KIV_FORWARD(Check) KIV_FORWARD(IsChecked)
  KIV_FORWARD(MakeSeparator) KIV_FORWARD(IsSeparator)
  KIV_FORWARD_TO(MakeInBounds, MakeVisible) KIV_FORWARD_TO(IsInBounds, IsVisible)
}

// `Target` is one of the two list interfaces, whose look-ups differ only in the kind of entry.
template <class Target, class T>
constexpr void FillRowListSlots(Trellis::TableFiller<T>& filler) {
  using Imp = SharedProcedures;
  // Target occurs in no parameter, so a caller must name it, as in
  // FillRowListSlots<ListRefTarget>(filler); T follows from the filler.
  FillClientProcSlots(filler);
  TRELLIS_SLOT(SetMenuID) TRELLIS_SLOT(SetMenuID_V1) KIV_FORWARD(GetMenuID)
  KIV_FORWARD(GetItem) KIV_PROPERTY(UserData) KIV_PROPERTY(InitProc)
  KIV_PROPERTY(EntryWidth) KIV_PROPERTY(EntryHeight) KIV_FORWARD(SetBackgroundColor)
  KIV_FORWARD(SetEntryTextRect) KIV_FORWARD_RECT(GetEntryTextRect)
  TRELLIS_SLOT(InsertEntry) KIV_FORWARD(RemoveEntry)
  KIV_FORWARD(GetEntry) KIV_FORWARD(IndexEntry) KIV_FORWARD(PickEntry)
  KIV_FORWARD(GetActiveEntry) KIV_FORWARD(IndexSelectedEntry)
  KIV_FORWARD(NumberOfEntries) KIV_FORWARD(NumberOfSelectedEntries)
}

// clang-format on

}  // namespace KIVSpace
