/*
 * Draws through one of two interfaces that the host may supply: sVEKSuite, which takes float
 * matrices, or the pair sVEKPortSuite and sVEKDrawSuite, which takes fixed-point ones. The single
 * suite is preferred when both are held. Callers pass 16.16 matrices, which are converted just
 * before a float call. EnsureUsable belongs before any drawing, because the drawing functions only
 * test the suite pointers and do not try to acquire them.
 */
#include "source/common/drawing/GraphicsManager.h"

#include <utility>

#include "kiv/VantorGraphicsSuites.h"
#include "source/common/runtime/HostSuites.h"
#include "source/common/runtime/KIV.h"

namespace GraphicsManager {
namespace {

constexpr int kFractionBits = 16;
constexpr KIVFixed kFixedOne = 1 << kFractionBits;
constexpr int32_t kAnyInternalVersion = 0;

bool IsUsable() { return sVEKSuite || (sVEKPortSuite && sVEKDrawSuite); }

bool IsPublished(const char* name, int32_t version) {
  WRSuite* suite = nullptr;
  // `suite` starts null, so a host without a suite list counts as publishing nothing.
  if (sWRSuites) sWRSuites->FindSuite(nullptr, name, version, kAnyInternalVersion, &suite);
  return suite != nullptr;
}

KIVFixed ToFixed(int32_t whole) {
  // Shifting as unsigned lets large distances wrap: -1 becomes 0xFFFF0000, which is -1.0, and
  // 32768 becomes -32768.0.
  return static_cast<KIVFixed>(static_cast<uint32_t>(whole) << kFractionBits);
}

VEKMatrix ToFloat(const KIVFixedMatrix& m) {
  constexpr float kScale = 1.0f / kFixedOne;
  return {m.a * kScale, m.b * kScale, m.c * kScale, m.d * kScale, m.tx * kScale, m.ty * kScale};
}

// The path is one pixel wider at the top and the left.
void ClipTo(KIVVEKPort* port, const NRect& clip) {
  const float left = clip.left - 1.0f;
  const float top = clip.top - 1.0f;
  sVEKSuite->NewPath(port);
  sVEKSuite->MoveTo(port, left, top);
  sVEKSuite->LineTo(port, left, clip.bottom);
  sVEKSuite->LineTo(port, clip.right, clip.bottom);
  sVEKSuite->LineTo(port, clip.right, top);
  sVEKSuite->ClosePath(port);
  sVEKSuite->Clip(port);
}

}  // namespace

bool EnsureUsable() {
  static bool first_try = true;
  // The flag is spent only when the suites are found missing, so a failed attempt is not repeated
  // on later calls.
  if (!IsUsable() && std::exchange(first_try, false)) KIV::AcquireVEKSuites();
  return IsUsable();
}

bool IsOffered() {
  return IsPublished(kVEKSuite, kVEKSuiteVersion) ||
         (IsPublished(kVEKPortSuite, kVEKPortSuiteVersion) &&
          IsPublished(kVEKDrawSuite, kVEKDrawSuiteVersion));
}

KIVFixedMatrix Translation(int32_t dh, int32_t dv) {
  return {kFixedOne, 0, 0, kFixedOne, ToFixed(dh), ToFixed(dv)};
}

void Translate(KIVVEKPort* port, int32_t dh, int32_t dv) {
  if (sVEKSuite) {
    const VEKMatrix matrix = {1, 0, 0, 1, static_cast<float>(dh), static_cast<float>(dv)};
    sVEKSuite->Concat(port, &matrix);
  } else if (sVEKDrawSuite) {
    const KIVFixedMatrix matrix = Translation(dh, dv);
    sVEKDrawSuite->Concat(port, &matrix, 0);
  }
}

void DrawImage(KIVVEKPort* port, const NRect& clip, const KIVVEKImageRecord& image,
               const KIVFixedMatrix& matrix, int32_t flags) {
  if (sVEKSuite) {
    const VEKMatrix float_matrix = ToFloat(matrix);
    // Clip narrows the port's state, so saving and restoring confine it to this one image.
    sVEKSuite->SaveState(port);
    ClipTo(port, clip);
    sVEKSuite->DrawImage(port, &image, &float_matrix, flags);
    sVEKSuite->RestoreState(port);
  } else if (sVEKDrawSuite) {
    sVEKDrawSuite->DrawImage(port, &image, &matrix, flags);
  }
}

}  // namespace GraphicsManager
