// The browser's zoom enlarges the game's text in proportion, as it does any
// page's: the screen keeps its 80 x 25 shape, every column stays on it, and
// what no longer fits the window is reached by scrolling. A window of
// W x H at a zoom of Z gives the page a viewport of W/Z x H/Z CSS pixels,
// each Z device pixels wide, so the zoom is that viewport here, and a size
// in device pixels is the CSS size times Z.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { Browser, engine } = require('./support/browser');

const window = { width: 1280, height: 800 };

async function screenAt(page, zoom) {
  await page.page.setViewportSize({ width: Math.round(window.width / zoom), height: Math.round(window.height / zoom) });
  return page.page.evaluate(() => {
    const game = document.getElementById('game');
    const box = game.getBoundingClientRect();
    const rows = Array.from(document.querySelectorAll('#screen > div'));
    const page = document.scrollingElement;
    return {
      fontSize: parseFloat(getComputedStyle(game).fontSize),
      box: { left: box.left + scrollX, top: box.top + scrollY, right: box.right + scrollX, bottom: box.bottom + scrollY },
      rowsFit: rows.every((row) => row.scrollWidth <= row.clientWidth + 1),
      scrolls: { width: page.scrollWidth, height: page.scrollHeight },
      viewport: { width: innerWidth, height: innerHeight },
    };
  });
}

test('zoom enlarges the text in proportion, and the page scrolls to what does not fit',
  { skip: engine.skipUnless('smallWindow') }, async (t) => {
  const browser = await new Browser().start();
  t.after(() => browser.close());
  const page = await browser.open('seed=1&sound=off');
  const usual = await screenAt(page, 1);
  assert.ok(usual.box.right <= usual.viewport.width && usual.box.bottom <= usual.viewport.height,
    `the screen fits the window at 100 %: ${JSON.stringify(usual)}`);
  // (the controls below the game may take the page further down)
  assert.ok(usual.scrolls.width <= usual.viewport.width, 'nothing to scroll sideways at 100 %');
  for (const zoom of [1.25, 2, 4]) {
    const zoomed = await screenAt(page, zoom);
    const growth = (zoomed.fontSize * zoom) / usual.fontSize;
    assert.ok(growth >= 0.9 * zoom, `text ${growth.toFixed(2)} times as large at ${zoom * 100} %`);
    const { box } = zoomed;
    const shape = (box.right - box.left) / (box.bottom - box.top);
    assert.ok(Math.abs(shape - 1.6) < 0.05, `80 x 25 shape ${shape.toFixed(3)} at ${zoom * 100} %`);
    assert.ok(zoomed.rowsFit, `every column on the screen at ${zoom * 100} %`);
    // nothing is cut off to the left or above, and scrolling reaches the rest
    assert.ok(box.left >= 0 && box.top >= 0, `the screen starts inside the page at ${zoom * 100} %`);
    assert.ok(zoomed.scrolls.width + 1 >= box.right && zoomed.scrolls.height + 1 >= box.bottom,
      `scrolling reaches the whole screen at ${zoom * 100} %: ${JSON.stringify(zoomed)}`);
  }
  assert.deepEqual(page.errors, []);
});
