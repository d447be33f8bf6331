// The site's service worker (sw.js) keeps its files, so that after one
// visit every page opens without network.
'use strict';

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').catch((error) => {
    console.warn('kwadryna: the pages will not open offline: ' + error.message);
  });
}
