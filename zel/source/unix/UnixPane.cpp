#include "zel/source/common/Pane.h"
#include "zel/source/unix/UnixItem.h"
#include "zel/source/unix/UnixUtilities.h"

namespace ZEL {
namespace {

// Marks the layout of a root pane.
constexpr char kRootPaneKey[] = "kiv-root-pane";

// Makes room in a container that holds only one child, without destroying the child.
void Vacate(GtkBin* bin) {
  GtkWidget* occupant = gtk_bin_get_child(bin);
  if (!occupant) return;
  // A pane keeps its own widget. Any other passes to the host, with the container's reference.
  if (!g_object_get_data(G_OBJECT(occupant), kRootPaneKey)) g_object_ref(occupant);
  gtk_container_remove(GTK_CONTAINER(bin), occupant);
}

// A GtkLayout, which puts its children where they ask to be.
class UnixPane : public UnixItem {
 public:
  UnixPane(GtkWidget* host, const NRect& bounds) : UnixItem(nullptr) {
    RegisterItem(gtk_layout_new(nullptr, nullptr), bounds);
    g_object_set_data(G_OBJECT(Control()), kRootPaneKey, GINT_TO_POINTER(true));
    RequestSize(Control(), bounds);
    if (GTK_IS_BIN(host)) Vacate(GTK_BIN(host));
    AddToContainer(host, Control(), {bounds.left, bounds.top});
    util_SetLastLabel(nullptr);
  }

  UnixPane(UnixItem* parent, const NRect& bounds) : UnixItem(parent) {
    PlaceInContainer(gtk_layout_new(nullptr, nullptr), bounds);
  }

  bool CanFocus() const override { return false; }

  Status SetItemVisibility(bool visible) override {
    // Lets the window shrink or grow to its content.
    if (GtkWidget* window = gtk_widget_get_ancestor(Control(), GTK_TYPE_WINDOW)) {
      gtk_widget_set_size_request(window, -1, -1);
    }
    return UnixItem::SetItemVisibility(visible);
  }
};

}  // namespace

std::unique_ptr<PaneImp> PaneImpFactory::CreateInPlatformWindow(GtkWidget* host,
                                                                const NRect& bounds) {
  return std::make_unique<UnixPane>(host, bounds);
}

std::unique_ptr<PaneImp> PaneImpFactory::CreateInItem(Item& parent, const NRect& bounds) {
  return std::make_unique<UnixPane>(parent.GetChildContainer(), bounds);
}

}  // namespace ZEL
