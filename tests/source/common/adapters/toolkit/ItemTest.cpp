/*
 * Drives dialog items through the client's suites and checks the outcome from several sides: what
 * the suites read back, which GTK widget and style stand behind an item, and which notifications
 * arrive in the log. Each test starts with a fresh dialog from the fixture, adds items to it, and
 * opens it where widgets must have their place on the screen or receive input. The conversion
 * suite leads from a KIV reference to the toolkit's ZEL reference and back, for tests that reach
 * past the dialog manager. The log is shared by all notification procedures of a test, and taking
 * it empties it, so each check sees just what came since the last.
 */
#include <tuple>

#include "kiv/KIVUnixHostSuite.h"
#include "kiv/ZELItemSuite.h"
#include "kiv/ZELMultiColumnListViewSuite.h"
#include "kiv/ZELPushButtonSuite.h"
#include "kiv/ZELSliderSuite.h"
#include "kiv/ZELTextControlSuite.h"
#include "kiv/ZELWindowSuite.h"
#include "tests/support/DialogTest.h"
#include "tests/support/ShownLists.h"
#include "util/Geometry.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class ItemTest : public DialogTest {
 protected:
  KIVRect BoundsOf(KIVItemRef item) const {
    KIVRect bounds{};
    items_->GetBoundsRect(item, &bounds);
    return bounds;
  }

  // The IDs of the first and the last item of the focus order.
  std::pair<int32_t, int32_t> FocusEnds() const {
    // Both start as null, so an order that holds no item is reported as {0, 0}, which the end of
    // TheClientSpellsOutTheFocusOrder relies on. An item whose own ID is 0 would look the same
    // here, so tests of the order give their items other IDs.
    KIVItemRef first = nullptr;
    KIVItemRef last = nullptr;
    EXPECT_EQ(dialogs_->FirstItem(dialog_, &first), kWRErr_None);
    EXPECT_EQ(dialogs_->LastItem(dialog_, &last), kWRErr_None);
    return {items_->GetID(first), items_->GetID(last)};
  }

  ZELPaneRef MainPane() {
    ZELPaneRef pane = nullptr;
    Suite<ZELWindowSuite>(kZELWindowSuite, kZELWindowSuiteVersion)
        ->MainPane(conversion_->GetZELWindowRef(dialog_), &pane);
    return pane;
  }

  // Makes the spin edit in the main pane through the toolkit's suite alone, without
  // items_->Create. It therefore has no ID from a client, and its notifications name it as 0.
  ZELTextControlRef NewToolkitSpinEdit() {
    const KIVRect bounds = {10, 200, 110, 226};
    ZELTextControlRef spin = nullptr;
    EXPECT_EQ(texts_->CreateSpinEdit(MainPane(), &bounds, false, false, kZELJustify_Left, 0, 10, 5,
                                     kKIVUnits_None, &spin),
              kZELErr_None);
    return spin;
  }

  // This initializer runs before any SetUp, so whatever NewDialog needs must be ready once the
  // DialogTest constructor is done. googletest builds a new fixture for each test, so no dialog is
  // carried over from one test to the next.
  const KIVDialogRef dialog_ = NewDialog();
  const ZELTextControlSuite* const texts_ =
      Suite<ZELTextControlSuite>(kZELTextControlSuite, kZELTextControlSuiteVersion);
};

