#!/bin/sh
# Draws assets/images/loading.gif: twelve dots in a ring, a gold dot with a short fading trail going
# round once a second over dim white dots. 200x200, 12 frames of 80 ms, looping, transparent.
#
# The frames are SVG pictures written here and rendered with orvane-svgrender. Set ORVANE_SVGRENDER to
# the tool, or BUILD_DIR to a configured build directory (default: build) and the tool is built there.
#
# A GIF pixel is either fully transparent or opaque, so every colour is already mixed with the dark
# background the player draws behind it (#14141C), and the soft edges of the dots are laid on that same
# colour before the alpha channel is cut to on/off.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/assets/images/loading.gif

render=${ORVANE_SVGRENDER:-}
if [ -z "$render" ]; then
  build=${BUILD_DIR:-$root/build}
  cmake --build "$build" --target orvane-svgrender
  render=$build/bin/orvane-svgrender
fi
[ -x "$render" ] || { echo "render-loading-gif: no orvane-svgrender at $render" >&2; exit 1; }
command -v convert >/dev/null || { echo "render-loading-gif: ImageMagick convert is missing" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One frame: $1 is the index of the gold dot (0 at the top, going clockwise).
frame_svg() {
  awk -v head="$1" 'BEGIN {
    pi = atan2(0, -1)
    # background the colours are mixed on, gold, white
    br = 20; bg = 20; bb = 28
    gr = 239; gg = 191; gb = 7
    print "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\" viewBox=\"0 0 200 200\">"
    for (i = 0; i < 12; i++) {
      age = (head - i + 12) % 12          # 0: the gold dot, 1..3: its trail, then the resting dots
      a = (i * 30 - 90) * pi / 180
      x = 100 + 72 * cos(a); y = 100 + 72 * sin(a)
      if (age <= 3) {
        f = 1 - age * 0.22; r = 13 - age * 0.6
        cr = br + (gr - br) * f; cg = bg + (gg - bg) * f; cb = bb + (gb - bb) * f
      } else {
        f = 0.34 - (age - 4) * 0.02; r = 10.5
        cr = br + (255 - br) * f; cg = bg + (255 - bg) * f; cb = bb + (255 - bb) * f
      }
      printf "  <circle cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\" fill=\"#%02X%02X%02X\"/>\n", x, y, r, cr + 0.5, cg + 0.5, cb + 0.5
    }
    print "</svg>"
  }'
}

frames=""
i=0
while [ "$i" -lt 12 ]; do
  n=$(printf '%02d' "$i")
  frame_svg "$i" > "$work/frame$n.svg"
  "$render" "$work/frame$n.svg" "$work/soft$n.png"
  # colour laid on the background, alpha cut to on/off at 20 % cover
  convert "$work/soft$n.png" \
    \( +clone -alpha extract -threshold 20% \) \
    \( -clone 0 -background '#14141C' -alpha remove \) \
    -delete 0 +swap -alpha off -compose CopyOpacity -composite "$work/frame$n.png"
  frames="$frames $work/frame$n.png"
  i=$((i + 1))
done

# shellcheck disable=SC2086 # the frame list is split on purpose; the paths hold no spaces
convert -delay 8 -loop 0 -dispose previous $frames "$out"
echo "wrote $out"
