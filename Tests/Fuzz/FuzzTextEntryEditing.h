// Fuzz entry of the text entry's editing: a focused entry with flags and a length limit from the
// input, a starting text of its UTF-8 bytes, a clipboard of raw UTF-16 units (lone surrogates
// too), then a script of typed units with repeat counts, keys under every modifier combination,
// presses, drags, releases, double clicks, selections, focus changes, limits and new texts. After
// every step the text is terminated within the limit, holds no half of a surrogate pair, converts
// to UTF-8 whole, and the caret and anchor lie between characters.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzTextEntryEditing(const uint8_t* data, size_t size);
