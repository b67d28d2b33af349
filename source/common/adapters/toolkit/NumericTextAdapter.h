#pragma once

#include "source/common/adapters/toolkit/ZELItemAdapter.h"

namespace ZEL {
class Text;
}

namespace KIVSpace {

// Base of the kinds whose item is a ZEL::Text, which can hold a number with units. The first of
// these calls, even a getter, makes the field numeric for good.
class NumericTextAdapter : public ZELItemAdapter {
 public:
  NumericTextAdapter(ZEL::Text* text, const char* type);

  // Units that the toolkit does not know, an application's too, become none.
  void SetUnits(KIVUnits units) override;
  KIVUnits GetUnits() const override;
  void SetPrecision(int32_t digits) override;
  int32_t GetPrecision() override;
  void SetIntValue(int32_t value) override;
  int32_t GetIntValue() override;
  void SetFixedValue(NFixed value) override;
  NFixed GetFixedValue() override;
  void SetFloatValue(float value) override;
  float GetFloatValue() override;
  void SetMinIntValue(int32_t value) override;
  int32_t GetMinIntValue() override;
  void SetMinFixedValue(NFixed value) override;
  NFixed GetMinFixedValue() override;
  void SetMinFloatValue(float value) override;
  float GetMinFloatValue() override;
  void SetMaxIntValue(int32_t value) override;
  int32_t GetMaxIntValue() override;
  void SetMaxFixedValue(NFixed value) override;
  NFixed GetMaxFixedValue() override;
  void SetMaxFloatValue(float value) override;
  float GetMaxFloatValue() override;
  void SetSmallIncrement(float step) override;
  float GetSmallIncrement() const override;
  void SetLargeIncrement(float step) override;
  float GetLargeIncrement() const override;

 protected:
  // Rewriting the field's text notifies clients, who may destroy it: this keeps its storage until
  // the end of the caller's statement.
  ZEL::Held<ZEL::Text> GetTextField() const;
};

}  // namespace KIVSpace
