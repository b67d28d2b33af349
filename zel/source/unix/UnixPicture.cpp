#include "zel/source/common/Picture.h"
#include "zel/source/common/ScopedFlag.h"
#include "zel/source/unix/UnixImage.h"
#include "zel/source/unix/UnixItem.h"
#include "zel/source/unix/UnixUtilities.h"
#include "zel/source/unix/UnixWindow.h"

namespace ZEL {
namespace {

constexpr int kFocusRingInset = 2;

// Draws the current state of the image list on a drawing area.
class UnixPicture : public virtual PictureImp, public UnixItem {
 public:
  void SetCurrentImageState(uint32_t state) override { ShowState(state); }
  void RefreshControl() override { gtk_widget_queue_draw(Control()); }

 protected:
  using UnixItem::UnixItem;

  GtkWidget* NewCanvas() {
    GtkWidget* canvas = gtk_drawing_area_new();
    // Clients draw straight onto its window.
    gtk_widget_set_double_buffered(canvas, false);
    ConnectSignal(canvas, "expose-event", &UnixPicture::ExposeEventHandler);
    return canvas;
  }

  void ShowState(uint32_t state) {
    current_state_ = state;
    RefreshControl();
  }

 private:
  void Release() override { image_list_.reset(); }

  bool ExposeEventHandler(GdkEventExpose*, GtkWidget* canvas) {
    if (!image_list_) return true;
    uint32_t state = IsEnabled() ? current_state_ : kImageState_Disabled;
    if (!image_list_->DoesImageStateExist(state)) state = kImageState_Normal;

    // GTK clears only double-buffered widgets. The last picture would show through this one.
    gdk_window_clear(canvas->window);
    const ObjectRef<GdkGC> gc(gdk_gc_new(canvas->window));
    UnixImageDrawContext context{canvas, canvas->window, gc.get()};
    image_list_->DrawImageState(state, &context,
                                {0, 0, canvas->allocation.width, canvas->allocation.height});
    return true;
  }
};

class UnixPictureStatic : public UnixPicture {
 public:
  UnixPictureStatic(UnixItem* parent, const NRect& bounds) : UnixPicture(parent) {
    Place(NewCanvas(), bounds);
  }

  bool CanFocus() const override { return false; }
};

// A GtkButton around the drawing area. It is held down for as long as it shows a selected state.
class UnixPicturePushButton : public UnixPicture, public PicturePushButtonImp {
 public:
  UnixPicturePushButton(UnixItem* parent, const NRect& bounds) : UnixPicture(parent) {
    GtkWidget* button = gtk_button_new();
    GtkWidget* canvas = NewCanvas();
    RequestSize(canvas, bounds);
    gtk_container_add(GTK_CONTAINER(button), canvas);
    Place(button, bounds);
    ConnectSignal(button, "pressed", &UnixPicturePushButton::Do_pressed);
    ConnectSignal(button, "released", &UnixPicturePushButton::Do_released);
    clicked_ = &ConnectSignal(button, "clicked", &UnixPicturePushButton::Do_clicked);
    ConnectSignal(button, "enter", &UnixPicturePushButton::Do_enter);
    ConnectSignal(button, "leave", &UnixPicturePushButton::Do_leave);
    ConnectSignalAfter(button, "expose-event", &UnixPicturePushButton::Do_expose);
  }

  void SetCurrentImageState(uint32_t state) override {
    const InUse keep(GetItem());
    // Moving the button sends an event, whose handler may well set the state again.
    if (!moving_ && !IsDestroyed()) {
      Move(state == kImageState_Selected || state == kImageState_SelectedRollover);
    }
    ShowState(state);
  }

 private:
  PicturePushButton& Button() const { return *static_cast<PicturePushButton*>(GetItem()); }
  bool StaysSelected() const { return Button().GetButtonOperationMode() == kButtonMode_Radio; }

  void Move(bool down) {
    const ScopedFlag moving(moving_);
    // GTK takes any release with the pointer inside for a click.
    const SignalBlock not_a_click(*clicked_);
    (down ? gtk_button_pressed : gtk_button_released)(GTK_BUTTON(Control()));
  }

  void Do_pressed() override {
    ShowState(kImageState_Selected);
    UnixItem::Do_pressed();
  }

  void Do_released() override {
    ShowState(StaysSelected() ? current_state_ : kImageState_Normal);
    UnixItem::Do_released();
  }

  void Do_clicked() override {
    UnixWindow::ActivateWindowOf(Control());
    // A group selects its member when it hears of the click.
    if (StaysSelected() && !Button().GetRadioButtonGroup()) Button().SetSelected(true);
    UnixItem::Do_clicked();
  }

  bool Do_expose(GdkEventExpose* expose) {
    if (gtk_widget_has_focus(Control())) DrawFocusRing(*expose, kFocusRingInset);
    return false;
  }

  const SignalConnection* clicked_ = nullptr;
  bool moving_ = false;
};

}  // namespace

std::unique_ptr<PictureStaticImp> PictureStaticImpFactory::Create(Pane& parent,
                                                                  const NRect& bounds) {
  return std::make_unique<UnixPictureStatic>(parent.GetPlatformItem(), bounds);
}

std::unique_ptr<PicturePushButtonImp> PicturePushButtonImpFactory::Create(Pane& parent,
                                                                          const NRect& bounds) {
  return std::make_unique<UnixPicturePushButton>(parent.GetPlatformItem(), bounds);
}

}  // namespace ZEL
