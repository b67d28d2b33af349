// A tree entry's life, child level, state, geometry and item.

#include "source/common/lists/KIVListEntry.h"

#include <cctype>

#include "source/common/items/KIVItem.h"
#include "source/common/lists/KIVHierarchyList.h"
#include "source/common/lists/ListAdapterHooks.h"
#include "source/common/lists/ListArithmetic.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/Unicode.h"

namespace {

std::string_view WithoutLeadingSpace(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text[0]))) text.remove_prefix(1);
  return text;
}

}  // namespace

KIVListEntry::KIVListEntry(KIVHierarchyList& level) : KIVRow(level) {
  adapter_ = KIVSpace::MakeCoreAdapter(*this);
}

KIVListEntry::~KIVListEntry() = default;

void KIVListEntry::Teardown() {
  KIVRow::Teardown();
  child_.reset();
  KIVHierarchyList::HeightsChanged();
  KIVSpace::RetireCoreAdapter(*this);
  adapter_ = nullptr;
}

// The entry's place in the tree

void KIVListEntry::SetList(KIVHierarchyList* level) { list_ = level; }

KIVHierarchyList* KIVListEntry::GetList() const {
  return static_cast<KIVHierarchyList*>(&Holder());
}

KIVHierarchyList* KIVListEntry::GetUnvalidatedListPointer() const {
  return static_cast<KIVHierarchyList*>(list_.get());
}

KIVHierarchyList* KIVListEntry::GetRootList() const { return &GetList()->Root(); }
int32_t KIVListEntry::GetHierarchyDepth() const { return GetList()->GetHierarchyDepth(); }

int32_t KIVListEntry::GetVisualHierarchyDepth() const {
  return GetList()->GetVisualHierarchyDepth();
}

KIVRowList* KIVListEntry::GetRowsBelow(bool only_expanded) const {
  return only_expanded ? GetShownChildList() : GetChildList();
}

KIVHierarchyList* KIVListEntry::GetSelectableChildList() const {
  return child_selectable_ ? GetShownChildList() : nullptr;
}

KIVHierarchyList* KIVListEntry::CreateChildList() {
  if (GetList()->HasFlag(kKIVHierarchyFlag_NoChildLists)) return nullptr;
  const ZEL::InUse keep(this);
  DeleteChildList();
  if (!IsListed() || IsBeingDestroyed()) return nullptr;
  // A destroy procedure of the old level's entries may have made a new one.
  if (child_) return child_.get();
  const int32_t height_as_leaf = Height(LocalRect());

  if (GetList()->IsMenuList()) {
    child_ = KIVHierarchyMenuList::Create(nullptr, this);
  } else {
    child_ = ZEL::MakeOwned<KIVHierarchyList>(nullptr, this);
  }
  if (!child_) return nullptr;
  child_->InheritProperties(*GetList());
  KIVHierarchyList& level = *GetList();
  // The new level is empty: the row loses only its own height, if its name is hidden.
  level.RowResized(Minus(Height(LocalRect()), height_as_leaf));
  level.CountChildList(*this, 1);
  ChildListChanged();
  return child_.get();
}

void KIVListEntry::DeleteChildList() {
  if (!child_) return;
  const ZEL::InUse keep(this);
  // Before the old level's destroy procedures, which may move this entry or give it a new level.
  if (KIVHierarchyList* level = GetUnvalidatedListPointer()) level->CountChildList(*this, -1);
  child_.reset();
  KIVHierarchyList::HeightsChanged();
  ChildListChanged();
}

// The level re-applies the tile mode that it wants, which child levels rule out.
void KIVListEntry::ChildListChanged() {
  KIVHierarchyList* const level = GetUnvalidatedListPointer();
  if (level) level->SetTile(level->IsTileRequested());
}

void KIVListEntry::ExpandHierarchy(bool expand) {
  const bool expanded = expand || name_hidden_;
  if (std::exchange(expanded_, expanded) == expanded) return;
  KIVHierarchyList::HeightsChanged();
  if (list_) list_->AdjustScrollbar();
}

void KIVListEntry::ExpandHierarchyRecursive(bool expand) {
  KIVHierarchyList::HeightsChanged();
  expanded_ = expand || name_hidden_;
  if (!child_) return;
  for (KIVListEntry* entry : child_->Entries()) entry->ExpandHierarchyRecursive(expand);
}

void KIVListEntry::HideEntryName(bool hide) {
  if (hide) expanded_ = true;
  if (std::exchange(name_hidden_, hide) == hide || !list_) return;
  KIVHierarchyList::HeightsChanged();
  const ZEL::InUse keep(this);
  const ZEL::Held<KIVHierarchyList> level = GetList();
  level->AdjustScrollbar();
  if (level->GetStartIndex() == GetIndex()) level->UpdateStartIndexFromScrollbar();
}

bool KIVListEntry::AreChildrenSelected() const {
  return child_ && child_->NumberOfAllSelectedEntriesInHierarchy() > 0;
}

// State

void KIVListEntry::SelectAndUpdate(bool select) {
  const ZEL::InUse keep(this);
  Select(select);
  if (!select || !IsListed()) return;
  MakeVisible();
  GetList()->UpdateSelections(*this);
}

void KIVListEntry::Activate(bool activate) {
  if (list_) GetList()->ActivateEntryRecursive(activate ? this : nullptr);
  ShowEntryItem(activate);
}

