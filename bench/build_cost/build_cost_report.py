#!/usr/bin/env python3
"""Tables and a plot of what the firewall saves the build, from the files
that bench/build_cost/build_cost.sh writes into OUT: hyperfine's JSON, each
run's CPU time, the units that each build compiles, the headers'
preprocessed sizes, the memory table and what the figures depend on.

usage: build_cost_report.py OUT [SECOND_OUT]

Prints the tables in Markdown, where each time is the mean of the timed runs
with, in brackets, the fastest and the slowest; at which N a `Handle`'s
rebuild becomes cheaper than the exposed form's, by wall time at each job
count and by CPU time; and how widely the runs of one command spread. Draws
OUT/build-cost.svg with gnuplot: for each change, the rebuild's wall time,
its CPU time and the units it compiles against N, on log-log axes, one line
per form, each point the mean with a bar from the fastest run to the
slowest. With SECOND_OUT, a second run of the same command, it also prints
how far the two runs' means lie apart, the largest difference over each kind
of measurement, and whether they compiled the same units.
"""
import collections
import csv
import json
import math
import os
import re
import subprocess
import sys

CHANGES = [("reorder", "fields reordered"), ("grow", "a field added")]

# A time over the timed runs of one command: their mean, fastest and slowest.
Spread = collections.namedtuple("Spread", "mean low high")
# One command's wall time and CPU time (None where no CPU time was recorded
# per run, as for the header compiles).
Measured = collections.namedtuple("Measured", "wall cpu")


def display_name(form):
    """A form's name in the tables and the plot: `Handle` for the Handle
    form, the others' own names with spaces for underscores."""
    return "`Handle`" if form == "handle" else form.replace("_", " ")


def cpu_times(path, count):
    """The CPU times of the last `count` runs from a file of bash's `times`:
    two lines a run, the shell's own time and its children's, of which the
    second is Ninja's and all that it ran. The warm-up runs come first."""
    seconds = [
        sum(int(m) * 60 + float(s) for m, s in re.findall(r"(\d+)m([\d.]+)s", line))
        for line in open(path).read().splitlines()[1::2]
    ]
    if len(seconds) < count:
        sys.exit(f"{path}: {len(seconds)} runs' CPU times, not the {count} timed")
    return seconds[-count:]


def load(out):
    def rows(name):
        path = os.path.join(out, name)
        return list(csv.reader(open(path))) if os.path.exists(path) else []

    measured = {}
    for name in os.listdir(os.path.join(out, "json")):
        key = name[: -len(".json")]
        results = json.load(open(os.path.join(out, "json", name)))["results"]
        cpu_path = os.path.join(out, "cpu", key + ".txt")
        measured[key] = []
        for r in results:
            cpu = None
            if os.path.exists(cpu_path):
                seconds = cpu_times(cpu_path, len(r["times"]))
                cpu = Spread(sum(seconds) / len(seconds), min(seconds), max(seconds))
            measured[key].append(Measured(Spread(r["mean"], r["min"], r["max"]), cpu))
    units = {(f, int(n), k): int(c) for f, n, k, c in rows("units.csv")}
    # The forms in the order that build_cost.sh measured them, that of
    # build_cost_forms.cmake.
    forms = list(dict.fromkeys(f for f, _, _, _ in rows("units.csv")))
    sizes = {(f, u): (int(l), int(b)) for f, u, l, b in rows("preprocessed.csv")}
    memory = [r for r in rows("memory.csv")][1:]
    counts = sorted({n for (_, n, _) in units})
    setup = dict(line.split(",", 1) for line in open(os.path.join(out, "setup.csv")).read().splitlines())
    return measured, units, sizes, memory, counts, forms, setup


def ms(seconds):
    return f"{seconds * 1000:,.0f} ms" if seconds >= 0.1 else f"{seconds * 1000:.1f} ms"


