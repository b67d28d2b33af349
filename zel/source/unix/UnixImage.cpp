/*
 * Keeps the states of an image, each with a handle that is either a pixbuf or the client's own
 * data. The format given at construction decides which, and with it whether references are
 * counted. Drawing looks up the state and then paints the pixbuf or sends an event that asks the
 * client to draw.
 */
#include "zel/source/unix/UnixImage.h"

#include <algorithm>
#include <stdexcept>

#include "zel/source/unix/UnixUtilities.h"

namespace ZEL {
namespace {

constexpr int kWholePixbuf = -1;

// As much of an image's side as fits into `room`.
int32_t Fit(uint32_t side, int32_t room) { return std::min<int64_t>(side, room); }

}  // namespace

UnixImage::UnixImage(uint32_t format, uint32_t width, uint32_t height, uint32_t bit_depth)
    : ImageImp(format, width, height, bit_depth) {
  // The other methods treat a handle as a pixbuf or as client data, so a format that is neither is
  // refused at once.
  if (format != kImageFormat_ClientDrawn && !HoldsPixbufs()) {
    throw std::runtime_error("Attempt to create Image object of unsupported Image format");
  }
  util_SetLastLabel(nullptr);
}

// Deleting the states one by one gives back the references held on their pixbufs.
UnixImage::~UnixImage() {
  while (!states_.empty()) UnixImage::DeleteImageState(states_.begin()->first);
}

bool UnixImage::HoldsPixbufs() const {
  return format_ == kImageFormat_Pixbuf || format_ == kImageFormat_AlternatePixbuf;
}

void UnixImage::AddImageState(uint32_t state, void* handle) {
  // Ours may be the only reference to a pixbuf that is being added again.
  if (handle && HoldsPixbufs()) g_object_ref(handle);
  // A state that exists already is replaced. If the same pixbuf is added again, its count goes
  // from 1 to 2 and back to 1 without touching 0.
  DeleteImageState(state);
  states_[state] = handle;
}

void UnixImage::DeleteImageState(uint32_t state) {
  const auto entry = states_.extract(state);
  // An unknown state yields an empty node and is ignored. A state may have a null handle, which
  // has no reference to give back.
  if (entry && entry.mapped() && HoldsPixbufs()) g_object_unref(entry.mapped());
}

void UnixImage::DrawImageState(uint32_t state, void* draw_context, const NRect& bounds) {
  const auto found = states_.find(state);
  if (found == states_.end()) return;
  const auto& context = *static_cast<const UnixImageDrawContext*>(draw_context);
  void* handle = found->second;
  if (!HoldsPixbufs()) {
    AskClientToDraw(state, handle, context.widget, bounds);
  } else if (handle) {
    gdk_draw_pixbuf(context.drawable, context.gc, GDK_PIXBUF(handle), 0, 0, 0, 0, kWholePixbuf,
                    kWholePixbuf, GDK_RGB_DITHER_NONE, 0, 0);
  }
}

void UnixImage::AskClientToDraw(uint32_t state, void* handle, GtkWidget* widget,
                                const NRect& bounds) {
  g_object_set_data(G_OBJECT(widget), "width", GINT_TO_POINTER(width_));
  g_object_set_data(G_OBJECT(widget), "height", GINT_TO_POINTER(height_));
  // The place counts from the corner of the bounds. An image of 16 by 16 in bounds of 40 by 10
  // gets 16 by 10 at 12, 0.
  const int32_t width = Fit(width_, Width(bounds));
  const int32_t height = Fit(height_, Height(bounds));
  const NRect place =
      RectAt((Width(bounds) - width) / 2, (Height(bounds) - height) / 2, width, height);

  EventInfo info(kEvent_DrawImageState, nullptr);
  info.SetDrawContext(widget);
  info.SetImage(state, place, handle);
  DispatchEvent(info);
}

std::unique_ptr<ImageImp> ImageImpFactory::Create(uint32_t format, uint32_t width, uint32_t height,
                                                  uint32_t bit_depth) {
  return std::make_unique<UnixImage>(format, width, height, bit_depth);
}

}  // namespace ZEL
