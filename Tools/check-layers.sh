#!/usr/bin/env bash
# Keeps the layers pointing one way: nothing under Core/ or Game/ may include a
# CorePlatform/ header, a platform library's header or a POSIX-only system header.
# Those belong behind the Core interfaces that CorePlatform implements. Lists every
# offending include with its file and line and exits non-zero.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# The include target, as written between the quotes or angle brackets.
platform_headers=(
  'CorePlatform/.*'
  'SDL[^/]*\.h' 'SDL2?/.*'
  'asio(\.hpp|/.*)'
  'curl/.*'
  'AL/.*' 'al\.h' 'alc\.h'
  'sndfile(\.h|\.hh)'
  'zip\.h' 'zipconf\.h'
  'elfutils/.*' 'dwarf\.h' 'libdw\.h' 'libelf\.h' 'gelf\.h'
  'openssl/.*'
  'unistd\.h' 'sys/.*' 'pthread\.h' 'dlfcn\.h' 'fcntl\.h' 'poll\.h' 'spawn\.h' 'execinfo\.h'
  'netdb\.h' 'arpa/.*' 'netinet/.*' 'net/.*' 'ifaddrs\.h' 'dirent\.h' 'termios\.h' 'semaphore\.h'
  'sched\.h' 'link\.h' 'pwd\.h' 'grp\.h' 'ucontext\.h' 'strings\.h' 'libgen\.h'
)
alternatives=$(IFS='|'; echo "${platform_headers[*]}")
pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($alternatives)[>\"]"

if findings=$(grep -rnE --include='*.cpp' --include='*.h' "$pattern" Core Game); then
  echo "Core/ and Game/ include only Core, Game and standard headers; the platform sits behind Core interfaces:" >&2
  sed 's/^/  /' <<<"$findings" >&2
  exit 1
fi
echo "Core/ and Game/ include no platform header."

# The platform layer draws the terrain from its data types alone: of Game it includes only
# Game/Terrain, and Game/Terrain's headers include nothing of the rest of Game (the world, its
# entities and the simulation), so nothing of the simulation reaches the platform.
game_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*"Game/'
if findings=$(grep -rnE --include='*.cpp' --include='*.h' "$game_pattern" CorePlatform | grep -vE '"Game/Terrain/[^/]*\.h"'); then
  echo "CorePlatform/ includes of Game only Game/Terrain headers:" >&2
  sed 's/^/  /' <<<"$findings" >&2
  exit 1
fi
if findings=$(grep -nE --include='*.h' "$game_pattern" -r Game/Terrain | grep -vE '"Game/Terrain/[^/]*\.h"'); then
  echo "Game/Terrain/ headers include nothing of Game outside Game/Terrain, so the platform may read them:" >&2
  sed 's/^/  /' <<<"$findings" >&2
  exit 1
fi
echo "CorePlatform/ reads of Game only the terrain's data types."

# The simulation (the world, its entities, commands and computer players) computes the same on
# every machine, with or without a view: of the presentation folders it may include only the
# enumerations and records it stores or reads and the interfaces through which it tells the view
# what happened. Anything else of the view reaching it is a leak; add to this list only what is
# one of those.
simulation_folders=(Game/World Game/Entity Game/Command Game/AI)
presentation_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*"Game/(Render|Window|Input|Effect|WorldClient|Qor)/'
allowed_presentation_headers=(
  # The interfaces of the client's roles through which the simulation calls it (never the
  # client itself), and the effects' interface.
  'Game/WorldClient/WorldClientActivePlayerView.h'
  'Game/WorldClient/WorldClientAlertSink.h'
  'Game/WorldClient/WorldClientFloatingText.h'
  'Game/WorldClient/WorldClientInputFeedback.h'
  'Game/WorldClient/WorldClientLoadingProgress.h'
  'Game/WorldClient/WorldClientMapLooks.h'
  'Game/WorldClient/WorldClientMatchChat.h'
  'Game/WorldClient/WorldClientPings.h'
  'Game/WorldClient/WorldClientPlayback.h'
  'Game/WorldClient/WorldClientRoles.h'
  'Game/WorldClient/WorldClientSounds2d.h'
  'Game/WorldClient/WorldClientUnitHooks.h'
  'Game/WorldClient/WorldClientVoiceChat.h'
  'Game/WorldClient/WorldClientVoiceLines.h'
  'Game/Effect/IWorldEffects.h'
  'Game/Render/UserInterfaceOrderBillboards.h'
  'Game/Render/UserInterfaceAbilityDecals.h'
  # Enumerations.
  'Game/Effect/WorldEffectBasisSpace.h'
  'Game/Effect/WorldEffectClientVisibility.h'
  'Game/Input/Feedback/InputFeedbackId.h'
  'Game/Qor/Generated/QorEnums.h'
  'Game/Qor/Resources/QorResourceEnums.h'
  'Game/Qor/RestModels/QorStoreEnums.h'
  'Game/Render/MainViewFloatingTextEnums.h'
  'Game/Render/UserInterfaceBillboardType.h'
  'Game/Render/Unit/UnitDialogType.h'
  'Game/Render/Unit/UnitPresentationEnums.h'
  'Game/Window/FrontEnd/FrontEndEnums.h'
  'Game/Window/Hud/HudEnums.h'
  'Game/Window/Hud/MajorAlertsWindow/MajorAlertType.h'
  'Game/Window/InfoCard/GameInfoCardEnums.h'
  'Game/WorldClient/WorldClientAlertType.h'
  # Records the simulation's data or messages hold.
  'Game/Effect/PlayPointEffectParams.h'
  'Game/Effect/PlayProjectileEffectParams.h'
  'Game/Qor/GoodRewardsDef.h'
  'Game/Qor/Generated/BountyPointChange.h'
  'Game/Qor/Generated/GameRewardInfo.h'
  'Game/Qor/Generated/HeroKit.h'
  'Game/Qor/Generated/LastHitChallengeReport.h'
  'Game/Qor/QorHeroKitHelper.h'
  'Game/Qor/Resources/QorLastHitChallenges.h'
  'Game/Render/MainViewCameraConstData.h'
  # The user-interface constants' records, which the world constants hold.
  'Game/Render/MainViewFloatingTextData.h'
  'Game/Render/MainViewHeroOverlayDef.h'
  'Game/Render/UserInterfaceBillboardDef.h'
  'Game/Window/Hud/PingRenderDef.h'
  'Game/Window/Hud/MajorAlertsWindow/MajorAlertDef.h'
  'Game/WorldClient/WorldClientAlertData.h'
  # The effect hooks that abilities, buffs, the unit animator and add-ons carry to show their
  # effects on their owners; never archived or summed.
  'Game/Effect/EntityEffectHook.h'
  'Game/Effect/EntityEffectHookPair.h'
)
allowed=$(printf '"%s"|' "${allowed_presentation_headers[@]}" | sed 's/|$//; s/\./\\./g')
if findings=$(grep -rnE --include='*.cpp' --include='*.h' "$presentation_pattern" "${simulation_folders[@]}" |
              grep -vE "($allowed)"); then
  echo "The simulation includes of the presentation only the headers listed in Tools/check-layers.sh:" >&2
  sed 's/^/  /' <<<"$findings" >&2
  exit 1
fi
echo "The simulation reads of the presentation only its enumerations, records and interfaces."