TEST_F(ItemTest, EachTypeNameMakesItsKindOfItem) {
  // The names are spelled out instead of taken from the kKIVItemType constants, so the test pins
  // the texts themselves. Several kinds share a widget type, as the popups share the text view;
  // the widget check tells that the expected widget is there, not which kind it belongs to, and
  // GetItemType covers the rest.
  const std::pair<const char*, GType> kCases[] = {
      {"KIV Frame Type", GTK_TYPE_FRAME},
      {"KIV Item Group Type", GTK_TYPE_LAYOUT},
      {"KIV Scrolling View Type", GTK_TYPE_LAYOUT},
      {"KIV Tab Group Type", GTK_TYPE_NOTEBOOK},
      {"KIV Multi Column List View Type", GTK_TYPE_SCROLLED_WINDOW},
      {"KIV Text Check Box Type", GTK_TYPE_CHECK_BUTTON},
      {"KIV Text Push Button Type", GTK_TYPE_BUTTON},
      {"KIV Text Radio Button Type", GTK_TYPE_RADIO_BUTTON},
      {"KIV Picture Check Box Button Type", GTK_TYPE_CHECK_BUTTON},
      {"KIV Picture Push Button Type", GTK_TYPE_BUTTON},
      {"KIV Picture Radio Button Type", GTK_TYPE_BUTTON},
      {"KIV Picture Static Type", GTK_TYPE_DRAWING_AREA},
      {"KIV Slider Type", GTK_TYPE_HSCALE},
      {"KIV Progress Bar Type", GTK_TYPE_LAYOUT},
      {"KIV Text Static Type", GTK_TYPE_LABEL},
      {"KIV Text Static Multi Line Type", GTK_TYPE_TEXT_VIEW},
      {"KIV Text Edit Type", GTK_TYPE_ENTRY},
      {"KIV Text Edit Multi Line Type", GTK_TYPE_TEXT_VIEW},
      {"KIV Password Text Edit Type", GTK_TYPE_ENTRY},
      {"KIV Text Edit Read-only Type", GTK_TYPE_ENTRY},
      {"KIV Text Edit Multi Line Read-only Type", GTK_TYPE_TEXT_VIEW},
      {"KIV Text Edit Popup Type", GTK_TYPE_TEXT_VIEW},
      {"KIV Text Edit Scrolling Popup Type", GTK_TYPE_TEXT_VIEW},
      {"KIV Spin Edit Popup Type", GTK_TYPE_TEXT_VIEW},
      {"KIV Spin Edit Scrolling Popup Type", GTK_TYPE_TEXT_VIEW},
      {"KIV Popup List Type", GTK_TYPE_TEXT_VIEW},
      {"KIV Popup Menu Type", GTK_TYPE_TEXT_VIEW},
      {"KIV Scrolling Popup List Type", GTK_TYPE_TEXT_VIEW},
      {"KIV Spin Edit Type", GTK_TYPE_ENTRY},
      {"KIV List Box Type", GTK_TYPE_TREE_VIEW},
      {"KIV Hierarchy List Box Type", GTK_TYPE_TREE_VIEW},
  };
  Open(dialog_);
  for (const auto& [type, widget_type] : kCases) {
    SCOPED_TRACE(type);
    // The dialog is open already, so the new widget gets its place only when GTK has worked
    // through its pending events; Settle has to come before the bounds are read. ID 9 can serve
    // every case because each item is destroyed before the next is made.
    const KIVItemRef item = Add(dialog_, 9, type, {10, 20, 210, 80});
    Settle();
    EXPECT_STREQ(items_->GetItemType(item), type);
    EXPECT_NE(FindWidget(WidgetOf(item), widget_type), nullptr);
    EXPECT_THAT(BoundsOf(item), FieldsAre(10, 20, 210, 80));
    EXPECT_EQ(dialogs_->GetItem(dialog_, 9), item);
    // Has to be set up before Destroy, or the destruction would go unseen. The log must then hold
    // exactly one entry, so an item that reports its end twice fails as well.
    LogDestruction(item);
    items_->Destroy(item);
    EXPECT_THAT(TakeLog(), ElementsAre("9 destroyed"));
  }
  // "kiv frame type" differs from a valid name in case alone, so names are matched with regard to
  // case. kKIVItemType_Dial has a constant but cannot be made either. Add turns the failure into
  // an exception.
  for (const char* unknown : {"", "kiv frame type", kKIVItemType_Dial}) {
    EXPECT_THROW(Add(dialog_, 9, unknown), std::runtime_error) << unknown;
  }
}

// The multi-line edit fields, read-only or not, scroll with a vertical bar; a static one does not.
TEST_F(ItemTest, MultiLineEditFieldsHaveAVerticalScrollBar) {
  const std::pair<const char*, bool> kCases[] = {{kKIVItemType_TextEditMultiLine, true},
                                                 {kKIVItemType_TextEditMultiLineReadOnly, true},
                                                 {kKIVItemType_TextStaticMultiLine, false}};
  Open(dialog_);
  int32_t id = 3;
  for (const auto& [type, scrolls] : kCases) {
    SCOPED_TRACE(type);
    const KIVItemRef item = Add(dialog_, id++, type, {10, 20, 210, 80});
    Settle();
    GtkWidget* scroller = FindWidget(WidgetOf(item), GTK_TYPE_SCROLLED_WINDOW);
    ASSERT_EQ(scroller != nullptr, scrolls);
    if (!scroller) continue;
    // Each policy starts with a value other than the one a working call would be checked for:
    // `down` is NEVER, so a call that stores nothing fails the check. AUTOMATIC shows the bar only
    // when the text needs it. The horizontal policy is fetched but not checked.
    GtkPolicyType across = GTK_POLICY_ALWAYS, down = GTK_POLICY_NEVER;
    gtk_scrolled_window_get_policy(GTK_SCROLLED_WINDOW(scroller), &across, &down);
    EXPECT_EQ(down, GTK_POLICY_AUTOMATIC);
  }
}

TEST_F(ItemTest, ANewItemShowsNoTextUntilItIsGivenOne) {
  for (const char* type :
       {kKIVItemType_TextPushButton, kKIVItemType_TextCheckBox, kKIVItemType_TextRadioButton,
        kKIVItemType_TextStatic, kKIVItemType_TextEdit, kKIVItemType_TextEditPopup,
        kKIVItemType_SpinEditPopup}) {
    const KIVItemRef item = Add(dialog_, 3, type);
    // Asked on both sides, since the item could answer with an empty text while its widget still
    // shows a default one, or the other way round.
    EXPECT_EQ(TextOf(item), u"") << type;
    EXPECT_EQ(ShownText(WidgetOf(item)), "") << type;
  }
}

TEST_F(ItemTest, KindsWithoutUnitsOrAlignmentAnswerUnknown) {
  for (const char* type :
       {kKIVItemType_TextPushButton, kKIVItemType_TextCheckBox, kKIVItemType_Slider,
        kKIVItemType_ProgressBar, kKIVItemType_ListBox, kKIVItemType_Frame}) {
    const KIVItemRef item = Add(dialog_, 9, type);
    // Valid values are set first, so the answers below show that these kinds ignore them, not
    // merely that nothing was set yet.
    items_->SetUnits(item, kKIVUnits_Point);
    items_->SetJustify(item, kKIVJustify_Right);
    EXPECT_EQ(items_->GetUnits(item), kKIVUnits_Unknown) << type;
    EXPECT_EQ(items_->GetJustify(item), kKIVJustify_Unknown) << type;
  }
}

