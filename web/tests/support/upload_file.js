// A file of the name and contents given, written for a driver to hand to a
// file input: in a folder of its own below FOLDER, kept until that goes (the
// page may read it any time after the driver has handed it over). A name no
// Linux folder can hold cannot be handed over so.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const refusal = 'a file handed to this engine\'s file input lies on disk, where a name is 1 to 255 bytes without "/"';

function uploadFile(folder, name, contents) {
  if (/[/\0]/.test(name) || name === '.' || name === '..' || !name || Buffer.byteLength(name) > 255) {
    throw new Error(`${JSON.stringify(name)}: ${refusal}`);
  }
  fs.mkdirSync(folder, { recursive: true });
  const file = path.join(fs.mkdtempSync(path.join(folder, 'upload-')), name);
  fs.writeFileSync(file, contents);
  return file;
}

module.exports = { uploadFile, refusal };
