#!/usr/bin/env python3
"""What handle_add_firewall_tests() costs a library, per class, from the
files that bench/firewall_cost/firewall_cost.sh writes into OUT: each
phase's wall and CPU seconds (phases.csv), each test's time as CTest records
it (tests.csv) and each check's CPU seconds (checks.csv), for each way of
checking the classes that it measured: `class`, a call a class; `library`,
one call on the library; `none`, the library and its own tests alone.

usage: firewall_cost_report.py OUT [SECOND_OUT]

Prints, in Markdown, for each N and call: each phase's CPU seconds per
class, the mean of the runs, with the runs' spread, their range over their
mean, and its wall seconds; what the one call costs against a call a class
and against the library's own build and tests; how the CPU per class at the
largest N compares with the smallest; and for each check its CPU seconds
per class and its share of the checks' CPU, with CTest's wall seconds per
class beside it. Writes the per-class figures into OUT/per-class.csv and
OUT/per-check.csv. With SECOND_OUT, a second measurement by the same
command, it also prints how far the two measurements' CPU per class lie
apart, for each call, N and phase: their difference over their mean. Fails
unless the files hold every phase of every run, call and N, and every check
ran once for each class, in the whole run and in the split alike: figures
with a test missing would understate the cost.
"""
import collections
import csv
import os
import re
import sys

PHASES = ("configure", "build", "tests")
CALLS = ("class", "library", "none")
# A class's test, firewall.CLASS.CHECK; a test of the one call's that does a
# check's work for every class, or its summary; a test of the library's own.
CLASS_TEST = re.compile(r"^firewall\.(Account[0-9]+)\.(.+)$")
WORK_TEST = re.compile(r"^firewall\.(probes|layout\.[^.]+|rebuilds|exports|summary)$")
OWN_TEST = re.compile(r"^accounts\.account_[0-9]+$")


def rows(out, name):
    with open(os.path.join(out, name)) as f:
        return list(csv.DictReader(f))


def spread(values):
    """The runs' mean and their range over it."""
    mean = sum(values) / len(values)
    return mean, (max(values) - min(values)) / mean if mean else 0.0


def test_group(call, name):
    """The check under which a call's test counts, and whether it is one of
    each class's (True) or one for the whole library (False); None for a
    test that the call does not add."""
    own, per_class, work = OWN_TEST.match(name), CLASS_TEST.match(name), WORK_TEST.match(name)
    if call == "class" and per_class:
        return per_class.group(2), True
    if call == "library" and per_class:
        return "verdicts", True
    if call == "library" and work:
        return ("verdicts" if work.group(1) == "summary" else work.group(1)), False
    if call in ("library", "none") and own:
        return "own tests", True
    return None


def load(out):
    """The measurements, by (run, call, n): the phases' (wall, cpu); the
    tests' CTest wall seconds by check; the split's (tests, wall, cpu) by
    check. Fails on a measurement that is missing or does not add up."""
    phases = collections.defaultdict(dict)
    for r in rows(out, "phases.csv"):
        phases[r["run"], r["call"], int(r["n"])][r["phase"]] = (float(r["wall_s"]), float(r["cpu_s"]))
    failures = []
    tests = collections.defaultdict(lambda: collections.defaultdict(list))
    # How many of each check's tests each class has, by (run, call, n).
    per_class_tests = collections.defaultdict(lambda: collections.defaultdict(collections.Counter))
    for r in rows(out, "tests.csv"):
        key = r["run"], r["call"], int(r["n"])
        group = test_group(r["call"], r["test"])
        if group is None:
            failures.append(f"tests.csv: {r['test']} is no test of the call {r['call']}")
            continue
        tests[key][group[0]].append(float(r["wall_s"]))
        match = CLASS_TEST.match(r["test"])
        if match:
            per_class_tests[key][group[0]][match.group(1)] += 1
    checks = collections.defaultdict(dict)
    for r in rows(out, "checks.csv"):
        checks[r["run"], r["call"], int(r["n"])][r["check"]] = (
            int(r["tests"] or 0), float(r["wall_s"]), float(r["cpu_s"]))

    for key, measured in phases.items():
        run, call, n = key
        where = f"run {run}, {call}, N = {n}"
        for phase in PHASES:
            if phase not in measured or measured[phase][1] <= 0:
                failures.append(f"{where}: no CPU time of the {phase}")
        if not tests[key]:
            failures.append(f"{where}: CTest recorded no test")
        if "own tests" in tests[key] and len(tests[key]["own tests"]) != n:
            failures.append(f"{where}: CTest ran {len(tests[key]['own tests'])} of the library's tests, not {n}")
        for check, classes in per_class_tests[key].items():
            counts = set(classes.values())
            if len(classes) != n or len(counts) != 1:
                failures.append(f"{where}: CTest ran {check} for {len(classes)} classes, not alike for each of {n}")
        if call == "library":
            for check in set(tests[key]) - {"verdicts", "own tests"}:
                if len(tests[key][check]) != 1:
                    failures.append(f"{where}: CTest ran {check} {len(tests[key][check])} times, not once")
            if "own tests" not in tests[key] or "probes" not in tests[key]:
                failures.append(f"{where}: the one call ran without the library's tests or its probes")
        if call == "class":
            for check, walls in tests[key].items():
                if len(walls) != n:
                    failures.append(f"{where}: CTest ran {check} {len(walls)} times, not once for each of {n} classes")
        if call == "none" or key not in checks:
            continue
        split, whole = checks[key], set(tests[key]) - {"own tests"}
        if set(split) != whole:
            failures.append(f"{where}: the split timed the checks {sorted(split)}, "
                            f"not those that the whole run ran, {sorted(whole)}")
        for check, (count, _, _) in split.items():
            expected = len(tests[key].get(check, ()))
            if count != expected:
                failures.append(f"{where}: the split ran {count} tests of {check}, not {expected}")
    if failures:
        sys.exit("firewall_cost_report.py:\n  " + "\n  ".join(failures))
    return phases, tests, checks