TEST_F(ItemTest, OptionOneKeepsTheUserFromSortingATable) {
  const auto* tables = Suite<ZELMultiColumnListViewSuite>(kZELMultiColumnListViewSuite,
                                                          kZELMultiColumnListViewSuiteVersion);
  // Bit 0 of the options alone decides: 1 and 3 have it and forbid sorting, while 0 and 2 do not.
  // The cases with 2 and 3 show that another bit neither forbids sorting nor hides bit 0.
  for (const auto& [options, can_sort] : {std::pair{0, true}, {1, false}, {2, true}, {3, false}}) {
    const KIVItemRef item =
        Add(dialog_, 9, kKIVItemType_MultiColumnListView, {0, 0, 100, 100}, options);
    ZELMultiColumnListViewRef table = nullptr;
    ASSERT_EQ(tables->DownCast(conversion_->GetZELItemRef(item), &table), kZELErr_None);
    // Starts as the opposite of the expected answer, so a call that succeeds without storing
    // anything is caught.
    KIVBoolean answer = !can_sort;
    EXPECT_EQ(tables->GetUserCanSort(table, &answer), kZELErr_None);
    EXPECT_EQ(answer, can_sort) << options;
  }
}

// A row that the user selects reaches the table's own procedure, not the dialog's.
TEST_F(ItemTest, ATablesProcedureHearsTheUsersSelection) {
  const auto* tables = Suite<ZELMultiColumnListViewSuite>(kZELMultiColumnListViewSuite,
                                                          kZELMultiColumnListViewSuiteVersion);
  const KIVItemRef item = Add(dialog_, 9, kKIVItemType_MultiColumnListView, {0, 0, 200, 100});
  ZELMultiColumnListViewRef table = nullptr;
  ASSERT_EQ(tables->DownCast(conversion_->GetZELItemRef(item), &table), kZELErr_None);
  // Both numbers are filled in by the toolkit, and the cell is addressed by them. The column and
  // the row must exist before SetCellText; the click further down goes to the first row, which the
  // tree view knows as path "0".
  uint32_t column = 0;
  uint32_t row = 0;
  ASSERT_EQ(tables->AddColumn(table, 0, W(u"Name"), kZELColumnJustify_Left, 80, 200, 10,
                              kZELColumnKind_Text, &column),
            kZELErr_None);
  ASSERT_EQ(tables->AddRow(table, &row), kZELErr_None);
  ASSERT_EQ(tables->SetCellText(table, row, column, W(u"a")), kZELErr_None);
  // Both the dialog and the table get a logging procedure. An entry starts with the one that heard
  // the event and ends with the ID of the item it is about, so "9: User Changed 9" without a
  // "dialog:" entry shows that the event stopped at the table.
  LogNotifications(dialog_);
  LogNotifications(item);
  Open(dialog_);
  Click(PointOnRow(FindTreeView(WidgetOf(item)), "0"));
  EXPECT_THAT(TakeLog(), ElementsAre("9: User Changed 9"));
}

TEST_F(ItemTest, KeepsItsIDAndDataButItsInitProcIsNeverCalled) {
  int data = 0;
  const KIVRect bounds = {0, 0, 50, 20};
  // Any call of this procedure fails the test by itself, so no further check is needed for it.
  const ClientProc init([](KIVItemRef) { ADD_FAILURE(); });
  // Each pair is the ID given and the ID read back. Negative IDs are kept, down to INT32_MIN, with
  // one exception in the list: -7 is reported as 0.
  for (const auto& [given, reported] :
       {std::pair{5, 5}, {-3, -3}, {INT32_MIN, INT32_MIN}, {0, 0}, {-7, 0}}) {
    const KIVItemRef item =
        items_->Create(dialog_, given, kKIVItemType_TextStatic, &bounds, init, &data, 0);
    EXPECT_EQ(items_->GetID(item), reported);
    EXPECT_EQ(items_->GetUserData(item), &data);
    EXPECT_EQ(items_->GetNotifierData(item), nullptr);
    EXPECT_EQ(items_->GetDialog(item), dialog_);
    EXPECT_EQ(items_->GetPluginRef(item), client_);
    // Each kind of data has a place of its own.
    int notes = 0;
    items_->SetNotifierData(item, &notes);
    EXPECT_EQ(items_->GetNotifierData(item), &notes);
    EXPECT_EQ(items_->GetUserData(item), &data);
  }
}

// A toolkit item keeps no cursor, and a cursor's name is never kept.
TEST_F(ItemTest, GetCursorIDGivesNoCursorAndANullName) {
  const KIVItemRef item = Add(dialog_, 1, kKIVItemType_TextStatic);
  // The three outputs start with values other than the expected ones, so the check shows that each
  // was really overwritten.
  WRPlugin* plugin = client_;
  int32_t id = 7;
  const char* name = "hand";
  items_->GetCursorID(item, &plugin, &id, &name);
  EXPECT_THAT(std::tuple(plugin, id, name), FieldsAre(nullptr, 0, nullptr));
  name = "hand";
  // The plug-in and the ID may be left out by passing null; the name is still cleared.
  items_->GetCursorID(item, nullptr, nullptr, &name);
  EXPECT_EQ(name, nullptr);

  // A call that fails stores nothing, not even the null name.
  name = "hand";
  id = 7;
  items_->GetCursorID(nullptr, nullptr, &id, &name);
  EXPECT_EQ(id, 7);
  EXPECT_STREQ(name, "hand");
}

