#!/bin/sh
# Measures what the firewall saves the build, with hyperfine. For N clients
# (10, 100 and 1000 unless given) of each form of the record
# (build_cost_forms.cmake), in a project of its own
# (make_build_cost_project.cmake), built with Ninja, Release and the system's
# own settings:
#   - a clean build;
#   - the rebuild after each change to the record (build_cost_edit.cmake),
#     which hyperfine's --prepare applies, after restoring and rebuilding the
#     pristine record, before each timed run;
#   - wall and CPU time, from hyperfine's JSON, and the units that each
#     compiles, from Ninja's plan after --prepare.
# Then, for each form, the compile of one unit that includes only the form's
# header against an empty unit, and the header's size after preprocessing;
# and the memory program's table. It writes hyperfine's JSON and the rest into
# OUT, and prints the tables and draws the plot (build_cost_report.py).
#
# usage: sh bench/build_cost/build_cost.sh OUT [N...]
# environment: CXX (the compiler, default g++), RUNS (timed runs per command,
#              default 3), MEMORY (the memory program, default
#              build/bench/bin/handle_memory)
set -eu
[ "$#" -ge 1 ] || { echo "usage: build_cost.sh OUT [N...]" >&2; exit 2; }
# This folder, and the source tree two folders above it.
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
shift
[ "$#" -ge 1 ] || set -- 10 100 1000
: "${CXX:=g++}" "${RUNS:=3}" "${MEMORY:=$source_dir/build/bench/bin/handle_memory}"
forms=$(cmake -P "$here/build_cost_forms.cmake")
mkdir -p "$out/json" "$out/projects" "$out/header"
rm -f "$out/units.csv" "$out/preprocessed.csv"

# The units that Ninja would compile now in build tree $1.
planned() { ninja -C "$1" -n | grep -c 'Building CXX object' || true; }

for n in "$@"; do
  for form in $forms; do
    project=$out/projects/$form-$n
    build=$project/build
    cmake "-DSOURCE_DIR=$source_dir" "-DFORM=$form" "-DN=$n" "-DOUT=$project" \
      -P "$here/make_build_cost_project.cmake" >/dev/null
    cmake -S "$project" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_COMPILER=$CXX" \
      -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
    ninja -C "$build" >/dev/null
    ninja -C "$build" clean >/dev/null
    echo "$form,$n,clean,$(planned "$build")" >>"$out/units.csv"
    hyperfine --runs "$RUNS" --export-json "$out/json/$form-$n-clean.json" \
      --prepare "ninja -C '$build' clean" "ninja -C '$build'"
    edit="cmake -DPROJECT='$project' -DFORM=$form"
    for change in reorder grow; do
      prepare="$edit -DCHANGE=none -P '$here/build_cost_edit.cmake' && ninja -C '$build' &&
        $edit -DCHANGE=$change -P '$here/build_cost_edit.cmake'"
      sh -c "$prepare" >/dev/null
      echo "$form,$n,$change,$(planned "$build")" >>"$out/units.csv"
      hyperfine --runs "$RUNS" --export-json "$out/json/$form-$n-$change.json" \
        --prepare "$prepare" "ninja -C '$build'"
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
  for unit in header_only empty; do
    echo "$form,$unit,$(wc -l <"$dir/$unit.i"),$(wc -c <"$dir/$unit.i")" >>"$out/preprocessed.csv"
  done
  hyperfine --runs "$((RUNS * 10))" --warmup 2 --export-json "$out/json/$form-header.json" \
    -n "$form header" "$compile_header" -n "empty unit" "$compile_empty"
done

"$MEMORY" >"$out/memory.csv"
python3 "$here/build_cost_report.py" "$out"
