#pragma once

#include "source/common/items/KIVEdgeItem.h"

// Binds items of one dialog into one item, which passes most settings on to them. The members stay
// the dialog's, and one that is destroyed leaves every group.
class KIVItemGroup : public KIVEdgeItem {
 public:
  explicit KIVItemGroup(const KIVItemRequest& request);

  WRErr Init() override;
  // Ignores an item whose ID a member has, and a group that holds this one.
  void AddItem(KIVItem& item) override;
  void RemoveItem(KIVItem& item) override;

  // Tracks the members under the point first.
  bool DoTrack(KIVTracker& tracker) override;
  // Takes an offset, and leaves the group's own bounds alone.
  void Move(int32_t dh, int32_t dv) override;
  // Gives the members one rectangle.
  void SetBoundsRect(const NRect& rect) override;
  // The size of the union of the members.
  void GetBestSize(NPoint* size) override;
  bool IsTipEnabled() override { return false; }
  int32_t GetTipStringLength() const { return 0; }

  // For the members, then for the group. Show also sends a notifier.
  void Show(bool show) override;
  void Enable(bool enable) override;
  void Erase() override;
  void SetText(const KIVUIString& text) override;
  void SetFont(KIVFont font) override;
  void SelectAll() override;
  void SetUnits(KIVUnits units) override;
  void SetPrecision(int32_t digits) override;
  void SetBooleanValue(bool value) override;
  void SetIntValue(int32_t value) override;
  void SetFixedValue(NFixed value) override;
  void SetFloatValue(float value) override;
  void SetMinIntValue(int32_t value) override;
  void SetMinFixedValue(NFixed value) override;
  void SetMinFloatValue(float value) override;
  void SetMaxIntValue(int32_t value) override;
  void SetMaxFixedValue(NFixed value) override;
  void SetMaxFloatValue(float value) override;
  void SetSmallIncrement(float step) override;
  void SetLargeIncrement(float step) override;

  // For the members only.
  void Size(int32_t width, int32_t height) override;
  void SetPictureID(int32_t id, const char* name) override;
  void SetSelectedPictureID(int32_t id, const char* name) override;
  void SetDisabledPictureID(int32_t id, const char* name) override;
  void SetMaxTextLength(int32_t length) override;
  void SetSelectionRange(int32_t start, int32_t end) override;

 protected:
  void Teardown() override;

 private:
  // The group's notify procedure until a client sets one: its notifiers stop here.
  static void NotifyList(KIVSpace::CallbackTarget*, KIVNotifierRef) {}

  std::vector<KIVItem*> Members() { return Survivors(members_); }
  // Whether the item is this group, or a member at any depth.
  bool Holds(const KIVItem& item);

  // Makes a call on every member.
  template <class Class, class... Parameters, class... Arguments>
  void PassOn(void (Class::*operation)(Parameters...), const Arguments&... arguments) {
    ForEachSurvivor(Members(), [&](KIVItem& member) { (member.*operation)(arguments...); });
  }

  std::vector<ZEL::Weak<KIVItem>> members_;
};
