#!/usr/bin/python3
"""Plays the web build in headless Chromium as a player would, and measures it.

    browser_play.py URL OUTDIR LEVELS_DIR

Waits for the loading bar, draws level 1's kept winning line with pointer events, waits for the
win screen (from the page's run report and a screenshot), reloads and checks that the reached
level is still 2; then measures the frame rate on level 1 and on the busiest level. Prints one
line per check and closes with "N passed, N failed"; exits 1 when any check failed.
"""
import json
import math
import os
import struct
import sys
import tempfile
import time
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput

# Level 1's kept winning line, in world units (tests/e2e/levels/level_1.json).
LEVEL_1_LINE = [[-1.5, -5.5], [-1.45, -4.6], [-1.1, -3.9], [-0.5, -3.6], [0.5, -3.6], [1.1, -3.9], [1.45, -4.6],
                [1.5, -5.5]]
# The canvas is 1080 x 1920 reference pixels over 19.2 world units of height, y up, centred.
CANVAS_W, CANVAS_H, PIXELS_PER_UNIT = 1080, 1920, 100

results = []


def check(name, ok, detail=""):
    results.append(ok)
    print(f"{'ok  ' if ok else 'FAIL'} {name}{': ' + detail if detail else ''}", flush=True)
    return ok


def png_pixel(data, x, y):
    """The RGB of pixel (x, y) of an 8-bit RGB or RGBA, non-interlaced PNG (as Chromium writes them)."""
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    assert depth == 8 and colour in (2, 6), "an 8-bit RGB or RGBA picture"
    channels = 3 if colour == 2 else 4
    chunks, at = b"", 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"IDAT":
            chunks += data[at + 8:at + 8 + length]
        at += 12 + length
    raw, stride, rows, previous = zlib.decompress(chunks), width * channels, [], bytearray(width * channels)
    for row in range(y + 1):
        kind, line = raw[row * (stride + 1)], bytearray(raw[row * (stride + 1) + 1:(row + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, up_left = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 255
        previous = line
    return tuple(previous[x * channels:x * channels + 3])


def canvas_point(driver, canvas_x, canvas_y):
    """Where a point of the 1080 x 1920 canvas is in the page, in CSS pixels."""
    left, top, width, height = driver.execute_script(
        "var r = document.getElementById('canvas').getBoundingClientRect(); return [r.left, r.top, r.width, r.height];")
    return int(left + canvas_x / CANVAS_W * width), int(top + canvas_y / CANVAS_H * height)


def wait_for(what, predicate, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    return None


def report(driver):
    return driver.execute_script("return window.Module && Module.inkReady ? inkReport() : null;") or {}


def open_page(driver, url):
    driver.get(url)
    failed = driver.execute_script("return window.Module ? Module.inkFailed || null : 'no page';")
    ready = wait_for("the loading bar", lambda: driver.execute_script(
        "return (window.Module && Module.inkReady && document.getElementById('overlay').classList.contains('hidden'))"
        " || (window.Module && Module.inkFailed) || false;"), 90)
    failed = driver.execute_script("return Module.inkFailed || null;")
    return ready is True and not failed, failed


def panels(driver):
    return report(driver).get("panels", [])


def draw(driver, points, seconds, kind):
    """Drags a finger (kind "touch") or the mouse ("mouse") along `points` (world units) over
    `seconds`, as pointer events on the canvas."""
    def client(p):
        return canvas_point(driver, CANVAS_W / 2 + p[0] * PIXELS_PER_UNIT, CANVAS_H / 2 - p[1] * PIXELS_PER_UNIT)

    # Short steps, so the game samples the stroke on many frames.
    path = [client(points[0])]
    for a, b in zip(points, points[1:]):
        ca, cb = client(a), client(b)
        steps = max(1, int(math.dist(ca, cb) // 6))
        path += [(round(ca[0] + (cb[0] - ca[0]) * i / steps), round(ca[1] + (cb[1] - ca[1]) * i / steps))
                 for i in range(1, steps + 1)]
    step_ms = max(1, int(seconds * 1000 / len(path)))
    pointer_kind = interaction.POINTER_TOUCH if kind == "touch" else interaction.POINTER_MOUSE
    actions = ActionBuilder(driver, mouse=PointerInput(pointer_kind, kind))
    pointer = actions.pointer_action
    pointer.move_to_location(*path[0])
    pointer.pointer_down()
    for x, y in path[1:]:
        pointer.source.create_pointer_move(duration=step_ms, x=x, y=y)
    pointer.pointer_up()
    actions.perform()


def frame_rate(driver, seconds=4.0):
    """Frames per second the game ran over `seconds` of wall time, from its own frame count."""
    start_frames, start = report(driver).get("frames", 0), time.monotonic()
    time.sleep(seconds)
    state = report(driver)
    frames, elapsed = state.get("frames", 0), time.monotonic() - start
    # The game's own share of a frame, the rest being the browser's.
    mean_ms = state.get("frameTimes", {}).get("frame", {}).get("mean", 0.0)
    return f"{(frames - start_frames) / elapsed:.1f} fps (the game's part of a frame: {mean_ms:.1f} ms on average)"


def busiest_level(levels_dir):
    def objects(name):
        with open(os.path.join(levels_dir, name), encoding="utf-8") as f:
            return json.dumps(json.load(f)).count('"template"')
    names = sorted(n for n in os.listdir(levels_dir) if n.endswith(".json"))
    return max(names, key=objects)


def main():
    url, outdir, levels_dir = sys.argv[1].rstrip("/"), sys.argv[2], sys.argv[3]
    os.makedirs(outdir, exist_ok=True)
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    profile = tempfile.mkdtemp(prefix="inkguard-chromium-")
    for arg in ["--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--window-size=600,1000",
                "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--autoplay-policy=no-user-gesture-required", f"--user-data-dir={profile}"]:
        options.add_argument(arg)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_script_timeout(30)
    try:
        ok, failed = open_page(driver, url + "/?report=1")
        if not check("the loading bar finishes and the game starts", ok, failed or ""):
            return
        # A first launch goes straight into level 1, on its play screen.
        check("the first launch opens level 1 to play",
              wait_for("UiGameplay", lambda: "UiGameplay" in panels(driver), 30) is not None, json.dumps(panels(driver)))
        time.sleep(2.0)
        draw(driver, LEVEL_1_LINE, 0.6, "touch")
        fps_level_1 = frame_rate(driver)
        won = wait_for("UiWin", lambda: "UiWin" in panels(driver), 30) is not None
        shot = os.path.join(outdir, "level_1_won.png")
        time.sleep(1.5)  # the win screen's entrance
        driver.save_screenshot(shot)
        state = report(driver)
        check("drawing the kept line wins level 1", won and state.get("prefs", {}).get("LEVEL") == 2,
              f"panels {state.get('panels')}, LEVEL {state.get('prefs', {}).get('LEVEL')}")
        # The win screen's orange level ribbon, where the desktop's screenshots have it too.
        with open(shot, "rb") as f:
            ribbon = png_pixel(f.read(), *canvas_point(driver, 280, 290))
        check("the screenshot shows the win screen's ribbon", all(abs(a - b) <= 40 for a, b in zip(ribbon, (253, 126, 20))),
              f"{ribbon} in {shot}")
        check("the run logged no errors", not state.get("errors"), json.dumps(state.get("errors")))
        saved = wait_for("the save", lambda: not driver.execute_script("return Module.inkSavePending();"), 10)
        driver.refresh()
        ok, failed = open_page(driver, url + "/?report=1")
        level = wait_for("LEVEL", lambda: report(driver).get("prefs", {}).get("LEVEL"), 20)
        check("after a reload the reached level is still 2", ok and saved and level == 2, f"LEVEL {level}")

        busiest = busiest_level(levels_dir)
        # No app-open ad over the level: this run measures the level.
        ok, failed = open_page(driver, url + "/?report=1&ads=nofill&level=" + busiest.replace(" ", "%20"))
        wait_for("the level", lambda: "UiGameplay" in panels(driver), 30)
        time.sleep(2.0)
        draw(driver, [[-3.0, -2.0], [0.0, -1.0], [3.0, -2.0]], 0.6, "mouse")
        fps_busiest = frame_rate(driver)
        driver.save_screenshot(os.path.join(outdir, "busiest.png"))
        print(f"frame rate: level 1 {fps_level_1}; {busiest} {fps_busiest}", flush=True)
        check("the busiest level plays", ok, failed or "")

        # A browser without WebAssembly gets told so, in words, instead of a page that never loads.
        script = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": "delete window.WebAssembly;"})
        driver.get(url + "/")
        told = wait_for("the message", lambda: driver.execute_script("return Module.inkFailed || null;"), 10)
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})
        check("a browser without WebAssembly is told it cannot run the game",
              told is not None and "cannot run Inkguard" in told, str(told))
    finally:
        with open(os.path.join(outdir, "console.log"), "w", encoding="utf-8") as f:
            for entry in driver.get_log("browser"):
                f.write(f"{entry['level']} {entry['message']}\n")
        driver.quit()
        passed = sum(results)
        print(f"{passed} passed, {len(results) - passed} failed", flush=True)
        if len(results) == 0 or passed != len(results):
            sys.exit(1)


if __name__ == "__main__":
    main()