TEST_F(ItemTest, NestsInFramesAndGroupsAtWindowCoordinates) {
  // Bounds are given in the window's coordinates at every depth. The button made at (70, 100)
  // reads back as (70, 100), although its group starts at (50, 80) and its frame at (30, 40);
  // counted from its containers it would lie at (150, 220).
  const KIVItemRef frame = Add(dialog_, 10, kKIVItemType_Frame, {30, 40, 400, 300});
  const KIVItemRef group = AddIn(frame, 11, kKIVItemType_ItemGroup, {50, 80, 350, 250});
  const KIVItemRef deep = AddIn(group, 12, kKIVItemType_TextPushButton, {70, 100, 170, 130});
  Open(dialog_);
  EXPECT_THAT(BoundsOf(deep), FieldsAre(70, 100, 170, 130));
  EXPECT_THROW(AddIn(deep, 13, kKIVItemType_TextStatic, {70, 100, 90, 110}), std::runtime_error);

  EXPECT_EQ(dialogs_->GetItem(dialog_, 12), deep);
  // ID 12 is now in use twice. The dialog's lookup answers with the item that lies directly in it,
  // although the deep one was made first. GetChildItemByID searches only below the frame, so it
  // still finds the deep one, and it does not count the frame itself, hence null for 10.
  const KIVItemRef shallow = Add(dialog_, 12, kKIVItemType_TextStatic);
  EXPECT_EQ(dialogs_->GetItem(dialog_, 12), shallow);
  const ZELItemRef toolkit_frame = conversion_->GetZELItemRef(frame);
  EXPECT_EQ(conversion_->GetChildItemByID(toolkit_frame, 12), deep);
  EXPECT_EQ(conversion_->GetChildItemByID(toolkit_frame, 10), nullptr);
  // An item made without an ID is found by none, not even by 0.
  AddIn(group, kKIVItemID_Unique, kKIVItemType_TextStatic, {60, 90, 80, 100});
  EXPECT_EQ(conversion_->GetChildItemByID(toolkit_frame, 0), nullptr);
}

TEST_F(ItemTest, IsMovedAndMeasured) {
  const KIVItemRef item = Add(dialog_, 3, kKIVItemType_TextPushButton, {10, 20, 110, 50});
  items_->Move(item, 40, 60);
  items_->Size(item, 5, 5);
  // Move keeps the extent of 100 by 30, so the right and bottom edges are 40 + 100 and 60 + 30;
  // the 5 and 5 given to Size leave no trace.
  EXPECT_THAT(BoundsOf(item), FieldsAre(40, 60, 140, 90));
  // A local rectangle counts from the item's present top left corner, here (40, 60). The new edges
  // are 40 + 5, 60 - 10, 40 + 85 and 60 + 30. Read back, it starts at (0, 0) again, because the
  // corner has moved along, and only the extent of 80 by 40 remains.
  KIVRect rect = {5, -10, 85, 30};
  items_->SetLocalRect(item, &rect);
  EXPECT_THAT(BoundsOf(item), FieldsAre(45, 50, 125, 90));
  items_->GetLocalRect(item, &rect);
  EXPECT_THAT(rect, FieldsAre(0, 0, 80, 40));
  // A toolkit item has no size of its own to offer.
  KIVPoint best = {7, 9};
  items_->GetBestSize(item, &best);
  EXPECT_THAT(best, FieldsAre(0, 0));

  Open(dialog_);
  // The dialog must be open by now, since the widget has a position on the screen only then.
  // `rect` still holds (0, 0, 80, 40) from GetLocalRect; it is converted in place to the screen
  // and back, and must end as it began.
  const ScreenPoint corner = PointIn(WidgetOf(item), 0, 0);
  items_->LocalToScreenRect(item, &rect);
  EXPECT_EQ(rect, RectAt(corner.x, corner.y, 80, 40));
  items_->ScreenToLocalRect(item, &rect);
  EXPECT_THAT(rect, FieldsAre(0, 0, 80, 40));
}

// Whether an item shows and whether it takes input are two states, each read back as it was set.
TEST_F(ItemTest, ShowingAndEnablingAreSeparateStates) {
  const KIVItemRef item = Add(dialog_, 3, kKIVItemType_TextPushButton, "Push");
  Open(dialog_);
  const auto states = [&] {
    return std::pair<bool, bool>(items_->IsVisible(item), items_->IsEnabled(item));
  };
  items_->Enable(item, false);
  EXPECT_THAT(states(), FieldsAre(true, false));
  EXPECT_FALSE(gtk_widget_is_sensitive(WidgetOf(item)));
  // The item is enabled while it is hidden, so the check shows that enabling does not bring it
  // back into view.
  items_->Show(item, false);
  items_->Enable(item, true);
  EXPECT_THAT(states(), FieldsAre(false, true));
}

