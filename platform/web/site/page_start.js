// Start keys from the address: reader.html#keys=2%20Down%20Down%20Enter
// opens the issue there. The keys go to the program as KWADRYNA_START, which
// takes key tokens only, at most 64, replayed at once and silent; anything
// else is said on the console and the program starts as usual. Read before
// page.js takes the fragment off the address.
'use strict';

const kwadrynaStart = (() => {
  const MOST_CHARACTERS = 1000;  // far more than 64 key names; the program checks the rest
  const keys = new URLSearchParams(location.hash.slice(1)).get('keys');
  const env = keys !== null && keys.length <= MOST_CHARACTERS ? {KWADRYNA_START: keys} : {};
  return {env};
})();
