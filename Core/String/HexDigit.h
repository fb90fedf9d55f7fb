// One hexadecimal digit's value, for the readers of hexadecimal text.
#pragma once

// 0 to 15 for a hexadecimal digit of either case, -1 for any other character.
int HexDigitValue(char c);
