/*
 * Reads a GtkTreeView from two sides: its model and selection give the texts, while row areas,
 * scroll range and painted pixels give what the user sees. Functions that need row areas or the
 * scroll range call Settle() first, because GTK measures rows in idle handlers and earlier numbers
 * may be stale. The combo helpers look widgets up by type.
 */
#include "tests/support/ShownLists.h"

namespace {

constexpr int kPastExpanders = 55;

// The column must hold strings. The model hands out a new copy, which is freed here, and a null
// text reads as "".
std::string TextAt(GtkTreeModel* model, GtkTreeIter* row, int column) {
  char* text = nullptr;
  gtk_tree_model_get(model, row, column, &text, -1);
  const std::string copy = text ? text : "";
  g_free(text);
  return copy;
}

// A null parent means the top level. A row goes in before its children, so A with child B, then C,
// gives A, B, C.
void CollectTexts(GtkTreeModel* model, GtkTreeIter* parent, int column, Texts& texts) {
  GtkTreeIter row;
  for (bool more = gtk_tree_model_iter_children(model, &row, parent); more;
       more = gtk_tree_model_iter_next(model, &row)) {
    texts.push_back(TextAt(model, &row, column));
    CollectTexts(model, &row, column, texts);
  }
}

}  // namespace

GtkTreeView* FindTreeView(GtkWidget* root) {
  return GTK_TREE_VIEW(FindWidget(root, GTK_TYPE_TREE_VIEW));
}

Texts StoreTexts(GtkTreeView* view, int store_column) {
  Texts texts;
  CollectTexts(gtk_tree_view_get_model(view), nullptr, store_column, texts);
  return texts;
}

Texts SelectedTexts(GtkTreeView* view) {
  Texts texts;
  // Without captures the lambda converts to GTK's C callback, so the list travels as user data.
  const auto collect = [](GtkTreeModel* model, GtkTreePath*, GtkTreeIter* row, gpointer out) {
    static_cast<Texts*>(out)->push_back(TextAt(model, row, 0));
  };
  gtk_tree_selection_selected_foreach(gtk_tree_view_get_selection(view), collect, &texts);
  return texts;
}

ScreenPoint PointOnRow(GtkTreeView* view, const char* path) {
  Settle();
  GtkTreePath* parsed = gtk_tree_path_new_from_string(path);
  GdkRectangle area;
  gtk_tree_view_get_background_area(view, parsed, nullptr, &area);
  gtk_tree_path_free(parsed);
  ScreenPoint origin;
  gdk_window_get_origin(gtk_tree_view_get_bin_window(view), &origin.x, &origin.y);
  // The area is relative to the bin window, which excludes the column headers: with the origin at
  // y 100, a row at 40 that is 20 high gives 150.
  return {origin.x + kPastExpanders, origin.y + area.y + area.height / 2};
}

std::optional<bool> PictureLeadsText(GtkTreeView* view, uint32_t color, int x) {
  const std::vector<std::string> pictures = PixelMap(GTK_WIDGET(view), color);
  const std::vector<std::string> texts = PixelMap(GTK_WIDGET(view), 0x000000);
  std::optional<bool> leads;
  for (size_t y = 0; y < pictures.size(); ++y) {
    const size_t picture = pictures[y].find('#', x);
    const size_t text = texts[y].find('#', x);
    if (picture == std::string::npos || text == std::string::npos) continue;
    // One pixel row where the text comes first makes the answer false for good.
    leads = leads.value_or(true) && picture < text;
  }
  return leads;
}

PangoWeight TextWeightOf(GtkTreeView* view, int column) {
  GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(gtk_tree_view_get_column(view, column)));
  PangoFontDescription* font = nullptr;
  // Ends at the first text renderer. The font is a copy to free, but the list only borrows its
  // renderers.
  for (const GList* cell = cells; cell && !font; cell = cell->next) {
    if (GTK_IS_CELL_RENDERER_TEXT(cell->data))
      g_object_get(cell->data, "font-desc", &font, nullptr);
  }
  g_list_free(cells);
  const PangoWeight weight = font ? pango_font_description_get_weight(font) : PANGO_WEIGHT_THIN;
  if (font) pango_font_description_free(font);
  return weight;
}

int RowsHeight(GtkTreeView* view) {
  Settle();
  const int rows = gtk_tree_model_iter_n_children(gtk_tree_view_get_model(view), nullptr);
  int height = 0;
  for (int row = 0; row < rows; ++row) {
    GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
    GdkRectangle area;
    gtk_tree_view_get_background_area(view, path, nullptr, &area);
    gtk_tree_path_free(path);
    height += area.height;
  }
  return height;
}

bool ScrollsVertically(GtkTreeView* view) {
  Settle();
  const GtkAdjustment* shown = gtk_tree_view_get_vadjustment(view);
  return shown->upper > shown->page_size;
}

GtkWidget* OpenPopup() {
  for (GtkWidget* window : FindWidgets(nullptr, GTK_TYPE_WINDOW)) {
    if (gtk_window_get_window_type(GTK_WINDOW(window)) == GTK_WINDOW_POPUP) return window;
  }
  return nullptr;
}

void ClickComboArrow(GtkWidget* root) { Click(CenterOf(FindWidget(root, GTK_TYPE_ARROW))); }

std::string ComboText(GtkWidget* root) { return ShownText(FindWidget(root, GTK_TYPE_TEXT_VIEW)); }
