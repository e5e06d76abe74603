#!/usr/bin/env bash
# Builds the Debian package build-deb/schedario_VERSION_ARCH.deb, with the
# flags that Debian builds its own packages with: dpkg-buildflags' values
# with every hardening feature on (stack protector, fortified functions,
# -z relro -z now), and a position-independent executable. CPack strips
# the program. Needs the Debian packages dpkg-dev and file.
set -euo pipefail
cd "$(dirname "$0")/.."
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) -fPIE"
ldflags="$(dpkg-buildflags --get LDFLAGS) -pie"
# CMAKE_BUILD_TYPE=None adds no flags of its own to Debian's.
CXXFLAGS="$cxxflags ${CXXFLAGS:-}" LDFLAGS="$ldflags" \
    cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF >/dev/null
cmake --build build-deb -j "$(nproc)"
(cd build-deb && cpack -G DEB >/dev/null)
ls build-deb/schedario_*.deb
