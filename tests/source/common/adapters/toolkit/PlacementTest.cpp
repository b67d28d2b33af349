#include "kiv/KIVUnixHostSuite.h"
#include "tests/support/DialogTest.h"
#include "util/Geometry.h"

namespace {

// The application window is a popup, which no window manager moves, at a place of the test's.
class PlacementTest : public DialogTest {
 protected:
  static constexpr KIVRect kApplication = {20, 20, 540, 180};

  PlacementTest() {
    GtkWidget* application = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_window_move(GTK_WINDOW(application), kApplication.left, kApplication.top);
    gtk_widget_set_size_request(application, kApplication.right - kApplication.left,
                                kApplication.bottom - kApplication.top);
    gtk_widget_show(application);
    Settle();
    application_.reset(application);
    Suite<KIVUnixHostSuite>(kKIVUnixHostSuite, kKIVUnixHostSuiteVersion)
        ->SetPlatformAppWindow(application);
  }

  KIVRect BoundsOf(KIVDialogRef dialog) const {
    KIVRect bounds{};
    dialogs_->GetBoundsRect(dialog, &bounds);
    return bounds;
  }

  struct DestroyWidget {
    void operator()(GtkWidget* widget) const { gtk_widget_destroy(widget); }
  };
  std::unique_ptr<GtkWidget, DestroyWidget> application_;
};

TEST_F(PlacementTest, ADialogSizedBeforeItIsPlacedOrShownIsCentredOnItsParent) {
  const auto size = [&](int32_t width, int32_t height) {
    return [=, this](KIVDialogRef dialog) { dialogs_->Size(dialog, width, height); };
  };
  const auto place = [&](KIVRect bounds) {
    return [=, this](KIVDialogRef dialog) { dialogs_->SetBoundsRect(dialog, &bounds); };
  };
  const struct {
    const char* what;
    std::vector<std::function<void(KIVDialogRef)>> steps;
    KIVRect bounds;
  } kCases[] = {
      {"sized", {size(260, 100)}, {150, 50, 410, 150}},
      {"sized again", {size(260, 100), size(300, 120)}, {130, 40, 430, 160}},
      {"placed", {place({100, 90, 360, 190})}, {100, 90, 360, 190}},
      {"placed, then sized", {place({100, 90, 360, 190}), size(200, 80)}, {100, 90, 300, 170}},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.what);
    const ClientProc init([&](KIVDialogRef dialog) {
      for (const auto& step : each.steps) step(dialog);
    });
    const KIVDialogRef dialog = conversion_->CreateZELWindow(
        client_, nullptr, 0, kKIVDialogStyle_Floating, init, nullptr, 0, nullptr);
    EXPECT_EQ(BoundsOf(dialog), each.bounds);
    KIVPoint corner{};
    dialogs_->LocalToScreenPoint(dialog, &corner);
    EXPECT_EQ(corner.h, each.bounds.left);
    EXPECT_EQ(corner.v, each.bounds.top);
    dialogs_->Show(dialog, true);
    Settle();
    EXPECT_EQ(BoundsOf(dialog), each.bounds);
    dialogs_->Destroy(dialog);
  }
}

TEST_F(PlacementTest, ASizedDialogThatHasBeenShownKeepsItsCorner) {
  const KIVDialogRef dialog = conversion_->CreateZELWindow(
      client_, nullptr, 0, kKIVDialogStyle_Floating,
      ClientProc([&](KIVDialogRef made) { dialogs_->Size(made, 260, 100); }), nullptr, 0, nullptr);
  dialogs_->Show(dialog, true);
  dialogs_->Show(dialog, false);
  dialogs_->Size(dialog, 300, 120);
  EXPECT_EQ(BoundsOf(dialog), (KIVRect{150, 50, 450, 170}));
  dialogs_->Destroy(dialog);
}

}  // namespace
