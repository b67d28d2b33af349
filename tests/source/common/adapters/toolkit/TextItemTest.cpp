/*
 * Drives text items through the suites and through typed keys, and compares what the suites return
 * with what the GTK widgets show. It covers encodings and buffer sizes, old function tables,
 * typing and selection, and numeric fields with units, limits and steps. For a numeric field,
 * AddField sets the units and the value and opens the dialog; Enter then types a text and leaves
 * the field, which takes the number or puts the old one back. Host strings and the toolkit's
 * number error handler have to be set before AddField, because the first text item reads the
 * former and looks for the latter.
 */
#include <cstring>

#include "kiv/ZELTextControlSuite.h"
#include "kiv/legacy/KIVDialogSuite.h"
#include "kiv/legacy/KIVItemSuite.h"
#include "tests/support/DialogTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class TextItemTest : public DialogTest {
 protected:
  // The first text item makes KIV read the host's strings, so a test changes those before this.
  void AddField(KIVUnits units, float value) {
    field_ = Add(dialog_, 3, kKIVItemType_TextEdit);
    // Gives the Tab of Enter another item to move the focus to.
    Add(dialog_, 4, kKIVItemType_TextPushButton);
    items_->SetUnits(field_, units);
    items_->SetFloatValue(field_, value);
    Open(dialog_);
  }

  // Types over the field's text, leaves it, and gives what it shows then.
  std::string Enter(const std::string& text) {
    items_->Activate(field_, true);
    items_->SelectAll(field_);
    Type(text);
    PressKey(GDK_Tab);
    return Shown();
  }

  std::string Shown() const { return ShownText(WidgetOf(field_)); }

  // What a client does that knows only a slot's number.
  template <class Proc>
  static Proc Slot(const void* table, size_t number) {
    Proc proc = nullptr;
    // The table is read as an array of pointers counted from 0, and the bytes of the chosen one
    // become the typed procedure.
    std::memcpy(&proc, static_cast<void* const*>(table) + number, sizeof proc);
    return proc;
  }

  const KIVDialogRef dialog_ = NewDialog();
  KIVItemRef field_ = nullptr;
};

TEST_F(TextItemTest, UTF16ComesBackUnitForUnit) {
  // Three UTF-16 units: one for the first character and the surrogate pair 0xD83D 0xDE00 for the
  // second.
  const std::u16string text = u"\u00E9\U0001F600";
  for (const char* type :
       {kKIVItemType_TextEdit, kKIVItemType_TextEditMultiLine, kKIVItemType_TextStatic,
        kKIVItemType_TextPushButton, kKIVItemType_Frame}) {
    const KIVItemRef item = Add(dialog_, 3, type);
    EXPECT_EQ(TextOf(item), u"") << type;
    items_->SetTextW(item, W(text.c_str()));
    EXPECT_EQ(TextOf(item), text) << type;
  }
  // Filled with ones, so the 0 at the end must have been written; four units just hold the title
  // and that 0.
  uint16_t title[4] = {1, 1, 1, 1};
  dialogs_->SetTextW(dialog_, W(text.c_str()));
  dialogs_->GetTextW(dialog_, title, 4);
  EXPECT_THAT(title, ElementsAre(0x00E9, 0xD83D, 0xDE00, 0));
  EXPECT_EQ(dialogs_->GetTextLength(dialog_), 3);
}

TEST_F(TextItemTest, EightBitTextIsLatin1AndStaysWithinItsBuffer) {
  field_ = Add(dialog_, 3, kKIVItemType_TextEdit, "caf\xE9");
  dialogs_->SetText(dialog_, "caf\xE9");
  EXPECT_EQ(Shown(), "café");
  EXPECT_EQ(ShownText(WidgetOf(dialog_)), "café");

  const auto read = [&](auto get_text, auto object, int32_t size) {
    // The question marks show which bytes a call left alone.
    std::string buffer(7, '?');
    get_text(object, buffer.data(), size);
    return buffer;
  };
  using namespace std::string_literals;
  // What the text leaves of the given size is filled with zeros: four characters and two zeros
  // make six, and the seventh byte stays.
  EXPECT_EQ(read(items_->GetText, field_, 6), "caf\xE9\0\0?"s);
  items_->SetText(field_, "hello");
  dialogs_->SetText(dialog_, "hello");
  // A text that fills the size gets no terminator, and a size of 0 or less writes nothing.
  for (const auto& [size, expected] :
       {std::pair{5, "hello??"}, {2, "he?????"}, {0, "???????"}, {-1, "???????"}}) {
    EXPECT_EQ(read(items_->GetText, field_, size), expected);
    EXPECT_EQ(read(dialogs_->GetText, dialog_, size), expected);
  }
  // A slider gives no text even when it is made with a title, so its two bytes are zeros.
  EXPECT_EQ(read(items_->GetText, Add(dialog_, 4, kKIVItemType_Slider, "no title"), 2),
            "\0\0?????"s);
}

