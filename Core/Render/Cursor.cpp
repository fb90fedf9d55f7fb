/*
 * Holds the program's one cursor pointer, null until a cursor is made.
 */
#include "Core/Render/Cursor.h"

Cursor* g_cursor = nullptr;
