#!/usr/bin/env python3
"""What handle_add_firewall_tests() costs a library, per class, from the
files that bench/firewall_cost/firewall_cost.sh writes into OUT: each
phase's wall and CPU seconds (phases.csv), each test's time as CTest records
it (tests.csv) and each check's CPU seconds (checks.csv).

usage: firewall_cost_report.py OUT [SECOND_OUT]

Prints, in Markdown, for each N: each phase's CPU seconds per class, the
mean of the runs, with the runs' spread, their range over their mean, and
its wall seconds; how the CPU per class at the largest N compares with the
smallest; and for each check its CPU seconds per class and its share of the
checks' CPU, with CTest's wall seconds per class beside it. Writes the
per-class figures into OUT/per-class.csv and OUT/per-check.csv. With
SECOND_OUT, a second measurement by the same command, it also prints how
far the two measurements' CPU per class lie apart, for each N and phase:
their difference over their mean. Fails unless the files hold every phase of every run and N, and every check ran
once for each class, in the whole run and in the split alike: figures with
a test missing would understate the cost.
"""
import collections
import csv
import os
import re
import sys

PHASES = ("configure", "build", "tests")
# A test's name: firewall.CLASS.CHECK.
TEST_NAME = re.compile(r"^firewall\.[^.]+\.(.+)$")


def rows(out, name):
    with open(os.path.join(out, name)) as f:
        return list(csv.DictReader(f))


def spread(values):
    """The runs' mean and their range over it."""
    mean = sum(values) / len(values)
    return mean, (max(values) - min(values)) / mean if mean else 0.0


def load(out):
    """The measurements, by (run, n): the phases' (wall, cpu); the tests'
    CTest wall seconds by check; the split's (tests, wall, cpu) by check.
    Fails on a measurement that is missing or does not add up."""
    phases = collections.defaultdict(dict)
    for r in rows(out, "phases.csv"):
        phases[r["run"], int(r["n"])][r["phase"]] = (float(r["wall_s"]), float(r["cpu_s"]))
    tests = collections.defaultdict(lambda: collections.defaultdict(list))
    for r in rows(out, "tests.csv"):
        match = TEST_NAME.match(r["test"])
        if not match:
            sys.exit(f"tests.csv: {r['test']} is not a check's test, firewall.CLASS.CHECK")
        tests[r["run"], int(r["n"])][match.group(1)].append(float(r["wall_s"]))
    checks = collections.defaultdict(dict)
    for r in rows(out, "checks.csv"):
        checks[r["run"], int(r["n"])][r["check"]] = (int(r["tests"] or 0), float(r["wall_s"]), float(r["cpu_s"]))

    failures = []
    for key, measured in phases.items():
        where = f"run {key[0]}, N = {key[1]}"
        for phase in PHASES:
            if phase not in measured or measured[phase][1] <= 0:
                failures.append(f"{where}: no CPU time of the {phase}")
        for check, walls in tests[key].items():
            if len(walls) != key[1]:
                failures.append(f"{where}: CTest ran {check} {len(walls)} times, not once for each of {key[1]} classes")
        if not tests[key]:
            failures.append(f"{where}: CTest recorded no test")
        if checks and set(checks[key]) != set(tests[key]):
            failures.append(f"{where}: the split timed the checks {sorted(checks[key])}, "
                            f"not those that the whole run ran, {sorted(tests[key])}")
        for check, (count, _, _) in checks[key].items():
            if count != key[1]:
                failures.append(f"{where}: the split ran {count} tests of {check}, not {key[1]}")
    if failures:
        sys.exit("firewall_cost_report.py:\n  " + "\n  ".join(failures))
    return phases, tests, checks


