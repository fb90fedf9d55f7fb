// Whether a unit may capture another: the cursor's capture action asks before it orders.
#pragma once

class Entity;

class CaptureTargetQuery
{
public:
    // source: the capturer; target: the objective, or null to ask about the capturer alone.
    static bool CanCapture(Entity* source, Entity* target);
};
