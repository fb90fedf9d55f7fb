/*
 * Defines the global pointer to the user folder settings, initially null.
 */
#include "Core/File/UserFilePathInfo.h"

UserFilePathInfo* g_userFilePathInfo = nullptr;
