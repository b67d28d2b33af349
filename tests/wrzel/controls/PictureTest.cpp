/*
 * Tests pictures and picture buttons by what they put on the screen: a test makes a control with
 * an image list, adds numbered states to it, shows the window and then compares pixels, recorded
 * events or error codes. Images reach GTK in two ways: as a pixbuf that the toolkit draws, or as a
 * client's handle, for which it calls the client's draw handler. The image list has to be made
 * before states or a handler can be added. The last two tests have such a handler change a text
 * view while GTK scrolls it or lays it out.
 */
#include "kiv/ZELImageSuite.h"
#include "kiv/ZELTextEditPopupSuite.h"
#include "kiv/legacy/ZELPicturePushButtonSuite.h"
#include "kiv/legacy/ZELPictureStaticSuite.h"
#include "tests/wrzel/controls/ControlSuiteTest.h"

namespace {

using testing::Each;
using testing::ElementsAre;

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;

using Pixbuf = std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)>;

// gdk_pixbuf_fill takes 0xRRGGBBAA, so the shift makes room for the alpha byte: kRed becomes
// 0xFF000000. The alpha of 0 has no effect, since the pixbuf is made without an alpha channel.
Pixbuf Square(uint32_t color) {
  Pixbuf square(gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, 16, 16), g_object_unref);
  gdk_pixbuf_fill(square.get(), color << 8);
  return square;
}

// A pixbuf that only its unique_ptr holds counts 1, so anything above that is a reference taken
// elsewhere.
guint ReferencesTo(const Pixbuf& pixbuf) { return G_OBJECT(pixbuf.get())->ref_count; }

class PictureTest : public ControlSuiteTest {
 protected:
  ZELPictureStaticRef NewPicture() {
    const WRZELRect bounds = RectAt(10, 10, 20, 30);
    return Read(pictures_->Create, pane_, &bounds);
  }

  // Red when unselected and green when selected.
  ZELPicturePushButtonRef NewPictureButton(uint32_t mode) {
    const WRZELRect bounds = RectAt(10, 10, 40, 40);
    const ZELPicturePushButtonRef button = Read(picture_buttons_->Create, pane_, &bounds, mode);
    EXPECT_OK(
        picture_buttons_->CreateImageList(button, kZELImageFormat_AlternatePixbuf, 16, 16, 8));
    // The temporary pixbuf gives up its reference at the end of the statement, so the button can
    // draw it later only through a reference of its own.
    EXPECT_OK(picture_buttons_->AddImageState(button, kZELImageState_Normal, Square(kRed).get()));
    EXPECT_OK(
        picture_buttons_->AddImageState(button, kZELImageState_Selected, Square(kGreen).get()));
    Watch(button, {kZELEvent_ButtonDown, kZELEvent_ButtonUp, kZELEvent_Commit});
    return button;
  }

  // A picture of one state, which `draw` draws.
  ZELPictureStaticRef NewDrawnPicture(void* handle, ZELEventProc draw) {
    // The handler gets no user data here, so `draw` has to find its state in a static of the test.
    const ZELPictureStaticRef picture = NewPicture();
    EXPECT_OK(pictures_->CreateImageList(picture, kZELImageFormat_ClientDrawn, 16, 16, 8));
    EXPECT_OK(pictures_->AddImageState(picture, kZELImageState_Normal, handle));
    Read(pictures_->SetImageListEventHandler, picture, kZELEvent_DrawImageState, draw, nullptr);
    return picture;
  }

  static GtkWidget* Canvas() { return FindWidget(nullptr, GTK_TYPE_DRAWING_AREA); }
  // An image from a pixbuf starts at the canvas's corner, so this one pixel tells which state is
  // shown.
  static uint32_t Corner() { return PixelAt(PointIn(Canvas(), 0, 0)); }

  const ZELPictureStaticSuite* const pictures_ = NEWEST(ZELPictureStaticSuite);
  const ZELPicturePushButtonSuite* const picture_buttons_ = NEWEST(ZELPicturePushButtonSuite);
  const ZELImageSuite* const images_ = NEWEST(ZELImageSuite);
};

