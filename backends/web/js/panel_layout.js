// The panel's layouts. Wide, the design's: the bar along the bottom, the board above it, the
// info panel beside the drawn board. Compact, for an element too narrow to show the info panel
// beside the whole board: the board fills the width, the bar below it, the info panel folded
// under a disclosure below the bar, and the element as high as all of that. The bar's targets
// are large (30 x 30 CSS pixels) in the compact layout and wherever the page asks for them.
import { ownText } from './texts.js';

const BAR_HEIGHT = 17; // the core's bar
const LARGE_BAR_HEIGHT = 36;
const INFO_WIDTH = 200;

export class PanelLayout {
  #host;
  #fold;
  #root = null;
  #info = null;
  #compact = false;
  #large = false;
  #wideHeight = 0;

  // The layout's own rules go into `shadow`.
  constructor(shadow) {
    this.#host = document.createElement('style');
    shadow.append(this.#host);
    this.#fold = document.createElement('details');
    this.#fold.className = 'dolmira-fold';
    this.#fold.setAttribute('part', 'info-fold');
    this.#fold.hidden = true;
    this.#fold.append(document.createElement('summary'));
  }

  get compact() { return this.#compact; }

  // The panel's root element and its info panel, once the panel is built.
  attach(root, info) {
    this.#root = root;
    this.#info = info;
    this.#compact = false;
    this.#large = false;
    root.append(this.#fold);
  }

  // Forgets the panel, once the viewer is gone.
  detach() {
    this.#set(false, false, false);
    this.#fold.remove();
    this.#root = null;
    this.#info = null;
  }

  // The panel's size for the core, in CSS pixels, for an element `width` x `height` whose info
  // panel is shown or not (`infoShown`) and whose page asks for large targets or not (`large`).
  fit(width, height, infoShown, large, korean) {
    // The element's own height counts while it is wide; compact, it follows the layout.
    if (!this.#compact) this.#wideHeight = height;
    const side = Math.min(width, this.#wideHeight - BAR_HEIGHT);
    const compact = Boolean(this.#root && infoShown && width < side + INFO_WIDTH);
    this.#set(compact, large || compact, korean);
    if (compact) return [width, width + BAR_HEIGHT];
    return [width, this.#large ? height - (LARGE_BAR_HEIGHT - BAR_HEIGHT) : height];
  }

  #set(compact, large, korean) {
    this.#fold.querySelector('summary').textContent = ownText('info', korean);
    if (compact === this.#compact && large === this.#large) return;
    this.#compact = compact;
    this.#large = large;
    if (!this.#root) return;
    this.#root.classList.toggle('dolmira-compact', compact);
    this.#root.classList.toggle('dolmira-large', large);
    this.#host.textContent = compact
      ? ':host { height: auto !important; aspect-ratio: auto !important; }'
      : '';
    this.#fold.hidden = !compact;
    if (compact) {
      this.#fold.append(this.#info);
    } else {
      this.#fold.before(this.#info);
    }
  }
}
