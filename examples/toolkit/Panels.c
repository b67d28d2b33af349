/* A group box whose slider colours a picture, and tabs with a picture button and a scrolling view.
 */
#include "Example.h"
#include "kiv/KIVDrawerSuite.h"
#include "kiv/ZELGroupBoxSuite.h"
#include "kiv/ZELImageSuite.h"
#include "kiv/ZELPicturePushButtonSuite.h"
#include "kiv/ZELPictureStaticSuite.h"
#include "kiv/ZELScrollingViewSuite.h"
#include "kiv/ZELSliderSuite.h"
#include "kiv/ZELTabGroupSuite.h"
#include "kiv/ZELTabSuite.h"

/* Builds a slider that sets the red part of a colour swatch, and below it two tabs with a picture
   button and a scrolling view. The pictures are client-drawn: each image state carries the address
   of a static colour, and DrawSwatch fills the image with the colour it is handed. MixColor
   changes sMix and asks for a redraw. AddPanels fills the static suite pointers before it adds the
   controls whose event procedures use them. */
enum { kBoxHeight = 110, kTabsHeight = 180, kSwatch = 32, kButtonSide = 48, kDepth = 24 };

static const KIVDrawerSuite* sDrawers;
static const ZELPictureStaticSuite* sPictures;
static const ZELSliderSuite* sSliders;
/* Kept here because MixColor's user data is already taken up by the slider. */
static ZELPictureStaticRef sSwatch;

/* In a client-drawn image a handle is whatever the client likes: here, a colour. */
static KIVRGBColor sMix = {0xC000, 0x6000, 0x2000};
static KIVRGBColor sReleased = {0x2000, 0x9000, 0x4000};
static KIVRGBColor sPressed = {0xF000, 0xC000, 0x0000};

static void DrawSwatch(ZELEventInfoRef event) {
  void* widget = NULL;
  void* color = NULL;
  WRZELRect place;
  gEvent->GetContextRefForDrawing(event, &widget);
  gEvent->GetImageHandleForDrawing(event, &color);
  gEvent->GetImageBoundsForDrawing(event, &place);

  /* The drawing area starts at the widget's origin and reaches the image's far corner, so that the
     place fits inside it. A place from 10 to 42 gives an area from 0 to 42, of which only 10 to 42
     is filled. */
  const KIVRect area = {0, 0, place.right, place.bottom};
  const KIVDrawerRef drawer = sDrawers->Create(widget, &area, 0, 0);
  sDrawers->SetRGBColor(drawer, color);
  sDrawers->FillRect(drawer, &place);
  /* A drawer is created for each drawing, so each must be destroyed here. */
  sDrawers->Destroy(drawer);
}

static void MixColor(ZELEventInfoRef event) {
  int32_t red = 0;
  sSliders->GetValue(UserDataOf(event), &red);
  /* The slider runs from 0 to 65535, so the cast loses nothing. */
  sMix.red = (uint16_t)red;
  /* Changing sMix does not repaint the picture by itself. */
  sPictures->RefreshControl(sSwatch);
}

static void AddMixer(ZELPaneRef pane, int32_t width) {
  const WRZELRect track = {kGap, kGap, width - 2 * kGap, kGap + kRowHeight};
  ZELSliderRef slider;
  CHECK(sSliders->Create(pane, &track, sMix.red, 0, UINT16_MAX, 16, 0, &slider));
  /* This event comes while the slider is being moved, so the colour follows the hand. */
  OnEvent(slider, kZELEvent_ValueChanging, MixColor, slider);

  /* The picture lies directly below the slider, from 36 to 84, within the box's height of 110. */
  const WRZELRect bounds = {track.left, track.bottom, track.right, track.bottom + kButtonSide};
  CHECK(sPictures->Create(pane, &bounds, &sSwatch));
  CHECK(sPictures->CreateImageList(sSwatch, kZELImageFormat_ClientDrawn, width, kSwatch, kDepth));
  /* The address is handed over, not the colour, so the next drawing sees what MixColor wrote. The
     colour must therefore outlast the control. */
  CHECK(sPictures->AddImageState(sSwatch, kZELImageState_Normal, &sMix));
  CHECK(sPictures->SetImageListEventHandler(sSwatch, kZELEvent_DrawImageState, DrawSwatch, NULL,
                                            NULL));
}

static void AddPictureButton(ZELPaneRef pane, const WRZELRect* bounds) {
  const ZELPicturePushButtonSuite* buttons = ACQUIRE(ZELPicturePushButtonSuite);
  ZELPicturePushButtonRef button;
  CHECK(buttons->Create(pane, bounds, kZELButtonMode_Push, &button));
  CHECK(buttons->CreateImageList(button, kZELImageFormat_ClientDrawn, kSwatch, kSwatch, kDepth));
  CHECK(buttons->AddImageState(button, kZELImageState_Normal, &sReleased));
  /* A second state gives the pressed button its own colour with no code in DrawSwatch. */
  CHECK(buttons->AddImageState(button, kZELImageState_Selected, &sPressed));
  CHECK(
      buttons->SetImageListEventHandler(button, kZELEvent_DrawImageState, DrawSwatch, NULL, NULL));
}

static ZELPaneRef AddTab(ZELTabGroupRef group, const char* title) {
  ZELTabRef tab;
  CHECK(ACQUIRE(ZELTabSuite)->Create(group, &tab));
  SetTitle(tab, title);
  CHECK(gVisual->SetVisibility((ZELVisualObjectRef)tab, 1));
  /* The tab is itself the pane for the controls on its page. */
  return (ZELPaneRef)tab;
}

void AddPanels(ZELPaneRef pane, int32_t width) {
  const ZELGroupBoxSuite* boxes = ACQUIRE(ZELGroupBoxSuite);
  sDrawers = ACQUIRE(KIVDrawerSuite);
  sPictures = ACQUIRE(ZELPictureStaticSuite);
  sSliders = ACQUIRE(ZELSliderSuite);

  const WRZELRect boxBounds = {0, 0, width, kBoxHeight};
  ZELGroupBoxRef box;
  ZELPaneRef inside;
  CHECK(boxes->Create(pane, &boxBounds, Wide("Red"), &box));
  CHECK(boxes->GetPane(box, &inside));
  AddMixer(inside, width);

  /* The box ends at 110, so the tabs take 118 to 298. */
  const WRZELRect tabBounds = {0, kBoxHeight + kGap, width, kBoxHeight + kGap + kTabsHeight};
  /* Both pages can use the same bounds, as each control lies in its own tab. */
  const WRZELRect onPage = {2 * kGap, kGap, 2 * kGap + kButtonSide, kGap + kButtonSide};
  ZELTabGroupRef group;
  ZELScrollingViewRef view;
  CHECK(ACQUIRE(ZELTabGroupSuite)->Create(pane, &tabBounds, &group));
  AddPictureButton(AddTab(group, "Button"), &onPage);
  CHECK(ACQUIRE(ZELScrollingViewSuite)->Create(AddTab(group, "View"), &onPage, &view));
}
