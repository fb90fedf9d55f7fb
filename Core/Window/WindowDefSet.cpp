/*
 * Answers a set's earliest registered definition, asserting that there is one.
 */
#include "Core/Window/WindowDefSet.h"

#include "Core/Utility/Output.h"

WindowDef* WindowDefSet::FirstDef() const
{
    if (!ASSERT_AS(windowDefs.IsIndexValid(0), "IsIndexValid(i)"))
        return nullptr;
    return windowDefs[0];
}
