#!/usr/bin/env bash
# Builds the Debian package, checks it as Debian's tools do, installs it, runs
# the installed programs, and removes it again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh lintian desktop-file-utils appstream man-db
bash scripts/package.sh
deb=$(ls build/krx-configurator_*_amd64.deb)
version=$(dpkg-deb -f "$deb" Version)

desktop-file-validate packaging/krx-configurator.desktop
appstreamcli validate --no-net packaging/org.krx.configurator.metainfo.xml
lintian --fail-on error "$deb"

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "./$deb"
trap 'DEBIAN_FRONTEND=noninteractive $SUDO apt-get remove -y -qq krx-configurator' EXIT

test "$(/usr/bin/krxctl --version)" = "krxctl $version"
test "$(QT_QPA_PLATFORM=offscreen /usr/bin/krx-configurator --version)" = "KRX Configurator $version"
examples=/usr/share/krx-configurator/examples
# The two shipped examples differ: exit 1, and the differences on stdout.
set +e
/usr/bin/krxctl diff "$examples/default.cnt" "$examples/site.cnt" > build/installed-diff.txt
status=$?
set -e
test "$status" -eq 1
test -s build/installed-diff.txt
/usr/bin/krxctl diff "$examples/site.cnt" "$examples/site.toml"
man -w krxctl
man -w krx-configurator
man -w krx-sim
test -f /usr/share/bash-completion/completions/krxctl
test -f /usr/share/krx-configurator/lng-en.txt
echo "The package installs, runs and removes cleanly: $deb"
