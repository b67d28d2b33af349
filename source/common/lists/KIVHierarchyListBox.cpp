/*
 * Builds the tree list box from its parts and ends the renaming of an entry in its hidden edit
 * box. Init makes the edit box first, then the inner item that owns the root level, then the
 * scroll bar. When the user changes the edit box, its notify procedure finds the box through the
 * edit box's parent, hands the text to the entry and puts the edit box away. gEntryTextEditBox is
 * emptied there and at every Init.
 */
#include "source/common/lists/KIVHierarchyListBox.h"

#include "framework/Shell.h"
#include "source/common/interfaces/NotifierRefTarget.h"

using Trellis::ReferenceFromAPIRef;
using Trellis::Required;

namespace {

void EndRenaming(KIVItem& box, KIVItem& edit_box) {
  // Both are used again after the entry has sent its notice, so they are held until the end.
  const ZEL::InUse keep_box(box);
  const ZEL::InUse keep_edit_box(edit_box);
  if (const ZEL::Held<KIVListEntry> entry = edit_box.GetEntry()) {
    // The text goes in before the notice, so that whoever receives it reads the new name.
    entry->SetText(edit_box.GetText());
    entry->SendNotify(kKIVNotifier_EntryTextChanged);
  }
  edit_box.Show(false);
  gEntryTextEditBox = {};
  box.Invalidate();
}

}  // namespace

int32_t KIVHierarchyListItem::Activate(bool activate) {
  if (KIVHierarchyList* root = GetHierarchyList()) root->InvalidateFocusRect();
  return KIVRowItem::Activate(activate);
}

WRErr KIVHierarchyListBox::Init() {
  WRErr error = KIVRowBox::Init();
  if (error != kWRErr_None) return error;
  gEntryTextEditBox = {};
  AddEditBox();
  error = AddListItem(new KIVHierarchyListItem(ListItemRequest(GetOptions())));
  if (error != kWRErr_None) return error;
  AddScrollbar();
  if (Scrollbar()) TrimToWholeRows();
  return kWRErr_None;
}

void KIVHierarchyListBox::AddEditBox() {
  constexpr NRect kBounds = {0, 0, 60, 20};
  const ZEL::Held<KIVItem> edit_box = CreatePart(kKIVItemType_TextEdit, kBounds);
  // Init is not told of a failure here: the list is then built without an edit box, and
  // GetChildItem gives null for it.
  if (!edit_box) return;
  // Once more, now that it is part of the box.
  if (edit_box->DoInit() != kWRErr_None) return edit_box->Destroy();
  edit_box->Show(false);
  edit_box->SetNotifyProc(entryEditNotifyProc);
  edit_box_ = edit_box.get();
}

KIVHierarchyList* KIVHierarchyListBox::GetHierarchyList() {
  return ListItem() ? ListItem()->GetHierarchyList() : nullptr;
}

KIVItem* KIVHierarchyListBox::GetChildItem(int32_t id) {
  return id == kChild_EditBox ? edit_box_.get() : KIVRowBox::GetChildItem(id);
}

void KIVHierarchyListBox::ApplyStyleToList() {
  KIVHierarchyList& root = *GetHierarchyList();
  root.SetMultiSelectRecursive(HasStyle(kKIVListStyle_MultiSelect));
  root.SetDividedRecursive(HasStyle(kKIVListStyle_Divided));
  root.SetTileRecursive(HasStyle(kKIVListStyle_Tile));
}

void KIVHierarchyListBox::entryEditNotifyProc(KIVSpace::CallbackTarget* target,
                                              KIVNotifierRef notifier) {
  Trellis::CatchAndDrop([&] {
    KIVItem& box = Required(ReferenceFromAPIRef<KIVSpace::ItemRefTarget>(target).PartOf());
    auto& notice = ReferenceFromAPIRef<KIVSpace::NotifierRefTarget>(notifier);
    if (!notice.IsNotifierType(kKIVNotifier_UserChanged)) return;
    EndRenaming(box, Required(box.GetChildItem(kChild_EditBox)));
  });
}
