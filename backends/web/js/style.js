// The look of the element and of everything it shows inside its shadow root.
export const STYLE = `
:host { display: inline-block; position: relative; width: 348px; height: 303px; max-width: 100%;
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
input[type="range"].dolmira-widget { -webkit-appearance: none; appearance: none; padding: 0 3px;
  border: 0; background: transparent; max-height: 15px; cursor: pointer; }
input[type="range"].dolmira-widget::-webkit-slider-runnable-track { height: 4px; border-radius: 2px;
  background: #b9b08f; }
input[type="range"].dolmira-widget::-webkit-slider-thumb { -webkit-appearance: none; width: 9px;
  height: 9px; margin-top: -2.5px; border-radius: 50%; background: #6b5a2a; border: 1px solid #fff; }
input[type="range"].dolmira-widget:focus-visible { outline: 2px solid #3b6fd8; outline-offset: -1px; }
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
button svg.dolmira-picture { width: 11px; height: 11px; flex: none; }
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
dialog { padding: 0 0 6px; border: 1px solid rgba(40, 32, 16, .22); border-radius: 10px;
  background: #fbfaf6; box-shadow: 0 12px 40px rgba(0,0,0,.28);
  font: 12px "굴림", Gulim, "NanumGothic", sans-serif; color: #000; }
dialog::backdrop { background: rgba(30, 25, 10, .25); }
.dolmira-titlebar { display: flex; align-items: center; gap: 8px; padding: 8px 8px 4px 14px;
  color: #1f1a12; user-select: none; }
.dolmira-title { flex: 1; margin: 0; overflow: hidden; white-space: nowrap; text-overflow: ellipsis;
  font: 600 14px/1.3 system-ui, "Liberation Sans", "NanumGothic", sans-serif; }
.dolmira-close { flex: none; width: 28px; height: 28px; padding: 0; border: 0; border-radius: 6px;
  background: transparent; color: #4a4336; font: 20px/1 system-ui, sans-serif; cursor: pointer; }
.dolmira-close:hover { background: rgba(40, 32, 16, .1); }
.dolmira-message-body { display: flex; gap: 12px; align-items: flex-start; padding: 16px 18px 8px;
  min-width: 260px; max-width: 420px; }
.dolmira-message-icon { flex: none; width: 28px; height: 28px; border-radius: 50%; color: #fff;
  display: flex; align-items: center; justify-content: center; font: bold 17px sans-serif; }
.dolmira-message-icon.information { background: #3a6fc8; }
.dolmira-message-icon.warning { background: #d9a21b; }
.dolmira-message-icon.error { background: #c8382c; }
.dolmira-message-text { white-space: pre-wrap; line-height: 1.45; padding-top: 5px; }
.dolmira-message-buttons { display: flex; justify-content: flex-end; padding: 6px 12px 12px; }
.dolmira-message-buttons button { min-width: 72px; height: 28px; font: inherit; border-radius: 6px;
  border: 1px solid #9c9680; background: linear-gradient(#fdfdfb, #e4e1d3); cursor: pointer; }
.dolmira-window { position: fixed; z-index: 2147482000; background: #fbfaf6;
  border: 1px solid rgba(40, 32, 16, .22); border-radius: 10px; box-shadow: 0 12px 40px rgba(0,0,0,.28);
  overflow: hidden; outline: none; }
.dolmira-window:focus-visible { border-color: #3b6fd8; }
.dolmira-window .dolmira-titlebar { cursor: move; }
.dolmira-window .dolmira-form, .dolmira-dialog .dolmira-form { position: relative; }
.dolmira-window { max-width: 100vw; }
.dolmira-window .dolmira-form { max-width: 100%; }
.dolmira-window canvas[part="board"] { position: relative; max-width: calc(100% - 8px);
  height: auto !important; }
.dolmira-dialog .dolmira-form { margin: 0 6px; }
.dolmira-window .dolmira-panel-bar { background: #f1eee2; border-top: 1px solid #e0dac4;
  border-bottom: 1px solid #e0dac4; }
.dolmira-window select.dolmira-widget { padding: 1px 0 1px 2px; }
.dolmira-large .dolmira-bar-panel { display: flex; align-items: center; gap: 2px; padding: 0 4px;
  height: 36px !important; }
.dolmira-large .dolmira-bar-panel > .dolmira-widget { position: static !important; flex: none;
  width: 30px !important; height: 30px !important; }
.dolmira-large .dolmira-bar-panel > input[type="range"] { flex: 1 1 40px; min-width: 40px; max-width: 96px;
  width: auto !important; max-height: none; }
.dolmira-large .dolmira-bar-panel canvas { width: 14px !important; height: 14px !important; }
.dolmira-large .dolmira-bar-panel svg.dolmira-picture { width: 16px; height: 16px; }
.dolmira-compact.dolmira-form { position: relative; display: flex; flex-direction: column;
  width: 100% !important; height: auto !important; }
.dolmira-compact > canvas[part="board"] { position: relative; flex: none; }
.dolmira-compact > .dolmira-bar-panel { position: relative !important; left: auto !important;
  top: auto !important; width: auto !important; height: auto !important; min-height: 36px;
  flex-wrap: wrap; }
.dolmira-fold { border-top: 1px solid #c9c2a3; }
.dolmira-fold[hidden] { display: none; }
.dolmira-fold > summary { display: flex; align-items: center; min-height: 32px; padding: 0 10px;
  cursor: pointer; font-weight: bold; }
.dolmira-fold > summary:focus-visible { outline: 2px solid #3b6fd8; outline-offset: -2px; }
.dolmira-fold > .dolmira-widget { position: relative !important; left: auto !important;
  top: auto !important; height: 356px !important; margin: 0 auto 6px; }
`;
