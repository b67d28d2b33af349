/*
 * Creates dialogs and items for tests through the suites a client would use, and logs what their
 * procedures are told. NewDialog makes a dialog and remembers it for TearDown, whereas RunModal
 * makes one that lives only for the length of the call. Both go through Prepare, which sets the
 * bounds and starts the column of rows that Add fills downwards. The log procedures append lines
 * to one shared log, in the order in which the events arrive.
 */
#include "tests/support/DialogTest.h"

#include <string_view>

#include "kiv/KIVCustomResourceSuite.h"
#include "kiv/KIVIconSuite.h"

namespace {

// Left, top, right and bottom: 500 wide and 600 high. Rows begin at 10 and are 38 apart, so the
// fifteenth ends at 570 and a sixteenth would end at 608, below the edge.
constexpr KIVRect kDialogBounds = {100, 100, 600, 700};
constexpr int32_t kMargin = 10;
constexpr int32_t kRowWidth = 200;
constexpr int32_t kRowHeight = 28;

// Throws on a null item, so a test stops at the failed creation and not at a later use.
KIVItemRef Created(KIVItemRef item, const char* type) {
  if (!item) throw std::runtime_error(std::string("could not create a ") + type);
  return item;
}

}  // namespace

DialogTest::DialogTest()
    : conversion_(Suite<KIVZELConversionSuite2>(kKIVZELConversionSuite, 2)),
      dialogs_(Suite<KIVDialogSuite9>(kKIVDialogSuite, 9)),
      items_(Suite<KIVItemSuite10>(kKIVItemSuite, 10)),
      notifiers_(Suite<KIVNotifierSuite2>(kKIVNotifierSuite, 2)),
      radio_groups_(Suite<KIVRadioGroupSuite1>(kKIVRadioGroupSuite, 1)) {}

// The dialogs go before the base class tears down, while the library still runs. If the test has
// stopped it, the references must not be used any more.
void DialogTest::TearDown() {
  if (!IsStopped()) {
    for (KIVDialogRef dialog : made_) dialogs_->Destroy(dialog);
  }
  GuiTest::TearDown();
}

// The row position belongs to the fixture, not to a dialog. After a second dialog is prepared,
// rows added to the first continue from the second's position.
void DialogTest::Prepare(KIVDialogRef dialog) {
  dialogs_->SetBoundsRect(dialog, &kDialogBounds);
  next_top_ = kMargin;
}

KIVDialogRef DialogTest::NewDialog(KIVDialogStyle style) {
  const KIVDialogRef dialog =
      conversion_->CreateZELWindow(client_, nullptr, 0, style, nullptr, nullptr, 0, nullptr);
  if (!dialog) throw std::runtime_error("could not create a dialog");
  made_.push_back(dialog);
  Prepare(dialog);
  return dialog;
}

void DialogTest::Open(KIVDialogRef dialog) {
  dialogs_->Show(dialog, true);
  Activate(WidgetOf(dialog));
}

// The user's part has to be arranged first, because the modal call returns only when the dialog
// has ended. The lambdas can capture by reference for the same reason. A run nested in `user`
// changes `modal_`, so the outer dialog is saved and put back afterwards.
int32_t DialogTest::RunModal(const std::function<void()>& init, const std::function<void()>& user) {
  const KIVDialogRef outer = modal_;
  WhileModal([&] {
    Activate(WidgetOf(modal_));
    user();
  });
  const ClientProc init_proc([&](KIVDialogRef dialog) {
    modal_ = dialog;
    Prepare(dialog);
    init();
  });
  const int32_t result = conversion_->ModalZELWindow(client_, nullptr, 0, kKIVDialogStyle_Modal,
                                                     init_proc, nullptr, 0, nullptr);
  modal_ = outer;
  return result;
}

KIVItemRef DialogTest::Add(KIVDialogRef dialog, int32_t id, const char* type, const char* text) {
  const KIVItemRef item =
      Add(dialog, id, type, {kMargin, next_top_, kMargin + kRowWidth, next_top_ + kRowHeight});
  if (text) items_->SetText(item, text);
  return item;
}

