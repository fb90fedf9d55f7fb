// Steps that several game modes' scripts take alike.
#pragma once

class Basis;
class MajorAlertDef;
class World;
class WorldScript;

namespace WorldScriptSteps
{
// Sends the alert once, strictly after its game time; the flag is set in every world.
void UpdateAlert(const WorldScript& script, float time, const MajorAlertDef& alert, bool& spawned);
// The world point of the name on the ground, with its rotation; false, reported, for a name that
// names none.
bool FindGroundPoint(const World* world, const char* name, Basis& basis);
} // namespace WorldScriptSteps