def phase_runs(phases, n, phase):
    """Each run's CPU seconds per class and wall seconds of `phase` at N =
    `n`, `all` the three phases together."""
    runs = sorted({run for run, _ in phases})
    chosen = PHASES if phase == "all" else (phase,)
    return ([sum(phases[run, n][p][1] for p in chosen) / n for run in runs],
            [sum(phases[run, n][p][0] for p in chosen) for run in runs])


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    out = sys.argv[1]
    phases, tests, checks = load(out)
    runs = sorted({run for run, _ in phases})
    counts = sorted({n for _, n in phases})
    setup = dict(r[:2] for r in csv.reader(open(os.path.join(out, "setup.csv"))))
    print(f"{setup['processor']}, CPUs {setup['cpus']}, {setup['jobs']} jobs; {setup['compiler']}; "
          f"shared: {setup['shared']}; load {setup['load before']} before, {setup.get('load after', '?')} after")
    print(f"\nRuns: {len(runs)}. CPU seconds per class: the runs' mean (their spread, range over mean); wall seconds, the mean\n")
    print("| N | configure CPU | build CPU | tests CPU | all CPU | wall: configure, build, tests |")
    print("|---|---|---|---|---|---|")
    per_class = {}
    with open(os.path.join(out, "per-class.csv"), "w", newline="") as f:
        table = csv.writer(f)
        table.writerow(["n", "phase", "cpu_s_per_class", "cpu_spread", "wall_s", "wall_spread"])
        for n in counts:
            cells, walls = [], []
            for phase in PHASES + ("all",):
                cpus, wall_list = phase_runs(phases, n, phase)
                cpu, cpu_spread = spread(cpus)
                wall, wall_spread = spread(wall_list)
                per_class[n, phase] = cpu
                table.writerow([n, phase, f"{cpu:.3f}", f"{cpu_spread:.3f}", f"{wall:.3f}", f"{wall_spread:.3f}"])
                cells.append(f"{cpu:.3f} ({cpu_spread * 100:.0f} %)")
                if phase != "all":
                    walls.append(f"{wall:.2f}")
            print(f"| {n} | " + " | ".join(cells) + " | " + ", ".join(walls) + " |")
    if len(counts) > 1:
        low, high = counts[0], counts[-1]
        ratios = ", ".join(f"{p} {per_class[high, p] / per_class[low, p]:.2f}" for p in PHASES + ("all",))
        print(f"\nCPU per class at N = {high} over N = {low}: {ratios} (1.00: linear)")
        # The CPU seconds that each class more adds, from the smallest N to the largest.
        added = ", ".join(f"{p} {(per_class[high, p] * high - per_class[low, p] * low) / (high - low):.3f}"
                          for p in PHASES + ("all",))
        print(f"CPU seconds that each class more adds, from N = {low} to N = {high}: {added}")

    print("\nEach check, per class, for each N: CPU seconds from the split, the runs' mean, and its share of the "
          "split's CPU; then CTest's wall seconds from the whole run\n")
    # The checks, the costliest first: by the split's CPU, or without it by CTest's wall time.
    def cost(check):
        if checks:
            return sum(checks[key][check][2] / key[1] for key in checks)
        return sum(sum(tests[key][check]) / key[1] for key in tests)

    names = sorted({c for key in tests for c in tests[key]}, key=cost, reverse=True)
    print("| check | " + " | ".join(f"N = {n}" for n in counts) + " |")
    print("|---|" + "---|" * len(counts))
    # The split's CPU per class, summed over the checks, by N.
    split_total = {n: sum(sum(c[2] for c in checks[run, n].values()) / n for run in runs) / len(runs)
                   for n in counts} if checks else {}
    cells = collections.defaultdict(list)
    with open(os.path.join(out, "per-check.csv"), "w", newline="") as f:
        table = csv.writer(f)
        table.writerow(["n", "check", "cpu_s_per_class", "cpu_share", "ctest_wall_s_per_class"])
        for n in counts:
            for check in names:
                wall = sum(sum(tests[run, n][check]) / n for run in runs) / len(runs)
                if checks:
                    cpu = sum(checks[run, n][check][2] / n for run in runs) / len(runs)
                    share = cpu / split_total[n]
                    cells[check].append(f"{cpu:.3f} ({share * 100:.0f} %); {wall:.2f}")
                    table.writerow([n, check, f"{cpu:.3f}", f"{share:.3f}", f"{wall:.3f}"])
                else:
                    cells[check].append(f"–; {wall:.2f}")
                    table.writerow([n, check, "", "", f"{wall:.3f}"])
    for check in names:
        print(f"| `{check}` | " + " | ".join(cells[check]) + " |")
    if split_total:
        print("| the split's CPU, all checks | " + " | ".join(f"{split_total[n]:.3f}" for n in counts) + " |")
    print("| the whole run's tests, CPU | " + " | ".join(f"{per_class[n, 'tests']:.3f}" for n in counts) + " |")
    if len(sys.argv) == 3:
        second, _, _ = load(sys.argv[2])
        print(f"\nCPU per class, this measurement and {sys.argv[2]}'s, the means of their runs, and how far they "
              "lie apart (difference over mean)\n")
        print("| N | phase | this | the second | apart |")
        print("|---|---|---|---|---|")
        for n in counts:
            for phase in PHASES + ("all",):
                first_cpu, _ = spread(phase_runs(phases, n, phase)[0])
                second_cpu, _ = spread(phase_runs(second, n, phase)[0])
                apart = abs(first_cpu - second_cpu) / ((first_cpu + second_cpu) / 2)
                print(f"| {n} | {phase} | {first_cpu:.3f} | {second_cpu:.3f} | {apart * 100:.0f} % |")


if __name__ == "__main__":
    main()
