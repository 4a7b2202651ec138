// The look of the element and of everything it shows inside its shadow root.
export const STYLE = `
:host { display: inline-block; position: relative; width: 348px; height: 303px;
  background: #ffffe1; color: #000;
  font: 12px "굴림", Gulim, "NanumGothic", "Liberation Sans", Arial, sans-serif; }
:host([hidden]) { display: none; }
* { box-sizing: border-box; }
.dolmira-form { position: absolute; left: 0; top: 0; overflow: hidden; }
.dolmira-panel { background: #ffffe1; }
canvas[part="board"] { position: absolute; left: 0; top: 0; display: block; outline: none;
  touch-action: none; }
canvas[part="board"]:focus-visible { outline: 2px solid #3b6fd8; outline-offset: -2px; }
.dolmira-widget { position: absolute; margin: 0; }
.dolmira-widget[hidden] { display: none !important; }
span.dolmira-widget { white-space: pre; line-height: 13px; overflow: hidden; }
input.dolmira-widget, select.dolmira-widget { font: inherit; padding: 1px 3px;
  border: 1px solid #7a7a7a; border-radius: 2px; background: #fff; color: #000; }
input.dolmira-widget[readonly] { background: #fbfbf4; border-color: #b9b49a; }
input[type="range"].dolmira-widget { padding: 0; border: 0; background: transparent;
  accent-color: #6b5a2a; height: 15px; }
button.dolmira-widget, .dolmira-extra { display: inline-flex; align-items: center;
  justify-content: center; gap: 4px; padding: 0; font: inherit; color: #000;
  background: linear-gradient(#fdfdfb, #e4e1d3); border: 1px solid #9c9680; border-radius: 2px;
  cursor: pointer; }
button.dolmira-widget:hover:not(:disabled), .dolmira-extra:hover { background: linear-gradient(#fff, #efeadb); }
button.dolmira-widget:active:not(:disabled), button.dolmira-widget[aria-pressed="true"] {
  background: linear-gradient(#d8d3bf, #eeeadb); border-color: #6f6950;
  box-shadow: inset 0 1px 2px rgba(0,0,0,.25); }
button.dolmira-widget:focus-visible, .dolmira-extra:focus-visible, .dolmira-menu button:focus-visible,
.dolmira-close:focus-visible { outline: 2px solid #3b6fd8; outline-offset: 0; }
button.dolmira-widget:disabled { opacity: .45; cursor: default; }
button canvas { image-rendering: pixelated; flex: none; }
.dolmira-bar-panel { background: linear-gradient(#f4f1e2, #e6e1cb); border-top: 1px solid #c9c2a3; }
.dolmira-live { position: absolute; width: 1px; height: 1px; overflow: hidden;
  clip-path: inset(50%); white-space: nowrap; }
.dolmira-comment { position: absolute; left: 0; right: 0; bottom: 0; overflow: auto;
  padding: 4px 8px; background: #fffdf0; border-top: 1px solid #c9c2a3; line-height: 1.45;
  white-space: pre-wrap; overflow-wrap: anywhere; }
.dolmira-comment[hidden] { display: none; }
.dolmira-comment:focus-visible { outline: 2px solid #3b6fd8; outline-offset: -2px; }
.dolmira-comment-name { font-weight: bold; }
.dolmira-menu { position: fixed; z-index: 2147483000; min-width: 190px; padding: 3px 0;
  background: #fdfdf8; border: 1px solid #8f8a73; box-shadow: 2px 3px 10px rgba(0,0,0,.28);
  font: 12px "굴림", Gulim, "NanumGothic", sans-serif; }
.dolmira-menu[hidden] { display: none; }
.dolmira-menu button { display: flex; align-items: center; gap: 8px; width: 100%;
  padding: 3px 14px 3px 6px; border: 0; background: none; font: inherit; text-align: left;
  white-space: pre; cursor: pointer; color: #000; }
.dolmira-menu button:hover, .dolmira-menu button:focus { background: #3b6fd8; color: #fff; }
.dolmira-menu button:hover canvas, .dolmira-menu button:focus canvas { filter: invert(1); }
.dolmira-menu hr { margin: 3px 2px; border: 0; border-top: 1px solid #d4cfb8; }
dialog { padding: 0; border: 1px solid #6f6950; border-radius: 4px; background: #f0efe6;
  box-shadow: 0 8px 28px rgba(0,0,0,.35); font: 12px "굴림", Gulim, "NanumGothic", sans-serif;
  color: #000; }
dialog::backdrop { background: rgba(30, 25, 10, .18); }
.dolmira-titlebar { display: flex; align-items: center; height: 24px; padding: 0 4px 0 8px;
  background: linear-gradient(#5a7fc4, #3a5ea8); color: #fff; font-weight: bold;
  user-select: none; }
.dolmira-title { flex: 1; overflow: hidden; white-space: nowrap; text-overflow: ellipsis; }
.dolmira-close { width: 20px; height: 18px; padding: 0; border: 1px solid rgba(255,255,255,.6);
  border-radius: 3px; background: rgba(255,255,255,.15); color: #fff; font: bold 12px sans-serif;
  cursor: pointer; }
.dolmira-close:hover { background: #d9473b; }
.dolmira-message-body { display: flex; gap: 12px; align-items: flex-start; padding: 16px 18px 8px;
  min-width: 260px; max-width: 420px; }
.dolmira-message-icon { flex: none; width: 28px; height: 28px; border-radius: 50%; color: #fff;
  display: flex; align-items: center; justify-content: center; font: bold 17px sans-serif; }
.dolmira-message-icon.information { background: #3a6fc8; }
.dolmira-message-icon.warning { background: #d9a21b; }
.dolmira-message-icon.error { background: #c8382c; }
.dolmira-message-text { white-space: pre-wrap; line-height: 1.45; padding-top: 5px; }
.dolmira-message-buttons { display: flex; justify-content: flex-end; padding: 6px 12px 12px; }
.dolmira-message-buttons button { min-width: 72px; height: 24px; font: inherit; }
.dolmira-window { position: fixed; z-index: 2147482000; background: #f0efe6;
  border: 1px solid #6f6950; border-radius: 4px; box-shadow: 0 8px 28px rgba(0,0,0,.35);
  overflow: hidden; outline: none; }
.dolmira-window:focus-visible { border-color: #3b6fd8; }
.dolmira-window .dolmira-form, .dolmira-dialog .dolmira-form { position: relative; }
.dolmira-window .dolmira-panel-bar { background: linear-gradient(#f7f5ea, #e2ddc6);
  border-bottom: 1px solid #c9c2a3; }
`;
