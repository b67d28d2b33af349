// The host's texts for text edits. The toolkit's numeric fields use the two messages too.

#include "source/common/dialogs/ClassicText.h"
#include "source/common/items/KIVTextEdit.h"
#include "source/common/runtime/KIV.h"
#include "source/common/runtime/PluginContexts.h"
#include "source/common/runtime/Unicode.h"

namespace {

// Positions in the host's message list, so the numbers must match that list and cannot be
// renumbered here.
enum MessageIndex {
  kMessage_Range = 2,
  kMessage_IllegalNumber = 3,
  kMessage_ClampedRange = 5,
  kMessage_SelectAllKey = 9,
};

constexpr int32_t kMaxPartLength = 255;
constexpr int32_t kMaxTotalLength = 256;

KIVUIString Message(MessageIndex index) {
  return IndexString(nullptr, kKIVStringList_Messages, index);
}

// The format is the host's text, so it never goes to printf. Only "%%" and the first two
// placeholders, "%s", "%1$s" or "%2$s", mean anything.
std::string FillIn(std::string_view format, const std::string& first, const std::string& second) {
  // Removes the token from the front of the format when it is there, so a successful test has
  // already moved on.
  const auto take = [&format](std::string_view token) {
    const bool found = format.starts_with(token);
    if (found) format.remove_prefix(token.size());
    return found;
  };
  constexpr int kPlaceholders = 2;
  std::string text;
  // Numbered and plain placeholders share one count. With 1 and 100, "%s to %s" gives "1 to 100"
  // and "%2$s to %1$s" gives "100 to 1". A third placeholder, or an unknown one such as "%d", is
  // copied literally, one character at a time.
  for (int filled = 0; !format.empty();) {
    if (take("%%")) {
      text += '%';
    } else if (filled < kPlaceholders && take("%s")) {
      text += filled++ == 0 ? first : second;
    } else if (filled < kPlaceholders && take("%1$s")) {
      text += first;
      ++filled;
    } else if (filled < kPlaceholders && take("%2$s")) {
      text += second;
      ++filled;
    } else {
      text += format.front();
      format.remove_prefix(1);
    }
  }
  return text;
}

KIVScript ScriptOf(const KIVUIString& text) {
  if (text.HaveMultibyteString() || !Unicode::HasUnicode()) return text.GetMultibyteScript();
  return static_cast<KIVScript>(Unicode::GetPreferredScript(text.w_str()));
}

}  // namespace

char KIVTextEdit::GetSelectAllKey(char fallback) {
  constexpr int32_t kMaxKeyLength = 3;
  static char key = 0;
  if (key == 0) {
    const ResContext context(Runtime().GetPlugin());
    const std::string text = AsMultibyte(Message(kMessage_SelectAllKey), kMaxKeyLength);
    // Only the first character counts. A key of 0 is not remembered, so the next call looks again.
    key = text.empty() ? fallback : text.front();
  }
  return key;
}

void KIVTextEdit::GetIllegalNumberMsg(KIVUIString& message) {
  message = Message(kMessage_IllegalNumber);
}

void KIVTextEdit::CreateNumberRangeMsg(const KIVUIString& minimum, const KIVUIString& maximum,
                                       KIVUIString& message) {
  const bool clamps = Runtime().HasOption(kKIVHostOption_ClampTypedNumbers);
  const KIVUIString format = Message(clamps ? kMessage_ClampedRange : kMessage_Range);
  const std::string low = AsMultibyte(minimum, kMaxPartLength);
  const std::string high = AsMultibyte(maximum, kMaxPartLength);
  // The numbers keep their length and the format gives way: limits "1" and "100" leave 252 for it.
  // Two limits of 255 would leave -254, which the clamp below makes 0, and the message is then
  // empty.
  const int32_t room = kMaxTotalLength - static_cast<int32_t>(low.size() + high.size());
  const std::string pattern = AsMultibyte(format, std::clamp(room, 0, kMaxPartLength));
  // The script is taken from the host's format, not from the numbers that are filled in.
  message = KIVUIString(FillIn(pattern, low, high).c_str(), ScriptOf(format));
}
