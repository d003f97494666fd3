#!/bin/bash
# Measures what handle_add_firewall_tests() costs a library of N classes (1,
# 10 and 100 unless given), each of Account's shape
# (make_firewall_cost_project.cmake), against Handle's package installed
# once into OUT from these sources, for each way of checking them (CALLS):
# class, a call of its own for each class; library, one call on the whole
# library, whose own tests are its clients; none, the library and its own
# tests unchecked. For each run (RUNS of them), each N and each call, in a
# project written afresh:
#   - configure, build (Ninja, JOBS jobs) and `ctest -j JOBS`, each timed:
#     its wall time and its CPU time, user plus system of the command and
#     all that it waited for (bash's `time`), in phases.csv;
#   - each test's time as CTest records it (Testing/Temporary/
#     CTestCostData.txt: wall time, which for a test that waits is more
#     than its work), in tests.csv;
#   - unless SPLIT=0, the CPU time of each check: the build cleaned and
#     built again, which leaves it as the build left it, then `ctest -R` of
#     each check, one after the other, each timed as above, in checks.csv.
#     With a call a class, a check is its tests of every class; with one
#     call on the library, each test that does the work of a check for
#     every class (probes, layout.NAME, rebuilds, exports), then, as
#     `verdicts`, every class's tests and the summary, which read what they
#     left.
# Then it prints the summary (firewall_cost_report.py), which fails unless
# every check ran once for each class. Under `taskset -c CPUS` it runs on
# those CPUs only, JOBS at a time. A compiler cache would serve the second
# run from the first, so the compiler runs without one.
#
# usage: bash bench/firewall_cost/firewall_cost.sh OUT [N...]
# environment: CXX (the compiler, default g++), JOBS (Ninja's and CTest's
#              parallel jobs, default nproc: the CPUs that this process may
#              run on), RUNS (the runs of each N, default 2), SHARED (ON for
#              shared libraries, default OFF), SPLIT (0 to leave out the CPU
#              time of each check), CALLS (the ways of checking measured,
#              default "class library none"), LIBRARIES (one, the default:
#              every class in one library, which each call names as its
#              TARGET; each: a library a class, for CALLS=class alone)
set -euo pipefail
[ "$#" -ge 1 ] || { echo "usage: firewall_cost.sh OUT [N...]" >&2; exit 2; }
# This folder, and the source tree two folders above it.
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
shift
[ "$#" -ge 1 ] || set -- 1 10 100
: "${CXX:=g++}" "${JOBS:=$(nproc)}" "${RUNS:=2}" "${SHARED:=OFF}" "${SPLIT:=1}" "${LIBRARIES:=one}"
: "${CALLS:=class library none}"
for call in $CALLS; do
  case $call in
    class) ;;
    library | none) [ "$LIBRARIES" = one ] || { echo "CALLS=$call needs LIBRARIES=one" >&2; exit 2; } ;;
    *) echo "CALLS: $call is none of class, library and none" >&2; exit 2 ;;
  esac
done
export LC_ALL=C
unset CMAKE_CXX_COMPILER_LAUNCHER
TIMEFORMAT='%R,%U,%S'
rm -rf "$out/runs" "$out/phases.csv" "$out/tests.csv" "$out/checks.csv"
mkdir -p "$out/runs"

# What the figures depend on, before the runs and, for the load, after them.
{
  echo "jobs,$JOBS"
  echo "cpus,$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status) of $(getconf _NPROCESSORS_ONLN)"
  echo "processor,$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
  echo "compiler,$("$CXX" --version | head -n 1)"
  echo "cmake,$(cmake --version | head -n 1)"
  echo "ninja,$(ninja --version)"
  echo "shared,$SHARED"
  echo "libraries,$LIBRARIES"
  echo "calls,$CALLS"
  echo "runs,$RUNS"
  echo "load before,$(cut -d ' ' -f 1-3 /proc/loadavg)"
} >"$out/setup.csv"

# Runs the command that follows LOG, its output into LOG, and sets `timed` to
# its wall seconds and CPU seconds, user plus system: WALL,CPU. Fails with
# the log when the command fails.
run_timed() {
  local log=$1 times
  shift
  if ! { time "$@" >"$log" 2>&1; } 2>"$log.time"; then
    cat "$log" >&2
    echo "failed: $*" >&2
    exit 1
  fi
  times=$(tail -n 1 "$log.time")
  timed=$(awk -F, '{ printf "%s,%.3f", $1, $2 + $3 }' <<<"$times")
}

