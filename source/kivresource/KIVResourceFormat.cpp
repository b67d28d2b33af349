/*
 * Registers a format through the suite and keeps the record it gets back, until Cleanup removes
 * the format by type, name and version.
 */
#include "source/kivresource/KIVResourceFormat.h"

#include "framework/Plugin.h"
#include "framework/Shell.h"

namespace {

constinit KIVResourceFormat::CustomResourceSuite sKIVCustomResource(kKIVCustomResourceSuite, 2);

}  // namespace

KIVResourceFormat::~KIVResourceFormat() = default;

KIVResourceFormat::CustomResourceSuite& KIVResourceFormat::GetCustomResourceSuite() {
  return sKIVCustomResource;
}

void KIVResourceFormat::Init() {
  Trellis::ThrowIfError(
      sKIVCustomResource->AddCustomResource(Trellis::Plugin::sSelf, type_, &info_, &ref_));
  // Success without a record is treated as a failure too.
  Trellis::Required(ref_);
}

void KIVResourceFormat::Cleanup() noexcept {
  Trellis::CatchAndDrop(
      [this] { sKIVCustomResource->RemoveCustomResource(type_, GetName(), GetVersion()); });
  ref_ = nullptr;
}
