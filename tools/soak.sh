#!/bin/bash
# The long proof that the game is never stuck and loses nothing; docs/playtest.md tells what it does.
# tools/soak.sh [PRESET [SEEDS [monkey|store ...]]]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}
seeds=${2:-100}
parts=${*:3}
jobs=${JOBS:-$(tools/jobs.sh)}
export build=build/$preset
export logs=$build/soak

# Plays the seed twice, and prints how it went in one line.
play_seed() {
  local rates=(30 60 120) sizes=(1280x720 844x390 2400x1080 1024x768 480x270)
  local options="--seed $1 --rate ${rates[$1 % 3]} --size ${sizes[$1 % 5]}" log=$logs/seed-$1
  for run in "$log" "$log.again"; do
    # shellcheck disable=SC2086
    "$build/playtest" $options tests/journeys/soak.play >"$run" 2>&1 ||
      { echo "FAILED $options: see $run"; return; }
  done
  cmp -s "$log" "$log.again" || { echo "FAILED $options: $log.again differs"; return; }
  echo "ok $options missed $(sed -n 's/^monkey:missed = //p' "$log")"
}

# Runs the tests of app_tests that match $2, with any further arguments, into the log $1.
run_tests() {
  if "$build/tests/app_tests" --gtest_filter="$2" "${@:3}" >"$logs/$1" 2>&1; then
    echo "ok $1"
  else
    echo "FAILED $1: see $logs/$1"
  fi
}
export -f play_seed run_tests

monkey() {
  seq "$seeds" | xargs -P "$jobs" -I{} bash -c 'play_seed {}'
}

store() {
  {
    echo "kills *Kills* --gtest_repeat=20"
    "$build/tests/app_tests" --gtest_list_tests |
      sed -n 's|^  \(DISABLED_EachKeyInTurn/\(\w*\)\).*|\2 *\1 --gtest_also_run_disabled_tests|p'
  } | xargs -P "$jobs" -L 1 bash -c 'run_tests "$@"' -
}

cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset" -j "$jobs" --target playtest app_tests
rm -rf "$logs" && mkdir -p "$logs"
for part in ${parts:-monkey store}; do "$part"; done | tee "$logs/report"

count() { grep -c -- "$1" "$logs/report" || true; }
echo "$(count 'missed \[\]') of $(count '--seed') seeds played everywhere; $(count FAILED) failures"
(($(count FAILED) == 0))