# Handle's package, once, as a user installs it.
cmake -S "$source_dir" -B "$out/handle" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  "-DCMAKE_CXX_COMPILER=$CXX" "-DBUILD_SHARED_LIBS=$SHARED" >"$out/handle.log"
cmake --build "$out/handle" >>"$out/handle.log"
cmake --install "$out/handle" --prefix "$out/installed" >>"$out/handle.log"

echo "run,call,n,phase,wall_s,cpu_s" >"$out/phases.csv"
echo "run,call,n,test,wall_s" >"$out/tests.csv"
echo "run,call,n,check,tests,wall_s,cpu_s" >"$out/checks.csv"

# Times the tests that `ctest -R` with the expression after CHECK selects,
# their fixtures left out (they ran before), as the check CHECK, into
# checks.csv.
time_check() {
  local check=$1 expression=$2
  run_timed "$project/check-$check.log" ctest --test-dir "$build" -j "$JOBS" --no-tests=error \
    --output-on-failure -FA '.*' -R "$expression"
  tests=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$project/check-$check.log")
  echo "$run,$call,$n,$check,$tests,$timed" >>"$out/checks.csv"
}

for run in $(seq 1 "$RUNS"); do
  for n in "$@"; do
    for call in $CALLS; do
      project=$out/runs/$run/$call/$n
      build=$project/build
      cmake "-DSOURCE_DIR=$source_dir" "-DN=$n" "-DOUT=$project" "-DLIBRARIES=$LIBRARIES" "-DCALL=$call" \
        -P "$here/make_firewall_cost_project.cmake" >/dev/null
      run_timed "$project/configure.log" cmake -S "$project" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        "-DCMAKE_CXX_COMPILER=$CXX" "-DBUILD_SHARED_LIBS=$SHARED" "-DCMAKE_PREFIX_PATH=$out/installed"
      echo "$run,$call,$n,configure,$timed" >>"$out/phases.csv"
      run_timed "$project/build.log" ninja -C "$build" -j "$JOBS"
      echo "$run,$call,$n,build,$timed" >>"$out/phases.csv"
      run_timed "$project/tests.log" ctest --test-dir "$build" -j "$JOBS" --no-tests=error --output-on-failure
      echo "$run,$call,$n,tests,$timed" >>"$out/phases.csv"
      # name, runs, mean seconds; then `---` and the failed tests, of which there are none.
      sed -n '/^---$/q; s/^\([^ ]*\) [0-9]* \([0-9.e+-]*\)$/\1,\2/p' "$build/Testing/Temporary/CTestCostData.txt" |
        sed "s/^/$run,$call,$n,/" >>"$out/tests.csv"
      echo "run $run, $call, N = $n: $(tail -n 3 "$out/phases.csv" | cut -d, -f4- | paste -sd' ')" >&2
      if [ "$SPLIT" = 0 ] || [ "$call" = none ]; then
        continue
      fi

      ninja -C "$build" -t clean >/dev/null
      ninja -C "$build" -j "$JOBS" >/dev/null
      if [ "$call" = class ]; then
        # The checks: each test's name less firewall.CLASS, in the order in
        # which the calls register them.
        checks=$(ctest --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: firewall\.[^.]*\.\(.*\)$/\1/p' |
          awk '!seen[$0]++')
        for check in $checks; do
          time_check "$check" "^firewall\.[^.]*\.${check//./\\.}\$"
        done
      else
        # The tests that do the checks' work, each of which names no class.
        checks=$(ctest --test-dir "$build" -N |
          sed -n 's/^ *Test *#[0-9]*: firewall\.\(probes\|layout\.[^.]*\|rebuilds\|exports\)$/\1/p')
        for check in $checks; do
          time_check "$check" "^firewall\.${check//./\\.}\$"
        done
        time_check verdicts '^firewall\.(Account[0-9]+\..*|summary)$'
      fi
    done
  done
done
echo "load after,$(cut -d ' ' -f 1-3 /proc/loadavg)" >>"$out/setup.csv"
python3 "$here/firewall_cost_report.py" "$out"
