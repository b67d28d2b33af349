#pragma once

#include <cstdint>

#include "util/Geometry.h"

// The core only passes these through.
using GtkWidget = struct _GtkWidget;
using GdkEvent = union _GdkEvent;

// Each channel has its 8-bit intensity in the high byte.
struct ZELRGBColor {
  uint16_t red;
  uint16_t green;
  uint16_t blue;

  bool operator==(const ZELRGBColor&) const = default;
};

namespace ZEL {

// The outcome of showing, hiding, enabling, disabling or focusing.
enum Status : int32_t {
  kStatus_Done = 0,
  kStatus_ValidationFailed = 1,  // The focused item did not accept what the user typed.
  kStatus_Refused = 2,           // The item cannot take the focus, or the control said no.
};

// A font, as FontRegistry hands it out.
using FontRef = int32_t;
constexpr FontRef kFont_Default = 0;

using AccessibilityKind = uint32_t;

// A rectangle of the same size with its top-left corner at (0, 0).
constexpr NRect AtOrigin(const NRect& rect) { return RectAt(0, 0, Width(rect), Height(rect)); }

}  // namespace ZEL
