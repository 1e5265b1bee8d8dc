#!/usr/bin/env python3
"""End-to-end runs of the built-in player: the binary itself, headless.

    autoplay_e2e.py CASEFILE WORKDIR MODE [CASES]

MODE
  win      --autoplay CASES exits 0, prints one won line per case, and the save
           counts CASES finished cases.
  seed     two runs with the same --seed and --fixed-dt print the same case
           lines and write the same save (times aside).
  replay   a run recorded with --record-input, replayed with --replay-input
           for as many frames, ends in the same save (times aside).
  lose     --autoplay-lose exits 0 with the case lost after a second chance,
           and the save counts no finished case.
  lose_dna, lose_scan
           --autoplay-lose on a content folder whose first offer is a case with
           a DNA analysis (or a scan and a suspect scan): the defeat path runs
           through that step, and the DNA tube given back by the second chance
           is a playable one.
  station  --autoplay-station exits 0 after building the police station with
           the coins of CASES cases, waiting its hour and collecting it; the
           save holds the level and the gems of the station line.
"""
import json
import pathlib
import re
import shutil
import subprocess
import sys

FIXED = ["--headless", "--seed", "1", "--fixed-dt", "0.016666"]
TIMEOUT = 900


def fail(message):
    print("autoplay_e2e: " + message, file=sys.stderr)
    sys.exit(1)


def run(casefile, args):
    done = subprocess.run([casefile] + FIXED + args, capture_output=True, text=True, timeout=TIMEOUT)
    return done.returncode, done.stdout, done.stderr


def fresh(folder):
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    return folder


def read_save(data_dir):
    """The record inside product.sav: a .NET binary stream around one string."""
    raw = (data_dir / "product.sav").read_bytes()
    at = 1 + 16 + 1 + 4  # header record, string record tag, object id
    length, shift = 0, 0
    while True:
        byte = raw[at]
        at += 1
        length |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            break
    return json.loads(raw[at:at + length].decode("utf-8"))


def without_times(value):
    if isinstance(value, dict):
        return {k: without_times(v) for k, v in value.items() if "time" not in k.lower()}
    if isinstance(value, list):
        return [without_times(v) for v in value]
    return value


def case_lines(stdout):
    return [line for line in stdout.splitlines() if line.startswith("autoplay case=")]


def expect_exit(code, stdout, stderr, wanted=0):
    if code != wanted:
        fail(f"exit code {code}, expected {wanted}\n--- stdout\n{stdout}\n--- stderr (tail)\n{stderr[-4000:]}")


def mode_win(casefile, work, cases):
    data = fresh(work / "data")
    code, out, err = run(casefile, ["--autoplay", str(cases), "--data-dir", str(data)])
    expect_exit(code, out, err)
    lines = case_lines(out)
    if len(lines) != cases or not all(" result=won " in line for line in lines):
        fail(f"expected {cases} won case lines:\n{out}")
    if f"autoplay done cases={cases}/{cases} intended={cases}" not in out:
        fail("no done line:\n" + out)
    save = read_save(data)
    if save.get("levelFinishedCount") != cases:
        fail(f"the save counts {save.get('levelFinishedCount')} finished cases, expected {cases}")
    # The coins of the last line are the saved ones.
    coins = int(re.search(r" coins=(\d+)", lines[-1]).group(1))
    if save.get("coins") != coins:
        fail(f"the last line says {coins} coins, the save {save.get('coins')}")


def mode_seed(casefile, work, cases):
    results = []
    for name in ("first", "second"):
        data = fresh(work / name)
        code, out, err = run(casefile, ["--autoplay", str(cases), "--data-dir", str(data)])
        expect_exit(code, out, err)
        results.append((case_lines(out), without_times(read_save(data))))
    if results[0][0] != results[1][0]:
        fail("the case lines differ:\n" + "\n".join(results[0][0]) + "\n---\n" + "\n".join(results[1][0]))
    if results[0][1] != results[1][1]:
        fail("the saves differ (times aside):\n" + json.dumps(results[0][1], sort_keys=True) + "\n---\n" +
             json.dumps(results[1][1], sort_keys=True))


def mode_replay(casefile, work, cases):
    journal = work / "input.journal"
    recorded = fresh(work / "recorded")
    code, out, err = run(casefile, ["--autoplay", str(cases), "--data-dir", str(recorded),
                                    "--record-input", str(journal)])
    expect_exit(code, out, err)
    frames = int(re.search(r"autoplay done .* frames=(\d+)", out).group(1))
    replayed = fresh(work / "replayed")
    code, out, err = run(casefile, ["--data-dir", str(replayed), "--replay-input", str(journal),
                                    "--max-frames", str(frames)])
    expect_exit(code, out, err)
    first, second = without_times(read_save(recorded)), without_times(read_save(replayed))
    if first != second:
        fail("the replayed save differs (times aside):\n" + json.dumps(first, sort_keys=True) + "\n---\n" +
             json.dumps(second, sort_keys=True))


