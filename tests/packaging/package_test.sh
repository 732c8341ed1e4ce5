#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build tree into a scratch folder and checks it as a
# distribution would: the files a desktop needs, the control fields, no maintainer scripts, no
# RPATH, the hardening flags, no build folder written into it, and lintian without errors or
# warnings. Skipped (77) when a packaging tool is missing.
#   package_test.sh BUILD_FOLDER [hardened|plain]
# A plain build (sanitizers, Debug, -DVENDORIA_HARDENING=OFF) is not checked for hardening.
set -uo pipefail
build="$1"
hardening="${2:-hardened}"
for tool in cpack dpkg-deb dpkg-shlibdeps lintian readelf file; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed; no package was built"; exit 77; }
done

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if ! cpack -G DEB -B "$scratch" --config "$build/CPackConfig.cmake" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
fi
debs=("$scratch"/vendoria_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no vendoria_*.deb was made"; exit 1; }
deb="${debs[0]}"
echo "package: $(basename "$deb")"

# The files a player's desktop needs.
files="$(dpkg-deb -c "$deb" | awk '{print $NF}')"
for want in \
  ./usr/games/vendoria \
  ./usr/share/applications/example.tavrenko.Vendoria.desktop \
  ./usr/share/icons/hicolor/scalable/apps/example.tavrenko.Vendoria.svg \
  ./usr/share/metainfo/example.tavrenko.Vendoria.metainfo.xml \
  ./usr/share/man/man6/vendoria.6.gz \
  ./usr/share/man/en/man6/vendoria.6.gz \
  ./usr/share/doc/vendoria/copyright \
  ./usr/share/doc/vendoria/changelog.gz; do
  grep -qxF "$want" <<<"$files" || fail "the package lacks $want"
done
for module in sound history; do
  grep -qE "^\./usr/lib/(.*/)?vendoria/vendoria-$module\.so$" <<<"$files" ||
    fail "the package lacks the $module module"
done

# Control fields: the section, dependencies worked out from the libraries (the module's
# Qt Multimedia included), and a description in both languages.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "section is \"$(field Section)\""
for library in libqt6widgets6 libqt6multimedia6 libc6 qt6-translations-l10n; do
  grep -q "$library" <<<"$(field Depends)" || fail "Depends lacks $library: $(field Depends)"
done
grep -q "Brazilian Portuguese" <<<"$(field Description)" || fail "no English description"
grep -q "barraca de limonada" <<<"$(field Description)" || fail "no Portuguese description"

# The modules are the program's own, in a private folder: no maintainer scripts to run
# ldconfig, which would leave the package half-removed after `apt remove`.
for script in postinst postrm; do
  if dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -qx "\./$script"; then
    fail "the package has a $script script"
  fi
done

# Installed programs and modules find their libraries through the system: no RPATH.
dpkg-deb -x "$deb" "$scratch/root"
while IFS= read -r -d '' elf; do
  if readelf -d "$elf" 2>/dev/null | grep -qE 'RPATH|RUNPATH'; then
    fail "${elf#"$scratch/root"} carries an RPATH"
  fi
done < <(find "$scratch/root" -type f \( -name '*.so' -o -perm -u+x \) -print0)

# Debian's hardening flags (fortified functions, stack protector, relro, bind-now), as
# hardening-check reads them from the program and each module. Control-flow protection is not
# among the flags dpkg-buildflags gives on Debian 12, so it is not asked for.
if [ "$hardening" = plain ]; then
  echo "a build without hardening flags; the hardening flags were not checked"
elif command -v hardening-check >/dev/null; then
  while IFS= read -r -d '' elf; do
    if ! hardening-check --quiet --nocfprotection "$elf" >"$scratch/hardening.log" 2>&1; then
      cat "$scratch/hardening.log"
      fail "hardening-check: ${elf#"$scratch/root"}"
    fi
  done < <(find "$scratch/root" -type f \( -name '*.so' -o -perm -u+x \) -print0)
else
  echo "hardening-check is not installed; the hardening flags were not checked"
fi

# Builds from other folders give the same files: no source or build folder is written into
# the package, nor into the build tree's own program and modules with their debug information.
source="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"
for folder in "$source" "$(cd "$build" && pwd)"; do
  [ -n "$folder" ] || continue
  found="$(grep -rlF -- "$folder" "$scratch/root" "$build/src/app/vendoria" "$build/modules")"
  [ -z "$found" ] || fail "the folder $folder is written into: $found"
done

lintian --fail-on none "$deb" >"$scratch/lintian.log" 2>&1
cat "$scratch/lintian.log"
if grep -qE '^(E|W):' "$scratch/lintian.log"; then fail "lintian reports errors or warnings"; fi

[ "$failures" -eq 0 ] && echo "package: all checks pass"
exit $((failures > 0))