TEST_F(ItemTest, TheDialogIsResizedWhereItStands) {
  KIVRect before{};
  KIVRect after{};
  dialogs_->GetBoundsRect(dialog_, &before);
  // Sized before it is opened, so the checks of the allocation show that the window also opens at
  // this size.
  dialogs_->Size(dialog_, 200, 100);
  dialogs_->GetBoundsRect(dialog_, &after);
  EXPECT_EQ(after, RectAt(before.left, before.top, 200, 100));
  dialogs_->GetLocalRect(dialog_, &after);
  EXPECT_THAT(after, FieldsAre(0, 0, 200, 100));
  Open(dialog_);
  EXPECT_EQ(WidgetOf(dialog_)->allocation.width, 200);
  EXPECT_EQ(WidgetOf(dialog_)->allocation.height, 100);
}

TEST_F(ItemTest, TheDialogKeepsEachOfItsMinimumSizes) {
  // The two values differ, so a setter that stored into the other's place, or one place shared by
  // both, would show.
  dialogs_->SetMinWidth(dialog_, 150);
  dialogs_->SetMinHeight(dialog_, 120);
  EXPECT_EQ(dialogs_->GetMinWidth(dialog_), 150);
  EXPECT_EQ(dialogs_->GetMinHeight(dialog_), 120);
}

TEST_F(ItemTest, AnEventGoesToTheNearestNotifyProc) {
  const KIVItemRef frame = Add(dialog_, 10, kKIVItemType_Frame, {10, 10, 300, 200});
  const KIVItemRef button = AddIn(frame, 11, kKIVItemType_TextPushButton, {20, 40, 120, 70});
  LogNotifications(dialog_);
  Open(dialog_);

  LogNotifications(button);
  // Set a second time on purpose: the click below is logged once, so a new procedure replaces the
  // old one and is not added to it.
  LogNotifications(button);
  Click(WidgetOf(button));
  EXPECT_THAT(TakeLog(), ElementsAre("11: User Changed 11"));

  // A container hears its child under the child's reference, and the click goes on.
  items_->SetNotifyProc(button, nullptr);
  items_->SetNotifyProc(frame, ClientProc([&](KIVItemRef item, KIVNotifierRef) {
                          log_.push_back("frame: " + std::to_string(items_->GetID(item)));
                        }));
  Click(WidgetOf(button));
  EXPECT_THAT(TakeLog(), ElementsAre("frame: 11", "dialog: User Changed 11"));

  // Only a commit goes on: a value that is changing stops at the container.
  const KIVItemRef slider = AddIn(frame, 12, kKIVItemType_Slider, {20, 80, 200, 110});
  // The slider needs the keyboard focus for the arrow key to reach it and change its value.
  items_->Activate(slider, true);
  PressKey(GDK_Right);
  EXPECT_THAT(TakeLog(), ElementsAre("frame: 12"));
}

TEST_F(ItemTest, ANotifyProcMayReplaceItselfOrThrowButNotKeepItsNotifier) {
  const KIVItemRef button = Add(dialog_, 3, kKIVItemType_TextPushButton);
  KIVNotifierRef kept = nullptr;
  // The procedure swaps itself for the logging one while it is running, and then throws. Neither
  // may disturb the first click, which logs nothing because the new procedure hears only later
  // events. The notifier is valid only during the call; asked about it afterwards, the suite
  // answers false even for the type it had.
  items_->SetNotifyProc(button, ClientProc([&](KIVItemRef self, KIVNotifierRef notifier) {
                          kept = notifier;
                          LogNotifications(self);
                          throw 1;
                        }));
  Open(dialog_);
  Click(WidgetOf(button));
  EXPECT_THAT(log_, IsEmpty());
  EXPECT_FALSE(notifiers_->IsNotifierType(kept, kKIVNotifier_UserChanged));
  Click(WidgetOf(button));
  EXPECT_THAT(log_, ElementsAre("3: User Changed 3"));
}

TEST_F(ItemTest, AFontReachesTheWidgetButOnlyStaticTextAnswersForColours) {
  const KIVItemRef label = Add(dialog_, 3, kKIVItemType_TextStatic, "Text");
  Open(dialog_);
  // Looks up the style anew on each call, because a font change may give the widget another style
  // and a font description kept from before would be out of date.
  const auto font = [&] { return gtk_widget_get_style(WidgetOf(label))->font_desc; };
  EXPECT_EQ(items_->GetFont(label), kKIVFont_Default);
  items_->SetFont(label, kKIVFont_LargeBold);
  EXPECT_EQ(pango_font_description_get_weight(font()), PANGO_WEIGHT_BOLD);
  items_->SetFont(label, 14);
  EXPECT_EQ(pango_font_description_get_weight(font()), PANGO_WEIGHT_NORMAL);
  EXPECT_EQ(items_->GetFont(label), 14);
  // A multi-line field's text is in a view inside its scrolled window.
  const KIVItemRef notes = Add(dialog_, 4, kKIVItemType_TextEditMultiLine, "Notes");
  items_->SetFont(notes, kKIVFont_LargeBold);
  const GtkStyle* view = gtk_widget_get_style(FindWidget(WidgetOf(notes), GTK_TYPE_TEXT_VIEW));
  EXPECT_EQ(pango_font_description_get_weight(view->font_desc), PANGO_WEIGHT_BOLD);

  items_->SetBackColor(label, kKIVColor_Blue);
  EXPECT_EQ(items_->GetBackColor(label), 255);
  const KIVItemRef slider = Add(dialog_, 5, kKIVItemType_Slider);
  EXPECT_EQ(items_->GetForeColor(slider), kKIVColor_Default);
  EXPECT_EQ(items_->GetBackColor(slider), kKIVColor_Default);
}

