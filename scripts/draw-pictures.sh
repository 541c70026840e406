#!/usr/bin/env bash
# Draws every picture of the sample workspace (examples/workspace/Data) and the program's icon
# in the sizes the desktop wants. The results are committed; run this only to change a picture.
# Needs ImageMagick (convert) and the DejaVu fonts.
set -euo pipefail
cd "$(dirname "$0")/.."

data=examples/workspace/Data
images=$data/sMenu/data/images
icons=$images/icons
mkdir -p "$icons" "$data/fs/0/Pictures"

# No time stamps or tool comments in the files, so a second run gives the same bytes.
draw() { # output, then the drawing
    local output=$1
    shift
    convert "$@" -depth 8 -strip -define png:exclude-chunks=date,time "$output"
}

# The fixed wallpaper: a dusk gradient with a few soft circles.
draw "$data/wallpaper.png" -size 240x320 gradient:'#1f6f9a'-'#3b1b55' \
    -fill 'rgba(255,255,255,0.07)' -draw 'circle 52,84 52,140' \
    -fill 'rgba(255,214,120,0.12)' -draw 'circle 196,46 196,80' \
    -fill 'rgba(130,225,255,0.08)' -draw 'circle 206,236 206,300' \
    -fill 'rgba(255,255,255,0.05)' -draw 'circle 96,300 96,350'

# The main menu's background: a dark translucent panel with a light edge.
draw "$images/bg.png" -size 150x184 xc:none \
    -fill 'rgba(8,18,36,0.74)' -stroke 'rgba(255,255,255,0.38)' \
    -draw 'roundrectangle 0.5,0.5 149.5,183.5 9,9'

# One item: its height is the distance between two items; a faint line below the text.
draw "$images/item.png" -size 150x22 xc:none \
    -stroke 'rgba(255,255,255,0.14)' -draw 'line 10,21 139,21'

# The top and bottom of a submenu's list, and a submenu of a single item.
panel=(-fill 'rgba(8,18,36,0.80)' -stroke 'rgba(255,255,255,0.38)')
draw "$images/top.png" \
    -size 150x8 xc:none "${panel[@]}" -draw 'roundrectangle 0.5,0.5 149.5,20 7,7'
draw "$images/bottom.png" \
    -size 150x8 xc:none "${panel[@]}" -draw 'roundrectangle 0.5,-12 149.5,7.5 7,7'
draw "$images/one.png" \
    -size 150x22 xc:none "${panel[@]}" -draw 'roundrectangle 0.5,0.5 149.5,21.5 7,7'

# Arrows telling that a long list goes on above or below.
draw "$images/arrowup.png" -size 150x10 xc:none -fill 'rgba(255,255,255,0.85)' \
    -draw 'polygon 69,8 75,2 81,8'
draw "$images/arrowdown.png" -size 150x10 xc:none -fill 'rgba(255,255,255,0.85)' \
    -draw 'polygon 69,2 75,8 81,2'

# A cursor: a gradient bar with rounded ends, a little translucent.
cursor() { # width top-colour bottom-colour file
    draw "$4" -size "$1x20" gradient:"$2"-"$3" \
        \( -size "$1x20" xc:black -fill 'gray(86%)' \
        -draw "roundrectangle 1,0 $(($1 - 2)),19 6,6" \) \
        -alpha off -compose CopyOpacity -composite
}
cursor 150 '#ffe08a' '#e0901a' "$images/cursor.png"
cursor 140 '#9fdcff' '#3a8fd0' "$images/subcursor.png"

# The start button across the bottom of the screen: the "Пуск" button and a clock.
draw "$images/start.png" -size 234x22 gradient:'#3a3a3a'-'#101010' \
    \( -size 58x18 gradient:'#5fcf5f'-'#1f7f2f' \
    \( -size 58x18 xc:black -fill white -draw 'roundrectangle 0,0 57,17 8,8' \) \
    -alpha off -compose CopyOpacity -composite \) \
    -geometry +2+2 -compose Over -composite \
    -font DejaVu-Sans-Bold -pointsize 11 -fill white -annotate +15+15 'Пуск' \
    -font DejaVu-Sans -pointsize 10 -fill '#d8d8d8' -annotate +198+15 '12:30'

# Item icons: a coloured rounded square with a white sign. Colour, sign, file.
icon() {
    draw "$icons/$3" \
        -size 16x16 xc:none -fill "$1" -draw 'roundrectangle 0,0 15,15 4,4' \
        -font DejaVu-Sans -pointsize 12 -fill white -gravity center -annotate +0+0 "$2"
}
icon '#8e44ad' '♫' music.png
icon '#00838f' '◉' photo.png
icon '#ef6c00' '✎' notes.png
icon '#546e7a' '⚙' tools.png
icon '#f9a825' '☼' light.png
icon '#c62828' '◷' alarm.png
icon '#1565c0' '✉' message.png
icon '#6d4c41' '☰' files.png
icon '#bf360c' '☕' java.png
icon '#607d8b' '↩' back.png
# "Без звука": a note struck through.
draw "$icons/silent.png" -size 16x16 xc:none \
    -fill '#2e7d32' -draw 'roundrectangle 0,0 15,15 4,4' \
    -font DejaVu-Sans -pointsize 12 -fill white -gravity center -annotate +0+0 '♪' \
    -gravity none -stroke '#ffcdd2' -strokewidth 2 -draw 'line 3,13 13,3'

# A picture in the phone's Data drive, for the photo folder to show something.
draw "$data/fs/0/Pictures/sunrise.png" -size 120x90 gradient:'#ffb35c'-'#ffe9c2' \
    -fill '#fff4d0' -draw 'circle 60,62 60,44' \
    -fill '#37474f' -draw 'polygon 0,90 0,70 30,58 58,72 90,56 120,66 120,90'

# The program's icon, from its drawing, in the sizes a desktop looks for first.
for size in 16 22 24 32 48 64 128 256; do
    draw "packaging/icons/tavu-$size.png" \
        -background none -density $((96 * size / 256)) packaging/tavu.svg -resize "${size}x${size}"
done
