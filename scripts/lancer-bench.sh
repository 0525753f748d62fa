#!/usr/bin/env bash
# Runs every benchmark of a build configured with -DMIJOTINE_BENCH=ON, then prints,
# for each pair "<name>/mijotine" and "<name>/brute", both times and their ratio.
# Usage: scripts/lancer-bench.sh <build-dir> [benchmark options...]
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "Usage : $0 <dossier de construction> [options des bancs d'essai]" >&2
  exit 2
fi
build=$1
shift
shopt -s nullglob
bancs=("$build"/bench/bench_*)
executables=()
for b in "${bancs[@]}"; do
  [ -f "$b" ] && [ -x "$b" ] && executables+=("$b")
done
if [ ${#executables[@]} -eq 0 ]; then
  echo "Aucun banc d'essai dans $build/bench : configurer avec -DMIJOTINE_BENCH=ON et construire." >&2
  exit 1
fi

temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
for b in "${executables[@]}"; do
  nom=$(basename "$b")
  echo "== $nom"
  "$b" --benchmark_out="$temp/$nom.csv" --benchmark_out_format=csv "$@"
done

echo
echo "== Rapports (temps réel, mijotine / brute)"
for csv in "$temp"/*.csv; do
  awk -F, '
    /^"/ {
      nom = $1; gsub(/"/, "", nom)
      n = split(nom, parties, "/")
      sorte = parties[n]
      base = substr(nom, 1, length(nom) - length(sorte) - 1)
      temps[base, sorte] = $3; unite[base] = $5
      if (!(base in vu)) { vu[base] = 1; ordre[++nb] = base }
    }
    END {
      for (i = 1; i <= nb; i++) {
        b = ordre[i]
        if ((b, "mijotine") in temps && (b, "brute") in temps && temps[b, "brute"] > 0)
          printf "%-28s %12.1f %s %12.1f %s   x %.2f\n", b, temps[b, "mijotine"], unite[b],
                 temps[b, "brute"], unite[b], temps[b, "mijotine"] / temps[b, "brute"]
      }
    }' "$csv"
done
