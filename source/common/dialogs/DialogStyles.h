#pragma once

#include "kiv/KIVDialogTypes.h"

// The families of dialog styles that the classic model tells apart.

// Can be a tab of a tab group; its docked bounds are those of its whole dock.
constexpr bool IsTabbedStyle(KIVDialogStyle style) {
  return style == kKIVDialogStyle_TabbedFloating ||
         style == kKIVDialogStyle_TabbedResizingFloating ||
         style == kKIVDialogStyle_TabbedPalette || style == kKIVDialogStyle_TabbedResizingPalette;
}

// Takes part in docks.
constexpr bool IsGroupedStyle(KIVDialogStyle style) {
  return IsTabbedStyle(style) || style == kKIVDialogStyle_DockOnly;
}

// A palette with a resize item.
constexpr bool IsResizablePaletteStyle(KIVDialogStyle style) {
  return style == kKIVDialogStyle_ResizingFloating ||
         style == kKIVDialogStyle_TabbedResizingFloating ||
         style == kKIVDialogStyle_TabbedResizingPalette;
}

constexpr bool IsSidewaysStyle(KIVDialogStyle style) {
  return style == kKIVDialogStyle_Sideways || style == kKIVDialogStyle_NoCloseSideways;
}

constexpr bool IsNoCloseStyle(KIVDialogStyle style) {
  return style == kKIVDialogStyle_NoCloseFloating || style == kKIVDialogStyle_NoCloseSideways;
}

constexpr bool IsModalStyle(KIVDialogStyle style) {
  return style == kKIVDialogStyle_Modal || style == kKIVDialogStyle_Alert ||
         style == kKIVDialogStyle_PlainModal || style == kKIVDialogStyle_ResizingModal;
}

constexpr bool IsFloatingStyle(KIVDialogStyle style) {
  return IsGroupedStyle(style) || style == kKIVDialogStyle_Floating ||
         style == kKIVDialogStyle_ResizingFloating || style == kKIVDialogStyle_NoCloseFloating;
}
