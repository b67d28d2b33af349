/*
 * Checks the calls that controls share, such as casts, IDs, text, rectangles, enabling, focus and
 * moves, and compares their answers with the GTK widgets underneath. The fixture builds a small
 * tree in which pane_ holds inner_ and inner_ holds button_, and the tests change or move parts of
 * it. Several tests make calls that must be refused and then read the tree again, because a
 * refusal has to leave everything as it was. The later ones put panes into containers that belong
 * to the host, where ownership of the widgets matters too.
 */
#include "kiv/ZELCheckBoxSuite.h"
#include "kiv/ZELHierarchyListBoxSuite.h"
#include "kiv/ZELIDSuite.h"
#include "kiv/ZELMultiColumnListViewSuite.h"
#include "kiv/ZELPicturePushButtonSuite.h"
#include "kiv/ZELPictureStaticSuite.h"
#include "kiv/ZELScrollingViewSuite.h"
#include "kiv/ZELSliderSuite.h"
#include "kiv/ZELTabGroupSuite.h"
#include "kiv/ZELTextControlSuite.h"
#include "kiv/legacy/ZELItemSuite.h"
#include "tests/support/ToolkitTest.h"
#include "wrzel/source/APIRefUtil.h"
#include "zel/source/common/ID.h"

namespace {

class ItemSuite : public ToolkitTest {
 protected:
  // Takes any handle as a plain pointer, so one helper serves panes and buttons alike.
  WRZELRect RectOf(void* item, ZELIDRef id) { return Read(objects_->GetRect, AsObject(item), id); }
  ZELErr Move(void* item, void* parent) {
    return items_->ChangeParent(AsItem(item), AsItem(parent));
  }