def with_range(spread):
    """A time and, in brackets, its fastest and slowest run, in the mean's unit."""
    if spread.mean >= 0.1:
        return f"{ms(spread.mean)} ({spread.low * 1000:,.0f}–{spread.high * 1000:,.0f})"
    return f"{ms(spread.mean)} ({spread.low * 1000:.1f}–{spread.high * 1000:.1f})"


def jobs_title(jobs):
    return "1 job" if jobs == "1" else f"{jobs} jobs"


def rebuild(measured, form, n, change, serial=False):
    """The Measured of a rebuild, at one job if `serial`; None if not measured."""
    runs = measured.get(f"{form}-{n}-{change}" + ("-j1" if serial else ""))
    return runs[0] if runs else None


def clean_table(measured, units, counts, forms, jobs):
    print(f"| N | form | units | wall, {jobs_title(jobs)} | CPU |")
    print("|---|---|---|---|---|")
    for n in counts:
        for form in forms:
            m = measured[f"{form}-{n}-clean"][0]
            print(f"| {n} | {display_name(form)} | {units[(form, n, 'clean')]} | {with_range(m.wall)} | {with_range(m.cpu)} |")


def rebuild_table(measured, units, counts, forms, jobs, change):
    parallel = jobs_title(jobs)
    print(f"| N | form | units | wall, {parallel} | wall, 1 job | CPU, {parallel} | "
          f"over `Handle`'s: wall, {parallel}; wall, 1 job; CPU |")
    print("|---|---|---|---|---|---|---|")
    for n in counts:
        for form in forms:
            m, s = rebuild(measured, form, n, change), rebuild(measured, form, n, change, True)
            h, hs = rebuild(measured, "handle", n, change), rebuild(measured, "handle", n, change, True)
            ratios = [f"{m.wall.mean / h.wall.mean:.1f}", f"{s.wall.mean / hs.wall.mean:.1f}" if s else "–",
                      f"{m.cpu.mean / h.cpu.mean:.1f}"]
            print(f"| {n} | {display_name(form)} | {units[(form, n, change)]} | {with_range(m.wall)} | "
                  f"{with_range(s.wall) if s else '–'} | {with_range(m.cpu)} | {'; '.join(ratios)} |")


def from_on(points, holds):
    """Where `holds` becomes true and stays so, over the measured N of `points`."""
    first = next((i for i in range(len(points)) if all(holds[i:])), None)
    if first is None:
        return f"not yet at N = {points[-1][0]}, the largest measured"
    if first == 0:
        return f"at every N measured, from N = {points[0][0]}"
    return f"from between N = {points[first - 1][0]} and N = {points[first][0]} on"


def crossovers(measured, counts, jobs):
    """For each change and measure, the measured N from which on a Handle's
    rebuild costs less than the exposed form's, by their means and in every
    run, and at each N whether the two ranges of runs lie apart."""
    measures = [(f"wall time at {jobs_title(jobs)}", False, "wall"), ("wall time at 1 job", True, "wall"),
                (f"CPU time at {jobs_title(jobs)}", False, "cpu")]
    for change, title in CHANGES:
        for name, serial, field in measures:
            points = []
            for n in counts:
                h, e = rebuild(measured, "handle", n, change, serial), rebuild(measured, "exposed", n, change, serial)
                if h and e:
                    points.append((n, getattr(h, field), getattr(e, field)))
            by_mean = from_on(points, [h.mean < e.mean for _, h, e in points])
            every_run = from_on(points, [h.high < e.low for _, h, e in points])
            def apart(h, e):
                if h.high < e.low:
                    return "the ranges apart"
                if e.high < h.low:
                    return "the ranges apart, the exposed form's cheaper"
                return "the ranges overlap"

            detail = "; ".join(f"N = {n}: {ms(h.mean)} against {ms(e.mean)}, {apart(h, e)}" for n, h, e in points)
            print(f"- {title}, {name}: by the means, {by_mean}; in every run, {every_run} ({detail}).")


