// Reads calendar fields out of a text under a printf-like format, as the time
// stamps of the online service arrive (format "%Y-%m-%dT%T" and a zone).
#pragma once

struct tm;

// Fills the fields of time that the format names (the caller clears the others
// first) and returns the position in input after the last character consumed,
// or null when the input does not match the format. On a mismatch the fields
// set before it keep their new values.
const char* ParseTimeText(const char* input, const char* format, tm* time);
