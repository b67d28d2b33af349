/*
 * Passes picture calls on to the control's platform half, which holds the image list and the
 * number of the current state. Each constructor attaches that half to the Item side and hands it
 * to the Picture side, whose pointer is null until then. A button's selection is not stored apart:
 * it is read from and written to the image state.
 */
#include "zel/source/common/Picture.h"

#include <stdexcept>

namespace ZEL {

void Picture::CreateImageList(uint32_t format, uint32_t width, uint32_t height,
                              uint32_t bit_depth) {
  imp_->image_list_ = MakeOwned<Image>(format, width, height, bit_depth);
}

Image& Picture::ImageList() const {
  if (!imp_->image_list_) throw std::runtime_error("the picture has no image list");
  return *imp_->image_list_;
}

void Picture::AddImageState(uint32_t state, void* handle) {
  ImageList().AddImageState(state, handle);
}

uint32_t Picture::SetImageListEventHandler(uint32_t event, const EventHandler& handler) {
  return ImageList().SetEventHandler(event, handler);
}

uint32_t Picture::SetImageListEventHandler(uint32_t event, EventFunction handler) {
  return ImageList().SetEventHandler(event, std::move(handler));
}

void Picture::RemoveImageListEventHandler(uint32_t id) { ImageList().RemoveEventHandler(id); }

PictureStatic::PictureStatic(Pane* parent, const NRect& bounds) : Item(parent) {
  SetPictureImp(Attach(PictureStaticImpFactory::Create(*parent, bounds)));
}

PicturePushButton::PicturePushButton(Pane* parent, const NRect& bounds, uint32_t mode)
    : RadioButtonProtocol(parent),
      button_imp_(Attach(PicturePushButtonImpFactory::Create(*parent, bounds))),
      mode_(mode) {
  SetPictureImp(button_imp_);
}

void PicturePushButton::SetSelected(bool selected) {
  // Unlike RadioButton::SetSelected, this makes no call to the group.
  SetCurrentImageState(selected ? kImageState_Selected : kImageState_Normal);
}

void PicturePushButton::GetSelected(bool& selected) const {
  selected = GetCurrentImageState() == kImageState_Selected;
}

void PicturePushButton::SetRadioButtonGroup(RadioButtonGroup* group) {
  // The platform half hears only of a real change; leaving a group passes null on, and so false.
  if (group == GetRadioButtonGroup()) return;
  RadioButtonProtocol::SetRadioButtonGroup(group);
  button_imp_.SetIsPartOfRadioGroup(group != nullptr);
}

}  // namespace ZEL
