// The toolkit's table and popup list, through their suites.

#include <vector>

#include "bench/Ratio.h"
#include "bench/Session.h"
#include "kiv/ZELMultiColumnListViewSuite.h"
#include "kiv/ZELPopupListSuite.h"
#include "kiv/ZELVisualObjectSuite.h"
#include "kiv/ZELWindowSuite.h"

// Pastes the type's name into its two constants: NEWEST(ZELWindowSuite) asks for
// Suite<ZELWindowSuite>(kZELWindowSuite, kZELWindowSuiteVersion).
#define NEWEST(suite) Suite<suite>(k##suite, k##suite##Version)

namespace Bench {
namespace {

constexpr int kColumns = 3;
constexpr int kTableRows = 5000;
constexpr int kPopupEntries = 2000;
constexpr int kColumnWidth = 100;
// Starts at the origin, so `right` and `bottom` double as the width and height of the plain views.
constexpr WRZELRect kBounds{0, 0, 380, 300};

// Turns an error code into an exception, so that a benchmark stops instead of timing calls that
// fail.
void Check(ZELErr result) {
  if (result != kZELErr_None) throw std::runtime_error("a toolkit procedure failed");
}

// A toolkit window on the screen.
class ShownWindow {
 public:
  ShownWindow() {
    ZELWindowIDConstants1 ids;
    // The window styles are values that the suite hands out at run time, so they are fetched
    // before Create can be given one.
    Check(windows_.GetIDConstants(&ids, kZELIDConstantsVersion, sizeof ids));
    Check(windows_.Create(&window_, ids.kStyle_DocumentWindow, false, nullptr));
    Check(windows_.MainPane(window_, &pane));
    Check(NEWEST(ZELVisualObjectSuite)
              .SetVisibility(reinterpret_cast<ZELVisualObjectRef>(window_), true));
  }
  ~ShownWindow() { windows_.Destroy(window_); }

  ZELPaneRef pane = nullptr;

 private:
  const ZELWindowSuite& windows_ = NEWEST(ZELWindowSuite);
  ZELWindowRef window_ = nullptr;
};

class Table {
 public:
  Table() {
    Check(tables_.Create(window_.pane, &kBounds, 0, &table_));
    for (uint32_t& column : columns_) {
      Check(tables_.AddColumn(table_, 0, WideLabel(0).c_str(), kZELColumnJustify_Left, kColumnWidth,
                              kColumnWidth, 0, kZELColumnKind_Text, &column));
    }
    RunUntilIdle();
  }

  // Labels count on across the cells: with three columns, row 0 holds "Entry 0" to "Entry 2" and
  // row 1 starts at "Entry 3". A second call adds rows to those already in the table, but `rows_`
  // then holds the new references alone.
  void Fill(int rows) {
    int label = 0;
    rows_.resize(rows);
    for (uint32_t& row : rows_) {
      Check(tables_.AddRow(table_, &row));
      for (const uint32_t column : columns_)
        Check(tables_.SetCellText(table_, row, column, WideLabel(label++).c_str()));
    }
  }

  void ReadEveryCell() {
    // Ample for the labels in use: 16,000 rows of three cells end at "Entry 47999", which is 11
    // characters.
    uint16_t text[32];
    for (const uint32_t row : rows_) {
      for (const uint32_t column : columns_)
        Check(tables_.GetCellText(table_, row, column, std::size(text), text));
    }
  }

 private:
  const ZELMultiColumnListViewSuite& tables_ = NEWEST(ZELMultiColumnListViewSuite);
  // Constructed before the constructor's body runs, which needs its pane as the parent of the
  // table.
  ShownWindow window_;
  ZELMultiColumnListViewRef table_ = nullptr;
  uint32_t columns_[kColumns] = {};
  std::vector<uint32_t> rows_;
};

// A fill is timed until GTK has done the work that it left for when the program is idle.
void FillTable(benchmark::State& state) {
  // Made outside the loop, so creating the window and the columns is not timed. The rows of
  // successive iterations pile up in this one table, as they do in FillPlain's view.
  Table table;
  for (auto _ : state) {
    table.Fill(kTableRows);
    RunUntilIdle();
  }
}

void ReadTable(benchmark::State& state, int rows) {
  Table table;
  // Filling comes before the loop, which leaves just the reading to be timed.
  table.Fill(rows);
  for (auto _ : state) table.ReadEveryCell();
}

void FillPopup(benchmark::State& state) {
  const auto& popups = NEWEST(ZELPopupListSuite);
  const ShownWindow window;
  ZELPopupListRef popup = nullptr;
  Check(popups.Create(window.pane, &kBounds, WideLabel(0).c_str(), &popup));
  RunUntilIdle();
  for (auto _ : state) {
    // The entries are added to those of earlier iterations; FillPlainPopup lets its rows pile up
    // in the same way.
    for (int i = 0; i < kPopupEntries; ++i)
      Check(popups.InsertPopupListEntry(popup, WideLabel(i).c_str(), i, false, true));
    RunUntilIdle();
  }
}

// A popup's list is filled while it is closed, an entry with its text at once.
void FillPlainPopup(benchmark::State& state) {
  PlainTreeView view(1, /*images=*/false, kBounds.right, kBounds.bottom, Placed::kInClosedPopup);
  for (auto _ : state) {
    for (int i = 0; i < kPopupEntries; ++i) view.AppendFilledRow(i);
    RunUntilIdle();
  }
}

void FillPlain(benchmark::State& state, int rows, int columns, bool images) {
  PlainTreeView view(columns, images, kBounds.right, kBounds.bottom);
  for (auto _ : state) {
    // Starting row i at i * columns gives the cells the same labels as Table::Fill: of three
    // columns, row 2 holds "Entry 6" to "Entry 8".
    for (int i = 0; i < rows; ++i) view.AppendRow(i * columns);
    RunUntilIdle();
  }
}

const Ratio kFillTable("Fill a table, 5,000 x 3 / plain GTK", 1.3, FillTable, [](auto& state) {
  FillPlain(state, kTableRows, kColumns, /*images=*/true);
});

const Ratio kFillPopup("Fill a popup list, 2,000 entries / plain GTK", 1.3, FillPopup,
                       FillPlainPopup);

// Both sides run the same code on different sizes, 48,000 cells against 12,000. Time that grows in
// step with the cells gives a ratio of about 4, while a lookup that slows down with the number of
// rows pushes it higher.
const Ratio kReadTable(
    "Read every cell, 16,000 rows / 4,000 rows", 6, [](auto& state) { ReadTable(state, 16000); },
    [](auto& state) { ReadTable(state, 4000); });

}  // namespace
}  // namespace Bench
