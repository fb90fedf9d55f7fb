/*
 * Holds the global outlines pointer and the Setup that logs before it calls the implementation.
 */
#include "Core/Render/Outlines/Outlines.h"

#include "Core/Utility/Output.h"

Outlines* g_outlines = nullptr;

void Outlines::Setup()
{
    OUTPUT_PRINT("Setup:Outlines");
    SetupImplementation();
}
