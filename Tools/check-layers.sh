#!/usr/bin/env bash
# Keeps the layers pointing one way and lists every offending include with its file and line:
#   - Core/ and Game/ include no CorePlatform/ header, no platform library's header and no
#     POSIX-only system header: those sit behind the Core interfaces that CorePlatform implements;
#   - Core's code names no SDL type, not even declared ahead: its interfaces take opaque Core types;
#   - Core/ and CorePlatform/ include nothing of Game/: the platform never depends on the
#     simulation;
#   - the simulation (the world, its entities, commands and computer players, and the online
#     service's records its data holds) includes nothing of the online service (Game/Qor,
#     Game/Steam), and of every other folder of Game/, each found rather than listed, only the
#     headers admitted below: the enumerations and records its data holds, and the interfaces
#     through which it tells its view what happened;
#   - an admitted interface has no source file of its own, and an admitted header includes of the
#     folders outside the simulation only admitted headers, so nothing of the implementation reaches
#     the simulation through one.
#
# Usage: check-layers.sh [TREE]  (TREE defaults to the tree this script belongs to). Exits non-zero
# when any rule is broken.
set -euo pipefail
if [[ $# -gt 0 ]]; then
  root=$(cd "$1" && pwd)
else
  root=$(cd "$(dirname "$0")/.." && pwd)
fi
cd "$root"
failed=0

# Prints the heading and the findings on stderr and marks the run failed, when there are findings.
report() {
  local heading=$1 findings=$2
  [[ -z "$findings" ]] && return 0
  echo "$heading" >&2
  sed 's/^/  /' <<<"$findings" >&2
  failed=1
}

# "file:line:target" for every include of the form #include "PREFIX..." under the given folders.
includes_of() {
  local prefix=$1
  shift
  grep -rHnE --include='*.cpp' --include='*.h' \
    "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$prefix" "$@" 2>/dev/null |
    sed -E 's/^([^:]*:[0-9]+):[^"]*"([^"]*)".*/\1:\2/' || true
}

# The "file:line:target" lines (on stdin) as "file:line: target".
listed() {
  awk -F: '$1 != "" { print $1 ":" $2 ": " $3 }'
}

# ---- The platform behind Core -------------------------------------------------------------------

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
report "Core/ and Game/ include only Core, Game and standard headers; the platform sits behind Core interfaces:" \
  "$(grep -rnE --include='*.cpp' --include='*.h' "$pattern" Core Game || true)"

# An SDL name in Core, outside a comment, ties every implementation of the interface to SDL.
report "Core/ names no SDL type; its interfaces take opaque Core types that CorePlatform defines:" \
  "$(grep -rnE --include='*.cpp' --include='*.h' '^([^/]|/[^/])*\bSDL_[A-Za-z0-9_]+' Core || true)"

# Every include of a Game/ header anywhere, read once.
game_includes=$(includes_of 'Game/' Core CorePlatform Game)

report "Core/ includes nothing of Game/:" "$(grep '^Core/' <<<"$game_includes" | listed || true)"
report "CorePlatform/ includes nothing of Game/; what the platform draws reaches it through Core types:" \
  "$(grep '^CorePlatform/' <<<"$game_includes" | listed || true)"

# ---- The simulation and the rest of Game ----------------------------------------------------------

simulation_folders=(Game/World Game/Entity Game/Command Game/AI)
# The records and enumerations of the online service that the world's data holds sit in a folder
# between the two, held to the simulation's rules, so that the service includes them and the
# simulation never includes the service.
simulation_folders+=(Game/ServiceRecords)
online_service_folders=(Game/Qor Game/Steam)

# The headers of the folders outside the simulation that the simulation may include, by kind.
# Add to a list only what is of its kind; an interface is declared in its header alone.
admitted_interfaces=(
  'Game/Core/FloatingTextDisplaySettings.h'
  'Game/Core/GameSignal.h'
  'Game/Debug/WorldEventCaptureSink.h'
  'Game/Effect/IWorldEffects.h'
  'Game/WorldClient/WorldClientActivePlayerView.h'
  'Game/WorldClient/WorldClientAlertSink.h'
  'Game/WorldClient/WorldClientGameEventLog.h'
  'Game/WorldClient/WorldClientInputFeedback.h'
  'Game/WorldClient/WorldClientLoadingProgress.h'
  'Game/WorldClient/WorldClientMapLooks.h'
  'Game/WorldClient/WorldClientPings.h'
  'Game/WorldClient/WorldClientPlayback.h'
  'Game/WorldClient/WorldClientRoles.h'
  'Game/WorldClient/WorldClientSounds2d.h'
  'Game/WorldClient/WorldClientUnitHooks.h'
  'Game/WorldClient/WorldClientVoiceLines.h'
  'Game/WorldClient/WorldClientVoiceTalkers.h'
  'Game/Render/UserInterfaceAbilityDecals.h'
  'Game/Render/UserInterfaceOrderBillboards.h'
  'Game/Terrain/WorldClientTerrainLight.h'
  'Game/WorldClient/WorldClientFloatingText.h'
  'Game/WorldClient/WorldClientMatchChat.h'
  'Game/WorldServer/WorldServerLobbyHost.h'
  'Game/WorldServer/WorldServerMatchRewards.h'
  'Game/WorldServer/WorldServerPlayerActivity.h'
  'Game/WorldServer/WorldServerRoles.h'
  'Game/WorldServer/WorldServerSeatsView.h'
  'Game/Window/Hud/QuestWindow/QuestStatusDrawing.h'
)
admitted_enumerations=(
  'Game/Core/GameSignalType.h'
  'Game/Effect/WorldEffectBasisSpace.h'
  'Game/Effect/WorldEffectClientVisibility.h'
  'Game/Input/Feedback/InputFeedbackId.h'
  'Game/Network/Packets/KickReason.h'
  'Game/Network/Packets/QuitGameReason.h'
  'Game/Network/Packets/SendChatDestination.h'
  'Game/Render/MainViewCameraMode.h'
  'Game/Render/MainViewFloatingTextEnums.h'
  'Game/Render/Unit/UnitDialogType.h'
  'Game/Render/Unit/UnitPresentationEnums.h'
  'Game/Render/UserInterfaceBillboardType.h'
  'Game/UserInterface/StatusTextFormatEnums.h'
  'Game/Window/FrontEnd/FrontEndEnums.h'
  'Game/Window/Hud/HudEnums.h'
  'Game/Window/Hud/MajorAlertsWindow/MajorAlertType.h'
  'Game/Window/InfoCard/GameInfoCardEnums.h'
  'Game/WorldClient/WorldClientAlertType.h'
)
admitted_records=(
  # The records the simulation's data or messages hold.
  'Game/Core/GameSlot.h'
  'Game/Core/GameSlots.h'
  'Game/Effect/PlayPointEffectParams.h'
  'Game/Effect/PlayProjectileEffectParams.h'
  # The ground the world stands on and walks over, and the reader of its package that the world
  # hands the terrain renderer.
  'Game/Terrain/TerrainPackageItem.h'
  'Game/Terrain/TerrainPropSurface.h'
  'Game/Terrain/TerrainRayHit.h'
  'Game/Terrain/TerrainSurface.h'
  # The user-interface constants' records, which the world constants hold.
  'Game/Render/MainViewCameraConstData.h'
  'Game/Render/MainViewCameraModeData.h'
  'Game/Render/MainViewCameraSpeed.h'
  'Game/Render/MainViewFloatingTextData.h'
  'Game/Render/MainViewHeroOverlayData.h'
  'Game/Render/MainViewHeroOverlayDef.h'
  'Game/Render/UserInterfaceBillboardDef.h'
  'Game/UserInterface/CompositeBarBrushes.h'
  'Game/UserInterface/CompositeBarPipDivisionData.h'
  'Game/UserInterface/CompositeBarRenderData.h'
  'Game/UserInterface/CompositeBarValues.h'
  'Game/UserInterface/CooldownOverlayRenderData.h'
  'Game/UserInterface/PipBarRenderData.h'
  'Game/UserInterface/UnitStatusBackdropData.h'
  'Game/UserInterface/UnitStatusBarsData.h'
  'Game/UserInterface/UnitTeamColors.h'
  'Game/Window/Hud/MajorAlertsWindow/MajorAlertDef.h'
  'Game/Window/Hud/MajorAlertsWindow/MajorAlertEntityData.h'
  'Game/Window/Hud/MajorAlertsWindow/MajorAlertTextData.h'
  'Game/Window/Hud/PingDef.h'
  'Game/Window/Hud/PingMainViewRenderData.h'
  'Game/Window/Hud/PingMiniMapRenderData.h'
  'Game/Window/Hud/PingRenderDef.h'
  'Game/WorldClient/WorldClientAlertData.h'
  # What a quest kind hands the HUD's quest status panel to draw, and the looks it draws with.
  'Game/UserInterface/PipCountIconData.h'
  'Game/UserInterface/PipCountLayoutData.h'
  'Game/UserInterface/PipCountRenderData.h'
  'Game/UserInterface/PipCountValues.h'
  'Game/Window/Hud/QuestWindow/QuestObjectiveIconDef.h'
  'Game/Window/Hud/QuestWindow/QuestPipCountDef.h'
  'Game/Window/Hud/QuestWindow/QuestPipCountLayoutDef.h'
  'Game/Window/Hud/QuestWindow/QuestStatusOneIconOneBarDef.h'
  'Game/Window/Hud/QuestWindow/QuestStatusOneIconTwoBarsDef.h'
  'Game/Window/Hud/QuestWindow/QuestStatusPanelCommonDef.h'
  'Game/Window/Hud/QuestWindow/QuestStatusRenderParams.h'
  # The effect hooks that abilities, buffs, the unit animator and add-ons carry to show their
  # effects on their owners; never archived or summed.
  'Game/Effect/EntityEffectHook.h'
  'Game/Effect/EntityEffectHookPair.h'
)
admitted=("${admitted_interfaces[@]}" "${admitted_enumerations[@]}" "${admitted_records[@]}")

simulation_pattern=$(printf '%s/|' "${simulation_folders[@]}" | sed 's/|$//')

admitted_lines=$(printf '%s\n' "${admitted[@]}" | sort -u)

# "file:line:target" lines whose target lies in any folder of Game/ outside the simulation, so a
# new folder is covered as it appears, and is not admitted.
unadmitted() {
  { grep -vE ":($simulation_pattern)" || true; } | awk -F: 'NR == FNR { known[$0] = 1; next } !($3 in known)' \
    <(printf '%s\n' "$admitted_lines") - | listed
}

simulation_includes=$(grep -E "^($simulation_pattern)" <<<"$game_includes" || true)
online_pattern=$(printf '%s/|' "${online_service_folders[@]}" | sed 's/|$//')
report "The simulation never depends on the online service: it includes nothing of ${online_service_folders[*]}:" \
  "$(grep -E ":($online_pattern)" <<<"$simulation_includes" | listed || true)"
report "The simulation includes of the rest of Game only the headers admitted in Tools/check-layers.sh:" \
  "$(grep -vE ":($online_pattern)" <<<"$simulation_includes" | unadmitted || true)"

# Every admitted header exists, each interface is declared in its header alone, and none of them
# lets the implementation through by including it.
missing=""
own_sources=""
for header in "${admitted[@]}"; do
  [[ -f "$header" ]] || missing+="$header"$'\n'
done
for header in "${admitted_interfaces[@]}"; do
  [[ -f "${header%.h}.cpp" ]] && own_sources+="${header%.h}.cpp"$'\n'
done
admitted_includes=$(awk -F: 'NR == FNR { known[$0] = 1; next } $1 in known' <(printf '%s\n' "${admitted[@]}") \
  <(printf '%s\n' "$game_includes"))
report "Each header admitted in Tools/check-layers.sh exists (take a moved or removed one off its list):" \
  "$(sed '/^$/d' <<<"$missing")"
report "An admitted interface is declared in its header alone; one with a source file of its own is an implementation:" \
  "$(sed '/^$/d' <<<"$own_sources")"
report "An admitted header includes of the folders outside the simulation only admitted headers:" \
  "$(sed '/^$/d' <<<"$admitted_includes" | unadmitted)"

if [[ $failed -ne 0 ]]; then
  exit 1
fi
echo "Core/ and Game/ include no platform header, and Core names no SDL type."
echo "Core/ and CorePlatform/ include nothing of Game/, and the simulation nothing of the online service and of the"
echo "rest of Game only its admitted enumerations, records and interfaces."
