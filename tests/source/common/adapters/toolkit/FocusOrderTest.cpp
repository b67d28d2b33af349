#include <map>

#include "kiv/KIVItemTypes.h"
#include "kiv/ZELTabSuite.h"
#include "kiv/ZELWindowSuite.h"
#include "tests/support/DialogTest.h"

namespace {

using testing::ElementsAre;
using Stops = std::vector<std::string>;

constexpr int32_t kFieldLeft = 100;
constexpr int32_t kFieldWidth = 200;
constexpr int32_t kFieldHeight = 24;
constexpr int32_t kLabelHeight = 20;
constexpr int32_t kRowPitch = 50;

// Fields A, B and C one below the other, and Cancel and OK below them, side by side as in the
// gallery. GTK's own order for Tab goes by where the items lie: A, B, C, Cancel, OK.
class FocusOrderTest : public DialogTest {
 protected:
  // A field in the row, which Tab names by `name`.
  KIVItemRef AddField(KIVDialogRef dialog, const std::string& name, int row,
                      const char* type = kKIVItemType_TextEdit) {
    const int32_t top = Top(row);
    const KIVItemRef field = Add(dialog, 10 + row, type,
                                 {kFieldLeft, top, kFieldLeft + kFieldWidth, top + kFieldHeight});
    Name(field, name);
    return field;
  }

  // A label left of the row, its top `offset` pixels below the top of the row's field.
  void AddLabel(KIVDialogRef dialog, const char* label, int row, int32_t offset = 0) {
    const int32_t top = Top(row) + offset;
    items_->SetText(
        Add(dialog, 20 + row, kKIVItemType_TextStatic, {10, top, 90, top + kLabelHeight}), label);
  }

  // A field made right after its label.
  KIVItemRef AddLabelledField(KIVDialogRef dialog, const char* label, int row, int32_t offset) {
    AddLabel(dialog, label, row, offset);
    return AddField(dialog, label, row);
  }

  void AddButtons(KIVDialogRef dialog) {
    const int32_t top = Top(3);
    for (const auto& [id, left, text] :
         {std::tuple{kKIVItemID_Cancel, 100, "Cancel"}, std::tuple{kKIVItemID_OK, 210, "OK"}}) {
      const KIVItemRef button =
          Add(dialog, id, kKIVItemType_TextPushButton, {left, top, left + 90, top + 28});
      items_->SetText(button, text);
      Name(button, text);
    }
  }

  struct Fields {
    KIVItemRef a, b, c;
  };
  static constexpr bool kCFirst = true;

  // A, B of the given type, and C, made in that order or with C first; then Cancel and OK.
  Fields AddFields(KIVDialogRef dialog, const char* b_type = kKIVItemType_TextEdit,
                   bool c_first = false) {
    Fields fields{};
    if (c_first) fields.c = AddField(dialog, "C", 2);
    fields.a = AddField(dialog, "A", 0);
    fields.b = AddField(dialog, "B", 1, b_type);
    if (!c_first) fields.c = AddField(dialog, "C", 2);
    AddButtons(dialog);
    return fields;
  }

  void SetOrder(KIVDialogRef dialog, const std::vector<KIVItemRef>& order) {
    dialogs_->BeginAdjustingFocusOrder(dialog);
    items_->SetFirstFocus(order.front());
    for (size_t i = 1; i < order.size(); ++i) items_->SetNextFocus(order[i - 1], order[i]);
    EXPECT_EQ(dialogs_->DoneAdjustingFocusOrder(dialog), kWRErr_None);
  }

  // The item that has the keyboard focus in the dialog.
  std::string Focused(KIVDialogRef dialog) const {
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(WidgetOf(dialog)));
    GtkWidget* holder = nullptr;
    std::string found = "nothing";
    for (const auto& [widget, name] : names_) {
      if (!focus || (focus != widget && !gtk_widget_is_ancestor(focus, widget))) continue;
      // The innermost holder: a field on a tab group's page is inside the tab group too.
      if (!holder || gtk_widget_is_ancestor(widget, holder)) {
        holder = widget;
        found = name;
      }
    }
    return found;
  }

  // Where each press of the key leads.
  Stops Press(KIVDialogRef dialog, int count, unsigned modifiers = 0) {
    Stops stops;
    while (count-- > 0) {
      PressKey(GDK_Tab, modifiers);
      stops.push_back(Focused(dialog));
    }
    return stops;
  }

  void Name(KIVItemRef item, const std::string& name) {
    GtkWidget* widget = WidgetOf(item);
    GtkWidget* entry = FindWidget(widget, GTK_TYPE_ENTRY);
    names_[entry ? entry : widget] = name;
  }

