// Runs in the page: waits there, in one round trip of the driver's, until
// the script given as source (with its argument) gives something true. A
// timer, not animation frames: a page in the background paints none.
'use strict';

function pollInPage(source, given, timeoutMs) {
  const wanted = new Function(`return (${source});`)();
  const until = Date.now() + timeoutMs;
  return new Promise((resolve, reject) => {
    const poll = () => {
      try {
        const value = typeof wanted === 'function' ? wanted(given) : wanted;
        if (value) resolve(value);
        else if (Date.now() > until) reject(new Error(`waitForFunction: ${timeoutMs} ms went by`));
        else setTimeout(poll, 10);
      } catch (error) {
        reject(error);
      }
    };
    poll();
  });
}

module.exports = { pollInPage };
