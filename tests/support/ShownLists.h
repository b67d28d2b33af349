#pragma once

// Reading and pointing at what a GtkTreeView shows, and at the open list of a combo.

#include <optional>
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

// Whether, in the rows of the view that show both, a picture of this colour starts left of the
// black text that starts from x on; nothing when no row shows both.
std::optional<bool> PictureLeadsText(GtkTreeView* view, uint32_t color, int x = 0);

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