def phase_runs(phases, call, n, phase):
    """Each run's CPU seconds per class and wall seconds of `phase` of
    `call` at N = `n`, `all` the three phases together."""
    runs = sorted({run for run, c, m in phases if (c, m) == (call, n)})
    chosen = PHASES if phase == "all" else (phase,)
    return ([sum(phases[run, call, n][p][1] for p in chosen) / n for run in runs],
            [sum(phases[run, call, n][p][0] for p in chosen) for run in runs])


def print_phases(out, phases, calls, counts):
    """The table of each phase's CPU per class; gives the means by (call,
    n, phase)."""
    print("| N | call | configure CPU | build CPU | tests CPU | all CPU | wall: configure, build, tests |")
    print("|---|---|---|---|---|---|---|")
    per_class = {}
    with open(os.path.join(out, "per-class.csv"), "w", newline="") as f:
        table = csv.writer(f)
        table.writerow(["call", "n", "phase", "cpu_s_per_class", "cpu_spread", "wall_s", "wall_spread"])
        for n in counts:
            for call in calls:
                cells, walls = [], []
                for phase in PHASES + ("all",):
                    cpus, wall_list = phase_runs(phases, call, n, phase)
                    cpu, cpu_spread = spread(cpus)
                    wall, wall_spread = spread(wall_list)
                    per_class[call, n, phase] = cpu
                    table.writerow([call, n, phase, f"{cpu:.3f}", f"{cpu_spread:.3f}", f"{wall:.3f}",
                                    f"{wall_spread:.3f}"])
                    cells.append(f"{cpu:.3f} ({cpu_spread * 100:.0f} %)")
                    if phase != "all":
                        walls.append(f"{wall:.2f}")
                print(f"| {n} | {call} | " + " | ".join(cells) + " | " + ", ".join(walls) + " |")
    return per_class


def print_comparisons(per_class, calls, counts):
    """The one call against a call a class and against the library alone,
    and each call's growth with N."""
    if "library" in calls:
        print()
        for n in counts:
            one = per_class["library", n, "all"]
            parts = [f"N = {n}: the one call, {one:.3f} CPU seconds a class in all"]
            if "class" in calls:
                parts.append(f"{one / per_class['class', n, 'all']:.2f} times a call a class")
            if "none" in calls:
                alone = per_class["none", n, "all"]
                parts.append(f"its audit, {one - alone:.3f} s more than the library's own build and tests "
                             f"({alone:.3f} s), {(one - alone) / alone:.2f} times them")
            print("- " + "; ".join(parts))
    if len(counts) > 1:
        low, high = counts[0], counts[-1]
        print()
        for call in calls:
            ratios = ", ".join(f"{p} {per_class[call, high, p] / per_class[call, low, p]:.2f}"
                               for p in PHASES + ("all",))
            # The CPU seconds that each class more adds, from the smallest N to the largest.
            added = ", ".join(
                f"{p} {(per_class[call, high, p] * high - per_class[call, low, p] * low) / (high - low):.3f}"
                for p in PHASES + ("all",))
            print(f"- {call}: CPU per class at N = {high} over N = {low}: {ratios} (1.00: linear); "
                  f"CPU seconds that each class more adds: {added}")


