// Checks that need a display: the control in a real container window (the system's ATL control
// host), activated in place, with clicks on its board and bar, keys, and the board's pixels read
// back from its window.

#include <string>
#include <vector>

#include "board/go_board.h"
#include "control/control_object.h"
#include "formats/record_text.h"
#include "headless/headless_platform.h"
#include "host.h"
#include "sink.h"
#include "support/sample_game.h"
#include "win32/golden.h"

namespace com_host {

void Pump() {
  MSG message;
  for (int round = 0; round < 3; ++round) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    Sleep(10);
  }
}

dolmira::platform::Bitmap Printed(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  const int width = r.right;
  const int height = r.bottom;
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  PrintWindow(window, dc, PW_CLIENTONLY);
  GdiFlush();
  dolmira::platform::Bitmap picture(width, height);
  const auto* pixels = static_cast<const DWORD*>(bits);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const DWORD p = pixels[y * width + x];
      picture.SetPixel(x, y, dolmira::platform::Rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
    }
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return picture;
}

namespace {

// The panel's designed size, at which its board matches the painter's golden picture.
constexpr int kWidth = 576;
constexpr int kHeight = 379;

bool SamePicture(const dolmira::platform::Bitmap& a, const dolmira::platform::Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    }
  }
  return true;
}

// The record text of the first `moves` moves of the sample game, played by the core with the
// rules on (its captures become D records).
std::wstring SampleRecord(int moves) {
  dolmira::headless::HeadlessPlatform platform;
  dolmira::ZBadukTable table;
  table.SetSoundEnabled(false);
  for (int i = 0; i < moves; ++i) {
    const auto [x, y] = dolmira::test::SampleGame()[i];
    table.PutStone(x, y, true, 0);
  }
  const std::string record = dolmira::GetRecordText(table);
  return std::wstring(record.begin(), record.end());
}

