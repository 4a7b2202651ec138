// The control's events as DOM events: bubbling and composed, named as the control names them,
// with their arguments as fields of the event and of its detail, and their DISPID as `dispid`.
import { EVENTS } from '@generated/control_interface.js';

const EVENTS_BY_DISPID = new Map(EVENTS.map((event) => [event.dispId, event]));
export const ON_KEY_PRESS = EVENTS.find((event) => event.name === 'OnKeyPress').dispId;

// Dispatches the event `name` with `fields` on `target` and returns the fields as listeners
// left them: a listener may change a field on the event or on its detail alike.
export function fireEvent(target, name, fields) {
  const event = new CustomEvent(name, { detail: fields, bubbles: true, composed: true });
  for (const key of Object.keys(fields)) {
    Object.defineProperty(event, key, {
      get: () => fields[key],
      set: (v) => { fields[key] = v; },
      enumerable: true,
    });
  }
  target.dispatchEvent(event);
  return fields;
}

// An event the core raised: its DISPID and its arguments in the order of the control's table.
export function fireCoreEvent(target, { dispId, args }) {
  const entry = EVENTS_BY_DISPID.get(dispId);
  if (!entry) return;
  const fields = { dispid: dispId };
  entry.params.forEach((param, i) => { fields[param.name] = args[i]; });
  fireEvent(target, entry.name, fields);
}
