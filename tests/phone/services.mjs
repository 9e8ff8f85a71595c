// What the phone's test runs beside the browser: the page as plain files, the backend that serves
// it with a short round, and a desktop client driven through the drive tool. Each is a child
// process or server of this script and ends with it.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';

/// Serves FOLDER's files as any static host would, on a free loopback port.
export async function plainFiles(folder) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.json': 'application/json', '.gz': 'application/gzip' };
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://page').pathname) || 'index.html';
    fs.readFile(path.join(folder, name), (error, data) => {
      if (error) { response.writeHead(404); response.end(); return; }
      response.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream' });
      response.end(data);
    });
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

/// Waits for a line matching `pattern` on the child's output.
function lineOf(child, pattern, seconds) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no "${pattern}" within ${seconds} s`)), seconds * 1000);
    readline.createInterface({ input: child.stdout }).on('line', (line) => {
      const found = line.match(pattern);
      if (found) { clearTimeout(timer); resolve(found); }
    });
    child.on('exit', (code) => reject(new Error(`exited with ${code} before "${pattern}"`)));
  });
}

/// The backend on a free port with the shipped configuration, but rounds of `roundSeconds`.
export async function backend(bin, configDir, roundSeconds) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'gearvolt-phone-'));
  const config = path.join(scratch, 'config');
  fs.mkdirSync(config);
  const balancing = JSON.parse(fs.readFileSync(path.join(configDir, 'balancing.json'), 'utf8'));
  balancing.GameManager.RoundTimeMinute = Math.floor(roundSeconds / 60);
  balancing.GameManager.RoundTimeSecond = roundSeconds % 60;
  fs.writeFileSync(path.join(config, 'balancing.json'), JSON.stringify(balancing));
  fs.copyFileSync(path.join(configDir, 'offers.json'), path.join(config, 'offers.json'));
  const first = 20000 + Math.floor(Math.random() * 400) * 100;
  const child = spawn(path.join(bin, 'gearvolt-backend'),
    ['--listen', '127.0.0.1:0', '--data-dir', path.join(scratch, 'data'), '--config-dir', config,
     '--ports', `${first}-${first + 99}`],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const [, port] = await lineOf(child, /listening on [^ ]+:(\d+)/, 30);
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => { child.kill('SIGTERM'); fs.rmSync(scratch, { recursive: true, force: true }); },
  };
}

/// A desktop player: the drive tool in real time on the backend, one command at a time.
export async function desktopPlayer(bin, backendUrl, size) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'gearvolt-desktop-'));
  const child = spawn(path.join(bin, 'gearvolt-drive'),
    ['--backend', backendUrl.replace(/\/$/, ''), '--data-dir', data, '--size', `${size.width}x${size.height}`],
    { stdio: ['pipe', 'pipe', 'ignore'], env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
  const answers = readline.createInterface({ input: child.stdout })[Symbol.asyncIterator]();
  async function run(command) {
    child.stdin.write(command + '\n');
    const { value, done } = await answers.next();
    if (done) throw new Error(`the desktop client ended at "${command}"`);
    const answer = JSON.parse(value);
    if (!answer.ok) throw new Error(`desktop "${command}": ${answer.error}`);
    return answer;
  }
  const widget = async (name) => (await run('screen')).widgets.find((w) => w.name === name);
  /// Taps NAME once it is shown and takes touches, within `seconds`.
  async function tap(name, seconds = 30) {
    for (let waited = 0; waited < seconds; waited += 0.2) {
      const found = await widget(name);
      if (found && found.interactable) return run(`tap ${name}`);
      await run('wait 0.2');
    }
    throw new Error(`desktop: ${name} was not shown within ${seconds} s`);
  }
  return {
    run,
    widget,
    tap,
    close: () => { child.kill('SIGTERM'); fs.rmSync(data, { recursive: true, force: true }); },
  };
}
