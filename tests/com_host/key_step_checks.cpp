// The keys that step through a record, pressed on the board window of the control in its
// container: the table of tests/fixtures/key_steps.txt, which the browser's tests press as well.
// The move shown is read where the user reads it, in the panel's move box.

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "control/control_object.h"
#include "headless/headless_platform.h"
#include "host.h"

namespace com_host {
namespace {

const std::map<std::string, WPARAM> kVirtualKeys = {
    {"Left", VK_LEFT},    {"Right", VK_RIGHT},   {"Home", VK_HOME}, {"End", VK_END},
    {"PageUp", VK_PRIOR}, {"PageDown", VK_NEXT}, {"Up", VK_UP},     {"Down", VK_DOWN},
};

struct Press {
  int line;
  std::string key;
  int move;
};

struct Record {
  int line;
  std::string data;
  int show = 0;
  std::vector<Press> presses;
};

// The table's records; a line the table does not know is a failed check.
std::vector<Record> ReadKeySteps() {
  std::ifstream file(DOLMIRA_KEY_STEPS);
  Check(file.good(), std::string("the key table ") + DOLMIRA_KEY_STEPS);
  std::vector<Record> records;
  std::string text;
  for (int line = 1; std::getline(file, text); ++line) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream words(text);
    std::string word;
    std::string value;
    words >> word >> value;
    if (word == "data") {
      records.push_back({line, value, 0, {}});
    } else if (!records.empty() && word == "show") {
      records.back().show = std::stoi(value);
    } else if (!records.empty() && kVirtualKeys.count(word)) {
      records.back().presses.push_back({line, word, std::stoi(value)});
    } else {
      Check(false, "key_steps.txt:" + std::to_string(line) + " is a line of the table");
    }
  }
  return records;
}

// The window of the panel's move box: where the same control made by the core without a screen
// places it, at the size of `window`.
HWND MoveBox(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  dolmira::headless::HeadlessPlatform platform;
  dolmira::control::TDolmiraX reference;
  reference.Window().Resize(client.right, client.bottom);
  dolmira::platform::Panel& info = reference.Viewer().InfoPanel();
  const dolmira::platform::Widget* box = info.Find("EditOrderNo");
  if (!box) return nullptr;
  HWND panel = ChildWindowFromPointEx(window, {info.Left() + 1, info.Top() + 1}, CWP_ALL);
  if (!panel || panel == window) return nullptr;
  HWND found = ChildWindowFromPointEx(
      panel, {box->Left() + box->Width() / 2, box->Top() + box->Height() / 2}, CWP_ALL);
  return found == panel ? nullptr : found;
}

std::string TextOf(HWND window) {
  wchar_t text[32] = {};
  GetWindowTextW(window, text, 32);
  return std::string(text, text + wcslen(text));
}

}  // namespace

void CheckKeySteps(IDolmiraX* control, HWND window, HWND board) {
  HWND moveBox = MoveBox(window);
  Check(moveBox != nullptr, "the panel's move box");
  if (!moveBox) return;
  for (const Record& record : ReadKeySteps()) {
    const std::string where = "key_steps.txt:" + std::to_string(record.line);
    Bstr data(std::wstring(record.data.begin(), record.data.end()));
    control->put_DATA(data.Get());
    control->put_OrderNo(record.show);
    Pump();
    Check(TextOf(moveBox) == std::to_string(record.show), where + ": the move box shows move " +
                                                              std::to_string(record.show) +
                                                              " (shows " + TextOf(moveBox) + ")");
    for (const Press& press : record.presses) {
      SendMessageW(board, WM_KEYDOWN, kVirtualKeys.at(press.key), 0);
      Pump();
      const std::string shown = TextOf(moveBox);
      Check(shown == std::to_string(press.move),
            "key_steps.txt:" + std::to_string(press.line) + ": " + press.key + " shows move " +
                std::to_string(press.move) + " (shows " + shown + ")");
    }
  }
}

}  // namespace com_host