// Each font code shows as its weight and slant; size and monospace do not change the looks here.
TEST_F(ItemTest, EachFontCodeShowsItsWeightAndSlant) {
  const KIVItemRef label = Add(dialog_, 3, kKIVItemType_TextStatic, "Text");
  Open(dialog_);
  constexpr PangoWeight kNormal = PANGO_WEIGHT_NORMAL;
  constexpr PangoWeight kBold = PANGO_WEIGHT_BOLD;
  constexpr PangoStyle kUpright = PANGO_STYLE_NORMAL;
  constexpr PangoStyle kItalic = PANGO_STYLE_ITALIC;
  const std::tuple<KIVFont, PangoWeight, PangoStyle> kCases[] = {
      {kKIVFont_Large, kNormal, kUpright},        {kKIVFont_Small, kNormal, kUpright},
      {kKIVFont_LargeItalic, kNormal, kItalic},   {kKIVFont_SmallItalic, kNormal, kItalic},
      {kKIVFont_LargeBold, kBold, kUpright},      {kKIVFont_SmallBold, kBold, kUpright},
      {kKIVFont_LargeBoldItalic, kBold, kItalic}, {kKIVFont_SmallBoldItalic, kBold, kItalic},
      {kKIVFont_Monospace, kNormal, kUpright},    {kKIVFont_MonospaceItalic, kNormal, kItalic},
      {kKIVFont_MonospaceBold, kBold, kUpright},  {kKIVFont_MonospaceBoldItalic, kBold, kItalic},
      {kKIVFont_Default, kNormal, kUpright},
  };
  // All codes go to the same label one after the other, so each must also undo the one before:
  // kKIVFont_Default follows a bold italic and has to drop both.
  for (const auto& [code, weight, slant] : kCases) {
    items_->SetFont(label, code);
    const PangoFontDescription* font = gtk_widget_get_style(WidgetOf(label))->font_desc;
    EXPECT_EQ(pango_font_description_get_weight(font), weight) << code;
    EXPECT_EQ(pango_font_description_get_style(font), slant) << code;
  }
}

// The desktop's font is not the dialog's: every new item shows the dialog's ordinary font.
TEST_F(ItemTest, EachItemShowsTheDialogsFontAndNotTheDesktops) {
  // Changed before any item exists, so every item made below could pick it up. A family or size
  // other than the dialog's own makes such a leak visible.
  g_object_set(gtk_settings_get_default(), "gtk-font-name", "Serif 17", nullptr);
  const std::pair<const char*, GType> kCases[] = {
      {kKIVItemType_TextStatic, GTK_TYPE_LABEL},
      {kKIVItemType_TextPushButton, GTK_TYPE_LABEL},
      {kKIVItemType_TextCheckBox, GTK_TYPE_LABEL},
      {kKIVItemType_TextEdit, GTK_TYPE_ENTRY},
  };
  Open(dialog_);
  for (const auto& [type, widget_type] : kCases) {
    const KIVItemRef item = Add(dialog_, 3, type, "Text");
    Settle();
    // The text of a push button or check box is drawn by a label inside it, which has a style of
    // its own, so the style is read from the inner widget. Pango counts sizes in fractions of a
    // point, so 10 points are 10 * PANGO_SCALE.
    const PangoFontDescription* font =
        gtk_widget_get_style(FindWidget(WidgetOf(item), widget_type))->font_desc;
    EXPECT_STRCASEEQ(pango_font_description_get_family(font), "sans") << type;
    EXPECT_EQ(pango_font_description_get_size(font), 10 * PANGO_SCALE) << type;
    EXPECT_EQ(items_->GetFont(item), kKIVFont_Default) << type;
  }
}

TEST_F(ItemTest, AFontThatTheWidgetHasAlreadyLeavesItsStyle) {
  const KIVItemRef edit = Add(dialog_, 3, kKIVItemType_TextEdit, "Text");
  Open(dialog_);
  int restyled = 0;
  // The plus sign turns the lambda into a plain function pointer, which G_CALLBACK can cast. The
  // swapped connection passes &restyled as the first argument. It is connected after the dialog is
  // opened, so the styling done until then is not counted.
  const auto count = +[](int* count) { ++*count; };
  g_signal_connect_swapped(WidgetOf(edit), "style-set", G_CALLBACK(count), &restyled);
  items_->SetText(edit, "Other");
  items_->SetFont(edit, items_->GetFont(edit));
  EXPECT_EQ(restyled, 0);
  items_->SetFont(edit, kKIVFont_LargeBold);
  EXPECT_EQ(restyled, 1);
}