TEST_F(PictureTest, AClientDrawnStateIsAskedForInTheMiddleOfThePicture) {
  // `draw` has to capture nothing to serve as a C callback, but it can still reach a static.
  static struct Drawing {
    const ZELEventSuite* events;
    int count = 0;
  } sDrawing{events_};
  const ZELEventProc draw = [](ZELEventInfoRef event) {
    const ZELEventSuite* events = sDrawing.events;
    ++sDrawing.count;
    // The state was added as kZELImageState_Normal, so that name stands for 1.
    EXPECT_EQ(Read(events->GetImageStateForDrawing, event), 1u);
    EXPECT_EQ(Read(events->GetImageHandleForDrawing, event), &sDrawing);
    // A 16 by 12 picture in the middle of a 20 by 30 control.
    EXPECT_EQ(Read(events->GetImageBoundsForDrawing, event), (WRZELRect{2, 9, 18, 21}));
    // The user data is the address of `count` and the handle that of the whole struct. The two
    // differ, so a mix-up between them would show.
    EXPECT_EQ(Read(events->GetUserData, event), &sDrawing.count);
    EXPECT_EQ(Read(events->GetContextRefForDrawing, event), Canvas());
    // The width kept on the canvas is the image's 16, not the control's 20.
    EXPECT_EQ(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(Canvas()), "width")), 16);
  };
  const ZELPictureStaticRef picture = NewPicture();
  // The sizes differ in both directions, which gives the bounds that `draw` expects: left (20 -
  // 16) / 2 = 2, top (30 - 12) / 2 = 9, right 2 + 16 = 18 and bottom 9 + 12 = 21.
  EXPECT_OK(pictures_->CreateImageList(picture, kZELImageFormat_ClientDrawn, 16, 12, 8));
  EXPECT_OK(pictures_->AddImageState(picture, kZELImageState_Normal, &sDrawing));
  const uint32_t handler = Read(pictures_->SetImageListEventHandler, picture,
                                kZELEvent_DrawImageState, draw, &sDrawing.count);
  ShowWindow();
  // How often GTK draws while a window comes up is not fixed, so one draw is enough.
  EXPECT_GT(sDrawing.count, 0);

  // A refreshed picture waits for the main loop to draw it, so the count means something only
  // after Settle.
  const auto count_redraws = [&] {
    sDrawing.count = 0;
    EXPECT_OK(pictures_->RefreshControl(picture));
    Settle();
    return sDrawing.count;
  };
  // The first handler has to go before the old suite's call adds one. Were it still in place, the
  // final count of 1 could be its doing.
  EXPECT_OK(pictures_->RemoveImageListEventHandler(picture, handler));
  EXPECT_EQ(count_redraws(), 0);
  EXPECT_OK(Suite<ZELPictureStaticSuite1>(kZELPictureStaticSuite, 1)
                ->SetImageListEventHandler_Deprecated(picture, kZELEvent_DrawImageState, draw,
                                                      &sDrawing.count));
  EXPECT_EQ(count_redraws(), 1);
}

TEST_F(PictureTest, APixbufStateIsDrawnAtTheCornerWithTheNormalOneAsFallBack) {
  const ZELPictureStaticRef picture = NewPicture();
  EXPECT_OK(pictures_->CreateImageList(picture, kZELImageFormat_Pixbuf, 16, 16, 8));
  EXPECT_OK(pictures_->AddImageState(picture, kZELImageState_Normal, Square(kRed).get()));
  EXPECT_OK(pictures_->AddImageState(picture, kZELImageState_Disabled, Square(kBlue).get()));
  // A state is just a number to the list: 7 gets a pixbuf of its own, while 8 is accepted with
  // none.
  EXPECT_OK(pictures_->AddImageState(picture, 7, Square(kGreen).get()));
  EXPECT_OK(pictures_->AddImageState(picture, 8, nullptr));
  // The refused call leaves the first list and its states in place, and the checks below still
  // find them drawn.
  EXPECT_EQ(pictures_->CreateImageList(picture, 2, 16, 16, 8), kZELErr_Failed);
  ShowWindow();
  EXPECT_EQ(Corner(), kRed);
  // 256 red pixels: the image is drawn once and at its own size, neither stretched nor tiled over
  // the larger control.
  EXPECT_EQ(CountPixels(Canvas(), kRed), 16 * 16);
  EXPECT_OK(pictures_->SetCurrentImageState(picture, 7));
  EXPECT_EQ(Corner(), kGreen);
  EXPECT_OK(pictures_->SetCurrentImageState(picture, 8));
  // State 8 has no pixbuf. Settle lets GTK repaint while it is current, before the control is
  // disabled.
  Settle();
  // Disabling changes what is drawn but not the current state: the blue comes from the Disabled
  // image, while the state still reads as 8.
  EXPECT_OK(items_->Enable(AsItem(picture), false));
  EXPECT_EQ(Corner(), kBlue);
  EXPECT_EQ(Read(pictures_->GetCurrentImageState, picture), 8u);
  EXPECT_EQ(pictures_->GetCurrentImageState(picture, nullptr), kZELErr_BadArgument);
}

