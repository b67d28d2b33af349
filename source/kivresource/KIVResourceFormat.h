#pragma once

#include "framework/NoCopy.h"
#include "framework/SuiteAccessor.h"
#include "kiv/legacy/KIVCustomResourceSuite.h"

// Describes a kind of resource that the library reads for itself. It registers through the
// published suite, like the format of any handler plug-in. The texts are not copied.
class KIVResourceFormat : Trellis::NoCopy {
 public:
  using CustomResourceSuite = Trellis::Suite<KIVCustomResourceSuite2>;

  KIVResourceFormat() = default;
  KIVResourceFormat(const char* type, const KIVCustomResourceInfo& info)
      : type_(type), info_(info) {}
  virtual ~KIVResourceFormat() = 0;

  const char* GetType() const { return type_; }
  const char* GetName() const { return info_.name; }
  int32_t GetVersion() const { return info_.version; }
  int32_t GetKind() const { return info_.kind; }
  const char* GetExtension() const { return info_.extension; }
  uint32_t GetOptions() const { return info_.options; }
  // Null while the format is not registered.
  virtual KIVCustomResource* GetRef() const { return ref_; }

  static CustomResourceSuite& GetCustomResourceSuite();

 protected:
  // Registers the format; throws the suite's code.
  void Init();
  // Removes the registration.
  void Cleanup() noexcept;

 private:
  const char* type_ = "";
  KIVCustomResourceInfo info_{"", 0, 0, "", 0};
  KIVCustomResource* ref_ = nullptr;
};
