#pragma once

// The items that show pictures from the resources of their dialog's plug-in.

#include "source/common/adapters/toolkit/ZELIconAdapter.h"
#include "source/common/adapters/toolkit/ZELItemAdapter.h"

namespace ZEL {
class EventInfo;
class Picture;
}  // namespace ZEL

namespace KIVSpace {

// Keeps an icon for each image state of its control, and draws it when the control asks.
class PictureAdapter : public ZELItemAdapter, public ZELIconAdapter {
 public:
  using ZELItemAdapter::ZELItemAdapter;

  // Each shows the normal state afterwards. A failure leaves the earlier pictures as they were.
  void SetPictureID(int32_t id, const char* name) override;
  void SetDisabledPictureID(int32_t id, const char* name) override;
  void Update() override;

 protected:
  void SetSpecifiedPictureID(uint32_t state, int32_t id, const char* name);
  void Detach() override;

 private:
  static void DrawEventProc(ZEL::EventInfo& event);
  ZEL::Picture& GetPictureControl() const;

  // 0 until the first picture has made the image list, which keeps that picture's size.
  uint32_t drawing_handler_ = 0;
};

class PictureStaticAdapter final : public PictureAdapter {
 public:
  using PictureAdapter::PictureAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_PictureStatic; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);
};

// A button has a selected and a rollover picture too.
class PictureButtonBaseAdapter : public PictureAdapter {
 public:
  using PictureAdapter::PictureAdapter;

  void SetSelectedPictureID(int32_t id, const char* name) override;
  void SetRolloverPictureID(int32_t id, const char* name) override;
};

class PicturePushButtonAdapter final : public PictureButtonBaseAdapter {
 public:
  using PictureButtonBaseAdapter::PictureButtonBaseAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_PicturePushButton; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);
};

// Its value is the state that it shows, so setting a picture turns it off.
class PictureRadioButtonAdapter final : public PictureButtonBaseAdapter {
 public:
  using PictureButtonBaseAdapter::PictureButtonBaseAdapter;
  static const char* GetKIVItemType() { return kKIVItemType_PictureRadioButton; }
  static ZEL::Item* CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t options);

  void SetBooleanValue(bool value) override;
  bool GetBooleanValue() override;
};

}  // namespace KIVSpace
