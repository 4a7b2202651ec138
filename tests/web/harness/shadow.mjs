// Reading a viewer's shadow root as a user sees it.

// Every text the viewer shows: the text of its elements and the values of its boxes.
export function shownTexts(page, viewerSelector) {
  return page.evaluate((selector) => {
    const root = document.querySelector(selector).shadowRoot;
    const values = [...root.querySelectorAll('input, textarea, select')].map((box) => box.value);
    return [root.textContent, ...values].join('\n');
  }, viewerSelector);
}

// The open message boxes and dialogs of a viewer, with their texts.
export function openDialogs(page, viewerSelector) {
  return page.evaluate(
    (selector) =>
      [...document.querySelector(selector).shadowRoot.querySelectorAll('dialog[open]')].map(
        (dialog) => dialog.textContent,
      ),
    viewerSelector,
  );
}
