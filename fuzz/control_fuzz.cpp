// The control object driven by a host with arbitrary text: property writes and reads, the shown
// and marked move, the OBJECT snippet, file loads, calls by DISPID and repaints, in any order.
// A snippet read from the control and pasted back must give the board's record and options.
//
// Input: commands separated by zero bytes; each is a letter and its argument.
//   I D O   write INFO, DATA or OPTIONS with the argument as code page 949 text
//   i d o   the same with the argument as UTF-16 code units, low byte first
//   N M     write OrderNo or MarkNo with the argument as a decimal number
//   H       read ObjectHTML and paste it back
//   G       read INFO, DATA and OPTIONS and save the persistent properties
//   L       load a file: the argument's first byte chooses the extension, the rest is the file
//   F       load a file by name: the argument, relative to the scratch folder
//   X       call by DISPID: argument bytes 0 and 1 are the DISPID and access, byte 2 the
//           argument's type, the rest its text
//   P       resize the window (argument bytes 0 and 1, times 3) and paint the board
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "control/control_object.h"
#include "formats/object_tag.h"
#include "formats/option_string.h"
#include "formats/record_text.h"
#include "headless/headless_platform.h"
#include "scratch_folder.h"
#include "text/codec.h"
#include "text/byte_strings.h"

namespace {

using dolmira::control::DispAccess;
using dolmira::control::DispArg;
using dolmira::control::TDolmiraX;

std::u16string Cp949Text(std::string_view arg) {
  return dolmira::text::Cp949ToUtf16(arg);
}

std::u16string CodeUnits(std::string_view arg) {
  std::u16string units;
  for (std::size_t i = 0; i + 1 < arg.size(); i += 2) {
    units.push_back(static_cast<char16_t>(static_cast<unsigned char>(arg[i]) |
                                          static_cast<unsigned char>(arg[i + 1]) << 8));
  }
  return units;
}

std::int32_t Number(std::string_view arg) {
  std::int32_t value = 0;
  std::from_chars(arg.data(), arg.data() + arg.size(), value);
  return value;
}

unsigned char Byte(std::string_view arg, std::size_t i) {
  return i < arg.size() ? static_cast<unsigned char>(arg[i]) : 0;
}

void Fail(const char* what, const std::string& expected, const std::string& got) {
  std::fprintf(stderr, "%s differs:\n  expected %s\n  got      %s\n", what, expected.c_str(),
               got.c_str());
  std::abort();
}

// What a pasted value keeps of `text`: the paste deletes every CR LF pair, since hosts break
// long values into lines. A label holding CR LF (a host can write one as CR CR LF LF) loses it.
std::string Pasted(const std::string& text) {
  return dolmira::ReplaceAll(text, "\r\n", "");
}

// The snippet pasted back gives what the board holds: its record and its options.
void CheckObjectHTML(TDolmiraX& control) {
  const auto html = control.ObjectHTML();
  if (!html.ok) return;
  dolmira::ZBadukTable& table = control.Viewer().Table();
  if (table.OrderNo() != table.OrderNum()) Fail("shown move", "the last", "another");
  const dolmira::ObjectTagValues pasted =
      dolmira::ParseObjectTag(dolmira::text::Utf16ToCp949(html.value));
  const std::string record = Pasted(dolmira::GetRecordText(table));
  if (pasted.Data != record) Fail("pasted record", record, pasted.Data);
  const std::string options = Pasted(dolmira::OptionString(table));
  if (pasted.Options != options) Fail("pasted options", options, pasted.Options);
}

DispArg InvokeArgument(unsigned char type, std::string_view text) {
  switch (type % 3) {
    case 0:
      return static_cast<std::int16_t>(Number(text));
    case 1:
      return Number(text);
    default:
      return Cp949Text(text);
  }
}

void Run(TDolmiraX& control, dolmira::headless::HeadlessSurface& window, char op,
         std::string_view arg) {
  switch (op) {
    case 'I':
      control.SetINFO(Cp949Text(arg));
      break;
    case 'D':
      control.SetDATA(Cp949Text(arg));
      break;
    case 'O':
      control.SetOPTIONS(Cp949Text(arg));
      break;
    case 'i':
      control.SetINFO(CodeUnits(arg));
      break;
    case 'd':
      control.SetDATA(CodeUnits(arg));
      break;
    case 'o':
      control.SetOPTIONS(CodeUnits(arg));
      break;
    case 'N':
      control.SetOrderNo(Number(arg));
      break;
    case 'M':
      control.SetMarkNo(Number(arg));
      break;
    case 'H':
      CheckObjectHTML(control);
      break;
    case 'G':
      control.INFO();
      control.DATA();
      control.OPTIONS();
      control.Save();
      break;
    case 'L': {
      const std::string name = std::string("load") + dolmira::fuzz::RecordExtension(Byte(arg, 0));
      const std::string path =
          dolmira::fuzz::ScratchFolder::Write(name, arg.empty() ? arg : arg.substr(1));
      control.LoadFile(Cp949Text(path));
      break;
    }
    case 'F':
      control.LoadFile(Cp949Text((dolmira::fuzz::ScratchFolder::Path() / arg).string()));
      break;
    case 'X': {
      std::vector<DispArg> args;
      if (arg.size() > 2) args.push_back(InvokeArgument(Byte(arg, 2), arg.substr(3)));
      control.Invoke(static_cast<std::int8_t>(Byte(arg, 0)),
                     static_cast<DispAccess>(Byte(arg, 1) % 4), args);
      break;
    }
    case 'P':
      control.Window().Resize(Byte(arg, 0) * 3, Byte(arg, 1) * 3);
      window.PaintNow(control.Viewer().Table());
      break;
    default:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dolmira::headless::HeadlessPlatform platform;
  dolmira::headless::HeadlessSurface window;
  TDolmiraX control(&window);
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\0');
    const std::string_view command = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!command.empty()) Run(control, window, command[0], command.substr(1));
  }
  return 0;
}
