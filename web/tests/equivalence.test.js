// The same seed and the same keys give the same voyage in the page as in the
// terminal: what the live region says is the terminal's --speech=log
// transcript line for line, and the page's screen is the terminal's 80 x 25
// cells, their colours and the cursor at every point compared. The voyage resumes a saved game (loaded
// through the page's Load button), buys, sells, makes a trip on which the
// police let the ship go, pays the licence, quits with the report and saves.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { Browser } = require('./support/browser');
const { TerminalGame } = require('./support/terminal');
const { savedGameText } = require('./support/saved_game');

const binary = process.env.QUARNVOL_BINARY || `${__dirname}/../../build/quarnvol`;

// At Weibbotz on day 364 with the licence due, two lots aboard and the
// smallest police die, 5: with seed 3 the police come on the trip to Orchem
// and, the ship staying, let it go.
const seed = 3;
const save = savedGameText({ cash: 5000, day: 364, licenceDueDay: 365, currentPlanet: 3, pigOdds: 5 },
  [[1, 18], [24, 29]], 20);

const see = (name) => ({ see: name });
const voyage = [
  see('the title'), 'n', 'n', 'y',
  see('the docked menu'), 'b',
  see('an offer'), 'y', 'x', 'e', 's',
  see('a manifest entry'), 'y', 'x', 'e', 'c',
  see('the destination list'), 'ArrowDown', 'Enter', 'y',
  see('the police'), 'n',
  see('the docking question'), 'y',
  see('the licence'), 'y',
  see('the docked menu after the trip'), 'q', 'y',
  see('the report'), 'y', 't', 'r', 'i', 'p', 'Enter',
  see('the file name question'), 'y',
];

const holdsSomething = (line) => line.trim() !== '';

test('a voyage in the page is the voyage in the terminal', async (t) => {
  const terminal = new TerminalGame(binary, [`--seed=${seed}`, '--audio=none', '/M']);
  const browser = await new Browser().start();
  t.after(async () => {
    terminal.stop();
    await browser.close();
  });
  fs.writeFileSync(terminal.file('cargo.zpk'), save);
  terminal.start();
  const page = await browser.open(`seed=${seed}&sound=off`);
  assert.match(await page.load('cargo.zpk', save), /cargo\.zpk is in the game folder/);

  for (const step of voyage) {
    if (typeof step === 'string') {
      await terminal.press(step);
      await page.press(step);
      continue;
    }
    await terminal.waitUntilWaiting();
    await page.waitUntilWaiting();
    assert.deepEqual(await page.rows(), terminal.rows(), `the screen at ${step.see}`);
    assert.deepEqual(await page.renditions(), terminal.renditions(), `the colours at ${step.see}`);
    assert.deepEqual(await page.cursor(), terminal.cursor(), `the cursor at ${step.see}`);
  }

  await terminal.waitForExit();
  await page.waitUntilWaiting();
  const spokenInTerminal = terminal.said().filter(holdsSomething);
  const spokenInPage = await page.said();
  assert.ok(spokenInTerminal.length > 50, `only ${spokenInTerminal.length} utterances`);
  assert.deepEqual(spokenInPage.slice(0, spokenInTerminal.length), spokenInTerminal);
  // where the terminal program ends, the page offers a new voyage
  assert.deepEqual(spokenInPage.slice(spokenInTerminal.length),
    [' The voyage is over. Press any key for a new voyage.']);
  // the saved game is the terminal's, byte for byte
  const savedInPage = await page.page.evaluate(async () => Array.from(await Module.page.files.load('trip.zpk')));
  assert.deepEqual(Buffer.from(savedInPage), fs.readFileSync(terminal.file('trip.zpk')));
  // and a key starts the title again
  await page.press('x');
  await page.waitForSaid('  Would you like to read the instructions', { after: spokenInPage.length });
  assert.equal((await page.rows())[0].trim(), 'Quarnvol');
  assert.deepEqual(page.errors, []);
});
