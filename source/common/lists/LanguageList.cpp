// The list of languages, and the dialog in which the user chooses one.

#include "framework/Shell.h"
#include "source/common/dialogs/ClassicText.h"
#include "source/common/dialogs/KIVDialog.h"
#include "source/common/interfaces/ItemRefTarget.h"
#include "source/common/lists/KIVList.h"
#include "source/common/runtime/ByteStrings.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/LanguageCodes.h"
#include "source/kivutilities/Glossa.h"

using KIVSpace::DialogRefTarget;
using KIVSpace::EntryRefTarget;
using KIVSpace::ItemRefTarget;
using KIVSpace::ListRefTarget;
using Trellis::ReferenceFromAPIRef;

namespace {

constexpr int32_t kDialogID = 1020;
constexpr int32_t kLanguageItemID = 16;
constexpr int32_t kCodeBufferSize = LanguageCodes::kMaxCodeLength + 1;

std::optional<std::string> CodeOf(EntryRefTarget* entry, ListRefTarget& list) {
  if (!entry) return std::nullopt;
  char name[256] = {};
  entry->GetText(name, sizeof name);
  return LanguageCodes::CodeIn(name, list.GetEntryScript());
}

}  // namespace

void LanguageCodes::BuildList(KIVList* list) {
  if (!Glossa::SuitesAreAvailable()) return;
  int32_t count = 0;
  for (const char* key : Keys()) {
    KIVUIString name;
    Glossa(key, Runtime().GetPlugin()).GetText(name);
    if (name.empty()) continue;
    if (KIVEntry* entry = list->InsertEntry(++count)) entry->SetText(name);
  }
}

void LanguageCodes::PopDialog() {
  Trellis::CatchAndDrop([] {
    if (Runtime().HasOption(kKIVHostOption_NoLanguageDialog)) return;
    KIVUIString current;
    Runtime().GetLanguageCode(current);
    char code[kCodeBufferSize] = {};
    safestrcpy(code, AsMultibyte(current, kMaxCodeLength).c_str(), kCodeBufferSize);
    const int32_t ended_by =
        KIVDialog::Modal(Runtime().GetPlugin(), "KIVChangeLanguageDialog", kDialogID,
                         kKIVDialogStyle_Modal, LanguageChangeInit, code, 0);
    if (ended_by == kKIVItemID_OK) Runtime().SetLanguageCode(KIVUIString(code));
  });
}

WRErr LanguageChangeInit(KIVDialogRef reference) {
  return Trellis::CatchAsCode([&] {
    const ZEL::Held<DialogRefTarget> dialog = &ReferenceFromAPIRef<DialogRefTarget>(reference);
    if (ItemRefTarget* ok = dialog->GetItem(kKIVItemID_OK)) ok->Activate(true);
    ItemRefTarget* const item = dialog->GetItem(kLanguageItemID);
    if (!item) return;
    item->SetNotifyProc(reinterpret_cast<KIVSpace::NotifyProc>(MenuNotify));

    const auto* const code = static_cast<const char*>(dialog->GetUserData());
    const ZEL::Held<ListRefTarget> list = item->GetList();
    if (!code || !list) return;
    for (int32_t index = 0; index < list->NumberOfEntries(); ++index) {
      EntryRefTarget* const entry = list->IndexEntry(index);
      if (CodeOf(entry, *list) == code) entry->Activate(true);
    }
  });
}

void MenuNotify(KIVItemRef reference, KIVNotifierRef) {
  Trellis::CatchAndDrop([&] {
    auto& item = ReferenceFromAPIRef<ItemRefTarget>(reference);
    auto* const code = static_cast<char*>(Trellis::Required(item.GetDialog()).GetUserData());
    ListRefTarget* const list = item.GetList();
    if (!code || !list) return;
    if (const auto chosen = CodeOf(list->GetActiveEntry(), *list)) {
      safestrcpy(code, chosen->c_str(), kCodeBufferSize);
    }
  });
}
