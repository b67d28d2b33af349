/*
 * Keeps the texts in one map shared by the whole program. Storing an ID again replaces its text,
 * and a caller that is unsure of an ID asks HasText before GetText.
 */
#include "zel/source/common/StringRegistry.h"

#include <map>

namespace ZEL {
namespace {

std::map<ID, std::wstring> sTexts;

}  // namespace

const ID StringRegistry::kEdit_Cut("Edit_Cut");
const ID StringRegistry::kEdit_Copy("Edit_Copy");
const ID StringRegistry::kEdit_Paste("Edit_Paste");
const ID StringRegistry::kEdit_Clear("Edit_Clear");

void StringRegistry::SetText(const ID& id, const std::wstring& text) {
  sTexts.insert_or_assign(id, text);
}

bool StringRegistry::HasText(const ID& id) { return sTexts.contains(id); }

void StringRegistry::GetText(const ID& id, std::wstring& text) {
  const auto found = sTexts.find(id);
  // `text` is left untouched in this case.
  if (found == sTexts.end()) throw InvalidID(id);
  text = found->second;
}

}  // namespace ZEL
