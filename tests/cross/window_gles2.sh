#!/usr/bin/env bash
# The window test with the renderer of a phone: WINDOW_TEST run with
# SDL_RENDER_DRIVER=opengles2 (Mesa's EGL), failing unless the window did
# draw through it.
# usage: window_gles2.sh ZUMPEL WINDOW_TEST   (run under with_xvfb.sh)
set -euo pipefail
zumpel=$1
window_test=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_RENDER_DRIVER=opengles2 SDL_VIDEO_X11_FORCE_EGL=1
# The test sees the game's messages as ever; a copy is kept here.
cat >"$work/zumpel" <<WRAPPER
#!/usr/bin/env bash
exec "$zumpel" "\$@" 2> >(tee -a "$work/messages" >&2)
WRAPPER
chmod +x "$work/zumpel"
bash "$window_test" "$work/zumpel"
grep -q "window: drawing with .*; renderer opengles2$" "$work/messages" ||
  { echo "the window did not draw through opengles2:"; grep "window: drawing" "$work/messages"; exit 1; }
echo "the window drew through opengles2"
