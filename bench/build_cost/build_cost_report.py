#!/usr/bin/env python3
"""Tables and a plot of what the firewall saves the build, from the files
that bench/build_cost/build_cost.sh writes into OUT: hyperfine's JSON, the
units that each build compiles, the headers' preprocessed sizes and the
memory table.

usage: build_cost_report.py OUT [SECOND_OUT]

Prints the tables in Markdown and draws OUT/build-cost.svg with gnuplot: the
rebuild's wall time against N, one line per form, a panel for each change.
With SECOND_OUT, a second run of the same command, it also prints how far the
two runs' times lie apart, the largest difference over each table.
"""
import csv
import json
import os
import subprocess
import sys

CHANGES = [("reorder", "fields reordered"), ("grow", "a field added")]


def display_name(form):
    """A form's name in the tables and the plot: `Handle` for the Handle
    form, the others' own names with spaces for underscores."""
    return "`Handle`" if form == "handle" else form.replace("_", " ")


def load(out):
    def rows(name):
        path = os.path.join(out, name)
        return list(csv.reader(open(path))) if os.path.exists(path) else []

    times = {}
    for name in os.listdir(os.path.join(out, "json")):
        results = json.load(open(os.path.join(out, "json", name)))["results"]
        times[name[: -len(".json")]] = [
            (r["mean"], r["user"] + r["system"]) for r in results
        ]
    units = {(f, int(n), k): int(c) for f, n, k, c in rows("units.csv")}
    # The forms in the order that build_cost.sh measured them, that of
    # build_cost_forms.cmake.
    forms = list(dict.fromkeys(f for f, _, _, _ in rows("units.csv")))
    sizes = {(f, u): (int(l), int(b)) for f, u, l, b in rows("preprocessed.csv")}
    memory = [r for r in rows("memory.csv")][1:]
    counts = sorted({n for (_, n, _) in units})
    return times, units, sizes, memory, counts, forms


def ms(seconds):
    return f"{seconds * 1000:,.0f} ms" if seconds >= 0.1 else f"{seconds * 1000:.1f} ms"


def builds_table(times, units, counts, forms):
    print("| N | form | clean build: wall, CPU | " +
          " | ".join(f"{title}: wall, CPU, units" for _, title in CHANGES) +
          " | rebuild over `Handle`'s |")
    print("|---|---|---|" + "---|" * len(CHANGES) + "---|")
    for n in counts:
        for form in forms:
            wall, cpu = times[f"{form}-{n}-clean"][0]
            cells = [str(n), display_name(form), f"{ms(wall)}, {ms(cpu)}"]
            ratios = []
            for change, _ in CHANGES:
                wall, cpu = times[f"{form}-{n}-{change}"][0]
                cells.append(f"{ms(wall)}, {ms(cpu)}, {units[(form, n, change)]}")
                ratios.append(f"{wall / times[f'handle-{n}-{change}'][0][0]:.1f}")
            cells.append(", ".join(ratios))
            print("| " + " | ".join(cells) + " |")


def header_table(times, sizes, forms):
    print("| form | preprocessed: lines, bytes | compile of the unit | of an empty unit | difference |")
    print("|---|---|---|---|---|")
    for form in forms:
        lines, size = sizes[(form, "header_only")]
        (unit, _), (empty, _) = times[f"{form}-header"]
        print(f"| {display_name(form)} | {lines:,}, {size:,} | {ms(unit)} | {ms(empty)} | {ms(unit - empty)} |")
    lines, size = sizes[("handle", "empty")]
    print(f"\nThe empty unit preprocesses to {lines:,} lines, {size:,} bytes.")


def memory_table(memory):
    print("| form | object | objects | asked of the free store, a record | heap in use, a record |")
    print("|---|---|---|---|---|")
    for form, objects, size, asked, heap in memory:
        count = int(objects)
        print(f"| {form} | {size} bytes | {count:,} | {int(asked) / count:g} bytes | {int(heap) / count:g} bytes |")


def plot(out, times, counts, forms):
    data = os.path.join(out, "build-cost.dat")
    with open(data, "w") as f:
        for change, _ in CHANGES:
            f.write(f"# {change}: N " + " ".join(forms) + "\n")
            for n in counts:
                f.write(f"{n} " + " ".join(f"{times[f'{form}-{n}-{change}'][0][0]:.6f}" for form in forms) + "\n")
            f.write("\n\n")
    lines = ", ".join(f"'{data}' index INDEX using 1:{i + 2} with linespoints pointtype 7 pointsize 0.7 title '{display_name(form).strip('`')}'"
                      for i, form in enumerate(forms))
    script = [
        "set terminal svg size 960,420 dynamic font 'sans,12'",
        f"set output '{os.path.join(out, 'build-cost.svg')}'",
        "set multiplot layout 1,2 title 'Rebuild after a change to the record (wall time, Ninja, Release)'",
        "set logscale xy", "set xlabel 'client units, N'", "set ylabel 'seconds'", "set key top left", "set grid",
    ]
    for index, (_, title) in enumerate(CHANGES):
        script += [f"set title '{title}'", "plot " + lines.replace("INDEX", str(index))]
    script.append("unset multiplot")
    subprocess.run(["gnuplot"], input="\n".join(script), text=True, check=True)
    print(f"\nThe plot: {os.path.join(out, 'build-cost.svg')}")


def spread(first, second):
    worst = {}
    for key, runs in first.items():
        table = "header compiles" if key.endswith("-header") else "builds"
        for (wall_a, cpu_a), (wall_b, cpu_b) in zip(runs, second[key]):
            for a, b in ((wall_a, wall_b), (cpu_a, cpu_b)):
                worst[table] = max(worst.get(table, 0.0), abs(a - b) / min(a, b))
    for table, value in sorted(worst.items()):
        print(f"- {table}: the two runs differ by up to {value * 100:.0f} %")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    times, units, sizes, memory, counts, forms = load(sys.argv[1])
    print("## Builds\n")
    builds_table(times, units, counts, forms)
    print("\n## One unit that includes only the form's header\n")
    header_table(times, sizes, forms)
    if memory:
        print("\n## Memory per live record\n")
        memory_table(memory)
    plot(sys.argv[1], times, counts, forms)
    if len(sys.argv) == 3:
        print("\n## Spread between the two runs\n")
        spread(times, load(sys.argv[2])[0])


if __name__ == "__main__":
    main()
