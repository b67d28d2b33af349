/*
 * Finds widgets by walking GTK's container tree, and reads colours by copying part of the screen
 * into a pixbuf. A search gathers a flat list, parents before their children, then filters it by
 * type and, for labels and buttons, by what ShownText reports. The colour functions all go through
 * Capture, which settles first so that pending drawing is finished. Returned widgets carry no
 * reference, so a pointer is good only while its widget exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tests/support/Gui.h"
#include "tests/support/PrivateDisplay.h"

namespace {

using Picture = std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)>;

std::vector<GtkWidget*> AllWindows() {
  std::vector<GtkWidget*> windows;
  GList* list = gtk_window_list_toplevels();
  for (GList* node = list; node; node = node->next) windows.push_back(GTK_WIDGET(node->data));
  g_list_free(list);
  return windows;
}

// Has the signature of a GtkCallback so that it can pass itself on. gtk_container_forall also
// visits internal children, which gtk_container_foreach would skip.
void AppendTree(GtkWidget* widget, gpointer widgets) {
  static_cast<std::vector<GtkWidget*>*>(widgets)->push_back(widget);
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), AppendTree, widgets);
}

GtkWidget* FirstShowing(const std::vector<GtkWidget*>& widgets, const std::string& text) {
  for (GtkWidget* widget : widgets) {
    if (ShownText(widget) == text) return widget;
  }
  return nullptr;
}

std::string TextOfView(GtkTextView* view) {
  char* contents = nullptr;
  g_object_get(gtk_text_view_get_buffer(view), "text", &contents, nullptr);
  const std::string text = contents;
  g_free(contents);
  return text;
}

Picture Capture(ScreenPoint corner, int width, int height) {
  Settle();
  return {gdk_pixbuf_get_from_drawable(nullptr, gdk_get_default_root_window(), nullptr, corner.x,
                                       corner.y, 0, 0, width, height),
          g_object_unref};
}

// Rows may be padded, so the stride is used rather than width times channels: five RGB pixels take
// 15 bytes in a row of 16. Bytes FF 80 00 give 0xFF8000.
uint32_t ColorAt(const Picture& picture, int x, int y) {
  const guchar* pixel = gdk_pixbuf_get_pixels(picture.get()) +
                        y * gdk_pixbuf_get_rowstride(picture.get()) +
                        x * gdk_pixbuf_get_n_channels(picture.get());
  return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

}  // namespace

std::vector<GtkWidget*> FindWidgets(GtkWidget* root, GType type) {
  std::vector<GtkWidget*> widgets;
  if (root) {
    AppendTree(root, &widgets);
  } else {
    // Only the window itself is tested for visibility; hidden widgets inside a visible window are
    // still found.
    for (GtkWidget* window : AllWindows()) {
      if (gtk_widget_get_visible(window)) AppendTree(window, &widgets);
    }
  }
  // Derived types pass as well, so a search for GTK_TYPE_BUTTON also finds toggle and check
  // buttons.
  std::erase_if(widgets,
                [&](GtkWidget* widget) { return !G_TYPE_CHECK_INSTANCE_TYPE(widget, type); });
  return widgets;
}

GtkWidget* FindWidget(GtkWidget* root, GType type, size_t index) {
  const std::vector<GtkWidget*> widgets = FindWidgets(root, type);
  return index < widgets.size() ? widgets[index] : nullptr;
}

GtkWidget* FindLabel(GtkWidget* root, const std::string& text) {
  return FirstShowing(FindWidgets(root, GTK_TYPE_LABEL), text);
}

GtkWidget* FindButton(GtkWidget* root, const std::string& text) {
  return FirstShowing(FindWidgets(root, GTK_TYPE_BUTTON), text);
}

GtkWidget* FindWindow(const std::string& title) { return FirstShowing(AllWindows(), title); }

std::string ShownText(GtkWidget* widget) {
  if (!widget) return "(no widget)";
  if (GTK_IS_LABEL(widget)) return gtk_label_get_text(GTK_LABEL(widget));
  if (GTK_IS_ENTRY(widget)) return gtk_entry_get_text(GTK_ENTRY(widget));
  if (GTK_IS_TEXT_VIEW(widget)) return TextOfView(GTK_TEXT_VIEW(widget));
  // Must come before the search for a label below, which would give the first label inside the
  // window instead of its title.
  if (GTK_IS_WINDOW(widget)) {
    const char* title = gtk_window_get_title(GTK_WINDOW(widget));
    return title ? title : "";
  }
  GtkWidget* label = GTK_IS_FRAME(widget) ? gtk_frame_get_label_widget(GTK_FRAME(widget))
                                          : FindWidget(widget, GTK_TYPE_LABEL);
  return label ? ShownText(label) : "";
}

uint32_t PixelAt(ScreenPoint at) { return ColorAt(Capture(at, 1, 1), 0, 0); }

int CountPixels(GtkWidget* widget, uint32_t color) {
  int count = 0;
  for (const std::string& row : PixelMap(widget, color)) count += std::ranges::count(row, '#');
  return count;
}

std::vector<std::string> PixelMap(GtkWidget* widget, uint32_t color) {
  // For a null or unmapped widget PointIn records the test failure; null must then leave early, as
  // there is no allocation to read.
  const ScreenPoint corner = PointIn(widget, 0, 0);
  if (!widget) return {};
  const GtkAllocation area = widget->allocation;
  const Picture picture = Capture(corner, area.width, area.height);
  std::vector<std::string> rows(area.height, std::string(area.width, '.'));
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      if (ColorAt(picture, x, y) == color) rows[y][x] = '#';
    }
  }
  return rows;
}

void SaveScreenshot(const std::string& path) {
  const Picture screen = Capture({}, PrivateDisplay::kWidth, PrivateDisplay::kHeight);
  EXPECT_TRUE(gdk_pixbuf_save(screen.get(), path.c_str(), "png", nullptr, nullptr)) << path;
}