void KIVListEntry::MakeSeparator(bool separator) {
  if (std::exchange(separator_, separator) == separator) return;
  const ZEL::InUse keep(this);
  Disable();
  Invalidate();
}

void KIVListEntry::SetText(const KIVUIString& text) {
  const ZEL::InUse keep(this);
  MakeSeparator(false);
  KIVUIString localised = text;
  KIV::GetStringFromGlossa(GetPluginRef(), localised);
  localised.SetKeyedLiteralFlag(Unicode::HasUnicode() && text.IsGlossaLiteral());
  text_ = std::move(localised);
  if (list_) list_->AdjustEntryWidth(this);
  Invalidate();
}

bool KIVListEntry::IsTextEqual(const char* text) {
  return WithoutLeadingSpace(text_.MultibyteEquivalent()) == WithoutLeadingSpace(text);
}

void KIVListEntry::Invalidate() {
  KIVRow::Invalidate();
  if (entry_item_) ShowEntryItem(IsVisible());
}

// Geometry

int32_t KIVListEntry::OwnRowHeight() const { return name_hidden_ ? 0 : Holder().GetEntryHeight(); }

void KIVListEntry::GetLocalRect(NRect& rect) {
  if (!child_) return KIVRow::GetLocalRect(rect);
  const int32_t below = expanded_ ? child_->TotalVerticalUnitsInRootList() : 0;
  rect = {0, 0, GetList()->GetNonLeafEntryWidth(), Plus(OwnRowHeight(), below)};
}

void KIVListEntry::GetBoundsRect(NRect& rect) {
  GetLocalRect(rect);
  GetList()->EntryToLocalRect(*this, rect);
  GetList()->LocalToGlobalRect(rect);
}

void KIVListEntry::GetExpandArrowLocalRect(NRect& rect) {
  const KIVHierarchyList& level = *GetList();
  int32_t left = level.GetGlobalLeftMargin();
  for (auto* above = level.GetParentList(); above; above = above->GetParentList()) {
    left = Plus(left, above->GetIndentationWidth());
  }
  const int32_t height = level.GetEntryHeight();
  const int32_t width = level.GetIndentationWidth();
  rect = RectAt(left, 0, width != 0 ? width : height, height);
}

void KIVListEntry::GetListTextRect(NRect& rect) {
  if (child_) return GetList()->GetNonLeafEntryTextRect(rect);
  GetList()->GetEntryTextRect(rect);
}

int32_t KIVListEntry::GetTopOutofBoundPortionHeight() {
  KIVHierarchyList* const below = GetShownChildList();
  if (!below || below->GetStartIndex() < 0) return 0;
  return Plus(OwnRowHeight(), below->GetTopOutofBoundPortionHeight());
}

// The item in the row

NRect KIVListEntry::EntryItemBounds(KIVItem& item) {
  constexpr int32_t kDrop = 5;
  constexpr int32_t kRightMargin = 10;
  NRect text_area = {};
  Holder().GetEntryTextRect(text_area);
  const int32_t indent = text_.empty() ? GetList()->GetIndentationWidth() : Width(text_area);
  NRect bounds = MoveEdges(LocalRect(), {indent, 0, -kRightMargin, 0});

  const int32_t height = Height(item.BoundsRect());
  if (Plus(height, 1) < Holder().GetEntryHeight()) {
    bounds.top = kDrop;
    bounds.bottom = Plus(kDrop, height);
  }
  LocalToScreenRect(bounds);
  item.GetDialog()->ScreenToLocalRect(bounds);
  return bounds;
}

void KIVListEntry::SetEntryItem(KIVItem* item) {
  if (!item) return;
  const ZEL::InUse keep(this);
  const ZEL::InUse keep_item(item);
  const NRect bounds = EntryItemBounds(*item);
  item->SetBoundsRect(bounds);
  if (item->IsDestroyed()) return;

  if (entry_item_ && entry_item_.get() != item) {
    KIVItem* const group = EntryItemGroup(*item->GetDialog(), bounds);
    if (!group) return;
    group->AddItem(*item);
  } else {
    entry_item_ = item;
  }
  if (entry_item_) entry_item_->SetEntry(this);
  if (!expanded_) ShowEntryItem(false);
}

KIVItem* KIVListEntry::EntryItemGroup(KIVDialog& dialog, const NRect& bounds) {
  if (entry_item_->IsOfType(kKIVItemType_ItemGroup)) return entry_item_.get();
  KIVItem* const group = dialog.CreateItem(kKIVItemID_UniqueNegative, kKIVItemType_ItemGroup,
                                           bounds, nullptr, nullptr, 0);
  if (!group) return nullptr;
  if (KIVItem* first = std::exchange(entry_item_, group).get()) group->AddItem(*first);
  return group;
}

void KIVListEntry::ItemGettingDestroyed() {
  entry_item_ = {};
  DoDestroy();
}

void KIVListEntry::ShowEntryItem(bool show) {
  if (const ZEL::Held<KIVItem> item = GetEntryItem()) item->Show(show);
}

void KIVListEntry::ShowItems(bool show) {
  if (!child_) return;
  ForEachSurvivor(child_->Entries(), [show](KIVListEntry& entry) { entry.ShowEntryItem(show); });
}
