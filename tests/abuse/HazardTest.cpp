// Ways in which a client or a user could make GTK crash, warn or leak. Each test passes by
// surviving, and by leaving no widget behind.

#include "kiv/KIVDrawerSuite.h"
#include "kiv/KIVEntrySuite.h"
#include "kiv/KIVHierarchyListSuite.h"
#include "kiv/KIVListEntrySuite.h"
#include "kiv/KIVListSuite.h"
#include "tests/support/DialogTest.h"

namespace {

class HazardTest : public DialogTest {
 protected:
  void TearDown() override {
    dialogs_->Destroy(dialog_);
    Settle();
    EXPECT_EQ(LiveWidgetCount(), 0u);
    DialogTest::TearDown();
  }

  void DestroyWhenNotified(KIVItemRef item) {
    items_->SetNotifyProc(
        item, ClientProc([this](KIVItemRef self, KIVNotifierRef) { items_->Destroy(self); }));
  }

  // With the entries "a", "b" and "c".
  KIVItemRef AddList(const char* type = kKIVItemType_ListBox) {
    const KIVItemRef item = Add(dialog_, 3, type, {10, 10, 200, 110});
    for (const char* text : {"a", "b", "c"}) {
      entries_->SetText(entries_->Create(items_->GetList(item)), text);
    }
    return item;
  }

  // A field that says "text", in an open dialog.
  KIVItemRef AddField(KIVDialogRef dialog, const char* type) {
    const KIVItemRef field = Add(dialog, 3, type, {10, 10, 200, 60});
    items_->SetText(field, "text");
    Open(dialog);
    return field;
  }
  // Opens the menu that GTK gives the field, with Cut, Paste, Delete and Select All.
  void OpenMenuOf(KIVItemRef field) {
    Click(PointIn(WidgetOf(field), 20, 10), 0, kRightButton);
    ASSERT_NE(FindLabel(nullptr, "Select All"), nullptr);
  }
  // A field with a text to drag, and below it a field of the given type to drag it over.
  std::pair<KIVItemRef, KIVItemRef> AddDragFields(KIVDialogRef dialog, const char* type) {
    const KIVItemRef source = Add(dialog, 3, kKIVItemType_TextEdit, {10, 10, 300, 40});
    items_->SetText(source, "a long text to drag");
    return {source, Add(dialog, 4, type, {10, 60, 300, 90})};
  }
  // Selects the start of the text of `source`, presses in it and drags it over `target`.
  void DragSelectionOver(KIVItemRef source, KIVItemRef target) {
    items_->SetSelectionRange(source, 0, 6);
    const ScreenPoint start = PointIn(WidgetOf(source), 10, 10);
    const ScreenPoint over = PointIn(WidgetOf(target), 40, 10);
    MovePointer(start);
    PressButton();
    MovePointer({start.x + 40, start.y});
    MovePointer({over.x, over.y - 5});
    MovePointer(over);
    Settle();
  }
  static constexpr const char* kFieldTypes[] = {kKIVItemType_TextEdit,
                                                kKIVItemType_TextEditMultiLine};

