/// <reference types="dolmira-web" />
// A page's script that uses <dolmira-viewer> through the package's types. It must type-check,
// and each line after a @ts-expect-error is a misuse the types must refuse (were one accepted,
// the check fails as well).

const viewer = document.createElement('dolmira-viewer');
document.body.append(viewer);
viewer.DATA = 'P1=B,Q16;P2=W,D4;';
viewer.INFO = `${viewer.INFO};`;
viewer.OPTIONS = 'ShowOrderNo=1;';
viewer.OrderNo = 12;
viewer.MarkNo = 3;
const html: string = viewer.ObjectHTML;

viewer.addEventListener('OnClickStone', function onClick(event) {
  const point: [number, number] = [event.posX, event.detail.posY];
  const stone: string = event.stoneType + event.stoneChar;
  const dispid: 8 = event.dispid;
  const self: DolmiraViewer = this;
  console.log(point, stone, dispid, self.DATA);
});
viewer.addEventListener('OnKeyPress', (event) => {
  if (event.Key === 39) event.Key = 37;
  if (event.detail.Key === 36) event.detail.Key = 0;
});
viewer.addEventListener('OnActivate', (event) => console.log(event.dispid, event.bubbles));
viewer.addEventListener('dolmira-ready', (event) => console.log(event.type));
viewer.addEventListener('nodechange', (event) => {
  const first: DolmiraVariation | undefined = event.variations[0];
  const said: string = event.comment + event.detail.moveNumber;
  if (first && first.color !== '') console.log(said, first.x, first.y, first.name);
});
const comment: string = viewer.comment;
const passes = viewer.variations.filter((variation) => variation.x === 0).length;
viewer.selectVariation(passes);
viewer.addEventListener('error', (event) => console.log(event.message));
viewer.addEventListener('click', (event) => console.log(event.clientX));

async function showGame(name: string): Promise<number> {
  const ready: DolmiraViewer = await viewer.ready;
  await ready.LoadFile(name);
  const found = document.querySelector('dolmira-viewer');
  if (found) found.OrderNo = 1;
  return customElements.get('dolmira-viewer')?.coreMemoryBytes ?? 0;
}
showGame('games/final.sgf').then((bytes) => console.log(html, bytes));

// @ts-expect-error ObjectHTML is read-only
viewer.ObjectHTML = '<object></object>';
// @ts-expect-error OrderNo takes a number
viewer.OrderNo = 'twelve';
// @ts-expect-error OrderNo is write-only: it reads as undefined
const move: number = viewer.OrderNo;
// @ts-expect-error DATA is a string
viewer.DATA = 5;
// @ts-expect-error LoadFile takes a file name
viewer.LoadFile();
// @ts-expect-error LoadFile's promise holds nothing to read
viewer.LoadFile('a.sgf').then((value) => value.length);
// @ts-expect-error a click on a stone says where, it cannot be moved
viewer.addEventListener('OnClickStone', (event) => { event.posX = 1; });
// @ts-expect-error OnClickStone carries no key
viewer.addEventListener('OnClickStone', (event) => console.log(event.Key));
// @ts-expect-error a key is a number
viewer.addEventListener('OnKeyPress', (event) => { event.Key = 'Left'; });
// @ts-expect-error the comment is the record's
viewer.comment = 'mine';
// @ts-expect-error a variation is chosen by its index
viewer.selectVariation('B');
// @ts-expect-error a variation's colour is a word
viewer.addEventListener('nodechange', (event) => event.variations[0].color === 1);
// @ts-expect-error ready holds the element
viewer.ready.then((element) => element.toFixed());
console.log(move, comment);
