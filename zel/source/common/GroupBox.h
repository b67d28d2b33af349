#pragma once

#include <memory>
#include <string>

#include "zel/source/common/Pane.h"

namespace ZEL {

class GroupBoxImp : public virtual ItemImp {
 public:
  // The height that an empty frame takes in the current theme.
  virtual int32_t MeasureTitleArea() const = 0;
};

struct GroupBoxImpFactory {
  static std::unique_ptr<GroupBoxImp> Create(Pane& parent, const NRect& bounds,
                                             const std::wstring& title);
};

// A titled frame around a pane.
class GroupBox : public Item {
 public:
  GroupBox(Pane* parent, const NRect& bounds, const std::wstring& title);

  // The parent for the group's controls; null if a client has destroyed it. It lies below the title
  // but has the full height of the box.
  Pane* GetPane() const { return pane_.get(); }

  void SetRect(const ID& id, const NRect& rect) override;
  void SetText(const ID& id, const std::wstring& text) override;
  void SetFont(FontRef font) override;

 private:
  NRect CalculatePaneRect(const NRect& bounds) const;
  void AdjustGroupPane(const NRect& bounds);

  GroupBoxImp& imp_;
  const Weak<Pane> pane_;
};

}  // namespace ZEL
