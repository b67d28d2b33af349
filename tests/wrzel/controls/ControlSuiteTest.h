/*
 * Gives the control tests short ways to make text fields and spin edits, to read and set an item's
 * place in its parent, and to find or retype the focused field. It works through the client's
 * suites on the window and pane of the base fixture, and a control goes into that pane unless a
 * test names another.
 */
#pragma once

#include <gmock/gmock.h>

#include "kiv/ZELTextControlSuite.h"
#include "tests/support/ToolkitTest.h"

// Text fields are also what the containers' tests put the focus on.
class ControlSuiteTest : public ToolkitTest {
 protected:
  struct FieldStyle {
    bool read_only = false;
    bool selectable = false;
    bool password = false;
    bool multi_line = false;
    bool scroll_bar = false;
    int32_t justification = -1;
  };
  // Every member is written out because a nested struct's default values cannot be used before the
  // class around it is complete.
  static constexpr FieldStyle kPlain{false, false, false, false, false, -1};
  static constexpr FieldStyle kStatic{true, false, false, false, false, -1};

  ZELTextControlRef NewField(const char16_t* text, FieldStyle style = kPlain,
                             ZELPaneRef parent = nullptr) {
    // A control takes the next free row, so the order in which a test makes its controls is also
    // their order on the screen.
    const WRZELRect bounds = NextRow();
    return Read(texts_->Create, parent ? parent : pane_, &bounds, W(text), style.read_only,
                style.selectable, style.password, style.multi_line, false, style.scroll_bar,
                style.justification);
  }

  ZELTextControlRef NewSpinEdit(float minimum, float maximum, float value, KIVUnits units) {
    const WRZELRect bounds = NextRow();
    return Read(texts_->CreateSpinEdit, pane_, &bounds, false, false, kZELJustify_Left, minimum,
                maximum, value, units);
  }

  // Takes the various reference types without a cast, so the compiler does not check that an item
  // is passed.
  WRZELRect BoundsOf(void* item) {
    return Read(objects_->GetRect, AsObject(item), item_ids_.kRect_BoundsInParent);
  }
  ZELErr SetBounds(void* item, WRZELRect bounds) {
    return objects_->SetRect(AsObject(item), item_ids_.kRect_BoundsInParent, &bounds);
  }
  ZELItemRef ChildOf(void* item, uint32_t index) {
    return Read(items_->GetNthChild, AsItem(item), index);
  }

  // The text of the item that the window last gave the focus to.
  std::u16string FocusedText() { return TextOf(Read(windows_->GetCurrentFocusItem, window_)); }

  static GtkWidget* Entry(size_t index = 0) { return FindWidget(nullptr, GTK_TYPE_ENTRY, index); }

  // Replaces the text of the focused field as a user does.
  static void Retype(const std::string& text) {
    // Selecting the whole text and deleting it comes first, so an empty string leaves the field
    // empty.
    PressKey(GDK_a, GDK_CONTROL_MASK);
    PressKey(GDK_BackSpace);
    Type(text);
  }

  const ZELTextControlSuite* const texts_ = NEWEST(ZELTextControlSuite);
};
