#pragma once

// Reading and pointing at what a GtkTreeView shows, and at the open list of a combo.

#include <string>
#include <vector>

#include "tests/support/Gui.h"

using Texts = std::vector<std::string>;

// The first tree view below `root`. With null, that of an open combo counts too.
GtkTreeView* FindTreeView(GtkWidget* root);

// The texts in one column of the view's store, depth first, collapsed rows included.
Texts StoreTexts(GtkTreeView* view, int store_column = 0);
Texts SelectedTexts(GtkTreeView* view);

// A place on the row with this path ("2", "0:1"), clear of its expander.
ScreenPoint PointOnRow(GtkTreeView* view, const char* path);

// The weight of the font that the text renderer of the view's column draws in.
PangoWeight TextWeightOf(GtkTreeView* view, int column = 0);

// The height of the view's top-level rows together, as the view lays them out.
int RowsHeight(GtkTreeView* view);
// Whether the view has more to show than it has room for, up or down.
bool ScrollsVertically(GtkTreeView* view);

// The pop-up window of the combo that is open; null when none is.
GtkWidget* OpenPopup();
// Clicks the arrow of the first combo below `root`.
void ClickComboArrow(GtkWidget* root);
std::string ComboText(GtkWidget* root);
