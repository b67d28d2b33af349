#include "source/common/adapters/toolkit/PictureAdapters.h"

#include "framework/Shell.h"
#include "source/common/adapters/toolkit/ItemEventHandlers.h"
#include "source/common/drawing/KIVDrawer.h"
#include "zel/source/common/Picture.h"
#include "zel/source/common/RadioButtonGroup.h"

namespace KIVSpace {
namespace {

constexpr uint32_t kBitDepth = 16;

}  // namespace

ZEL::Picture& PictureAdapter::GetPictureControl() const {
  return dynamic_cast<ZEL::Picture&>(GetZELItem());
}

void PictureAdapter::SetPictureID(int32_t id, const char* name) {
  SetSpecifiedPictureID(ZEL::kImageState_Normal, id, name);
}

void PictureAdapter::SetDisabledPictureID(int32_t id, const char* name) {
  SetSpecifiedPictureID(ZEL::kImageState_Disabled, id, name);
}

void PictureAdapter::SetSpecifiedPictureID(uint32_t state, int32_t id, const char* name) {
  KIVIcon& icon = *AddPictureID(GetPluginRef(), state, id, name)->icon;
  ZEL::Picture& picture = GetPictureControl();
  if (drawing_handler_ == 0) {
    picture.CreateImageList(ZEL::kImageFormat_ClientDrawn, icon.GetWidth(), icon.GetHeight(),
                            kBitDepth);
    drawing_handler_ = picture.SetImageListEventHandler(ZEL::kEvent_DrawImageState,
                                                        DrawingCallbackEventHandler(DrawEventProc));
  }
  picture.AddImageState(state, &icon);
  picture.SetCurrentImageState(ZEL::kImageState_Normal);
}

void PictureAdapter::DrawEventProc(ZEL::EventInfo& event) {
  auto* widget = static_cast<GtkWidget*>(event.GetDrawContext());
  // A client can put any handle into the control's image list through the toolkit suites: only
  // an icon is drawn here.
  KIVIcon* const icon = Trellis::FindLive<KIVIcon>(event.GetImage());
  if (widget && icon) {
    const NRect bounds = event.GetImageBounds();
    KIVDrawer::Create(widget, bounds, kKIVFont_Small)
        ->DrawIconCentered(icon, ZEL::AtOrigin(bounds));
  }
  event.SetPropagate(true);
}

void PictureAdapter::Update() { GetPictureControl().RefreshControl(); }

void PictureAdapter::Detach() {
  // The control lives a little longer, and must not draw the icons once they are gone.
  if (drawing_handler_ != 0) {
    Trellis::CatchAndDrop(
        [this] { GetPictureControl().RemoveImageListEventHandler(drawing_handler_); });
  }
  DeleteIcons();
  ZELItemAdapter::Detach();
}

ZEL::Item* PictureStaticAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds, int32_t) {
  return Adapt<PictureStaticAdapter>(new ZEL::PictureStatic(&parent, bounds));
}

void PictureButtonBaseAdapter::SetSelectedPictureID(int32_t id, const char* name) {
  SetSpecifiedPictureID(ZEL::kImageState_Selected, id, name);
}

void PictureButtonBaseAdapter::SetRolloverPictureID(int32_t id, const char* name) {
  SetSpecifiedPictureID(ZEL::kImageState_Rollover, id, name);
}

ZEL::Item* PicturePushButtonAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds,
                                                   int32_t) {
  return Adapt<PicturePushButtonAdapter>(
      new ZEL::PicturePushButton(&parent, bounds, ZEL::kButtonMode_Push));
}

ZEL::Item* PictureRadioButtonAdapter::CreateZELItem(ZEL::Pane& parent, const NRect& bounds,
                                                    int32_t) {
  return Adapt<PictureRadioButtonAdapter>(
      new ZEL::PicturePushButton(&parent, bounds, ZEL::kButtonMode_Radio));
}

void PictureRadioButtonAdapter::SetBooleanValue(bool value) {
  const ZEL::Held<ZEL::PicturePushButton> button(&GetControl<ZEL::PicturePushButton>());
  ZEL::RadioButtonGroup* group = button->GetRadioButtonGroup();
  if (value && group) group->DeselectOthers(button.get());
  button->SetSelected(value);
}

bool PictureRadioButtonAdapter::GetBooleanValue() {
  const uint32_t state = GetControl<ZEL::PicturePushButton>().GetCurrentImageState();
  return state == ZEL::kImageState_Selected || state == ZEL::kImageState_SelectedRollover;
}

}  // namespace KIVSpace
