/*
 * Supplies the items that a platform must make, and the focus, drawing and invalidation of
 * KIVEdgeItem. NewPlatformItem picks a class by type name, and much of what the items do is noted
 * in the shared WindowlessPlatform object, where a test can read it. Focus moves through
 * KIVEdgeItem::Activate: the dialog is activated, the current item is asked to let go, and then
 * the new one becomes current. A nonzero result from either of the first two steps is a refusal
 * and ends the move.
 */
#include "tests/support/windowless/WindowlessItems.h"

#include "source/common/drawing/KIVDrawer.h"
#include "source/common/items/KIVItemGroup.h"
#include "source/common/items/KIVPopupMenu.h"
#include "source/common/items/KIVTextEdit.h"
#include "source/common/lists/KIVList.h"
#include "tests/support/windowless/WindowlessPlatform.h"

namespace {

constexpr const char* kPlainTypes[] = {kKIVItemType_TextCheckBox, kKIVItemType_TextRadioButton,
                                       kKIVItemType_Resize, kKIVItemType_Scrollbar};

// Shows whether it is the dialog's default button.
class WindowlessPushButton : public KIVEdgeItem {
 public:
  explicit WindowlessPushButton(const KIVItemRequest& request)
      : KIVEdgeItem(request, kKIVItemType_TextPushButton) {}

  void SetDefault(bool is_default) override {
    std::vector<const void*>& shown = Windowless().default_buttons;
    // Erasing first keeps a button from being listed twice when it is made the default again.
    std::erase(shown, GetAPIRef());
    if (is_default) shown.push_back(GetAPIRef());
  }

 private:
  void Teardown() override {
    // A button torn down while it is the default must not leave its reference in the list, where
    // it would outlive the item.
    std::erase(Windowless().default_buttons, GetAPIRef());
    KIVEdgeItem::Teardown();
  }
};

// Its clipboard commands act on the whole text. A multi-line field differs only in its type here.
class WindowlessTextEdit : public KIVTextEdit {
 public:
  explicit WindowlessTextEdit(const KIVItemRequest& request, bool multi_line = false)
      : KIVTextEdit(request) {
    if (multi_line) SetItemType(kKIVItemType_TextEditMultiLine);
  }

  int32_t Activate(bool activate) override {
    const ZEL::InUse keep(this);
    if (!activate && IsActive() && HasTextChanged()) {
      // The flag is cleared before TextChanged runs, so code called from there finds it clear. If
      // TextChanged reports true, the refusal 1 is returned and the field stays the current item.
      SetTextChanged(false);
      if (TextChanged(true)) return 1;
    }
    return KIVTextEdit::Activate(activate);
  }

  // The context menu, which starts empty.
  KIVList* GetList() override { return menu_.get(); }

 private:
  void Teardown() override {
    // The menu goes last, so GetList still answers with it during the base class's teardown.
    KIVTextEdit::Teardown();
    menu_.reset();
  }

  void PlatformCutText() override {
    // Copying must come first, since clearing empties the text to be copied.
    PlatformCopyText();
    PlatformClearText();
  }
  void PlatformCopyText() override { Windowless().clipboard = GetText(); }
  void PlatformPasteText() override { SetText(Windowless().clipboard); }
  void PlatformClearText() override { SetText({}); }
  bool ClipboardHasText() override { return !Windowless().clipboard.empty(); }
  void GetClipboardText(KIVUIString& text) override { text = Windowless().clipboard; }

  ZEL::Owned<KIVList> menu_ = ZEL::MakeOwned<KIVList>(nullptr);
};

class WindowlessPopupMenu : public KIVPopupMenu {
 public:
  explicit WindowlessPopupMenu(const KIVItemRequest& request) : KIVPopupMenu(request) {}

  KIVList* GetList() override { return list_.get(); }

 private:
  void Teardown() override {
    DoDestroy();
    // Here the list goes before the base class's teardown, during which GetList gives null.
    list_.reset();
    KIVPopupMenu::Teardown();
  }

  ZEL::Owned<KIVMenuList> list_ = KIVMenuList::Create(this);
};

}  // namespace

KIVItem* NewPlatformItem(std::string_view type, const KIVItemRequest& request) {
  if (type == kKIVItemType_TextEdit) return new WindowlessTextEdit(request);
  if (type == kKIVItemType_TextEditMultiLine) return new WindowlessTextEdit(request, true);
  if (type == kKIVItemType_PopupMenu) return new WindowlessPopupMenu(request);
  if (type == kKIVItemType_ItemGroup) return new KIVItemGroup(request);
  if (type == kKIVItemType_TextPushButton) return new WindowlessPushButton(request);
  for (const char* plain : kPlainTypes) {
    // Passes the table's constant on, not `type`, a view that need not end in a null character.
    if (type == plain) return new KIVEdgeItem(request, plain);
  }
  return nullptr;
}

void DrawIfVisible(KIVBase& object) {
  if (!object.IsVisible()) return;
  object.DoDraw(*KIVDrawer::Create(nullptr, object.LocalRect(), object.GetFont()));
}

_GtkWidget* KIVEdgeItem::GetWindowRef() { return GetDialog()->GetWindowRef(); }
void KIVEdgeItem::SetWindowRef(_GtkWidget*) {}

// Any item takes the focus, once its dialog is active and the item that had it has let go.
int32_t KIVEdgeItem::Activate(bool activate) {
  if (activate == (KIVDialog::GetCurrentActiveItem() == this)) return 0;
  const ZEL::InUse keep(this);
  if (activate) {
    if (const int32_t refusal = GetDialog()->Activate(true)) return refusal;
    if (KIVItem* previous = KIVDialog::GetCurrentActiveItem()) {
      // With A current and B being activated, a refusal of 1 from A is returned from B as well,
      // and A stays current.
      if (const int32_t refusal = previous->Activate(false)) return refusal;
    }
    GetDialog()->SetLastActiveItem(this);
  }
  KIVDialog::SetCurrentActiveItem(activate ? this : nullptr);
  return 0;
}

void KIVEdgeItem::DoDraw(KIVDrawer& drawer) { KIVItem::DoDraw(drawer); }
void KIVEdgeItem::DoSetupAndDraw() {
  Windowless().drawn_at_once.push_back(GetAPIRef());
  DrawIfVisible(*this);
}
void KIVEdgeItem::Invalidate() { Windowless().invalidated.push_back(GetAPIRef()); }
void KIVEdgeItem::InvalidateRect(const NRect&) { Invalidate(); }
void KIVEdgeItem::Update() {}
void KIVEdgeItem::AdjustToolTipPosition(NPoint&, NPoint&) {}
