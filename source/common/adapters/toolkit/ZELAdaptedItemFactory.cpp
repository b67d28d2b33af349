/*
 * Creates an item from the name of its type: finds the creator for the type, lets it build the
 * control in the parent's pane, and returns the adapter that belongs to the control. Init fills
 * the table of creators from the adapter classes, and one factory serves all calls. After creation
 * the item joins the window's focus chain and receives the client's id and data.
 */
#include "source/common/adapters/toolkit/ZELAdaptedItemFactory.h"

#include "framework/Shell.h"
#include "source/common/adapters/toolkit/ButtonAdapters.h"
#include "source/common/adapters/toolkit/CompoundTextAdapters.h"
#include "source/common/adapters/toolkit/ContainerAdapters.h"
#include "source/common/adapters/toolkit/ListBoxAdapters.h"
#include "source/common/adapters/toolkit/PictureAdapters.h"
#include "source/common/adapters/toolkit/PopupAdapters.h"
#include "source/common/adapters/toolkit/RangeAdapters.h"
#include "source/common/adapters/toolkit/TextControlAdapters.h"
#include "source/common/adapters/toolkit/ZELWindowAdapter.h"
#include "zel/source/common/Window.h"

namespace KIVSpace {
namespace {

ZEL::Pane& ParentPane(ZELWindowAdapter& window, ItemRefTarget* parent) {
  if (!parent) return Trellis::Required(window.GetZELWindow().MainPane());
  // A parent that owns no pane makes the cast null, which Required turns into an exception.
  return Trellis::Required(dynamic_cast<PaneOwnerAdapter*>(parent)).GetPane();
}

NRect InPaneCoordinates(const NRect& bounds, const ZEL::Pane& pane) {
  const NRect place = pane.GetRect(ZEL::Item::kRect_BoundsInWindow);
  // Moves the bounds by the negated origin of the pane. With the pane at left 100 and top 40, a
  // corner at 120, 50 becomes 20, 10. WrappingSub negates even the lowest integer without signed
  // overflow.
  return Offset(bounds, WrappingSub(0, place.left), WrappingSub(0, place.top));
}

void AddToFocusChain(ZEL::Item& item) {
  ZEL::Window* window = item.GetWindow();
  if (!window) return;
  if (window->GetUseAutomaticFocusChain()) {
    // An automatic chain only has to be marked as out of date. One that is kept by hand gets the
    // item at its end, so items follow each other there in the order of their creation.
    window->InvalidateFocusChain();
  } else {
    window->GetFocusChain(false).AppendItem(&item);
  }
}

}  // namespace

// A kind needs a static GetKIVItemType and a static CreateZELItem that fits Creator. The fold
// inserts the kinds from left to right.
template <class... Kinds>
void ZELAdaptedItemFactory::InsertKinds() {
  (InsertItemType(Kinds::GetKIVItemType(), Kinds::CreateZELItem), ...);
}

// A kind that is not inserted can still be compiled, but asking for its type gives null.
void ZELAdaptedItemFactory::Init() {
  InsertKinds<TextPushButtonAdapter, TextCheckBoxAdapter, TextRadioButtonAdapter>();
  InsertKinds<PicturePushButtonAdapter, PictureCheckBoxAdapter, PictureRadioButtonAdapter>();
  InsertKinds<TextStaticAdapter, TextStaticMultiLineAdapter>();
  InsertKinds<TextEditAdapter, TextEditMultiLineAdapter, PasswordTextEditAdapter>();
  InsertKinds<TextEditReadOnlyAdapter, TextEditMultiLineReadOnlyAdapter>();
  InsertKinds<SliderAdapter, ProgressBarAdapter, PictureStaticAdapter>();
  InsertKinds<FrameAdapter, ItemGroupAdapter, ScrollingViewAdapter, TabGroupAdapter>();
  InsertKinds<TextEditPopupAdapter, TextEditScrollingPopupAdapter>();
  InsertKinds<SpinEditAdapter, SpinEditPopupAdapter, SpinEditScrollingPopupAdapter>();
  InsertKinds<PopupListAdapter, PopupMenuAdapter, ScrollingPopupListAdapter>();
  InsertKinds<ListBoxAdapter, HierarchyListBoxAdapter, MultiColumnListViewAdapter>();
}

void ZELAdaptedItemFactory::InsertItemType(const char* type, Creator creator) {
  // A null creator is refused here, so CreateAdaptedZELItem can call whatever it finds without a
  // test.
  creators_.emplace(type, &Trellis::Required(creator));
}

ItemRefTarget* ZELAdaptedItemFactory::CreateAdaptedZELItem(ZELWindowAdapter& window,
                                                           ItemRefTarget* parent, const char* type,
                                                           const NRect& bounds, int32_t id,
                                                           void* userData,
                                                           int32_t options) noexcept {
  // The function is noexcept, so an exception that got out of it would end the program. Required
  // and the creators can throw, hence all the work is done inside CatchAsValue.
  return Trellis::CatchAsValue([&]() -> ItemRefTarget* {
    // Made by the first call and shared by the later ones. The language makes sure that this
    // happens once, even with several threads.
    static const ZELAdaptedItemFactory factory;
    // A null type is replaced first, so the lookup gets no null pointer.
    const auto found = factory.creators_.find(type ? type : "");
    if (found == factory.creators_.end()) return nullptr;

    // Both are held until the return: the pane has to outlast the creator, and the item the steps
    // that follow its creation.
    const ZEL::Held<ZEL::Pane> pane(&ParentPane(window, parent));
    const ZEL::Held<ZEL::Item> item(
        found->second(*pane, InPaneCoordinates(bounds, *pane), options));
    if (!item) return nullptr;
    AddToFocusChain(*item);
    // A creator returns just the toolkit item, so the adapter that it attached has to be looked
    // up. An item without one throws.
    ZELItemAdapter& adapter = Trellis::Required(ZELItemAdapter::Find(item.get()));
    adapter.SetAdditionalData(id, userData);
    return &adapter;
  });
}

}  // namespace KIVSpace