  const KIVListSuite4* const lists_ = Suite<KIVListSuite4>(kKIVListSuite, 4);
  const KIVEntrySuite6* const entries_ = Suite<KIVEntrySuite6>(kKIVEntrySuite, 6);
  const KIVDialogRef dialog_ = NewDialog();
};

TEST_F(HazardTest, AFieldIsDestroyedWhenALimitCutsItsText) {
  const KIVItemRef field = Add(dialog_, 3, kKIVItemType_TextEdit, "too long");
  DestroyWhenNotified(field);
  items_->SetMaxTextLength(field, 1);
  EXPECT_FALSE(IsLive(field));
}

TEST_F(HazardTest, AFrameIsTooNarrowForItsTitle) {
  const KIVItemRef frame = Add(dialog_, 3, kKIVItemType_Frame, {0, 0, 5, 50});
  items_->SetText(frame, "Title");
  Open(dialog_);
  const KIVRect wide = {0, 0, 100, 50};
  items_->SetBoundsRect(frame, &wide);
  EXPECT_TRUE(gtk_widget_get_visible(FindLabel(WidgetOf(frame), "Title")));

  // Measuring a text gives a drawer's widget that width.
  const auto* drawers = Suite<KIVDrawerSuite5>(kKIVDrawerSuite, 5);
  const KIVDrawerRef drawer = drawers->Create(WidgetOf(frame), &wide, kKIVFont_Default, false);
  drawers->GetTextRectHeight(drawer, 3, "a");
  drawers->Destroy(drawer);
  Settle();
}

TEST_F(HazardTest, AnItemIsMovedToTheEndOfTheCoordinates) {
  const KIVItemRef button = Add(dialog_, 3, kKIVItemType_TextPushButton);
  Open(dialog_);
  items_->Move(button, INT32_MAX, -1000);
  Settle();
}

TEST_F(HazardTest, ADialogIsDestroyedWhileTheUserSearchesAList) {
  const KIVItemRef list = AddList();
  Open(dialog_);
  Click(WidgetOf(list));
  Type("b");
  ASSERT_NE(gtk_grab_get_current(), nullptr);
}

// The box in which the user searches a list has a field, and so a menu with mnemonics.
TEST_F(HazardTest, TheUserPicksFromTheMenuOfAListsSearchBoxByKey) {
  const KIVItemRef list = AddList();
  Open(dialog_);
  Click(WidgetOf(list));
  Type("b");
  GtkWidget* search = FindWidget(nullptr, GTK_TYPE_ENTRY);
  ASSERT_NE(search, nullptr);
  Click(PointIn(search, 5, 5), 0, kRightButton);
  ASSERT_NE(FindLabel(nullptr, "Select All"), nullptr);
  // Nothing is selected to delete.
  PressKey(GDK_d);
  PressKey(GDK_a);
  EXPECT_EQ(FindLabel(nullptr, "Select All"), nullptr);
  // GTK lets go of the box a moment after the list has gone.
  dialogs_->Destroy(dialog_);
  EXPECT_TRUE(WaitUntil([&] { return LiveWidgetCount() == 0; }));
}

// GTK draws the expander under the pointer once more when its row goes, even once the list has
// lost its windows, as it has while its dialog goes.
TEST_F(HazardTest, ARowIsRemovedUnderThePointerAsItsDialogGoes) {
  const auto* trees = Suite<KIVHierarchyListSuite5>(kKIVHierarchyListSuite, 5);
  const auto* tree_entries = Suite<KIVListEntrySuite4>(kKIVListEntrySuite, 4);
  const KIVItemRef item = Add(dialog_, 3, kKIVItemType_HierarchyListBox, {10, 10, 200, 110});
  const KIVHierarchyListRef list = items_->GetHierarchyList(item);
  const KIVListEntryRef parent = tree_entries->Create(list);
  tree_entries->SetText(parent, "parent");
  tree_entries->SetText(tree_entries->Create(tree_entries->CreateChildList(parent)), "child");
  Open(dialog_);
  // The expander is the row's first few pixels.
  MovePointer(PointIn(WidgetOf(item), 8, 10));
  items_->SetDestroyProc(item, ClientProc([&](KIVItemRef) { trees->RemoveEntry(list, 0); }));
  dialogs_->Destroy(dialog_);
  EXPECT_FALSE(IsLive(dialog_));
}

TEST_F(HazardTest, TheUserAsksForTheParentAndChildrenOfARowWithNeither) {
  const KIVItemRef list = AddList();
  Open(dialog_);
  Click(PointIn(WidgetOf(list), 30, 10));
  PressKey(GDK_BackSpace);
  PressKey(GDK_minus);
}

TEST_F(HazardTest, AnItemIsDestroyedAfterTheFocusCameToItByADetour) {
  const KIVItemRef field = Add(dialog_, 3, kKIVItemType_TextEditPopup);
  const KIVItemRef taker = Add(dialog_, 4, kKIVItemType_TextCheckBox);
  const KIVItemRef other = Add(dialog_, 5, kKIVItemType_TextCheckBox);
  Open(dialog_);
  Click(WidgetOf(field));
  Type("a");
  items_->SetNotifyProc(field, ClientProc([&](auto...) {
                          items_->SetNotifyProc(field, nullptr);
                          items_->Activate(other, true);
                          items_->Show(other, false);
                        }));
  items_->Activate(taker, true);
  ASSERT_EQ(items_->GetNotifyProc(field), nullptr);
  ASSERT_TRUE(gtk_widget_is_focus(WidgetOf(taker)));
  items_->Destroy(taker);
  EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(WidgetOf(dialog_))), nullptr);
}

