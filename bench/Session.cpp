/*
 * Builds plain GTK tree views as a baseline, makes numbered labels, and runs GTK's main loop until
 * nothing is pending. The view's constructor lays out the store columns, and both ways of
 * appending a row count on that layout to find the store column of a text. Appending changes the
 * store at once but leaves GTK's own follow-up work to the main loop, so a caller that wants it
 * finished runs RunUntilIdle afterwards.
 */
#include "bench/Session.h"

#include <vector>

namespace Bench {

void RunUntilIdle() {
  do {
    while (gtk_events_pending()) gtk_main_iteration();
    // The flush waits for the display server, whose answers can queue new events, hence the second
    // look at the end of the loop.
    gdk_flush();
  } while (gtk_events_pending());
}

std::string Label(int number) { return "Entry " + std::to_string(number); }

std::basic_string<uint16_t> WideLabel(int number) {
  const std::string label = Label(number);
  return {label.begin(), label.end()};
}

PlainTreeView::PlainTreeView(int columns, bool images, int width, int height, Placed placed)
    : columns_(columns), store_columns_each_(images ? 2 : 1) {
  GtkWidget* view = gtk_tree_view_new();
  std::vector<GType> types;
  for (int i = 0; i < columns; ++i) {
    GtkTreeViewColumn* column = gtk_tree_view_column_new();
    const auto add_cell = [&](GtkCellRenderer* renderer, const char* attribute, GType type) {
      gtk_tree_view_column_pack_start(column, renderer, false);
      // types.size() is read before the push, so it is the index of the store column being added.
      // With two columns and images, the texts get 0 and 2 and the pixbufs 1 and 3.
      gtk_tree_view_column_add_attribute(column, renderer, attribute, types.size());
      types.push_back(type);
    };
    add_cell(gtk_cell_renderer_text_new(), "text", G_TYPE_STRING);
    if (images) add_cell(gtk_cell_renderer_pixbuf_new(), "pixbuf", GDK_TYPE_PIXBUF);
    gtk_tree_view_append_column(GTK_TREE_VIEW(view), column);
  }
  store_ = gtk_tree_store_newv(types.size(), types.data());
  gtk_tree_view_set_model(GTK_TREE_VIEW(view), GTK_TREE_MODEL(store_));

  GtkWidget* scrolled_window = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_widget_set_size_request(scrolled_window, width, height);
  gtk_container_add(GTK_CONTAINER(scrolled_window), view);
  window_ = gtk_window_new(placed == Placed::kOnScreen ? GTK_WINDOW_TOPLEVEL : GTK_WINDOW_POPUP);
  gtk_container_add(GTK_CONTAINER(window_), scrolled_window);
  gtk_widget_show_all(scrolled_window);
  if (placed == Placed::kOnScreen) gtk_widget_show_now(window_);
  RunUntilIdle();
}

PlainTreeView::~PlainTreeView() {
  gtk_widget_destroy(window_);
  // The view held a reference of its own; this gives up the one that came from creating the store.
  g_object_unref(store_);
}

void PlainTreeView::AppendRow(int first_label) {
  GtkTreeIter row;
  gtk_tree_store_append(store_, &row, nullptr);
  for (int i = 0; i < columns_; ++i) {
    // Each call makes the store report a changed row, so a row of three columns costs one
    // insertion and three changes.
    gtk_tree_store_set(store_, &row, i * store_columns_each_, Label(first_label + i).c_str(), -1);
  }
}

void PlainTreeView::AppendFilledRow(int first_label) {
  std::vector<std::string> texts;
  std::vector<gint> store_columns;
  for (int i = 0; i < columns_; ++i) {
    texts.push_back(Label(first_label + i));
    store_columns.push_back(i * store_columns_each_);
  }
  std::vector<GValue> values(columns_, G_VALUE_INIT);
  for (int i = 0; i < columns_; ++i) {
    g_value_init(&values[i], G_TYPE_STRING);
    // The value borrows the characters. `texts` is therefore complete before this loop, as growing
    // it could move them, and it outlives the insertion.
    g_value_set_static_string(&values[i], texts[i].c_str());
  }
  GtkTreeIter row;
  gtk_tree_store_insert_with_valuesv(store_, &row, nullptr, -1, store_columns.data(), values.data(),
                                     columns_);
  for (GValue& value : values) g_value_unset(&value);
}

}  // namespace Bench
