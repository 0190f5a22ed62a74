#!/usr/bin/python3
"""The comparison of what Orca said with the game's transcript, on a small
made-up run: it passes what a good run looks like and fails each fault a
screen reader test is there to catch."""
import os
import subprocess
import sys
import tempfile
import time

HEARD = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'heard.py')
TRANSCRIPT = [' Quarnvol', ' Would you like to read the instructions', ' Yes',
              ' Captain We Be Docked', ' We Got 50.0 Thousand Dollars', ' Buy', ' Sell']
MARKS = [('start', 3), ('y', 6), ('Down', 7)]
GOOD = [('start', 'Screen reader on.'), ('start', 'Chromium frame.'), ('start', 'Focus mode'),
        ('start', 'Quarnvol\nWould you like to read the instructions\nYes'),
        ('y', 'Captain We Be Docked\nWe Got 50.0 Thousand Dollars\nBuy'), ('Down', 'Sell')]


def run(said, mode='page', captured=None):
    """heard.py's exit status for Orca saying `said`: (after which key, text)."""
    with tempfile.TemporaryDirectory() as out:
        base = time.time() - 60
        key_time = {'start': base, 'y': base + 10, 'Down': base + 20}
        with open(os.path.join(out, 'keys.log'), 'w') as f:
            f.write('--- keys start\n%.3f\ty\n%.3f\tDown\n' % (key_time['y'], key_time['Down']))
        os.utime(os.path.join(out, 'keys.log'), (base + 30, base + 30))
        with open(os.path.join(out, 'orca-debug.log'), 'w') as log:
            for i, (key, text) in enumerate(said):
                moment = key_time[key] + 0.2 + i * 0.01
                stamp = time.strftime('%H:%M:%S', time.localtime(moment)) + ('%.6f' % (moment % 1))[1:]
                # Orca writes the voice's settings after the text, with or without a blank
                log.write("%s - SPEECH OUTPUT: '%s'%s{'established': False}\n"
                          % (stamp, text.replace('\n', '\n' + ' ' * 18), ' ' * (i % 2)))
                log.write('%s - SPEECH DISPATCHER: Speaking\n' % stamp)
        with open(os.path.join(out, 'speechd.log'), 'w') as f:
            for text in (captured if captured is not None else [text for _, text in said]):
                f.write('%.3f\t%s\n' % (base, text.replace('\n', '\\n')))
        transcript = os.path.join(out, 'transcript.txt')
        with open(transcript, 'w') as f:
            f.write('\n'.join(TRANSCRIPT) + '\n')
        with open(transcript + '.keys', 'w') as f:
            f.write(''.join('%s\t%d\n' % mark for mark in MARKS))
        return subprocess.run([sys.executable, HEARD, out, transcript, mode], capture_output=True).returncode


def replaced(index, text):
    return GOOD[:index] + [(GOOD[index][0], text)] + GOOD[index + 1:]


CASES = [
    ('a good run', GOOD, 'page', None, 0),
    ('a line missing', replaced(4, 'Captain We Be Docked\nBuy'), 'page', None, 1),
    ('a key heard in another order', replaced(4, 'We Got 50.0 Thousand Dollars\nCaptain We Be Docked\nBuy'),
     'page', None, 1),
    ("the log's name before the lines", replaced(4, 'What the crew says\nCaptain We Be Docked\n'
                                                    'We Got 50.0 Thousand Dollars\nBuy'), 'page', None, 1),
    ('a line of the page after a key', GOOD + [('Down', 'Saved games heading level 2.')], 'page', None, 1),
    ('the opening lines not heard', GOOD[:3] + GOOD[4:], 'page', None, 1),
    ('a line said twice', GOOD + [('Down', 'Sell')], 'page', None, 1),
    ('nothing after a key', GOOD[:5], 'page', None, 1),
    ('the line at the caret again, in a terminal', replaced(5, 'Buy\nSell'), 'terminal', None, 0),
    ('the line at the caret again, in a page', replaced(5, 'Buy\nSell'), 'page', None, 1),
    ('another line again, in a terminal', replaced(5, 'Sell\nSell'), 'terminal', None, 1),
    ('an utterance that never reached speech-dispatcher', GOOD, 'page',
     [text for _, text in GOOD[:5]], 1),
    ('an utterance cut short at start-up', GOOD, 'page', [text for _, text in GOOD[1:]], 0),
    ('the typed command echoed in pieces', [('start', '$'), ('start', './'), ('start', 'q')] + GOOD, 'terminal',
     None, 0),
]

failures = 0
for name, said, mode, captured, expected in CASES:
    status = run(said, mode, captured)
    if status != expected:
        failures += 1
        print('FAIL: %s: exit status %d, not %d' % (name, status, expected))
print('%d of %d cases as they should be' % (len(CASES) - failures, len(CASES)))
sys.exit(1 if failures else 0)
