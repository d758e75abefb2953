#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package into a scratch folder and checks it as a user's
# machine would see it: lintian reports no error, and its tree, unpacked with
# dpkg -x, holds every file and runs from there.
set -euo pipefail
build=$1
version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/qx7_"$version"_*.deb)
echo "built $(basename "$deb")"

lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian found errors in $deb"

root="$out/root"
dpkg -x "$deb" "$root"
for f in usr/lib/qx7/qx7 usr/lib/qx7/qx7-cli usr/lib/qx7/qx7-sim usr/lib/qx7/English.Ini \
         usr/lib/qx7/Chinese.Ini usr/lib/qx7/SysInfo.Ini usr/lib/qx7/plans/PMR446.csv \
         usr/share/applications/org.qx7.QX7.desktop usr/share/metainfo/org.qx7.QX7.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/org.qx7.QX7.svg \
         usr/share/man/man1/qx7.1.gz usr/share/man/man1/qx7-cli.1.gz usr/share/man/man1/qx7-sim.1.gz \
         usr/share/bash-completion/completions/qx7-cli usr/lib/udev/rules.d/60-qx7-cables.rules \
         usr/share/doc/qx7/copyright usr/share/doc/qx7/changelog.gz; do
  [ -f "$root/$f" ] || fail "$f is not in the package"
done
for p in qx7 qx7-cli qx7-sim; do
  [ "$(readlink "$root/usr/bin/$p")" = "../lib/qx7/$p" ] || fail "usr/bin/$p is not a link to the program"
done

# The version is the project's everywhere.
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version"
"$root/usr/bin/qx7-cli" --version | grep -qx "qx7-cli $version" || fail "qx7-cli --version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.qx7.QX7.metainfo.xml" \
  || fail "the AppStream release"
grep -q "<project_license>GPL-3.0-or-later</project_license>" \
  "$root/usr/share/metainfo/org.qx7.QX7.metainfo.xml" || fail "the AppStream licence"

# Dependencies come from the shared libraries.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6widgets6 libqt6serialport6 libc6; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

# The man pages read, the completion parses, the desktop entry opens a file.
MANWIDTH=80 man -l "$root/usr/share/man/man1/qx7-cli.1.gz" 2>&1 | grep -q "doctor" || fail "man qx7-cli"
bash -n "$root/usr/share/bash-completion/completions/qx7-cli" || fail "the completion script"
grep -qx "Exec=qx7 %f" "$root/usr/share/applications/org.qx7.QX7.desktop" || fail "Exec passes no file"
desktop-file-validate "$root/usr/share/applications/org.qx7.QX7.desktop"
echo "package OK"
