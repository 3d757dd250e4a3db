#!/usr/bin/env bash
# Makes the web build in DIST an app that installs on a phone's home screen and plays offline:
# the manifest and the icons, the loading screen, the service worker that keeps one build's files,
# and the gzip and brotli copies beside the large files. Run again on the same DIST it gives the same
# files, so a build may be finished more than once.
#
#   bash web/pwa/build-pwa.sh DIST
set -euo pipefail

if (($# != 1)) || [[ ! -f "$1/index.html" ]]; then
    echo "usage: $0 DIST (a folder with the web build's index.html)" >&2
    exit 2
fi

for tool in node rsvg-convert gzip brotli; do
    if ! command -v "$tool" > /dev/null; then
        echo "build-pwa: $tool is missing (scripts/deps.sh web installs it)" >&2
        exit 1
    fi
done

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
exec node "$here/build-pwa.js" "$1"
