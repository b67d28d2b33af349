/*
 * Checks a text field joined to a popup list: a chosen entry becomes the text, typing completes to
 * an entry, and the up and down keys walk through the list. The fixture opens the item and offers
 * four entries in sorted order; the tests then choose from the menu or call the key methods
 * directly and compare text, caret and changed flag.
 */
#include "tests/source/common/items/popups/CompoundItemTest.h"

namespace {

class TextEditPopupTest : public CompoundItemTest {
 protected:
  TextEditPopupTest() {
    Open(kKIVItemType_TextEditPopup);
    Offer({"Mono", "Sans", "Sans Bold", "Serif"});
  }
  KIVTextEditPopup& Combo() { return As<KIVTextEditPopup>(item_); }
};

TEST_F(TextEditPopupTest, AChosenEntryBecomesTheText) {
  Choose(3);
  EXPECT_EQ(TextOf(item_), "Serif");
  EXPECT_EQ(TakeLog(), Log{"7: User Changed"});
  EXPECT_EQ(items_->GetItemStyle(Open(kKIVItemType_TextEditPopup, kTextEditOption_Numeric)),
            kTextStyle_Numeric);
}

TEST_F(TextEditPopupTest, TypingCompletesFromTheList) {
  // The caret marks how much was typed: with "Sans" and the caret at 1, an 'e' makes "Se", which
  // completes to "Serif" with the caret at 2. Deleting 5 to 9 of "Sans Bold" leaves the caret at
  // 5, beyond the four letters of "Sans".
  const struct {
    const char* text;
    int32_t start, end;
    uint16_t character, key;
    const char* shown;
    int32_t caret;
    bool changed;
  } cases[] = {
      {"", 0, 0, 's', 's', "Sans", 1, true},
      {"Sans", 1, 1, 'e', 'e', "Serif", 2, true},
      {"Mono", 4, 0, 's', 's', "Sans", 1, true},           // selected backwards
      {"Sans", 900, 900, ' ', ' ', "Sans Bold", 5, true},  // beyond the text
      {"Sans", 0, 0, 'x', 'x', "Sans", 0, false},
      {"Sans", 2, 2, 0, kKIVKey_Backspace, "Sans", 1, false},
      {"Sans", 0, 0, 0, kKIVKey_Backspace, "Sans", 0, false},
      {"Sans", 2, 2, 0, kKIVKey_Delete, "Sans", 2, false},
      {"Sans Bold", 5, 9, 0, kKIVKey_Delete, "Sans", 5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " at " << c.start << ", key " << c.key);
    items_->SetText(item_, c.text);
    items_->SetSelectionRange(Edit(), c.start, c.end);
    // Cleared after the text is set, so that the flag speaks for the key alone.
    As<KIVTextEdit>(Edit()).SetTextChanged(false);
    Combo().ExclusiveSelectChar(c.character, c.key);
    EXPECT_EQ(TextOf(item_), c.shown);
    EXPECT_EQ(Selection(), std::pair(c.caret, c.caret));
    EXPECT_EQ(As<KIVTextEdit>(Edit()).HasTextChanged(), c.changed);
  }
}

TEST_F(TextEditPopupTest, TypingGoesOnAfterBothBytesOfACharacter) {
  Windowless().script = kKIVScript_Japanese;
  KIVList& list = *Combo().GetList();
  list.InsertEntry(-1)->SetText({"\x88\x9Fx", kKIVScript_Japanese});
  list.InsertEntry(-1)->SetText({"\x88\x9Fy", kKIVScript_Japanese});
  // Only the first byte is passed in, yet the caret must move past both, or 'y' would be matched
  // inside the character. Two bytes and 'y' put it at 3.
  Combo().ExclusiveSelectChar(0x88, kKIVKey_DoubleByte);
  Combo().ExclusiveSelectChar('y', 'y');
  EXPECT_EQ(list.GetActiveEntry(), list.IndexEntry(5));
  EXPECT_EQ(Selection(), std::pair(3, 3));
}

TEST_F(TextEditPopupTest, TheArrowKeysWalkTheListAndStopAtItsEnds) {
  Combo().HandleUpDown(kKIVKey_Down);
  EXPECT_EQ(TextOf(item_), "") << "no entry is current";
  const std::tuple<const char*, uint16_t, const char*> cases[] = {
      {"Mono", kKIVKey_Up, "Mono"},
      {"Mono", kKIVKey_Down, "Sans"},
      {"Serif", kKIVKey_Down, "Serif"},
      {"Serif", kKIVKey_Up, "Sans Bold"},
      {"Sans", kKIVKey_Left, "Sans"}};
  for (const auto& [from, key, to] : cases) {
    items_->SetText(item_, from);
    Combo().HandleUpDown(key);
    EXPECT_EQ(TextOf(item_), to);
    EXPECT_EQ(TextOf(Popup()), to);
  }
  EXPECT_TRUE(As<KIVTextEdit>(Edit()).HasTextChanged());
}

}  // namespace
