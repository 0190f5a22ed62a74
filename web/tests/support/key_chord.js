// A key as the tests name it ("F1", "Shift+Tab", "Control+y", ";"): the
// modifiers held, then the key.
'use strict';

function keyChord(name) {
  const parts = name.length > 1 ? name.split('+') : [name];
  // "+" on its own, or as the last key of a chord
  if (parts.at(-1) === '' && parts.length > 1) parts.splice(-2, 2, '+');
  return { modifiers: parts.slice(0, -1), key: parts.at(-1) };
}

module.exports = { keyChord };
