#!/usr/bin/python3
"""heard.py OUT TRANSCRIPT MODE: what Orca said against the game's transcript,
key by key. MODE is "page" or "terminal".

Orca's utterances are read from its debug log (OUT/orca-debug.log, the text it
hands to speech-dispatcher); OUT/speechd.log must hold as many utterances,
each beginning with Orca's text, as the logging output module received them.
OUT/keys.log holds the keys with their times; TRANSCRIPT.keys tells which
transcript lines each key brought.

After each key Orca must say exactly the key's lines, in order, and nothing
else. In a terminal Orca speaks an insertion from the start of the line it
begins on, so it may first say again the line the caret stood at the end of.
Before the first key only Orca's, the browser's and the shell's own words
may come besides the game's opening lines. Prints the comparison and the delay from each key to Orca's first
utterance; exit status 1 on any difference."""
import datetime
import os
import re
import sys

out, transcript, mode = sys.argv[1], sys.argv[2], sys.argv[3]

# What Orca, the browser or the shell say of their own while things start
# (the shell's prompt and the typed command, whole or in pieces).
OWN_WORDS = re.compile(r'^(Screen reader on\.|.*frame\.|Loading\.  Please wait\.|Finished loading .*|'
                       r'Focus mode|Browse mode|\$? ?\.?/?q?|embedded|Quarnvol)$')
SAID = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)$")


def orca_utterances():
    """(epoch seconds, text) for each utterance in Orca's debug log, whose
    time stamps are the local time of day, taken on the day of the run."""
    reference = os.path.getmtime(os.path.join(out, 'keys.log'))
    day = datetime.datetime.fromtimestamp(reference).date()

    def epoch(hours, minutes, seconds):
        moment = datetime.datetime.combine(day, datetime.time(hours, minutes)).timestamp() + seconds
        return moment + 86400 * round((reference - moment) / 86400)   # a run past midnight

    said, current = [], None
    with open(os.path.join(out, 'orca-debug.log'), encoding='utf-8', errors='replace') as log:
        for line in log:
            match = SAID.match(line)
            if match:
                h, m, s, rest = match.groups()
                current = [epoch(int(h), int(m), float(s)), rest.rstrip('\n')]
                said.append(current)
            elif current is not None and line.startswith(' ' * 18):
                current[1] += '\n' + line[18:].rstrip('\n')
            else:
                current = None
    # the text stands in quotes, the voice's settings may follow it
    return [(t, re.sub(r"'\s*(\[.*\]|\{.*\})?\s*$", '', text)) for t, text in said]


def speechd_utterances():
    with open(os.path.join(out, 'speechd.log'), encoding='utf-8', errors='replace') as log:
        return [line.rstrip('\n').split('\t', 1)[1].replace('\\n', '\n') for line in log if '\t' in line]


def lines_of(text):
    return [part.strip() for part in text.split('\n') if part.strip()]


def uncaptured(said, captured, keys_start):
    """What Orca sent after the first key that did not reach the output module,
    in order (before it, an utterance cut short by the next is not written)."""
    missing, i = [], 0
    for moment, text in said:
        found = next((j for j in range(i, len(captured)) if captured[j].strip().startswith(text.strip())), None)
        if found is not None:
            i = found + 1
        elif keys_start is not None and moment >= keys_start:
            missing.append('speech-dispatcher did not speak %r' % text)
    return missing


def main():
    said = orca_utterances()
    problems = []

    keys, started = [], False
    with open(os.path.join(out, 'keys.log'), encoding='utf-8') as log:
        for line in log:
            if line.startswith('--- keys start'):
                started = True
            elif started and '\t' in line:
                moment, name = line.rstrip('\n').split('\t', 1)
                keys.append((float(moment), name))
    with open(transcript, encoding='utf-8') as f:
        game = [line.strip() for line in f]
    with open(transcript + '.keys', encoding='utf-8') as f:
        bounds = [int(line.split('\t')[1]) for line in f if '\t' in line]
    if len(bounds) != len(keys) + 1:
        sys.exit('the transcript has %d keys, the run %d' % (len(bounds) - 1, len(keys)))

    problems += uncaptured(said, speechd_utterances(), keys[0][0] if keys else None)
    heard = [[] for _ in range(len(keys) + 1)]
    first = [None] * (len(keys) + 1)
    for moment, text in said:
        segment = sum(1 for key_moment, _ in keys if key_moment <= moment)
        heard[segment].extend(lines_of(text))
        if first[segment] is None and segment > 0:
            first[segment] = (moment - keys[segment - 1][0]) * 1000

    report, previous_last = [], None
    for segment, spoken in enumerate(heard):
        wanted = [line for line in game[(bounds[segment - 1] if segment else 0):bounds[segment]] if line]
        name = 'start' if segment == 0 else keys[segment - 1][1]
        if segment == 0:
            spoken = [line for line in spoken if not OWN_WORDS.match(line) or line in wanted]
            ok, note = spoken == wanted, ''
        else:
            repeated = mode == 'terminal' and previous_last and spoken[:1] == [previous_last] and spoken[1:] == wanted
            ok = spoken == wanted or repeated
            note = ' (and the line before, again)' if repeated else ''
        if wanted:
            previous_last = wanted[-1]
        latency = '' if first[segment] is None else ', first utterance after %.0f ms' % first[segment]
        report.append('%-7s %s: %d game lines, %d heard%s%s' % (name, 'ok' if ok else 'DIFFERENT', len(wanted),
                                                              len(spoken), note, latency))
        if not ok:
            problems.append('after %s: the game said %r, Orca %r' % (name, wanted, spoken))
    print('\n'.join(report))
    for problem in problems:
        print('FAIL:', problem)
    sys.exit(1 if problems else 0)


main()
