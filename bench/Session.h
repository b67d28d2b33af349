#pragma once

#include <gtk/gtk.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "host/library/Host.h"

// What every benchmark runs in: a private display, and the stand-in host with KIV started.
namespace Bench {

// A table that the built library has published.
template <class Table>
const Table& Suite(const char* name, int32_t version) {
  const Table* table = KIVHost::Host::Current().Peek<Table>(name, version);
  if (!table) throw std::runtime_error(std::string(name) + " is not published");
  return *table;
}

// Runs the main loop until GTK has laid out and drawn all that it has to.
void RunUntilIdle();

// The text of a numbered row or cell, for GTK and for the suites.
std::string Label(int number);
std::basic_string<uint16_t> WideLabel(int number);

// Where a PlainTreeView is: in a window on the screen, or in a pop-up window that is never opened,
// as the list of a closed popup is.
enum class Placed { kOnScreen, kInClosedPopup };

// The baseline for a list: plain GTK's view of a tree store, in a window of its own. Each of its
// columns has a text in the store and, with `images`, a pixbuf after that.
class PlainTreeView {
 public:
  PlainTreeView(int columns, bool images, int width, int height, Placed placed = Placed::kOnScreen);
  PlainTreeView(const PlainTreeView&) = delete;
  PlainTreeView& operator=(const PlainTreeView&) = delete;
  ~PlainTreeView();

  // Appends a row, then sets its texts one by one to the labels from `first_label` on.
  void AppendRow(int first_label);
  // Appends a row that has its texts from the start, as a list whose entries are a text each does.
  void AppendFilledRow(int first_label);

 private:
  const int columns_;
  const int store_columns_each_;
  GtkTreeStore* store_;
  GtkWidget* window_;
};

}  // namespace Bench
