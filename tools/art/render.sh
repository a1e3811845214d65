#!/bin/sh
# Regenerates every picture in resources/ from the sources in tools/art/.
# Needs python3, rsvg-convert (librsvg2-bin), ImageMagick's convert and the
# Comic Neue font (fonts-comic-neue). Same inputs, same bytes: no timestamps are
# written and the stone texture uses a fixed seed.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
svg="$here/svg"
out="$here/../../resources"

for tool in python3 rsvg-convert convert fc-list; do
  command -v "$tool" >/dev/null || { echo "render.sh: $tool is missing" >&2; exit 1; }
done
fc-list | grep -q "Comic Neue" || { echo "render.sh: font Comic Neue is missing (fonts-comic-neue)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# PNG writer settings shared by every ImageMagick step: no metadata, no dates.
png_opts="-strip -define png:exclude-chunks=date,time,tIME"

# Icons keep their transparent background: rendered at the exact pixel size.
icon() { # name size [source]
  rsvg-convert -w "$2" -h "$2" "$svg/${3:-$1}.svg" -o "$out/$1.png"
}

# Opaque pictures: render, then drop the alpha channel.
opaque() { # name source format [rsvg options]
  name=$1 source=$2 format=$3
  shift 3
  rsvg-convert "$@" "$svg/$source.svg" -o "$tmp/$name.png"
  # shellcheck disable=SC2086 # png_opts is a list of options
  convert "$tmp/$name.png" -background black -alpha remove -alpha off $png_opts "$format:$out/$name.png"
}

python3 "$here/stone.py" "$out/background.png"

icon lightning 32
icon books 32
icon disk 32
icon disk16 16
icon exit 32
icon exit16 16
icon sword 32
icon tower 32
icon tower16 16
icon tower48 48 tower
icon tower64 64 tower

opaque logo dragon PNG24
opaque gamename gamename PNG24

# The two pictures drawn with at most 256 colours keep to a palette.
opaque dragon-white dragon PNG24 --stylesheet "$svg/on-white.css"
convert "$out/dragon-white.png" -dither None -colors 256 $png_opts "PNG8:$out/dragon-white.png"
opaque startscreen startscreen PNG24
convert "$out/startscreen.png" -dither None -colors 256 $png_opts "PNG8:$out/startscreen.png"

echo "render.sh: pictures written to $(cd "$out" && pwd)"
