#!/usr/bin/env python3
"""Key to action in the real binary: the time from a key sent to the game
until the game says its answer, with the sound going to SDL's disk driver
(a device that takes sound at the pace of a sound card).

  title music  Down at the instructions question while the title tune plays
  hum          Down at the warp question while the engine hums
  jingle       a key pressed during the jingle after "I got the stuff
               stashed Captain", 0.05 to 0.5 s after the words came

Keys are sent at random moments (0.1 to 0.8 s apart), so that they fall
anywhere in a phrase or a poll. A key that brings no answer within 3 s was
thrown away; it is counted, and sent again once the game is quiet."""
import os, random, sys, tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_pty import DOWN, Game, summary, write_saved_game

PRESSES = 50
DISK_DEVICE = {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": os.devnull}


def start(binary, directory, seed=1):
    return Game(binary, ["--audio=sdl", f"--seed={seed}"], directory, DISK_DEVICE)


def presses_at_the_prompt(game):
    """PRESSES Downs at a Yes/No/Exit prompt; the answer times and the
    number of keys that were thrown away."""
    times, lost = [], 0
    while len(times) < PRESSES:
        game.settle(random.uniform(0.1, 0.8))
        answer = game.answer_time(DOWN)
        if answer is None:
            lost += 1
        else:
            times.append(answer)
    return times, lost


def title_music(binary):
    with tempfile.TemporaryDirectory() as directory:
        game = start(binary, directory)
        try:
            game.wait_for("read the instructions")
            game.wait_for(" Yes")
            return presses_at_the_prompt(game)
        finally:
            game.close()


def hum(binary):
    with tempfile.TemporaryDirectory() as directory:
        game = start(binary, directory)
        try:
            game.wait_for(" Yes")
            game.send(b"n")
            game.wait_for("start of a new voyage")
            game.send(b"y")
            game.cruise_to_the_warp_question()
            return presses_at_the_prompt(game)
        finally:
            game.close()


def jingle(binary):
    """Buys at every merchant of a prepared voyage with money to spare,
    starting the game again until PRESSES keys have been timed."""
    times, lost, seed = [], 0, 0
    while len(times) + lost < PRESSES:
        seed += 1
        with tempfile.TemporaryDirectory() as directory:
            write_saved_game(directory, "rich")
            game = start(binary, directory, seed)
            try:
                game.resume_the_saved_game()
                game.wait_for(" Buy", 20)
                game.settle(0.3)
                game.send(b"b")
                for _ in range(5):
                    game.wait_for(" Yes")
                    game.send(b"y")
                    said = game.wait_for("Captain")
                    if "I got the stuff stashed Captain" not in said:
                        break
                    game.settle(random.uniform(0.05, 0.5))
                    answer = game.answer_time(b"x")
                    if answer is None:
                        lost += 1
                        game.send(b"x")
                    else:
                        times.append(answer)
                    if len(times) + lost == PRESSES:
                        break
            finally:
                game.close()
    return times, lost


def main():
    binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/quarnvol")
    chosen = sys.argv[2:]
    random.seed(7)
    for name, measure in (("title music", title_music), ("hum", hum), ("jingle", jingle)):
        if chosen and name.split()[0] not in chosen:
            continue
        times, lost = measure(binary)
        note = f", {lost} of {len(times) + lost} keys thrown away" if lost else ""
        print(f"key to action, {name}: {summary(times) if times else 'no key answered'}{note}")


if __name__ == "__main__":
    main()
