#pragma once

#include "source/common/items/KIVItem.h"

// An item of a type that the model leaves to a platform; null for any other type. The text edit has
// a clipboard and validates when it loses the focus; the others only keep their values.
KIVItem* NewPlatformItem(std::string_view type, const KIVItemRequest& request);

// Draws the object on a recording drawer, in its own coordinates.
void DrawIfVisible(KIVBase& object);
