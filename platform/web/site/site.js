// The index page's script: it asks for the service worker once the page
// has loaded (page_offline.js).
import {keepSite} from './page_offline.js';

window.addEventListener('load', keepSite);
