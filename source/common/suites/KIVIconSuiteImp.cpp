/*
 * Creates icons from resources, raw data or images, and answers questions about them by ref. The
 * creating calls pass a new icon through HandOver, which gives its ownership to the caller until
 * Destroy is called. Queries resolve the ref and fall back to 0, null, false or the unknown type
 * when that fails.
 */
#include "framework/SuiteProvider.h"
#include "kiv/legacy/KIVIconSuite.h"
#include "source/common/drawing/KIVIcon.h"
#include "source/common/suites/SuiteShell.h"

namespace KIVSpace {
namespace {

KIVIcon& Icon(KIVIconRef icon) { return ReferenceFromAPIRef<KIVIcon>(icon); }

KIVIconRef HandOver(OwnedRef<KIVIcon> icon) {
  // The icon may be missing, and the call used here takes a null pointer and gives a null ref for
  // it. release() keeps the icon alive after the owner goes out of scope.
  return KIVIcon::GetPossiblyNullAPIRef(icon.release());
}

class KIVIconSuiteImp {
 public:
  // The resource is found under the sum of the ID and the index: 100 and 2 give 102. WrappingAdd
  // is used because overflow in a plain signed addition would be undefined behaviour.
  static KIVIconRef GetFromResource(WRPlugin* plugin, const char* name, int32_t id, int32_t index) {
    return ValueOr(nullptr,
                   [&] { return HandOver(KIVIcon::Create(plugin, WrappingAdd(id, index), name)); });
  }

  // This older slot has no name argument, so an empty one is supplied.
  static KIVIconRef GetFromResource_V1(WRPlugin* plugin, int32_t id, int32_t index) {
    return GetFromResource(plugin, "", id, index);
  }

  static KIVIconRef Create(KIVIconType type, int32_t width, int32_t height, void* data) {
    // Null data is turned away before an icon is made. The width and the height are passed on
    // unchecked.
    if (!data) return nullptr;
    return ValueOr(nullptr, [&] { return HandOver(KIVIcon::Create(type, width, height, data)); });
  }

  static KIVIconRef CreateFromImage(KIVImageRef image) {
    return ValueOr(nullptr,
                   [&] { return HandOver(KIVIcon::Create(ReferenceFromAPIRef<KIVImage>(image))); });
  }

  static void Destroy(KIVIconRef icon) {
    Swallow([&] { Icon(icon).Destroy(); });
  }

  // A failure reads as the unknown type, so it can't be taken for one of the real types.
  static KIVIconType GetType(KIVIconRef icon) {
    return ValueOr(kKIVIconType_Unknown, [&] { return Icon(icon).GetType(); });
  }

  static int32_t GetWidth(KIVIconRef icon) {
    return ValueOr(0, [&] { return Icon(icon).GetWidth(); });
  }

  static int32_t GetHeight(KIVIconRef icon) {
    return ValueOr(0, [&] { return Icon(icon).GetHeight(); });
  }

  static void* GetData(KIVIconRef icon) {
    return ValueOr(nullptr, [&] { return Icon(icon).GetData(); });
  }

  static KIVBoolean IsFromResource(KIVIconRef icon) {
    return ValueOr(false, [&] { return Icon(icon).IsFromResource(); });
  }
};

// clang-format off
template <class T>
consteval T Procs() {
  TRELLIS_BEGIN_TABLE(T, KIVIconSuiteImp)
  TRELLIS_SLOT(GetFromResource) TRELLIS_SLOT(GetFromResource_V1) TRELLIS_SLOT(Create)
  TRELLIS_SLOT(CreateFromImage) TRELLIS_SLOT(Destroy) TRELLIS_SLOT(GetType) TRELLIS_SLOT(GetWidth)
  TRELLIS_SLOT(GetHeight) TRELLIS_SLOT(GetData) TRELLIS_SLOT(IsFromResource)
  TRELLIS_END_TABLE
}  // clang-format on

// Both versions are filled from one list, which holds the older GetFromResource_V1 beside the
// current call.
Trellis::SuiteProvider sSuiteProcsVersion1(kKIVIconSuite, 1, Procs<KIVIconSuite1>());
Trellis::SuiteProvider sSuiteProcsVersion2(kKIVIconSuite, 2, Procs<KIVIconSuite2>());

}  // namespace
}  // namespace KIVSpace
