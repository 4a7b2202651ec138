// The user board windows: in-page windows with a heading to drag them by, a close button, the
// core's bar and their own board. They stay inside the viewport; Escape closes them.
import { BoardView } from './board_view.js';
import { titleBar } from './dialogs.js';
import { localText } from './texts.js';
import { FormView } from './widgets.js';

export class WindowView {
  constructor(description, act, root, offset, korean) {
    this.form = new FormView(description, act, korean);
    this.korean = korean;
    this.element = document.createElement('div');
    this.element.className = 'dolmira-window';
    this.element.dataset.window = 'user-board';
    this.element.tabIndex = -1;
    this.element.setAttribute('role', 'dialog');
    const text = localText(description.text, korean());
    this.element.setAttribute('aria-label', text);
    const { bar, title } = titleBar(text, () => act('', 'close'), korean());
    this.title = title;
    for (const panel of this.form.root.children) {
      if (panel.tagName === 'DIV') panel.classList.add('dolmira-panel-bar');
    }
    this.canvas = document.createElement('canvas');
    this.canvas.setAttribute('part', 'board');
    this.canvas.tabIndex = 0;
    this.canvas.setAttribute('role', 'img');
    const board = description.board;
    // The board lies in the flow below the bar, so that on a screen narrower than the window it
    // shrinks with it. The form's designed size counts a frame this window draws differently:
    // the client area ends below the board.
    this.canvas.style.left = `${board.left}px`;
    this.canvas.style.marginTop = `${board.top}px`;
    this.canvas.style.marginBottom = '4px';
    this.form.root.style.height = 'auto';
    this.form.root.prepend(this.canvas);
    this.view = new BoardView(this.canvas);
    this.element.append(bar, this.form.root);
    this.element.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        act('', 'close');
        return;
      }
      if (event.key !== 'Delete' || event.target.tagName === 'INPUT') return;
      event.preventDefault();
      act('', 'key', 46);
    });
    this.dragBy(bar);
    root.append(this.element);
    const width = description.width;
    const height = board.top + board.height + 4 + bar.offsetHeight;
    this.moveTo(Math.round((window.innerWidth - width) / 2) + offset,
      Math.round((window.innerHeight - height) / 2) + offset);
    this.element.focus({ preventScroll: true });
  }

  moveTo(left, top) {
    const box = this.element.getBoundingClientRect();
    const maxLeft = Math.max(0, window.innerWidth - box.width);
    const maxTop = Math.max(0, window.innerHeight - box.height);
    this.element.style.left = `${Math.min(Math.max(0, left), maxLeft)}px`;
    this.element.style.top = `${Math.min(Math.max(0, top), maxTop)}px`;
  }

  dragBy(bar) {
    bar.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 || event.target.closest('.dolmira-close')) return;
      event.preventDefault();
      const box = this.element.getBoundingClientRect();
      const dx = event.clientX - box.left;
      const dy = event.clientY - box.top;
      bar.setPointerCapture(event.pointerId);
      const move = (e) => this.moveTo(e.clientX - dx, e.clientY - dy);
      const end = () => {
        bar.removeEventListener('pointermove', move);
        bar.removeEventListener('pointerup', end);
        bar.removeEventListener('pointercancel', end);
      };
      bar.addEventListener('pointermove', move);
      bar.addEventListener('pointerup', end);
      bar.addEventListener('pointercancel', end);
      this.element.focus({ preventScroll: true });
    });
  }

  update(state) {
    if (state.name) {
      this.form.update(state);
    } else {
      this.title.textContent = localText(state.text, this.korean());
    }
  }

  // The try button is down while the window's board tries moves out (`trying`).
  showTrying(trying) {
    const button = this.form.element('BtnUserBoard');
    if (button) button.setAttribute('aria-pressed', String(trying));
  }

  contains(element) { return this.element.contains(element); }

  remove() { this.element.remove(); }
}
