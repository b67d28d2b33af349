/*
 * Checks the Unix helpers against live GTK widgets and Pango fonts: converting points, resolving
 * font references, shortening texts, linking a label to a control, and holding back repaints
 * during a scroll. Two short tests at the end cover a drawer's bounds and an image's state lookup.
 * The tests take their window and pane from the fixture. Within the font test the order of lines
 * matters, because references are handed out as new combinations are asked for.
 */
#include "zel/source/unix/UnixUtilities.h"

#include "tests/zel/core/CoreTest.h"
#include "zel/source/common/Drawer.h"
#include "zel/source/common/Image.h"
#include "zel/source/unix/UnixEnvironment.h"
#include "zel/source/unix/UnixFontRegistry.h"
#include "zel/source/unix/UnixTextFitting.h"

namespace ZEL {
namespace {

using UnixUtilities = CoreTest;
using Font = CPointer<PangoFontDescription, pango_font_description_free>;

TEST_F(UnixUtilities, ItemPointsConvertBothWays) {
  Item* button = Add(new Pane(pane_, {30, 40, 300, 300}));
  WhileModal([&] {
    NPoint point{5, 7};
    button->LocalToScreenPoint(point);
    const ScreenPoint expected = PointIn(button->GetWindowRef(), 5, 7);
    EXPECT_EQ(point, (NPoint{expected.x, expected.y}));
    button->ScreenToLocalPoint(point);
    EXPECT_EQ(point, (NPoint{5, 7}));
    window_->SetVisibility(false);
  });
  NPoint unrealized{};
  button->LocalToScreenPoint(unrealized);
  window_->ScreenToLocalPoint(unrealized);
  // The new pane stands at 30, 40 inside pane_, which leaves 10 on each axis for the place of
  // pane_ in the window. Going through screen coordinates and back has to work without a realized
  // window too.
  EXPECT_EQ(unrealized, (NPoint{40, 50}));
  window_->SetVisibility(true);
}

TEST_F(UnixUtilities, FontReferences) {
  const auto find = [](const std::vector<ID>& attributes) {
    FontRef font = -2;
    FontRegistry::FindFontRefFromAttributes(attributes, font);
    return font;
  };
  const auto describe = [](FontRef font) -> std::string {
    const auto* description = UnixFontRegistry::Instance()->GetPlatformFontFromFontRef(font);
    // Pango allocates the string, so GMemory frees it once the std::string has copied it.
    return GMemory<char>(pango_font_description_to_string(description)).get();
  };
  const ID& bold = FontRegistry::kStyle_BoldFont;
  // The default font is the first entry whichever font is asked for first.
  EXPECT_EQ(find({bold}), 1);
  EXPECT_EQ(find({}), 0);
  // A script does not change the font, so this is the default entry again.
  EXPECT_EQ(find({FontRegistry::kScript_Greek}), 0);
  // Combinations are numbered in the order they are first asked for: bold took 1, this one takes
  // 2, and small takes 3 below.
  EXPECT_EQ(find({bold, FontRegistry::kStyle_ItalicFont}), 2);
  // Small and large together leave no trace, so this is the plain bold entry.
  EXPECT_EQ(find({FontRegistry::kStyle_SmallFont, bold, FontRegistry::kStyle_LargeFont}), 1);
  EXPECT_EQ(find({FontRegistry::kStyle_SmallFont}), 3);
  // This style has a fixed reference, which wins over bold.
  EXPECT_EQ(find({bold, FontRegistry::kStyle_JSFont}), 64);

  for (FontRef plain : {0, 3, 64}) EXPECT_EQ(describe(plain), "sans 10");
  // With all its bits set, -1 reads as bold and italic here. Once the window carries a host font,
  // further down, it reads as that font.
  for (FontRef both : {2, -1}) EXPECT_EQ(describe(both), "sans Bold Italic 10");
  // A reference beyond the table is read by its bits.
  constexpr FontRef kBeyondTheTable = 1024;
  EXPECT_EQ(describe(kBeyondTheTable | 1), "sans Bold 10");
  EXPECT_EQ(describe(kBeyondTheTable | 16), "sans Italic 10");

  const Font host_font(pango_font_description_from_string("serif 14"));
  GtkWidget* application = NewHostWindow();
  UnixEnvironment::SetAppWindow(GTK_WINDOW(application));
  // g_object_set_data() takes no ownership, so host_font has to live through the lookups below.
  g_object_set_data(G_OBJECT(application), "kivJSPangoFontDesc", host_font.get());
  for (FontRef host : {64, -1}) EXPECT_EQ(describe(host), "serif 14");
}

TEST_F(UnixUtilities, TextsAreShortenedToFit) {
  const Font font(pango_font_description_from_string("DejaVu Sans Mono 20"));
  // Grows until one letter fits. The font is monospaced, so this is the width of a character in
  // pixels, and the widths below can be given as numbers of characters.
  uint32_t cell = 1;
  while (!UnixCharsFitInWidth(L"m", cell, font.get(), false)) ++cell;
  EXPECT_FALSE(UnixCharsFitInWidth(L"_m", cell, font.get(), false));
  // With the last argument true, the underscore marks a mnemonic and takes no room.
  EXPECT_TRUE(UnixCharsFitInWidth(L"_m", cell, font.get(), true));

  const wchar_t* const path = L"/usr/local/share/file";
  // The expected texts can be checked by counting. Seven cells hold four letters and three dots,
  // while two cells cannot even hold the dots, so nothing is left. When the text is not cut at its
  // end and is a path, whole parts in the middle go first: "/usr/local/.../file/" is exactly 20
  // characters. At 8 the last part loses its beginning as well, which gives "/...ile/".
  const struct {
    const wchar_t* text;
    uint32_t cells;
    bool at_end;
    const wchar_t* expected;
  } cases[] = {{L"", 0, true, L""},
               {L"abcdefgh", 8, true, L"abcdefgh"},
               {L"abcdefgh", 7, true, L"abcd..."},
               {L"abcdefgh", 3, true, L"..."},
               {L"abcdefgh", 2, true, L""},
               {L"abcdefgh", 5, false, L"ab..."},
               {path, 20, false, L"/usr/local/.../file/"},
               {L"/usr/local/share/file/", 20, false, L"/usr/local/.../file/"},
               {path, 10, false, L"/.../file/"},
               {path, 8, false, L"/...ile/"},
               {path, 3, false, L"/.."},
               {L"/verylongname", 11, false, L"/...ngname/"},
               {L"/verylongname", 3, false, L"/..."}};
  for (const auto& each : cases) {
    EXPECT_EQ(UnixCharsFitInWidthWithEllipsis(each.text, each.cells * cell, font.get(), false,
                                              each.at_end),
              each.expected);
  }

  // Mathematical letters, each a surrogate pair.
  std::wstring pairs;
  for (int i = 0; i < 8; ++i) pairs += L"\xD835\xDE70";
  const std::wstring cut =
      UnixCharsFitInWidthWithEllipsis(pairs, 6 * cell, font.get(), false, true);
  // Three of the six cells go to the dots. The cut must fall between two pairs, since half a pair
  // is no character.
  EXPECT_TRUE(cut.ends_with(L"\xD835\xDE70..."));
}

TEST_F(UnixUtilities, LastLabelLabelsOnlyTheNextControlWhileItLives) {
  const auto is_labelled = [](GtkWidget* widget) {
    util_EstablishRelationToLastLabel(widget);
    const ObjectRef<AtkRelationSet> relations(
        atk_object_ref_relation_set(gtk_widget_get_accessible(widget)));
    // atk_object_ref_relation_set() returns a new reference, which ObjectRef gives back.
    return atk_relation_set_contains(relations.get(), ATK_RELATION_LABELLED_BY);
  };
  const OwnedWidget entry = OwnWidget(gtk_entry_new());
  const OwnedWidget label = OwnWidget(gtk_label_new("Name"));

  // The label dies at the end of this statement, so the remembered one must be forgotten with it.
  util_SetLastLabel(OwnWidget(gtk_label_new("Gone")).get());
  EXPECT_FALSE(is_labelled(entry.get()));
  util_SetLastLabel(label.get());
  // Adding an item in between uses the label up, and the entry gets none.
  Add(pane_);
  EXPECT_FALSE(is_labelled(entry.get()));
  util_SetLastLabel(label.get());
  EXPECT_TRUE(is_labelled(entry.get()));
}

// A text view has its adjustments from the start, and its window is repainted only once a scroll of
// either has been dealt with, also when the other one scrolls in the middle of it.
TEST_F(UnixUtilities, ATextViewScrollsWithItsWindowHeld) {
  struct Scroll {
    GtkWidget* window;
    GtkWidget* button = gtk_button_new_with_label("Painted");
    GtkTextView* view = GTK_TEXT_VIEW(NewTextView(nullptr));
    int paints = 0;
    // Stays -1 if the handler never runs, so a scroll that goes unreported fails the test too.
    int paints_while_scrolling = -1;
  } scroll{NewHostWindow()};
  ASSERT_TRUE(scroll.view->hadjustment && scroll.view->vadjustment);
  GtkWidget* box = gtk_vbox_new(false, 0);
  gtk_box_pack_start(GTK_BOX(box), scroll.button, false, false, 0);
  gtk_box_pack_start(GTK_BOX(box), GTK_WIDGET(scroll.view), true, true, 0);
  gtk_container_add(GTK_CONTAINER(scroll.window), box);
  gtk_widget_show_all(scroll.window);
  Settle();
  const auto count = +[](GtkWidget*, GdkEvent*, Scroll* scroll) -> gboolean {
    ++scroll->paints;
    return false;
  };
  g_signal_connect(scroll.button, "expose-event", G_CALLBACK(count), &scroll);
  // Runs in the middle of the vertical scroll. It scrolls sideways, then asks for a repaint at
  // once. If the end of the inner scroll ended the outer hold, the button would be painted here.
  const auto scroll_across = +[](GtkAdjustment*, Scroll* scroll) {
    gtk_adjustment_set_value(scroll->view->hadjustment, 1);
    gtk_widget_queue_draw(scroll->button);
    gdk_window_process_updates(gtk_widget_get_window(scroll->window), true);
    scroll->paints_while_scrolling = scroll->paints;
  };
  g_signal_connect(scroll.view->vadjustment, "value-changed", G_CALLBACK(scroll_across), &scroll);

  // Emits the signal without changing the value, so the view need not have anything to scroll.
  gtk_adjustment_value_changed(scroll.view->vadjustment);
  EXPECT_EQ(scroll.paints_while_scrolling, 0);
  EXPECT_TRUE(WaitUntil([&] { return scroll.paints > 0; }));
  // Both handlers point at the local struct, so they must go before it does.
  for (gpointer instance : {gpointer(scroll.button), gpointer(scroll.view->vadjustment)}) {
    g_signal_handlers_disconnect_by_data(instance, &scroll);
  }
}

TEST_F(UnixUtilities, DrawerBoundsFollowTheOrigin) {
  Drawer drawer(pane_->GetWindowRef(), {1, 2, 3, 4});
  NRect rect{};
  drawer.GetClipRect(rect);
  EXPECT_EQ(rect, (NRect{1, 2, 3, 4}));
  drawer.SetBoundsRect({10, 20, 110, 70});
  drawer.SetOrigin({5, 5});
  drawer.GetBoundsRect(rect);
  // Moving the origin keeps the size: 100 by 50 before and after.
  EXPECT_EQ(rect, (NRect{5, 5, 105, 55}));
}

TEST_F(UnixUtilities, ImageFindsTheLowestStateOfAHandle) {
  const auto image = MakeOwned<Image>(1, 16, 16, 32);
  image->AddImageState(7, this);
  image->AddImageState(3, this);
  uint32_t state = 99;
  image->GetImageStateForHandle(this, state);
  // State 7 was added first, so it is the lowest number that counts and not the oldest entry.
  EXPECT_EQ(state, 3u);
  image->GetImageStateForHandle(nullptr, state);
  // A handle that no state has leaves the output as it was.
  EXPECT_EQ(state, 3u);
}

}  // namespace
}  // namespace ZEL
