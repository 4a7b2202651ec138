// The core's file dialog: the browser's file chooser, whose file (or none, when the user
// cancels) goes to the viewer by name and bytes.
export function chooseFile(root, port) {
  const input = document.createElement('input');
  input.type = 'file';
  input.hidden = true;
  const done = async () => {
    input.remove();
    const file = input.files && input.files[0];
    if (!file) {
      port.run((viewer) => viewer.fileChosen(null, null));
      return;
    }
    if (!port.viewer()) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    port.run((viewer) => viewer.fileChosen(file.name, bytes));
  };
  input.addEventListener('change', done, { once: true });
  input.addEventListener('cancel', done, { once: true });
  root.append(input);
  input.click();
}
