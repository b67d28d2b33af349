// How an entry reaches the drawer, and the steps of the default look that both kinds take.

#include "source/common/drawing/KIVIcon.h"
#include "source/common/items/KIVItem.h"
#include "source/common/lists/KIVRowList.h"
#include "source/common/lists/ListArithmetic.h"
#include "source/common/runtime/PluginContexts.h"

namespace {

// The recolour styles of a picture made for the row's state, and of the normal picture where it
// stands in for a missing one.
constexpr KIVRecolorStyle kRecolor_OwnPicture = 2;
constexpr KIVRecolorStyle kRecolor_AsSelected = 1;
constexpr KIVRecolorStyle kRecolor_AsDisabled = 3;

// Borrows an image's drawer, which a client may destroy meanwhile, as it may the image.
class ImageDrawer : Trellis::NoCopy {
 public:
  explicit ImageDrawer(KIVImage& image) : image_(&image), drawer_(image.BeginKIVDrawer()) {}
  ~ImageDrawer() { image_->EndKIVDrawer(); }

  KIVDrawer& get() const { return Trellis::Required(drawer_.get()); }

 private:
  const ZEL::Held<KIVImage> image_;
  const ZEL::Held<KIVDrawer> drawer_;
};

}  // namespace

void KIVRow::DoDraw(KIVDrawer& drawer) {
  if (!IsListed()) return;
  const ZEL::InUse keep(this);
  const ZEL::InUse keep_drawer(drawer);
  if (list_->HasStyle(kKIVListStyle_Offscreen)) return DrawThroughImage(drawer);
  DrawInto(drawer);
}

void KIVRow::DrawThroughImage(KIVDrawer& drawer) {
  const NPoint size = SizeOf(BoundsOf(drawer));
  const ZEL::Held<KIVImage> image = list_->GetImage();
  if (!image || size != NPoint{image->GetWidth(), image->GetHeight()}) {
    list_->SetImage(KIVImage::CreateImage(size.h, size.v));
    return DrawInto(drawer);
  }
  {
    const ImageDrawer lent(*image);
    KIVDrawer& offscreen = lent.get();
    const NRect bounds = BoundsOf(offscreen);
    offscreen.ClearRect(bounds);
    if (list_->HasStyle(kKIVListStyle_NoFrame))
      offscreen.DrawRect(MoveEdges(bounds, {-1, -1, 0, 0}));
    DrawInto(offscreen);
  }
  if (!image->IsDestroyed()) drawer.DrawKIVImage(image.get(), {0, 0});
}

void KIVRow::DrawInto(KIVDrawer& drawer) {
  const KIVSpace::DrawProc proc = GetDrawProc();
  if (!proc) return Draw(drawer);
  const AppContext context(GetPluginRef());
  proc(adapter_, drawer.GetAPIRef());
}

NRect KIVRow::BoundsOf(const KIVDrawer& drawer) {
  NRect bounds = {};
  drawer.GetBoundsRect(bounds);
  return bounds;
}

void KIVRow::Fill(KIVDrawer& drawer, KIVColor color, const NRect& rect) {
  drawer.SetKIVColor(color);
  drawer.FillRect(rect);
}

void KIVRow::Frame(KIVDrawer& drawer, KIVColor color, const NRect& rect) {
  drawer.SetKIVColor(color);
  drawer.DrawRect(rect);
}

bool KIVRow::IsItemEnabled() { return !GetItem() || GetItem()->IsEnabled(); }

bool KIVRow::DrawPicture(KIVDrawer& drawer, int32_t left, const NRect& row, NRect& text_area) {
  constexpr int32_t kGap = 2;
  const PictureKind kind = !IsUsable() ? kPicture_Disabled
                           : selected_ ? kPicture_Selected
                                       : kPicture_Normal;
  KIVIcon* picture = LoadPicture(kind);
  KIVRecolorStyle style = kRecolor_OwnPicture;
  if (!picture && kind != kPicture_Normal) {
    picture = LoadPicture(kPicture_Normal);
    style = kind == kPicture_Selected ? kRecolor_AsSelected : kRecolor_AsDisabled;
  }
  if (!picture) return false;

  const NRect square = MoveEdges({left, row.top, left, row.bottom}, {kGap, 1, Height(row), -1});
  drawer.DrawIconCentered(picture, square, style);
  if (Meet(text_area, square)) text_area.left = Plus(square.right, kGap);
  return true;
}

KIVColor KIVRow::DefaultTextColor() {
  if (!IsItemEnabled() || !IsUsable()) return kKIVColor_Disabled;
  return selected_ ? kKIVColor_HighlightText : kKIVColor_Text;
}

void KIVRow::UseBoldFont(KIVDrawer& drawer) {
  const bool small = drawer.GetFont() == kKIVFont_Small;
  drawer.SetFontForString(small ? kKIVFont_SmallBold : kKIVFont_LargeBold, text_);
}

void KIVRow::DrawText(KIVDrawer& drawer, const NRect& text_area) {
  drawer.DrawTextLeft(text_, text_area);
  // The bounds are the row's; the clip is still the rectangle that the drawer was created with.
  const int32_t room = Minus(Width(drawer.GetClipRect()), text_area.left);
  text_truncated_ = drawer.GetTextWidth(text_) >= room;
}

void KIVRow::DrawSeparator(KIVDrawer& drawer, const NRect& row) {
  const int32_t middle = Plus(row.top, Height(row) / 2);
  Frame(drawer, kKIVColor_Disabled, {row.left, middle, row.right, Plus(middle, 1)});
}
