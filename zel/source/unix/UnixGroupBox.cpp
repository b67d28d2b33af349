#include "zel/source/common/GroupBox.h"
#include "zel/source/unix/AutoUTF8String.h"
#include "zel/source/unix/UnixFontRegistry.h"
#include "zel/source/unix/UnixItem.h"

namespace ZEL {
namespace {

constexpr int kLeastWidthForTitle = 16;

// A GtkFrame, whose child is the inner pane's layout.
class UnixGroupBox : public GroupBoxImp, public UnixItem {
 public:
  UnixGroupBox(UnixItem* parent, const NRect& bounds, const std::wstring& title)
      : UnixItem(parent) {
    Place(gtk_frame_new(AutoUTF8String(title).c_str()), bounds);
    ShowTitleIfItFits();
    ConnectSignal(Control(), "notify::width-request", &UnixGroupBox::ShowTitleIfItFits);
  }

  bool CanFocus() const override { return false; }

  // The ID is not examined, and "&" marks no mnemonic.
  void SetText(const ID&, const std::wstring& text) override {
    gtk_frame_set_label(Frame(), AutoUTF8String(text).c_str());
    // GTK has made a new label widget.
    SetFont(font_);
    ShowTitleIfItFits();
  }

  void GetText(const ID&, std::wstring& text) const override {
    text = TextFromUTF8(gtk_frame_get_label(Frame()));
  }

  void SetFont(FontRef font) override {
    font_ = font;
    UnixItem::SetFont(font);
    ApplyFont(gtk_frame_get_label_widget(Frame()), font);
  }

  int32_t MeasureTitleArea() const override {
    const OwnedWidget frame = OwnWidget(gtk_frame_new(""));
    GtkRequisition size{};
    gtk_widget_size_request(frame.get(), &size);
    return size.height;
  }

 private:
  GtkFrame* Frame() const { return GTK_FRAME(Control()); }

  // In a frame that is narrower than its own edges, GTK would give the title a negative width.
  void ShowTitleIfItFits() {
    GtkWidget* title = gtk_frame_get_label_widget(Frame());
    if (!title) return;
    gint width = 0;
    gtk_widget_get_size_request(Control(), &width, nullptr);
    gtk_widget_set_visible(title, width >= kLeastWidthForTitle);
  }

  FontRef font_ = kFont_Default;
};

}  // namespace

std::unique_ptr<GroupBoxImp> GroupBoxImpFactory::Create(Pane& parent, const NRect& bounds,
                                                        const std::wstring& title) {
  return std::make_unique<UnixGroupBox>(parent.GetPlatformItem(), bounds, title);
}

}  // namespace ZEL