TEST_F(PictureTest, WithoutAnImageListItsProceduresFail) {
  const ZELPictureStaticRef picture = NewPicture();
  const ZELEventProc proc = [](ZELEventInfoRef) {};
  EXPECT_THAT((std::vector{pictures_->AddImageState(picture, 1, nullptr),
                           pictures_->SetImageListEventHandler(picture, 60, proc, nullptr, nullptr),
                           pictures_->RemoveImageListEventHandler(picture, 1),
                           // ID 0 too goes to the toolkit.
                           pictures_->RemoveImageListEventHandler(picture, 0)}),
              Each(kZELErr_Failed));
  // With a handler the same call gives kZELErr_Failed above, so the null handler is noticed before
  // the missing list.
  EXPECT_EQ(pictures_->SetImageListEventHandler(picture, 60, nullptr, nullptr, nullptr),
            kZELErr_BadArgument);
  // A picture without images must also survive being drawn.
  ShowWindow();
}

TEST_F(PictureTest, APushButtonIsSelectedOnlyWhileItIsHeldDown) {
  const ZELPicturePushButtonRef button = NewPictureButton(kZELButtonMode_Push);
  ShowWindow();
  MovePointer(CenterOf(Canvas()));
  EXPECT_EQ(Corner(), kRed);
  PressButton();
  EXPECT_EQ(Corner(), kGreen);
  ReleaseButton();
  EXPECT_EQ(Corner(), kRed);
  // The release sends Commit first and ButtonUp after it.
  EXPECT_THAT(TakeSeen(), ElementsAre(kZELEvent_ButtonDown, kZELEvent_Commit, kZELEvent_ButtonUp));

  // A handler of the events that setting a state sends may set the state.
  On(button, kZELEvent_ButtonUp,
     [&](ZELEventInfoRef) { EXPECT_OK(picture_buttons_->SetCurrentImageState(button, 3)); });
  // A release normally brings the button back to Normal, yet the 3 that the handler sets is what
  // remains. No image was added for 3; the state is kept all the same.
  Click(Canvas());
  EXPECT_EQ(Read(picture_buttons_->GetCurrentImageState, button), 3u);
}

// A window that the click opens belongs to the button's window, though another was made since.
TEST_F(PictureTest, AClickMakesItsWindowTheActiveOne) {
  const ZELPicturePushButtonRef button = NewPictureButton(kZELButtonMode_Push);
  GtkWidget* window = ShowWindow();
  // Made after the button's window, so a toolkit that took the newest window as the parent would
  // fail the last check.
  NewWindow(window_ids_.kStyle_DocumentWindow, u"Newer");
  GtkWindow* parent = nullptr;
  On(button, kZELEvent_Commit, [&](ZELEventInfoRef) {
    NewWindow(window_ids_.kStyle_FloatingWindow, u"Palette");
    parent = gtk_window_get_transient_for(GTK_WINDOW(FindWindow("Palette")));
  });
  Click(Canvas());
  // GTK_WIDGET lets a null pointer through, so a palette without a parent fails this comparison
  // instead of crashing.
  EXPECT_EQ(GTK_WIDGET(parent), window);
}

// The dotted ring shows on a picture button while it has the focus, and only then.
TEST_F(PictureTest, APictureButtonShowsAFocusRingOnlyWhileItHasTheFocus) {
  const ZELPicturePushButtonRef button = NewPictureButton(kZELButtonMode_Push);
  // The first button reaches from 10 to 50 across, so one that starts at 60 leaves it uncovered
  // and can take the focus from it.
  const WRZELRect beside = RectAt(60, 10, 40, 40);
  const ZELPicturePushButtonRef other =
      Read(picture_buttons_->Create, pane_, &beside, kZELButtonMode_Push);
  ShowWindow();
  // The ring's corner, inside the button's frame and outside GTK's own focus line.
  GtkWidget* widget = gtk_widget_get_parent(Canvas());
  // Reads the screen anew at each call, so that the same pixel can be compared before and after
  // the focus moves.
  const auto ring = [widget] { return PixelAt(PointIn(widget, 2, 2)); };
  EXPECT_OK(items_->SetFocus(AsItem(button), true));
  EXPECT_EQ(ring(), 0x000000u);
  EXPECT_OK(items_->SetFocus(AsItem(other), true));
  EXPECT_NE(ring(), 0x000000u);
}

