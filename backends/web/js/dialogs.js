// Modal forms of the core (go-to, stone edit) and message boxes, as <dialog> elements.
import { FormView } from './widgets.js';

export function titleBar(text, onClose) {
  const bar = document.createElement('div');
  bar.className = 'dolmira-titlebar';
  const title = document.createElement('span');
  title.className = 'dolmira-title';
  title.textContent = text;
  const close = document.createElement('button');
  close.type = 'button';
  close.className = 'dolmira-close';
  close.textContent = '×';
  close.setAttribute('aria-label', '닫기');
  close.addEventListener('click', onClose);
  bar.append(title, close);
  return { bar, title };
}

// A modal form: Enter and Esc go to the core as keys of the focused widget, which answers
// them as the form's default and cancel buttons do.
export class DialogView {
  constructor(description, act, root) {
    this.form = new FormView(description, act);
    this.dialog = document.createElement('dialog');
    this.dialog.className = 'dolmira-dialog';
    this.dialog.dataset.form = description.name;
    this.dialog.setAttribute('aria-label', description.text);
    const { bar, title } = titleBar(description.text, () => act('', 'key', 27));
    this.title = title;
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
      this.title.textContent = state.text;
    }
  }

  remove() {
    if (this.dialog.open) this.dialog.close();
    this.dialog.remove();
  }
}

const MESSAGE_ICONS = { information: 'i', warning: '!', error: '×' };

// A message box with an OK button; several wait their turn.
export function showMessageBox(root, message, caption) {
  const dialog = document.createElement('dialog');
  dialog.className = 'dolmira-message';
  dialog.setAttribute('role', message.kind === 'information' ? 'dialog' : 'alertdialog');
  const { bar } = titleBar(caption, () => dialog.close());
  const body = document.createElement('div');
  body.className = 'dolmira-message-body';
  const icon = document.createElement('div');
  icon.className = `dolmira-message-icon ${message.kind}`;
  icon.textContent = MESSAGE_ICONS[message.kind] || 'i';
  icon.setAttribute('aria-hidden', 'true');
  const text = document.createElement('div');
  text.className = 'dolmira-message-text';
  text.textContent = message.text;
  body.append(icon, text);
  const buttons = document.createElement('div');
  buttons.className = 'dolmira-message-buttons';
  const ok = document.createElement('button');
  ok.type = 'button';
  ok.textContent = '확인';
  ok.addEventListener('click', () => dialog.close());
  buttons.append(ok);
  dialog.append(bar, body, buttons);
  dialog.setAttribute('aria-label', message.text);
  dialog.addEventListener('close', () => dialog.remove());
  root.append(dialog);
  dialog.showModal();
  ok.focus();
  return dialog;
}
