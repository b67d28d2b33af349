/*
 * Lets a plugin draw through a KIVDrawer by way of C functions that take a drawer ref. A small set
 * of templates, one for each argument shape, is instantiated with a pointer to a drawer method,
 * and that makes most of the slots; the remaining ones are written by hand. A call resolves the
 * ref, turns pointers into references or strings, and runs the method inside Swallow or ValueOr,
 * so a failed drawing call is silent and a failed query gives an empty value. Narrow and wide text
 * slots share the same bodies, as do plain and recolored icons and pictures.
 */
#include "framework/SuiteProvider.h"
#include "kiv/legacy/KIVDrawerSuite.h"
#include "source/common/drawing/KIVDrawer.h"
#include "source/common/drawing/KIVIcon.h"
#include "source/common/drawing/KIVImage.h"
#include "source/common/runtime/KIVUIString.h"
#include "source/common/suites/SuiteShell.h"

namespace KIVSpace {
namespace {

// Call this inside the guarded lambda, as the procedures below do, so that if the conversion
// throws, the exception is handled there and doesn't reach the plugin.
KIVDrawer& Drawer(KIVDrawerRef drawer) { return ReferenceFromAPIRef<KIVDrawer>(drawer); }

// Builds the string that the drawer's text methods take, for whichever character type the slot
// uses. The pointer goes through NonNull before the string reads from it.
template <class Char>
KIVUIString Text(const Char* text) {
  return KIVUIString(NonNull(text));
}

// Most procedures only pass their arguments to the drawer's operation of the same name. There is
// one template for each shape of them; `Char` is deduced from the slot that it fills.
class KIVDrawerSuiteImp {
 public:
  // Operation is fixed at compile time, so each slot gets a plain function of its own with no
  // state. A failure gives the value made from empty braces, such as 0 for a number or null for a
  // pointer.
  template <auto Operation>
  static auto Get(KIVDrawerRef drawer) {
    return ValueOr({}, [&] { return (Drawer(drawer).*Operation)(); });
  }

  // Fits the setters that take a single number. The code isn't range-checked here, so the drawer's
  // method has to cope with an unknown one.
  template <auto Operation>
  static void WithCode(KIVDrawerRef drawer, int32_t code) {
    Swallow([&] { (Drawer(drawer).*Operation)(code); });
  }

  // Record may be deduced as const or not. That lets the same template serve setters and drawing
  // calls, which read the record, and GetFontInfo, which fills it in.
  template <auto Operation, class Record>
  static void WithRecord(KIVDrawerRef drawer, Record* record) {
    Swallow([&] { (Drawer(drawer).*Operation)(Required(record)); });
  }

  // The points must be given even when the count is 0, and the count is passed on as it came.
  template <auto Operation>
  static void WithPolygon(KIVDrawerRef drawer, const KIVPoint* points, int32_t count) {
    Swallow([&] { (Drawer(drawer).*Operation)(NonNull(points), count); });
  }

  // The drawer is resolved before the arguments are evaluated, but the text and the place are
  // checked in no fixed order.
  template <auto Operation, class Char, class Place>
  static void WithText(KIVDrawerRef drawer, const Char* text, const Place* place) {
    Swallow([&] { (Drawer(drawer).*Operation)(Text(text), Required(place)); });
  }

  // The method wants a pointer, so the address of the resolved image is passed. That address is
  // never null, because it is taken from a reference.
  template <auto Operation, class Place>
  static void WithImage(KIVDrawerRef drawer, KIVImageRef image, const Place* place) {
    Swallow([&] {
      (Drawer(drawer).*Operation)(&ReferenceFromAPIRef<KIVImage>(image), Required(place));
    });
  }

  template <auto Operation, class Place>
  static void WithIcon(KIVDrawerRef drawer, KIVIconRef icon, const Place* place,
                       KIVRecolorStyle style) {
    Swallow([&] {
      (Drawer(drawer).*Operation)(&ReferenceFromAPIRef<KIVIcon>(icon), Required(place), style);
    });
  }

  // The overload for slots without a style. The table writes WithIcon for both kinds, and the type
  // of the slot picks the overload: DrawIcon gets this one and DrawRecoloredIcon the one above,
  // though both end in KIVDrawer::DrawIcon.
  template <auto Operation, class Place>
  static void WithIcon(KIVDrawerRef drawer, KIVIconRef icon, const Place* place) {
    WithIcon<Operation>(drawer, icon, place, kKIVRecolor_None);
  }

  template <auto Operation, class Place>
  static void WithResource(KIVDrawerRef drawer, WRPlugin* plugin, int32_t id, const Place* place,
                           KIVRecolorStyle style) {
    // The slot has no string argument, so the method's third parameter is filled in here. The
    // plugin is passed on unchecked.
    Swallow([&] { (Drawer(drawer).*Operation)(plugin, id, "", Required(place), style); });
  }

  template <auto Operation, class Place>
  static void WithResource(KIVDrawerRef drawer, WRPlugin* plugin, int32_t id, const Place* place) {
    WithResource<Operation>(drawer, plugin, id, place, kKIVRecolor_None);
  }

