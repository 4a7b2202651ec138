// The comment area below the panel: the name and the comment of the node shown of a record's
// game tree, as text. It is shown only for a tree that holds a comment somewhere; the element
// then grows by the area's height (taken from its width), so that the panel keeps its size.
// Screen readers hear the area politely, whenever its text changes.

// The area's height for an element `width` pixels wide.
const heightFor = (width) => Math.min(160, Math.max(48, Math.round(width / 4)));

export class CommentArea {
  #root;
  #name;
  #text;
  #room;
  #height = heightFor(348);
  #shown = false;
  #korean;

  // The area goes right after `place` (in the shadow root), with a style of its own that makes
  // room for it; `korean()` tells whether the page reads Korean.
  constructor(place, korean) {
    this.#korean = korean;
    this.#room = document.createElement('style');
    this.#root = document.createElement('div');
    this.#root.className = 'dolmira-comment';
    this.#root.setAttribute('part', 'comment');
    this.#root.setAttribute('role', 'region');
    this.#root.setAttribute('aria-live', 'polite');
    // A long comment scrolls: the keyboard reaches it as well.
    this.#root.tabIndex = 0;
    this.#root.hidden = true;
    this.#name = document.createElement('div');
    this.#name.className = 'dolmira-comment-name';
    this.#text = document.createElement('div');
    this.#text.className = 'dolmira-comment-text';
    this.#root.append(this.#name, this.#text);
    place.after(this.#room, this.#root);
  }

  // Pixels the area adds below the panel: 0 while it is hidden.
  get room() { return this.#shown ? this.#height : 0; }

  // Takes the area's height from the element's width.
  fit(width) {
    const height = heightFor(width);
    if (height === this.#height) return;
    this.#height = height;
    this.#layOut();
  }

  // Shows `node` (the node state of the viewer's flush): its name and comment, the area hidden
  // for a record without a tree or without comments. A text is written only when it changed,
  // so that the same comment is not announced again.
  show(node) {
    const shown = Boolean(node.tree && node.commented);
    if (this.#name.textContent !== node.name) this.#name.textContent = node.name;
    this.#name.hidden = !node.name;
    if (this.#text.textContent !== node.comment) this.#text.textContent = node.comment;
    if (shown === this.#shown) return;
    this.#shown = shown;
    if (shown) this.#root.setAttribute('aria-label', this.#korean() ? '해설' : 'Comment');
    this.#layOut();
  }

  #layOut() {
    this.#root.hidden = !this.#shown;
    this.#root.style.height = `${this.#height}px`;
    // The panel fills the element's content box; the area takes padding below it, whatever box
    // the page sizes elements by.
    this.#room.textContent = this.#shown
      ? `:host { box-sizing: content-box !important; padding-bottom: ${this.#height}px !important; }`
      : '';
  }
}
