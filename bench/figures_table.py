#!/usr/bin/env python3
"""The table of scripts/bench, from the results it collected in one folder.

Sources: the benchmarks' JSON (<name>.json), the lines "figure <name> <value>" that the Wine
programs and the soak print (<step>.log), the text of bench/wine_figures (wine_figures.log), and
the libFuzzer runs (fuzz-<target>.log, .status, -artifacts/). A figure that is missing shows as
"n/a" with the reason; the exit status is 1 when any figure is missing or any check failed. A goal
that a figure misses shows as NO in the last column and does not change the exit status.
"""
import glob
import json
import os
import re
import sys

folder = sys.argv[1]
rows = []  # (area, figure, value, unit, baseline, goal, met)
problems = []


def read(name):
    path = os.path.join(folder, name)
    return open(path, errors="replace").read() if os.path.exists(path) else None


def benchmarks(name):
    text = read(name + ".json")
    if text is None:
        return {}
    # By the name as registered: a fixed iteration count adds "/iterations:N" to the shown name.
    return {re.sub(r"/iterations:\d+$", "", b["name"]): b for b in json.loads(text)["benchmarks"]}


def figures(step):
    text = read(step + ".log") or ""
    return {m[0]: int(m[1]) for m in re.findall(r"^figure\t(\S+)\t(-?\d+)$", text, re.M)}


def number(value, digits=0):
    return "n/a" if value is None else f"{value:,.{digits}f}"


def row(area, figure, value, unit, baseline="", goal="", missing_reason=None, met=None):
    if value in (None, "n/a"):
        problems.append(f"{figure}: {missing_reason or 'not measured'}")
        value = "n/a"
    rows.append((area, figure, value, unit, baseline, goal, "" if met is None else ("yes" if met else "NO")))


def within(value, limit):
    """Whether a figure (a number or its text) is at most `limit`; nothing when it is missing."""
    try:
        return abs(float(str(value).replace(",", ""))) <= limit
    except (TypeError, ValueError):
        return None


def failed(step):
    return step in (read("failed.txt") or "").split()


# Native benchmarks: CPU time per iteration in the benchmark's own unit.
recognizer = benchmarks("recognizer_bench")
full = recognizer.get("BM_PollWithAStep/gestures:101")
ten = recognizer.get("BM_PollWithAStep/gestures:10")
still = recognizer.get("BM_PollWithoutAStep")
run = recognizer.get("BM_TenSecondRun")
row("recognizer", "poll with a step, full table (101 x 101)", number(full and full["cpu_time"]), "ns",
    f"10 gestures: {number(ten and ten['cpu_time'])} ns", "< 1,000 ns", met=within(full and full["cpu_time"], 999))
row("recognizer", "allocations in the timed polls", number(full and full.get("allocations")), "",
    "", "0", met=within(full and full.get("allocations"), 0))
row("recognizer", "poll without a step, full table", number(still and still["cpu_time"]), "ns")
start = recognizer.get("BM_RunStartWithProgramGestures")
row("recognizer", "run start, gestures of programs in a full table", number(start and start["cpu_time"]), "ns",
    "", "< 1,000 ns", met=within(start and start["cpu_time"], 999))
row("recognizer", "10 s run, native (real 10 ms waits)", number(run and run["cpu_time"], 1), "ms CPU",
    f"{number(run and run['real_time'])} ms wall")

store = benchmarks("model_store_bench")


def store_ms(name):
    entry = store.get(name)
    return entry and entry["real_time"]


key_write = store_ms("BM_WriteOneKeyOfAFullStore")
row("store", "load of a full Gesture.ini", number(store_ms("BM_LoadFullStore"), 2), "ms",
    f"just written: {number(store_ms('BM_LoadFullStoreJustWritten'), 2)} ms")
row("store", "DeleteGesture of row 0 of 101", number(store_ms("BM_DeleteFirstOfHundredAndOneGestures"), 2),
    "ms", f"one key write: {number(key_write, 2)} ms", "< 20 ms",
    met=within(store_ms("BM_DeleteFirstOfHundredAndOneGestures"), 19.99))
row("store", "catalogue delete, line 1 of 200", number(store_ms("BM_DeleteFirstOfTwoHundredCatalogueLines"), 2),
    "ms", f"one key write: {number(key_write, 2)} ms", "< 20 ms",
    met=within(store_ms("BM_DeleteFirstOfTwoHundredCatalogueLines"), 19.99))
row("store", "one key write to a full file", number(key_write, 2), "ms")
row("store", "start-up load of 20,000 catalogue lines, just written", number(store_ms("BM_LoadCatalogueOf20000Lines"), 1),
    "ms")
