#!/usr/bin/env bash
# Installs the built game into a temporary prefix and checks it as a player's machine would see it:
# the layout, a valid menu entry and metadata, icons at every size, the manual page and documents,
# and the installed game started from another folder reaching the top menu with the saves in the
# user's data folder. Then installs it again as the Debian package lays it out (prefix /usr under
# a staging folder) and checks the font links there are relative and lead to the system's fonts.
#   check_install.sh BUILD_DIR DESKTOP_ID "ICON SIZES" APP_IDENTITY GAME_DIR EXEC
# GAME_DIR is the folder under the prefix that holds the game (bin, or games for the Debian
# package), EXEC the menu entry's command.
set -euo pipefail
BUILD=$1 ID=$2 SIZES=$3 IDENTITY=$4 GAME_DIR=$5 EXEC=$6
WORK=$(mktemp -d)
GAME_PID=""
cleanup() {
  if [ -n "$GAME_PID" ]; then kill -KILL "$GAME_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT
PREFIX=$WORK/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" || { cat "$WORK/install.log"; fail "cmake --install"; }

# --- layout ---
GAME=$PREFIX/$GAME_DIR/lisselle
[ -x "$GAME" ] || fail "$GAME_DIR/lisselle is not an executable"
[ "$(ls "$PREFIX/$GAME_DIR")" = "lisselle" ] || fail "$GAME_DIR/ holds more than the game: $(ls "$PREFIX/$GAME_DIR" | tr '\n' ' ')"
[ "$(ls "$PREFIX" | tr '\n' ' ')" = "$(printf '%s\n' "$GAME_DIR" share | sort | tr '\n' ' ')" ] ||
  fail "the prefix holds $(ls "$PREFIX" | tr '\n' ' ')instead of $GAME_DIR/ and share/"
stray=$(cd "$PREFIX" && find . -mindepth 2 -maxdepth 2 ! -path "./$GAME_DIR/lisselle" ! -path ./share/lisselle \
  ! -path ./share/applications ! -path ./share/icons ! -path ./share/metainfo ! -path ./share/man ! -path ./share/doc)
[ -z "$stray" ] || fail "unexpected installed paths: $stray"
DATA=$PREFIX/share/lisselle
for f in image1.png jewelimage3.png splash_bg.png VideoGameChildishHero.wav BEEP1B.wav ad_card.png; do
  [ -f "$DATA/$f" ] || fail "share/lisselle/$f missing"
done
for f in GameFont.ttf GameFont1.ttf Ubuntu.otf; do
  [ -L "$DATA/fonts/$f" ] || fail "share/lisselle/fonts/$f is not a link to the system's font"
  [ -f "$DATA/fonts/$f" ] || fail "share/lisselle/fonts/$f points at nothing ($(readlink "$DATA/fonts/$f"))"
done
if ls "$DATA"/*.xml >/dev/null 2>&1; then fail "descriptors installed, though the game has them built in"; fi
DESKTOP=$PREFIX/share/applications/$ID.desktop
METAINFO=$PREFIX/share/metainfo/$ID.metainfo.xml
[ -f "$DESKTOP" ] || fail "menu entry $ID.desktop missing"
[ -f "$METAINFO" ] || fail "metadata $ID.metainfo.xml missing"

# Each icon is a PNG of its folder's size.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
for s in $SIZES; do
  icon=$PREFIX/share/icons/hicolor/${s}x${s}/apps/$ID.png
  [ -f "$icon" ] || fail "icon ${s}x${s} missing"
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "icon ${s}x${s} is not a PNG"
  [ "$(png_size "$icon")" = "${s}x${s}" ] || fail "icon ${s}x${s} is $(png_size "$icon")"
done

# --- the menu entry and the metadata ---
grep -qx "Icon=$ID" "$DESKTOP" || fail "the menu entry does not name the icon $ID"
grep -qx "Exec=$EXEC" "$DESKTOP" && grep -qx "TryExec=$EXEC" "$DESKTOP" || fail "the menu entry does not start $EXEC"
grep -q '^Categories=Game;[A-Za-z]' "$DESKTOP" || fail "the menu entry lacks Game and a sub-category"
desktop-file-validate "$DESKTOP" || fail "desktop-file-validate"
appstreamcli validate --no-net "$METAINFO" || fail "appstreamcli validate"
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$METAINFO" || fail "metadata does not launch the menu entry"
[ "$(grep -c '<caption>' "$METAINFO")" -ge 1 ] || fail "no screenshot caption"

# --- the manual page and the documents ---
MAN=$PREFIX/share/man/man6/lisselle.6.gz
DOC=$PREFIX/share/doc/lisselle
gzip -t "$MAN" || fail "the manual page is not gzip"
gzip -t "$DOC/changelog.gz" || fail "the changelog is not gzip"
zcat "$MAN" >"$WORK/lisselle.6"
head -n 1 "$WORK/lisselle.6" | grep -q '^\.TH LISSELLE 6 ' || fail "the manual page lacks its title line"
zcat "$DOC/changelog.gz" | head -n 1 | grep -q '^lisselle ([0-9.]*) [a-z]*; urgency=' || fail "the changelog is not Debian's format"
grep -q "^Copyright [0-9]\{4\} the Lisselle developers" "$DOC/copyright" || fail "the copyright file names no authors"
grep -q "chosen no licence" "$DOC/copyright" || fail "the copyright file does not say no licence is chosen"

# --- the command line ---
RUN_DIR=$WORK/elsewhere
mkdir -p "$RUN_DIR" "$WORK/data" "$WORK/home"
cd "$RUN_DIR"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME=$WORK/home XDG_DATA_HOME=$WORK/data
"$GAME" --help >"$WORK/help.txt" || fail "--help exited non-zero"
grep -q -- "--windowed" "$WORK/help.txt" && grep -q -- "--fullscreen" "$WORK/help.txt" || fail "--help lacks the options"
# The manual has an entry for every option --help lists.
for option in $(sed -n 's/^  \(-[^ ]*\) .*/\1/p' "$WORK/help.txt"); do
  grep -qxF ".B ${option//-/\\-}" "$WORK/lisselle.6" || fail "the manual page lacks $option"
done
set +e
"$GAME" --bogus >/dev/null 2>"$WORK/bogus.txt"
rc=$?
set -e
[ "$rc" -ne 0 ] || fail "an unknown option was accepted"
grep -q "unknown option '--bogus'" "$WORK/bogus.txt" || fail "no message for an unknown option: $(cat "$WORK/bogus.txt")"

# A copy of the executable without its media says so and stops, instead of opening a window.
mkdir -p "$WORK/bare/bin"
cp "$GAME" "$WORK/bare/bin/"
set +e
timeout 60 "$WORK/bare/bin/lisselle" --windowed >/dev/null 2>"$WORK/bare.txt"
rc=$?
set -e
[ "$rc" -ne 0 ] && [ "$rc" -ne 124 ] || fail "the game without media exited with $rc"
grep -q "no media folder found" "$WORK/bare.txt" || fail "no message for missing media: $(cat "$WORK/bare.txt")"

# A damaged sheet is a broken install too: the game says which and stops, before any window,
# instead of a loading screen that never ends or a shop with a black floor.
for damage in image1.png:cut image1.png:empty image2.png:huge image4.png:cut; do
  file=${damage%%:*} how=${damage#*:}
  rm -rf "$WORK/damaged"
  mkdir -p "$WORK/damaged/bin" "$WORK/damaged/share"
  cp "$GAME" "$WORK/damaged/bin/"
  cp -a "$DATA" "$WORK/damaged/share/"
  sheet=$WORK/damaged/share/lisselle/$file
  case $how in
    cut) truncate -s 20000 "$sheet" ;;
    empty) : >"$sheet" ;;
    huge) printf '\000\001\206\240\000\001\206\240' | dd of="$sheet" bs=1 seek=16 conv=notrunc status=none ;;  # 100000 x 100000
  esac
  set +e
  timeout 60 "$WORK/damaged/bin/lisselle" --windowed >/dev/null 2>"$WORK/damaged.txt"
  rc=$?
  set -e
  [ "$rc" -eq 1 ] || fail "the game with $file $how exited with $rc: $(cat "$WORK/damaged.txt")"
  grep -q "is damaged: .*/$file: " "$WORK/damaged.txt" || fail "no message naming $file $how: $(cat "$WORK/damaged.txt")"
