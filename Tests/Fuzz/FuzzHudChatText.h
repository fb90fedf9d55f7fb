// Fuzz entry of the chat line parser: any bytes (zero bytes made '?') as one typed line. The
// parse's command is the line's first word, its name and message lie inside the line, the message
// is trimmed, the text after each count of words is a tail of the line, a reply or whisper prefix
// built from a name without quotes or spaces parses back to that name, and switching between team and all
// chat keeps the message. Nothing asserts.
#pragma once

#include <cstddef>
#include <cstdint>

void FuzzHudChatText(const uint8_t* data, size_t size);
