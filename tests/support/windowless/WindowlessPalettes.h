#pragma once

#include "kiv/KIVTypes.h"

// Gives a palette's window a window-tab record, installing the engine's host table if need be.
void MakeTabRecord(_GtkWidget* window);
// Takes the window out of its tab group and dock, and forgets its record if it has one.
void DropTabRecord(_GtkWidget* window);