def header_table(measured, sizes, forms):
    print("| form | preprocessed: lines, bytes less line markers | compile of the unit | of an empty unit | difference |")
    print("|---|---|---|---|---|")
    for form in forms:
        lines, size = sizes[(form, "header_only")]
        unit, empty = (m.wall for m in measured[f"{form}-header"])
        print(f"| {display_name(form)} | {lines:,}, {size:,} | {with_range(unit)} | {with_range(empty)} | "
              f"{ms(unit.mean - empty.mean)} |")
    lines, size = sizes[("handle", "empty")]
    print(f"\nThe empty unit preprocesses to {lines:,} lines, {size:,} bytes but for the line markers.")


def memory_table(memory):
    print("| form | object | objects | asked of the free store, a record | heap in use, a record |")
    print("|---|---|---|---|---|")
    for form, objects, size, asked, heap in memory:
        count = int(objects)
        print(f"| {form} | {size} bytes | {count:,} | {int(asked) / count:g} bytes | {int(heap) / count:g} bytes |")


def kind(key, jobs):
    """Which kind of measurement a result's key names, for the spreads."""
    if key.endswith("-header"):
        return "header compiles"
    if key.endswith("-clean"):
        return f"clean builds, {jobs_title(jobs)}"
    return "rebuilds, 1 job" if key.endswith("-j1") else f"rebuilds, {jobs_title(jobs)}"


def spread_within(measured, jobs):
    """The widest range of one command's runs, over its mean, for each kind."""
    widest = {}
    for key, results in measured.items():
        for m in results:
            for what, s in (("wall", m.wall), ("CPU", m.cpu)):
                if s is not None:
                    width = (s.high - s.low) / s.mean
                    label = (kind(key, jobs), what)
                    if width > widest.get(label, (0.0, ""))[0]:
                        widest[label] = (width, key)
    for (table, what), (width, key) in sorted(widest.items()):
        print(f"- {table}, {what} time: the runs of one command spread over up to {width * 100:.0f} % of their mean ({key})")


def plot(out, measured, units, counts, forms, jobs):
    """The rebuilds' figure: for each change a row of three panels, wall time
    (at `jobs` jobs, solid, and at one, dashed), CPU time and units, against N."""
    data = os.path.join(out, "build-cost.dat")
    nan = "NaN NaN NaN"
    with open(data, "w") as f:
        for change, _ in CHANGES:
            f.write(f"# {change}: N, then for each form of {' '.join(forms)}: wall at {jobs_title(jobs)}, at 1 job "
                    "and CPU, each mean, fastest and slowest; units\n")
            for n in counts:
                cells = [str(n)]
                for form in forms:
                    m, s = rebuild(measured, form, n, change), rebuild(measured, form, n, change, True)
                    for spread in (m.wall, s.wall if s else None, m.cpu):
                        cells.append(" ".join(f"{v:.6f}" for v in spread) if spread else nan)
                    cells.append(str(units[(form, n, change)]))
                f.write(" ".join(cells) + "\n")
            f.write("\n\n")

    def column(i, field):
        return 2 + i * 10 + field

    # The forms' lines of one measure, untitled: the units' panel names them.
    def lines(index, field, style):
        return [f"'{data}' index {index} using 1:{column(i, field)}:{column(i, field) + 1}:{column(i, field) + 2} "
                f"with yerrorlines {style} linecolor {i + 1} pointtype {i + 4} pointsize 0.8 notitle"
                for i, form in enumerate(forms)]

    # One scale of seconds for every panel of time, whole powers of ten.
    seconds = [v for key, results in measured.items() if not key.endswith(("-clean", "-header"))
               for m in results for spread in (m.wall, m.cpu) for v in (spread.low, spread.high)]
    low, high = 10 ** math.floor(math.log10(min(seconds))), 10 ** math.ceil(math.log10(max(seconds)))
    serial = [n for n in counts if rebuild(measured, forms[0], n, CHANGES[0][0], True)]
    serial_note = f" (1 job up to N = {serial[-1]})" if serial and serial[-1] < counts[-1] else ""
    parallel = jobs_title(jobs)
    script = [
        "set terminal svg size 1320,820 dynamic font 'sans,12'",
        f"set output '{os.path.join(out, 'build-cost.svg')}'",
        "set datafile missing 'NaN'",
        "set multiplot layout 2,3 title 'Rebuild after a change to the record, against N client units "
        "(Ninja, Release). Points: the mean of the timed runs; bars: the fastest run to the slowest.'",
        "set logscale xy", "set xlabel 'client units, N'", "set grid", "set key top left",
        f"set xrange [{counts[0] / 1.5}:{counts[-1] * 1.5}]",
    ]
    for index, (_, title) in enumerate(CHANGES):
        wall = (lines(index, 0, "dashtype 1") + lines(index, 3, "dashtype 2")
                + [f"NaN with lines dashtype 1 linecolor 'black' title '{parallel}'",
                   "NaN with lines dashtype 2 linecolor 'black' title '1 job'"])
        compiled = [f"'{data}' index {index} using 1:{column(i, 9)} with linespoints linecolor {i + 1} "
                    f"pointtype {i + 4} pointsize {1.6 - 0.3 * i} title '{display_name(form).strip('`')}'"
                    for i, form in enumerate(forms)]
        script += [
            f"set title '{title}: wall time{serial_note}'", "set ylabel 'seconds'", f"set yrange [{low}:{high}]",
            "plot " + ", ".join(wall),
            f"set title '{title}: CPU time (user + system), {parallel}'", "set ylabel 'seconds'",
            "plot " + ", ".join(lines(index, 6, "dashtype 1")),
            f"set title '{title}: units compiled'", "set ylabel 'units'", f"set yrange [0.7:{counts[-1] * 2}]",
            "plot " + ", ".join(compiled),
        ]
    script.append("unset multiplot")
    subprocess.run(["gnuplot"], input="\n".join(script), text=True, check=True)
    print(f"\nThe plot: {os.path.join(out, 'build-cost.svg')}")


