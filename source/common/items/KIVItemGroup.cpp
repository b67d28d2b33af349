#include "source/common/items/KIVItemGroup.h"

#include <optional>

#include "source/common/dialogs/ClassicGeometry.h"
#include "source/common/dialogs/KIVTracker.h"
#include "source/common/items/KIVFrame.h"

KIVItemGroup::KIVItemGroup(const KIVItemRequest& request)
    : KIVEdgeItem(request, kKIVItemType_ItemGroup) {
  SetItemStyle(KIVFrame::kStyle_Etched);
  SetNotifyProc(NotifyList);
}

WRErr KIVItemGroup::Init() {
  SetNotifyProc(NotifyList);
  return KIVBase::Init();
}

void KIVItemGroup::Teardown() {
  for (KIVItem* member : Members()) RemoveItem(*member);
  KIVEdgeItem::Teardown();
}

void KIVItemGroup::AddItem(KIVItem& item) {
  if (std::ranges::count(Members(), item.GetID(), &KIVItem::GetID) > 0) return;
  // Settings would be passed round a ring of groups for ever.
  auto* const group = dynamic_cast<KIVItemGroup*>(&item);
  if (group && group->Holds(*this)) return;
  members_.emplace_back(&item);
  item.SetItemGroup(this);
}

void KIVItemGroup::RemoveItem(KIVItem& item) {
  std::erase_if(members_, [&](const auto& member) { return member.get() == &item; });
  item.SetItemGroup(nullptr);
}

bool KIVItemGroup::Holds(const KIVItem& item) {
  return &item == this || std::ranges::any_of(Members(), [&](KIVItem* member) {
    auto* const group = dynamic_cast<KIVItemGroup*>(member);
    return group ? group->Holds(item) : member == &item;
  });
}

bool KIVItemGroup::DoTrack(KIVTracker& tracker) {
  const ZEL::InUse keep(this);
  const NPoint point = tracker.GetPoint();
  ForEachSurvivor(Members(), [&](KIVItem& member) {
    if (ContainsWithEdges(member.BoundsRect(), point)) member.DoTrack(tracker);
  });
  return KIVItem::DoTrack(tracker);
}

void KIVItemGroup::Move(int32_t dh, int32_t dv) {
  ForEachSurvivor(Members(), [&](KIVItem& member) {
    if (member.IsOfType(kKIVItemType_ItemGroup)) return member.Move(dh, dv);
    const NRect moved = Offset(member.BoundsRect(), dh, dv);
    member.Move(moved.left, moved.top);
  });
}

void KIVItemGroup::SetBoundsRect(const NRect& rect) {
  const ZEL::InUse keep(this);
  // A member that begins before the rectangle keeps its extent, and passes it to the later ones.
  NRect shared = rect;
  ForEachSurvivor(Members(), [&](KIVItem& member) {
    const NRect bounds = member.BoundsRect();
    if (bounds.left < rect.left) shared.right = WrappingAdd(rect.left, Width(bounds));
    if (bounds.top < rect.top) shared.bottom = WrappingAdd(rect.top, Height(bounds));
    member.SetBoundsRect(shared);
  });
  KIVItem::SetBoundsRect(shared);
}

void KIVItemGroup::GetBestSize(NPoint* size) {
  std::optional<NRect> all;
  for (KIVItem* member : Members()) {
    NRect bounds = member->BoundsRect();
    if (member->IsOfType(kKIVItemType_ItemGroup)) {
      NPoint best = {};
      member->GetBestSize(&best);
      bounds = RectAt(bounds.left, bounds.top, best.h, best.v);
    }
    all = Union(all.value_or(bounds), bounds);
  }
  Trellis::Required(size) = SizeOf(all.value_or(NRect{}));
}

void KIVItemGroup::Show(bool show) {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::Show, show);
  KIVItem::Show(show);
  SendNotify(show ? kKIVNotifier_ShowGroup : kKIVNotifier_HideGroup);
}

void KIVItemGroup::Enable(bool enable) {
  if (enable == IsEnabled()) return;
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::Enable, enable);
  KIVItem::Enable(enable);
}

void KIVItemGroup::Erase() {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::Erase);
  KIVItem::Erase();
}

void KIVItemGroup::SetText(const KIVUIString& text) {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::SetText, text);
  KIVItem::SetText(text);
}

void KIVItemGroup::SetFont(KIVFont font) {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::SetFont, font);
  KIVItem::SetFont(font);
}

void KIVItemGroup::SelectAll() {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::SelectAll);
  KIVItem::SelectAll();
}

void KIVItemGroup::SetUnits(KIVUnits units) {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::SetUnits, units);
  KIVItem::SetUnits(units);
}

void KIVItemGroup::SetPrecision(int32_t digits) {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::SetPrecision, digits);
  KIVItem::SetPrecision(digits);
}

void KIVItemGroup::SetBooleanValue(bool value) {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::SetBooleanValue, value);
  KIVItem::SetBooleanValue(value);
}

void KIVItemGroup::SetIntValue(int32_t value) {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::SetIntValue, value);
  KIVItem::SetIntValue(value);
}

void KIVItemGroup::SetFixedValue(NFixed value) {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::SetFixedValue, value);
  KIVItem::SetFixedValue(value);
}

void KIVItemGroup::SetFloatValue(float value) {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::SetFloatValue, value);
  KIVItem::SetFloatValue(value);
}

void KIVItemGroup::SetMinIntValue(int32_t value) {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::SetMinIntValue, value);
  KIVItem::SetMinIntValue(value);
}

void KIVItemGroup::SetMinFixedValue(NFixed value) {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::SetMinFixedValue, value);
  KIVItem::SetMinFixedValue(value);
}

void KIVItemGroup::SetMinFloatValue(float value) {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::SetMinFloatValue, value);
  KIVItem::SetMinFloatValue(value);
}

void KIVItemGroup::SetMaxIntValue(int32_t value) {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::SetMaxIntValue, value);
  KIVItem::SetMaxIntValue(value);
}

void KIVItemGroup::SetMaxFixedValue(NFixed value) {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::SetMaxFixedValue, value);
  KIVItem::SetMaxFixedValue(value);
}

void KIVItemGroup::SetMaxFloatValue(float value) {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::SetMaxFloatValue, value);
  KIVItem::SetMaxFloatValue(value);
}

void KIVItemGroup::SetSmallIncrement(float step) {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::SetSmallIncrement, step);
  KIVItem::SetSmallIncrement(step);
}

void KIVItemGroup::SetLargeIncrement(float step) {
  const ZEL::InUse keep(this);
  PassOn(&KIVItem::SetLargeIncrement, step);
  KIVItem::SetLargeIncrement(step);
}

void KIVItemGroup::Size(int32_t width, int32_t height) { PassOn(&KIVItem::Size, width, height); }

void KIVItemGroup::SetPictureID(int32_t id, const char* name) {
  PassOn(&KIVItem::SetPictureID, id, name);
}

void KIVItemGroup::SetSelectedPictureID(int32_t id, const char* name) {
  PassOn(&KIVItem::SetSelectedPictureID, id, name);
}

void KIVItemGroup::SetDisabledPictureID(int32_t id, const char* name) {
  PassOn(&KIVItem::SetDisabledPictureID, id, name);
}

void KIVItemGroup::SetMaxTextLength(int32_t length) { PassOn(&KIVItem::SetMaxTextLength, length); }

void KIVItemGroup::SetSelectionRange(int32_t start, int32_t end) {
  PassOn(&KIVItem::SetSelectionRange, start, end);
}
