// What no published procedure reaches on this platform.

#include <gmock/gmock.h>

#include "source/common/adapters/toolkit/ZELIconAdapter.h"
#include "source/common/adapters/toolkit/ZELNotifierAdapter.h"
#include "source/common/adapters/toolkit/ZELPaneAdapter.h"
#include "tests/support/DialogTest.h"
#include "zel/source/common/Window.h"

namespace KIVSpace {
namespace {

using testing::ElementsAre;

using UnreachedAdaptersTest = DialogTest;

TEST_F(UnreachedAdaptersTest, APaneDialogLivesInTheHostsWidgetAndOutlivesItsPane) {
  // The host window starts without a child here, so the child read back below is the pane that the
  // adapter put there.
  GtkWidget* window = NewHostWindow();
  const NRect bounds = {0, 0, 200, 100};
  // Bounds are required: without them no adapter comes back, so a caller has to check for null
  // before it asks for the API reference.
  EXPECT_EQ(ZELPaneAdapter::CreateInPlatformWindow(window, nullptr), nullptr);
  const KIVDialogRef dialog = ZELPaneAdapter::CreateInPlatformWindow(window, &bounds)->GetAPIRef();
  GtkWidget* pane = gtk_bin_get_child(GTK_BIN(window));
  NRect read{};
  dialogs_->GetBoundsRect(dialog, &read);
  EXPECT_EQ(read, bounds);
  dialogs_->Show(dialog, false);
  EXPECT_FALSE(gtk_widget_get_visible(pane));

  dialogs_->SetUserData(dialog, this);
  dialogs_->Destroy(dialog);
  // A destroyed dialog's reference stays usable for calls. The second Destroy and the Show do
  // nothing, so the window stays empty, yet the user data set before can still be read.
  dialogs_->Destroy(dialog);
  dialogs_->Show(dialog, true);
  EXPECT_EQ(gtk_bin_get_child(GTK_BIN(window)), nullptr);
  EXPECT_EQ(dialogs_->GetUserData(dialog), this);
}

TEST_F(UnreachedAdaptersTest, WindowEventsNotifyUnlessSuppressedOrSwallowedByAModalRun) {
  const KIVDialogRef dialog = NewDialog();
  LogNotifications(dialog);
  auto* window = reinterpret_cast<ZEL::Window*>(conversion_->GetZELWindowRef(dialog));
  // Dispatches a fresh event of each kind to the dialog's window and hands back what was logged
  // since the last take.
  const auto send_all = [&] {
    for (uint32_t kind :
         {ZEL::kEvent_WindowClose, ZEL::kEvent_WindowBoundsChanged, ZEL::kEvent_WindowDragged}) {
      ZEL::EventInfo event(kind, window);
      window->DispatchEvent(event);
    }
    return TakeLog();
  };
  {
    // Suppression lasts as long as this object, so the inner braces decide when notifications
    // resume.
    const ZELNotifierAdapter::Suppression quiet;
    EXPECT_THAT(send_all(), ElementsAre());
  }
  EXPECT_THAT(send_all(), ElementsAre("dialog: Close Hit 0", "dialog: Bounds Changed 0",
                                      "dialog: Window Moved By Drag 0"));
  // After a modal run the close event no longer notifies, while the bounds and drag events still
  // do.
  dialogs_->DisplayAsModal(dialog);
  EXPECT_THAT(send_all(),
              ElementsAre("dialog: Bounds Changed 0", "dialog: Window Moved By Drag 0"));
}

TEST_F(UnreachedAdaptersTest, AReplacedIconIsFoundOnlyByItsNewResource) {
  struct : ZELIconAdapter {
  } icons;
  AddPicture(100, PNGFile::Solid(4, 4));
  AddPicture(101, PNGFile::Solid(8, 8));
  const auto* entry = icons.AddPictureID(client_, 1, 100, "");
  EXPECT_EQ(icons.FindIconEntry(100, nullptr), entry);
  // Adding under the same ID, 1, reuses the entry and swaps its picture. The pointer stays valid,
  // resource 100 stops matching, and the width of 8 comes from picture 101.
  EXPECT_EQ(icons.AddPictureID(client_, 1, 101, nullptr), entry);
  EXPECT_EQ(icons.FindIconEntry(100, nullptr), nullptr);
  EXPECT_EQ(icons.FindIconEntry(101, "")->icon->GetWidth(), 8);

  EXPECT_EQ(ZELIconAdapter::ConvertFormat(kKIVIconType_Image), 5u);
  // Two kinds of refusal: -1 and 7 quietly convert to 0, but 6 throws.
  EXPECT_EQ(ZELIconAdapter::ConvertFormat(-1), 0u);
  EXPECT_EQ(ZELIconAdapter::ConvertFormat(7), 0u);
  EXPECT_THROW(ZELIconAdapter::ConvertFormat(6), std::runtime_error);
}

}  // namespace
}  // namespace KIVSpace
