#!/usr/bin/env bash
# Builds the Debian package twice, in two build folders, and checks that both give the same bytes;
# then that lintian finds nothing to say above an info, that the metainfo passes both AppStream
# validators, and that the game unpacked from the package runs (packaging/check-installed.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
werror=${TAIXIU_WERROR:-ON}
debs=()
for build in build/package build/package-again; do
  cmake --preset package -B "$build" -DTAIXIU_WERROR="$werror" >/dev/null
  cmake --build "$build" -j "$jobs"
  rm -f "$build"/taixiu*.deb "$build"/taixiu*.ddeb
  (cd "$build" && cpack -G DEB >/dev/null)
  debs+=("$(ls "$build"/taixiu_*.deb)")
done
failed=0
for i in 0 1; do ls -l "${debs[$i]}"; done
if ! cmp "${debs[0]}" "${debs[1]}"; then
  echo "check-package: two builds of one commit give different packages" >&2
  failed=1
fi
rm -rf build/package-again

deb=${debs[0]}
dpkg-deb -f "$deb" Package Version Section Depends
# Info tags are listed and allowed; warnings and errors fail.
lintian_out=$(lintian -I -E --pedantic "$deb" 2>&1 || true)
[ -n "$lintian_out" ] && echo "$lintian_out"
if grep -qE "^[EWX]: " <<<"$lintian_out"; then
  echo "check-package: lintian finds errors or warnings" >&2
  failed=1
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
metainfo=$root/usr/share/metainfo/com.brontel.taixiu.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" || failed=1
# appstream-util predates the <supports> element, which appstreamcli checks above; it checks
# everything else.
mkdir "$root/glib"
sed '/<supports>/,/<\/supports>/d' "$metainfo" >"$root/glib/com.brontel.taixiu.metainfo.xml"
appstream-util validate-strict --nonet "$root/glib/com.brontel.taixiu.metainfo.xml" || failed=1
packaging/check-installed.sh "$root/usr" || failed=1
exit $failed