KIVItemRef DialogTest::Add(KIVDialogRef dialog, int32_t id, const char* type, const KIVRect& bounds,
                           int32_t options) {
  // An item with its own bounds also moves the next row: one that ends at 90 puts it at 100. Items
  // made by AddIn do not.
  next_top_ = bounds.bottom + kMargin;
  return Created(dialogs_->CreateItem(dialog, id, type, &bounds, nullptr, nullptr, options), type);
}

KIVItemRef DialogTest::AddIn(KIVItemRef parent, int32_t id, const char* type,
                             const KIVRect& bounds) {
  return Created(dialogs_->CreateNestedItem(items_->GetDialog(parent), parent, id, type, &bounds,
                                            nullptr, nullptr, 0),
                 type);
}

void DialogTest::AddPicture(int32_t id, const PNGFile& png) {
  const Bytes bytes = png.Write();
  const auto* resources = Suite<KIVCustomResourceSuite>(kKIVCustomResourceSuite, 3);
  // The library copies the data, so the local bytes may go at the end. A failed assertion leaves
  // only this method, not the calling test.
  ASSERT_EQ(
      resources->RegisterResourceData(kKIVPNGIconFormat, kKIVPNGIconFormatVersion, client_, id,
                                      reinterpret_cast<const char*>(bytes.data()), bytes.size()),
      kWRErr_None);
}

GtkWidget* DialogTest::WidgetOf(KIVItemRef item) const {
  return GTK_WIDGET(items_->GetWindowRef(item));
}

GtkWidget* DialogTest::WidgetOf(KIVDialogRef dialog) const {
  return GTK_WIDGET(dialogs_->GetWindowRef(dialog));
}

std::u16string DialogTest::TextOf(KIVItemRef item) const {
  // The question marks would show up in a comparison if the suite wrote fewer units than the
  // length it reported.
  std::u16string text(items_->GetTextLengthW(item), u'?');
  items_->GetTextW(item, reinterpret_cast<uint16_t*>(text.data()), text.size());
  return text;
}

// Turns "KIV User Changed Notifier" on item 7 into "User Changed 7". The type must have at least
// the four characters of the prefix, because remove_prefix does not check. Without the closing
// word the rest is kept whole.
std::string DialogTest::Describe(KIVNotifierRef notifier) const {
  char buffer[64] = {};
  notifiers_->GetNotifierType(notifier, buffer, sizeof buffer);
  std::string_view type = buffer;
  type.remove_prefix(std::string_view("KIV ").size());
  type = type.substr(0, type.rfind(" Notifier"));
  return std::string(type) + " " + std::to_string(items_->GetID(notifiers_->GetItem(notifier)));
}

// The lambda captures only the fixture, so sharing one copy of its captures among several items
// does no harm.
void DialogTest::LogNotifications(KIVItemRef item) {
  items_->SetNotifyProc(
      item, ClientProc([this](KIVItemRef self, KIVNotifierRef notifier) {
        log_.push_back(std::to_string(items_->GetID(self)) + ": " + Describe(notifier));
      }));
}

void DialogTest::LogNotifications(KIVDialogRef dialog) {
  dialogs_->SetNotifyProc(dialog, ClientProc([this](KIVDialogRef, KIVNotifierRef notifier) {
                            log_.push_back("dialog: " + Describe(notifier));
                          }));
}

void DialogTest::LogDestruction(KIVItemRef item) {
  // The ID is read inside the procedure, so the item must still answer for it at that moment.
  items_->SetDestroyProc(item, ClientProc([this](KIVItemRef self) {
                           log_.push_back(std::to_string(items_->GetID(self)) + " destroyed");
                         }));
}

void DialogTest::LogDestruction(KIVDialogRef dialog) {
  dialogs_->SetDestroyProc(
      dialog, ClientProc([this](KIVDialogRef self) {
        // Records whether the reference still resolves while the procedure runs, which tells the
        // two moments of destruction apart.
        log_.push_back(IsLive(self) ? "dialog destroyed" : "stale dialog destroyed");
      }));
}
