#pragma once

// The controls that show one state of an image list.

#include <cstdint>
#include <memory>

#include "zel/source/common/Image.h"
#include "zel/source/common/Pane.h"
#include "zel/source/common/RadioButtonProtocol.h"

namespace ZEL {

// The states that the controls choose by themselves. Any other may be added and shown by number.
enum : uint32_t {
  kImageState_Normal = 1,  // Also drawn in place of a state that the list lacks.
  kImageState_Selected = 2,
  kImageState_Rollover = 3,  // Neither rollover state is ever chosen on this platform.
  kImageState_SelectedRollover = 4,
  kImageState_Disabled = 5,
};

// How a picture button treats a click. Any other number counts as kButtonMode_Push.
enum : uint32_t {
  kButtonMode_Push = 0,   // Selected only while it is held down.
  kButtonMode_Radio = 1,  // Stays selected.
};

class PictureImp : public virtual ItemImp {
 public:
  virtual void SetCurrentImageState(uint32_t state) = 0;
  virtual void RefreshControl() = 0;

 protected:
  Owned<Image> image_list_;
  uint32_t current_state_ = 0;

 private:
  friend class Picture;
};

// What a picture static and a picture button share.
class Picture {
 public:
  // Replaces the image list, with its states and handlers, unless the format is refused.
  void CreateImageList(uint32_t format, uint32_t width, uint32_t height, uint32_t bit_depth);

  // These throw std::runtime_error until there is an image list.
  void AddImageState(uint32_t state, void* handle);
  uint32_t SetImageListEventHandler(uint32_t event, const EventHandler& handler);
  uint32_t SetImageListEventHandler(uint32_t event, EventFunction handler);
  void RemoveImageListEventHandler(uint32_t id);

  // The state is 0 at first.
  void SetCurrentImageState(uint32_t state) { imp_->SetCurrentImageState(state); }
  uint32_t GetCurrentImageState() const { return imp_->current_state_; }
  void RefreshControl() { imp_->RefreshControl(); }

 protected:
  ~Picture() = default;

  void SetPictureImp(PictureImp& imp) { imp_ = &imp; }

 private:
  Image& ImageList() const;

  PictureImp* imp_ = nullptr;
};

using PictureStaticImp = PictureImp;

struct PictureStaticImpFactory {
  static std::unique_ptr<PictureStaticImp> Create(Pane& parent, const NRect& bounds);
};

// A picture that takes no input.
class PictureStatic : public Item, public Picture {
 public:
  PictureStatic(Pane* parent, const NRect& bounds);
};

class PicturePushButtonImp : public virtual PictureImp {
 public:
  // Neither changes how a button looks on this platform.
  virtual void SetIsPartOfRadioGroup(bool) {}
  virtual void SetRolloverState(bool) {}
};

struct PicturePushButtonImpFactory {
  static std::unique_ptr<PicturePushButtonImp> Create(Pane& parent, const NRect& bounds);
};

// A button that shows a picture and can be a member of a radio group. It sends kEvent_ButtonDown
// and kEvent_ButtonUp, for a state set by a program too, and kEvent_Commit for a click.
class PicturePushButton : public RadioButtonProtocol, public Picture {
 public:
  PicturePushButton(Pane* parent, const NRect& bounds, uint32_t mode);

  uint32_t GetButtonOperationMode() const { return mode_; }

  // To be selected is to be in kImageState_Selected.
  void SetSelected(bool selected) override;
  void GetSelected(bool& selected) const override;
  void SetRadioButtonGroup(RadioButtonGroup* group) override;

 private:
  PicturePushButtonImp& button_imp_;
  const uint32_t mode_;
};

}  // namespace ZEL
