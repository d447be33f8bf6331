// What the page says where the picture will be: that the program is loading
// and how much of it has come, or, when it cannot run, what happened and
// what to do, in one sentence the console gets too, in the page's language.
// It also loads the program's code itself, to count its bytes and to say
// when it fails.
import {inPageLanguage} from './page_language.js';

const line = document.getElementById('status');
const wasmFile = document.body.dataset.wasm;
const wasmBytes = Number(document.body.dataset.wasmBytes) || 0;
const diskBytes = Number(document.body.dataset.diskBytes) || 0;
const totalBytes = wasmBytes + diskBytes;
const received = {
  wasm: 0,
  disk: 0
};
// The smallest WebAssembly module: compiling it tells whether the page may.
const EMPTY_MODULE = new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]);
let failure = null;

function fail(sentence) {
  if (failure !== null) return;
  failure = sentence;
  console.error('kwadryna: ' + sentence);
  line.textContent = sentence;
  line.classList.add('failed');
  line.hidden = false;
}

const didNotLoad = (file) => inPageLanguage(
    `A file of the page (${file}) did not load: check the connection and reload the page.`,
    `Plik strony (${file}) nie wczytał się: sprawdź połączenie i wczytaj stronę ponownie.`);
const couldNotStart = (what) => inPageLanguage(
    `The program could not start (${what}): reload the page.`,
    `Program nie mógł się uruchomić (${what}): wczytaj stronę ponownie.`);

// What keeps the program from running before anything is loaded.
function obstacle() {
  if (location.protocol === 'file:')
    return inPageLanguage(
        'Opened from a file, the page cannot load its program: serve the site\'s folder ' +
            'with a web server (see the README) and open it from there.',
        'Otwarta z pliku strona nie wczyta swojego programu: udostępnij folder witryny ' +
            'serwerem WWW (zob. README) i otwórz ją stamtąd.');
  if (typeof WebAssembly !== 'object')
    return inPageLanguage(
        'This browser cannot run WebAssembly: open the page in a current browser.',
        'Ta przeglądarka nie uruchamia WebAssembly: otwórz stronę w aktualnej przeglądarce.');
  try {
    new WebAssembly.Module(EMPTY_MODULE);
  } catch (error) {
    return inPageLanguage(
        'The site\'s Content-Security-Policy forbids WebAssembly: its host must allow it ' +
            'with script-src \'wasm-unsafe-eval\'.',
        'Content-Security-Policy witryny zabrania WebAssembly: jej serwer musi na nie ' +
            'zezwolić przez script-src \'wasm-unsafe-eval\'.');
  }
  return null;
}

function showProgress() {
  if (failure !== null) return;
  const kib = (bytes) => Math.round(bytes / 1024);
  const done = received.wasm + received.disk;
  line.textContent = totalBytes > 0 ?
      inPageLanguage(
          `Loading the program: ${kib(done)} of ${kib(totalBytes)} KiB…`,
          `Wczytywanie programu: ${kib(done)} z ${kib(totalBytes)} KiB…`) :
      inPageLanguage(`Loading the program: ${kib(done)} KiB…`, `Wczytywanie programu: ${kib(done)} KiB…`);
}

// The program's code, streamed and counted as it comes.
async function instantiate(imports, receive) {
  if (failure !== null) return;
  let response;
  try {
    response = await fetch(wasmFile);
  } catch (error) {
    return fail(didNotLoad(wasmFile));
  }
  if (!response.ok || response.body === null) return fail(didNotLoad(wasmFile));
  const counted = response.body.pipeThrough(new TransformStream({
    transform(chunk, out) {
      received.wasm += chunk.length;
      showProgress();
      out.enqueue(chunk);
    },
  }));
  try {
    const made = await WebAssembly.instantiateStreaming(
        new Response(counted, {headers: {'Content-Type': 'application/wasm'}}), imports);
    receive(made.instance, made.module);
  } catch (error) {
    fail(couldNotStart(error.message));
  }
}

// The disk's package reports its progress as "… (loaded/total)", in bytes
// as they travel (compressed, perhaps): as a share of the package.
function setStatus(text) {
  const counts = /\((\d+)\/(\d+)\)/.exec(text);
  if (counts === null || Number(counts[2]) === 0) return;
  received.disk = diskBytes * Math.min(1, Number(counts[1]) / Number(counts[2]));
  showProgress();
}

// A script that did not load, or an error thrown outside the program's run
// (the disk's package throws when its file does not come).
function onError(event) {
  const target = event.target;
  if (target instanceof HTMLScriptElement || target instanceof HTMLLinkElement) {
    const address = target.src || target.href;
    return fail(didNotLoad(address.slice(address.lastIndexOf('/') + 1)));
  }
  if (!(event instanceof ErrorEvent)) return;
  const network = /NetworkError for: (\S+)| : (\S+)$/.exec(event.message);
  if (network !== null) {
    const address = network[1] || network[2];
    return fail(didNotLoad(address.slice(address.lastIndexOf('/') + 1)));
  }
  fail(inPageLanguage(
      `The page met an error (${event.message}): reload the page.`,
      `Strona napotkała błąd (${event.message}): wczytaj stronę ponownie.`));
}
window.addEventListener('error', onError, true);

const found = obstacle();
if (found !== null)
  fail(found);
else
  showProgress();

export const status = {
  // The program runs: the picture takes the line's place.
  ready() {
    if (failure === null) line.hidden = true;
  },
  // Emscripten's hooks for the program's module.
  moduleHooks: {
    instantiateWasm(imports, receive) {
      instantiate(imports, receive);
      return {};
    },
    setStatus,
    onAbort(what) { fail(couldNotStart(what));},
  },
};
