// A dialog's list box, through the List and Entry suites.

#include "bench/Ratio.h"
#include "bench/Session.h"
#include "kiv/KIVDialogSuite.h"
#include "kiv/KIVEntrySuite.h"
#include "kiv/KIVItemSuite.h"
#include "kiv/KIVListSuite.h"
#include "kiv/KIVZELConversionSuite.h"

namespace Bench {
namespace {

constexpr int kFilledRows = 5000;
constexpr KIVRect kBounds{0, 0, 380, 300};

// A list box in a dialog on the screen.
class ListBox {
 public:
  // The suite references and null handles below are set before this body runs, so it can use
  // dialogs_ at once.
  ListBox() {
    dialog_ = Suite<KIVZELConversionSuite2>(kKIVZELConversionSuite, 2)
                  .CreateZELWindow(nullptr, nullptr, 0, kKIVDialogStyle_Floating, nullptr, nullptr,
                                   0, nullptr);
    dialogs_.SetLocalRect(dialog_, &kBounds);
    const KIVItemRef box = dialogs_.CreateItem(dialog_, kKIVItemID_Unique, kKIVItemType_ListBox,
                                               &kBounds, nullptr, nullptr, 0);
    list_ = Suite<KIVItemSuite10>(kKIVItemSuite, 10).GetList(box);
    if (!list_) throw std::runtime_error("could not create a list box");
    dialogs_.Show(dialog_, true);
    // Finishes what showing the dialog left pending, so that a fill timed afterwards does not pay
    // for it.
    RunUntilIdle();
  }
  ~ListBox() { dialogs_.Destroy(dialog_); }

  // Needs an empty list: the count is compared with rows alone, so a second fill of 5,000 would
  // find 10,000 entries and throw.
  void Fill(int rows) {
    for (int i = 0; i < rows; ++i) {
      entries_.SetTextW(lists_.InsertEntry(list_, kKIVEntryIndex_End), WideLabel(i).c_str());
    }
    if (lists_.NumberOfEntries(list_) != rows) throw std::runtime_error("entries are missing");
  }

  void Read(int rows) {
    for (int i = 0; i < rows; ++i) {
      // Zeroed for each entry, so a call that writes no text leaves text[0] at 0 and the check
      // below throws.
      uint16_t text[32] = {};
      const KIVEntryRef entry = lists_.IndexEntry(list_, i);
      entries_.GetTextW(entry, text, std::size(text));
      // Going from index to entry and back must give the same index.
      if (entries_.GetIndex(entry) != i || !text[0]) throw std::runtime_error("a wrong entry");
    }
  }

 private:
  const KIVDialogSuite9& dialogs_ = Suite<KIVDialogSuite9>(kKIVDialogSuite, 9);
  const KIVListSuite4& lists_ = Suite<KIVListSuite4>(kKIVListSuite, 4);
  const KIVEntrySuite6& entries_ = Suite<KIVEntrySuite6>(kKIVEntrySuite, 6);
  KIVDialogRef dialog_ = nullptr;
  KIVListRef list_ = nullptr;
};

// A fill is timed until GTK has done the work that it left for when the program is idle.
void FillListBox(benchmark::State& state) {
  // Made outside the loop, so neither opening nor destroying the dialog is timed.
  ListBox box;
  for (auto _ : state) {
    box.Fill(kFilledRows);
    RunUntilIdle();
  }
}

void FillPlain(benchmark::State& state) {
  // With left and top at 0, right and bottom serve as width and height, 380 by 300.
  PlainTreeView view(1, /*images=*/true, kBounds.right, kBounds.bottom);
  for (auto _ : state) {
    for (int i = 0; i < kFilledRows; ++i) view.AppendRow(i);
    RunUntilIdle();
  }
}

void ReadListBox(benchmark::State& state, int rows) {
  ListBox box;
  box.Fill(rows);
  for (auto _ : state) box.Read(rows);
}

const Ratio kFillListBox("Fill a list box, 5,000 entries / plain GTK", 1.3, FillListBox, FillPlain);

// Four times the entries take about 4 times as long if each read costs the same, within the limit
// of 6; a cost growing with the square would give about 16.
const Ratio kReadListBox(
    "Read a list box, 16,000 entries / 4,000 entries", 6,
    [](auto& state) { ReadListBox(state, 16000); }, [](auto& state) { ReadListBox(state, 4000); });

}  // namespace
}  // namespace Bench
