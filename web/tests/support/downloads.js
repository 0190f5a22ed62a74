// A download as playwright gives one (its name and where it lies), found as
// the next file that comes whole into the folder the browser saves into:
// a new file, no hidden one, no NAME.part beside it, its size the same twice.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const pollMs = 50;

function sizes(folder) {
  return new Map(fs.readdirSync(folder, { withFileTypes: true }).filter((entry) => entry.isFile())
    .map((entry) => [entry.name, fs.statSync(path.join(folder, entry.name)).size]));
}

async function nextDownload(folder, timeoutMs) {
  const before = sizes(folder);
  const until = Date.now() + timeoutMs;
  let last = new Map();
  for (;;) {
    const now = sizes(folder);
    const name = [...now.keys()].find((file) => !before.has(file) && !file.startsWith('.') && !file.endsWith('.part')
      && !now.has(`${file}.part`) && last.get(file) === now.get(file));
    if (name) return { suggestedFilename: () => name, path: async () => path.join(folder, name) };
    if (Date.now() > until) throw new Error(`waitForEvent: no download in ${timeoutMs} ms`);
    last = now;
    await new Promise((resolve) => setTimeout(resolve, pollMs));
  }
}

module.exports = { nextDownload };
