#!/usr/bin/env python3
"""How soon the title tune is heard, through SDL's disk driver (a device
that takes sound at the pace of a sound card and writes what it plays to a
file): the time from the title question (its choices, said as the wait
begins) to the first sound the device takes, and the time from the P that
turns the music back on, after the device has closed in the quiet, to the
first sound of the device opened again. The file is watched every 0.2 ms
from a thread of its own. The driver writes through a 4 KiB stdio buffer,
42.7 ms of sound at a time, and takes a buffer of 512 samples every 10 ms:
the moment the first sound was taken is the moment its bytes appeared,
less 10 ms for every 512 samples written after it (to within one buffer)."""
import os, statistics, sys, tempfile, threading, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_pty import Game

RUNS = 10
SECONDS_PER_SAMPLE_TAKEN = 0.010 / 512


class FirstSound(threading.Thread):
    """Watches the device's file for the first sample that is not silence,
    from the moment arm() is called; a file started anew is read from its
    beginning."""

    def __init__(self, path):
        super().__init__(daemon=True)
        self.path, self.heard, self.armed, self.done = path, None, threading.Event(), False

    def arm(self):
        self.heard = None
        self.armed.set()

    def run(self):
        position = 0
        while not self.done:
            time.sleep(0.0002)
            try:
                with open(self.path, "rb") as f:
                    size = os.fstat(f.fileno()).st_size
                    position = 0 if size < position else position
                    f.seek(position)
                    data = f.read()
            except FileNotFoundError:
                continue
            seen = time.perf_counter()
            start = position
            position += len(data) - len(data) % 2
            if not (self.armed.is_set() and self.heard is None):
                continue
            sound = next((i for i in range(0, len(data) - 1, 2) if data[i] or data[i + 1]), None)
            if sound is not None:
                samples_after = (start + len(data) - (start + sound)) // 2
                self.heard = seen - samples_after * SECONDS_PER_SAMPLE_TAKEN
                self.armed.clear()


def wait_until_heard(watcher, limit=2.0):
    deadline = time.perf_counter() + limit
    while watcher.heard is None and time.perf_counter() < deadline:
        time.sleep(0.001)
    return watcher.heard


def one_run(binary):
    with tempfile.TemporaryDirectory() as directory:
        raw = os.path.join(directory, "device.raw")
        watcher = FirstSound(raw)
        watcher.arm()
        watcher.start()
        game = Game(binary, ["--audio=sdl", "--seed=1"], directory,
                    {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": raw})
        try:
            game.wait_for(" Yes")
            asked = time.perf_counter()
            heard = wait_until_heard(watcher)
            game.send(b"P")  # the music off; the device closes in the quiet
            game.settle(2.0)
            watcher.arm()
            pressed = time.perf_counter()
            game.send(b"P")
            again = wait_until_heard(watcher)
            return (heard - asked if heard else None), (again - pressed if again else None)
        finally:
            watcher.done = True
            game.close()


def describe(what, times):
    heard = [t * 1000 for t in times if t is not None]
    missing = len(times) - len(heard)
    text = f"median {statistics.median(heard):.1f} ms, worst {max(heard):.1f} ms" if heard else "never"
    print(f"{what}: {text} ({len(heard)} runs{f', {missing} without sound' if missing else ''})")


def main():
    binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/quarnvol")
    runs = [one_run(binary) for _ in range(RUNS)]
    describe("title question to the tune's first sound", [first for first, _ in runs])
    describe("P after the device closed to the tune's first sound", [again for _, again in runs])


if __name__ == "__main__":
    main()
