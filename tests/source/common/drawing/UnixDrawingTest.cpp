// What no client reaches of this platform's drawer and icon.

#include "source/common/runtime/KIVUIString.h"
#include "source/unix/UnixDrawer.h"
#include "source/unix/UnixIcon.h"
#include "tests/support/GuiTest.h"

namespace {

using UnixDrawingTest = GuiTest;

TEST_F(UnixDrawingTest, TruncatedTextIsValidAndFits) {
  std::string accents;
  for (int i = 0; i < 40; ++i) accents += "é";
  const OwnedRef<KIVDrawer> drawer = KIVDrawer::Create(nullptr, {}, kKIVFont_Default);
  KIVUIString out;
  ASSERT_TRUE(drawer->TruncText(KIVUIString(accents.c_str()), 60, out, KIVDrawer::kTruncEnd));
  // Each é is two bytes in UTF-8, so a cut between them would fail here. The width checked below
  // includes the dots.
  EXPECT_TRUE(g_utf8_validate(out.c_str(), -1, nullptr));
  EXPECT_TRUE(out.Multibyte().ends_with("é..."));
  EXPECT_LE(drawer->GetTextWidth(out), 60);
}

TEST_F(UnixDrawingTest, FontListsHaveARowForEachScript) {
  int16_t name = 0;
  int16_t size = 0;
  KIVDrawer::GetFontNameAndSize(true, kKIVScript_TraditionalChinese, name, size);
  // The plus signs promote both values to int, so that the two pairs have the same type.
  EXPECT_EQ(std::pair(+name, +size), std::pair(5, 10));
  KIVDrawer::GetFontNameAndSize(false, 7, name, size);
  EXPECT_EQ(std::pair(+name, +size), std::pair(12, 17));
}

TEST_F(UnixDrawingTest, AnIconKeepsARecoloringForThreeStyles) {
  int data = 0;
  int recolored = 0;
  const OwnedRef<KIVIcon> owner = KIVIcon::Create(3, 1, 1, &data);
  auto& icon = dynamic_cast<UnixIcon&>(*owner);
  // Only style 3 is stored. 0 and 4 lie outside the styles that have a place, and setting them is
  // ignored without an error.
  for (const KIVRecolorStyle style : {0, 3, 4}) icon.SetRecoloredIcon(style, &recolored);
  EXPECT_EQ(icon.GetRecoloredIcon(3), &recolored);
  // A null result means that no recoloring has been stored for a valid style yet. The styles
  // without a place give the icon's original data instead.
  EXPECT_EQ(icon.GetRecoloredIcon(1), nullptr);
  EXPECT_EQ(icon.GetRecoloredIcon(0), &data);
  EXPECT_EQ(icon.GetRecoloredIcon(4), &data);
}

}  // namespace
