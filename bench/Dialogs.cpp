// Making, showing and destroying a dialog, through the dialog-manager suites.

#include <malloc.h>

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

// What a dialog of the bench holds, in rows: buttons and edit fields taking turns, or static
// texts alone. Plain GTK's static texts have no GDK window of their own, so that its time grows
// in proportion to their number, and work of KIV's own that grows faster shows.
enum class Items { kMixed, kStaticTexts };

bool IsButton(int item) { return item % 2 == 0; }

const char* ItemType(Items items, int item) {
  if (items == Items::kStaticTexts) return kKIVItemType_TextStatic;
  return IsButton(item) ? kKIVItemType_TextPushButton : kKIVItemType_TextEdit;
}

KIVRect PlaceOf(int item) {
  const int left = item % kColumns * kItemWidth;
  const int top = item / kColumns * kItemHeight;
  return {left, top, left + kItemWidth, top + kItemHeight};
}

void OpenAndDestroyDialog(Items kinds, int count) {
  const auto& conversion = Suite<KIVZELConversionSuite2>(kKIVZELConversionSuite, 2);
  const auto& dialogs = Suite<KIVDialogSuite9>(kKIVDialogSuite, 9);
  const auto& items = Suite<KIVItemSuite10>(kKIVItemSuite, 10);

  const KIVDialogRef dialog = conversion.CreateZELWindow(
      nullptr, nullptr, 0, kKIVDialogStyle_Floating, nullptr, nullptr, 0, nullptr);
  for (int i = 0; i < count; ++i) {
    const KIVRect place = PlaceOf(i);
    const KIVItemRef item =
        items.Create(dialog, i + 1, ItemType(kinds, i), &place, nullptr, nullptr, 0);
    if (!item) throw std::runtime_error("could not create an item");
    items.SetText(item, Label(i).c_str());
  }
  dialogs.Size(dialog, kColumns * kItemWidth, PlaceOf(count - 1).bottom);
  dialogs.Show(dialog, true);
  RunUntilIdle();
  dialogs.Destroy(dialog);
  RunUntilIdle();
}

// What KIV makes of a static text: a label that wraps, its text at the top left.
GtkWidget* NewPlainStaticText(int item) {
  GtkWidget* label = gtk_label_new(Label(item).c_str());
  gtk_label_set_line_wrap(GTK_LABEL(label), true);
  gtk_misc_set_alignment(GTK_MISC(label), 0, 0);
  return label;
}

GtkWidget* NewPlainItem(Items kinds, int item) {
  // The font that KIV gives every item.
  static PangoFontDescription* const font = pango_font_description_from_string("sans 10");
  GtkWidget* widget = nullptr;
  GtkWidget* text = nullptr;  // The one that shows the text.
  if (kinds == Items::kStaticTexts) {
    widget = text = NewPlainStaticText(item);
  } else if (IsButton(item)) {
    widget = gtk_button_new_with_label(Label(item).c_str());
    text = gtk_bin_get_child(GTK_BIN(widget));
  } else {
    widget = text = gtk_entry_new();
    gtk_entry_set_text(GTK_ENTRY(widget), Label(item).c_str());
  }
  gtk_widget_modify_font(text, font);
  gtk_widget_set_size_request(widget, kItemWidth, kItemHeight);
  return widget;
}

void OpenAndDestroyPlainWindow(Items kinds, int count) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* layout = gtk_layout_new(nullptr, nullptr);
  gtk_container_add(GTK_CONTAINER(window), layout);
  for (int i = 0; i < count; ++i) {
    gtk_layout_put(GTK_LAYOUT(layout), NewPlainItem(kinds, i), PlaceOf(i).left, PlaceOf(i).top);
  }
  gtk_widget_set_size_request(layout, kColumns * kItemWidth, PlaceOf(count - 1).bottom);
  gtk_widget_show_all(layout);
  gtk_widget_show_now(window);
  RunUntilIdle();
  gtk_widget_destroy(window);
  RunUntilIdle();
}

using Round = void (*)(Items kinds, int count);

Work Timed(Round round, Items kinds, int count) {
  return [=](benchmark::State& state) {
    for (auto _ : state) round(kinds, count);
  };
}

// What the program holds of the heap, mapped blocks included. Unlike the resident size, this moves
// neither with the pages that the allocator keeps for later nor with those it hands back.
int64_t BytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

int64_t GrowthOverManyRounds(Round round) {
  // The first rounds fill the caches of GTK, Pango and the X connection.
  for (int i = 0; i < kWarmUpRounds; ++i) round(Items::kMixed, kItemsInARound);
  const int64_t before = BytesInUse();
  for (int i = 0; i < kRounds; ++i) round(Items::kMixed, kItemsInARound);
  return BytesInUse() - before;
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

const Ratio kAgainstGtk("Dialog of 200 items / plain GTK", 1.3,
                        Timed(OpenAndDestroyDialog, Items::kMixed, kItems),
                        Timed(OpenAndDestroyPlainWindow, Items::kMixed, kItems), kRatioRounds);
// Each child window that GDK makes or shows has it work out anew the visible part of every sibling
// window, so that plain GTK's own time grows faster than the number of items, and hides in this
// ratio work of KIV's own that grows faster too.
const Ratio kLarger("Dialog of 800 items / plain GTK", 1.3,
                    Timed(OpenAndDestroyDialog, Items::kMixed, 4 * kItems),
                    Timed(OpenAndDestroyPlainWindow, Items::kMixed, 4 * kItems), kRatioRounds);
// Plain GTK's time with static texts grows nearly as their number, and so does a sound KIV's, a few
// hundredths faster in CPU time as its larger dialog fits the caches less well. Work of KIV's own
// that grows as the square of the items takes this beyond a quarter. Four sides make each round's
// ratio the less steady, so this takes more rounds.
constexpr int kGrowthRounds = 40;
const Growth kStaticTextsGrowth("Static-text dialog, growth 200 to 800 / plain GTK", 1.15,
                                Timed(OpenAndDestroyDialog, Items::kStaticTexts, kItems),
                                Timed(OpenAndDestroyDialog, Items::kStaticTexts, 4 * kItems),
                                Timed(OpenAndDestroyPlainWindow, Items::kStaticTexts, kItems),
                                Timed(OpenAndDestroyPlainWindow, Items::kStaticTexts, 4 * kItems),
                                kGrowthRounds);

// A kilobyte lost with each dialog comes to twice the limit.
const Amount kMemory("Dialog rounds, 1000: kB grown beyond plain GTK", kMegabyte / 2 / 1024, [] {
  return (GrowthOverManyRounds(OpenAndDestroyDialog) -
          GrowthOverManyRounds(OpenAndDestroyPlainWindow)) /
         1024;
});
const Amount kWakeUps("Dialog at rest: wake-ups in a second", 0, CountWakeUpsWithADialogOpen);

}  // namespace
}  // namespace Bench
