#!/usr/bin/env bash
# Builds the programs and the Debian package build/krx-configurator_<version>_amd64.deb.
# Install it with: sudo apt install ./build/krx-configurator_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
cpack -G DEB
