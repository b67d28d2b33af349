#pragma once

#include <string>

#include "zel/source/common/ID.h"

namespace ZEL {

// The host's localised texts (unit suffixes, edit commands), by ID.
class StringRegistry {
 public:
  static const ID kEdit_Cut;
  static const ID kEdit_Copy;
  static const ID kEdit_Paste;
  static const ID kEdit_Clear;

  static void SetText(const ID& id, const std::wstring& text);
  static bool HasText(const ID& id);
  // Throws InvalidID when no text is stored.
  static void GetText(const ID& id, std::wstring& text);
};

}  // namespace ZEL
