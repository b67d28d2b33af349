/*
 * Shows a text in a window styled like a tool tip, placed over a given rectangle. Construction
 * makes the dialog and its one text item; Show then applies the font and text, measures, places
 * the window and runs its modal loop. Either the dialog or the item can be missing, so the methods
 * look them up anew and do nothing, or give null or false, without them.
 */
#include "source/common/items/KIVPopupDisplay.h"

#include "framework/Shell.h"
#include "source/common/interfaces/Timers.h"
#include "source/common/items/KIVItem.h"
#include "source/common/items/ToolTipWindow.h"

namespace {

constexpr char kDialogName[] = "PopupDisplay";
constexpr int32_t kTextItemID = 1;
// The window lies this far inside the rectangle that it covers.
constexpr int32_t kInset = 1;

}  // namespace

KIVPopupDisplay::KIVPopupDisplay(const KIVUIString& text, NRect bounds, uint32_t /*options*/)
    : text_(text), bounds_(bounds) {
  KIVPopupDisplay::Init();
}

WRErr KIVPopupDisplay::Init() {
  const ZEL::Held<KIVDialog> dialog =
      ToolTipWindow::Create(PopupInitProc, kDialogName, kDialogOption_ItemsStartHidden);
  SetPopupDisplayDialog(dialog.get());
  // A failure is not reported here; it shows later, when Show finds no text item and returns
  // false.
  if (!dialog) return kWRErr_None;
  const ZEL::Held<KIVItem> item =
      dialog->CreateItem(kTextItemID, kKIVItemType_TextStatic, {0, 0, 1, 1}, nullptr, nullptr, 0);
  if (!item) return kWRErr_None;
  ToolTipWindow::FitToText(*dialog, *item, text_);
  item->MakeToolTip(true);
  return kWRErr_None;
}

void KIVPopupDisplay::Teardown() {
  // The window is hidden and destroyed before the timers and the base class go, and a failure in
  // hiding it does not stop the rest.
  Trellis::CatchAndDrop([this] { Hide(); });
  if (dialog_) dialog_->Destroy();
  DropTimers();
  KIVVirtualBase::Teardown();
}

void KIVPopupDisplay::SetPopupDisplayDialog(KIVDialog* dialog) { dialog_ = dialog; }

KIVItem* KIVPopupDisplay::TextItem() const {
  return dialog_ ? dialog_->GetItem(kTextItemID) : nullptr;
}

_GtkWidget* KIVPopupDisplay::GetWindowRef() { return dialog_ ? dialog_->GetWindowRef() : nullptr; }

void KIVPopupDisplay::SetText(const KIVUIString& text) {
  // Kept as well as passed on, because Show sets the item's text from this copy each time.
  text_ = text;
  if (const ZEL::Held<KIVItem> item = TextItem()) item->SetText(text);
}

bool KIVPopupDisplay::Show(bool show) {
  const ZEL::Held<KIVItem> item = TextItem();
  // Asking to show without a text item counts as hiding.
  if (!show || !item) {
    Hide();
    return false;
  }
  const ZEL::InUse keep(this);
  KIVDialog& dialog = *item->GetDialog();
  if (font_ != kKIVFont_None) {
    dialog.SetFont(font_);
    item->SetFont(font_);
  }
  // The font and text must both be in place before GetBestSize, which measures with them.
  item->SetText(text_);
  NPoint size = {};
  item->GetBestSize(&size);
  item->MakeToolTipSelected(IsToolTipSelected());
  // A best size of 80 by 20 gives an item of 81 by 21 in a window of 79 by 19, so the item reaches
  // past the window's right and bottom edges.
  item->Size(size.h + kInset, size.v + kInset);
  dialog.Size(size.h - kInset, size.v - kInset);
  dialog.Move(WrappingAdd(bounds_.left, kInset), WrappingAdd(bounds_.top, kInset));
  // The dialog was created with its items hidden, so the text has to be shown explicitly.
  item->Show(true);
  // The steps above may have led to the dialog's destruction, so that is tested before the loop is
  // entered.
  return !dialog.IsDestroyed() && dialog.DoModalLoop(false, false) != 0;
}

void KIVPopupDisplay::Hide() {
  if (const ZEL::Held<KIVDialog> dialog = dialog_.get()) dialog->Show(false);
}

KIVTimerID KIVPopupDisplay::CreateTimer(uint32_t delay, uint32_t abort_mask,
                                        KIVSpace::TimerProc timer_proc,
                                        KIVSpace::TimerAbortProc abort_proc) {
  // The timers belong to this object, and Teardown drops them.
  return KIVTimer::CreateTimer(this, delay, abort_mask, timer_proc, abort_proc);
}

WRErr KIVPopupDisplay::PopupInitProc(KIVDialogRef dialog) {
  return ToolTipWindow::TooltipInit(dialog);
}

void KIVPopupDisplay::PopupDisplayDrawProc(KIVSpace::CallbackTarget* dialog, KIVDrawerRef drawer) {
  ToolTipWindow::DrawFramed(dialog, drawer, kKIVColor_Outline);
}