  // For methods that return their result, where FillOut is for those that write it through an
  // argument. The method runs before the record is looked at, so if it throws, the caller's record
  // keeps its contents.
  template <auto Operation, class Record>
  static void CopyOut(KIVDrawerRef drawer, Record* record) {
    Swallow([&] { Required(record) = (Drawer(drawer).*Operation)(); });
  }

  template <auto Operation>
  static void FillOut(KIVDrawerRef drawer, KIVRect* rect) {
    Swallow([&] {
      // Resolving the drawer in a statement of its own keeps the rect untouched if the ref can't
      // be resolved. Once the rect is cleared, a failure leaves it cleared instead of holding
      // stale values.
      KIVDrawer& target = Drawer(drawer);
      (target.*Operation)(Cleared(rect));
    });
  }

  static KIVDrawerRef Create(GtkWidget* widget, const KIVRect* bounds, KIVFont font,
                             KIVBoolean flag) {
    return ValueOr(nullptr, [&] {
      // release() ends the smart pointer's ownership, so the drawer outlives this call and the ref
      // in the caller's hands stays good until it is given to Destroy. Without it the drawer would
      // be gone on return. The bounds are required, and a nonzero flag counts as true.
      return KIVDrawer::Create(widget, Required(bounds), font, flag != 0).release()->GetAPIRef();
    });
  }

  static KIVDrawerRef Create_V4(GtkWidget* widget, const KIVRect* bounds, KIVFont font) {
    return Create(widget, bounds, font, false);
  }

  // The drawer is told to dispose of itself; nothing is deleted here.
  static void Destroy(KIVDrawerRef drawer) {
    Swallow([&] { Drawer(drawer).Destroy(); });
  }

  static void Clear(KIVDrawerRef drawer) {
    Swallow([&] { Drawer(drawer).Clear(); });
  }

  static void DrawLine(KIVDrawerRef drawer, const KIVPoint* from, const KIVPoint* to) {
    Swallow([&] { Drawer(drawer).DrawLine(Required(from), Required(to)); });
  }

  // The image record and the matrix are both required, and the flags go on unchanged.
  static void DrawVEKImage(KIVDrawerRef drawer, const KIVVEKImageRecord* image,
                           const KIVFixedMatrix* matrix, int32_t flags) {
    Swallow([&] { Drawer(drawer).DrawVEKImage(Required(image), Required(matrix), flags); });
  }

  static void GetResPictureBounds(KIVDrawerRef drawer, WRPlugin* plugin, int32_t id,
                                  KIVRect* bounds) {
    // The bounds are cleared before the method runs, so if it throws halfway the caller doesn't
    // see an old rect.
    Swallow([&] { Drawer(drawer).GetResPictureBounds(plugin, id, Cleared(bounds)); });
  }

  template <class Char>
  static int32_t GetTextWidth(KIVDrawerRef drawer, const Char* text) {
    // A failure measures as 0, the same as text without width.
    return ValueOr(0, [&] { return Drawer(drawer).GetTextWidth(Text(text)); });
  }

  template <class Char>
  static int16_t GetTextRectHeight(KIVDrawerRef drawer, int16_t width, const Char* text) {
    return ValueOr(0, [&] { return Drawer(drawer).GetTextRectHeight(width, Text(text)); });
  }

  // The drawer's method takes the rect first and the text second. WithText passes them the other
  // way round, so it can't serve this slot.
  template <class Char>
  static void DrawTextInABox(KIVDrawerRef drawer, const KIVRect* rect, const Char* text) {
    Swallow([&] { Drawer(drawer).DrawTextInABox(Required(rect), Text(text)); });
  }

  // These two calls are static and work on a window, so they need no drawer ref. Releasing takes
  // the window as well as the port that was handed out for it.
  static GtkWidget* GetKIVWindowPort(GtkWidget* window) {
    return ValueOr(nullptr, [&] { return KIVDrawer::GetKIVWindowPort(NonNull(window)); });
  }

  static void ReleaseKIVWindowPort(GtkWidget* window, GtkWidget* port) {
    Swallow([&] { KIVDrawer::ReleaseKIVWindowPort(NonNull(window), NonNull(port)); });
  }

