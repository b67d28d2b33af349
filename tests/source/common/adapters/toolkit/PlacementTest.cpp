#include "kiv/KIVUnixHostSuite.h"
#include "tests/support/DialogTest.h"
#include "util/Geometry.h"

static void PrintTo(const KIVPoint& point, std::ostream* out) { *out << point.h << "," << point.v; }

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

  // What an init procedure does to its dialog.
  using Step = std::function<void(KIVDialogRef)>;
  Step Sizing(int32_t width, int32_t height) {
    return [=, this](KIVDialogRef dialog) { dialogs_->Size(dialog, width, height); };
  }
  Step Placing(KIVRect bounds) {
    return [=, this](KIVDialogRef dialog) { dialogs_->SetBoundsRect(dialog, &bounds); };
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
  const struct {
    const char* what;
    std::vector<Step> steps;
    KIVRect bounds;
  } kCases[] = {
      {"sized", {Sizing(260, 100)}, {150, 50, 410, 150}},
      {"sized again", {Sizing(260, 100), Sizing(300, 120)}, {130, 40, 430, 160}},
      {"placed", {Placing({100, 90, 360, 190})}, {100, 90, 360, 190}},
      {"placed, then sized", {Placing({100, 90, 360, 190}), Sizing(200, 80)}, {100, 90, 300, 170}},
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

// The window manager keeps a window's corner on the screen, so a place off it would not be where
// the dialog's points convert from.
TEST_F(PlacementTest, ADialogThatKIVPlacesLiesOnTheScreenWhereItsPointsSayItIs) {
  GdkScreen* screen = gdk_screen_get_default();
  ASSERT_EQ(gdk_screen_get_width(screen), 1280);
  ASSERT_EQ(gdk_screen_get_height(screen), 1024);
  const struct {
    const char* what;
    bool host_window_shown;
    std::vector<Step> steps;
    KIVRect bounds;
  } kCases[] = {
      {"larger than its parent", true, {Sizing(800, 600)}, {0, 0, 800, 600}},
      {"larger than the screen", true, {Sizing(1400, 1100)}, {0, 0, 1400, 1100}},
      {"centred on the screen", false, {Sizing(260, 120)}, {510, 452, 770, 572}},
      {"sized twice", false, {Sizing(260, 120), Sizing(800, 600)}, {240, 212, 1040, 812}},
      {"placed by the client", true, {Placing({900, 700, 1160, 800})}, {900, 700, 1160, 800}},
      {"placed across the left edge", true, {Placing({-50, 100, 210, 200})}, {510, 462, 770, 562}},
      {"placed, no host window", false, {Placing({100, 90, 360, 190})}, {510, 462, 770, 562}},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.what);
    gtk_widget_set_visible(application_.get(), each.host_window_shown);
    Settle();
    const ClientProc init([&](KIVDialogRef dialog) {
      for (const auto& step : each.steps) step(dialog);
    });
    const KIVDialogRef dialog = conversion_->CreateZELWindow(
        client_, nullptr, 0, kKIVDialogStyle_Floating, init, nullptr, 0, nullptr);
    const KIVPoint corner{each.bounds.left, each.bounds.top};
    const auto expectPointsFromCorner = [&] {
      KIVPoint point{};
      dialogs_->LocalToScreenPoint(dialog, &point);
      EXPECT_EQ(point, corner);
      dialogs_->ScreenToLocalPoint(dialog, &point);
      EXPECT_EQ(point, (KIVPoint{}));
    };
    EXPECT_EQ(BoundsOf(dialog), each.bounds);
    expectPointsFromCorner();
    dialogs_->Show(dialog, true);
    Settle();
    KIVPoint shown{};
    gdk_window_get_root_origin(gtk_widget_get_window(WidgetOf(dialog)), &shown.h, &shown.v);
    EXPECT_EQ(shown, corner) << "where the window manager put it";
    EXPECT_EQ(BoundsOf(dialog), each.bounds);
    expectPointsFromCorner();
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
