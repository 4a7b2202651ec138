// The demo page's own script: the buttons, the event log and the ObjectHTML box of the scripted
// viewer, the options form of the options viewer, and the list of answers beside the problem.
'use strict';

(() => {
  const moveCount = 250; // the sample game's length

  // A record that src loads shows its first move (files with game facts) or its last; these
  // viewers start at a move of the middle game instead, once their record is in.
  for (const viewer of document.querySelectorAll('dolmira-viewer[data-show-move]')) {
    viewer.ready.then(() => {
      viewer.OrderNo = Number(viewer.dataset.showMove);
    });
  }
  const scripted = document.getElementById('scripted');
  const log = document.getElementById('event-log');
  const maxLogEntries = 12;

  function addLogEntry(text) {
    log.querySelector('.muted')?.remove();
    const entry = document.createElement('li');
    entry.textContent = text;
    log.prepend(entry);
    while (log.children.length > maxLogEntries) log.lastElementChild.remove();
  }

  // OrderNo can only be written: the page keeps the move it wrote last.
  let written = 50;
  function showMove(move) {
    written = Math.max(0, Math.min(moveCount, move));
    scripted.OrderNo = written;
    document.getElementById('order-no').value = written;
  }

  for (const button of document.querySelectorAll('[data-move]')) {
    button.addEventListener('click', () => {
      const step = button.dataset.move;
      if (step === 'first') showMove(1);
      else if (step === 'last') showMove(moveCount);
      else showMove(written + Number(step));
    });
  }
  document.getElementById('goto-form').addEventListener('submit', (event) => {
    event.preventDefault();
    showMove(Number(document.getElementById('order-no').value));
  });
  document.getElementById('mark-no').addEventListener('change', (event) => {
    scripted.MarkNo = Number(event.target.value);
  });
  scripted.ready.then(() => showMove(written));

  scripted.addEventListener('OnClickStone', (event) => {
    addLogEntry(
      `OnClickStone  posX ${event.posX}, posY ${event.posY}, ` +
        `stoneType "${event.stoneType}", stoneChar "${event.stoneChar}"`,
    );
  });
  scripted.addEventListener('OnKeyPress', (event) => addLogEntry(`OnKeyPress  Key ${event.Key}`));
  document.getElementById('clear-log').addEventListener('click', () => log.replaceChildren());

  const objectHtml = document.getElementById('object-html');
  document.getElementById('read-html').addEventListener('click', () => {
    objectHtml.value = scripted.ObjectHTML;
    written = moveCount;
    document.getElementById('order-no').value = written;
  });

  const optionsViewer = document.getElementById('options-viewer');
  const form = document.getElementById('options-form');
  const flag = (name) => (form.elements[name].checked ? '1' : '0');

  // "#rrggbb" as the control's colour value: blue, green, red from the high byte down.
  function colourValue(hex) {
    return '$' + hex.slice(5, 7) + hex.slice(3, 5) + hex.slice(1, 3);
  }

  function writeOptions() {
    const wood = form.elements.Wood.checked;
    form.elements.Color.disabled = wood;
    const options =
      `BoardSize=${form.elements.BoardSize.value};` +
      `BoardColor=${wood ? 'WoodColor' : colourValue(form.elements.Color.value).toUpperCase()};` +
      `ShowOrderNo=${flag('ShowOrderNo')};ShowRuller=${flag('ShowRuller')};` +
      `SoundEnabled=${flag('SoundEnabled')};`;
    optionsViewer.OPTIONS = options;
    document.getElementById('options-text').textContent = `viewer.OPTIONS = "${options}"`;
  }
  form.addEventListener('input', writeOptions);
  form.addEventListener('submit', (event) => event.preventDefault());
  optionsViewer.ready.then(writeOptions);

  // The answers: one button per variation of the node shown, named by the record (the letter of
  // its marker otherwise), and the way back to the question.
  const problem = document.getElementById('problem');
  const answers = document.getElementById('problem-answers');
  const letter = (index) => String.fromCharCode(65 + index);
  function listAnswers(variations) {
    answers.replaceChildren();
    if (variations.length === 0) {
      const end = document.createElement('li');
      end.className = 'muted';
      end.textContent = 'The line ends here.';
      answers.append(end);
    }
    variations.forEach((variation, index) => {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = `${letter(index)}  ${variation.name || `${variation.color} move`}`;
      button.addEventListener('click', () => problem.selectVariation(index));
      item.append(button);
      answers.append(item);
    });
  }
  problem.addEventListener('nodechange', (event) => listAnswers(event.variations));
  problem.ready.then(() => listAnswers(problem.variations));
  document.getElementById('problem-restart').addEventListener('click', () => {
    problem.OrderNo = 0;
  });
})();