  // Without a drawer there is nothing to measure with.
  static void GetThisFontInfo(KIVFont, KIVFontInfo*) {}
};

// A slot that calls the drawer's operation of its own name, or of another, through `Shape`.
#define FORWARD(Shape, name) FORWARD_AS(Shape, name, name)
// The slot and the method may have different names. FORWARD_AS(WithText, DrawTextW, DrawText)
// fills DrawTextW with WithText<&KIVDrawer::DrawText>, and the character type follows from the
// slot.
#define FORWARD_AS(Shape, name, operation) TRELLIS_SLOT_AS(name, Imp::Shape<&KIVDrawer::operation>)

// clang-format off
template <class T>
consteval T Procs() {
  // The shape named in an entry must match the way the method passes its data: GetClipRect returns
  // a rect and uses CopyOut, while GetBoundsRect fills one in and uses FillOut.
  TRELLIS_BEGIN_TABLE(T, KIVDrawerSuiteImp)
  TRELLIS_SLOT(Create) TRELLIS_SLOT(Create_V4) TRELLIS_SLOT(Destroy)
  FORWARD(Get, GetPortRef) TRELLIS_SLOT(GetKIVWindowPort) TRELLIS_SLOT(ReleaseKIVWindowPort)
  FORWARD(Get, GetVEKPort) TRELLIS_SLOT(DrawVEKImage)

  FORWARD(FillOut, GetBoundsRect) FORWARD(FillOut, GetUpdateRect)
  FORWARD(CopyOut, GetOrigin) FORWARD(WithRecord, SetOrigin)
  FORWARD(CopyOut, GetRGBColor) FORWARD(WithRecord, SetRGBColor)
  FORWARD(Get, GetKIVColor) FORWARD(WithCode, SetKIVColor)
  FORWARD(Get, GetDrawMode) FORWARD(WithCode, SetDrawMode)
  FORWARD(Get, GetFont) FORWARD(WithCode, SetFont)

  FORWARD(CopyOut, GetClipRect)
  FORWARD(WithRecord, SetClipRect) FORWARD(WithPolygon, SetClipPolygon)
  FORWARD(WithRecord, IntersectClipRect) FORWARD(WithPolygon, IntersectClipPolygon)
  FORWARD(WithRecord, UnionClipRect) FORWARD(WithPolygon, UnionClipPolygon)
  FORWARD(WithRecord, SubtractClipRect) FORWARD(WithPolygon, SubtractClipPolygon)

  TRELLIS_SLOT(Clear) TRELLIS_SLOT(DrawLine)
  FORWARD(WithPolygon, DrawPolygon) FORWARD(WithPolygon, FillPolygon)
  FORWARD(WithRecord, DrawRect) FORWARD(WithRecord, FillRect)
  FORWARD(WithRecord, ClearRect) FORWARD(WithRecord, InvertRect)
  FORWARD(WithRecord, DrawSunkenRect) FORWARD(WithRecord, DrawRaisedRect)
  FORWARD(WithRecord, DrawOval) FORWARD(WithRecord, FillOval)
  FORWARD(WithRecord, DrawUpArrow) FORWARD(WithRecord, DrawDownArrow)
  FORWARD(WithRecord, DrawLeftArrow) FORWARD(WithRecord, DrawRightArrow)

  FORWARD(WithImage, DrawKIVImage) FORWARD(WithImage, DrawKIVImageCentered)
  FORWARD(WithIcon, DrawIcon) FORWARD(WithIcon, DrawIconCentered)
  FORWARD_AS(WithIcon, DrawRecoloredIcon, DrawIcon)
  FORWARD_AS(WithIcon, DrawRecoloredIconCentered, DrawIconCentered)
  FORWARD(WithResource, DrawResPicture) FORWARD(WithResource, DrawResPictureCentered)
  FORWARD_AS(WithResource, DrawRecoloredResPicture, DrawResPicture)
  FORWARD_AS(WithResource, DrawRecoloredResPictureCentered, DrawResPictureCentered)
  TRELLIS_SLOT(GetResPictureBounds)

  FORWARD(WithRecord, GetFontInfo) TRELLIS_SLOT(GetThisFontInfo)
  FORWARD(WithText, DrawText) FORWARD_AS(WithText, DrawTextW, DrawText)
  FORWARD(WithText, DrawTextLeft) FORWARD_AS(WithText, DrawTextLeftW, DrawTextLeft)
  FORWARD(WithText, DrawTextCentered) FORWARD_AS(WithText, DrawTextCenteredW, DrawTextCentered)
  FORWARD(WithText, DrawTextRight) FORWARD_AS(WithText, DrawTextRightW, DrawTextRight)
  TRELLIS_SLOT(DrawTextInABox) TRELLIS_SLOT_AS(DrawTextInABoxW, Imp::DrawTextInABox)
  TRELLIS_SLOT(GetTextWidth) TRELLIS_SLOT_AS(GetTextWidthW, Imp::GetTextWidth)
  TRELLIS_SLOT(GetTextRectHeight) TRELLIS_SLOT_AS(GetTextRectHeightW, Imp::GetTextRectHeight)
  TRELLIS_END_TABLE
}
// clang-format on

Trellis::SuiteProvider sSuiteProcsVersion2(kKIVDrawerSuite, 2, Procs<KIVDrawerSuite2>());
// Other suites use the same provider names. The unnamed namespace gives them internal linkage, so
// they don't clash when the program is linked.
Trellis::SuiteProvider sSuiteProcsVersion3(kKIVDrawerSuite, 3, Procs<KIVDrawerSuite3>());
Trellis::SuiteProvider sSuiteProcsVersion4(kKIVDrawerSuite, 4, Procs<KIVDrawerSuite4>());
Trellis::SuiteProvider sSuiteProcsVersion5(kKIVDrawerSuite, 5, Procs<KIVDrawerSuite5>());

}  // namespace
}  // namespace KIVSpace
