// The keyboard keys that game inputs bind to and that the input system reports.
// Letters and punctuation are named after the key's symbol in the user's
// keyboard layout. There is no Alt key: Alt only ever acts as a modifier.
// -1 is no key and has no name.
#pragma once

#include "Core/Type/EnumNames.h"

#define KEYBOARD_KEY_VALUES(VALUE)          \
    VALUE(CharCode)                         \
    VALUE(Backspace)                        \
    VALUE(Delete)                           \
    VALUE(Home)                             \
    VALUE(End)                              \
    VALUE(PageDown)                         \
    VALUE(PageUp)                           \
    VALUE(Enter)                            \
    VALUE(Escape)                           \
    VALUE(Tab)                              \
    VALUE(Ctrl)                             \
    VALUE(Shift)                            \
    VALUE(Space)                            \
    VALUE(Left)                             \
    VALUE(Right)                            \
    VALUE(Down)                             \
    VALUE(Up)                               \
    VALUE(Pause)                            \
    VALUE(Insert)                           \
    VALUE(Help)                             \
    VALUE(SemiColon)                        \
    VALUE(Comma)                            \
    VALUE(Period)                           \
    VALUE(ForwardSlash)                     \
    VALUE(BackSlash)                        \
    VALUE(Tilde)                            \
    VALUE(OpenBracket)                      \
    VALUE(CloseBracket)                     \
    VALUE(Plus)                             \
    VALUE(Minus)                            \
    VALUE(Quote)                            \
    VALUE(PrintScreen)                      \
    VALUE(ScrollLock)                       \
    VALUE(A)                                \
    VALUE(B)                                \
    VALUE(C)                                \
    VALUE(D)                                \
    VALUE(E)                                \
    VALUE(F)                                \
    VALUE(G)                                \
    VALUE(H)                                \
    VALUE(I)                                \
    VALUE(J)                                \
    VALUE(K)                                \
    VALUE(L)                                \
    VALUE(M)                                \
    VALUE(N)                                \
    VALUE(O)                                \
    VALUE(P)                                \
    VALUE(Q)                                \
    VALUE(R)                                \
    VALUE(S)                                \
    VALUE(T)                                \
    VALUE(U)                                \
    VALUE(V)                                \
    VALUE(W)                                \
    VALUE(X)                                \
    VALUE(Y)                                \
    VALUE(Z)                                \
    /* The digit keys of the main block. */ \
    VALUE(N0)                               \
    VALUE(N1)                               \
    VALUE(N2)                               \
    VALUE(N3)                               \
    VALUE(N4)                               \
    VALUE(N5)                               \
    VALUE(N6)                               \
    VALUE(N7)                               \
    VALUE(N8)                               \
    VALUE(N9)                               \
    /* The numeric pad's digits. */         \
    VALUE(Num0)                             \
    VALUE(Num1)                             \
    VALUE(Num2)                             \
    VALUE(Num3)                             \
    VALUE(Num4)                             \
    VALUE(Num5)                             \
    VALUE(Num6)                             \
    VALUE(Num7)                             \
    VALUE(Num8)                             \
    VALUE(Num9)                             \
    VALUE(F1)                               \
    VALUE(F2)                               \
    VALUE(F3)                               \
    VALUE(F4)                               \
    VALUE(F5)                               \
    VALUE(F6)                               \
    VALUE(F7)                               \
    VALUE(F8)                               \
    VALUE(F9)                               \
    VALUE(F10)                              \
    VALUE(F11)                              \
    VALUE(F12)
DEFINE_LISTED_ENUM(KeyboardKey, kKeyboardKeyCount, KEYBOARD_KEY_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsNull)