// GTK takes the focus away while it walks the parts of the widget that it disables.
TEST_F(HazardTest, AFieldThatLosesTheFocusAsItIsDisabledEndsItsDialog) {
  const KIVItemRef field = Add(dialog_, 3, kKIVItemType_TextEditPopup);
  Open(dialog_);
  Click(WidgetOf(field));
  Type("a");
  items_->SetNotifyProc(field, ClientProc([&](auto...) { dialogs_->Destroy(dialog_); }));
  items_->Enable(field, false);
  EXPECT_FALSE(IsLive(dialog_));
}

TEST_F(HazardTest, ARowIsRemovedAsAControlClickSelectsIt) {
  const KIVItemRef item = AddList();
  const KIVListRef list = items_->GetList(item);
  Open(dialog_);
  items_->SetNotifyProc(item, ClientProc([&](auto...) { lists_->RemoveEntry(list, 0); }));
  Click(PointIn(WidgetOf(item), 30, 10), GDK_CONTROL_MASK);
  EXPECT_LT(lists_->NumberOfEntries(list), 3);
}

TEST_F(HazardTest, TheDialogIsDestroyedAsAControlClickBringsAListTheFocus) {
  const KIVItemRef item = AddList();
  const KIVItemRef field = Add(dialog_, 4, kKIVItemType_TextEdit, {10, 120, 200, 145});
  Open(dialog_);
  Click(WidgetOf(field));
  lists_->SetNotifyProc(items_->GetList(item),
                        ClientProc([&](auto...) { dialogs_->Destroy(dialog_); }));
  Click(PointIn(WidgetOf(item), 30, 34), GDK_CONTROL_MASK);
  EXPECT_FALSE(IsLive(dialog_));
}

TEST_F(HazardTest, AListIsEmptiedAsTheEndKeyGivesItACursor) {
  const KIVItemRef item = Add(dialog_, 3, kKIVItemType_ListBox, {10, 10, 200, 110});
  const KIVListRef list = items_->GetList(item);
  Open(dialog_);
  Click(WidgetOf(item));
  entries_->Create(list);
  items_->SetNotifyProc(item, ClientProc([&](auto...) { lists_->RemoveEntry(list, 0); }));
  PressKey(GDK_End);
  EXPECT_EQ(lists_->NumberOfEntries(list), 0);
}

// Selecting the row with the cursor scrolls the list to it, and GTK paints the list at once. A
// window that goes while it is being painted leaks what GTK painted it with.
TEST_F(HazardTest, TheDialogIsDestroyedAsTheSpaceBarScrollsAListToItsCursor) {
  const KIVItemRef item = Add(dialog_, 3, kKIVItemType_ListBox, {10, 10, 200, 60});
  items_->SetItemStyle(item, kKIVListStyle_MultiSelect);
  for (int entry = 0; entry < 20; ++entry) entries_->Create(items_->GetList(item));
  Open(dialog_);
  Click(PointIn(WidgetOf(item), 30, 10));
  PressKey(GDK_Down, GDK_CONTROL_MASK);
  // The wheel takes the cursor out of sight.
  for (int turn = 0; turn < 10; ++turn) Click(PointIn(WidgetOf(item), 30, 10), 0, kWheelDown);
  bool during_a_paint = false;
  items_->SetNotifyProc(item, ClientProc([&](auto...) {
                          GdkEvent* event = gtk_get_current_event();
                          during_a_paint = event && event->type == GDK_EXPOSE;
                          if (event) gdk_event_free(event);
                          dialogs_->Destroy(dialog_);
                        }));
  PressKey(GDK_space);
  EXPECT_FALSE(IsLive(dialog_));
  EXPECT_FALSE(during_a_paint);
}

// GTK hands a key to the widget with the focus, which must have been shown to take it.
TEST_F(HazardTest, AMnemonicLeadsToAHiddenField) {
  Add(dialog_, 3, kKIVItemType_TextStatic, "&Name");
  const KIVItemRef hidden = Add(dialog_, 4, kKIVItemType_TextEdit, {10, 40, 200, 60});
  const KIVItemRef shown = Add(dialog_, 5, kKIVItemType_TextEdit, {10, 70, 200, 90});
  items_->Show(hidden, false);
  Open(dialog_);
  PressKey(GDK_n, GDK_MOD1_MASK);
  Type("a");
  EXPECT_TRUE(gtk_widget_has_focus(WidgetOf(shown)));
}

