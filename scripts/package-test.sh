#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree, checks what it
# holds and declares, unpacks it into a temporary root, runs the installed
# orvex on the installed example, and validates the desktop entry and the
# MIME type of project files.
#
#   scripts/package-test.sh BUILD_DIR WITH_DESKTOP_PROGRAM(0|1)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
with_desktop=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "package-test: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
package=$(ls "$work"/package/orvex_*.deb)

# What the package declares.
info=$(dpkg-deb --field "$package" Package Version Depends)
grep -qx 'Package: orvex' <<<"$info" || fail "wrong package name: $info"
grep -q '^Depends: .*libc6' <<<"$info" || fail "no dependencies declared: $info"
if [ "$with_desktop" = 1 ]; then
  grep -q '^Depends: .*libqt6widgets6' <<<"$info" || fail "the desktop program's Qt is not declared: $info"
fi

# What it holds: one program folder, links in bin/, the desktop files.
contents=$(dpkg-deb --contents "$package" | awk '{ print $6, $7, $8 }' | sed 's/ *$//')
expected=(
  "./usr/lib/orvex/orvex"
  "./usr/lib/orvex/ORVEX2014_DLL.so"
  "./usr/lib/orvex/examples/pipe_pile_sand_over_clay.or6d"
  "./usr/bin/orvex -> ../lib/orvex/orvex"
  "./usr/share/mime/packages/orvex.xml"
  "./usr/share/icons/hicolor/scalable/apps/orvex.svg"
)
if [ "$with_desktop" = 1 ]; then
  expected+=("./usr/lib/orvex/ORVEX6" "./usr/bin/ORVEX6 -> ../lib/orvex/ORVEX6"
             "./usr/share/applications/orvex.desktop")
fi
if [ -d "$source_dir/shell/help" ]; then
  expected+=("./usr/lib/orvex/help/")
fi
for entry in "${expected[@]}"; do
  grep -qxF -- "$entry" <<<"$contents" || fail "the package lacks $entry"
done

# Unpacked into a temporary root, the installed command analyses a copy of
# the installed example.
root=$work/root
dpkg-deb --extract "$package" "$root"
cp "$root"/usr/lib/orvex/examples/pipe_pile_sand_over_clay.* "$work"/
(cd "$work" && "$root/usr/bin/orvex" run pipe_pile_sand_over_clay.or6d --quiet >"$work/run.log" 2>&1) ||
  { cat "$work/run.log" >&2; fail "the installed orvex did not complete the example"; }
grep -q 'ULTIMATE' "$work/pipe_pile_sand_over_clay.or6o" || fail "the installed orvex wrote no capacity table"

# The desktop entry and the MIME type validate, and the shared MIME database
# built from the package maps .or6d files to the project type.
desktop=$source_dir/packaging/orvex.desktop
[ "$with_desktop" = 1 ] && desktop=$root/usr/share/applications/orvex.desktop
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
grep -qx 'Exec=ORVEX6 %f' "$desktop" || fail "the desktop entry does not start ORVEX6 with the file"
xmllint --noout "$root/usr/share/mime/packages/orvex.xml" || fail "the MIME type is not well-formed XML"
XDG_DATA_DIRS="$root/usr/share" update-mime-database "$root/usr/share/mime" || fail "the shared MIME database rejects the MIME type"
grep -q 'application/x-orvex-project:\*\.or6d' "$root/usr/share/mime/globs2" ||
  fail "the MIME database does not map *.or6d to application/x-orvex-project"
echo "package-test: $(basename "$package") builds, installs and runs"