  // A page of the tab group, with a field on it that Tab names by `name`.
  KIVItemRef AddPageField(KIVItemRef group, const char* name, int32_t id) {
    ZELTabRef tab = nullptr;
    Suite<ZELTabSuite>(kZELTabSuite, kZELTabSuiteVersion)
        ->Create(reinterpret_cast<ZELTabGroupRef>(conversion_->GetZELItemRef(group)), &tab);
    const KIVItemRef page =
        conversion_->CreateAdapterForUnadaptedItem(reinterpret_cast<ZELItemRef>(tab), 0, nullptr);
    items_->SetText(page, name);
    items_->Show(page, true);
    KIVRect bounds{};
    items_->GetBoundsRect(page, &bounds);
    const KIVRect place = {bounds.left + 20, bounds.top + 20, bounds.left + 220, bounds.top + 44};
    const KIVItemRef field = AddIn(page, id, kKIVItemType_TextEdit, place);
    Name(field, name);
    return field;
  }

  static int32_t Top(int row) { return 20 + row * kRowPitch; }

 private:
  std::map<GtkWidget*, std::string> names_;
};

// GTK's own order goes by the middles of the items, and a label 5 pixels below the top of its field
// comes after it. The label's field is the one that it was made just before, whatever the order.
TEST_F(FocusOrderTest, ALabelsMnemonicFocusesTheFieldMadeAfterIt) {
  const struct {
    const char* place;
    int32_t offset;
  } kPlaces[] = {{"above", -kLabelHeight - 4}, {"level", 0}, {"5 below", 5}};
  for (const auto& [place, offset] : kPlaces) {
    for (const bool clients_order : {false, true}) {
      SCOPED_TRACE(std::string(place) + (clients_order ? ", the client's order" : ", automatic"));
      const KIVDialogRef dialog = NewDialog();
      const KIVItemRef a = AddLabelledField(dialog, "&Alpha", 0, offset);
      const KIVItemRef b = AddLabelledField(dialog, "&Beta", 1, offset);
      const KIVItemRef c = AddLabelledField(dialog, "&Gamma", 2, offset);
      AddButtons(dialog);
      if (clients_order) SetOrder(dialog, {c, a, b});
      Open(dialog);
      for (const auto& [key, text] : {std::pair{GDK_a, "1"}, {GDK_b, "2"}, {GDK_g, "3"}}) {
        PressKey(key, GDK_MOD1_MASK);
        Type(text);
      }
      EXPECT_EQ(TextOf(a) + u"|" + TextOf(b) + u"|" + TextOf(c), u"1|2|3");
      dialogs_->Destroy(dialog);
    }
  }
}

// A label that labels no field, or one that cannot take the focus, leads to the next item that can:
// the next of the order where the label is in it, else the next on the screen.
TEST_F(FocusOrderTest, ALabelWithoutAFieldToFocusLeadsOn) {
  for (const bool hide : {true, false}) {
    for (const bool clients_order : {false, true}) {
      SCOPED_TRACE(std::string(hide ? "hidden" : "disabled") +
                   (clients_order ? ", the client's order" : ", automatic"));
      const KIVDialogRef dialog = NewDialog();
      const KIVItemRef unfocusable = AddLabelledField(dialog, "&Name", 0, 0);
      const KIVItemRef shown = AddField(dialog, "shown", 1);
      AddLabel(dialog, "&Size", 2);
      AddButtons(dialog);
      const KIVItemRef last = AddField(dialog, "last", 2);
      if (hide) {
        items_->Show(unfocusable, false);
      } else {
        items_->Enable(unfocusable, false);
      }
      if (clients_order) SetOrder(dialog, {last, shown});
      Open(dialog);
      items_->Activate(last, true);
      ASSERT_EQ(Focused(dialog), "last");
      PressKey(GDK_n, GDK_MOD1_MASK);
      EXPECT_EQ(Focused(dialog), "shown");
      PressKey(GDK_s, GDK_MOD1_MASK);
      EXPECT_EQ(Focused(dialog), clients_order ? "last" : "Cancel");
      dialogs_->Destroy(dialog);
    }
  }
}

