#!/bin/sh
# Measures what the firewall saves the build, with hyperfine. For N clients
# (10, 30, 100, 300 and 1000 unless given) of each form of the record
# (build_cost_forms.cmake), in a project of its own
# (make_build_cost_project.cmake), built with Ninja, Release and the system's
# own settings:
#   - a clean build, at JOBS parallel jobs;
#   - the rebuild after each change to the record (build_cost_edit.cmake),
#     which hyperfine's --prepare applies, after restoring and rebuilding the
#     pristine record, before each run: at JOBS jobs, and, up to
#     N = SERIAL_UP_TO, at one job (`ninja -j1`), where wall time is the work;
#   - each run's wall time, from hyperfine's JSON; its CPU time, Ninja's and
#     all that it ran, from bash's `times`; and the units that each build
#     compiles, from Ninja's plan after --prepare.
# Then, for each form, the compile of one unit that includes only the form's
# header against an empty unit, and the header's size after preprocessing
# (its lines, and its bytes less the line markers, which name paths);
# and the memory program's table. It writes hyperfine's JSON and the rest into
# OUT, with what the figures depend on (setup.csv: the CPUs, the tools, the
# load), and prints the tables and draws the plot (build_cost_report.py).
# Under `taskset -c CPUS` it builds on those CPUs only, JOBS at a time.
#
# usage: sh bench/build_cost/build_cost.sh OUT [N...]
# environment: CXX (the compiler, default g++), JOBS (Ninja's parallel jobs,
#              default nproc: the CPUs that this process may run on),
#              RUNS (hyperfine's --min-runs for each rebuild, default 4; ten
#              times as many for the header compiles), CLEAN_RUNS (its
#              --min-runs for each clean build, default 2), WARMUP (its
#              --warmup, default 1), SERIAL_UP_TO (the largest N whose
#              rebuilds are also measured at one job, default 100), MEMORY
#              (the memory program, default build/bench/bin/handle_memory)
set -eu
[ "$#" -ge 1 ] || { echo "usage: build_cost.sh OUT [N...]" >&2; exit 2; }
# This folder, and the source tree two folders above it.
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
shift
[ "$#" -ge 1 ] || set -- 10 30 100 300 1000
: "${CXX:=g++}" "${JOBS:=$(nproc)}" "${RUNS:=4}" "${CLEAN_RUNS:=2}" "${WARMUP:=1}" "${SERIAL_UP_TO:=100}"
: "${MEMORY:=$source_dir/build/bench/bin/handle_memory}"
# bash's `times` writes its seconds with the locale's decimal point.
export LC_ALL=C
forms=$(cmake -P "$here/build_cost_forms.cmake")
rm -rf "$out/json" "$out/cpu"
mkdir -p "$out/json" "$out/cpu" "$out/projects" "$out/header"
rm -f "$out/units.csv" "$out/preprocessed.csv"

# What the figures depend on, before the runs and, for the load, after them.
{
  echo "jobs,$JOBS"
  echo "cpus,$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status) of $(getconf _NPROCESSORS_ONLN)"
  echo "processor,$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
  echo "compiler,$("$CXX" --version | head -n 1)"
  echo "ninja,$(ninja --version)"
  echo "hyperfine,$(hyperfine --version)"
  echo "runs,$WARMUP warm-up then at least $RUNS (clean builds $CLEAN_RUNS; header compiles $((RUNS * 10)))"
  echo "load before,$(cut -d ' ' -f 1-3 /proc/loadavg)"
} >"$out/setup.csv"

# The units that Ninja would compile now in build tree $1.
planned() { ninja -C "$1" -n | grep -c 'Building CXX object' || true; }

# Times `ninja -j JOBS` in $build with hyperfine, PREPARE run before each run:
# hyperfine's JSON in json/KEY.json; each run's CPU time, from bash's `times`,
# whose second line is that of the shell's children, in cpu/KEY.txt, which
# the warm-up runs also write to.
# usage: measure KEY PREPARE JOBS MIN_RUNS
measure() {
  rm -f "$out/cpu/$1.txt"
  hyperfine --shell bash --warmup "$WARMUP" --min-runs "$4" --export-json "$out/json/$1.json" \
    --prepare "$2" "ninja -C '$build' -j $3 >/dev/null && times >>'$out/cpu/$1.txt'"
}

