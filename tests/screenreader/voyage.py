#!/usr/bin/python3
"""voyage.py GAME SEED TRANSCRIPT KEY...: the game's own transcript of a
voyage, split by key. Runs GAME in stream mode in a pseudo-terminal with
--speech=log:TRANSCRIPT, types the keys (xdotool names) one by one, each once
the game has been quiet a while, and writes TRANSCRIPT.keys: for the start
and each key, how many transcript lines had been written by then."""
import os
import pty
import select
import sys
import time

game, seed, transcript, keys = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
SEQUENCES = {'F1': '\x1bOP', 'F2': '\x1bOQ', 'F3': '\x1bOR', 'F4': '\x1bOS', 'F5': '\x1b[15~',
             'F6': '\x1b[17~', 'F7': '\x1b[18~', 'F8': '\x1b[19~', 'Up': '\x1b[A', 'Down': '\x1b[B',
             'Right': '\x1b[C', 'Left': '\x1b[D', 'Tab': '\t', 'Return': '\r', 'space': ' ',
             'backslash': '\\', 'semicolon': ';'}


def settle(fd, quiet=1.0, limit=10.0):
    """Reads the game's output until it has been quiet for `quiet` seconds."""
    end, last = time.time() + limit, time.time()
    while time.time() < end and time.time() - last < quiet:
        if select.select([fd], [], [], 0.05)[0]:
            try:
                os.read(fd, 65536)
            except OSError:
                return
            last = time.time()


def lines_written():
    try:
        with open(transcript, encoding='utf-8') as f:
            return sum(1 for _ in f)
    except OSError:
        return 0


if os.path.exists(transcript):
    os.remove(transcript)
pid, fd = pty.fork()
if pid == 0:
    os.environ['TERM'] = 'xterm-256color'
    os.execv(game, [game, '--screen=stream', '--speech=log:' + transcript, '--seed=' + seed,
                    '--audio=none', '/M'])
settle(fd)
marks = ['start\t%d' % lines_written()]
for key in keys:
    os.write(fd, SEQUENCES.get(key, key).encode())
    settle(fd)
    marks.append('%s\t%d' % (key, lines_written()))
os.kill(pid, 9)
os.waitpid(pid, 0)
with open(transcript + '.keys', 'w', encoding='utf-8') as f:
    f.write('\n'.join(marks) + '\n')