// GTK's layout has no cursor position between the two characters of a "\r\n" line break.
TEST_F(HazardTest, ASelectionIsSetInsideALineBreak) {
  const KIVItemRef field = Add(dialog_, 3, kKIVItemType_TextEditMultiLine, {10, 10, 200, 60});
  items_->SetText(field, "a\r\nb");
  Open(dialog_);
  items_->SetSelectionRange(field, 2, 2);
  int32_t start = -1;
  int32_t end = -1;
  items_->GetSelectionRange(field, &start, &end);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 1);
}

// GTK keeps the place where a drag over a field would drop its text, and draws it there after a
// client has cut the text short.
TEST_F(HazardTest, AFieldsTextIsCutShortWhileTheUserDragsOverIt) {
  const KIVItemRef field = Add(dialog_, 3, kKIVItemType_TextEdit, {10, 10, 300, 40});
  items_->SetText(field, "a long text to drag");
  Open(dialog_);
  // The drag starts in the selection, and would drop the text after it.
  items_->SetSelectionRange(field, 0, 6);
  const ScreenPoint start = PointIn(WidgetOf(field), 10, 10);
  MovePointer(start);
  PressButton();
  MovePointer({start.x + 100, start.y});
  MovePointer({start.x + 200, start.y});
  items_->SetText(field, "a");
  Settle();
  ReleaseButton();
  EXPECT_EQ(TextOf(field), u"a");
}

// GTK remembers the widget that a drag is over, and tells it that the drag has left when the drag
// moves on or drops.
TEST_F(HazardTest, TheFieldThatADragIsOverIsDestroyedBeforeTheDragMovesOn) {
  for (const char* type : kFieldTypes) {
    SCOPED_TRACE(type);
    const size_t widgets = LiveWidgetCount();
    const auto [source, target] = AddDragFields(dialog_, type);
    items_->SetText(target, "where it goes");
    Open(dialog_);
    bool ended = false;
    g_signal_connect(WidgetOf(source), "drag-end",
                     G_CALLBACK(+[](GtkWidget*, GdkDragContext*, bool* flag) { *flag = true; }),
                     &ended);
    DragSelectionOver(source, target);
    items_->Destroy(target);
    Settle();
    // Back over the text's own field, which takes the drop.
    MovePointer(PointIn(WidgetOf(source), 210, 10));
    Settle();
    ReleaseButton();
    EXPECT_TRUE(WaitUntil([&] { return ended; }));
    items_->Destroy(source);
    Settle();
    EXPECT_EQ(LiveWidgetCount(), widgets);
  }
}

// GTK puts a dropped text into the field and goes on with the drop after the field has heard of it.
TEST_F(HazardTest, AFieldIsDestroyedByATextDroppedIntoIt) {
  for (const char* type : kFieldTypes) {
    SCOPED_TRACE(type);
    const KIVDialogRef dialog = NewDialog();
    const auto [source, target] = AddDragFields(dialog, type);
    Open(dialog);
    DestroyWhenNotified(target);
    DragSelectionOver(source, target);
    ReleaseButton();
    EXPECT_TRUE(WaitUntil([&] { return !IsLive(target); }));
    dialogs_->Destroy(dialog);
  }
}

// The menu that GTK gives a field, with Cut, Paste and Delete, changes the text while GTK still
// holds on to it.
TEST_F(HazardTest, AFieldIsDestroyedByAChangeFromItsMenu) {
  for (const char* type : kFieldTypes) {
    SCOPED_TRACE(type);
    const KIVDialogRef dialog = NewDialog();
    const KIVItemRef field = AddField(dialog, type);
    Click(WidgetOf(field));
    PressKey(GDK_a, GDK_CONTROL_MASK);
    ASSERT_NO_FATAL_FAILURE(OpenMenuOf(field));
    DestroyWhenNotified(field);
    Click(FindLabel(nullptr, "Delete"));
    EXPECT_FALSE(IsLive(field));
    dialogs_->Destroy(dialog);
  }
}