// Each case has A, B and C on the screen in that order, with Cancel and OK below.
TEST_F(FocusOrderTest, TabFollowsTheOrderThatTheClientSet) {
  using Arrange = std::function<void(KIVDialogRef)>;
  const struct {
    const char* order;
    Arrange arrange;
    std::string first;
    Stops forward, backward;  // from where the presses before end
  } kCases[] = {
      {"the client's",
       [&](KIVDialogRef dialog) {
         const Fields f = AddFields(dialog);
         SetOrder(dialog, {f.c, f.a, f.b});
       },
       "C",
       {"A", "B", "C", "A"},
       {"C", "B", "A"}},
      {"the client's, with a disabled member",
       [&](KIVDialogRef dialog) {
         const Fields f = AddFields(dialog);
         SetOrder(dialog, {f.c, f.a, f.b});
         items_->Enable(f.a, false);
       },
       "C",
       {"B", "C"},
       {"B", "C"}},
      {"the client's, with a spin edit",
       [&](KIVDialogRef dialog) {
         const Fields f = AddFields(dialog, kKIVItemType_SpinEdit);
         SetOrder(dialog, {f.c, f.b, f.a});
       },
       "C",
       {"B", "A", "C"},
       {"A", "B", "C"}},
      {"the client's, of one item",
       [&](KIVDialogRef dialog) { SetOrder(dialog, {AddFields(dialog).b}); },
       "B",
       {"B", "B"},
       {"B"}},
      {"moved by MoveFocusItem",
       [&](KIVDialogRef dialog) { items_->MoveFocusItem(AddFields(dialog).c, nullptr); },
       "C",
       {"A", "B", "Cancel", "OK", "C"},
       {"OK", "Cancel"}},
      {"the toolkit's chain, made by hand",
       [&](KIVDialogRef dialog) {
         AddFields(dialog, kKIVItemType_TextEdit, kCFirst);
         Suite<ZELWindowSuite>(kZELWindowSuite, kZELWindowSuiteVersion)
             ->SetUseAutomaticFocusChain(conversion_->GetZELWindowRef(dialog), false);
       },
       "C",
       {"A", "B", "Cancel", "OK", "C"},
       {"OK", "Cancel"}},
      {"automatic, which Tab leaves to GTK",
       [&](KIVDialogRef dialog) { AddFields(dialog, kKIVItemType_TextEdit, kCFirst); },
       "C",
       {"Cancel", "OK", "A", "B"},
       {"A", "OK"}},
  };
  for (const auto& [order, arrange, first, forward, backward] : kCases) {
    SCOPED_TRACE(order);
    const KIVDialogRef dialog = NewDialog();
    arrange(dialog);
    Open(dialog);
    EXPECT_EQ(Focused(dialog), first);
    EXPECT_EQ(Press(dialog, forward.size()), forward);
    EXPECT_EQ(Press(dialog, backward.size(), GDK_SHIFT_MASK), backward);
    dialogs_->Destroy(dialog);
  }
}

// Tab goes on from the item that the user clicked into, not from where the last Tab left the focus;
// from a field outside the order it goes to the first of the order.
TEST_F(FocusOrderTest, TabGoesOnFromTheFieldThatWasClicked) {
  for (const char* clicked : {"B", "D"}) {
    SCOPED_TRACE(clicked);
    const KIVDialogRef dialog = NewDialog();
    const Fields f = AddFields(dialog);
    const KIVItemRef d = AddField(dialog, "D", 4);
    SetOrder(dialog, {f.c, f.a, f.b});
    Open(dialog);
    ASSERT_EQ(Focused(dialog), "C");
    Click(WidgetOf(*clicked == 'B' ? f.b : d));
    ASSERT_EQ(Focused(dialog), clicked);
    EXPECT_EQ(Press(dialog, 2), (Stops{"C", "A"}));
    dialogs_->Destroy(dialog);
  }
}

// A tab group in the order takes the focus itself, and Tab goes on from a field on its page to the
// next of the order, not from the tab group around the field.
TEST_F(FocusOrderTest, TabGoesOnFromAFieldInsideATabGroupOfTheOrder) {
  const KIVDialogRef dialog = NewDialog();
  const KIVItemRef a = AddField(dialog, "A", 0);
  const KIVItemRef group = Add(dialog, 5, kKIVItemType_TabGroup, {10, 60, 390, 200});
  Name(group, "tab group");
  const KIVItemRef field = AddPageField(group, "page", 6);
  const KIVItemRef c = AddField(dialog, "C", 5);
  SetOrder(dialog, {a, group, field, c});
  Open(dialog);
  EXPECT_EQ(Press(dialog, 4), (Stops{"tab group", "page", "C", "A"}));
  EXPECT_EQ(Press(dialog, 3, GDK_SHIFT_MASK), (Stops{"C", "page", "tab group"}));
}