// Where the middle of cell (x, y) lies in the board's window: the layout of the same control
// made by the core without a screen.
POINT CellMiddle(int x, int y) {
  dolmira::headless::HeadlessPlatform platform;
  dolmira::control::TDolmiraX reference;
  reference.Window().Resize(kWidth, kHeight);
  const dolmira::platform::Rect r = reference.Viewer().Table().CellRect(x, y);
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

void Click(HWND window, POINT at) {
  const LPARAM where = MAKELPARAM(at.x, at.y);
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
  SendMessageW(window, WM_LBUTTONUP, 0, where);
  Pump();
}

// The deepest visible child window at `at` (client coordinates of `parent`).
HWND ChildAt(HWND parent, POINT at) {
  HWND child = ChildWindowFromPointEx(parent, at, CWP_SKIPINVISIBLE);
  return child == parent ? nullptr : child;
}

// What the screen shows of `window` and its child windows, written as a BMP file into
// `folder` (nothing without one).
void Screenshot(HWND window, const std::wstring& folder, const char* name) {
  if (folder.empty()) return;
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
  RECT r;
  GetWindowRect(window, &r);
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  dolmira::platform::Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF c = GetPixel(screen, r.left + x, r.top + y);
      picture.SetPixel(x, y, dolmira::platform::Rgb(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
  }
  ReleaseDC(nullptr, screen);
  dolmira::win32::test::WriteBmp(picture, std::string(folder.begin(), folder.end()) + "\\" + name);
}

BOOL CALLBACK ListVisible(HWND window, LPARAM list) {
  if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), ListVisible, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

using AxWinInit = BOOL(WINAPI*)();
using AxGetControl = HRESULT(WINAPI*)(HWND, IUnknown**);

}  // namespace

void CheckWindowed(const std::wstring& screenshots) {
  HMODULE atl = LoadLibraryW(L"atl.dll");
  auto init =
      reinterpret_cast<AxWinInit>(reinterpret_cast<void*>(GetProcAddress(atl, "AtlAxWinInit")));
  auto getControl = reinterpret_cast<AxGetControl>(
      reinterpret_cast<void*>(GetProcAddress(atl, "AtlAxGetControl")));
  Check(init && getControl && init(), "the system's control container");
  if (!init || !getControl) return;

  HWND frame = CreateWindowExW(0, L"STATIC", L"Dolmira host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                               0, kWidth + 40, kHeight + 60, nullptr, nullptr, nullptr, nullptr);
  HWND container = CreateWindowExW(0, L"AtlAxWin", L"Dolmira.DolmiraX", WS_CHILD | WS_VISIBLE, 0, 0,
                                   kWidth, kHeight, frame, nullptr, nullptr, nullptr);
  Pump();
  Ref<IUnknown> unknown;
  Ref<IDolmiraX> control;
  if (container) getControl(container, unknown.Out());
  if (unknown) unknown->QueryInterface(IID_IDolmiraX, control.OutVoid());
  Check(static_cast<bool>(control), "the container made the control by its program identifier");
  if (!control) {
    DestroyWindow(frame);
    return;
  }
  Ref<IOleWindow> oleWindow;
  control->QueryInterface(IID_IOleWindow, oleWindow.OutVoid());
  HWND window = nullptr;
  Check(oleWindow && oleWindow->GetWindow(&window) == S_OK && IsWindow(window) &&
            GetParent(window) == container,
        "activated in place in the container's window");
  RECT client{};
  GetClientRect(window, &client);
  Check(client.right == kWidth && client.bottom == kHeight, "the control takes the site's size");

  EventSink* sink = EventSink::Make();
  Ref<IConnectionPointContainer> points;
  Ref<IConnectionPoint> point;
  DWORD cookie = 0;
  control->QueryInterface(IID_IConnectionPointContainer, points.OutVoid());
  if (points) points->FindConnectionPoint(DIID_IDolmiraXEvents, point.Out());
  Check(point && point->Advise(sink, &cookie) == S_OK, "the host's sink connects");

  // The window's own events: activation by the container, a paint, deactivation.
  Ref<IOleObject> ole;
  Ref<IOleClientSite> site;
  Ref<IOleInPlaceObject> inPlace;
  control->QueryInterface(IID_IOleObject, ole.OutVoid());
  control->QueryInterface(IID_IOleInPlaceObject, inPlace.OutVoid());
  if (ole) ole->GetClientSite(site.Out());
  sink->ClearCalls();
  RECT area{0, 0, kWidth, kHeight};
  if (ole && site) ole->DoVerb(OLEIVERB_UIACTIVATE, nullptr, site.Get(), 0, container, &area);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  Pump();
  if (inPlace) inPlace->UIDeactivate();
  Pump();
  std::vector<DISPID> order;
  bool plain = true;
  for (const auto& call : sink->Calls()) {
    if (order.empty() || order.back() != call.dispId) order.push_back(call.dispId);
    plain = plain && call.types.empty();
  }
  Check(order == std::vector<DISPID>{1, 16, 7} && plain,
        "OnActivate (1), OnPaint (16), OnDeactivate (7) without arguments");

  // A click on the black stone of (4, 16): OnClickStone (4, 16, "B", "") as 16-bit integers and
  // strings.
  Bstr oneMove(L"O1=B,4,16;");
  control->put_DATA(oneMove.Get());
  Pump();
  const POINT cell = CellMiddle(4, 16);
  HWND board = ChildAt(window, cell);
  Check(board != nullptr, "the board's window");
  sink->ClearCalls();
  if (board) Click(board, cell);
  bool clicked = false;
  for (const auto& call : sink->Calls()) {
    clicked = clicked || (call.dispId == 8 &&
                          call.types == std::vector<VARTYPE>{VT_I2, VT_I2, VT_BSTR, VT_BSTR} &&
                          call.numbers == std::vector<LONG>{4, 16} &&
                          call.texts == std::vector<std::wstring>{L"B", L""});
  }
  Check(clicked, "a click on the board: OnClickStone (4, 16, \"B\", \"\")");

  // A failing OnClickStone handler: the click still shows the next move.
  Bstr twoMoves(L"O1=B,4,16;O2=W,16,4;");
  control->put_DATA(twoMoves.Get());
  control->put_OrderNo(1);
  Pump();
  const auto atMoveOne = board ? Printed(board) : dolmira::platform::Bitmap();
  sink->SetClickFailure(E_FAIL);
  if (board) Click(board, cell);
  sink->SetClickFailure(S_OK);
  Check(board && !SamePicture(Printed(board), atMoveOne),
        "a failing OnClickStone handler leaves the click done");

  // A key typed on the board: OnKeyPress with the key by reference.
  sink->ClearCalls();
  sink->SetKeyAnswer(0);
  if (board) SendMessageW(board, WM_CHAR, 'a', 0);
  Pump();
  sink->SetKeyAnswer(-1);
  bool keyed = false;
  for (const auto& call : sink->Calls()) {
    keyed = keyed || (call.dispId == 11 && call.types == std::vector<VARTYPE>{VT_I2 | VT_BYREF} &&
                      call.numbers == std::vector<LONG>{'a'});
  }
  Check(keyed, "a key: OnKeyPress with the key by reference");

  // The bar: the first button shows the position before the first move.
  const auto atLastMove = board ? Printed(board) : dolmira::platform::Bitmap();
  HWND bar = ChildAt(window, {4, kHeight - 8});
  HWND goFirst = bar ? ChildAt(bar, {7, 8}) : nullptr;
  if (goFirst) SendMessageW(goFirst, BM_CLICK, 0, 0);
  Pump();
  Check(goFirst && board && !SamePicture(Printed(board), atLastMove), "the bar's first button");

  // The board's pixels are the painter's: 120 moves of the sample game against the golden
  // picture of that scene (built-in glyphs).
  Bstr game(SampleRecord(120));
  control->put_DATA(game.Get());
  if (board) SendMessageW(board, WM_MOUSELEAVE, 0, 0);
  Pump();
  Check(board && dolmira::win32::test::MatchesGolden(Printed(board), "viewer_game", ""),
        "the board's pixels equal the golden picture");
  Screenshot(frame, screenshots, "control.bmp");

  // A user board window opens from the bar and closes.
  const std::vector<HWND> before = TopLevelWindows();
  HWND userBoardButton = bar ? ChildAt(bar, {155, 8}) : nullptr;
  if (userBoardButton) SendMessageW(userBoardButton, BM_CLICK, 0, 0);
  Pump();
  HWND opened = nullptr;
  for (HWND candidate : TopLevelWindows()) {
    bool known = false;
    for (HWND old : before)
      known = known || old == candidate;
    if (!known) opened = candidate;
  }
  Check(opened != nullptr, "a user board window opens");
  if (opened) {
    Screenshot(opened, screenshots, "user_board.bmp");
    SendMessageW(opened, WM_CLOSE, 0, 0);
    Pump();
    Check(!IsWindow(opened) || !IsWindowVisible(opened), "the user board window closes");
  }

  if (board) CheckKeySteps(control.Get(), window, board);
  if (board) CheckVariationMarkers(control.Get(), board);
  Screenshot(frame, screenshots, "variations.bmp");

  // Leaving: the destroy event reaches the still connected sink.
  sink->ClearCalls();
  point.Reset();
  points.Reset();
  oleWindow.Reset();
  ole.Reset();
  site.Reset();
  inPlace.Reset();
  control.Reset();
  unknown.Reset();
  DestroyWindow(frame);
  Pump();
  bool destroyed = false;
  for (const auto& call : sink->Calls())
    destroyed = destroyed || call.dispId == 6;
  Check(destroyed, "OnDestroy when the container goes");
  sink->Release();
}

}  // namespace com_host