TEST_F(TextItemTest, OldAndNewTablesReachTheSameField) {
  const KIVRect bounds = {10, 10, 200, 40};
  // Calls slots by number, as a client built for an older table does: the item is made through
  // version 2 of the dialog suite, gets its text through version 3 of the item suite and is read
  // through the current one.
  const auto create_item =
      Slot<decltype(KIVDialogSuite2::CreateItem_V3)>(Suite<void>(kKIVDialogSuite, 2), 67);
  field_ = create_item(dialog_, 3, "KIV Text Edit Type", &bounds, nullptr, nullptr);
  Slot<decltype(KIVItemSuite10::SetText)>(Suite<void>(kKIVItemSuite, 3), 71)(field_, "abc");
  uint16_t text[8] = {};
  Slot<decltype(KIVItemSuite10::GetTextW)>(items_, 78)(field_, text, 8);
  EXPECT_EQ(FromW(text), u"abc");
  EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(WidgetOf(field_))), "abc");
}

TEST_F(TextItemTest, OnlyEditableKindsTakeTypingAndAPasswordIsHidden) {
  const std::pair<const char*, bool> kCases[] = {{kKIVItemType_TextEdit, true},
                                                 {kKIVItemType_TextEditMultiLine, true},
                                                 {kKIVItemType_PasswordTextEdit, true},
                                                 {kKIVItemType_TextEditReadOnly, false},
                                                 {kKIVItemType_TextEditMultiLineReadOnly, false},
                                                 {kKIVItemType_TextStaticMultiLine, false}};
  Open(dialog_);
  for (const auto& [type, editable] : kCases) {
    const KIVItemRef item = Add(dialog_, 3, type);
    // The item joins a dialog that is already open, so pending events are handled before it takes
    // the focus.
    Settle();
    items_->Activate(item, true);
    Type("a");
    EXPECT_EQ(TextOf(item), editable ? u"a" : u"") << type;
  }
  EXPECT_FALSE(gtk_entry_get_visibility(
      GTK_ENTRY(WidgetOf(Add(dialog_, 3, kKIVItemType_PasswordTextEdit)))));
}

TEST_F(TextItemTest, TheItemHearsEachChangeAndTheDialogTheCommit) {
  field_ = Add(dialog_, 3, kKIVItemType_TextEdit);

  LogNotifications(field_);
  LogNotifications(dialog_);
  Open(dialog_);
  // Each character is one change for the item; Return commits once, and of the two procedures the
  // dialog's hears it.
  Type("ab");
  PressKey(GDK_Return);
  EXPECT_THAT(TakeLog(), ElementsAre("3: Intermediate Changed 3", "3: Intermediate Changed 3",
                                     "dialog: User Changed 3"));
}

TEST_F(TextItemTest, TypingReplacesTheSelectionAndStopsAtTheMaximumLength) {
  field_ = Add(dialog_, 3, kKIVItemType_TextEdit, "ab");
  items_->SetMaxTextLength(field_, 3);
  Open(dialog_);
  int32_t start = 0;
  int32_t end = 0;
  // The range from 1 to 2 is the b alone. The x replaces it, the y brings the text to its limit of
  // three, and the z is dropped.
  items_->SetSelectionRange(field_, 1, 2);
  items_->GetSelectionRange(field_, &start, &end);
  EXPECT_THAT(std::pair(start, end), FieldsAre(1, 2));
  Type("xyz");
  EXPECT_EQ(Shown(), "axy");
}