// GTK forgets to free what it looked up when a key is the mnemonic of an item of a menu, even of
// one that is disabled.
TEST_F(HazardTest, TheUserPicksFromAFieldsMenuByKey) {
  for (const char* type : kFieldTypes) {
    SCOPED_TRACE(type);
    const KIVItemRef field = AddField(dialog_, type);
    // Nothing is selected to delete.
    Click(WidgetOf(field));
    ASSERT_NO_FATAL_FAILURE(OpenMenuOf(field));
    PressKey(GDK_d);
    EXPECT_NE(FindLabel(nullptr, "Select All"), nullptr);
    PressKey(GDK_a);
    EXPECT_EQ(FindLabel(nullptr, "Select All"), nullptr);
    items_->Destroy(field);
  }
}

// The list's own destroy procedure ends the dialog, and with it the pane that holds the list, while
// GTK is still handling the click.
TEST_F(HazardTest, AListThatAClickDestroysEndsItsDialogAsItGoes) {
  const KIVItemRef item = AddList();
  Open(dialog_);
  DestroyWhenNotified(item);
  items_->SetDestroyProc(item, ClientProc([&](KIVItemRef) { dialogs_->Destroy(dialog_); }));
  Click(PointIn(WidgetOf(item), 30, 34));
  EXPECT_FALSE(IsLive(dialog_));
}

TEST_F(HazardTest, AFocusOrderIsNeverApplied) {
  const KIVItemRef first = Add(dialog_, 3, kKIVItemType_TextEdit);
  EXPECT_EQ(items_->SetNextFocus(first, Add(dialog_, 4, kKIVItemType_TextEdit)), kWRErr_None);
}

// Escape gives the cancel item the focus, which a hidden item can't hold: GTK would hand it the
// next key.
TEST_F(HazardTest, EscapeLeadsToAHiddenCancelItem) {
  const KIVItemRef cancel = Add(dialog_, 3, kKIVItemType_TextPushButton, {10, 10, 80, 30});
  Add(dialog_, 4, kKIVItemType_TextEdit, {10, 40, 200, 60});
  dialogs_->SetCancelItemID(dialog_, 3);
  items_->Show(cancel, false);
  Open(dialog_);
  PressKey(GDK_Escape, 0);
  Type("a");
  EXPECT_FALSE(gtk_widget_has_focus(WidgetOf(cancel)));
}

// GTK keeps a widget's grab when the widget loses its windows, and hands it the pointer's events
// all the same.
TEST_F(HazardTest, TheDialogIsDestroyedWhileTheUserDragsASlider) {
  constexpr KIVRect kLeft = {0, 0, 300, 200};
  constexpr KIVRect kRight = {400, 300, 700, 500};
  dialogs_->SetBoundsRect(dialog_, &kLeft);
  const KIVItemRef elsewhere = Add(dialog_, 3, kKIVItemType_TextPushButton, {10, 10, 80, 30});
  Open(dialog_);
  const KIVDialogRef dialog = NewDialog();
  dialogs_->SetBoundsRect(dialog, &kRight);
  const KIVItemRef button = Add(dialog, 3, kKIVItemType_TextPushButton, {10, 40, 80, 60});
  const KIVItemRef slider = Add(dialog, 4, kKIVItemType_Slider, {10, 10, 200, 30});
  Open(dialog);
  items_->SetNotifyProc(slider, ClientProc([this, dialog](KIVItemRef, KIVNotifierRef) {
                          dialogs_->Destroy(dialog);
                        }));
  // The client's destroy procedure lets the display run on while the dialog, which has lost its
  // windows, still has the slider. The pointer goes to the other dialog, beside this one.
  const ScreenPoint away = CenterOf(WidgetOf(elsewhere));
  const ScreenPoint corner = PointIn(WidgetOf(dialog), 0, 0);
  ASSERT_TRUE(away.x < corner.x && away.y < corner.y);
  bool pointer_went_away = false;
  items_->SetDestroyProc(button, ClientProc([&](KIVItemRef) {
                           MovePointer(away);
                           pointer_went_away = true;
                         }));
  const ScreenPoint at = PointIn(WidgetOf(slider), 6, 10);
  MovePointer(at);
  PressButton();
  MovePointer({at.x + 50, at.y});
  EXPECT_TRUE(pointer_went_away);
  ReleaseButton();
  EXPECT_FALSE(IsLive(slider));
}

}  // namespace
