// The page's copy of a form's widgets. Every text is set as text, never as markup, in the page's
// language.
import { boxName, localText, ownText } from './texts.js';

export const CSS_CURSORS = { pointer: 'pointer', wait: 'wait', default: 'default' };

export function pictureCanvas(picture, scale = 1) {
  const canvas = document.createElement('canvas');
  canvas.width = picture.width;
  canvas.height = picture.height;
  canvas.style.width = `${picture.width * scale}px`;
  canvas.style.height = `${picture.height * scale}px`;
  canvas.setAttribute('aria-hidden', 'true');
  canvas.getContext('2d').putImageData(
    new ImageData(new Uint8ClampedArray(picture.rgba), picture.width, picture.height), 0, 0);
  return canvas;
}

// The widgets of one form: built from its description, updated from changed states, and
// reporting the user's work to `act(name, verb, argument)`; `korean()` tells whether the page
// reads Korean.
export class FormView {
  constructor(description, act, korean) {
    this.id = description.id;
    this.formName = description.name;
    this.act = act;
    this.korean = korean;
    this.elements = new Map();
    this.root = document.createElement('div');
    this.root.className = 'dolmira-form';
    this.root.style.width = `${description.width}px`;
    this.root.style.height = `${description.height}px`;
    this.menu = null;
    for (const child of description.children) this.build(child, this.root);
  }

  build(d, parent) {
    if (d.kind === 'action') return;
    if (d.kind === 'menu') {
      this.menu = d;
      return;
    }
    const element = this.create(d);
    element.classList.add('dolmira-widget');
    element.dataset.name = d.name;
    this.elements.set(d.name, { element, kind: d.kind, description: d });
    this.apply(element, d);
    parent.append(element);
    for (const child of d.children || []) this.build(child, element);
  }

  create(d) {
    const act = (verb, argument) => this.act(d.name, verb, argument);
    switch (d.kind) {
      case 'label': return document.createElement('span');
      case 'textbox': {
        const input = document.createElement('input');
        input.type = 'text';
        input.addEventListener('change', () => act('type', input.value));
        return input;
      }
      case 'spin': {
        const input = document.createElement('input');
        input.type = 'number';
        input.addEventListener('input', () => act('type', input.value));
        input.addEventListener('keydown', (event) => {
          if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
            event.preventDefault();
            act(event.key === 'ArrowUp' ? 'stepUp' : 'stepDown');
          }
        });
        return input;
      }
      case 'button': {
        const button = document.createElement('button');
        button.type = 'button';
        if (d.action) button.dataset.action = d.action;
        if (d.picture) button.append(pictureCanvas(d.picture));
        const caption = document.createElement('span');
        caption.className = 'dolmira-caption';
        button.append(caption);
        button.addEventListener('click', () => act('click'));
        return button;
      }
      case 'trackbar': {
        const input = document.createElement('input');
        input.type = 'range';
        input.step = '1';
        input.addEventListener('input', () => act('position', Number(input.value)));
        return input;
      }
      case 'combo': {
        if (!d.allowTyping) {
          const select = document.createElement('select');
          select.addEventListener('change', () => act('choose', select.selectedIndex - 1));
          return select;
        }
        const input = document.createElement('input');
        input.type = 'text';
        input.autocomplete = 'off';
        const list = document.createElement('datalist');
        list.id = `dolmira-list-${this.id}-${d.name}`;
        input.setAttribute('list', list.id);
        input.addEventListener('change', () => {
          const index = this.elements.get(d.name).description.items.indexOf(input.value);
          if (index >= 0) act('choose', index); else act('type', input.value);
        });
        input.addEventListener('keydown', (event) => {
          if (event.key === 'Enter') act('type', input.value);
        });
        this.root.append(list);
        return input;
      }
      default: return document.createElement('div');
    }
  }

  // The widget's text `text` in the page's language.
  text(d, text) {
    return localText(text, this.korean(), `${this.formName}/${d.name}`);
  }

  // Applies a description or a changed state to the widget's element.
  apply(element, d) {
    const entry = this.elements.get(d.name);
    if (entry) Object.assign(entry.description, d);
    element.style.left = `${d.left}px`;
    element.style.top = `${d.top}px`;
    element.style.width = `${d.width}px`;
    element.style.height = `${d.height}px`;
    element.hidden = !d.visible;
    const hint = this.text(d, d.hint);
    if (hint) element.title = hint; else element.removeAttribute('title');
    const korean = this.korean();
    switch (d.kind) {
      case 'label':
        element.textContent = this.text(d, d.text);
        break;
      case 'textbox':
        if (element.value !== d.text) element.value = d.text;
        element.readOnly = d.readOnly;
        element.disabled = !d.enabled;
        if (d.maxLength > 0) element.maxLength = d.maxLength;
        this.name(element, d, boxName(`${this.formName}/${d.name}`, korean) || hint);
        break;
      case 'spin':
        element.min = String(d.min);
        element.max = String(d.max);
        if (element.value !== d.text) element.value = d.text;
        element.disabled = !d.enabled;
        this.name(element, d, boxName(`${this.formName}/${d.name}`, korean) || hint);
        break;
      case 'button': {
        element.disabled = !d.enabled || !d.actionEnabled;
        const caption = element.querySelector('.dolmira-caption');
        const text = this.text(d, d.text);
        caption.textContent = d.picture ? text.trim() : text;
        caption.hidden = !caption.textContent || (d.picture && d.width < 40);
        this.name(element, d, hint || text.trim());
        if (d.toggle) element.setAttribute('aria-pressed', String(d.down));
        break;
      }
      case 'trackbar':
        element.min = String(d.min);
        element.max = String(d.max);
        element.value = String(d.position);
        element.disabled = !d.enabled;
        this.name(element, d, hint);
        break;
      case 'combo':
        this.fillCombo(element, d);
        break;
      default:
        break;
    }
  }

  // The accessible name of a widget: `name`, or the widget's own name where it has none.
  name(element, d, name) {
    element.setAttribute('aria-label', name || d.name);
  }

  fillCombo(element, d) {
    element.disabled = !d.enabled;
    this.name(element, d, this.text(d, d.hint));
    if (element.tagName === 'SELECT') {
      // The one list of this kind holds the speeds of automatic play: none chosen is "off".
      const none = new Option(ownText('autoPlayOff', this.korean()), '');
      none.hidden = true;
      element.replaceChildren(none, ...d.items.map((item) => new Option(item, item)));
      element.selectedIndex = d.itemIndex + 1;
      return;
    }
    const list = this.root.querySelector(`#${CSS.escape(element.getAttribute('list'))}`);
    if (list) list.replaceChildren(...d.items.map((item) => new Option(item, item)));
    if (element.value !== d.text) element.value = d.text;
  }

  update(state) {
    if (!state.name) return;
    const entry = this.elements.get(state.name);
    if (entry) this.apply(entry.element, state);
  }

  element(name) {
    const entry = this.elements.get(name);
    return entry ? entry.element : null;
  }
}
