#pragma once

#include "source/common/items/KIVEdgeItem.h"
#include "source/common/items/KIVRadioGroup.h"

// A button whose value is 1 while it is held down. The platform draws the buttons' pictures.
class KIVPicturePushButton : public KIVEdgeItem {
 public:
  explicit KIVPicturePushButton(const KIVItemRequest& request)
      : KIVPicturePushButton(request, kKIVItemType_PicturePushButton) {}

  void Enable(bool enable) override;
  // True when a press ends with a release.
  bool Track(KIVTracker& tracker) override;
  void SetFloatValue(float value) override;
  // What the button shows while its value is not known.
  virtual KIVIcon* GetUnknownPicture() { return GetPicture(); }
  bool IsPressed() const { return pressed_; }

 protected:
  KIVPicturePushButton(const KIVItemRequest& request, const char* type);

  // Makes the pressed state follow a pointer whose button is held; true when it has changed.
  bool FollowPress(const KIVTracker& tracker);
  void SetHighlighted(bool highlighted);
  void RedrawNow();

  bool pressed_ = false;
};

// Toggles when a press ends inside it.
class KIVPictureCheckBox : public KIVPicturePushButton {
 public:
  explicit KIVPictureCheckBox(const KIVItemRequest& request)
      : KIVPicturePushButton(request, kKIVItemType_PictureCheckBox) {}

  bool Track(KIVTracker& tracker) override;
  KIVIcon* GetUnknownPicture() override { return GetDisabledPicture(); }

 private:
  bool Release(NPoint point);
};

// Is selected by a press, and deselects the others of its group.
class KIVPictureRadioButton : public KIVPicturePushButton, public KIVRadioButtonProtocol {
 public:
  // With this style bit a second press deselects it.
  static constexpr int32_t kStyle_Toggles = 0x2;

  explicit KIVPictureRadioButton(const KIVItemRequest& request)
      : KIVPicturePushButton(request, kKIVItemType_PictureRadioButton) {}

  bool Track(KIVTracker& tracker) override;
  void SetFloatValue(float value) override;
  KIVRadioButtonProtocol* GetRadioButtonProtocol() override { return this; }
  void SetSelected(bool selected) override { SetBooleanValue(selected); }
  bool GetSelected() override { return GetBooleanValue(); }

 protected:
  void Teardown() override;
};

// Shows a picture. A click on it activates an editable neighbour, as a click on a label does.
class KIVPictureStatic : public KIVEdgeItem {
 public:
  // With this style bit its notifiers go to the dialog instead.
  static constexpr int32_t kStyle_Notifies = 0x2;

  explicit KIVPictureStatic(const KIVItemRequest& request)
      : KIVEdgeItem(request, kKIVItemType_PictureStatic) {}

  void Enable(bool enable) override;
  void Draw(KIVDrawer& drawer) override;
  bool Track(KIVTracker& tracker) override;
  void Notify(KIVNotifier* notifier) override;
};
