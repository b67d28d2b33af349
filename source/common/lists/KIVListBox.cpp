#include "source/common/lists/KIVListBox.h"

int32_t KIVListItem::Activate(bool activate) {
  const ZEL::InUse keep(this);
  if (KIVRow* entry = GetList() ? GetList()->EntryAtCursor() : nullptr) {
    const bool owed = GetList()->IsNotifyPending();
    // Cleared first: the client may deactivate the item again.
    GetList()->SetNotifyPending(false);
    if (owed && !activate) entry->DoNotify(nullptr);
  }
  return IsDestroyed() ? 0 : KIVRowItem::Activate(activate);
}

WRErr KIVListBox::Init() {
  WRErr error = KIVRowBox::Init();
  if (error == kWRErr_None) error = AddListItem(new KIVListItem(ListItemRequest(0)));
  if (error != kWRErr_None) return error;
  AddScrollbar();
  TrimToWholeRows();
  return kWRErr_None;
}

void KIVListBox::SetFont(KIVFont font) {
  KIVRowBox::SetFont(font);
  if (ListItem()) ListItem()->SetFont(font);
}

void KIVListBox::ApplyStyleToList() {
  KIVList& list = *GetList();
  list.SetMultiSelect(HasStyle(kKIVListStyle_MultiSelect));
  list.SetDivided(HasStyle(kKIVListStyle_Divided));
  list.SetTile(HasStyle(kKIVListStyle_Tile));
}
