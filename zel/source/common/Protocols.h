#pragma once

#include <string>

#include "zel/source/common/ID.h"
#include "zel/source/common/Types.h"

namespace ZEL {

// Something with texts and a font. Toolkit text holds one UTF-16 unit in each element.
class TextProtocol {
 public:
  // Not the ID of an object's title: that is VisualObject::kText_Title.
  static const ID kText_Title;

  virtual void SetText(const ID& id, const std::wstring& text) = 0;
  virtual void GetText(const ID& id, std::wstring& text) const = 0;
  virtual bool HasText(const ID& id) const = 0;
  virtual void SetFont(FontRef font) = 0;

 protected:
  virtual ~TextProtocol() = default;
};

// Something whose value can be stepped.
class IncrementableProtocol {
 public:
  virtual void IncrementSmall() = 0;
  virtual void IncrementLarge() = 0;
  virtual void DecrementSmall() = 0;
  virtual void DecrementLarge() = 0;

 protected:
  virtual ~IncrementableProtocol() = default;
};

}  // namespace ZEL