TEST_F(ItemTest, TheScriptFontIsTheHostsAndNeedsItsWindow) {
  // Static because the host's callback is a plain function pointer: its lambda cannot capture, but
  // it can name a static variable. The size of 23 differs from the dialog's 10, which is how
  // has_host_size recognizes the host's font.
  static PangoFontDescription* const host_font = pango_font_description_from_string("Serif 23");
  host_.unicode_suite.GetFontForScript =
      ClientProc([](uint32_t, KIVFont, void** font) { *font = host_font; });
  const KIVItemRef label = Add(dialog_, 3, kKIVItemType_TextStatic, "Text");
  Open(dialog_);
  const auto has_host_size = [&] {
    return pango_font_description_get_size(gtk_widget_get_style(WidgetOf(label))->font_desc) ==
           23 * PANGO_SCALE;
  };
  items_->SetFont(label, kKIVFont_Script);
  EXPECT_FALSE(has_host_size());

  Suite<KIVUnixHostSuite>(kKIVUnixHostSuite, kKIVUnixHostSuiteVersion)
      ->SetPlatformAppWindow(NewHostWindow());
  items_->SetFont(label, kKIVFont_Script);
  EXPECT_TRUE(has_host_size());

  items_->SetFont(label, kKIVFont_Small);
  // A generic lambda without captures converts to the suite's function pointer whatever its
  // parameters are. When the host fails, SetFont changes nothing, and the item still answers with
  // the small font set just before.
  host_.unicode_suite.GetFontForScript = [](auto...) -> WRErr { return kWRErr_BadParameter; };
  items_->SetFont(label, kKIVFont_Script);
  EXPECT_EQ(items_->GetFont(label), kKIVFont_Small);
}

TEST_F(ItemTest, TheClientSpellsOutTheFocusOrder) {
  const KIVItemRef a = Add(dialog_, 3, kKIVItemType_TextEdit);
  const KIVItemRef b = Add(dialog_, 4, kKIVItemType_TextEdit);
  const KIVItemRef c = Add(dialog_, 5, kKIVItemType_TextEdit);
  dialogs_->BeginAdjustingFocusOrder(dialog_);
  EXPECT_EQ(items_->SetNextFocus(a, a), kWRErr_BadArgument);
  // A ring that does not come back to the first item. A later link replaces an earlier one.
  items_->SetNextFocus(c, a);
  // Replaced by the next line, so the links are c to a, a to b, and b to a. The walk from c takes
  // c, a and b and stops where b leads back to a; hence the ends are 5 and 4.
  items_->SetNextFocus(a, c);
  items_->SetNextFocus(a, b);
  items_->SetNextFocus(b, a);
  EXPECT_EQ(items_->SetNextFocus(b, nullptr), kWRErr_None);
  EXPECT_EQ(dialogs_->DoneAdjustingFocusOrder(dialog_), kWRErr_None);
  EXPECT_THAT(FocusEnds(), FieldsAre(5, 4));
  Open(dialog_);
  EXPECT_TRUE(gtk_widget_has_focus(WidgetOf(c)));

  // A null predecessor puts the item first, which gives b, c, a and the ends 4 and 3. Moving c
  // behind a then gives b, a, c, with the ends 4 and 5, and the field added later joins at the end
  // as 6.
  items_->MoveFocusItem(b, nullptr);
  EXPECT_THAT(FocusEnds(), FieldsAre(4, 3));
  items_->MoveFocusItem(c, a);
  EXPECT_THAT(FocusEnds(), FieldsAre(4, 5));
  // As a client that moves an item behind the last one may find: it is the last one.
  EXPECT_EQ(items_->MoveFocusItem(c, c), kWRErr_None);
  EXPECT_THAT(FocusEnds(), FieldsAre(4, 5));
  Add(dialog_, 6, kKIVItemType_TextEdit);
  EXPECT_THAT(FocusEnds(), FieldsAre(4, 6));

  // No link was set since the order was last finished, so this leaves an empty order, although the
  // dialog still has four fields.
  dialogs_->DoneAdjustingFocusOrder(dialog_);
  EXPECT_THAT(FocusEnds(), FieldsAre(0, 0));
}

TEST_F(ItemTest, TheFocusOrderPassesOverDestroyedAndForeignItems) {
  const KIVItemRef doomed = Add(dialog_, 3, kKIVItemType_TextEdit);
  const KIVItemRef kept = Add(dialog_, 4, kKIVItemType_TextEdit);
  const KIVItemRef foreign = Add(NewDialog(), 5, kKIVItemType_TextEdit);
  dialogs_->BeginAdjustingFocusOrder(dialog_);
  items_->SetFirstFocus(doomed);
  items_->SetNextFocus(doomed, kept);
  items_->SetNextFocus(kept, foreign);
  // Destroyed after it was linked but before the order is finished, and it is the first item at
  // that. The order must go on with `kept` and leave out `foreign`, which belongs to another
  // dialog; one item remains and is both ends.
  items_->Destroy(doomed);
  dialogs_->DoneAdjustingFocusOrder(dialog_);
  EXPECT_EQ(items_->MoveFocusItem(foreign, kept), kWRErr_BadArgument);
  EXPECT_THAT(FocusEnds(), FieldsAre(4, 4));
}

// The focus order holds a spin edit's field and arrows, which have no reference of their own.
TEST_F(ItemTest, ASpinEditStandsForItsPartsAtTheEndsOfTheFocusOrder) {
  Add(dialog_, 3, kKIVItemType_TextEdit);
  const KIVItemRef spin = Add(dialog_, 4, kKIVItemType_SpinEdit);
  items_->MoveFocusItem(spin, nullptr);
  EXPECT_THAT(FocusEnds(), FieldsAre(4, 4));
  dialogs_->BeginAdjustingFocusOrder(dialog_);
  items_->SetFirstFocus(spin);
  dialogs_->DoneAdjustingFocusOrder(dialog_);
  EXPECT_THAT(FocusEnds(), FieldsAre(4, 4));
}

