// Kartolist on the reader's own text file: chosen with the page's button or
// dropped on the picture, it is put into the program's folder under its own
// name (its base name, nothing of a path) and Kartolist starts again on it.
// The disk's own files are never replaced.
import {program} from './page_program.js';
import {view} from './page_view.js';

const MOST_BYTES = 8 * 1024 * 1024;
const MOST_NAME_CHARS = 64;
const note = document.getElementById('ended');
const title = document.title;
let opened = null;  // the name of the reader's file in the folder, the one Kartolist shows
let noteTimer = 0;

function tell(text) {
  note.textContent = text;
  note.hidden = false;
  clearTimeout(noteTimer);
  noteTimer = setTimeout(() => {
    if (program.running) note.hidden = true;
  }, 6000);
}

// The file's own name, its last part only, without control characters;
// null for a name that is no file's.
function safeName(name) {
  const base = [...name.split(/[/\\]/).pop()].filter((c) => c >= ' ' && c !== '\x7f').join('').trim();
  if (base === '' || base === '.' || base === '..') return null;
  return [...base].slice(-MOST_NAME_CHARS).join('');
}

async function open(file) {
  if (program.runs === 0) return tell('Kartolist is still loading');
  const name = safeName(file.name);
  if (name === null) return tell('that file has no name Kartolist can open');
  if (file.size > MOST_BYTES) return tell(`“${name}” is larger than 8 MB: Kartolist opens smaller files`);
  if (FS.analyzePath(name).exists && name !== opened)
    return tell(`“${name}” is a file of the disk: rename yours to open it`);
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch (error) {
    return tell(`“${name}” could not be read (${error.message || error})`);
  }
  // The file shown before is let go: the page keeps one file of the reader's.
  if (opened !== null && opened !== name) FS.unlink(opened);
  FS.writeFile(name, bytes);
  opened = name;
  document.title = `${name} — ${title}`;
  note.hidden = true;
  program.startAgain([name]);
  view.focus();
}

// The page's button and the picture take a file.
function takeFiles() {
  const button = document.getElementById('open-file');
  const input = document.getElementById('file');
  const stage = document.getElementById('stage');
  button.addEventListener('click', () => input.click());
  input.addEventListener('change', () => {
    if (input.files.length > 0) open(input.files[0]);
    input.value = '';
  });
  stage.addEventListener('dragover', (event) => {
    if (!event.dataTransfer.types.includes('Files')) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
  });
  stage.addEventListener('drop', (event) => {
    if (event.dataTransfer.files.length === 0) return;
    event.preventDefault();
    open(event.dataTransfer.files[0]);
  });
  // A file dropped beside the picture is not opened by the browser instead.
  window.addEventListener('dragover', (event) => event.preventDefault());
  window.addEventListener('drop', (event) => event.preventDefault());
}

if (document.body.dataset.program === 'Kartolist') takeFiles();