TEST_F(PictureTest, ARadioStyleButtonStaysSelectedUntilItsHandlerReleasesIt) {
  const ZELPicturePushButtonRef button = NewPictureButton(kZELButtonMode_Radio);
  // Version 2 of the suite must report the mode that the newest version was given.
  const auto* old_buttons = Suite<ZELPicturePushButtonSuite2>(kZELPicturePushButtonSuite, 2);
  EXPECT_EQ(Read(old_buttons->GetButtonOperationMode, button), kZELButtonMode_Radio);
  EXPECT_EQ(picture_buttons_->GetButtonOperationMode(button, nullptr), kZELErr_BadArgument);
  ShowWindow();
  Click(Canvas());
  EXPECT_EQ(Corner(), kGreen);

  int clicks = 0;
  // On the second click the button is already selected and still commits. The handler's return to
  // Normal must neither send another Commit, hence the single click counted, nor be undone as the
  // click ends.
  On(button, kZELEvent_Commit, [&](ZELEventInfoRef) {
    ++clicks;
    EXPECT_OK(picture_buttons_->SetCurrentImageState(button, kZELImageState_Normal));
  });
  Click(Canvas());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Corner(), kRed);
}

TEST_F(PictureTest, AnImageReferencesItsPixbufsButNotAClientsHandles) {
  const Pixbuf first = Square(kRed);
  const Pixbuf second = Square(kGreen);
  ZELImageRef image = nullptr;
  // A refused format leaves the caller's pointer null.
  EXPECT_EQ(images_->Create(&image, 3, 16, 24, 8), kZELErr_Failed);
  EXPECT_EQ(image, nullptr);
  EXPECT_EQ(images_->Create(nullptr, 4, 16, 24, 8), kZELErr_BadArgument);
  // Each pair is a format and the count that both pixbufs have while the image holds them. With
  // format 1 the handle is the client's own and the count stays 1; with 4 and 5 the image adds its
  // reference, which makes 2.
  for (const auto& [format, held] : {std::pair{1, 1u}, {4, 2u}, {5, 2u}}) {
    EXPECT_OK(images_->Create(&image, format, 16, 24, 8));
    EXPECT_EQ(Read(images_->GetImageWidth, image), 16u);
    EXPECT_EQ(Read(images_->GetImageHeight, image), 24u);
    // A picture control accepts a null handle for a state (see state 8 above), but an image by
    // itself does not.
    EXPECT_EQ(images_->AddImageState(image, 1, nullptr), kZELErr_BadArgument);
    // With formats 4 and 5, state 1 takes `first`, then `second` in its place, so `first` falls
    // back to 1 and `second` rises to 2. State 2 then takes `first` again, which makes 2. Had the
    // replaced pixbuf not been released, `first` would count 3.
    EXPECT_OK(images_->AddImageState(image, 1, first.get()));
    EXPECT_OK(images_->AddImageState(image, 1, second.get()));
    EXPECT_OK(images_->AddImageState(image, 2, first.get()));
    EXPECT_THAT((std::vector{ReferencesTo(first), ReferencesTo(second)}), Each(held));

    EXPECT_OK(images_->DeleteImageState(image, 2));
    EXPECT_EQ(Read(images_->DoesImageStateExist, image, 1), 1);
    EXPECT_EQ(Read(images_->DoesImageStateExist, image, 2), 0);
    EXPECT_THAT((std::vector{images_->DoesImageStateExist(image, 1, nullptr),
                             images_->GetImageWidth(image, nullptr),
                             images_->GetImageHeight(image, nullptr)}),
                Each(kZELErr_BadArgument));
    // State 1 still holds `second` here, so it is Destroy that must release it.
    EXPECT_OK(images_->Destroy(image));
    EXPECT_THAT((std::vector{ReferencesTo(first), ReferencesTo(second)}), Each(1u));
  }
}

