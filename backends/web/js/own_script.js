// The script tag that brought the bundle in, read while the bundle runs for the first time (the
// browser names it only then): its address, which the core's files are found beside, and the
// data attributes that set the bundle's options.
export const OWN_SCRIPT = document.currentScript;
export const SCRIPT_URL = OWN_SCRIPT && OWN_SCRIPT.src ? OWN_SCRIPT.src : document.baseURI;
