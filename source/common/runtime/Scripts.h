#pragma once

#include <cstdint>

#include "kiv/KIVExports.h"

// Script codes and the host's say in them. GetSystemScript and its kin are in KIVExports.h.

// Whether the host's options ask for the Roman font under the system's script.
bool IsRomanFontForced();

// The script of 8-bit text that names none.
KIVScript GetDefaultSystemScript();

// The index of the degree mark in kKIVStringList_DegreeMark.
int16_t GetDegreeMarkStringIndex();
