#!/bin/sh
# Writes the README's example figures, one of each view, with tdplot-cli:
#   docs/figures.sh [PATH-TO-tdplot-cli]   (default build/bin/tdplot-cli)
set -e
cli=${1:-build/bin/tdplot-cli}
docs=$(dirname "$0")
for ending in svg png; do
  "$cli" --colour --response step --span 20 --figure "$docs/figure-time.$ending" \
    '1/(s^2+1.4142*s+1)' '3/(s^2+3*s+3)' '1/(s^2+0.05*s+4)' 'Exp(-2*s)/(s+1)'
  "$cli" --colour --view frequency --figure "$docs/figure-frequency.$ending" \
    '1/(s^3+2*s^2+2*s+1)' '15/(s^3+6*s^2+15*s+15)' '1/(s^2+0.2*s+1)'
done
