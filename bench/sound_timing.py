#!/usr/bin/env python3
"""The gaps between the three go-straight beeps and the pause before the
docking sweep, as the captain hears them: the real binary plays a trip and
the go-straight question once into a WAV file (--audio=wav:FILE) and once
through SDL's disk driver, which takes the sound at the pace of a sound card
and writes what it plays into a file. Both files are then read: a beep is a
stretch of 800 Hz sound, the pause the silence before the docking sweep's
first tone (2238 Hz). The game wants 0.2 s between the beeps and 1 s of
pause."""
import array, os, sys, tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_pty import Game, write_saved_game

RATE = 48000
QUIET_RUN = RATE // 1000  # silence of 1 ms or more parts two sounds


def play_trip_and_quit(binary, args, env):
    with tempfile.TemporaryDirectory() as directory:
        write_saved_game(directory, "trip")
        game = Game(binary, args + ["--seed=1"], directory, env)
        try:
            game.resume_the_saved_game()
            game.cruise_to_the_warp_question()
            game.send(b"y")
            game.wait_for("pull the ship into the space dock", 20)
            game.wait_for(" Yes")
            game.send(b"y")
            game.wait_for(" Buy", 20)
            game.settle(0.3)
            game.send(b"q")
            game.wait_for("want to go straight", 20)
            game.settle(0.5)
        finally:
            game.close()


def read_samples(path, header_bytes):
    samples = array.array("h")
    with open(path, "rb") as f:
        f.seek(header_bytes)
        samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


def sounds_of(samples):
    """(start, end) of each stretch of sound, in samples."""
    runs, start, zeros = [], None, 0
    for i, s in enumerate(samples):
        if s == 0:
            zeros += 1
            if start is not None and zeros == QUIET_RUN:
                runs.append((start, i - QUIET_RUN + 1))
                start = None
        else:
            if start is None:
                start = i
            zeros = 0
    if start is not None:
        runs.append((start, len(samples)))
    return runs


def hertz(samples, start, end):
    changes, sign = 0, 0
    for s in samples[start:end]:
        now = (s > 0) - (s < 0)
        if now and sign and now != sign:
            changes += 1
        if now:
            sign = now
    return changes / 2 / ((end - start) / RATE)


def near(value, target, share=0.05):
    return abs(value - target) <= target * share


def measure(samples):
    sounds = sounds_of(samples)
    beeps = [(a, b) for a, b in sounds if b - a >= RATE // 10 and near(hertz(samples, a, b), 800)]
    beep_lengths = [(b - a) / RATE for a, b in beeps]
    gaps = [(beeps[i + 1][0] - beeps[i][1]) / RATE for i in range(len(beeps) - 1)]
    pause = None
    for (a, b), (c, d) in zip(sounds, sounds[1:]):
        if c - b >= RATE // 4 and near(hertz(samples, c, min(d, c + RATE * 55 // 10000)), 2238, 0.1):
            pause = (c - b) / RATE
    return beep_lengths, gaps, pause


def describe(where, samples):
    lengths, gaps, pause = measure(samples)
    beeps = ", ".join(f"{l:.3f}" for l in lengths)
    gap_text = ", ".join(f"{g * 1000:.1f} ms" for g in gaps) or "none"
    pause_text = f"{pause * 1000:.1f} ms" if pause is not None else "none (the docking sweep follows at once)"
    print(f"{where}: {len(lengths)} beep sound(s) of {beeps} s; gaps between beeps {gap_text}; "
          f"pause before the docking sweep {pause_text}")


def main():
    binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/quarnvol")
    with tempfile.TemporaryDirectory() as scratch:
        wav = os.path.join(scratch, "trip.wav")
        play_trip_and_quit(binary, [f"--audio=wav:{wav}"], {})
        describe("WAV recording", read_samples(wav, 44))
        raw = os.path.join(scratch, "device.raw")
        play_trip_and_quit(binary, ["--audio=sdl"], {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": raw})
        describe("SDL disk driver (real time)", read_samples(raw, 0))


if __name__ == "__main__":
    main()
