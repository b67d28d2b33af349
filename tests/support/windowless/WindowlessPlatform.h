#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kiv/KIVDialogTypes.h"
#include "source/common/runtime/KIVUIString.h"
#include "util/Geometry.h"

// What a test can set and observe of the windowless platform. That platform gives the classic
// object models what a window system would, and holds none of their rules.
struct WindowlessPlatform {
  // The clock, the screen and the user's hands.
  uint64_t milliseconds = 1000;
  std::optional<NRect> screen;  // also the workspace
  std::optional<NRect> palette_layout_bounds;
  bool application_active = true;
  NPoint pointer = {};
  KIVModifiers modifiers = kKIVModifier_None;
  // A string without a script would ask this platform for one.
  KIVUIString clipboard{"", kKIVScript_Roman};

  // Of the system and the keyboard. In any script but the Roman one, the bytes 0x81 to 0x9F and
  // 0xE0 to 0xFC begin a double-byte character.
  KIVScript script = kKIVScript_Roman;

  // Whether dialogs make the item types that the model leaves to a platform.
  bool makes_platform_items = true;
  // Whether the dialogs created from now on get a window-tab record, if their style is grouped.
  bool makes_tab_records = false;
  // Stands for the resource of a dialog that has none: runs before its init procedure.
  std::function<void(KIVDialogRef)> build_dialog;

  // What the user does during a modal run. A run that this does not end gives modal_loop_result.
  std::function<void(KIVDialogRef)> modal_loop;
  int32_t modal_loop_result = 0;

  // What the model has asked for.
  std::vector<std::string> alerts;
  int32_t beeps = 0;
  std::vector<const void*> invalidated;      // the references of dialogs and items
  std::vector<const void*> drawn_at_once;    // the same, shown or hidden, drawn without waiting
  std::vector<const void*> default_buttons;  // the push buttons that show the default ring
};

WindowlessPlatform& Windowless();
