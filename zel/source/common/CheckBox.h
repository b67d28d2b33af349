#pragma once

#include <memory>
#include <string>

#include "zel/source/common/Pane.h"

namespace ZEL {

class CheckBoxImp : public virtual ItemImp {
 public:
  virtual void SetButtonStyle(uint32_t style) = 0;
  virtual void SetSelected(uint32_t state) = 0;
  virtual void GetSelected(uint32_t& state) const = 0;
};

struct CheckBoxImpFactory {
  static std::unique_ptr<CheckBoxImp> Create(Pane& parent, const NRect& bounds,
                                             const std::wstring& label);
};

// A labelled check box with three states. A click sends kEvent_Commit.
class CheckBox : public Item {
 public:
  enum : uint32_t { kState_Off = 0, kState_On = 1, kState_Mixed = 2 };

  CheckBox(Pane* parent, const NRect& bounds, const std::wstring& label)
      : Item(parent), imp_(Attach(CheckBoxImpFactory::Create(*parent, bounds, label))) {}

  void SetButtonStyle(uint32_t style) { imp_.SetButtonStyle(style); }
  // Sends no event. An unknown state changes nothing.
  void SetSelected(uint32_t state) { imp_.SetSelected(state); }
  void GetSelected(uint32_t& state) const { imp_.GetSelected(state); }

 private:
  CheckBoxImp& imp_;
};

}  // namespace ZEL
