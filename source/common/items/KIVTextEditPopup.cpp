/*
 * Chooses a menu entry from what is typed into an edit field and writes that entry's text back. A
 * keystroke splits the text at the selection: the part before it becomes the list's type-in
 * prefix, the part after it goes to the search, and a match replaces the whole text. Positions
 * count bytes of the multibyte text, so a flag shared by all instances tells the next read that
 * the caret was left inside a two-byte character.
 */
#include "source/common/items/KIVTextEditPopup.h"

#include "source/common/dialogs/ClassicText.h"
#include "source/common/lists/KIVList.h"
#include "source/common/runtime/KIVPlatformUtils.h"

namespace {

// The end of the text is no trail byte, so a caret after the last character raises no flag.
bool IsTrailByte(const std::string& text, int32_t position, KIVScript script) {
  return position < std::ssize(text) &&
         GetCharByteType(text.c_str(), position, script) == kTrailByte;
}

}  // namespace

KIVTextEditPopup::KIVTextEditPopup(const KIVItemRequest& request, const char* type,
                                   bool platform_flag)
    : KIVSpinEditPopup(request, type, platform_flag) {
  if (request.options & kTextEditOption_Numeric) SetItemStyle(GetItemStyle() | kTextStyle_Numeric);
}

void KIVTextEditPopup::ExclusiveSelectChar(uint16_t character, uint16_t key) {
  const ZEL::Held<KIVList> list = GetList();
  if (!list || !edit_) return;
  const ZEL::InUse keep(this);
  list->SetTypeinTimeout(KIVList::kNoTypeinTimeout);

  auto [caret, end, before, after] = ReadSelection();
  const bool erases = key == kKIVKey_Backspace || key == kKIVKey_Delete;
  if (erases) {
    // Without a selection no search is made: Backspace steps the caret back by one, Delete does
    // nothing, and the text stays.
    if (caret == end) {
      if (key == kKIVKey_Backspace && caret > 0) PlaceCaret(caret - 1);
      return;
    }
    PlaceCaret(caret);
    while (before.ends_with(' ')) before.pop_back();
  }

  list->SetTypeinPrefix(before.c_str(), static_cast<int32_t>(before.size()));
  KIVEntry* const entry = list->FindEntryChar(character, after.c_str());
  if (!entry) return;
  const KIVUIString text = entry->GetText();
  SetText(text);
  if (!erases) {
    // Typing "l" with the caret after "He" puts it at 3 in the entry's text.
    ++caret;
    sInTwoByte = IsTrailByte(AsMultibyte(text, kMaxFieldText), caret, text.GetMultibyteScript());
  }
  PlaceCaret(caret);
  MarkTextChanged();
}

KIVTextEditPopup::Selection KIVTextEditPopup::ReadSelection() {
  const std::string text = AsMultibyte(edit_->GetText(), kMaxFieldText);
  const auto length = static_cast<int32_t>(text.size());
  int32_t start = 0;
  int32_t end = 0;
  edit_->GetSelectionRange(start, end);
  if (start > end) std::swap(start, end);
  // A start or end past the text would make substr throw.
  start = std::clamp(start, 0, length);
  end = std::clamp(end, 0, length);
  // Reading the flag also clears it, so it shifts a single read.
  if (std::exchange(sInTwoByte, false)) start = std::min(start + 1, length);
  return {start, end, text.substr(0, start), text.substr(end)};
}

void KIVTextEditPopup::HandleUpDown(uint16_t key) {
  KIVList* const list = GetList();
  const KIVEntry* const active = list ? list->GetActiveEntry() : nullptr;
  if (!active || (key != kKIVKey_Up && key != kKIVKey_Down)) return;
  KIVEntry* const neighbour = list->IndexEntry(active->GetIndex() + (key == kKIVKey_Down ? 1 : -1));
  if (!neighbour) return;
  const ZEL::InUse keep(this);
  SetText(neighbour->GetText());
  MarkTextChanged();
}

void KIVTextEditPopup::PlaceCaret(int32_t position) {
  if (edit_) edit_->SetSelectionRange(position, position);
}

void KIVTextEditPopup::MarkTextChanged() {
  if (edit_) edit_->SetTextChanged(true);
}
