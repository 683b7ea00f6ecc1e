#!/usr/bin/env bash
# Builds the game for a web browser into build/web/ with Debian's emscripten. SDL2, its image,
# font and sound libraries, FreeType and nettle are built once from Debian's own source packages
# into a cache folder (again only when one of their versions changes), since emscripten's own
# downloads of them need the internet.
#   scripts/web.sh            install what is missing, build the libraries if needed, build the game
#   scripts/web.sh --serve    the same, then serve build/web/ on localhost and print the address
#   scripts/web.sh --deps     only the libraries
#   scripts/web.sh --test     the same as with no option, then the browser test in headless Chromium
#   scripts/web.sh --cached   only tells (exit 0 or 1) whether the libraries are built and current
# TAIXIU_WEB_CACHE sets the cache folder (default ~/.cache/taixiu/web-deps); TAIXIU_WEB_PORT the
# port --serve uses (default 8080).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
serve=false
deps_only=false
run_test=false
cached_only=false
for arg in "$@"; do
  case "$arg" in
    --serve) serve=true ;;
    --deps) deps_only=true ;;
    --test) run_test=true ;;
    --cached) cached_only=true ;;
    *) echo "web.sh: unknown option $arg (known: --serve, --deps, --test, --cached)" >&2; exit 2 ;;
  esac
done

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
packages=(emscripten dpkg-dev cmake ninja-build pkg-config nlohmann-json3-dev fonts-dejavu-core
          python3 gzip)
$run_test && packages+=(chromium)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Source packages come from the mirror the machine already uses for its binary ones.
sources_list=/etc/apt/sources.list.d/taixiu-web-src.sources
if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
  mirror=$(grep -h '^URIs:' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1 | awk '{print $2}')
  if [ -z "$mirror" ]; then
    mirror=$(grep -h '^deb ' /etc/apt/sources.list 2>/dev/null | head -1 | awk '{print $2}')
  fi
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  echo "Adding the source packages of $mirror $suite to apt"
  printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$mirror" "$suite" "$suite" | $sudo tee "$sources_list" >/dev/null
  $sudo apt-get update
fi

source_packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype nettle)
version_of() { apt-cache showsrc "$1" | awk '/^Version:/ {print $2; exit}'; }
key="emscripten-$(dpkg-query -W -f='${Version}' emscripten)"
for p in "${source_packages[@]}"; do key+=" $p-$(version_of "$p")"; done
# The recipe below is part of what the libraries are: a changed recipe rebuilds them.
key+=" recipe-$(sed -n '/^# recipe:begin/,/^# recipe:end/p' "$0" | sha256sum | cut -c1-16)"
cache=${TAIXIU_WEB_CACHE:-$HOME/.cache/taixiu/web-deps}
prefix="$cache/prefix"

# recipe:begin
build_deps() {
  local work="$cache/src"
  rm -rf "$cache"
  mkdir -p "$work" "$prefix"
  (cd "$work" && apt-get source --download-only "${source_packages[@]}" >/dev/null &&
   for dsc in *.dsc; do dpkg-source --no-check -x "$dsc" >/dev/null; done)
  local jobs
  jobs=$(nproc)
  local common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
                -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
                -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
  cm() { # folder, options...
    local src=$1; shift
    emcmake cmake -S "$src" -B "$src/build-web" "${common[@]}" "$@" >"$src/build-web.log" 2>&1 ||
      { tail -40 "$src/build-web.log"; return 1; }
    cmake --build "$src/build-web" -j "$jobs" >>"$src/build-web.log" 2>&1 &&
      cmake --install "$src/build-web" >>"$src/build-web.log" 2>&1 ||
      { tail -40 "$src/build-web.log"; return 1; }
  }
  echo "Building SDL2"
  cm "$(ls -d "$work"/libsdl2-2.*)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
     -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
  echo "Building FreeType"
  cm "$(ls -d "$work"/freetype-2.*)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
     -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  echo "Building SDL2_image"
  cm "$(ls -d "$work"/libsdl2-image-2.*)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
     -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF \
     -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
     -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BMP=OFF \
     -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
     -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
     -DSDL2IMAGE_XV=OFF
  echo "Building SDL2_ttf"
  cm "$(ls -d "$work"/libsdl2-ttf-2.*)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
     -DSDL2TTF_HARFBUZZ=OFF
  echo "Building SDL2_mixer"
  cm "$(ls -d "$work"/libsdl2-mixer-2.*)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
     -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_OGG=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON \
     -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
     -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF
  echo "Building nettle (its hashes only)"
  local nettle
  nettle=$(ls -d "$work"/nettle-3.*)
  (cd "$nettle" &&
   emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$prefix" --disable-shared \
     --enable-mini-gmp --disable-assembler --disable-documentation --disable-openssl \
     --disable-public-key >"$nettle/build-web.log" 2>&1 &&
   emmake make -j "$jobs" libnettle.a >>"$nettle/build-web.log" 2>&1 &&
   mkdir -p "$prefix/include/nettle" "$prefix/lib/pkgconfig" &&
   cp libnettle.a "$prefix/lib/" && cp ./*.h "$prefix/include/nettle/" &&
   sed -e "s|@prefix@|$prefix|;s|@exec_prefix@|\${prefix}|;s|@libdir@|\${prefix}/lib|" \
       -e "s|@includedir@|\${prefix}/include|;s|@PACKAGE_VERSION@|$(version_of nettle)|" \
       -e "s|@IF_NOT_SHARED@||;s|@LIBS@||;s|@LIBNETTLE_LIBS@||" nettle.pc.in \
       >"$prefix/lib/pkgconfig/nettle.pc") ||
    { tail -40 "$nettle/build-web.log"; return 1; }
  # The JSON library is headers alone: Debian's copy serves as it is.
  mkdir -p "$prefix/include"
  cp -r /usr/include/nlohmann "$prefix/include/"
  rm -rf "$work"
  echo "$key" >"$cache/key"
}
# recipe:end

if $cached_only; then
  [ "$(cat "$cache/key" 2>/dev/null)" = "$key" ] && exit 0
  echo "web.sh: the libraries for the web are not built in $cache (scripts/web.sh --deps)"
  exit 1
fi
if [ "$(cat "$cache/key" 2>/dev/null)" != "$key" ]; then
  echo "Building the libraries for the web into $cache"
  start=$(date +%s)
  build_deps
  echo "Libraries built in $(( $(date +%s) - start )) s"
fi
$deps_only && exit 0

# Debian's emscripten finds its JavaScript tools (acorn) among Debian's Node modules, which a
# Node.js from elsewhere does not look in.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAIXIU_TESTS=OFF \
  -DTAIXIU_BENCH=OFF -DTAIXIU_WEB_PREFIX="$prefix" >/dev/null
cmake --build build/web -j "$(nproc)"
echo "The web build is in $root/build/web/ (index.html)"

if $run_test; then
  (cd web/test && npm ci --no-audit --no-fund --loglevel=error)
  node --test web/test/
fi

if $serve; then
  port=${TAIXIU_WEB_PORT:-8080}
  echo "Serving the game on http://localhost:$port/ (Ctrl+C ends it)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
fi
