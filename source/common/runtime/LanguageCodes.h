#pragma once

#include <optional>
#include <span>
#include <string>

#include "kiv/KIVDialogTypes.h"

class KIVList;

// The languages from which the user can choose the runtime's language code.
class LanguageCodes {
 public:
  static constexpr size_t kMaxCodeLength = 32;

  // The keyed literals of their names. A language whose name is empty is not offered.
  static std::span<const char* const> Keys();
  // What a name has in parentheses, cut to kMaxCodeLength. Nothing when it has none.
  static std::optional<std::string> CodeIn(const char* name, KIVScript script);

  // The list object model defines these.
  // Appends an entry for each language. Does nothing when the host has no keyed strings.
  static void BuildList(KIVList* list);
  // Runs the change-language dialog and applies the choice, unless the host forbids it.
  static void PopDialog();
};

// The procedures of that dialog and of its list, which the list object model defines too. The
// dialog's user data is the code being chosen, in a buffer of kMaxCodeLength + 1 bytes.
WRErr LanguageChangeInit(KIVDialogRef dialog);
void MenuNotify(KIVItemRef item, KIVNotifierRef notifier);
