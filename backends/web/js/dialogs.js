// Modal forms of the core (go-to, stone edit) and message boxes, as <dialog> elements.
import { localText, ownText } from './texts.js';
import { FormView } from './widgets.js';

// The heading of a dialog or window: its title, and a button that closes it.
export function titleBar(text, onClose, korean) {
  const bar = document.createElement('div');
  bar.className = 'dolmira-titlebar';
  const title = document.createElement('h2');
  title.className = 'dolmira-title';
  title.textContent = text;
  const close = document.createElement('button');
  close.type = 'button';
  close.className = 'dolmira-close';
  close.textContent = '×';
  close.setAttribute('aria-label', ownText('close', korean));
  close.addEventListener('click', onClose);
  bar.append(title, close);
  return { bar, title };
}

// A modal form: Enter and Esc go to the core as keys of the focused widget, which answers
// them as the form's default and cancel buttons do.
export class DialogView {
  constructor(description, act, root, korean) {
    this.form = new FormView(description, act, korean);
    this.korean = korean;
    this.dialog = document.createElement('dialog');
    this.dialog.className = 'dolmira-dialog';
    this.dialog.dataset.form = description.name;
    const text = localText(description.text, korean());
    this.dialog.setAttribute('aria-label', text);
    const { bar, title } = titleBar(text, () => act('', 'key', 27), korean());
    this.title = title;
    // The form's designed size counts the frame and title of a window of the system, which the
    // dialog draws in its own way: the form ends below its lowest widget.
    const bottom = Math.max(0, ...description.children.map((child) => child.top + child.height));
    if (bottom > 0) this.form.root.style.height = `${bottom + 10}px`;
    this.dialog.append(bar, this.form.root);
    const keyOf = { Enter: 13, Escape: 27 };
    this.dialog.addEventListener('keydown', (event) => {
      const key = keyOf[event.key];
      if (!key) return;
      if (event.key === 'Enter' && event.target.tagName === 'BUTTON') return;
      event.preventDefault();
      const focused = event.target.closest && event.target.closest('[data-name]');
      act(focused ? focused.dataset.name : '', 'key', key);
    });
    // Esc is handled above; the browser's own cancel would close the dialog behind the core.
    this.dialog.addEventListener('cancel', (event) => event.preventDefault());
    root.append(this.dialog);
    this.dialog.showModal();
    const first = this.form.root.querySelector('input:not([readonly]), button');
    if (first) {
      first.focus();
      if (first.select) first.select();
    }
  }

  update(state) {
    if (state.name) {
      this.form.update(state);
    } else {
      this.title.textContent = localText(state.text, this.korean());
    }
  }

  contains(element) { return this.dialog.contains(element); }

  remove() {
    if (this.dialog.open) this.dialog.close();
    this.dialog.remove();
  }
}

const MESSAGE_ICONS = { information: 'i', warning: '!', error: '×' };

// A message box with an OK button, in the page's language (`korean`); several wait their turn.
// Closed, it gives the focus back to `returnTo`.
export function showMessageBox(root, message, caption, korean, returnTo) {
  const dialog = document.createElement('dialog');
  dialog.className = 'dolmira-message';
  dialog.setAttribute('role', message.kind === 'information' ? 'dialog' : 'alertdialog');
  const { bar } = titleBar(caption, () => dialog.close(), korean);
  const body = document.createElement('div');
  body.className = 'dolmira-message-body';
  const icon = document.createElement('div');
  icon.className = `dolmira-message-icon ${message.kind}`;
  icon.textContent = MESSAGE_ICONS[message.kind] || 'i';
  icon.setAttribute('aria-hidden', 'true');
  const text = document.createElement('div');
  text.className = 'dolmira-message-text';
  text.textContent = localText(message.text, korean);
  body.append(icon, text);
  const buttons = document.createElement('div');
  buttons.className = 'dolmira-message-buttons';
  const ok = document.createElement('button');
  ok.type = 'button';
  ok.textContent = ownText('ok', korean);
  ok.addEventListener('click', () => dialog.close());
  buttons.append(ok);
  dialog.append(bar, body, buttons);
  dialog.setAttribute('aria-label', text.textContent);
  dialog.addEventListener('close', () => {
    dialog.remove();
    if (returnTo && returnTo.isConnected) returnTo.focus({ preventScroll: true });
  });
  root.append(dialog);
  dialog.showModal();
  ok.focus();
  return dialog;
}
