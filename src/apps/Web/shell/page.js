// Starts the game: checks for WebGL 2, asks whether a backend serves the page, downloads the
// program compressed with a progress bar, unpacks it and hands it the canvas.
(function () {
  'use strict';
  var fill = document.getElementById('fill');
  var status = document.getElementById('status');

  function showProblem(text) {
    document.getElementById('loading').style.display = 'none';
    document.getElementById('problem-text').textContent = text;
    document.getElementById('problem').style.display = 'flex';
  }

  function progress(part) { fill.style.width = Math.round(Math.min(1, part) * 100) + '%'; }

  function hasWebGL2() {
    try { return !!document.createElement('canvas').getContext('webgl2'); } catch (e) { return false; }
  }

  // services.json says whether the folder is served by the game's backend or as plain files.
  function findBackend() {
    return fetch('services.json', {cache: 'no-store'})
      .then(function (r) { return r.ok ? r.json() : {}; })
      .then(function (s) { return s && s.Backend ? location.origin : ''; })
      .catch(function () { return ''; });
  }

  // The program travels as gzip, from any server, and the page unpacks it; a browser that
  // cannot unpack takes the plain files.
  var packed = typeof DecompressionStream === 'function';
  var expected = packed ? (window.GEARVOLT_PACKED_BYTES || 1) : 1;
  var received = 0;

  function read(response) {
    if (!response.ok) throw new Error('the game could not be downloaded (' + response.status + ')');
    var counted = new TransformStream({
      transform: function (chunk, out) {
        received += chunk.length;
        progress(0.9 * received / Math.max(expected, received));
        out.enqueue(chunk);
      }
    });
    var body = response.body.pipeThrough(counted);
    if (packed) body = body.pipeThrough(new DecompressionStream('gzip'));
    return new Response(body);
  }

  function download(name) {
    return fetch(packed ? name + '.gz' : name).then(read);
  }
  if (!hasWebGL2()) {
    showProblem('This browser cannot show Gearvolt: it has no WebGL 2. ' +
                'Open this page in a recent Chrome, Firefox, Edge or Safari.');
    return;
  }
  window.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });

  Promise.all([findBackend(), download('gearvolt.wasm').then(function (r) { return r.arrayBuffer(); }),
               download('gearvolt.js').then(function (r) { return r.text(); })])
    .then(function (got) {
      status.textContent = 'Starting';
      progress(0.95);
      window.Module = {
        arguments: got[0] ? ['--backend', got[0]] : [],
        wasmBinary: got[1],
        canvas: document.getElementById('canvas'),
        print: function (text) { console.log(text); },
        printErr: function (text) { console.warn(text); },
        gvShowGame: function () {
          progress(1);
          document.getElementById('loading').style.display = 'none';
          document.getElementById('canvas').focus();
        },
        gvShowProblem: showProblem,
        onAbort: function (what) { showProblem('Gearvolt stopped: ' + what); }
      };
      var script = document.createElement('script');
      script.textContent = got[2];
      document.body.appendChild(script);
    })
    .catch(function (e) {
      showProblem('The game could not be downloaded (' + String(e && e.message || e) + '). Check the connection and reload.');
    });
})();
