#pragma once

#include <memory>
#include <string>

#include "zel/source/common/Pane.h"
#include "zel/source/common/RadioButtonProtocol.h"

namespace ZEL {

class RadioButtonImp : public virtual ItemImp {
 public:
  virtual void SetSelected(bool selected) = 0;
  virtual void GetSelected(bool& selected) const = 0;
  // Links the widget to that of `sibling`, or to none. Sends no event.
  virtual void SetPlatformGroup(RadioButtonImp* sibling) = 0;
};

struct RadioButtonImpFactory {
  static std::unique_ptr<RadioButtonImp> Create(Pane& parent, const NRect& bounds,
                                                const std::wstring& label);
};

// A labelled radio button, unselected at first. A click sends kEvent_Commit.
class RadioButton : public RadioButtonProtocol {
 public:
  RadioButton(Pane* parent, const NRect& bounds, const std::wstring& label);

  // Selecting deselects the rest of the group. Sends no event.
  void SetSelected(bool selected) override;
  void GetSelected(bool& selected) const override { imp_.GetSelected(selected); }
  void SetRadioButtonGroup(RadioButtonGroup* group) override;

 private:
  RadioButtonImp* FindPlatformSibling(const RadioButtonGroup& group) const;

  RadioButtonImp& imp_;
};

}  // namespace ZEL
