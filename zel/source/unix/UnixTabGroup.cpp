#include "zel/source/common/TabGroup.h"
#include "zel/source/unix/AutoUTF8String.h"
#include "zel/source/unix/UnixFontRegistry.h"
#include "zel/source/unix/UnixItem.h"
#include "zel/source/unix/UnixUtilities.h"

namespace ZEL {
namespace {

constexpr int kStripPadding = 15;
// How far a page reaches beyond the group on either side.
constexpr int32_t kPageOverhang = 6;
constexpr int kLastPage = -1;

int StripHeightOf(GtkWidget* notebook) {
  const ObjectRef<PangoLayout> line(gtk_widget_create_pango_layout(notebook, nullptr));
  int height = 0;
  pango_layout_get_pixel_size(line.get(), nullptr, &height);
  return height + kStripPadding;
}

// A GtkLayout with a GtkNotebook along its top. The notebook is only the strip: its own pages are
// empty, and the tabs' panes lie below it in the layout.
class UnixTabGroup : public TabGroupImp, public UnixItem {
 public:
  UnixTabGroup(UnixItem* parent, const NRect& bounds)
      : UnixItem(parent),
        strip_(Retain(gtk_notebook_new())),
        strip_height_(StripHeightOf(strip_.get())),
        switch_page_(ConnectSignalAfter(Strip(), "switch-page", &UnixTabGroup::Do_switch_page)) {
    Place(gtk_layout_new(nullptr, nullptr), bounds);
    SetStripWidth(Width(bounds));
    gtk_layout_put(GTK_LAYOUT(Control()), strip_.get(), 0, 0);
    gtk_widget_show(strip_.get());
    ConnectSignal(Strip(), "button-press-event", &UnixTabGroup::Do_button_press_event);
    ConnectSignal(Strip(), "event-after", &UnixTabGroup::Do_event_after);
    ConnectSignalAfter(Strip(), "select-page", &UnixTabGroup::Do_select_page);
    ConnectSignalAfter(Control(), "size-allocate", &UnixTabGroup::Do_size_allocate);
  }

  void SetFont(FontRef font) override { font_ = font; }
  // The layout cannot take the keyboard. The strip can, and its arrow keys switch the tabs.
  void GrabFocus() override { gtk_widget_grab_focus(strip_.get()); }

  void SelectTab(int index) override { gtk_notebook_set_current_page(Strip(), index); }
  int GetTabCount() const override { return gtk_notebook_get_n_pages(Strip()); }

  void SetTabCount(int count) override {
    const SignalBlock silence(switch_page_);
    while (GetTabCount() < count) AppendPage();
    while (GetTabCount() > count) gtk_notebook_remove_page(Strip(), kLastPage);
  }

  void SetTabText(int index, const std::wstring& text) override {
    GtkWidget* page = index >= 0 ? gtk_notebook_get_nth_page(Strip(), index) : nullptr;
    if (!page) return;
    gtk_label_set_text(GTK_LABEL(gtk_notebook_get_tab_label(Strip(), page)),
                       AutoUTF8String(text).c_str());
  }

  void GetTabContent(NRect& content) const override {
    GetRect(Item::kRect_BoundsInParent, content);
    content = Inset(AtOrigin(content), -kPageOverhang, strip_height_);
  }

 private:
  GtkNotebook* Strip() const { return GTK_NOTEBOOK(strip_.get()); }
  TabGroup& Group() const { return *static_cast<TabGroup*>(GetItem()); }

  void SetStripWidth(int32_t width) { RequestSize(strip_.get(), {0, 0, width, strip_height_}); }

  void AppendPage() {
    GtkWidget* page = gtk_label_new("");
    gtk_widget_set_size_request(page, 1, 1);
    gtk_widget_show(page);
    GtkWidget* label = gtk_label_new("");
    ApplyFont(label, font_);
    gtk_notebook_append_page(Strip(), page, label);
  }

  // GTK keeps a pointer to the clicked page while it switches and moves the focus, and a client
  // could remove that page. So the focus moves before GTK sees the press, and the switch is
  // reported after it has finished.
  bool Do_button_press_event(GdkEventButton* press) {
    if (press->button == kPrimaryButton) gtk_widget_grab_focus(strip_.get());
    in_press_ = true;
    return IsDestroyed();
  }

  void Do_event_after(GdkEvent* event) {
    if (IsEventInsideAnother(*event)) return;
    in_press_ = false;
    if (std::exchange(switched_in_press_, false)) Do_switch_page();
  }

  void Do_switch_page() {
    if (in_press_) {
      switched_in_press_ = true;
      return;
    }
    const int page = gtk_notebook_get_current_page(Strip());
    if (page < 0) return;
    Group().SwitchTo(page);
    SendEvent(kEvent_TabSwitched);
  }

  // The focused label was chosen from the keyboard.
  bool Do_select_page() {
    if (Group().AttemptUserValidation()) return true;
    EventInfo info(kEvent_TabSelected, GetEventTarget());
    return DispatchEvent(info) && !info.GetPropagate();
  }

  void Do_size_allocate(GtkAllocation* area) { SetStripWidth(area->width); }

  static constexpr guint kPrimaryButton = 1;

  const ObjectRef<GtkWidget> strip_;
  const int32_t strip_height_;
  const SignalConnection& switch_page_;
  FontRef font_ = kFont_Default;
  bool in_press_ = false;
  bool switched_in_press_ = false;
};

}  // namespace

std::unique_ptr<TabGroupImp> TabGroupImpFactory::Create(Pane& parent, const NRect& bounds) {
  return std::make_unique<UnixTabGroup>(parent.GetPlatformItem(), bounds);
}

}  // namespace ZEL
