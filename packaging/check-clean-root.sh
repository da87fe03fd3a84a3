#!/usr/bin/env bash
# Installs the Debian package into a fresh Debian 12 root (debootstrap, minimal, no recommended
# packages) and plays a player's first start there: the menu entry's command reaches the top menu
# under SDL's dummy driver, then removing the package leaves the player's saves in place.
# Slow (a few minutes, fetches Debian packages) and needs root, so it is not part of CI.
#   packaging/check-clean-root.sh build-deb/lisselle_1.0_amd64.deb [ROOT_DIR]
set -euo pipefail
DEB=$(realpath "$1")
ROOT=${2:-$(mktemp -d /tmp/lisselle-root.XXXXXX)}
MIRROR=${MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" -eq 0 ] || { echo "needs root (debootstrap, chroot)" >&2; exit 1; }
cleanup() { umount "$ROOT/proc" 2>/dev/null || true; }
trap cleanup EXIT

[ -x "$ROOT/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$ROOT" "$MIRROR"
mount -t proc proc "$ROOT/proc"
cp "$DEB" "$ROOT/tmp/lisselle.deb"
cat >"$ROOT/tmp/first-start.sh" <<'INNER'
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends /tmp/lisselle.deb >/dev/null
dpkg-query -W -f='installed ${Package} ${Version}\n' lisselle
id player >/dev/null 2>&1 || useradd -m player
ENTRY=/usr/share/applications/game.lisselle.Lisselle.desktop
EXEC=$(sed -n 's/^Exec=//p' "$ENTRY")
echo "menu entry command: $EXEC"
[ "$EXEC" = /usr/games/lisselle ] || { echo "FAIL: the menu entry does not start /usr/games/lisselle" >&2; exit 1; }
rm -f /tmp/game.log
su player -c "cd / && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy $EXEC >/tmp/game.log 2>&1 & echo \$! >/tmp/game.pid"
for _ in $(seq 1 600); do grep -q "Game: top menu shown" /tmp/game.log && break; sleep 0.1; done
cat /tmp/game.log
grep -q "Game: top menu shown" /tmp/game.log || { echo "FAIL: no top menu" >&2; exit 1; }
kill -TERM "$(cat /tmp/game.pid)"
for _ in $(seq 1 50); do kill -0 "$(cat /tmp/game.pid)" 2>/dev/null || break; sleep 0.1; done
SAVES=/home/player/.local/share/lisselle.game
[ -n "$(ls -A "$SAVES")" ] || { echo "FAIL: nothing saved in $SAVES" >&2; exit 1; }
apt-get purge -y -qq lisselle >/dev/null
for left in /usr/games/lisselle /usr/share/lisselle /usr/share/doc/lisselle /usr/share/man/man6/lisselle.6.gz; do
  [ ! -e "$left" ] || { echo "FAIL: $left left after purge" >&2; exit 1; }
done
[ -n "$(ls -A "$SAVES")" ] || { echo "FAIL: purge took the saves" >&2; exit 1; }
echo "clean root: installed, started from the menu entry's command, purged; saves kept: $(ls "$SAVES")"
INNER
chroot "$ROOT" bash /tmp/first-start.sh
echo "root left in $ROOT (pass it again to reuse it)"
