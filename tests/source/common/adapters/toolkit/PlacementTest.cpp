/*
 * Checks where a new dialog lands: centred on the host's window, on a parent dialog or on the
 * screen, or at the place its client gave it. The fixture shows a host window of known place and
 * size, and the tables pair the steps of an init procedure with the bounds they must lead to.
 * CreateZELWindow has run those steps by the time it returns, so the bounds are checked then and
 * once more after Show, which hands the window to the window system.
 */
#include "kiv/KIVUnixHostSuite.h"
#include "tests/support/DialogTest.h"
#include "util/Geometry.h"

// googletest finds these printers by the type of their argument, so they stand outside the unnamed
// namespace; without them a failed comparison would show raw bytes.
static void PrintTo(const KIVPoint& point, std::ostream* out) { *out << point.h << "," << point.v; }
static void PrintTo(const KIVRect& rect, std::ostream* out) {
  *out << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
}

namespace {

// The application window is a popup, which no window manager moves, at a place of the test's.
class PlacementTest : public DialogTest {
 protected:
  // 520 by 160 with its centre at (280, 100), the point from which the centred cases below are
  // worked out.
  static constexpr KIVRect kApplication = {20, 20, 540, 180};

  PlacementTest() {
    GtkWidget* application = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_window_move(GTK_WINDOW(application), kApplication.left, kApplication.top);
    // The window has no child to give it a size, so this request alone makes it 520 by 160.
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
    // Copies the size, since the step runs later, inside the init procedure, when the arguments of
    // Sizing are gone.
    return [=, this](KIVDialogRef dialog) { dialogs_->Size(dialog, width, height); };
  }
  Step Placing(KIVRect bounds) {
    // The address is that of the closure's own copy, which lives as long as the step.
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
  // Destroyed before the DialogTest part of the fixture, as the members of a derived class go
  // before its base.
  std::unique_ptr<GtkWidget, DestroyWidget> application_;
};

// Until it is placed or shown, a dialog is centred afresh by each Size: 260 by 100 gives 280 - 130
// = 150 and 100 - 50 = 50, then 300 by 120 gives 130 and 40. A dialog with a place of its own
// keeps that corner, so 100, 90 sized to 200 by 80 ends at 300, 170.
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
    // The local origin must convert to the dialog's corner even before the window is shown.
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
  // The expected places are worked out for this screen, so another size stops the test here.
  GdkScreen* screen = gdk_screen_get_default();
  ASSERT_EQ(gdk_screen_get_width(screen), 1280);
  ASSERT_EQ(gdk_screen_get_height(screen), 1024);
  // Centring that would give a negative corner stops at 0: a width of 800 on the host's centre
  // would start at 280 - 400 = -120. With the host's window hidden the screen serves, (1280 - 260)
  // / 2 = 510 and (1024 - 120) / 2 = 452. A client's place that leaves the screen, or comes
  // without a host window, gives up its corner but keeps its size, so 260 by 100 goes to 510, 462.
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
      {"larger than the screen, centred on it", false, {Sizing(1400, 1100)}, {0, 0, 1400, 1100}},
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
    // Converts both ways: the local origin to the corner, then that corner back to the origin.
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
    // The root origin is the corner of the window manager's frame, not of the content inside it.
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
  // A dialog not yet shown would be centred again at 130, 40; this one keeps 150, 50 and grows to
  // the right and downwards.
  dialogs_->Size(dialog, 300, 120);
  EXPECT_EQ(BoundsOf(dialog), (KIVRect{150, 50, 450, 170}));
  dialogs_->Destroy(dialog);
}

}  // namespace

namespace {

// A dialog opened from another that is shown is centred on it, whether the host's window is shown
// or not; one placed by its client without the host's window is centred on the screen.
TEST_F(PlacementTest, ADialogOpenedFromAShownDialogIsCentredOnIt) {
  const KIVRect kParent = {100, 100, 500, 400};
  // 200 by 100 in the middle of a screen of 1280 by 1024: 1080 / 2 = 540 and 924 / 2 = 462.
  const KIVRect kOnScreen = {540, 462, 740, 562};
  const struct {
    const char* what;
    bool host_window_shown;
    Step step;
    bool on_parent;
  } kCases[] = {
      {"sized, host window shown", true, Sizing(200, 100), true},
      {"sized, host window hidden", false, Sizing(200, 100), true},
      {"placed, host window hidden", false, Placing({10, 10, 210, 110}), false},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.what);
    gtk_widget_set_visible(application_.get(), each.host_window_shown);
    Settle();
    const KIVDialogRef parent = conversion_->CreateZELWindow(
        client_, nullptr, 0, kKIVDialogStyle_Floating, nullptr, nullptr, 0, nullptr);
    // The first place of all may be centred on the screen.
    for (int times = 0; times < 2; ++times) dialogs_->SetBoundsRect(parent, &kParent);
    dialogs_->Show(parent, true);
    Settle();
    ASSERT_EQ(BoundsOf(parent), kParent);
    KIVPoint content{};
    // This origin leaves out the frame. The content is 400 by 300, so a dialog of 200 by 100
    // starts (400 - 200) / 2 = 100 across and (300 - 100) / 2 = 100 down from it.
    gdk_window_get_origin(gtk_widget_get_window(WidgetOf(parent)), &content.h, &content.v);
    const KIVRect on_parent = {content.h + 100, content.v + 100, content.h + 300, content.v + 200};
    const ClientProc init([&](KIVDialogRef dialog) { each.step(dialog); });
    const KIVDialogRef dialog = conversion_->CreateZELWindow(
        client_, nullptr, 0, kKIVDialogStyle_Floating, init, nullptr, 0, WidgetOf(parent));
    const KIVRect expected = each.on_parent ? on_parent : kOnScreen;
    EXPECT_EQ(BoundsOf(dialog), expected);
    dialogs_->Show(dialog, true);
    Settle();
    EXPECT_EQ(BoundsOf(dialog), expected);
    dialogs_->Destroy(dialog);
    dialogs_->Destroy(parent);
  }
}

}  // namespace