// A scroll of a multi-line field, also one that GTK makes while it lays out the field's lines,
// repaints the window; a client that draws there may change the field.
TEST_F(PictureTest, AClientThatDrawsMayChangeAMultiLineFieldThatIsScrolling) {
  static struct Drawing {
    const ZELVisualObjectSuite* objects;
    ZELIDRef title;
    ZELTextControlRef field = nullptr;
    int count = 0;
  } sDrawing{objects_, object_ids_.kText_Title};
  const ZELEventProc draw = [](ZELEventInfoRef) {
    // The two texts alternate, so that a draw gives the field another text than the draw before it
    // did.
    const char16_t* text = ++sDrawing.count % 2 ? u"short" : u"other";
    EXPECT_OK(sDrawing.objects->SetText(AsObject(sDrawing.field), sDrawing.title, W(text)));
  };
  // Below the field, so that GTK draws it after the field.
  const ZELPictureStaticRef picture = NewDrawnPicture(&sDrawing, draw);
  NextRow();
  NextRow();
  // Stored before the window is first shown, because the handler uses the field without a null
  // check.
  sDrawing.field = NewField(u"", {.multi_line = true, .scroll_bar = true});
  ShowWindow();

  // A word too long for the field's width, scrolled to its end.
  std::u16string word;
  // 160 letters without a space: wrapping at words finds no place to break, so the line runs past
  // the view's right edge.
  for (int part = 0; part < 40; ++part) word += u"word";
  GtkAdjustment* scroll = GTK_TEXT_VIEW(FindWidget(nullptr, GTK_TYPE_TEXT_VIEW))->hadjustment;
  for (int round = 0; round < 3; ++round) {
    EXPECT_OK(SetText(sDrawing.field, word.c_str()));
    // The adjustment's upper end takes in the new word only once the text is laid out, and the
    // next line scrolls as far as that end allows.
    Settle();
    gtk_adjustment_set_value(scroll, scroll->upper - scroll->page_size);
    Settle();
    // Once GTK has laid out the short text, the scroll goes back to the start, and the picture,
    // which waits to be drawn, is drawn.
    EXPECT_OK(SetText(sDrawing.field, u"short"));
    EXPECT_OK(pictures_->RefreshControl(picture));
    // Taken after the refresh, so that only draws made during the next Settle count.
    const int drawn = sDrawing.count;
    Settle();
    EXPECT_GT(sDrawing.count, drawn);
    EXPECT_EQ(scroll->value, 0);
    // The last draw decides the text: "short" after an odd count, "other" after an even one.
    EXPECT_EQ(TextOf(sDrawing.field), sDrawing.count % 2 ? u"short" : u"other");
  }
}

// GTK 2 makes the scroll adjustments that a text view lacks while it first lays out its lines, and
// then repaints the window on the spot; so it would for a multi-line field without scroll bars and
// for a text edit popup made in a shown window. A client that draws there may change the view.
TEST_F(PictureTest, AClientThatDrawsMayChangeATextViewThatIsFirstLaidOut) {
  static struct Drawing {
    const ZELVisualObjectSuite* objects;
    ZELIDRef title;
    // Holds a text control in the first round and a popup in the second, hence the untyped
    // pointer.
    void* field = nullptr;
    int count = 0;
  } sDrawing{objects_, object_ids_.kText_Title};
  const ZELEventProc draw = [](ZELEventInfoRef) {
    ++sDrawing.count;
    // The window is shown before there is a view, so the first draws find no field.
    if (!sDrawing.field) return;
    EXPECT_OK(sDrawing.objects->SetText(AsObject(sDrawing.field), sDrawing.title, W(u"drawn")));
  };
  const ZELPictureStaticRef picture = NewDrawnPicture(&sDrawing, draw);
  NextRow();
  ShowWindow();

  const auto* popups = NEWEST(ZELTextEditPopupSuite);
  const std::function<void*()> new_views[] = {
      [&]() -> void* { return NewField(u"typed", {.multi_line = true}); },
      [&]() -> void* {
        const WRZELRect bounds = NextRow();
        return Read(popups->Create, pane_, &bounds, W(u"typed"));
      },
  };
  for (const auto& new_view : new_views) {
    // The picture waits to be drawn when the view is first laid out.
    EXPECT_OK(pictures_->RefreshControl(picture));
    sDrawing.field = new_view();
    // Making the view may already have drawn something, so only draws from here on count.
    const int drawn = sDrawing.count;
    Settle();
    EXPECT_GT(sDrawing.count, drawn);
    // The view was made with "typed", so "drawn" proves that the handler reached this very view.
    EXPECT_EQ(TextOf(sDrawing.field), u"drawn");
  }
}

}  // namespace