for n in "$@"; do
  for form in $forms; do
    project=$out/projects/$form-$n
    build=$project/build
    cmake "-DSOURCE_DIR=$source_dir" "-DFORM=$form" "-DN=$n" "-DOUT=$project" \
      -P "$here/make_build_cost_project.cmake" >/dev/null
    cmake -S "$project" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_COMPILER=$CXX" \
      -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
    echo "$form,$n,clean,$(planned "$build")" >>"$out/units.csv"
    measure "$form-$n-clean" "ninja -C '$build' clean" "$JOBS" "$CLEAN_RUNS"
    edit="cmake -DPROJECT='$project' -DFORM=$form"
    for change in reorder grow; do
      prepare="$edit -DCHANGE=none -P '$here/build_cost_edit.cmake' && ninja -C '$build' -j $JOBS &&
        $edit -DCHANGE=$change -P '$here/build_cost_edit.cmake'"
      sh -c "$prepare" >/dev/null
      echo "$form,$n,$change,$(planned "$build")" >>"$out/units.csv"
      measure "$form-$n-$change" "$prepare" "$JOBS" "$RUNS"
      if [ "$n" -le "$SERIAL_UP_TO" ]; then
        measure "$form-$n-$change-j1" "$prepare" 1 "$RUNS"
      fi
    done
  done
done

# One unit that includes only the form's header, against an empty unit,
# compiled as a client unit of the smallest project is.
n=$1
for form in $forms; do
  project=$out/projects/$form-$n
  header=$(sed -n 's/^#include "\(.*\)"$/\1/p' "$project/clients/client_0001.cpp")
  dir=$out/header/$form
  mkdir -p "$dir"
  printf '#include "%s"\n' "$header" >"$dir/header_only.cpp"
  : >"$dir/empty.cpp"
  # The client's compile command, with this unit in place of the client.
  python3 - "$project/build/compile_commands.json" "$dir" <<'PY' >"$dir/commands"
import json, shlex, sys
entries = json.load(open(sys.argv[1]))
entry = next(e for e in entries if e["file"].endswith("client_0001.cpp"))
words = shlex.split(entry["command"])
words = words[:words.index("-o")] + [w for w in words[words.index("-c") + 2:]]
base = " ".join(shlex.quote(w) for w in words)
for unit in ("header_only", "empty"):
    source = shlex.quote(sys.argv[2] + "/" + unit + ".cpp")
    print(f"cd {shlex.quote(entry['directory'])} && {base} -c {source} -o /dev/null")
    print(f"cd {shlex.quote(entry['directory'])} && {base} -E {source} -o {shlex.quote(sys.argv[2] + '/' + unit + '.i')}")
PY
  compile_header=$(sed -n 1p "$dir/commands")
  compile_empty=$(sed -n 3p "$dir/commands")
  sh -c "$(sed -n 2p "$dir/commands")"
  sh -c "$(sed -n 4p "$dir/commands")"
  # Lines, all of them; bytes, less the line markers (`# 1 "FILE"`), whose
  # paths would make the count depend on where OUT and the compiler are.
  for unit in header_only empty; do
    bytes=$({ grep -v '^# [0-9]' "$dir/$unit.i" || true; } | wc -c)
    echo "$form,$unit,$(wc -l <"$dir/$unit.i"),$bytes" >>"$out/preprocessed.csv"
  done
  hyperfine --warmup "$WARMUP" --min-runs "$((RUNS * 10))" --export-json "$out/json/$form-header.json" \
    -n "$form header" "$compile_header" -n "empty unit" "$compile_empty"
done

"$MEMORY" >"$out/memory.csv"
echo "load after,$(cut -d ' ' -f 1-3 /proc/loadavg)" >>"$out/setup.csv"
python3 "$here/build_cost_report.py" "$out"
