// The site's service worker (sw.js) keeps its files, so that after one
// visit every page opens without network. A program's page asks for it once
// the program has loaded, when the page is idle, so that the worker's
// downloads do not slow the first picture; the index page once it has
// loaded (site.js). The worker is told what the page used before it
// answered for it, and asked for the rest of the site, unless the
// connection asks to save data.
function used() {
  return performance.getEntriesByType('navigation')
      .concat(performance.getEntriesByType('resource'))
      .map((entry) => entry.name);
}

function register() {
  navigator.serviceWorker.register('sw.js').catch((error) => {
    console.warn('kwadryna: the pages will not open offline: ' + error.message);
  });
  navigator.serviceWorker.ready.then((registration) => {
    const saveData = 'connection' in navigator && navigator.connection.saveData === true;
    registration.active.postMessage({used: used(), rest: !saveData});
  });
}

export function keepSite() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  if ('requestIdleCallback' in window)
    requestIdleCallback(register, {timeout: 2000});
  else
    setTimeout(register, 0);
}
