/*
 * Builds the radio group suite's table at compile time from forwarders alone: the dialog creates
 * and destroys groups, the group adds and removes, and an item is asked for its group.
 */
#include "kiv/KIVRadioGroupSuite.h"
#include "source/common/suites/Forward.h"

namespace {

using namespace KIVSpace;

constexpr KIVRadioGroupSuite1 kProcs = {
    .Create = ForwardToOutput<&DialogRefTarget::CreateRadioGroup>,
    .Destroy = ForwardWithCode<&DialogRefTarget::DestroyRadioGroup>,
    .Add = ForwardWithCode<&RadioGroupRefTarget::Add>,
    .Remove = ForwardWithCode<&RadioGroupRefTarget::Remove>,
    .GetForItem = ForwardToOutput<&ItemRefTarget::GetRadioGroup>,
};

Trellis::SuiteProvider sKIVRadioGroupSuite1Provider(kKIVRadioGroupSuite, 1, kProcs);

}  // namespace