// A popup moves the focus on Tab itself, and a check box on the arrow keys as Tab would.
TEST_F(FocusOrderTest, PopupsAndCheckBoxesMoveTheFocusByTheOrderToo) {
  const KIVDialogRef dialog = NewDialog();
  const KIVItemRef a = AddField(dialog, "A", 0);
  const KIVItemRef popup = AddField(dialog, "popup", 1, kKIVItemType_TextEditPopup);
  const KIVItemRef box = AddField(dialog, "check box", 2, kKIVItemType_TextCheckBox);
  const KIVItemRef c = AddField(dialog, "C", 3);
  SetOrder(dialog, {c, box, popup, a});
  Open(dialog);
  const std::pair<unsigned, unsigned> kKeys[] = {{GDK_Tab, 0},
                                                 {GDK_Down, 0},
                                                 {GDK_Tab, 0},
                                                 {GDK_Tab, GDK_SHIFT_MASK},
                                                 {GDK_Tab, GDK_SHIFT_MASK},
                                                 {GDK_Up, 0}};
  Stops stops;
  for (const auto& [key, modifiers] : kKeys) {
    PressKey(key, modifiers);
    stops.push_back(Focused(dialog));
  }
  EXPECT_THAT(stops, ElementsAre("check box", "popup", "A", "popup", "check box", "C"));
}

// The fields of a page that is not shown are passed over, and those of the page shown are reached
// in their place in the order.
TEST_F(FocusOrderTest, TabPassesOverTheFieldsOfHiddenPages) {
  const KIVDialogRef dialog = NewDialog();
  const KIVItemRef a = AddField(dialog, "A", 0);
  const KIVItemRef group = Add(dialog, 5, kKIVItemType_TabGroup, {10, 60, 390, 200});
  const std::vector<KIVItemRef> fields = {AddPageField(group, "first page", 6),
                                          AddPageField(group, "second page", 7)};
  const KIVItemRef c = AddField(dialog, "C", 5);
  SetOrder(dialog, {c, fields[1], fields[0], a});
  Open(dialog);
  EXPECT_EQ(Press(dialog, 3), (Stops{"first page", "A", "C"}));
  EXPECT_EQ(Press(dialog, 3, GDK_SHIFT_MASK), (Stops{"A", "first page", "C"}));
}

// A picture takes no focus: a logo above the fields leaves it to the first field, also where the
// client's order starts with it.
TEST_F(FocusOrderTest, APictureTakesNoFocus) {
  for (const bool clients_order : {false, true}) {
    SCOPED_TRACE(clients_order ? "the client's order" : "automatic");
    const KIVDialogRef dialog = NewDialog();
    const KIVItemRef logo = Add(dialog, 30, kKIVItemType_PictureStatic, {10, 0, 90, 16});
    const KIVItemRef a = AddField(dialog, "A", 0);
    const KIVItemRef b = AddField(dialog, "B", 1);
    if (clients_order) SetOrder(dialog, {logo, a, b});
    Open(dialog);
    EXPECT_EQ(Focused(dialog), "A");
    EXPECT_EQ(Press(dialog, 2), (Stops{"B", "A"}));
    dialogs_->Destroy(dialog);
  }
}

// A spin edit refuses a text that is no number, and keeps the focus until it has its value again.
TEST_F(FocusOrderTest, AFieldThatRefusesItsTextKeepsTheFocus) {
  const KIVDialogRef dialog = NewDialog();
  const KIVItemRef a = AddField(dialog, "A", 0);
  const KIVItemRef spin = AddField(dialog, "B", 1, kKIVItemType_SpinEdit);
  SetOrder(dialog, {spin, a});
  items_->SetIntValue(spin, 4);
  Open(dialog);
  PressKey(GDK_a, GDK_CONTROL_MASK);
  Type("abc");
  PressKey(GDK_Tab);
  EXPECT_EQ(Focused(dialog), "B");
  EXPECT_EQ(TextOf(spin), u"4");
  PressKey(GDK_Tab);
  EXPECT_EQ(Focused(dialog), "A");
}

// The dialog's first and last items are those of the order that are items of the dialog.
TEST_F(FocusOrderTest, TheEndsOfTheOrderAreItemsOfTheDialog) {
  const KIVDialogRef dialog = NewDialog();
  const KIVItemRef a = AddField(dialog, "A", 0);
  const KIVItemRef spin = AddField(dialog, "B", 1, kKIVItemType_SpinEdit);
  const KIVItemRef c = AddField(dialog, "C", 2);
  const auto ends = [&] {
    KIVItemRef first = nullptr;
    KIVItemRef last = nullptr;
    EXPECT_EQ(dialogs_->FirstItem(dialog, &first), kWRErr_None);
    EXPECT_EQ(dialogs_->LastItem(dialog, &last), kWRErr_None);
    return std::pair{first, last};
  };
  EXPECT_EQ(ends(), std::pair(a, c));
  SetOrder(dialog, {c, a, spin});
  EXPECT_EQ(ends(), std::pair(c, spin));
}

}  // namespace