TEST_F(TextItemTest, UnknownUnitsBecomeNoneAndAnUnknownJustificationIsRefused) {
  field_ = Add(dialog_, 3, kKIVItemType_TextEdit);
  // Runs past the last known unit: from kKIVUnits_Count on, none is stored instead.
  for (KIVUnits units = kKIVUnits_Unknown; units <= kKIVUnits_FirstApp; ++units) {
    items_->SetUnits(field_, units);
    EXPECT_EQ(items_->GetUnits(field_), units < kKIVUnits_Count ? units : kKIVUnits_None);
  }
  items_->SetJustify(field_, kKIVJustify_Right);
  // A bad justification, unlike bad units, leaves the earlier setting as it was.
  items_->SetJustify(field_, 3);
  EXPECT_EQ(items_->GetJustify(field_), kKIVJustify_Right);
}

TEST_F(TextItemTest, AHostWithoutStringsStillGetsWorkingLengths) {
  // The built-in words and suffixes serve here. The value is in points, 72 to the inch, so 144
  // shows as 2 in, and 72 pt becomes 1 in.
  host_.strings.clear();
  const auto init = [&] {
    field_ = Add(modal_, 3, kKIVItemType_TextEdit);
    Add(modal_, kKIVItemID_OK, kKIVItemType_TextPushButton, "OK");
    items_->SetUnits(field_, kKIVUnits_Inch);
    items_->SetFloatValue(field_, 144);
  };
  const auto user = [&] {
    EXPECT_EQ(Shown(), "2 in");
    EXPECT_EQ(Enter("72 pt"), "1 in");
    EXPECT_EQ(items_->GetFloatValue(field_), 72);
    // The field must accept its own text, or it keeps the dialog open.
    items_->Activate(field_, true);
    PressKey(GDK_Return);
  };
  EXPECT_EQ(RunModal(init, user), kKIVItemID_OK);
}

TEST_F(TextItemTest, TheHostsUnitWordsReplaceTheBuiltInOnes) {
  // A unit word is given as a number and a word. The number may be hexadecimal with a colon after
  // it, and text after the word is ignored; here 2 goes with inches and 0x1 with points. The -1
  // ends the list, so cm is not learnt.
  host_.strings = {{{kKIVStringList_UnitSuffixes, 1}, u" Zoll"},
                   {{kKIVStringList_UnitWords, 1}, u"2 Zoll"},
                   {{kKIVStringList_UnitWords, 2}, u"0x1:  punkt more"},
                   {{kKIVStringList_UnitWords, 3}, u"-1 end"},
                   {{kKIVStringList_UnitWords, 4}, u"4 cm"}};
  AddField(kKIVUnits_Inch, 144);
  EXPECT_EQ(Shown(), "2 Zoll");
  // Case does not count in a unit word, and 36 points are half an inch.
  EXPECT_EQ(Enter("36 Punkt"), "0.5 Zoll");
  EXPECT_EQ(Enter("3 zoll"), "3 Zoll");
  // The host's words have replaced the built-in pt, so this entry is refused and the old text
  // comes back.
  EXPECT_EQ(Enter("72 pt"), "3 Zoll");
  EXPECT_EQ(Enter("1 cm"), "3 Zoll");
  items_->SetUnits(field_, kKIVUnits_Degree);
  // The host gave no degree mark, so the built-in one still serves.
  EXPECT_EQ(Enter("45°"), "45°");
}

// The host's degree mark is both the degree suffix and a degree word; its unit words end at the
// first empty one.
TEST_F(TextItemTest, TheHostsDegreeMarkServesAndItsUnitWordsEndAtAGap) {
  // Unit word 2 is absent, so the list ends there and the cm of word 3 is not read.
  host_.strings = {{{kKIVStringList_DegreeMark, 1}, u"grad"},
                   {{kKIVStringList_UnitWords, 1}, u"2 zoll"},
                   {{kKIVStringList_UnitWords, 3}, u"4 cm"}};
  AddField(kKIVUnits_Degree, 45);
  EXPECT_EQ(Shown(), "45grad");
  EXPECT_EQ(Enter("30 grad"), "30grad");
  items_->SetUnits(field_, kKIVUnits_Inch);
  // The word is understood on input, but the host gave no suffix for inches, so the built-in one
  // is shown.
  EXPECT_EQ(Enter("2 zoll"), "2 in");
  EXPECT_EQ(Enter("1 cm"), "2 in");
}

