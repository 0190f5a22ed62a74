// The screen in the page: the renditions in their colours (the highlighted
// item brighter than the direct text), the blinking of the go-straight
// question, the cursor, and a screen that fills the window in the PC's shape.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { Browser, engine } = require('./support/browser');

const styleOf = (page, row, text) => page.page.evaluate(([r, t]) => {
  const span = Array.from(document.querySelectorAll(`#screen > div:nth-child(${r}) span`))
    .find((s) => s.textContent.includes(t));
  const style = getComputedStyle(span);
  return { colour: style.color, weight: style.fontWeight, blinks: span.classList.contains('r4') };
}, [row, text]);

test('renditions, blinking and the cursor', async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const page = await browser.open('seed=1&sound=off');
  const title = await styleOf(page, 1, 'Quarnvol');
  const highlighted = await styleOf(page, 18, 'Yes');
  const direct = await styleOf(page, 19, 'No');
  assert.equal(title.colour, 'rgb(85, 255, 85)');
  assert.equal(highlighted.colour, 'rgb(153, 170, 255)');
  assert.equal(direct.colour, 'rgb(68, 102, 255)');
  assert.ok(Number(highlighted.weight) > Number(direct.weight));
  assert.equal(direct.blinks, false);
  // the cursor stands behind the highlighted item
  const cursor = await page.page.$eval('#cursor', (c) => ({
    row: c.style.getPropertyValue('--row'), column: c.style.getPropertyValue('--column'),
    shown: getComputedStyle(c).display !== 'none',
  }));
  assert.deepEqual(cursor, { row: '18', column: '5', shown: true });

  await page.press('n');
  await page.press('y');
  await page.press('q');
  await page.waitUntilWaiting();
  assert.equal((await page.rows())[15], ' Captain are you sure that you want to go straight');
  const question = await styleOf(page, 16, 'go straight');
  assert.equal(question.blinks, true);
  // the blinking text is shown and hidden in turn
  const seen = new Set();
  for (let i = 0; i < 12 && seen.size < 2; i++) {
    seen.add(await page.page.$eval('#screen > div:nth-child(16) .r4', (span) => getComputedStyle(span).visibility));
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.deepEqual([...seen].sort(), ['hidden', 'visible']);
});

// The contrast of a colour "rgb(r, g, b)" against black, as the web's
// accessibility guidelines reckon it.
function contrastOnBlack(colour) {
  const [r, g, b] = colour.match(/\d+/g).slice(0, 3).map((c) => {
    const v = Number(c) / 255;
    return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  });
  return (0.2126 * r + 0.7152 * g + 0.0722 * b + 0.05) / 0.05;
}

test('with ?colours=high every colour is clear on black and the highlight is in reverse video', async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const looksOf = (page) => page.page.$$eval('#screen span', (spans) => spans
    .filter((span) => span.textContent.trim() !== '')
    .map((span) => {
      const style = getComputedStyle(span);
      return { text: span.textContent.trim(), colour: style.color, background: style.backgroundColor };
    }));
  const transparent = 'rgba(0, 0, 0, 0)';

  const high = await browser.open('seed=1&sound=off&colours=high');
  await high.press('ArrowDown');
  await high.waitUntilWaiting();
  const looks = await looksOf(high);
  const reversed = looks.filter((look) => look.background !== transparent);
  assert.deepEqual(reversed.map((look) => look.text), ['No']);
  assert.equal(reversed[0].colour, 'rgb(0, 0, 0)');
  assert.ok(contrastOnBlack(reversed[0].background) >= 7, reversed[0].background);
  for (const look of looks.filter((l) => l.background === transparent)) {
    assert.ok(contrastOnBlack(look.colour) >= 7, `${look.text} in ${look.colour}`);
  }
  assert.deepEqual(high.errors, []);

  // the game's own colours have no reverse video, and their dark blue is not clear
  const game = await browser.open('seed=1&sound=off');
  const own = await looksOf(game);
  assert.deepEqual(own.filter((look) => look.background !== transparent), []);
  assert.ok(own.some((look) => contrastOnBlack(look.colour) < 7));
});

test('the screen keeps its shape and fits the window at the usual text size', async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const page = await browser.open('seed=1&sound=off');
  for (const [width, height] of [[1280, 800], [1920, 1080], [1024, 640]]) {
    await page.page.setViewportSize({ width, height });
    const box = await page.page.$eval('#game', (game) => {
      const r = game.getBoundingClientRect();
      const rows = Array.from(document.querySelectorAll('#screen > div'));
      return {
        width: r.width, height: r.height,
        rowsFit: rows.every((row) => row.scrollWidth <= row.clientWidth + 1),
        rowsInside: rows.at(-1).getBoundingClientRect().bottom <= r.bottom + 1,
      };
    });
    const size = `${width} x ${height}`;
    assert.ok(Math.abs(box.width / box.height - 1.6) < 0.05, `shape ${box.width} x ${box.height} at ${size}`);
    assert.ok(box.width <= width && box.height <= height, `inside the window at ${size}`);
    assert.ok(box.rowsFit && box.rowsInside, `every row on the screen at ${size}`);
  }
});
