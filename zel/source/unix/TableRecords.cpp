#include "zel/source/unix/TableRecords.h"

#include <algorithm>

#include "kiv/ZELMultiColumnListViewSuite.h"
#include "util/Saturate.h"
#include "zel/source/unix/AutoUTF8String.h"
#include "zel/source/unix/UnixUtilities.h"

namespace ZEL {
namespace {

float AlignmentOf(uint32_t justification) {
  switch (justification) {
    case kZELColumnJustify_Center: return 0.5F;
    case kZELColumnJustify_Right: return 1.0F;
    default: return 0.0F;
  }
}

// A width that a column is to take up. GTK adds these together in an int.
int Extent(uint32_t width) { return std::min<uint32_t>(width, kMaxWidgetExtent); }

void PackRenderers(const ColumnData& column) {
  GtkCellRenderer* text = column.text_renderer;
  GtkCellRenderer* image = gtk_cell_renderer_pixbuf_new();
  const bool image_first = column.IsSortable() && (column.kind & kZELColumnKind_Image);
  const auto pack_second =
      column.IsSortable() ? gtk_tree_view_column_pack_end : gtk_tree_view_column_pack_start;
  gtk_tree_view_column_pack_start(column.built, image_first ? image : text, /*expand=*/false);
  pack_second(column.built, image_first ? text : image, /*expand=*/false);
  gtk_tree_view_column_add_attribute(column.built, text, "text", column.TextPosition());
  gtk_tree_view_column_add_attribute(column.built, image, "pixbuf", column.ImagePosition());
}

void AddHeader(const ColumnData& column) {
  const AutoUTF8String title(column.title);
  gtk_tree_view_column_set_title(column.built, title.c_str());
  if (!column.IsSortable() && title.IsEmpty()) return;
  GtkWidget* label = gtk_label_new(title.c_str());
  gtk_widget_show(label);
  gtk_tree_view_column_set_widget(column.built, label);
}

}  // namespace

bool ColumnData::IsSortable() const { return kind & kZELColumnKind_Text; }
bool ColumnData::IsCustomDrawn() const { return kind == kZELColumnKind_CustomDrawn; }

void ColumnData::Build(GtkTreeView* view) {
  if (!IsSortable() && kind != kZELColumnKind_Image && !IsCustomDrawn()) return;
  built = gtk_tree_view_column_new();
  text_renderer = gtk_cell_renderer_text_new();
  g_object_set(text_renderer, "xalign", AlignmentOf(justification), nullptr);
  PackRenderers(*this);
  AddHeader(*this);
  SetMinWidth(min_width);
  SetWidth(width);
  if (IsSortable()) gtk_tree_view_column_set_sort_column_id(built, TextPosition());
  gtk_tree_view_column_set_clickable(built, true);
  gtk_tree_view_column_set_resizable(built, true);
  gtk_tree_view_append_column(view, built);
}

void ColumnData::ForgetBuiltParts() {
  built = nullptr;
  text_renderer = nullptr;
}

void ColumnData::SetWidth(uint32_t value) {
  width = value;
  if (!built) return;
  // GTK heeds a fixed width only with fixed sizing, and has no fixed width of 0.
  gtk_tree_view_column_set_sizing(
      built, width > 0 ? GTK_TREE_VIEW_COLUMN_FIXED : GTK_TREE_VIEW_COLUMN_GROW_ONLY);
  if (width > 0) gtk_tree_view_column_set_fixed_width(built, Extent(width));
}

void ColumnData::SetMinWidth(uint32_t value) {
  min_width = value;
  if (built)
    gtk_tree_view_column_set_min_width(built,
                                       value == kZELColumnWidth_NoLimit ? -1 : Extent(value));
}

void ColumnData::SetMaxWidth(uint32_t value) {
  max_width = value;
  if (built)
    gtk_tree_view_column_set_max_width(
        built, value == kZELColumnWidth_NoLimit ? -1 : Util::Saturate<int>(value));
}

uint32_t ColumnData::GetWidth() const {
  const int allocated = built ? gtk_tree_view_column_get_width(built) : 0;
  return allocated > 0 ? allocated : width;
}

uint32_t ColumnData::GetMinWidth() const {
  return built ? gtk_tree_view_column_get_min_width(built) : min_width;
}

uint32_t ColumnData::GetMaxWidth() const {
  return built ? gtk_tree_view_column_get_max_width(built) : max_width;
}

}  // namespace ZEL