def print_checks(out, per_class, tests, checks, calls, counts):
    """For each checked call, each check's CPU per class and share, with
    CTest's wall time per class."""
    with open(os.path.join(out, "per-check.csv"), "w", newline="") as f:
        table = csv.writer(f)
        table.writerow(["call", "n", "check", "cpu_s_per_class", "cpu_share", "ctest_wall_s_per_class"])
        for call in calls:
            keys = [key for key in tests if key[1] == call]
            timed = [key for key in keys if key in checks]
            names = {c for key in keys for c in tests[key]}
            if call == "none" or not names:
                continue

            # The checks, the costliest first: by the split's CPU, or without it by CTest's wall time.
            def cost(check):
                if timed:
                    return sum(checks[key][check][2] / key[2] for key in timed if check in checks[key])
                return sum(sum(tests[key][check]) / key[2] for key in keys)

            print(f"\n{call}: each check, per class, for each N: CPU seconds from the split, the runs' mean, "
                  "and its share of the split's CPU; then CTest's wall seconds from the whole run\n")
            print("| check | " + " | ".join(f"N = {n}" for n in counts) + " |")
            print("|---|" + "---|" * len(counts))
            split_total = {}
            cells = collections.defaultdict(list)
            for n in counts:
                at_n = [key for key in keys if key[2] == n]
                timed_n = [key for key in at_n if key in checks]
                if timed_n:
                    split_total[n] = sum(sum(c[2] for c in checks[key].values()) / n for key in timed_n) / len(timed_n)
                for check in sorted(names, key=cost, reverse=True):
                    wall = sum(sum(tests[key][check]) / n for key in at_n) / len(at_n)
                    if timed_n and check in checks[timed_n[0]]:
                        cpu = sum(checks[key][check][2] / n for key in timed_n) / len(timed_n)
                        share = cpu / split_total[n]
                        cells[check].append(f"{cpu:.3f} ({share * 100:.0f} %); {wall:.2f}")
                        table.writerow([call, n, check, f"{cpu:.3f}", f"{share:.3f}", f"{wall:.3f}"])
                    else:
                        cells[check].append(f"–; {wall:.2f}")
                        table.writerow([call, n, check, "", "", f"{wall:.3f}"])
            for check in sorted(names, key=cost, reverse=True):
                print(f"| `{check}` | " + " | ".join(cells[check]) + " |")
            if split_total:
                print("| the split's CPU, all checks | " +
                      " | ".join(f"{split_total.get(n, 0):.3f}" for n in counts) + " |")
            print("| the whole run's tests, CPU | " +
                  " | ".join(f"{per_class[call, n, 'tests']:.3f}" for n in counts) + " |")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    out = sys.argv[1]
    phases, tests, checks = load(out)
    runs = sorted({run for run, _, _ in phases})
    calls = [call for call in CALLS if any(c == call for _, c, _ in phases)]
    counts = sorted({n for _, _, n in phases})
    for call in calls:
        for n in counts:
            if not phase_runs(phases, call, n, "all")[0]:
                sys.exit(f"firewall_cost_report.py: no run of {call} at N = {n}")
    setup = dict(r[:2] for r in csv.reader(open(os.path.join(out, "setup.csv"))))
    print(f"{setup['processor']}, CPUs {setup['cpus']}, {setup['jobs']} jobs; {setup['compiler']}; "
          f"shared: {setup['shared']}; load {setup['load before']} before, {setup.get('load after', '?')} after")
    print(f"\nRuns: {len(runs)}. CPU seconds per class: the runs' mean (their spread, range over mean); "
          "wall seconds, the mean\n")
    per_class = print_phases(out, phases, calls, counts)
    print_comparisons(per_class, calls, counts)
    print_checks(out, per_class, tests, checks, calls, counts)
    if len(sys.argv) == 3:
        second, _, _ = load(sys.argv[2])
        print(f"\nCPU per class, this measurement and {sys.argv[2]}'s, the means of their runs, and how far they "
              "lie apart (difference over mean)\n")
        print("| N | call | phase | this | the second | apart |")
        print("|---|---|---|---|---|---|")
        for n in counts:
            for call in calls:
                for phase in PHASES + ("all",):
                    first_cpu, _ = spread(phase_runs(phases, call, n, phase)[0])
                    second_cpu, _ = spread(phase_runs(second, call, n, phase)[0])
                    apart = abs(first_cpu - second_cpu) / ((first_cpu + second_cpu) / 2)
                    print(f"| {n} | {call} | {phase} | {first_cpu:.3f} | {second_cpu:.3f} | {apart * 100:.0f} % |")


if __name__ == "__main__":
    main()