  // The corner at 10, 20 makes coordinates in the parent differ from those in the window, which
  // the rectangle test relies on.
  const ZELPaneRef inner_ = NewPane(pane_, {10, 20, 310, 320});
  const ZELPushButtonRef button_ = NewButton(inner_, u"Go");
  // Found by its label, so it has to be declared after button_. Tests use it to see what GTK
  // really shows.
  GtkWidget* const widget_ = FindButton(FindWindow("Test"), "Go");
};

TEST_F(ItemSuite, CastsKeepTheAddressAndCheckTheKind) {
  EXPECT_EQ(Read(buttons_->UpCast, button_), AsItem(button_));
  EXPECT_EQ(Read(items_->UpCast, AsItem(button_)), AsObject(button_));
  EXPECT_EQ(Read(windows_->UpCast, window_), AsObject(window_));
  EXPECT_EQ(Read(buttons_->DownCast, AsItem(button_)), button_);
  EXPECT_EQ(Read(windows_->DownCast, AsObject(window_)), window_);

  // Any address other than null will do here. It tells a result that was left alone from one that
  // was set to null.
  auto box = reinterpret_cast<ZELCheckBoxRef>(this);
  EXPECT_EQ(NEWEST(ZELCheckBoxSuite)->DownCast(nullptr, &box), kZELErr_BadArgument);
  EXPECT_NE(box, nullptr);
  // A wrong kind clears the result, while the null item above left it as it was.
  EXPECT_EQ(NEWEST(ZELCheckBoxSuite)->DownCast(AsItem(button_), &box), kZELErr_BadCast);
  EXPECT_EQ(box, nullptr);
  EXPECT_EQ(NEWEST(ZELCheckBoxSuite)->DownCast(AsItem(button_), nullptr), kZELErr_BadArgument);
  ZELItemRef item = nullptr;
  // A window is a visual object but not an item, so this step down the hierarchy fails.
  EXPECT_EQ(items_->DownCast(AsObject(window_), &item), kZELErr_BadCast);
  EXPECT_EQ(buttons_->UpCast(button_, nullptr), kZELErr_BadArgument);
}

TEST_F(ItemSuite, IDsAreEqualByName) {
  ZELItemIDConstants1 record{};
  // An unknown version, a size that does not match and a null record are each refused, and the
  // record stays zeroed.
  EXPECT_EQ(items_->GetIDConstants(&record, 2, sizeof record), kZELErr_BadArgument);
  EXPECT_EQ(items_->GetIDConstants(&record, 1, sizeof record + 4), kZELErr_BadArgument);
  EXPECT_EQ(items_->GetIDConstants(nullptr, 1, sizeof record), kZELErr_BadArgument);
  EXPECT_EQ(record.kRect_BoundsInParent, nullptr);

  const auto* ids = NEWEST(ZELIDSuite);
  const struct {
    void* object;
    const char* name;
    // The expected answers of HasText and HasRect, 1 for yes and 0 for no.
    int32_t text, rect;
  } cases[] = {
      {button_, "Text_VisualObjectTitle", 1, 0},   {button_, "text_visualobjecttitle", 0, 0},
      {button_, "Rect_ItemBoundsInParent", 0, 1},  {button_, "Rect_ItemBoundsInWindow", 0, 1},
      {window_, "Rect_WindowContentBounds", 0, 1}, {window_, "Rect_WindowFrameBounds", 0, 1},
      {window_, "Rect_ItemBoundsInParent", 0, 0},  {inner_, "Text_VisualObjectTitle", 0, 0}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    // Each ID is made afresh from its name, so an object can recognise it only by content and not
    // by address. The second row differs from the first in letter case alone and is not
    // recognised.
    ZELIDRef id = Read(ids->Create, each.name);
    EXPECT_EQ(Read(objects_->HasText, AsObject(each.object), id), each.text);
    EXPECT_EQ(Read(objects_->HasRect, AsObject(each.object), id), each.rect);
    WRZELRect rect{};
    // GetRect must agree with HasRect: it succeeds exactly where the table expects a rectangle.
    EXPECT_EQ(objects_->GetRect(AsObject(each.object), id, &rect), each.rect ? 0 : kZELErr_Failed);
    EXPECT_OK(ids->Destroy(id));
  }
  // A pane has no title, so both writing and reading one fail.
  EXPECT_EQ(SetText(inner_, u"none"), kZELErr_Failed);
  uint16_t buffer[4] = {};
  EXPECT_EQ(objects_->GetText(AsObject(inner_), object_ids_.kText_Title, 4, buffer),
            kZELErr_Failed);
}

// A client may make any of the published styles from its name.
TEST_F(ItemSuite, EachPublishedStyleIsTheIDOfItsName) {
  // The caller owns these records and states version and size, and the suite fills in the IDs.
  ZELTextControlIDConstants1 text{};
  EXPECT_OK(NEWEST(ZELTextControlSuite)->GetIDConstants(&text, 1, sizeof text));
  ZELScrollingViewIDConstants1 view{};
  EXPECT_OK(NEWEST(ZELScrollingViewSuite)->GetIDConstants(&view, 1, sizeof view));
  ZELHierarchyListBoxIDConstants1 list{};
  EXPECT_OK(NEWEST(ZELHierarchyListBoxSuite)->GetIDConstants(&list, 1, sizeof list));
  const std::pair<ZELIDRef, const char*> cases[] = {
      {window_ids_.kStyle_ModalWindow, "Style_ModalWindow"},
      {window_ids_.kStyle_FloatingWindow, "Style_FloatingWindow"},
      {window_ids_.kStyle_DocumentWindow, "Style_DocumentWindow"},
      {view.kRect_ViewBounds, "Rect_ScrollingViewViewBounds"},
      {text.kStyle_ReadOnly, "Style_TextControlReadOnly"},
      {text.kStyle_Selectable, "Style_TextControlSelectable"},
      {text.kStyle_Password, "Style_TextControlPassword"},
      {text.kStyle_MultiLine, "Style_TextControlMultiLine"},
      {text.kStyle_HorizontalScrollbar, "Style_TextControlHorizontalScrollbar"},
      {text.kStyle_VerticalScrollbar, "Style_TextControlVerticalScrollbar"},
      {text.kStyle_LeftJustify, "Style_TextControlLeftJustify"},
      {text.kStyle_CenterJustify, "Style_TextControlCenterJustify"},
      {text.kStyle_RightJustify, "Style_TextControlRightJustify"},
      {list.kStyle_ShowSelection, "Style_HierarchyListBoxShowSelection"},
      {list.kStyle_EditLabels, "Style_HierarchyListBoxEditLabels"},
      {list.kStyle_SingleSelection, "Style_HierarchyListBoxSingleSelection"},
      {list.kStyle_SingleLevelList, "Style_HierarchyListBoxSingleLevelList"}};
  using WRZEL::APIRefUtil::APIRefToPointer;
  const auto* ids = NEWEST(ZELIDSuite);
  for (const auto& [constant, name] : cases) {
    const ZELIDRef made = Read(ids->Create, name);
    // Compares what the two references point to. The references themselves differ, as one was just
    // made and the other belongs to the suite.
    EXPECT_TRUE(*APIRefToPointer(made) == *APIRefToPointer(constant)) << name;
    // Only the ID made here is destroyed, the published constant is not the test's to release.
    EXPECT_OK(ids->Destroy(made));
  }
}

// Each control's Create refuses a null pane, null bounds or a null result, and makes nothing.
TEST_F(ItemSuite, EachControlRefusesANullPaneBoundsOrResult) {
  const ZELPaneRef pane = NewPane(pane_);
  const WRZELRect bounds = NextRow();
  // The three answers of `create(pane, bounds, out)` with one of the three null each time.
  const auto refusals = [&]<class Ref>(auto create, Ref made) {
    // The cast gives the null result a type, which a bare nullptr would not carry through the
    // generic wrappers.
    std::vector<ZELErr> answers = {create(nullptr, &bounds, &made), create(pane, nullptr, &made),
                                   create(pane, &bounds, static_cast<Ref*>(nullptr))};
    EXPECT_EQ(made, nullptr);
    return answers;
  };
  const std::vector<ZELErr> all_refused(3, kZELErr_BadArgument);
  const auto* trees = NEWEST(ZELHierarchyListBoxSuite);
  // The wrapper fills in the arguments peculiar to this control, so that every Create can be
  // called with pane, bounds and result alone.
  EXPECT_EQ(refusals([&](auto p, auto r, auto out) { return trees->Create(p, r, 1, 0, out); },
                     ZELHierarchyListBoxRef{}),
            all_refused)
      << "tree list";
  const auto* sliders = NEWEST(ZELSliderSuite);
  EXPECT_EQ(
      refusals([&](auto p, auto r, auto out) { return sliders->Create(p, r, 5, 0, 10, 2, 0, out); },
               ZELSliderRef{}),
      all_refused)
      << "slider";
  const auto* pictures = NEWEST(ZELPicturePushButtonSuite);
  EXPECT_EQ(refusals([&](auto p, auto r, auto out) { return pictures->Create(p, r, 1, out); },
                     ZELPicturePushButtonRef{}),
            all_refused)
      << "picture button";
  // This Create already takes just the three arguments and needs no wrapper.
  EXPECT_EQ(refusals(NEWEST(ZELPictureStaticSuite)->Create, ZELPictureStaticRef{}), all_refused)
      << "picture";
  EXPECT_EQ(refusals(NEWEST(ZELTabGroupSuite)->Create, ZELTabGroupRef{}), all_refused)
      << "tab group";
  EXPECT_EQ(refusals(NEWEST(ZELScrollingViewSuite)->Create, ZELScrollingViewRef{}), all_refused)
      << "scrolling view";
  EXPECT_EQ(refusals([&](auto p, auto r, auto out) { return buttons_->Create(p, r, W(u"x"), out); },
                     ZELPushButtonRef{}),
            all_refused)
      << "push button";
  EXPECT_EQ(refusals(panes_->CreateInPane, ZELPaneRef{}), all_refused) << "pane";
  // Eight controls were refused three times each, and none of the 24 calls left a child in the
  // pane.
  EXPECT_EQ(Read(items_->GetChildCount, AsItem(pane)), 0u);
}

// A null pointer argument is refused before the toolkit is reached, and changes nothing.
TEST_F(ItemSuite, NullPointersOfTheSharedProceduresAreRefused) {
  const ZELVisualObjectRef object = AsObject(button_);
  // All calls are made while the array is filled, before the first check, so the two checks at the
  // end see the effect of all of them.
  const ZELErr answers[] = {
      objects_->SetText(object, object_ids_.kText_Title, nullptr),
      objects_->GetRect(object, item_ids_.kRect_BoundsInParent, nullptr),
      objects_->GetText(object, object_ids_.kText_Title, 4, nullptr),
      items_->AddQtagAttribute(AsItem(button_), W(u"name"), nullptr),
      items_->ChangeParent(AsItem(button_), nullptr),
      items_->CallDefaultHandler(AsItem(button_), nullptr),
      NEWEST(ZELIDSuite)->Destroy(nullptr),
      objects_->HasRect(object, item_ids_.kRect_BoundsInParent, nullptr),
      items_->GetParent(AsItem(button_), nullptr),
      items_->GetWindow(AsItem(button_), nullptr),
      items_->GetNthChild(AsItem(inner_), 0, nullptr),
  };
  for (size_t call = 0; call < std::size(answers); ++call) {
    // The number in the message counts from 0, so "call 4" is the ChangeParent.
    EXPECT_EQ(answers[call], kZELErr_BadArgument) << "call " << call;
  }
  // Title and parent are what the refused SetText and ChangeParent could have damaged.
  EXPECT_EQ(TextOf(button_), u"Go");
  EXPECT_EQ(Read(items_->GetParent, AsItem(button_)), AsItem(inner_));
}

// Any flag other than 0 means true.
TEST_F(ItemSuite, EveryNonzeroFlagIsTrue) {
  const ZELPushButtonRef other = NewButton(inner_, u"Other");
  ShowWindow();
  // Neither value equals 1, so code that compares a flag with 1 instead of testing it against 0
  // fails here.
  for (int32_t flag : {2, -1}) {
    SCOPED_TRACE(flag);
    // Each state is switched off first, so that the odd flag has to make the change itself.
    EXPECT_OK(items_->Enable(AsItem(button_), false));
    EXPECT_OK(items_->Enable(AsItem(button_), flag));
    EXPECT_TRUE(IsEnabled(button_));
    EXPECT_OK(Hide(button_));
    EXPECT_OK(objects_->SetVisibility(AsObject(button_), flag));
    EXPECT_TRUE(IsVisible(button_));
    // Focus is parked on the other button for the same reason.
    EXPECT_OK(items_->SetFocus(AsItem(other), true));
    EXPECT_OK(items_->SetFocus(AsItem(button_), flag));
    EXPECT_TRUE(gtk_widget_has_focus(widget_));
  }
}

TEST_F(ItemSuite, ShortBufferIsFilledWithoutTerminator) {
  // The last element is out of reach of the calls below, which pass at most 3, so FromW always
  // finds an end.
  uint16_t buffer[] = {'x', 'x', 'x', 0};
  const auto get = [&](uint32_t length) {
    return objects_->GetText(AsObject(button_), object_ids_.kText_Title, length, buffer);
  };
  EXPECT_EQ(get(0), kZELErr_BufferTooSmall);
  EXPECT_EQ(FromW(buffer), u"xxx");
  // The length counts the terminator, so "Go" needs 3. With 2, both letters are written and the
  // old third character stays, which gives "Gox".
  EXPECT_EQ(get(2), kZELErr_BufferTooSmall);
  EXPECT_EQ(FromW(buffer), u"Gox");
  EXPECT_OK(get(3));
  EXPECT_EQ(FromW(buffer), u"Go");
}

TEST_F(ItemSuite, RectanglesInParentAndInWindow) {
  const WRZELRect wanted{50, 60, 150, 90};
  // The button's parent starts at 10, 20 in the window, so 50, 60, 150, 90 there becomes 40, 40,
  // 140, 70 in the parent.
  EXPECT_OK(objects_->SetRect(AsObject(button_), item_ids_.kRect_BoundsInWindow, &wanted));
  EXPECT_EQ(RectOf(button_, item_ids_.kRect_BoundsInWindow), wanted);
  EXPECT_EQ(RectOf(button_, item_ids_.kRect_BoundsInParent), (WRZELRect{40, 40, 140, 70}));
  GtkWidget* window = ShowWindow();
  // The stored numbers could agree with each other and still be wrong, so the real position of the
  // widget is compared as well.
  EXPECT_EQ(PointIn(widget_, 0, 0).x, PointIn(window, 50, 60).x);
  EXPECT_EQ(PointIn(widget_, 0, 0).y, PointIn(window, 50, 60).y);
  EXPECT_EQ(widget_->allocation.width, 100);

  EXPECT_OK(objects_->SetRect(AsObject(pane_), item_ids_.kRect_BoundsInParent, &wanted));
  // Setting the bounds of the main pane reports success but does not move it: it still fills the
  // window.
  EXPECT_EQ(RectOf(pane_, item_ids_.kRect_BoundsInWindow), (WRZELRect{0, 0, 400, 400}));

  // None of these may make GTK complain.
  for (const WRZELRect& odd : {WRZELRect{90, 90, 10, 10}, WRZELRect{0, 0, INT32_MAX, INT32_MAX}}) {
    // The first rectangle has its right edge left of its left edge, a width of -80, and the second
    // is as large as the type allows.
    EXPECT_OK(objects_->SetRect(AsObject(button_), item_ids_.kRect_BoundsInParent, &odd));
    Settle();
  }
}

TEST_F(ItemSuite, HiddenPaneRemembersWhichChildrenAreEnabled) {
  ZELPushButtonRef disabled = NewButton(inner_, u"Disabled");
  // The states of the ordinary button and of the disabled one, in that order.
  const auto states = [&] { return std::pair(IsEnabled(button_), IsEnabled(disabled)); };
  items_->Enable(AsItem(disabled), false);
  Hide(inner_);
  // A second Hide must not save the switched-off states over the remembered ones, or Show would
  // bring back two disabled buttons.
  Hide(inner_);
  EXPECT_EQ(states(), std::pair(false, false));
  Show(inner_);
  Show(inner_);
  EXPECT_EQ(states(), std::pair(true, false));

  // Hiding while the pane is disabled, and changes made while it is hidden.
  items_->Enable(AsItem(inner_), false);
  Hide(inner_);
  Show(inner_);
  // The pane itself is still disabled here. Its children report their own state and not the
  // pane's.
  EXPECT_EQ(states(), std::pair(true, false));
  Hide(inner_);
  // While the pane is hidden, Enable changes the remembered state, which takes effect when the
  // pane is shown.
  items_->Enable(AsItem(button_), false);
  items_->Enable(AsItem(disabled), true);
  Show(inner_);
  EXPECT_EQ(states(), std::pair(false, true));

  Hide(inner_);
  // A child that leaves a hidden pane gets its remembered state back at once, without waiting for
  // a Show. That state is enabled, from the change made above.
  EXPECT_OK(Move(disabled, pane_));
  EXPECT_TRUE(IsEnabled(disabled));
}

TEST_F(ItemSuite, TreeIsReadThroughTheOlderTable) {
  // An earlier version of the item table, which has to describe the same tree as the current one.
  const auto* older = Suite<ZELItemSuite2>(kZELItemSuite, 2);
  ZELPushButtonRef second = NewButton(inner_, u"Second");
  EXPECT_EQ(Read(older->GetChildCount, AsItem(inner_)), 2u);
  EXPECT_EQ(Read(older->GetNthChild, AsItem(inner_), 1), AsItem(second));
  // The pane has two children, at 0 and 1, so the index just past the end gives null.
  EXPECT_EQ(Read(older->GetNthChild, AsItem(inner_), 2), nullptr);
  EXPECT_EQ(Read(older->GetParent, AsItem(second)), AsItem(inner_));
  // The main pane is the top of the tree. It has a window but no parent.
  EXPECT_EQ(Read(older->GetParent, AsItem(pane_)), nullptr);
  EXPECT_EQ(Read(older->GetWindow, AsItem(second)), window_);
}

TEST_F(ItemSuite, ImpossibleMovesChangeNothing) {
  const WRZELRect bounds{0, 0, 50, 50};
  // This pane lives in a window of the host, so it has no toolkit window of its own.
  ZELPaneRef windowless = Read(panes_->CreateInPlatformWindow, NewHostWindow(), &bounds);
  // In turn the pane itself, its own child, which would close a loop, a push button, which takes
  // no children, and the pane without a window.
  void* const parents[] = {inner_, NewPane(inner_), NewButton(pane_, u"Full"), windowless};
  for (void* parent : parents) {
    EXPECT_EQ(Move(inner_, parent), kZELErr_Failed);
    EXPECT_EQ(Read(items_->GetParent, AsItem(inner_)), AsItem(pane_));
    // The widget must not have moved either, even when only the item tree reports the failure.
    EXPECT_EQ(gtk_widget_get_toplevel(widget_), FindWindow("Test"));
  }
  panes_->Destroy(windowless);
}

// GTK would warn, since a table without columns has an empty scrolled window.
TEST_F(ItemSuite, AControlDoesNotMoveIntoATable) {
  const auto* tables = NEWEST(ZELMultiColumnListViewSuite);
  const WRZELRect bounds = NextRow();
  const ZELMultiColumnListViewRef table = Read(tables->Create, pane_, &bounds, 0u);
  EXPECT_EQ(Move(button_, table), kZELErr_Failed);
  EXPECT_EQ(Read(items_->GetParent, AsItem(button_)), AsItem(inner_));
  // The refused move left no trace in the table, and the button is still in its old pane.
  EXPECT_EQ(Read(items_->GetChildCount, AsItem(table)), 0u);
}

TEST_F(ItemSuite, MainPaneMovesToAnotherWindowWithItsItems) {
  ZELWindowRef other = NewWindow(window_ids_.kStyle_DocumentWindow, u"Other");
  ShowWindow();
  // Watches the pane that is to receive the items, so a click after the move must find its way up
  // the new tree.
  Watch(MainPane(other), {kZELEvent_Commit});
  EXPECT_OK(Move(pane_, MainPane(other)));
  EXPECT_EQ(Read(items_->GetWindow, AsItem(button_)), other);
  EXPECT_EQ(Read(items_->GetChildCount, AsItem(MainPane(window_))), 0u);
  // The window that lost its items must not go on naming one of them as its focus.
  EXPECT_EQ(Read(windows_->GetCurrentFocusItem, window_), nullptr);

  // Destroying the old window must leave the moved items alive, as they now belong to the other
  // one.
  DestroyWindow(window_);
  Show(other);
  EXPECT_EQ(Read(windows_->GetCurrentFocusItem, other), AsItem(button_));
  // The pointer was taken before the move, so this also shows that the widget was carried over and
  // not made anew.
  Click(widget_);
  EXPECT_EQ(TakeSeen(), Events{kZELEvent_Commit});
}

TEST_F(ItemSuite, PaneInAHostContainer) {
  const WRZELRect bounds{0, 0, 50, 50};
  GtkWidget* window = NewHostWindow();
  // The window can hold one child only, so any child it came with has to make room for the label.
  if (GtkWidget* child = gtk_bin_get_child(GTK_BIN(window))) gtk_widget_destroy(child);
  GtkWidget* label = gtk_label_new("Displaced");
  gtk_container_add(GTK_CONTAINER(window), label);

  ZELPaneRef pane = nullptr;
  // A label is a widget but not a container, so it cannot hold a pane.
  EXPECT_EQ(panes_->CreateInPlatformWindow(label, &bounds, &pane), kZELErr_Failed);
  EXPECT_EQ(panes_->CreateInPlatformWindow(window, nullptr, &pane), kZELErr_BadArgument);
  EXPECT_EQ(panes_->CreateInPlatformWindow(nullptr, &bounds, &pane), kZELErr_BadArgument);
  EXPECT_EQ(pane, nullptr);
  // The window holds the pane at its corner, wherever the pane was asked to be.
  const WRZELRect placed{10, 20, 60, 70};
  EXPECT_OK(panes_->CreateInPlatformWindow(window, &placed, &pane));
  // The pane's own layout has taken the place of the label.
  EXPECT_TRUE(GTK_IS_LAYOUT(gtk_bin_get_child(GTK_BIN(window))));
  // The pane remembers the bounds it was given, but its position in the window is the corner: the
  // same 50 by 50 size, starting at 0, 0.
  EXPECT_EQ(RectOf(pane, item_ids_.kRect_BoundsInParent), placed);
  EXPECT_EQ(RectOf(pane, item_ids_.kRect_BoundsInWindow), bounds);
  // The label has left the window but is still alive, because a reference to it was kept. The test
  // drops that reference next.
  EXPECT_EQ(ShownText(label), "Displaced");
  g_object_unref(label);
  // Hidden, the pane lets the window shrink to what is left.
  gtk_widget_set_size_request(window, 300, 200);
  EXPECT_OK(Hide(pane));
  int width = 0;
  int height = 0;
  gtk_widget_get_size_request(window, &width, &height);
  // GTK uses -1 for a size that is not set, so the request of 300 by 200 is gone.
  EXPECT_EQ(std::pair(width, height), std::pair(-1, -1));
  EXPECT_OK(panes_->Destroy(pane));
  // Destroying the pane empties the window. The displaced label does not come back.
  EXPECT_EQ(gtk_bin_get_child(GTK_BIN(window)), nullptr);

  // A host's own layout holds the pane where it was asked to be.
  GtkWidget* layout = gtk_layout_new(nullptr, nullptr);
  gtk_container_add(GTK_CONTAINER(window), layout);
  EXPECT_OK(panes_->CreateInPlatformWindow(layout, &placed, &pane));
  GList* children = gtk_container_get_children(GTK_CONTAINER(layout));
  // The first element of the list is used below, so an empty list has to end the test here.
  ASSERT_EQ(g_list_length(children), 1u);
  int x = 0;
  int y = 0;
  // In a layout, the position is a property of the child's place in its container, so it is read
  // through the container.
  gtk_container_child_get(GTK_CONTAINER(layout), GTK_WIDGET(children->data), "x", &x, "y", &y,
                          nullptr);
  // Frees the list only. The widgets in it still belong to the layout.
  g_list_free(children);
  EXPECT_EQ(std::pair(x, y), std::pair(10, 20));
  EXPECT_OK(panes_->Destroy(pane));

  // Any container for one child gives its child up, as the window did.
  GtkWidget* frame = gtk_frame_new(nullptr);
  gtk_layout_put(GTK_LAYOUT(layout), frame, 0, 0);
  GtkWidget* framed = gtk_label_new("Framed");
  gtk_container_add(GTK_CONTAINER(frame), framed);
  // An assertion and not an expectation: if the label had not been displaced, the unref below
  // would drop a reference that the frame still needs.
  ASSERT_EQ(panes_->CreateInPlatformWindow(frame, &bounds, &pane), kZELErr_None);
  EXPECT_TRUE(GTK_IS_LAYOUT(gtk_bin_get_child(GTK_BIN(frame))));
  g_object_unref(framed);
  EXPECT_OK(panes_->Destroy(pane));

  // A container for many children takes the pane beside the ones it has.
  GtkWidget* box = gtk_vbox_new(false, 0);
  gtk_layout_put(GTK_LAYOUT(layout), box, 0, 0);
  gtk_container_add(GTK_CONTAINER(box), gtk_label_new("Boxed"));
  ASSERT_EQ(panes_->CreateInPlatformWindow(box, &bounds, &pane), kZELErr_None);
  children = gtk_container_get_children(GTK_CONTAINER(box));
  // The label that was there first stays, and the pane comes after it.
  EXPECT_EQ(g_list_length(children), 2u);
  EXPECT_TRUE(GTK_IS_LAYOUT(g_list_last(children)->data));
  g_list_free(children);
  EXPECT_OK(panes_->Destroy(pane));
}

TEST_F(ItemSuite, AutomationAttributesBecomeObjectData) {
  const auto add = [&](const char16_t* name, const char16_t* value) {
    return items_->AddQtagAttribute(AsItem(button_), W(name), W(value));
  };
  EXPECT_OK(add(u"role", u"first"));
  // The same name may be set again, and the longer value replaces the first.
  EXPECT_OK(add(u"role", u"a second, longer value"));
  // The data is read back as a wchar_t string, although the value was passed in 16-bit units.
  EXPECT_STREQ(static_cast<wchar_t*>(g_object_get_data(G_OBJECT(widget_), "role")),
               L"a second, longer value");
  // Data that did not come from AddQtagAttribute. The call must refuse the name and not overwrite
  // a pointer that it does not own.
  g_object_set_data(G_OBJECT(widget_), "taken", this);
  EXPECT_EQ(add(u"taken", u"x"), kZELErr_Failed);
  EXPECT_EQ(g_object_get_data(G_OBJECT(widget_), "taken"), this);
}

}  // namespace
