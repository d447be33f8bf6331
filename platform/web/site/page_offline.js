// The site's service worker (sw.js) keeps its files, so that after one
// visit every page opens without network. A program's page asks for it once
// the program has loaded, when the page is idle, so that the worker's
// downloads do not slow the first picture.
'use strict';

const kwadrynaOffline = (() => {
  function register() {
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn('kwadryna: the pages will not open offline: ' + error.message);
    });
  }

  function keepSite() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    if ('requestIdleCallback' in window) requestIdleCallback(register, {timeout: 2000});
    else setTimeout(register, 0);
  }

  if (document.body.dataset.program === undefined) window.addEventListener('load', keepSite);
  return {keepSite};
})();