def spread_between(first, second, jobs):
    """How far two runs' means lie apart, the largest difference over each
    kind of measurement."""
    worst = {}
    for key, results in first.items():
        if key not in second:
            continue
        for a, b in zip(results, second[key]):
            for what, x, y in (("wall", a.wall, b.wall), ("CPU", a.cpu, b.cpu)):
                if x is not None and y is not None:
                    difference = abs(x.mean - y.mean) / min(x.mean, y.mean)
                    label = (kind(key, jobs), what)
                    if difference > worst.get(label, (0.0, ""))[0]:
                        worst[label] = (difference, key)
    for (table, what), (difference, key) in sorted(worst.items()):
        print(f"- {table}, {what} time: the two runs' means differ by up to {difference * 100:.0f} % ({key})")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    measured, units, sizes, memory, counts, forms, setup = load(sys.argv[1])
    jobs = setup["jobs"]
    print("## What the figures depend on\n")
    for name, value in setup.items():
        print(f"- {name}: {value}")
    print("\n## Clean builds\n")
    clean_table(measured, units, counts, forms, jobs)
    for change, title in CHANGES:
        print(f"\n## Rebuilds: {title}\n")
        rebuild_table(measured, units, counts, forms, jobs, change)
    print("\n## Where a `Handle`'s rebuild becomes cheaper than the exposed form's\n")
    print("By the means of the runs, and in every run: the `Handle`'s slowest run faster than the exposed form's "
          "fastest.\n")
    crossovers(measured, counts, jobs)
    print("\n## One unit that includes only the form's header\n")
    header_table(measured, sizes, forms)
    if memory:
        print("\n## Memory per live record\n")
        memory_table(memory)
    print("\n## Spread within the run\n")
    spread_within(measured, jobs)
    plot(sys.argv[1], measured, units, counts, forms, jobs)
    if len(sys.argv) == 3:
        second = load(sys.argv[2])
        print("\n## Spread between the two runs\n")
        spread_between(measured, second[0], jobs)
        same = units == second[1]
        print(f"- units compiled: {'the same in both runs' if same else 'they differ between the runs'}")


if __name__ == "__main__":
    main()