row("store", "catalogue Add at 20,000 lines, just written", number(store_ms("BM_AddAt20000CatalogueLines"), 1), "ms")

hooks = benchmarks("kelvo_hook_bench")
known = hooks.get("ExclusionOfAKnownProcess")
new = hooks.get("ExclusionOfANewProcess")
row("hook library", "exclusion at a press over a known process (32 cached)", number(known and known["cpu_time"], 1), "ns",
    f"first press, name against 10 programs: {number(new and new['cpu_time'], 1)} ns", "a few us",
    met=within(known and known["cpu_time"], 2999))

parser = benchmarks("parser_bench")
twenty = parser.get("ParseTwentyStatements")
chord = parser.get("ParseOneChord")
if parser:
    row("parser", "parse of a 20-statement script",
        number(twenty and twenty["cpu_time"] / 1000, 2), "us",
        f"one chord: {number(chord and chord['cpu_time'] / 1000, 2)} us")
else:
    rows.append(("parser", "parse of a 20-statement script", "(not built)", "",
                 "", "filled in once bench/parser_bench.cpp is on this branch", ""))

# Under Wine.
trigger = figures("wine_trigger_figures")
row("Wine", "release to launch, median of 50 real gestures", trigger.get("release_to_launch_median_ms"),
    "ms", "", "< 5 ms", "wine_trigger_figures failed", within(trigger.get("release_to_launch_median_ms"), 4.99))
row("Wine", "release to launch, worst of 50", trigger.get("release_to_launch_worst_ms"), "ms", "",
    "< 20 ms", "wine_trigger_figures failed", within(trigger.get("release_to_launch_worst_ms"), 19.99))
row("Wine", "CPU during a 10 s recognizer run", trigger.get("cpu_run_10s_ms"), "ms",
    f"10 s idle: {trigger.get('cpu_idle_10s_ms', 'n/a')} ms", "", "wine_trigger_figures failed")

store_start = figures("wine_store_figures")
no_catalogue = store_start.get("start_no_catalogue_ms")
row("Wine", "start with 5,000 catalogue lines, to the loaded window", store_start.get("start_5000_catalogue_lines_ms"),
    "ms", f"no catalogue: {no_catalogue if no_catalogue is not None else 'n/a'} ms", "< 1,000 ms more",
    "wine_store_figures failed",
    None if no_catalogue is None or "start_5000_catalogue_lines_ms" not in store_start
    else store_start["start_5000_catalogue_lines_ms"] - no_catalogue < 1000)

shell = read("wine_figures.log") or ""


def shell_figure(pattern):
    found = re.search(pattern, shell, re.M)
    return found.groups() if found else None


tray = shell_figure(r"^\s+Ostrel\.exe\s+(\S+)$")
tray_minimal = shell_figure(r"^\s+minimal_window\.exe\s+(\S+)$")
idle = shell_figure(r"^\s+Ostrel\.exe\s+cpu (\S+)\s+private (\S+)\s+rss (\S+)")
idle_minimal = shell_figure(r"^\s+minimal_window\.exe\s+cpu (\S+)\s+private (\S+)\s+rss (\S+)")
idle_hook_thread = shell_figure(r"^\s+minimal_hook_thread\.exe\s+cpu (\S+)\s+private (\S+)\s+rss (\S+)")
idle_seconds = shell_figure(r"^Hidden and idle for (\d+) s")
seconds = idle_seconds[0] if idle_seconds else "?"


def pick(found, index):
    return found[index] if found and found[index] != "n/a" else None


def difference(ours, theirs):
    try:
        return f"{int(ours) - int(theirs):+,d}"
    except (TypeError, ValueError):
        return "n/a"


row("Wine", "start to tray icon", pick(tray, 0), "ms", f"minimal_window: {pick(tray_minimal, 0) or 'n/a'} ms",
    "", "bench/wine_figures gave none")
# CPU time is counted in clock ticks of 10 ms: one tick apart is as close as it can tell.
row("Wine", f"CPU over {seconds} s idle and hidden", pick(idle, 0), "ms",
    f"minimal_window: {pick(idle_minimal, 0) or 'n/a'} ms", "like minimal_window (1 tick)",
    "bench/wine_figures gave none", within(difference(pick(idle, 0), pick(idle_minimal, 0)), 10))
