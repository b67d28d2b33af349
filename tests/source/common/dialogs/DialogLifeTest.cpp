#include "tests/support/windowless/ClassicTest.h"

namespace {

using ::testing::ElementsAre;
using ClassicDialogTest = ClassicTest;

TEST_F(ClassicDialogTest, CancelButtonEndsTheModalRun) {
  Windowless().modal_loop = [&](KIVDialogRef dialog) {
    items_->SendNotify(Add(dialog, 2, kKIVItemType_TextPushButton), kKIVNotifier_UserChanged);
  };
  EXPECT_EQ(dialogs_->Modal(client_, "M", 1, kKIVDialogStyle_Modal, nullptr, nullptr, 0), 2);
}

}  // namespace