done
rm -rf "$WORK/damaged"

# --- the installed game reaches the top menu ---
before=$(cd "$PREFIX" && find . | sort)
"$GAME" --windowed 2>"$WORK/game.log" &
GAME_PID=$!
# Offline the loading screen waits 500 frames (about 17 seconds) before the top menu.
for _ in $(seq 1 900); do
  grep -q "Game: top menu shown" "$WORK/game.log" && break
  kill -0 "$GAME_PID" 2>/dev/null || break
  sleep 0.1
done
grep -q "Game: top menu shown" "$WORK/game.log" || { cat "$WORK/game.log" >&2; fail "the installed game never reached the top menu"; }
# The system closing the app (SIGTERM arrives as a quit request) ends it cleanly.
kill -TERM "$GAME_PID"
set +e
wait "$GAME_PID"
rc=$?
set -e
GAME_PID=""
[ "$rc" -eq 0 ] || { cat "$WORK/game.log" >&2; fail "the game exited with $rc when asked to quit"; }

# Saves went to the user's data folder, never beside the game or into the current folder.
[ -n "$(ls -A "$WORK/data/$IDENTITY" 2>/dev/null)" ] || fail "nothing saved in the user's data folder"
[ -z "$(ls -A "$RUN_DIR")" ] || fail "the game wrote into the current folder: $(ls -A "$RUN_DIR")"
[ "$before" = "$(cd "$PREFIX" && find . | sort)" ] || fail "the game wrote into its installation"
# --- the package's layout: prefix /usr, staged ---
STAGE=$WORK/stage
DESTDIR=$STAGE cmake --install "$BUILD" --prefix /usr >"$WORK/stage.log" || { cat "$WORK/stage.log"; fail "staged install"; }
[ -x "$STAGE/usr/$GAME_DIR/lisselle" ] || fail "the staged install has no /usr/$GAME_DIR/lisselle"
for f in GameFont.ttf GameFont1.ttf Ubuntu.otf; do
  link=$(readlink "$STAGE/usr/share/lisselle/fonts/$f") || fail "staged fonts/$f is not a link"
  case $link in /*) fail "staged fonts/$f is an absolute link ($link)" ;; esac
  [ -f "$(realpath -m "/usr/share/lisselle/fonts/$link")" ] || fail "staged fonts/$f leads nowhere once installed ($link)"
done
echo "install layout, menu entry, metadata, icons, manual, documents, installed start and package layout: ok"
