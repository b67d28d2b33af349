// When an item's text is taken as Roman whatever the system's script.

#include "tests/support/windowless/ClassicTest.h"

namespace {

// A byte that begins a character of two in any script but the Roman one.
constexpr const char* kText = "\x82\xA0";

// The system script is Japanese, so text that reads back as Roman must have been forced to it.
class RomanFontTest : public ClassicTest {
 protected:
  explicit RomanFontTest(void (*prepare)(KIVHost::Host&) = nullptr) : ClassicTest(prepare) {
    Windowless().script = kKIVScript_Japanese;
  }

  // How the item takes a client's 8-bit text: true when as Roman text.
  bool TakesRoman(KIVItemRef item) {
    // The text is set anew on each call, so the answer follows the options in force now and not
    // those of an earlier text.
    items_->SetText(item, kText);
    return Classic(item).GetText().GetMultibyteScript() == kKIVScript_Roman;
  }
  KIVDialogRef NewDialogWith(uint32_t options) {
    return dialogs_->Create(client_, "D", 1, kKIVDialogStyle_Floating, nullptr, nullptr, options);
  }
};

TEST_F(RomanFontTest, ADialogOptionForcesItForItsItemsAndAnItemMayOverrideThat) {
  // The dialog's option reaches its items unless the dialog or the item ignores it. The last two
  // rows show the exception: a password, by style or by type, stays Roman even in an item that
  // ignores the option.
  const struct {
    uint32_t dialog_options;
    uint32_t item_options;
    int32_t style;
    const char* type;
    bool forced;
  } cases[] = {
      {0, 0, 0, kKIVItemType_User, false},
      {kKIVDialogOption_ForceRoman, 0, 0, kKIVItemType_User, true},
      {kKIVDialogOption_ForceRoman | kKIVDialogOption_IgnoreForceRoman, 0, 0, kKIVItemType_User,
       false},
      {kKIVDialogOption_ForceRoman, kKIVDialogOption_IgnoreForceRoman, 0, kKIVItemType_User, false},
      {0, kKIVDialogOption_IgnoreForceRoman, kTextStyle_Password, kKIVItemType_User, true},
      {0, kKIVDialogOption_IgnoreForceRoman, 0, kKIVItemType_PasswordTextEdit, true}};
  for (const auto& each : cases) {
    KIVDialogRef dialog = NewDialogWith(each.dialog_options);
    KIVItemRef item = Add(dialog, 1, kKIVItemType_User, {0, 0, 20, 20}, each.item_options);
    // Style and type are changed before TakesRoman sets the text, since both bear on how the text
    // is taken.
    items_->SetItemStyle(item, each.style);
    items_->SetItemType(item, each.type);
    EXPECT_EQ(TakesRoman(item), each.forced) << &each - cases;
  }

  // The override can also be switched on a live item, and it counts from the next text on.
  KIVItemRef item = Add(NewDialogWith(kKIVDialogOption_ForceRoman), 1);
  items_->IgnoreForceRoman(item, true);
  EXPECT_FALSE(TakesRoman(item));
  items_->IgnoreForceRoman(item, false);
  EXPECT_TRUE(TakesRoman(item));
}

// The host's options force it in every script or in some, unless the item or its dialog
// overrides that.
class HostForcedRomanFontTest : public RomanFontTest,
                                public ::testing::WithParamInterface<std::pair<uint32_t, int>> {
 protected:
  // The lambda captures nothing, so it converts to the plain function pointer that the base takes;
  // it can still call GetParam, which is static.
  HostForcedRomanFontTest()
      : RomanFontTest([](KIVHost::Host& host) { host.options |= GetParam().first; }) {}
};

TEST_P(HostForcedRomanFontTest, ForScriptsThatTheOptionsName) {
  const auto [options, forced_scripts] = GetParam();
  for (const KIVScript script : {kKIVScript_Japanese, kKIVScript_TraditionalChinese,
                                 kKIVScript_Korean, kKIVScript_SimplifiedChinese}) {
    Windowless().script = script;
    // The shift binds tighter than the &, so this reads the bit whose number is the script code.
    const bool forced = (forced_scripts >> script & 1) != 0;
    KIVDialogRef dialog = NewDialog();
    EXPECT_EQ(TakesRoman(Add(dialog, 1)), forced) << options << " " << script;
    EXPECT_FALSE(TakesRoman(
        Add(dialog, 2, kKIVItemType_User, {0, 0, 20, 20}, kKIVDialogOption_IgnoreForceRoman)));
    EXPECT_FALSE(TakesRoman(Add(NewDialogWith(kKIVDialogOption_IgnoreForceRoman), 1)));
  }
}

// The scripts forced, as bits by script code.
constexpr int kNone = 0;
constexpr int kScript3 = 1 << kKIVScript_Korean;
constexpr int kScripts2And25 =
    1 << kKIVScript_TraditionalChinese | 1 << kKIVScript_SimplifiedChinese;
// As an int this is -1, and shifting it right keeps copying the sign bit, so the test of a
// script's bit gives 1 whatever its code.
constexpr int kAll = ~0;

INSTANTIATE_TEST_SUITE_P(
    Options, HostForcedRomanFontTest,
    ::testing::Values(std::pair{0u, kNone},
                      std::pair{uint32_t{kKIVHostOption_RomanFontForScript3}, kScript3},
                      std::pair{uint32_t{kKIVHostOption_RomanFontForScripts2And25}, kScripts2And25},
                      std::pair{uint32_t{kKIVHostOption_RomanFont}, kAll}));

}  // namespace
