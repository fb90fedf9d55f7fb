// A unit's path inside the brackets of a world state of a world's, as a state carries it, so that
// its entity references travel as ids of that world.
#pragma once

#include "Game/AI/NavMesh/NavMeshPath.h"
#include "Support/RecordInState.h"

using NavMeshPathInState = RecordInState;
