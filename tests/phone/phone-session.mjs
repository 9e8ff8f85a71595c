// A phone's sessions on the page in headless Chromium as an 844x390 touch phone:
//  - as plain files, the page starts to the menu on the embedded services, and the nickname
//    field takes fast typing from the on-screen keyboard's text box; a drawing context that the
//    browser takes away and gives back is drawn on again, without starting the page afresh;
//  - served by the backend, a lone search hosts a match against the bots, played to its end
//    driving and firing with two thumbs at once; the prize is claimed, and after a reload the
//    coins are still there;
//  - the phone and a desktop client search together and finish one online match.
// The page downloads at most 3 MB, and every session fails on an error in the browser's console.
//   node phone-session.mjs BIN_FOLDER PAGE_FOLDER CONFIG_FOLDER CHROMIUM SHOT_FOLDER [online]
import fs from 'node:fs';
import path from 'node:path';
import { blockDifferences, openPhone, numberIn, Phone } from './page.mjs';
import { backend, desktopPlayer, plainFiles } from './services.mjs';

const [bin, www, config, chromium, shots, online] = process.argv.slice(2);
fs.mkdirSync(shots, { recursive: true });
const RoundSeconds = 40;
const DownloadLimit = 3000000;  // bytes, compressed as they travel
const results = [];

async function session(name, body) {
  const closers = [];
  const phone = await openPhone(chromium);
  closers.push(() => phone.close());
  let failure = null;
  try {
    await body(phone, (closer) => closers.push(closer));
  } catch (error) {
    failure = String(error && error.stack || error);
    await phone.shot(path.join(shots, `${name}-failure.png`)).catch(() => {});
  }
  if (!failure && phone.problems.length) failure = `console errors: ${phone.problems.join(' | ')}`;
  for (const close of closers.reverse()) await close();
  results.push(!failure);
  console.log(failure ? `FAILED ${name}: ${failure}` : `ok ${name}`);
}

/// Drives in circles with one thumb while the other aims and fires, until the result shows.
async function fight(phone, minutes) {
  const move = await phone.waitFor('MoveStick', 60, { interactable: false });
  const aim = await phone.waitFor('AimStick', 30, { interactable: false });
  const centre = (w) => ({ x: w.rect[0] + w.rect[2] / 2, y: w.rect[1] + w.rect[3] / 2 });
  const left = centre(move);
  const right = centre(aim);
  const deadline = Date.now() + minutes * 60000;  // a loaded machine draws slowly, and its clock runs slower
  for (let turn = 0; Date.now() < deadline; turn++) {
    const shown = await phone.screen();
    if (shown.some((w) => w.name === 'ClaimButton')) return;
    if (turn % 15 === 0) console.log(`  clock ${shown.find((w) => w.name === 'ClockLabel')?.text ?? '-'}`);
    const angle = turn * 0.7;
    await phone.down(1, left.x, left.y);
    await phone.move(1, left.x + 40 * Math.cos(angle), left.y + 40 * Math.sin(angle));
    await phone.down(2, right.x, right.y);  // both thumbs on the glass
    await phone.move(2, right.x + 30 * Math.cos(-angle), right.y + 30 * Math.sin(-angle));
    await phone.page.waitForTimeout(250);
    await phone.up(2);  // releasing the aim stick fires
    await phone.page.waitForTimeout(300);
    await phone.up(1);
    if (turn === 4) await phone.shot(path.join(shots, 'match.png'));
  }
  throw new Error(`the match did not end within ${minutes} minutes`);
}

/// The menu stands where the desktop's does on a screen of the same size.
async function sameLayout(phone, desktop) {
  const names = ['BattleButton', 'SettingsButton', 'CoinLabelCounter', 'GemLabelCounter', 'ProfileCard', 'HangarButton'];
  const phoneShown = await phone.screen();
  const desktopShown = (await desktop.run('screen')).widgets;
  for (const name of names) {
    const a = phoneShown.find((w) => w.name === name);
    const b = desktopShown.find((w) => w.name === name);
    if (!a || !b) throw new Error(`${name} is not shown on both`);
    if (a.rect.some((v, i) => Math.abs(v - b.rect[i]) > 1.5)) {
      throw new Error(`${name} stands at ${a.rect} on the phone, at ${b.rect} on the desktop`);
    }
  }
}

/// The phone's picture matches the desktop's at the same size: no block of it strays far, and
/// the whole barely does (two drivers draw them, so not pixel for pixel).
async function looksAlike(phone, desktop, name) {
  const phoneShot = path.resolve(shots, `${name}-phone.png`);
  const desktopShot = path.resolve(shots, `${name}-desktop.png`);
  await phone.shot(phoneShot);
  await desktop.run(`screenshot ${desktopShot}`);
  const blocks = await blockDifferences(phone.browser, phoneShot, desktopShot);
  const mean = blocks.reduce((a, b) => a + b, 0) / blocks.length;
  const worst = Math.max(...blocks);
  console.log(`  ${name}: the phone's picture differs from the desktop's by ${mean.toFixed(3)} on average, ${worst.toFixed(3)} at most`);
  if (mean > 0.02 || worst > 0.12) throw new Error(`the phone's ${name} does not look like the desktop's`);
}

async function coins(phone) { return numberIn((await phone.waitFor('CoinLabel', 30, { interactable: false })).text); }

