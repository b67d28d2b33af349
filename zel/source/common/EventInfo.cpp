#include "zel/source/common/EventInfo.h"

#include <stdexcept>

namespace ZEL {
namespace {

constexpr char kNoImage[] = "Image never set";
constexpr char kNoNativeEvent[] = "Unix event never set";

template <class T>
const T& Payload(const std::optional<T>& payload, const char* complaint) {
  if (!payload) throw std::runtime_error(complaint);
  return *payload;
}

}  // namespace

void* EventInfo::GetUserData() const { return Payload(user_data_, "User data never set"); }

void* EventInfo::GetDrawContext() const { return Payload(draw_context_, "Draw context never set"); }

uint32_t EventInfo::GetImageState() const { return Payload(image_, kNoImage).state; }

NRect EventInfo::GetImageBounds() const { return Payload(image_, kNoImage).bounds; }

void* EventInfo::GetImage() const { return Payload(image_, kNoImage).image; }

void* EventInfo::GetMenuItem() const { return Payload(menu_item_, "Menu item never set"); }

GtkWidget* EventInfo::GetGtkWidget() const { return Payload(native_, kNoNativeEvent).widget; }

GdkEvent* EventInfo::GetGdkEvent() const { return Payload(native_, kNoNativeEvent).event; }

int32_t EventInfo::GetClickCount() const { return Payload(click_count_, "Click count never set"); }

uint32_t EventInfo::GetListEventRowID() const { return Payload(row_id_, "List Row ID never set"); }

uint32_t EventInfo::GetListEventColumnID() const {
  return Payload(column_id_, "List Column ID never set");
}

}  // namespace ZEL
