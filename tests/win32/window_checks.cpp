// Checks of the control's windows: the panel in a host window, its bar, the board's mouse input,
// the pixels read back with PrintWindow, dialogs, user board windows and message boxes.

#include <cstdio>
#include <memory>
#include <string>

#include "check.h"
#include "control/control_object.h"
#include "golden.h"
#include "host_window.h"
#include "platform/widgets/action.h"
#include "support/sample_game.h"
#include "text/codec.h"
#include "win32_platform.h"
#include "windows/user_board.h"

namespace dolmira::win32::test {
namespace {

// The host's event sink: remembers the stone clicks.
class Sink : public control::IDolmiraXEvents {
 public:
  void Invoke(std::int32_t dispId, std::vector<control::DispArg>& args) override {
    if (dispId == control::dispid::kOnKeyPress && replaceKey >= 0) {
      args[0] = static_cast<std::int16_t>(replaceKey);
    }
    if (dispId != control::dispid::kOnClickStone) return;
    clicks.push_back({std::get<std::int16_t>(args[0]), std::get<std::int16_t>(args[1]),
                      std::get<std::u16string>(args[2]), std::get<std::u16string>(args[3])});
  }
  struct Click {
    int x, y;
    std::u16string type, text;
  };
  std::vector<Click> clicks;
  int replaceKey = -1;
};

// A top-level frame with the control placed in it, as a container would.
struct Hosted {
  Hosted() {
    frame = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 640,
                            440, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    control = std::make_unique<control::TDolmiraX>(&host);
    host.Attach(*control);
    control->EventSinkChanged(sink);
    host.Create(frame, {0, 0, 576, 379});
    Pump();
  }
  ~Hosted() {
    host.Detach();
    control.reset();
    DestroyWindow(frame);
  }
  control::TFrmVanteo& Panel() { return control->Viewer(); }
  ZBadukTable& Table() { return control->Viewer().Table(); }
  HWND WindowOf(const char* name) {
    return host.PanelView() ? host.PanelView()->WindowOf(Panel().Find(name)) : nullptr;
  }
  // A click of the left button in the middle of cell (x, y) of the panel's board.
  void ClickCell(int x, int y) {
    const platform::Rect r = Table().CellRect(x, y);
    const LPARAM at = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    SendMessageW(host.BoardWindow(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(host.BoardWindow(), WM_LBUTTONUP, 0, at);
    Pump();
  }

  HWND frame = nullptr;
  HostWindow host;
  std::shared_ptr<Sink> sink = std::make_shared<Sink>();
  std::unique_ptr<control::TDolmiraX> control;
};

std::wstring TextOf(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

// The window's client area as the window draws it into a bitmap (PrintWindow).
platform::Bitmap Printed(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  const int width = r.right, height = r.bottom;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  PrintWindow(window, dc, PW_CLIENTONLY);
  GdiFlush();
  platform::Bitmap picture(width, height);
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
      picture.SetPixel(x, y, platform::Rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
    }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return picture;
}

// What the screen shows of the window and its child windows.
platform::Bitmap Screenshot(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
  RECT r;
  GetWindowRect(window, &r);
  const int width = r.right - r.left, height = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(dc, bitmap);
  BitBlt(dc, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  platform::Bitmap picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      picture.SetPixel(x, y, platform::Rgb(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return picture;
}

HWND FindTopLevel(const wchar_t* title) {
  return FindWindowW(nullptr, title);
}

}  // namespace

void CheckHostedPanel(const std::string& pictures) {
  Hosted hosted;
  CHECK(hosted.host.Handle() && IsWindowVisible(hosted.host.Handle()));
  // The panel fills the control: the board above the bar.
  CHECK(hosted.Table().Width() == 576 && hosted.Table().Height() == 362);
  HWND bar = hosted.WindowOf("PanelBottom");
  RECT r;
  GetWindowRect(bar, &r);
  MapWindowPoints(nullptr, hosted.host.Handle(), reinterpret_cast<POINT*>(&r), 2);
  CHECK(r.top == 362 && r.bottom == 379);
  // Korean captions reach the windows whole.
  CHECK(TextOf(hosted.WindowOf("Label2")) == L"\uAE30\uC218");

  // A record, shown from before its first move: a click on the board steps to move 1 and the
  // host hears of the cell it clicked, as it is after the step.
  CHECK(hosted.control->SetDATA(u"O1=B,4,16;O2=W,16,4;O3=B,10,10;").ok);
  hosted.Table().SetOrderNo(0);
  hosted.ClickCell(4, 16);
  CHECK(hosted.Table().OrderNo() == 1);
  CHECK(hosted.sink->clicks.size() == 1);
  if (!hosted.sink->clicks.empty()) {
    const auto& click = hosted.sink->clicks.back();
    CHECK(click.x == 4 && click.y == 16 && click.type == u"B" && click.text.empty());
  }
  // The move box follows the board.
  CHECK(TextOf(hosted.WindowOf("EditOrderNo")) == L"1");

  // The bar's buttons run their actions.
  SendMessageW(hosted.WindowOf("BtnGoLast"), BM_CLICK, 0, 0);
  CHECK(hosted.Table().OrderNo() == 3);
  SendMessageW(hosted.WindowOf("BtnGoPrev"), BM_CLICK, 0, 0);
  CHECK(hosted.Table().OrderNo() == 2);
  SendMessageW(hosted.WindowOf("BtnGoFirst"), BM_CLICK, 0, 0);
  CHECK(hosted.Table().OrderNo() == 1);
  HWND play = hosted.WindowOf("BtnAutoPlay");
  SendMessageW(play, BM_CLICK, 0, 0);
  CHECK(hosted.Panel().TimerAutoPlay().Enabled());
  CHECK(SendMessageW(play, BM_GETCHECK, 0, 0) == BST_CHECKED);
  // Automatic play runs on the message loop to the last move, then lets the button up.
  CHECK(PumpUntil([&] { return !hosted.Panel().TimerAutoPlay().Enabled(); }, 8000));
  CHECK(hosted.Table().OrderNo() == 3);
  CHECK(SendMessageW(play, BM_GETCHECK, 0, 0) == BST_UNCHECKED);

  // The track bar moved by the user sets the delay and its hint.
  HWND track = hosted.WindowOf("TrackDelay");
  SendMessageW(track, WM_KEYDOWN, VK_RIGHT, 0);
  SendMessageW(track, WM_KEYUP, VK_RIGHT, 0);
  Pump();
  CHECK(hosted.Panel().TimerAutoPlay().Interval() == 1000);

  // The info text shows the info panel and its boxes.
  CHECK(!IsWindowVisible(hosted.WindowOf("PanelInfo")));
  CHECK(hosted.control->SetINFO(u"12;\uBA85\uC778\uC804").ok);
  CHECK(IsWindowVisible(hosted.WindowOf("PanelInfo")));
  CHECK(TextOf(hosted.WindowOf("EditName")) == L"\uBA85\uC778\uC804");

  // A key typed on the board goes through the host's OnKeyPress, which may replace it.
  hosted.sink->replaceKey = 'b';
  CHECK(hosted.host.KeyPress('a') == 'b');
  hosted.sink->replaceKey = 0;
  CHECK(hosted.host.KeyPress('a') == 0);
  hosted.sink->replaceKey = -1;

  // The go-to dialog: a window of its own that disables the host; Enter in the number box
  // shows the typed move and closes it.
  hosted.Panel().FindAs<platform::Action>("ActionGoTo")->Execute();
  hosted.host.Reconcile();
  HWND dialog = FindTopLevel(L"\uC218\uC21C\uC774\uB3D9");
  CHECK(dialog != nullptr);
  CHECK(!IsWindowEnabled(hosted.frame));
  if (dialog && !hosted.host.Windows().empty()) {
    FormView& view = hosted.host.Windows().back()->View();
    HWND spin = view.WindowOf(view.Form().Find("SpinOrderNo"));
    SetWindowTextW(spin, L"2");
    SendMessageW(spin, WM_KEYDOWN, VK_RETURN, 0);
    Pump();
    CHECK(hosted.Table().OrderNo() == 2);
    hosted.host.Reconcile();
    CHECK(!IsWindow(dialog));
    CHECK(IsWindowEnabled(hosted.frame));
  }

  // The board's pixels read back from the window are the painter's: compare with the golden
  // picture of the same scene (built-in glyphs).
  Win32Platform::Current()->UseBuiltinGlyphs(true);
  hosted.control->SetDATA(u"");
  ZBadukTable& table = hosted.Table();
  table.SetSoundEnabled(false);
  table.ResetBoard();
  table.SetInputMode(modeEdit);
  for (int i = 0; i < 120; ++i) {
    const auto [x, y] = dolmira::test::SampleGame()[i];
    table.PutStone(x, y, true, 0);
  }
  table.SetHoverCell(0, 0);
  table.Invalidate();
  UpdateWindow(hosted.host.BoardWindow());
  const platform::Bitmap board = Printed(hosted.host.BoardWindow());
  CHECK(MatchesGolden(board, "viewer_game", pictures));
  // The control drawn without its window (a container's print or a view's draw) is the same.
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 576, 379);
  HGDIOBJ old = SelectObject(dc, bitmap);
  hosted.host.Draw(dc, {0, 0, 576, 379});
  const COLORREF corner = GetPixel(dc, 575, 361);
  const platform::Color painted = board.Pixel(575, 361);
  CHECK(corner ==
        RGB(platform::RedOf(painted), platform::GreenOf(painted), platform::BlueOf(painted)));
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  Win32Platform::Current()->UseBuiltinGlyphs(false);

  // A user board window: opened from the bar, with its own board that shows the viewer's move,
  // and closed by its close box.
  table.SetOrderNo(37);
  if (!pictures.empty()) WriteBmp(Screenshot(hosted.frame), pictures + "/panel.bmp");
  SendMessageW(hosted.WindowOf("BtnUserBoard"), BM_CLICK, 0, 0);
  hosted.host.Reconcile();
  HWND userBoard = FindTopLevel(L"\uC0AC\uC6A9\uC790 \uAE30\uBCF4");
  CHECK(userBoard != nullptr);
  CHECK(hosted.Panel().UserBoards().size() == 1);
  if (userBoard && !hosted.Panel().UserBoards().empty()) {
    TFrmUserBoard& window = *hosted.Panel().UserBoards().back();
    CHECK(window.Table().OrderNo() == 37);
    FormView& view = hosted.host.Windows().back()->View();
    SendMessageW(view.WindowOf(window.Find("BtnGoPrev")), BM_CLICK, 0, 0);
    CHECK(window.Table().OrderNo() == 36);
    CHECK(TextOf(view.WindowOf(window.Find("ComboOrderNo"))) == L"36");
    UpdateWindow(userBoard);
    if (!pictures.empty()) {
      WriteBmp(Screenshot(userBoard), pictures + "/user_board.bmp");
    }
    SendMessageW(userBoard, WM_CLOSE, 0, 0);
    hosted.host.Reconcile();
    CHECK(!IsWindow(userBoard));
    CHECK(hosted.Panel().UserBoards().empty());
  }
}

// A message box shows the Korean text whole; a timer of the box's own loop answers it.
std::wstring shownMessage;

void CALLBACK AnswerMessageBox(HWND, UINT, UINT_PTR, DWORD) {
  HWND box = FindWindowW(L"#32770", L"Dolmira");
  if (!box) return;
  HWND label = GetDlgItem(box, 0xFFFF);
  shownMessage = label ? TextOf(label) : L"?";
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

void CheckMessageBox(Win32Platform& platform) {
  std::wstring& shown = shownMessage;
  shown.clear();
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, &AnswerMessageBox);
  platform.ShowMessage(platform::MessageKind::Warning,
                       text::Utf8ToCp949("기보 파일을 읽을 수 없습니다"));
  KillTimer(nullptr, timer);
  CHECK(shown == L"\uAE30\uBCF4 \uD30C\uC77C\uC744 \uC77D\uC744 \uC218 \uC5C6\uC2B5\uB2C8\uB2E4");
}

// The clipboard's text reaches the paste command in code page 949.
void CheckClipboard(Win32Platform& platform) {
  const std::wstring text = L"\uAC00\uB098\r\nO1=B,4,16;";
  CHECK(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::copy(text.c_str(), text.c_str() + text.size() + 1,
            static_cast<wchar_t*>(GlobalLock(memory)));
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
  CHECK(platform.ClipboardText() == text::Utf8ToCp949("가나\r\nO1=B,4,16;"));
}

}  // namespace dolmira::win32::test
