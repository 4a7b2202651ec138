// The element's texts in the page's language. The core writes its captions, hints, menu items,
// dialog texts and messages in Korean; a page in Korean shows them as they are, a page in any
// other language in English, taken from the tables below by the Korean text (trimmed) or, where
// one Korean text names two things, by the widget's name.

// The page's language at `element`: its own `lang`, the nearest one above it, the document's,
// then the browser's.
export function languageOf(element) {
  const scope = element.closest('[lang]');
  return (scope && scope.lang) || document.documentElement.lang || navigator.language || '';
}

export function isKorean(element) {
  return /^ko\b/i.test(languageOf(element));
}

const ENGLISH = new Map([
  // The panel's actions: menu items, bar hints.
  ['첫수로 이동', 'First move'],
  ['이전수로 이동', 'Previous move'],
  ['수순 자동진행', 'Play automatically'],
  ['자동 진행', 'Play automatically'],
  ['임의수로 이동', 'Go to move'],
  ['다음수로 이동', 'Next move'],
  ['끝수로 이동', 'Last move'],
  ['사용자 기보 놓아보기', 'Try moves on a board of your own'],
  ['기보파일 불러오기', 'Open a record file'],
  ['기보파일 붙여넣기', 'Paste a record'],
  // The info panel's captions.
  ['기수', 'No.'],
  ['기전명', 'Event'],
  ['단   계', 'Round'],
  ['흑  ●', 'Black'],
  ['백  ○', 'White'],
  ['잡은돌', 'Taken'],
  ['시간', 'Time'],
  ['현재수', 'Move'],
  ['총수', 'Total'],
  ['대국일자', 'Date'],
  ['대국장소', 'Place'],
  ['대국결과', 'Result'],
  // The user board window.
  ['사용자 기보', 'Your board'],
  ['놓아보기', 'Try'],
  ['맨끝수 삭제 (Del)', 'Delete the last move (Del)'],
  ['수순 이동', 'Move shown'],
  ['마지막수로 이동', 'Last move'],
  ['자동보기', 'Automatic play, seconds a move'],
  ['수순보기', 'Move numbers'],
  ['착수소리', 'Stone sound'],
  // The go-to and stone edit dialogs.
  ['수순이동', 'Go to move'],
  ['확인', 'OK'],
  ['취소', 'Cancel'],
  ['삭제', 'Delete'],
  ['바둑돌 수정', 'Edit the point'],
  ['● 흑돌 : 마우스 왼쪽 버튼', '● Black: left button'],
  ['○ 백돌 : 마우스 오른쪽 버튼', '○ White: right button'],
  ['숫자 / 문자', 'Number / letter'],
  ['도형', 'Shape'],
  // Message boxes.
  ['기보 화일이 아닙니다.', 'This is not a record file.'],
  ['아직 지원되지 않는 파일 형식입니다', 'Records of this format cannot be read yet.'],
]);

// Texts of one widget that differ from the translation of their Korean text.
const ENGLISH_BY_NAME = new Map([
  ['FrmGoToOrderNo/Label1', 'Move'],
]);

// Texts the core builds around a number.
const ENGLISH_PATTERNS = [
  [/^([\d.]+)초 자동보기$/, (seconds) => `Automatic play, ${seconds} s a move`],
];

// `text` (the core's Korean) for a page in Korean (`korean`) or any other language; `name`
// ("Form/Widget") picks a text of its own where one Korean text names two things. A text the
// tables do not know stays as it is.
export function localText(text, korean, name = '') {
  if (korean || !text) return text;
  const trimmed = text.trim();
  const own = name && ENGLISH_BY_NAME.get(name);
  if (own) return own;
  const english = ENGLISH.get(trimmed);
  if (english) return english;
  for (const [pattern, make] of ENGLISH_PATTERNS) {
    const match = trimmed.match(pattern);
    if (match) return make(...match.slice(1));
  }
  return text;
}

// The element's own texts, which the core does not give.
const OWN_TEXTS = {
  close: ['닫기', 'Close'],
  ok: ['확인', 'OK'],
  bar: ['기보 조작', 'Record controls'],
  info: ['대국 정보', 'Game information'],
  menu: ['메뉴', 'Menu'],
  autoPlayOff: ['끔', 'Off'],
};

export function ownText(key, korean) {
  return OWN_TEXTS[key][korean ? 0 : 1];
}

// The accessible names of boxes, by form and widget name: the info panel's from the captions
// beside them (one caption, "잡은돌" or "시간", stands beside a box of each player), the dialogs'
// from their labels.
const BOX_NAMES = {
  'FrmVanteo/EditNum': ['기수', 'No.'],
  'FrmVanteo/EditName': ['기전명', 'Event'],
  'FrmVanteo/EditStep': ['단계', 'Round'],
  'FrmVanteo/EditBlack': ['흑', 'Black'],
  'FrmVanteo/EditBCap': ['흑 잡은돌', 'Taken by Black'],
  'FrmVanteo/EditBTime': ['흑 시간', 'Black\'s time'],
  'FrmVanteo/EditWhite': ['백', 'White'],
  'FrmVanteo/EditWCap': ['백 잡은돌', 'Taken by White'],
  'FrmVanteo/EditWTime': ['백 시간', 'White\'s time'],
  'FrmVanteo/EditOrderNo': ['현재수', 'Move shown'],
  'FrmVanteo/EditTTime': ['총수', 'Total moves'],
  'FrmVanteo/EditDate': ['대국일자', 'Date'],
  'FrmVanteo/EditPlace': ['대국장소', 'Place'],
  'FrmVanteo/EditResult': ['대국결과', 'Result'],
  'FrmGoToOrderNo/SpinOrderNo': ['수순이동', 'Move'],
  'FrmStoneEdit/EditNum': ['숫자 / 문자', 'Number or letter'],
};

// The accessible name of the box `name` ("Form/Widget"); null for a box without one.
export function boxName(name, korean) {
  const names = BOX_NAMES[name];
  return names ? names[korean ? 0 : 1] : null;
}
