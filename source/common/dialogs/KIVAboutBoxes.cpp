// The two about boxes, which fill in one dialog resource.

#include "framework/Shell.h"
#include "kiv/KIVHostSuite.h"
#include "source/common/dialogs/ClassicText.h"
#include "source/common/dialogs/KIVCommonDialogs.h"
#include "source/common/drawing/KIVDrawer.h"
#include "source/common/items/KIVItem.h"
#include "source/common/runtime/KIV.h"
#include "util/ScopedValue.h"

namespace {

using KIVSpace::DialogRefTarget;
using KIVSpace::ItemRefTarget;
using Trellis::ReferenceFromAPIRef;
using Trellis::Required;

constexpr char kAboutDialogName[] = "KIVInternalAboutDialog";
constexpr int32_t kAboutDialogID = 1003;
enum AboutItem { kItem_OK = 1, kItem_FirstText, kItem_SecondText, kItem_ThirdText };
// What the simple box puts in place of the last two.
enum { kItem_HiddenCancel = kItem_SecondText, kItem_ClickCatcher = kItem_ThirdText };
enum AboutString { kString_Name = 1, kString_Credits, kString_Notice };

constexpr int32_t kMaxNameLength = 255;
constexpr int32_t kMaxBodyLength = 299;

// The dialog's user data.
struct AboutTexts {
  WRPlugin* plugin;
  const KIVUIString* first;
  const KIVUIString* second;
};

// The simple box's text with its escapes carried out.
struct Body {
  std::string text;
  KIVJustify justify = kKIVJustify_Left;
  int32_t line_breaks = 0;
};

// False for a letter that is no escape.
bool CarryOutEscape(char letter, Body& body) {
  switch (letter) {
    case 'l': body.justify = kKIVJustify_Left; return true;
    case 'c': body.justify = kKIVJustify_Center; return true;
    case 'i': body.justify = kKIVJustify_Right; return true;
    case 'n':
      body.text += '\r';
      ++body.line_breaks;
      return true;
    default: return false;
  }
}

Body ParseBody(const KIVUIString& text) {
  const std::string source = AsMultibyte(text, kMaxBodyLength);
  Body body;
  for (size_t at = 0; at < source.size(); ++at) {
    if (source[at] == '\\' && CarryOutEscape(source[at + 1], body)) {
      ++at;
    } else {
      body.text += source[at];
    }
  }
  return body;
}

void SetText(KIVSpace::ElementRefTarget& target, const KIVUIString* text) {
  if (text && !text->HaveMultibyteString()) {
    target.SetText(text->w_str());
  } else {
    target.SetText(text ? text->c_str() : "");
  }
}

// Throws 'Parm' when the resource lacks the item.
ZEL::Held<ItemRefTarget> ItemOf(DialogRefTarget& dialog, int32_t id) {
  return &Required(dialog.GetItem(id));
}

NRect BoundsOf(DialogRefTarget& dialog, int32_t id) {
  NRect bounds = {};
  ItemOf(dialog, id)->GetBoundsRect(bounds);
  return bounds;
}

ZEL::Held<ItemRefTarget> ReplaceItem(DialogRefTarget& dialog, int32_t id, const char* type,
                                     const NRect& bounds) {
  ItemOf(dialog, id)->SetText("");
  ItemOf(dialog, id)->SafeDestroy();
  return &Required(dialog.CreateItem(id, type, bounds, nullptr, nullptr, 0));
}

int32_t LineHeight(DialogRefTarget& dialog) {
  constexpr NRect kAnyArea = {0, 0, 100, 100};
  auto* const window = static_cast<GtkWidget*>(dialog.GetWindowRef());
  GtkWidget* const port = KIVDrawer::GetKIVWindowPort(window);
  KIVFontInfo font = {};
  KIVDrawer::Create(port, kAnyArea, dialog.GetFont())->GetFontInfo(font);
  KIVDrawer::ReleaseKIVWindowPort(window, port);
  return static_cast<int16_t>(font.height + font.leading);
}

void ClickNotify(KIVSpace::CallbackTarget* item, KIVNotifierRef) {
  Trellis::CatchAndDrop([&] {
    Required(ReferenceFromAPIRef<ItemRefTarget>(item).GetDialog()).EndModal(kItem_OK, false);
  });
}

KIVBoolean ClickTrack(KIVSpace::CallbackTarget* item, KIVTrackerRef) {
  ClickNotify(item, nullptr);
  return false;
}

// Makes the dialog end one line below the text.
void ShowBody(DialogRefTarget& dialog, const Body& body) {
  const int32_t line_height = LineHeight(dialog);
  NRect bounds = BoundsOf(dialog, kItem_FirstText);
  bounds.bottom = bounds.top + body.line_breaks * line_height;

  const Util::ScopedValue justify(Runtime().default_text_info.justify, body.justify);
  const auto item = ReplaceItem(dialog, kItem_FirstText, kKIVItemType_TextStatic, bounds);
  item->SetText(body.text.c_str());
  item->SetNotifyProc(ClickNotify);

  NRect local = {};
  dialog.GetLocalRect(local);
  local.bottom = bounds.bottom + line_height;
  dialog.SetLocalRect(local);
}

void FillAboutBox(DialogRefTarget& dialog, const AboutTexts& texts) {
  const KIVUIString notice =
      IndexString(Runtime().GetPlugin(), kKIVStringList_About, kString_Notice);
  SetText(*ItemOf(dialog, kItem_FirstText), texts.first);
  SetText(*ItemOf(dialog, kItem_SecondText), texts.second);
  SetText(*ItemOf(dialog, kItem_ThirdText), &notice);
}

// Escape or a click anywhere closes it.
void FillSimpleAboutBox(DialogRefTarget& dialog, const AboutTexts& texts) {
  if (texts.first) ShowBody(dialog, ParseBody(*texts.first));
  if (texts.second) SetText(dialog, texts.second);
  NRect local = {};
  dialog.GetLocalRect(local);
  const NRect out_of_sight = Offset(BoundsOf(dialog, kItem_HiddenCancel), 0, local.bottom);
  ReplaceItem(dialog, kItem_HiddenCancel, kKIVItemType_TextPushButton, out_of_sight);
  dialog.SetCancelItemID(kItem_HiddenCancel);
  ReplaceItem(dialog, kItem_ClickCatcher, kKIVItemType_User, local)->SetTrackProc(ClickTrack);
}

template <void (*Fill)(DialogRefTarget&, const AboutTexts&)>
WRErr InitAboutBox(KIVDialogRef reference) {
  return Trellis::CatchAsCode([&] {
    auto& dialog = ReferenceFromAPIRef<DialogRefTarget>(reference);
    const ZEL::InUse keep(dialog);
    Fill(dialog, Required(static_cast<const AboutTexts*>(dialog.GetUserData())));
    ItemOf(dialog, kItem_OK)->Activate(true);
  });
}

constexpr KIVDialogInitProc AboutBoxInit = InitAboutBox<FillAboutBox>;
constexpr KIVDialogInitProc SimpleAboutBoxInit = InitAboutBox<FillSimpleAboutBox>;

void RunAboutBox(KIVDialogInitProc init_proc, AboutTexts texts) {
  KIVDialog::Modal(Runtime().GetPlugin(), kAboutDialogName, kAboutDialogID, kKIVDialogStyle_Modal,
                   init_proc, &texts, 0);
}

std::string VersionText(char point) {
  // The published version packs them as 0x00MMmpBB: major, minor, patch, build.
  constexpr float kMajor = (kKIVVersion >> 16) & 0xFF, kMinor = (kKIVVersion >> 12) & 0xF;
  constexpr float kPatch = (kKIVVersion >> 8) & 0xF, kBuild = kKIVVersion & 0xFF;
  const auto digits = [](float number) {
    KIVUIString text;
    KIVItem::ValueToString(number, text, kKIVUnits_None, 0, false);
    return text.Multibyte();
  };
  return digits(kMajor) + point + digits(kMinor) + digits(kPatch) + point + digits(kBuild);
}

}  // namespace

void KIVCommonDialogs::AboutBox(WRPlugin* plugin, const KIVUIString& text1,
                                const KIVUIString& text2) {
  RunAboutBox(AboutBoxInit, {plugin, &text1, &text2});
}

void KIVCommonDialogs::PluginAboutBox(const KIVUIString& body, const KIVUIString& title) {
  RunAboutBox(SimpleAboutBoxInit, {nullptr, &body, &title});
}

void KIV::About() {
  const std::string name =
      AsMultibyte(IndexString(plugin_, kKIVStringList_About, kString_Name), kMaxNameLength);
  KIVCommonDialogs::AboutBox(plugin_, KIVUIString((name + VersionText(decimal_point_)).c_str()),
                             IndexString(plugin_, kKIVStringList_About, kString_Credits));
}
