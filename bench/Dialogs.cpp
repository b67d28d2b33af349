// Making, showing and destroying a dialog, through the dialog-manager suites.

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "bench/Ratio.h"
#include "bench/Session.h"
#include "kiv/KIVDialogSuite.h"
#include "kiv/KIVItemSuite.h"
#include "kiv/KIVZELConversionSuite.h"

namespace Bench {
namespace {

constexpr int kItems = 200;
constexpr int kColumns = 20;
constexpr int kItemWidth = 60;
constexpr int kItemHeight = 24;

constexpr int kItemsInARound = 10;
constexpr int kWarmUpRounds = 200;
constexpr int kRounds = 1000;
constexpr int64_t kMegabyte = 1 << 20;

// Buttons and edit fields take turns, in rows.
bool IsButton(int item) { return item % 2 == 0; }

KIVRect PlaceOf(int item) {
  const int left = item % kColumns * kItemWidth;
  const int top = item / kColumns * kItemHeight;
  return {left, top, left + kItemWidth, top + kItemHeight};
}

void OpenAndDestroyDialog(int count) {
  const auto& conversion = Suite<KIVZELConversionSuite2>(kKIVZELConversionSuite, 2);
  const auto& dialogs = Suite<KIVDialogSuite9>(kKIVDialogSuite, 9);
  const auto& items = Suite<KIVItemSuite10>(kKIVItemSuite, 10);

  const KIVDialogRef dialog = conversion.CreateZELWindow(
      nullptr, nullptr, 0, kKIVDialogStyle_Floating, nullptr, nullptr, 0, nullptr);
  for (int i = 0; i < count; ++i) {
    const KIVRect place = PlaceOf(i);
    const char* type = IsButton(i) ? kKIVItemType_TextPushButton : kKIVItemType_TextEdit;
    const KIVItemRef item = items.Create(dialog, i + 1, type, &place, nullptr, nullptr, 0);
    if (!item) throw std::runtime_error("could not create an item");
    items.SetText(item, Label(i).c_str());
  }
  dialogs.Size(dialog, kColumns * kItemWidth, PlaceOf(count - 1).bottom);
  dialogs.Show(dialog, true);
  RunUntilIdle();
  dialogs.Destroy(dialog);
  RunUntilIdle();
}

GtkWidget* NewPlainItem(int item) {
  // The font that KIV gives every item.
  static PangoFontDescription* const font = pango_font_description_from_string("sans 10");
  GtkWidget* widget =
      IsButton(item) ? gtk_button_new_with_label(Label(item).c_str()) : gtk_entry_new();
  gtk_widget_modify_font(IsButton(item) ? gtk_bin_get_child(GTK_BIN(widget)) : widget, font);
  if (!IsButton(item)) gtk_entry_set_text(GTK_ENTRY(widget), Label(item).c_str());
  gtk_widget_set_size_request(widget, kItemWidth, kItemHeight);
  return widget;
}

void OpenAndDestroyPlainWindow(int count) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* layout = gtk_layout_new(nullptr, nullptr);
  gtk_container_add(GTK_CONTAINER(window), layout);
  for (int i = 0; i < count; ++i) {
    gtk_layout_put(GTK_LAYOUT(layout), NewPlainItem(i), PlaceOf(i).left, PlaceOf(i).top);
  }
  gtk_widget_set_size_request(layout, kColumns * kItemWidth, PlaceOf(count - 1).bottom);
  gtk_widget_show_all(layout);
  gtk_widget_show_now(window);
  RunUntilIdle();
  gtk_widget_destroy(window);
  RunUntilIdle();
}

using Round = void (*)(int count);

Work Timed(Round round, int count) {
  return [=](benchmark::State& state) {
    for (auto _ : state) round(count);
  };
}

int64_t ResidentBytes() {
  int64_t total_pages = 0;
  int64_t resident_pages = 0;
  std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
  return resident_pages * sysconf(_SC_PAGESIZE);
}

int64_t GrowthOverManyRounds(Round round) {
  for (int i = 0; i < kWarmUpRounds; ++i) round(kItemsInARound);
  // Free memory that earlier work left resident would hide the growth.
  malloc_trim(0);
  const int64_t before = ResidentBytes();
  for (int i = 0; i < kRounds; ++i) round(kItemsInARound);
  malloc_trim(0);
  return ResidentBytes() - before;
}

// How often the main loop wakes while a dialog is open and nobody touches it.
int CountWakeUpsWithADialogOpen() {
  const auto& dialogs = Suite<KIVDialogSuite9>(kKIVDialogSuite, 9);
  const KIVDialogRef dialog = Suite<KIVZELConversionSuite2>(kKIVZELConversionSuite, 2)
                                  .CreateZELWindow(nullptr, nullptr, 0, kKIVDialogStyle_Floating,
                                                   nullptr, nullptr, 0, nullptr);
  const KIVRect place = PlaceOf(0);
  dialogs.CreateItem(dialog, 1, kKIVItemType_TextPushButton, &place, nullptr, nullptr, 0);
  dialogs.Show(dialog, true);
  // A timer that has come and gone must leave nothing behind.
  dialogs.CreateTimer(dialog, 0, kKIVActionMask_All, nullptr, nullptr, 0);
  const auto count_for_a_second = [] {
    bool over = false;
    g_timeout_add(
        1000, [](gpointer flag) -> gboolean { return !(*static_cast<bool*>(flag) = true); }, &over);
    int wake_ups = 0;
    for (g_main_context_iteration(nullptr, true); !over; g_main_context_iteration(nullptr, true))
      ++wake_ups;
    return wake_ups;
  };
  count_for_a_second();  // The window manager's doings.
  const int wake_ups = count_for_a_second();
  dialogs.Destroy(dialog);
  return wake_ups;
}

// A round takes a fraction of a second, so many rounds are cheap and keep a passing load from
// deciding the verdict.
constexpr int kRatioRounds = 26;

const Ratio kAgainstGtk("Dialog of 200 items / plain GTK", 1.3, Timed(OpenAndDestroyDialog, kItems),
                        Timed(OpenAndDestroyPlainWindow, kItems), kRatioRounds);
// Each child window that GDK makes or shows has it work out anew the visible part of every sibling
// window, so that plain GTK's own time grows faster than the number of items. Work of KIV's own
// that grew faster still would show as a larger ratio to plain GTK at the larger size.
const Ratio kLarger("Dialog of 800 items / plain GTK", 1.3, Timed(OpenAndDestroyDialog, 4 * kItems),
                    Timed(OpenAndDestroyPlainWindow, 4 * kItems), kRatioRounds);

const Amount kMemory("Dialog rounds, 1000: kB grown beyond plain GTK", kMegabyte / 1024, [] {
  // Memory that the benchmarks before this one leave behind is given back meanwhile, and would
  // otherwise count for plain GTK as shrinking and for KIV as growth.
  const int64_t plain = std::max<int64_t>(GrowthOverManyRounds(OpenAndDestroyPlainWindow), 0);
  return (GrowthOverManyRounds(OpenAndDestroyDialog) - plain) / 1024;
});
const Amount kWakeUps("Dialog at rest: wake-ups in a second", 0, CountWakeUpsWithADialogOpen);

}  // namespace
}  // namespace Bench
