// How a tree entry draws itself and what is below it.

#include "source/common/items/KIVItem.h"
#include "source/common/lists/KIVHierarchyList.h"
#include "source/common/lists/ListArithmetic.h"
#include "source/common/runtime/KIV.h"

void KIVListEntry::DoDraw(KIVDrawer& drawer) {
  const ZEL::InUse keep(this);
  const ZEL::InUse keep_drawer(drawer);
  if (const ZEL::Held<KIVItem> item = IsListed() ? GetEntryItem() : nullptr) {
    item->SetBoundsRect(EntryItemBounds(*item));
    ShowEntryItem(IsVisible());
  }
  if (child_ && IsListed()) return DrawWithChildList(drawer);
  KIVRow::DoDraw(drawer);
}

void KIVListEntry::DrawWithChildList(KIVDrawer& drawer) {
  const NRect bounds = BoundsRect();
  NRect below = bounds;
  if (!name_hidden_) {
    below.top = Plus(bounds.top, OwnRowHeight());
    if (bounds.top >= 0 && below.top > 0) {
      drawer.SetBoundsRect({bounds.left, bounds.top, bounds.right, below.top});
      KIVRow::DoDraw(drawer);
    }
    drawer.SetBoundsRect(below);
  }
  if (const ZEL::Held<KIVHierarchyList> level = GetShownChildList()) {
    level->Draw(drawer, below);
    ShowEntryItem(true);
  }
  drawer.SetBoundsRect(bounds);
}

void KIVListEntry::Draw(KIVDrawer& drawer) {
  if (name_hidden_) return;
  const ZEL::Held<KIVHierarchyList> level = GetList();
  NRect row = BoundsOf(drawer);
  row.left = std::max(row.left, level->GetGlobalLeftMargin());
  NRect arrow = {};
  GetExpandArrowLocalRect(arrow);
  const int32_t indent = level->HasFlag(kKIVHierarchyFlag_NoChildLists) ? arrow.left : arrow.right;
  NRect text_area = {};
  GetListTextRect(text_area);
  text_area.left = Plus(text_area.left, indent);
  text_area.bottom = std::min(text_area.bottom, row.bottom);

  DrawBackground(drawer, row, text_area);
  DrawExpandArrow(drawer, arrow);
  DrawDividingLine(drawer, row, arrow, text_area);
  FinishRow(drawer, text_area);
  DrawPicture(drawer, indent, row, text_area);
  DrawName(drawer, text_area);
  if (separator_) {
    DrawSeparator(drawer, row);
    text_truncated_ = false;
  }
}

bool KIVListEntry::HighlightsTextOnly() const {
  return GetList()->HasFlag(kKIVHierarchyFlag_HighlightTextOnly);
}

void KIVListEntry::DrawBackground(KIVDrawer& drawer, const NRect& row, const NRect& text_area) {
  if (background_color_ != kKIVColor_Default) return Fill(drawer, background_color_, row);
  if (!IsItemEnabled()) return Fill(drawer, kKIVColor_Background, row);
  if (!IsUsable()) return Fill(drawer, kKIVColor_Gray, row);

  const bool heading = HighlightsTextOnly() && GetHierarchyDepth() == 0;
  Fill(drawer, heading ? kKIVColor_Background : kKIVColor_Gray, row);
  if (!IsSelected()) return;
  const NRect highlight = HighlightsTextOnly()
                              ? MoveEdges(text_area, {0, Holder().IsDivided() ? 2 : 1, 0, -1})
                              : MoveEdges(row, {1, 2, -2, -1});
  Fill(drawer, kKIVColor_Highlight, highlight);
}

void KIVListEntry::DrawExpandArrow(KIVDrawer& drawer, const NRect& arrow) {
  drawer.SetKIVColor(IsItemEnabled() ? kKIVColor_Text : kKIVColor_Disabled);
  if (!child_) return;
  const KIV::PictureRole role = expanded_ ? KIV::kPicture_Expanded : KIV::kPicture_Collapsed;
  drawer.DrawIconCentered(Runtime().GetPicture(role), arrow);
}

// The line along the top of the row.
void KIVListEntry::DrawDividingLine(KIVDrawer& drawer, const NRect& row, const NRect& arrow,
                                    const NRect& text_area) {
  constexpr int32_t kDepthOfFirstLines = 2;
  const bool text_only = HighlightsTextOnly();
  const int32_t depth = GetHierarchyDepth();
  const bool own_color = dividing_line_color_ != kKIVColor_Default;
  if (!own_color && (!Holder().IsDivided() || (text_only && depth == 0))) return;

  drawer.SetKIVColor(own_color ? dividing_line_color_ : kKIVColor_Shadow);
  int32_t left = text_only ? text_area.left : 0;
  if (text_only && GetIndex() == 0) {
    if (depth < kDepthOfFirstLines) return;
    left = arrow.left;
  }
  drawer.DrawRect({left, text_area.top, row.right, Plus(text_area.top, 1)});
}

// Parts a tile from the next one, and fills what is left beside the last of a row.
void KIVListEntry::FinishRow(KIVDrawer& drawer, const NRect& text_area) {
  const KIVRowList& level = Holder();
  if (level.IsDivided() && level.EntriesPerRow() > 1) {
    drawer.DrawRect({Minus(text_area.right, 1), text_area.top, text_area.right, text_area.bottom});
  }
  const int32_t ordinal = GetIndex() + 1;
  if (ordinal % level.EntriesPerRow() == 0 || ordinal == level.NumberOfEntries()) {
    ExtendBackgroundToRight(drawer);
  }
}

void KIVListEntry::ExtendBackgroundToRight(KIVDrawer& drawer) {
  GetList()->SetBackgroundExtended(true);
  NRect used = {};
  GetListTextRect(used);
  used.right = Plus(used.right, Plus(drawer.GetTextWidth(text_), 1));
  NRect tree = {};
  GetRootList()->GetLocalRect(tree);
  const auto edge = static_cast<int16_t>(Minus(tree.right, BoundsOf(drawer).left));
  if (used.right >= edge) return;

  const NRect rest = {used.right, used.top, edge, used.bottom};
  const DrawerClipRgnContext clip(drawer, rest);
  const bool own_color = background_color_ != kKIVColor_Default && Width(rest) < Width(used);
  Fill(drawer, own_color ? background_color_ : Holder().GetBackgroundColor(), rest);
  if (dividing_line_color_ != kKIVColor_Default) {
    Frame(drawer, dividing_line_color_, {rest.left, rest.top, rest.right, Plus(rest.top, 1)});
  }
}

void KIVListEntry::DrawName(KIVDrawer& drawer, const NRect& text_area) {
  const bool own_color = text_color_ != kKIVColor_Default;
  drawer.SetKIVColor(own_color ? text_color_ : DefaultTextColor());
  if (!own_color && IsItemEnabled() && IsUsable()) SetEntryTextRect(text_area);

  if (font_ != kKIVFont_None) {
    drawer.SetFontForString(font_, text_);
  } else if (IsSelected() && IsUsable() && Holder().IsDivided()) {
    UseBoldFont(drawer);
  }
  DrawText(drawer, text_area);
}
