/*
 * Keeps a doubly linked chain sorted while objects are constructed and destroyed. Walks go
 * forwards to start or reload and backwards to shut down or unload, so what came up first goes
 * down last.
 */
#include "framework/Initializer.h"

namespace Trellis {

Initializer::Initializer(int16_t priority) : priority_(priority) {
  // The search runs from the tail and stops at an equal priority: a second 50 added to 90, 50, 10
  // lands just before the 10.
  prev_ = sTail;
  while (prev_ && prev_->priority_ < priority_) prev_ = prev_->prev_;
  next_ = prev_ ? prev_->next_ : sHead;
  (prev_ ? prev_->next_ : sHead) = this;
  (next_ ? next_->prev_ : sTail) = this;
}

Initializer::~Initializer() {
  (prev_ ? prev_->next_ : sHead) = next_;
  (next_ ? next_->prev_ : sTail) = prev_;
}

void Initializer::StartupInitializers() {
  for (Initializer* each = sHead; each; each = each->next_) each->Startup();
}

void Initializer::ReloadInitializers() {
  for (Initializer* each = sHead; each; each = each->next_) each->Reload();
}

void Initializer::ShutdownInitializers() {
  for (Initializer* each = sTail; each; each = each->prev_) each->Shutdown();
}

void Initializer::UnloadInitializers() {
  for (Initializer* each = sTail; each; each = each->prev_) each->Unload();
}

}  // namespace Trellis
