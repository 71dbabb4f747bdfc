#!/usr/bin/env bash
# A plain launch under a virtual X server (no GPU; its GL is Mesa's
# llvmpipe) draws the software picture with no GL library in the process,
# and SDL_RENDER_DRIVER still picks the GL renderer, which does map them.
# usage: renderer_default_xvfb.sh ZUMPEL SAVE_FIXTURE   (under with_xvfb.sh)
set -euo pipefail
zumpel=$1 fixture=$2
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2> /dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
fail() { echo "$*"; cat "$work/log"; exit 1; }

# launch [NAME=VALUE...]: starts the game and waits until it says how it draws.
launch() {
  rm -rf "$work/data"
  "$fixture" "$work/data" m_saveTutorialOk=1 > /dev/null
  env "$@" "$zumpel" --data-dir "$work/data" > "$work/log" 2>&1 &
  pid=$!
  for _ in $(seq 100); do grep -q 'window: drawing with' "$work/log" && break; sleep 0.1; done
  grep -q 'window: drawing with' "$work/log" || fail "the game never said how it draws"
  sleep 0.5
}
gl_libraries() { grep -cE 'swrast_dri|libLLVM|libGLX_mesa|libEGL_mesa' "/proc/$pid/maps" || true; }
stop() { kill "$pid"; wait "$pid" 2> /dev/null || true; pid=; }

launch
grep -q 'window: drawing with software (.*llvmpipe\|window: drawing with software (no GPU device)' "$work/log" ||
  fail "a plain launch did not choose the software picture"
[ "$(gl_libraries)" -eq 0 ] || fail "the software picture mapped GL libraries: $(grep -E 'swrast|LLVM|GLX|EGL' /proc/$pid/maps | head -3)"
stop

launch SDL_RENDER_DRIVER=opengl
grep -q 'window: drawing with opengl (SDL_RENDER_DRIVER); renderer opengl' "$work/log" ||
  fail "SDL_RENDER_DRIVER=opengl was not honoured"
[ "$(gl_libraries)" -gt 0 ] || fail "the GL renderer mapped no GL library: the check above sees nothing"
stop
echo "plain launch: software picture, no GL mapped; SDL_RENDER_DRIVER=opengl: GL"
