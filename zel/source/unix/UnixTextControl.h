#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zel/source/common/TextControl.h"
#include "zel/source/unix/UnixItem.h"

namespace ZEL {

// What a text control's style IDs ask for.
struct TextStyle {
  explicit TextStyle(const std::vector<ID>& ids);

  bool IsStatic() const { return read_only && !selectable; }

  bool read_only;
  bool selectable;
  bool password;
  bool multi_line;
  bool horizontal_scroll_bar;
  bool vertical_scroll_bar;
  std::optional<TextJustification> justification;
};

// What static text, the single-line field and the multi-line field share: the committed text, the
// font and the item styles. The factory picks the shape.
class UnixTextControl : public TextControlImp, public UnixItem {
 public:
  // The ID is not examined.
  void SetText(const ID& id, const std::wstring& text) override;
  void GetText(const ID& id, std::wstring& text) const override;
  void SetTextContents(const std::wstring& text) override;
  void GetTextCommitted(std::wstring& text) const override { text = committed_; }
  bool Commit() override;

  void SetFont(FontRef font) override;
  void SetItemStyle(int32_t style) override;
  void SetJustification(TextJustification justification) override;
  void GetJustification(TextJustification& value) const override { value = justification_; }
  void DisableAccelerators(bool) override {}

  // Only a single-line field enforces the length.
  void SetMaxTextLength(int32_t length) override { max_length_ = length; }
  void GetMaxTextLength(int32_t& length) const override { length = max_length_; }

  // All but static text throw.
  void SetForeColor(ZELRGBColor color) override;
  ZELRGBColor GetForeColor() override;
  void SetBackColor(ZELRGBColor color) override;
  ZELRGBColor GetBackColor() override;

 protected:
  explicit UnixTextControl(UnixItem* parent) : UnixItem(parent) {}

  // Shows the first text, which counts as committed. A shape calls this once its widgets exist.
  void Initialize(const std::wstring& text, const TextStyle& style);

  TextControl& Field() const { return *static_cast<TextControl*>(GetItem()); }
  // The window that the widget is in, which need not be the toolkit's; null outside any.
  GtkWindow* Toplevel() const;

  // The widget that shows the text.
  virtual GtkWidget* TextWidget() const { return Control(); }
  virtual void Show(const char* utf8) = 0;
  virtual std::wstring ShownText() const = 0;
  virtual void Justify(GtkJustification) {}
  virtual void Underline() {}

 private:
  void CommitIfNew(const std::wstring& text);
  void Truncate(bool at_end);

  std::wstring committed_;
  FontRef font_ = kFont_Default;
  TextJustification justification_ = kJustify_Left;
  int32_t max_length_ = 0;
};

}  // namespace ZEL
