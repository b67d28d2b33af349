/*
 * Checks that a popup display which gets no window here still keeps its text, bounds and font for
 * the getters, while Show returns false and Hide may be called regardless.
 */
#include "source/common/items/KIVPopupDisplay.h"
#include "tests/support/HostedTest.h"

namespace {

using UnixPopupTest = HostedTest;

TEST_F(UnixPopupTest, ADisplayWithoutADialogKeepsItsSettingsAndShowsNothing) {
  const auto display = ZEL::MakeOwned<KIVEntryPopupDisplay>(KIVUIString("first"), NRect{}, 0);
  display->SetText(KIVUIString("second"));
  display->SetBoundsRect({1, 2, 3, 4});
  display->SetFont(kKIVFont_Small);
  EXPECT_FALSE(display->Show(true));
  display->Hide();
  EXPECT_EQ(display->GetWindowRef(), nullptr);
  EXPECT_EQ(display->GetText(), "second");
  EXPECT_EQ(display->BoundsRect(), (NRect{1, 2, 3, 4}));
  EXPECT_EQ(display->GetFont(), kKIVFont_Small);
}

}  // namespace
