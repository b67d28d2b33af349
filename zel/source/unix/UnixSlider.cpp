#include "framework/Shell.h"
#include "util/Saturate.h"
#include "zel/source/common/Slider.h"
#include "zel/source/unix/FocusGuard.h"
#include "zel/source/unix/UnixItem.h"

namespace ZEL {
namespace {

constexpr int kStepsInAPage = 10;
constexpr int kThumbLength = 9;

// A default that a theme can override has to be a style property, which belongs to a whole class.
// Only the class of the first slider gets it.
void ShortenThumbOnce(GtkWidget* scale) {
  static bool sInstalled = false;
  if (std::exchange(sInstalled, true)) return;
  gtk_widget_class_install_style_property(
      GTK_WIDGET_GET_CLASS(scale),
      g_param_spec_int("slider_length", "Slider Length", "Length of scale's slider", 0, G_MAXINT,
                       kThumbLength, G_PARAM_READABLE));
}

// A GtkScale that draws no value.
class UnixSlider : public SliderImp, public UnixItem {
 public:
  UnixSlider(UnixItem* parent, const NRect& bounds, int32_t value, int32_t minimum, int32_t maximum,
             uint16_t ticks)
      : UnixItem(parent), minimum_(minimum), maximum_(maximum), ticks_(ticks), value_(value) {
    const auto make_scale =
        Width(bounds) < Height(bounds) ? gtk_vscale_new_with_range : gtk_hscale_new_with_range;
    Place(HasRange() ? make_scale(minimum, maximum, Step()) : make_scale(0, 1, 1), bounds);
    gtk_scale_set_draw_value(GTK_SCALE(Control()), false);
    gtk_range_set_value(Range(), value);
    value_changed_ = &ConnectSignal(Control(), "value-changed", &UnixSlider::Do_value_changed);
    ConnectSignal(Control(), "button-press-event", &UnixSlider::Do_button_down);
    ConnectSignal(Control(), "button-release-event", &UnixSlider::Do_button_up);
    ShortenThumbOnce(Control());
  }

  void SetValue(int32_t value) override {
    value_ = value;
    MoveThumbSilently();
  }
  void SetMinimum(int32_t minimum) override { SetLimits(minimum, maximum_); }
  void SetMaximum(int32_t maximum) override { SetLimits(minimum_, maximum); }

  int32_t GetValue() const override { return Util::Saturate<int32_t>(value_); }
  int32_t GetMinimum() const override { return minimum_; }
  int32_t GetMaximum() const override { return maximum_; }

 private:
  GtkRange* Range() const { return GTK_RANGE(Control()); }

  // GTK refuses anything else, and the scale then keeps the range that it had.
  bool HasRange() const { return minimum_ < maximum_; }
  // A destroyed scale has no adjustment.
  bool HasScale() const { return Range()->adjustment; }

  double Step() const { return ticks_ ? (static_cast<double>(maximum_) - minimum_) / ticks_ : 1; }

  void MoveThumbSilently() {
    const SignalBlock silence(*value_changed_);
    if (HasScale()) gtk_range_set_value(Range(), value_);
  }

  void SetLimits(int32_t minimum, int32_t maximum) {
    const InUse keep(GetItem());
    const bool had_range = HasRange();
    minimum_ = minimum;
    maximum_ = maximum;
    if (!HasRange() || !HasScale()) return;

    // Without a range the thumb could not follow the value.
    const double wanted = had_range ? gtk_range_get_value(Range()) : value_;
    {
      const SignalBlock silence(*value_changed_);
      gtk_range_set_range(Range(), minimum_, maximum_);
      gtk_range_set_increments(Range(), Step(), kStepsInAPage * Step());
      gtk_range_set_value(Range(), wanted);
    }
    if (gtk_range_get_value(Range()) == wanted) return;
    value_ = gtk_range_get_value(Range());
    Trellis::CatchAndDrop([this] { SendEvent(kEvent_ValueChanging); });
  }

  // GTK goes on using the adjustment, which a destroyed scale no longer has.
  void Do_value_changed() {
    value_ = gtk_range_get_value(Range());
    PostEvent(kEvent_ValueChanging);
  }

  bool Do_button_down() { return !FocusBeforeClick(Control()); }

  bool Do_button_up() {
    value_ = gtk_range_get_value(Range());
    SendEvent(kEvent_Commit);
    return IsDestroyed();
  }

  int32_t minimum_;
  int32_t maximum_;
  const uint16_t ticks_;
  double value_;
  const SignalConnection* value_changed_ = nullptr;
};

}  // namespace

std::unique_ptr<SliderImp> SliderImpFactory::Create(Pane& parent, const NRect& bounds,
                                                    int32_t value, int32_t minimum, int32_t maximum,
                                                    uint16_t tick_count, SliderControlOrientation) {
  return std::make_unique<UnixSlider>(parent.GetPlatformItem(), bounds, value, minimum, maximum,
                                      tick_count);
}

}  // namespace ZEL
