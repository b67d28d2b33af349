/*
 * Exposes groups of radio buttons, which clients fill with buttons made elsewhere and then treat
 * as a unit for selection, enabling and visibility. A group is no control: it has no parent or
 * bounds, and its procedures include no casts. Its link to a window runs through its buttons,
 * which matters when it is destroyed, because the window's focus chain has to be brought up to
 * date afterwards.
 */
#include "kiv/ZELRadioButtonGroupSuite.h"
#include "wrzel/source/SuiteShell.h"
#include "zel/source/common/RadioButton.h"
#include "zel/source/common/RadioButtonGroup.h"
#include "zel/source/common/Window.h"

namespace WRZEL {
namespace {

using ZEL::RadioButtonGroup;

struct RadioButtonGroupProcs {
  static ZELErr Create(ZELRadioButtonGroupRef* group) {
    return Call({group}, [&] { *group = PointerToAPIRef(new RadioButtonGroup); });
  }

  static ZELErr Destroy(ZELRadioButtonGroupRef group) {
    return Call(group, {}, [](RadioButtonGroup& target) {
      // The window must be found before Destroy, as it is reached through the group's selected
      // button. With nothing selected there is no window to find, and the update below is skipped.
      const ZEL::Item* selected = target.GetSelected();
      // Held weakly, because Destroy runs between finding the window and using it; the test
      // afterwards covers a window that has gone as well as one never found.
      const ZEL::Weak<ZEL::Window> window(selected ? selected->GetWindow() : nullptr);
      target.Destroy();
      // The group counted as one stop of the focus.
      if (window) window->GetFocusChain(false).UpdatePlatform();
    });
  }

  static ZELErr AddToGroup(ZELRadioButtonGroupRef group, ZELRadioButtonRef button) {
    return Call(group, {button},
                [&](RadioButtonGroup& target) { target.AddToGroup(APIRefToPointer(button)); });
  }

  // Names the button to keep, not the ones to clear.
  static ZELErr DeselectOthers(ZELRadioButtonGroupRef group, ZELRadioButtonRef button) {
    return Call(group, {button},
                [&](RadioButtonGroup& target) { target.DeselectOthers(APIRefToPointer(button)); });
  }

  static ZELErr RemoveFromGroup(ZELRadioButtonGroupRef group, ZELRadioButtonRef button) {
    return Call(group, {button}, [&](RadioButtonGroup& target) {
      target.RemoveFromGroup(APIRefToPointer(button), true);
    });
  }

  // Acts on the whole group and translates the toolkit's result with the same kEnableCodes table
  // that single items use.
  static ZELErr Enable(ZELRadioButtonGroupRef group, int32_t enable) {
    return Call(group, {}, [&](RadioButtonGroup& target) {
      return CodeOf(target.EnableItem(enable), kEnableCodes);
    });
  }

  // Selects by number, not by ref, and GetSelected reports a number in the same way.
  static ZELErr SetSelected(ZELRadioButtonGroupRef group, uint32_t number) {
    return Call(group, {}, [&](RadioButtonGroup& target) { target.SetSelected(number); });
  }

  // Like Enable, but with a table of its own, since the results of a visibility change have their
  // own codes.
  static ZELErr SetVisibility(ZELRadioButtonGroupRef group, int32_t visible) {
    return Call(group, {}, [&](RadioButtonGroup& target) {
      return CodeOf(target.SetItemVisibility(visible), kVisibilityCodes);
    });
  }

  static ZELErr GetGroupSize(ZELRadioButtonGroupRef group, uint32_t* size) {
    return Get(group, &RadioButtonGroup::GetGroupSize, size);
  }

  static ZELErr GetSelected(ZELRadioButtonGroupRef group, uint32_t* number) {
    // The toolkit has two forms of GetSelected: this one fills in a number, while the one without
    // arguments in Destroy returns the selected item.
    return Call(group, {number}, [&](RadioButtonGroup& target) { target.GetSelected(*number); });
  }

  static ZELErr IsEnabled(ZELRadioButtonGroupRef group, int32_t* enabled) {
    return Get(group, &RadioButtonGroup::IsEnabled, enabled);
  }

  static ZELErr IsVisible(ZELRadioButtonGroupRef group, int32_t* visible) {
    return Get(group, &RadioButtonGroup::IsVisible, visible);
  }
};

// clang-format off
template <class Table>
consteval Table Procs() {
  TRELLIS_BEGIN_TABLE(Table, RadioButtonGroupProcs)
  TRELLIS_SLOT(Create) TRELLIS_SLOT(Destroy) TRELLIS_SLOT(AddToGroup) TRELLIS_SLOT(DeselectOthers)
  TRELLIS_SLOT(Enable) TRELLIS_SLOT(RemoveFromGroup) TRELLIS_SLOT(SetSelected)
  TRELLIS_SLOT(SetVisibility) TRELLIS_SLOT(GetGroupSize) TRELLIS_SLOT(GetSelected)
  TRELLIS_SLOT(IsEnabled) TRELLIS_SLOT(IsVisible)
  TRELLIS_END_TABLE
}  // clang-format on

Trellis::SuiteProvider sVersion1(kZELRadioButtonGroupSuite, 1, Procs<ZELRadioButtonGroupSuite1>());

}  // namespace
}  // namespace WRZEL
