/*
 * Gives each test a fresh window and helpers that fill its panes.
 */
#pragma once

#include <gtest/gtest.h>

#include "tests/support/GuiSession.h"
#include "zel/source/common/PushButton.h"
#include "zel/source/common/Window.h"

// A display and one hidden modal window, for what only the dialog manager's adapters reach.
class CoreTest : protected GuiSession, public testing::Test {
 protected:
  static ZEL::Owned<ZEL::Window> NewWindow() {
    return ZEL::MakeOwned<ZEL::Window>(ZEL::Window::kStyle_ModalWindow, false, true, nullptr);
  }

  template <class Control = ZEL::PushButton>
  Control* Add(ZEL::Pane* parent, const wchar_t* label = L"") {
    // Each item goes 30 below the last, whatever its parent: the third is at 70.
    return new Control(parent, RectAt(10, 10 + 30 * rows_++, 150, 26), label);
  }
  static ZEL::Pane* AddPane(ZEL::Pane* parent) { return new ZEL::Pane(parent, {0, 0, 300, 300}); }

  ZEL::Owned<ZEL::Window> window_ = NewWindow();
  // Must follow window_, which it is read from, and dangles once that window is destroyed.
  ZEL::Pane* const pane_ = window_->MainPane();

 private:
  int rows_ = 0;
};