TEST_F(TextItemTest, ARefusedNumberPutsTheOldOneBack) {
  // The host's message is no format string.
  host_.strings[{kKIVStringList_Messages, 2}] = u"%s %n %s %s %";
  AddField(kKIVUnits_None, 5);
  items_->SetMinIntValue(field_, 1);
  // In 16.16 fixed point, 0x98000 / 0x10000 = 9.5.
  items_->SetMaxFixedValue(field_, 0x00098000);
  EXPECT_EQ(items_->GetMaxFloatValue(field_), 9.5f);
  // 10 is above the maximum, 0 is below the minimum, and the word is no number. 9.25 fits; it
  // reads as 9 in whole numbers and as 9 * 65536 + 16384 = 0x94000 in fixed point.
  EXPECT_EQ(Enter("10"), "5");
  EXPECT_EQ(Enter("0"), "5");
  EXPECT_EQ(Enter("ten"), "5");
  EXPECT_EQ(Enter("9.25"), "9.25");
  EXPECT_EQ(items_->GetIntValue(field_), 9);
  EXPECT_EQ(items_->GetFixedValue(field_), 0x00094000);
}

// A client that set the toolkit's handler of refused numbers before the first text field keeps it:
// the library installs its own only where there is none.
TEST_F(TextItemTest, AClientsEarlierNumberErrorHandlerStays) {
  // Static, because the handler is a plain function pointer and its lambda can capture nothing;
  // cleared, because it outlives one run of the test.
  static std::vector<int32_t> errors;
  errors.clear();
  ASSERT_EQ(
      Suite<ZELTextControlSuite3>(kZELTextControlSuite, kZELTextControlSuiteVersion)
          ->SetGlobalNumberErrorHandler([](ZELItemRef, int32_t error) { errors.push_back(error); }),
      kZELErr_None);
  AddField(kKIVUnits_None, 5);
  items_->SetMaxIntValue(field_, 9);
  // The client's handler hears of the refusal once, and the old number still comes back.
  EXPECT_EQ(Enter("10"), "5");
  EXPECT_EQ(errors.size(), 1u);
}

// A field reads back its precision and each of its two steps as it was given them.
TEST_F(TextItemTest, PrecisionAndStepsReadBackAsGiven) {
  field_ = Add(dialog_, 3, kKIVItemType_TextEdit);
  items_->SetPrecision(field_, 3);
  // The two steps differ, so one stored in place of the other would show.
  items_->SetSmallIncrement(field_, 0.5f);
  items_->SetLargeIncrement(field_, 4);
  EXPECT_EQ(items_->GetPrecision(field_), 3);
  EXPECT_EQ(items_->GetSmallIncrement(field_), 0.5f);
  EXPECT_EQ(items_->GetLargeIncrement(field_), 4);
}

TEST_F(TextItemTest, AStepOfZeroIsTheDefaultOfTheUnits) {
  AddField(kKIVUnits_Point, 0);
  // The eighth of an inch expected below is 0.125, which takes three decimals.
  items_->SetPrecision(field_, 3);
  items_->SetSmallIncrement(field_, 0);
  items_->SetLargeIncrement(field_, 0);
  // Starts from 0 each time, so the value after one press of Up is the step itself, in points.
  const auto step = [&](KIVUnits units, unsigned modifiers) {
    items_->SetUnits(field_, units);
    items_->SetFloatValue(field_, 0);
    PressKey(GDK_Up, modifiers);
    return items_->GetFloatValue(field_);
  };
  // One point for points; for inches an eighth, 72 / 8 = 9, and with Shift a whole one, 72.
  // Unknown units do not step at all.
  EXPECT_EQ(step(kKIVUnits_Point, 0), 1);
  EXPECT_EQ(step(kKIVUnits_Inch, 0), 9);
  EXPECT_EQ(step(kKIVUnits_Inch, GDK_SHIFT_MASK), 72);
  EXPECT_EQ(step(kKIVUnits_Unknown, 0), 0);
}

}  // namespace
