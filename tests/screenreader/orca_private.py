#!/usr/bin/python3
"""Starts Orca as /usr/bin/orca does, with the same arguments, except that it
neither looks for nor ends another Orca of the same user: a test's Orca runs
in its own session bus and display, beside a player's own Orca, and the
process keeps its own name, so that the player's Orca leaves it alone too.
Its debug file is written line by line, so that it can be read while Orca
runs."""
import builtins
import sys

launcher = '/usr/bin/orca'
space = {'__name__': 'orca_private', '__file__': launcher}
with open(launcher, encoding='utf-8') as source:
    exec(compile(source.read(), launcher, 'exec'), space)
space['otherOrcas'] = lambda: []
space['setProcessName'] = lambda name: None
space['open'] = lambda name, mode='r': builtins.open(name, mode, buffering=1, encoding='utf-8')
sys.argv[0] = launcher
sys.exit(space['main']())
