#!/usr/bin/env bash
# Runs one command on the xcb platform under an X server of its own (Xvfb on a display
# the server picks itself, so tests run side by side never share one). Fails, and says
# why, when no X server can start: a test meant for a real display never passes offscreen.
set -euo pipefail
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "sous-xvfb: Xvfb est introuvable (scripts/installer-dependances.sh l'installe)" >&2
  exit 1
fi
dossier=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dossier/ecran" \
  >"$dossier/xvfb.log" 2>&1 &
serveur=$!
trap 'kill "$serveur" 2>/dev/null; wait "$serveur" 2>/dev/null; rm -rf "$dossier"' EXIT
for _ in $(seq 1 200); do
  [ -s "$dossier/ecran" ] && break
  kill -0 "$serveur" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$dossier/ecran" ]; then
  echo "sous-xvfb: le serveur X n'a pas démarré" >&2
  cat "$dossier/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$dossier/ecran")"
export QT_QPA_PLATFORM=xcb
"$@"
