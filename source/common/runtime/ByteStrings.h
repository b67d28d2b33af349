#pragma once

#include <cstdint>

#include "kiv/KIVTypes.h"

// Helpers for 8-bit text that leave the characters of double-byte scripts whole.

// Cuts off a last byte that is only the first half of a character.
void RemoveDoubleByteGarbage(char* text, KIVScript script);

// The first place where `c` is a character of its own, or null.
const char* FindChar(const char* text, char c, KIVScript script);

// Lower-cases the single-byte characters in place.
void MakeLower(char* text);

// As `sourceLength`: up to the terminator.
inline constexpr int32_t kWholeText = -1;

// Copies and always terminates within `size` bytes. With a size of 0 the caller vouches for the
// space, so never pass a client's size unchecked; a negative one writes nothing.
char* safestrcpy(char* destination, const char* source, int32_t size,
                 int32_t sourceLength = kWholeText);
