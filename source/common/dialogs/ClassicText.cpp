#include "source/common/dialogs/ClassicText.h"

#include "source/common/runtime/KIV.h"
#include "source/common/runtime/Unicode.h"

std::string AsMultibyte(const KIVUIString& text, int32_t max_length) {
  std::string buffer(max_length + 1, '\0');
  if (Unicode::HasUnicode()) {
    text.GetMultibyteTextEquivalent(buffer.data(), max_length + 1);
  } else {
    text.GetMultibyteText(buffer.data(), max_length + 1);
  }
  return buffer.c_str();
}

void PadWithBlanks(KIVUIString& text) {
  if (text.empty()) return;
  if (!text.isspace(0)) text.insert(0, 1, ' ');
  if (!text.isspace(text.length() - 1)) text.insert(text.length(), 1, ' ');
}

KIVUIString IndexString(WRPlugin* plugin, int32_t list_id, int32_t index) {
  KIVUIString text;
  KIV::GetIndexString(plugin, static_cast<int16_t>(list_id), static_cast<int16_t>(index), text);
  return text;
}
