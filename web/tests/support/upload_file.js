// A file of the name and contents given, in a folder of its own for as long
// as USE runs with its path: what a driver hands to a file input. A name no
// Linux folder can hold cannot be handed over so.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const refusal = 'a file handed to this engine\'s file input lies on disk, where a name is 1 to 255 bytes without "/"';

async function withUploadFile(name, contents, use) {
  if (/[/\0]/.test(name) || name === '.' || name === '..' || !name || Buffer.byteLength(name) > 255) {
    throw new Error(`${JSON.stringify(name)}: ${refusal}`);
  }
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quarnvol-upload-'));
  try {
    const file = path.join(folder, name);
    fs.writeFileSync(file, contents);
    return await use(file);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

module.exports = { withUploadFile, refusal };
