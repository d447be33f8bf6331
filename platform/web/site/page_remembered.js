// The page's switches remembered in the browser. Storage may be refused (a
// private window, a policy): then a switch is kept for this visit only.

// The value kept under key, or null.
export function remembered(key) {
  try {
    return localStorage.getItem(key);
  } catch (error) {
    return null;
  }
}

export function remember(key, value) {
  try {
    localStorage.setItem(key, value);
  } catch (error) {
    // kept for this visit only
  }
}