def mode_lose(casefile, work, cases):
    data = fresh(work / "data")
    code, out, err = run(casefile, ["--autoplay", str(cases), "--autoplay-lose", "--data-dir", str(data)])
    expect_exit(code, out, err)
    lines = case_lines(out)
    if len(lines) != cases or not all(" result=lost " in line for line in lines):
        fail(f"expected {cases} lost case lines:\n{out}")
    if read_save(data).get("levelFinishedCount") != 0:
        fail("a lost case was counted as finished")
    events = "\n".join(p.read_text() for p in (data / "analytics").glob("*") if p.is_file())
    if "Rewarded to continue" not in events:
        fail("no second chance by video was asked for")


ASSETS = pathlib.Path(__file__).resolve().parents[3] / "assets"


def first_offer_folder(work, case_file):
    """A content folder like the shipped one but for its first offer, which
    holds case_file: a defeat run only ever sees the first offer."""
    folder = fresh(work / "assets")
    for entry in ASSETS.iterdir():
        if entry.name != "content":
            (folder / entry.name).symlink_to(entry)
    (folder / "content").mkdir()
    content = json.loads((ASSETS / "content" / "game_assets.json").read_text())
    index = content["newLevels"].index(case_file)
    # Card 0 is the cold-case slot; the player takes the first classic card, card 1.
    first = [i for i in content["predefinedNewLevels"][0]["levelIDs"] if i != index]
    content["predefinedNewLevels"][0]["levelIDs"] = first[:1] + [index] + first[1:3]
    (folder / "content" / "game_assets.json").write_text(json.dumps(content, indent=2))
    return folder


def lose_through(casefile, work, case_file, kinds, log_line=None):
    data = fresh(work / "data")
    assets = first_offer_folder(work, case_file)
    code, out, err = run(casefile, ["--autoplay", "1", "--autoplay-lose", "--data-dir", str(data),
                                    "--assets-dir", str(assets)])
    expect_exit(code, out, err)
    lines = case_lines(out)
    if len(lines) != 1 or " result=lost " not in lines[0] or " continues=1" not in lines[0]:
        fail(f"expected one case lost after one second chance:\n{out}")
    played = re.search(r" minigames=(\S+) ", lines[0]).group(1).split(",")
    for kind in kinds:
        if kind not in played:
            fail(f"the case did not play {kind}:\n{lines[0]}")
    if log_line is not None and log_line not in err:
        fail(f"the log never said: {log_line}")


def mode_lose_dna(casefile, work, cases):
    lose_through(casefile, work, "cases/classic/the_stained_cup.json", ["AnalyseDNA"],
                 "second chance: the tube is emptied and ready to pour")


def mode_lose_scan(casefile, work, cases):
    lose_through(casefile, work, "cases/classic/the_cold_kitchen.json", ["ScanSuspect"])


def mode_station(casefile, work, cases):
    data = fresh(work / "data")
    code, out, err = run(casefile, ["--autoplay", str(cases), "--autoplay-station", "--data-dir", str(data)])
    expect_exit(code, out, err)
    if len(case_lines(out)) != cases:
        fail(f"expected {cases} case lines before the station:\n{out}")
    line = re.search(r"^autoplay station level=(\d+) upgrades=(\d+) waited=(\d+) collected=(\d+) "
                     r"coins=(\d+) gems=(\d+)$", out, re.M)
    if not line:
        fail("no station line:\n" + out)
    level, upgrades, waited, collected, coins, gems = (int(v) for v in line.groups())
    # A new player's station, built from nothing with the cases' coins.
    if level < 2 or upgrades != level:
        fail(f"the station reached level {level} in {upgrades} purchases")
    # The hour of the first part, on the game's clock, less the minutes of building.
    if not 3000 <= waited <= 4200:
        fail(f"the hour took {waited} s of the game's clock")
    if collected != level:
        fail(f"the hour paid {collected} gems at level {level}")
    save = read_save(data)
    if save.get("policeStationLevel") != level:
        fail(f"the save holds station level {save.get('policeStationLevel')}, the line {level}")
    if save.get("hardCurrencies") != gems or save.get("coins") != coins:
        fail(f"the save holds {save.get('hardCurrencies')} gems and {save.get('coins')} coins, "
             f"the line {gems} and {coins}")
    # The last case's gems, plus one a part, plus the hour.
    before = int(re.search(r" gems=(\d+)", case_lines(out)[-1]).group(1))
    if gems != before + upgrades + collected:
        fail(f"{before} gems after the cases, {gems} after the station: not {upgrades} + {collected} more")
    events = "\n".join(p.read_text() for p in (data / "analytics").glob("*") if p.is_file())
    if events.count("PoliceStationUpgraded") < upgrades:
        fail("not every purchase was reported to analytics")


def main(argv):
    if len(argv) < 4:
        fail(__doc__)
    casefile, work, mode = argv[1], pathlib.Path(argv[2]), argv[3]
    cases = int(argv[4]) if len(argv) > 4 else 2
    work.mkdir(parents=True, exist_ok=True)
    modes = {"win": mode_win, "seed": mode_seed, "replay": mode_replay, "lose": mode_lose, "station": mode_station,
             "lose_dna": mode_lose_dna, "lose_scan": mode_lose_scan}
    if mode not in modes:
        fail("unknown mode " + mode)
    modes[mode](casefile, work, cases)


if __name__ == "__main__":
    main(sys.argv)
