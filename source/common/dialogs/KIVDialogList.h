#pragma once

#include <vector>

#include "framework/NoCopy.h"
#include "kiv/KIVTypes.h"
#include "source/common/dialogs/ObjectWalk.h"

class KIVDialog;

// Every classic dialog, in creation order. The runtime has the one list. Look-ups that miss give
// null.
class KIVDialogList : Trellis::NoCopy {
 public:
  ~KIVDialogList() { DestroyAll(); }

  void Append(KIVDialog* dialog) { dialogs_.push_back(dialog); }
  void Remove(KIVDialog* dialog) { std::erase(dialogs_, dialog); }
  // Puts a dialog in another's place; '!Fnd' when that one is not listed.
  WRErr SwapDialog(KIVDialog* old_dialog, KIVDialog* new_dialog);
  // Oldest first, also those that a destroy procedure creates.
  void DestroyAll();

  int32_t Count() const { return static_cast<int32_t>(dialogs_.size()); }
  bool Contains(const KIVDialog* dialog) const;
  KIVDialog* GetNthDialog(int32_t index) const;
  KIVDialog* GetDialog(_GtkWidget* window) const;
  // The first dialog for null.
  KIVDialog* GetNextDialog(const KIVDialog* dialog) const;
  KIVDialog* GetPreviousDialog(const KIVDialog* dialog) const;

  // For a walk that calls no client.
  auto begin() const { return dialogs_.begin(); }
  auto end() const { return dialogs_.end(); }

  // Visits the dialogs that are listed now, skipping those that a client destroys meanwhile.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    ForEachSurvivor(dialogs_, visit);
  }

 private:
  std::vector<KIVDialog*> dialogs_;
};
