// The drawer's justified, shortened and wrapped text.

#include <algorithm>

#include "source/common/drawing/KIVDrawer.h"
#include "source/common/drawing/TextFitter.h"
#include "source/common/runtime/Unicode.h"

namespace {

constexpr int32_t kLeftMargin = 2;
constexpr int32_t kRightMargin = 1;

// All zeros when the rectangles do not overlap.
NRect Intersection(const NRect& a, const NRect& b) {
  const NRect both = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
  return both.left < both.right && both.top < both.bottom ? both : NRect{};
}

int32_t TextLeft(const NRect& rect, int32_t width, KIVDrawer::DTJustify justify) {
  switch (justify) {
    // In a rectangle from 0 to 101, text 30 wide starts at 50 - 15 = 35 when centred, at 101 - 31
    // = 70 when on the right, and at 2 when on the left.
    case KIVDrawer::kJustifyCenter: return WrappingAdd(rect.left, Width(rect) / 2 - width / 2);
    case KIVDrawer::kJustifyRight: return WrappingSub(rect.right, width + kRightMargin);
    default: return WrappingAdd(rect.left, kLeftMargin);
  }
}

// Calls `body` with the fitter for the form in which the text is held.
template <class Body>
auto WithFitter(KIVDrawer& drawer, const KIVUIString& text, int32_t max_width, Body body) {
  // `body` is compiled for both character types, and its two results must have a common type
  // because the conditional expression joins them.
  return text.HaveMultibyteString() ? body(TextFitter<char>(drawer, text, max_width))
                                    : body(TextFitter<char16_t>(drawer, text, max_width));
}

}  // namespace

void KIVDrawer::DrawTextLeft(const KIVUIString& text, const NRect& rect) {
  DoDrawTextJustified(text, rect, kJustifyLeft);
}

void KIVDrawer::DrawTextCentered(const KIVUIString& text, const NRect& rect) {
  DoDrawTextJustified(text, rect, kJustifyCenter);
}

void KIVDrawer::DrawTextRight(const KIVUIString& text, const NRect& rect) {
  DoDrawTextJustified(text, rect, kJustifyRight);
}

void KIVDrawer::DoDrawTextJustified(const KIVUIString& text, const NRect& rect, DTJustify justify) {
  // This is declared before the font changes, so the caller's font is the one restored. The clip
  // below is undone first, as locals are destroyed in reverse order.
  const KIVDrawerContext context(*this);
  if (Unicode::HasUnicode()) SetFontForString(font_, text);
  // Intersecting with the current clip means that a rectangle reaching outside it cannot widen it.
  const DrawerClipRgnContext clip(*this, Intersection(rect, clip_));

  // TruncText leaves its output alone when the text fits or there is no room, so `shown` has to
  // start as the full text.
  KIVUIString shown = text;
  TruncText(text, WrappingSub(Width(rect), kLeftMargin), shown, kTruncEnd);
  KIVFontInfo info;
  GetFontInfo(info);
  const int32_t top =
      WrappingAdd(rect.top, WrappingSub(Height(rect), info.height) / 2 + info.ascent);
  // The width is measured on `shown`, so shortened text is justified by the length actually drawn.
  DrawText(shown, {TextLeft(rect, GetTextWidth(shown), justify), top});
}

bool KIVDrawer::TruncText(const KIVUIString& text, int32_t max_width, KIVUIString& out,
                          TruncPosition position) {
  // With no width to fit into, the result is false and `out` is untouched, just as when the text
  // fits.
  if (max_width <= 0) return false;
  const KIVDrawerContext context(*this);
  // The font is chosen for the string before measuring, so that the width is that of the font the
  // text is drawn in.
  if (Unicode::HasUnicode()) SetFontForString(font_, text);
  if (GetTextWidth(text) <= max_width) return false;
  out = WithFitter(*this, text, max_width, [&](const auto& fitter) {
    return position == kTruncMiddle ? fitter.TruncateTextInMiddle() : fitter.TruncateTextAtEnd();
  });
  return true;
}

void KIVDrawer::DrawTextInABox(const NRect& rect, const KIVUIString& text) {
  KIVFontInfo info;
  GetFontInfo(info);
  // One fitter serves the whole loop, and each FillBufferWithLine call puts the next line into
  // `line` until it returns false.
  WithFitter(*this, text, Width(rect), [&](auto fitter) {
    KIVUIString line;
    // `top` has 64 bits so that adding the height near the end of the 32-bit range cannot
    // overflow, and the test against the bottom keeps it in range for the cast. From 0 to 40 with
    // ascent 10 and height 14, lines go at 10, 24 and 38, and 52 ends the loop before another line
    // is fetched.
    for (int64_t top = int64_t{rect.top} + info.ascent;
         top <= rect.bottom && fitter.FillBufferWithLine(line); top += info.height) {
      DrawText(line, {rect.left, static_cast<int32_t>(top)});
    }
  });
}
