#pragma once

#include <string>

#include "source/common/runtime/KIVUIString.h"

// The text as at most `max_length` bytes. UTF-16 text is empty when the host cannot convert it.
std::string AsMultibyte(const KIVUIString& text, int32_t max_length);

// Gives a text that is not empty white space at both ends, as a tool tip shows it.
void PadWithBlanks(KIVUIString& text);

// One of the host's strings; empty when it has none.
KIVUIString IndexString(WRPlugin* plugin, int32_t list_id, int32_t index);
