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
