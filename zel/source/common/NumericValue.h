#pragma once

#include <cstdint>
#include <string>

#include "util/Geometry.h"
#include "zel/source/common/ID.h"

namespace ZEL {

// Supplies the steps of values whose increment is 0.
class INumericDefaults {
 public:
  virtual float DefaultSmallIncrement(const ID& units) const = 0;
  virtual float DefaultLargeIncrement(const ID& units) const = 0;
  virtual ~INumericDefaults() = default;
};

// The number behind a numeric text field, with its range, steps, precision and units. Lengths are
// held in points and time codes in frames: the units only decide how text is read and shown.
class NumericValue {
 public:
  enum ResultType { kResult_OK, kResult_OutOfRange, kResult_InvalidNumber };

  // Any other ID may serve as units too: it has no suffix, and reads unit words as a length does.
  static const ID kUnits_None;
  static const ID kUnits_Point;
  static const ID kUnits_Inch;
  static const ID kUnits_Millimeter;
  static const ID kUnits_Centimeter;
  static const ID kUnits_Pica;
  static const ID kUnits_Percent;
  static const ID kUnits_Degree;
  static const ID kUnits_Q;
  static const ID kUnits_Base16;
  static const ID kUnits_Pixel;
  static const ID kUnits_Time;
  static const ID kUnits_Dummy;

  // Not owned; may be null.
  static inline INumericDefaults* sDefaultProvider = nullptr;

  // The words that may follow a number. The built-in ones return whenever the table is found empty.
  static void ClearUnitsMatchingTable();
  static void AddToUnitsMatchingTable(const ID& units, const std::wstring& text);

  // The locale's separators as they were at the first call; 0 for one that it lacks.
  static void GetSystemNumericDefines(wchar_t& decimal, wchar_t& thousands);

  // A value outside the range is refused, not clamped. A refusal changes nothing.
  ResultType SetFloat(float value);
  ResultType SetInt(int32_t value);
  ResultType SetFixed(NFixed value);
  ResultType SetText(const std::wstring& text);

  // True when the value lay beyond the new limit. It moves there unless the limits now cross.
  bool SetMinFloat(float minimum);
  bool SetMinInt(int32_t minimum);
  bool SetMinFixed(NFixed minimum);
  bool SetMaxFloat(float maximum);
  bool SetMaxInt(int32_t maximum);
  bool SetMaxFixed(NFixed maximum);

  // An increment of 0 stands for the default provider's.
  void SetSmallIncrement(float increment) { small_ = {increment}; }
  void SetLargeIncrement(float increment) { large_ = {increment}; }
  void SetPrecision(int32_t precision) { precision_ = precision; }

  // True when the units changed.
  bool SetUnits(const ID& units);

  // Steps land on multiples of the step, and are clamped to the range (kResult_OutOfRange).
  ResultType IncrementSmall() { return IncrementByDelta(SmallStep()); }
  ResultType IncrementLarge() { return IncrementByDelta(LargeStep()); }
  ResultType DecrementSmall() { return IncrementByDelta(-SmallStep()); }
  ResultType DecrementLarge() { return IncrementByDelta(-LargeStep()); }
  ResultType IncrementByDelta(float delta);

  // Takes the default provider's increment for the current units, if there is a provider.
  float ObtainSmallIncrementValue();
  float ObtainLargeIncrementValue();

  float GetFloat() const { return value_; }
  float GetMinFloat() const { return minimum_; }
  float GetMaxFloat() const { return maximum_; }
  float GetSmallIncrement() const { return small_.size; }
  float GetLargeIncrement() const { return large_.size; }
  int32_t GetPrecision() const { return precision_; }
  const ID& GetUnits() const { return units_; }

  // All saturate. The value is rounded half away from zero, the minimum up, the maximum to zero.
  int32_t GetInt() const;
  int32_t GetMinInt() const;
  int32_t GetMaxInt() const;
  NFixed GetFixed() const;
  NFixed GetMinFixed() const;
  NFixed GetMaxFixed() const;

  // What a field shows: the value in its units, rounded to the precision, with their suffix.
  std::wstring GetText() const;

 private:
  struct Increment {
    float size;
    bool obtained = false;  // Asked of the default provider, so it belongs to the current units.

    bool NeedsDefault() const { return size == 0 && !obtained; }
  };

  float SmallStep() { return small_.NeedsDefault() ? ObtainSmallIncrementValue() : small_.size; }
  float LargeStep() { return large_.NeedsDefault() ? ObtainLargeIncrementValue() : large_.size; }

  ID units_ = kUnits_None;
  int32_t precision_ = 2;
  float value_ = 0;
  float minimum_ = INT16_MIN;
  float maximum_ = INT16_MAX;
  Increment small_{1};
  Increment large_{10};
};

}  // namespace ZEL