// Setting up a spin edit's number commits its field. The dialog must not hear of a control that its
// creator does not hold yet, but does hear of the toolkit's spin edit once it is made.
TEST_F(ItemTest, ANewSpinEditNotifiesNobody) {
  LogNotifications(dialog_);
  Open(dialog_);
  const std::pair<const char*, std::function<void()>> kMakers[] = {
      {"dialog manager", [&] { Add(dialog_, 3, kKIVItemType_SpinEdit); }},
      {"toolkit", [&] { NewToolkitSpinEdit(); }},
  };
  for (const auto& [maker, make] : kMakers) {
    SCOPED_TRACE(maker);
    make();
    EXPECT_THAT(TakeLog(), IsEmpty());
  }

  // The toolkit's spin edit is no item of the dialog manager, so the event names it by ID 0.
  // Setting the value is reported twice, first as intermediate and then as final.
  EXPECT_EQ(texts_->SetFloatValue(NewToolkitSpinEdit(), 7), kZELErr_None);
  EXPECT_THAT(TakeLog(), ElementsAre("dialog: Intermediate Changed 0", "dialog: User Changed 0"));
}

// Only the spin edit itself is an item of the dialog; its pane, field and arrows are not.
TEST_F(ItemTest, ASpinEditsPartsHaveNoReferenceOfTheirOwn) {
  const KIVItemRef spin = Add(dialog_, 3, kKIVItemType_SpinEdit);
  const ZELItemRef decorator = conversion_->GetZELItemRef(spin);
  EXPECT_EQ(conversion_->GetKIVItemRef(decorator), spin);

  const auto* tree = Suite<ZELItemSuite>(kZELItemSuite, kZELItemSuiteVersion);
  std::vector<ZELItemRef> parts = {decorator};
  // Visits the tree level by level while the vector grows. It goes by index because push_back may
  // move the elements and would invalidate iterators. The spin edit itself is parts[0] and does
  // have a reference, so the check further down starts at 1.
  for (size_t next = 0; next < parts.size(); ++next) {
    uint32_t count = 0;
    tree->GetChildCount(parts[next], &count);
    for (uint32_t index = 0; index < count; ++index) {
      ZELItemRef child = nullptr;
      tree->GetNthChild(parts[next], index, &child);
      parts.push_back(child);
    }
  }
  ASSERT_EQ(parts.size(), 4u);  // The spin edit, its pane, and the field and arrows in it.
  for (size_t index = 1; index < parts.size(); ++index) {
    EXPECT_EQ(conversion_->GetKIVItemRef(parts[index]), nullptr) << "part " << index;
  }
}

TEST_F(ItemTest, OfTheToolkitsOwnItemsOnlySlidersAndPanesGetAReference) {
  const ZELWindowRef window = conversion_->GetZELWindowRef(dialog_);
  EXPECT_EQ(conversion_->GetKIVDialogRef(window), dialog_);
  ZELPaneRef pane = nullptr;
  ZELSliderRef slider = nullptr;
  ZELPushButtonRef button = nullptr;
  const KIVRect bounds = {0, 0, 100, 30};
  Suite<ZELWindowSuite>(kZELWindowSuite, kZELWindowSuiteVersion)->MainPane(window, &pane);
  Suite<ZELSliderSuite>(kZELSliderSuite, kZELSliderSuiteVersion)
      ->Create(pane, &bounds, 7, 0, 10, 0, 0, &slider);
  Suite<ZELPushButtonSuite>(kZELPushButtonSuite, kZELPushButtonSuiteVersion)
      ->Create(pane, &bounds, W(u""), &button);
  // Takes void* so that the slider, the pane, the button and null can be passed alike, although
  // their reference types are unrelated. The test object serves as user data and is checked below.
  const auto adapt = [&](void* item, int32_t id) {
    return conversion_->CreateAdapterForUnadaptedItem(static_cast<ZELItemRef>(item), id, this);
  };

  EXPECT_EQ(conversion_->GetKIVItemRef(reinterpret_cast<ZELItemRef>(slider)), nullptr);
  const KIVItemRef adapted = adapt(slider, 20);
  EXPECT_EQ(conversion_->GetKIVItemRef(reinterpret_cast<ZELItemRef>(slider)), adapted);
  EXPECT_EQ(items_->GetIntValue(adapted), 7);
  EXPECT_EQ(items_->GetUserData(adapted), this);
  ASSERT_NE(adapt(pane, 21), nullptr);
  EXPECT_STREQ(items_->GetItemType(dialogs_->GetItem(dialog_, 21)), kKIVItemType_ItemGroup);
  EXPECT_EQ(adapt(button, 22), nullptr);
  EXPECT_EQ(adapt(nullptr, 23), nullptr);

  const KIVItemRef label = Add(dialog_, 3, kKIVItemType_TextStatic);
  // An item that has a reference already gets no second one: the same reference comes back, but
  // its ID changes from 3 to 24.
  EXPECT_EQ(adapt(conversion_->GetZELItemRef(label), 24), label);
  EXPECT_EQ(items_->GetID(label), 24);
}

}  // namespace