await session('plain-files', async (phone, closeLater) => {
  const files = await plainFiles(www);
  closeLater(() => files.close());
  const downloads = [];
  phone.page.on('requestfinished', (request) => downloads.push(request.sizes()));
  await phone.open(files.url);
  await phone.waitFor('BattleButton', 120);
  const sizes = await Promise.all(downloads);
  const bytes = sizes.reduce((sum, s) => sum + s.responseBodySize + s.responseHeadersSize, 0);
  console.log(`  the page downloaded ${bytes} bytes in ${sizes.length} files`);
  if (bytes > DownloadLimit) throw new Error(`the page downloads ${bytes} bytes, over ${DownloadLimit}`);
  await phone.shot(path.join(shots, 'menu.png'));
  await phone.tap('ProfileCard');
  await phone.page.waitForTimeout(1000);  // the panel opens
  // Typed at once and fast, with a correction, and saved by a tap before a slow frame has
  // caught up: every letter must reach the field, in order, before the tap does.
  await phone.tap('NicknameField');
  await phone.page.keyboard.type('ZapBot');
  for (let i = 0; i < 3; i++) await phone.page.keyboard.press('Backspace');
  await phone.page.keyboard.type('Rig');
  await phone.tap('ApplyNameButton');
  await phone.page.waitForTimeout(1000);
  const named = (await phone.widget('PlayerName')).text;
  if (!named.startsWith('ZapRig')) throw new Error(`the name saved is "${named}" after typing "ZapBot", 3 Backspaces, "Rig"`);
  await phone.tap('CloseProfilePanelButton');

  const frames = () => phone.page.evaluate(() => (window.Module && Module.gvFrames) || 0);
  await phone.page.evaluate(() => {
    window.gvSamePage = true;  // gone if the page starts afresh
    const gl = document.getElementById('canvas').getContext('webgl2');
    const lose = gl.getExtension('WEBGL_lose_context');
    lose.loseContext();
    setTimeout(() => lose.restoreContext(), 500);
  });
  await phone.page.waitForTimeout(2000);
  if (!(await phone.page.evaluate(() => window.gvSamePage))) throw new Error('the page started afresh for a lost context');
  await phone.waitFor('SettingsButton', 120);
  const drawn = await frames();
  await phone.page.waitForTimeout(1500);
  if (!(await frames() > drawn)) throw new Error('nothing is drawn after the drawing context came back');
  await phone.tap('SettingsButton');  // and the game still answers
  await phone.shot(path.join(shots, 'restored.png'));
});

await session('hosted-match', async (phone, closeLater) => {
  const services = await backend(bin, config, RoundSeconds);
  closeLater(() => services.close());
  await phone.open(services.url);
  await phone.waitFor('BattleButton', 120);
  const before = await coins(phone);
  await phone.tap('BattleButton');
  await phone.tap('SearchButton');
  await fight(phone, 15);
  await phone.shot(path.join(shots, 'result.png'));
  const prize = numberIn((await phone.widget('PrizeLabel'))?.text ?? '0');
  await phone.tap('ClaimButton');
  await phone.waitFor('BattleButton', 60);
  await phone.page.waitForTimeout(2000);  // the coins count up
  const after = await coins(phone);
  if (!(prize > 0 && after > before)) throw new Error(`a prize of ${prize} took the coins from ${before} to ${after}`);
  await phone.page.reload();
  await phone.waitForGame();
  await phone.waitFor('BattleButton', 120);
  const reloaded = await coins(phone);
  if (reloaded !== after) throw new Error(`after a reload the coins are ${reloaded}, not ${after}`);
  console.log(`  prize ${prize}: coins ${before} -> ${after}, ${reloaded} after a reload`);
});

if (online === 'online') await session('online-match', async (phone, closeLater) => {
  const services = await backend(bin, config, RoundSeconds);
  closeLater(() => services.close());
  const desktop = await desktopPlayer(bin, services.url, Phone);
  closeLater(() => desktop.close());
  await phone.open(services.url);
  await phone.waitFor('BattleButton', 120);
  await desktop.run('wait 3');
  await sameLayout(phone, desktop);
  await looksAlike(phone, desktop, 'menu');
  // Both search at once, the phone a moment first, being the slower to join: each hosts alone
  // against bots if no server has taken it within its wait, so a late second search would
  // leave the first alone.
  await desktop.tap('BattleButton');
  await phone.tap('BattleButton');
  await phone.tap('SearchButton');
  await desktop.tap('SearchButton');
  // The desktop sees the phone's robot: a player neither its own nor a bot.
  let together = false;
  for (let tries = 0; tries < 120 && !together; tries++) {
    await desktop.run('wait 0.5');
    together = (await desktop.run('robots')).robots.some((r) => !r.bot && !r.local);
  }
  if (!together) throw new Error('the desktop never saw the phone in its match');
  await fight(phone, 15);
  await phone.shot(path.join(shots, 'online-result.png'));
  let ended = false;
  for (let tries = 0; tries < 60 && !ended; tries++) {
    ended = !!(await desktop.widget('ClaimButton'));
    if (!ended) await desktop.run('wait 1');
  }
  if (!ended) throw new Error('the desktop client never saw the result');
  await desktop.tap('ClaimButton');
  await phone.tap('ClaimButton');
  await phone.waitFor('BattleButton', 60);
});

const passed = results.filter(Boolean).length;
console.log(`${passed} passed, ${results.length - passed} failed`);
process.exit(passed === results.length ? 0 : 1);
