// Debian's chromium, headless, through playwright-core: the pages are
// playwright's own.
'use strict';

const { chromium } = require('playwright-core');

const chromiumPath = process.env.QUARNVOL_CHROMIUM || '/usr/bin/chromium';
const flags = ['--headless', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run'];

function launch(profile, viewport) {
  return chromium.launchPersistentContext(profile, { executablePath: chromiumPath, headless: true, args: flags, viewport });
}

module.exports = { name: 'chromium', launch, lacks: {} };
