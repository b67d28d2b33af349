/*
 * Fetches a host suite's table at the first acquisition and gives it back at the last release,
 * with one count per accessor. A temporary acquisition is one unit of that count, marked by a flag
 * and linked into a shared list, which ReleaseTemps empties.
 */
#include "framework/SuiteAccessor.h"

#include "framework/Plugin.h"
#include "framework/Shell.h"

namespace Trellis {

SuiteAccessorCore::~SuiteAccessorCore() {
  CatchAndDrop([this] { TempRelease(true); });
}

void SuiteAccessorCore::Acquire() {
  if (count_ == 0 && Plugin::sWRBasic) {
    const void* procs = nullptr;
    // Received in a local, so that a failed call leaves both procs_ and count_ as they were.
    ThrowIfError(Plugin::sWRBasic->AcquireSuite(name_, version_, &procs));
    procs_ = procs;
  }
  ++count_;
}

void SuiteAccessorCore::Release() {
  if (count_ == 0) return;
  if (count_ == 1) {
    // A throw here skips the lines below, so the suite still counts as held.
    if (Plugin::sWRBasic) ThrowIfError(Plugin::sWRBasic->ReleaseSuite(name_, version_));
    procs_ = nullptr;
  }
  --count_;
}

void SuiteAccessorCore::TempAcquire() {
  if (temporary_) return;
  Acquire();
  MarkTemporary();
}

void SuiteAccessorCore::TempRelease(bool unlink) {
  if (!temporary_) return;
  if (unlink) {
    SuiteAccessorCore** link = &sSuiteList;
    while (*link && *link != this) link = &(*link)->next_temporary_;
    if (*link) *link = next_temporary_;
  }
  // Cleared before Release, which may throw: the accessor is off the list by now, and a later
  // TempAcquire must be able to link it again.
  temporary_ = false;
  Release();
}

void SuiteAccessorCore::ReleaseTemps() {
  // Each is unlinked first, so that a failed release leaves only held suites on the list.
  while (SuiteAccessorCore* accessor = sSuiteList) {
    sSuiteList = accessor->next_temporary_;
    accessor->TempRelease(false);
  }
}

bool SuiteAccessorCore::Exists() {
  if (procs_) return true;
  return Plugin::sWRBasic && CatchAsCode([this] { TempAcquire(); }) == kWRErr_None && procs_;
}

void SuiteAccessorCore::MarkTemporary() {
  temporary_ = true;
  next_temporary_ = sSuiteList;
  sSuiteList = this;
}

}  // namespace Trellis
