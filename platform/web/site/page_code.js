// The reader's access code. A value the program's command line cannot carry
// whole (a NUL would cut it there) is not used.
'use strict';

const kwadrynaCode = (() => {
  // The program's first parameter for a code: none for one it cannot carry.
  function args(code) {
    if (!code.includes('\0')) return [code];
    console.warn('kwadryna: an access code with a NUL character is not used');
    return [];
  }

  return {args};
})();