row("Wine", "private memory (no file behind it), idle", pick(idle, 1), "KiB",
    f"minimal_window: {pick(idle_minimal, 1) or 'n/a'} KiB ({difference(pick(idle, 1), pick(idle_minimal, 1))}); "
    f"with a hook thread: {pick(idle_hook_thread, 1) or 'n/a'} KiB ({difference(pick(idle, 1), pick(idle_hook_thread, 1))})",
    "within 1,024 KiB", "bench/wine_figures gave none", within(difference(pick(idle, 1), pick(idle_minimal, 1)), 1024))
row("Wine", "resident memory, idle", pick(idle, 2), "KiB",
    f"minimal_window: {pick(idle_minimal, 2) or 'n/a'} KiB ({difference(pick(idle, 2), pick(idle_minimal, 2))})",
    "", "bench/wine_figures gave none")

# Fuzzing.
for status_file in sorted(glob.glob(os.path.join(folder, "fuzz-*.status"))):
    target = os.path.basename(status_file)[len("fuzz-"):-len(".status")]
    log = read(f"fuzz-{target}.log") or ""
    executions = re.search(r"stat::number_of_executed_units:\s+(\d+)", log)
    artifacts = glob.glob(os.path.join(folder, f"fuzz-{target}-artifacts", "*"))
    exit_code = open(status_file).read().strip()
    row("fuzzing", f"{target}: executions in the run", number(executions and int(executions[1])), "")
    crashes = len(artifacts) if artifacts or exit_code == "0" else f"ended with {exit_code}"
    row("fuzzing", f"{target}: crashes found", str(crashes), "", "", "0", met=crashes == 0)
    if crashes != 0:
        problems.append(f"fuzzer {target}: {crashes} (see fuzz-{target}.log)")
if not glob.glob(os.path.join(folder, "fuzz-*.status")):
    row("fuzzing", "libFuzzer targets", None, "", "", "", "no fuzzer was built")

# Soak and load.
soak = figures("soak_wine")
soak_log = read("soak_wine.log") or ""


def verdict(test):
    if re.search(rf"^\[       OK \] {test}", soak_log + (read("soak_store.log") or ""), re.M):
        return "passed"
    problems.append(f"{test} failed")
    return "FAILED"


soaked = verdict("GestureSoak.AThousandGesturesAndAThousandClicksLoseNothing")
burst = verdict("ReportBurst.TenThousandReportsInOneSecondLeaveTheProgramAnsweringAndStopped")
operations = verdict("StoreOperations.AfterEachOfFiveHundredTheFileHoldsWhatTheWindowShows")


growth = (soak["soak_private_after_1000_kib"] - soak["soak_private_after_100_kib"]
          if "soak_private_after_1000_kib" in soak and "soak_private_after_100_kib" in soak else None)
row("soak", "1,000 real gestures with a click after each", soaked, "",
    f"{soak.get('soak_launches', 'n/a')} launches, {soak.get('soak_clicks', 'n/a')} clicks in "
    f"{soak.get('soak_seconds', 'n/a')} s", "none lost, none twice",
    met=soaked == "passed")
row("soak", "private memory, after 1,000 minus after 100", None if growth is None else f"{growth:+,d}", "KiB",
    f"after 100: {number(soak.get('soak_private_after_100_kib'))} KiB", "within 256 KiB", "the soak gave none",
    within(growth, 256))
row("load", "burst of 10,000 reports in 1 s", burst, "",
    f"{soak.get('burst_reports_posted', 'n/a')} posted in {soak.get('burst_post_ms', 'n/a')} ms", "stopped after",
    met=burst == "passed")
row("load", "burst: the probe reads Button1 after", soak.get("burst_answer_ms"), "ms",
    f"stopped with the trigger on after {soak.get('burst_settled_ms', 'n/a')} ms", "< 1,000 ms",
    "the burst gave none", within(soak.get("burst_answer_ms"), 999))
row("load", "500 random operations on a full store", operations, "",
    "file reloaded after each", "no difference",
    met=operations == "passed")

for value, goal, name in [(soak.get("burst_answer_ms"), 1000, "the burst's answer"),
                          (growth, 256, "the soak's memory growth")]:
    if value is not None and abs(value) > goal:
        problems.append(f"{name} is past its goal")

headers = ("area", "figure", "value", "unit", "baseline, same run", "goal", "met")
widths = [max(len(str(r[i])) for r in rows + [headers]) for i in range(len(headers))]
line = "  ".join("{:<%d}" % w for w in widths)
print(line.format(*headers))
print(line.format(*("-" * w for w in widths)))
for r in rows:
    print(line.format(*(str(cell) for cell in r)))
if problems:
    print("\nnot as it should be:")
    for problem in problems:
        print("  " + problem)
sys.exit(1 if problems else 0)
