#include "cli_options.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <charconv>
#include <string_view>
#include <vector>

#include "formats/record_formats.h"
#include "input_walk.h"
#include "shown_name.h"

namespace dolmira::cli {
namespace {

// The names of the record formats whose rows pass `take`, as `shown` gives each, joined into
// "a, b or c".
template <typename Take, typename Shown>
std::string FormatNames(Take take, Shown shown, const char* separator, const char* last) {
  std::vector<std::string> names;
  for (const RecordFormatRow& row : RecordFormats()) {
    if (take(row)) names.push_back(shown(row));
  }
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) joined += i + 1 == names.size() ? last : separator;
    joined += names[i];
  }
  return joined;
}

std::string Upper(std::string_view name) {
  std::string upper(name);
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

std::string Description() {
  const auto all = [](const RecordFormatRow&) { return true; };
  const auto writable = [](const RecordFormatRow& row) { return row.writable; };
  return "Renders Go game records to pictures, prints their record texts and game facts, and "
         "converts them to " +
         FormatNames(
             writable, [](const RecordFormatRow& row) { return Upper(row.name); }, ", ", " or ") +
         ". Reads " +
         FormatNames(
             all, [](const RecordFormatRow& row) { return "." + std::string(row.name); }, " ",
             " ") +
         " files.";
}

// The names --format takes.
std::string FormatChoices() {
  return FormatNames([](const RecordFormatRow&) { return true; },
                     [](const RecordFormatRow& row) { return std::string(row.name); }, ", ",
                     " or ");
}

constexpr const char* kExitCodes =
    "Exit status: 0 when every record was done, 1 when a record or an entry of a folder failed "
    "(each failure names its file and the reason on standard error), 2 for a usage error. "
    "Only regular files of at most 64 MB are read. Messages show names with control characters "
    "and bytes that are not UTF-8 escaped (\\n, \\x1b, \\u009b, \\xff; a backslash as \\\\); "
    "--json gives names as they are.";

constexpr const char* kOptionKeys =
    "Keys of --options (items KEY=VALUE; each ended by ';', matched exactly):\n"
    "  BoardSize=N          lines of the board (9, 13, 15 or 19)\n"
    "  BoardColor=WoodColor the wood board and stone pictures\n"
    "  BoardColor=$BBGGRR   a plain board of that colour with flat stones\n"
    "  ShowOrderNo=1|0      move numbers on stones\n"
    "  ShowRuller=1|0       the coordinate ruler\n"
    "  SoundEnabled=1|0     (no effect on pictures)\n"
    "The switches above are applied after --options.";

int ParseInt(const std::string& text, const std::string& what) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) {
    throw UsageError(what + " is not a number: " + text);
  }
  return value;
}

// Splits `text` at `separator` into integers.
std::vector<int> ParseInts(const std::string& text, char separator, const std::string& what) {
  std::vector<int> values;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    values.push_back(ParseInt(text.substr(start, end - start), what));
    if (end == std::string::npos) return values;
    start = end + 1;
  }
}

std::pair<int, int> ParseSize(const std::string& text) {
  const std::vector<int> sides = ParseInts(text, 'x', "--size");
  if (sides.size() > 2) throw UsageError("--size wants N or WIDTHxHEIGHT, not " + text);
  const int width = sides[0];
  const int height = sides.size() == 2 ? sides[1] : sides[0];
  if (width < 1 || height < 1 || width > 8192 || height > 8192) {
    throw UsageError("--size must lie between 1 and 8192 pixels a side, not " + text);
  }
  return {width, height};
}

std::pair<int, int> ParseRange(const std::string& text) {
  const std::size_t dash = text.find('-', 1);
  if (dash == std::string::npos) throw UsageError("--range wants N-M, not " + text);
  const int first = ParseInt(text.substr(0, dash), "--range");
  const int last = ParseInt(text.substr(dash + 1), "--range");
  if (first > last) throw UsageError("--range wants N no greater than M, not " + text);
  return {first, last};
}

platform::Rect ParseView(const std::string& text) {
  const std::vector<int> v = ParseInts(text, ',', "--view");
  if (v.size() != 4) throw UsageError("--view wants C1,R1,C2,R2, not " + text);
  for (const int value : v) {
    if (value < 1 || value > 20) throw UsageError("--view counts lines 1 to 20, not " + text);
  }
  return {v[0], v[1], v[2], v[3]};
}

// The text values of the command line, turned into Options once CLI11 has read them.
struct RawValues {
  std::optional<std::string> size, range, view, to, board, stones, format;
};

void AddCommonOptions(CLI::App& command, Options& options, RawValues& raw) {
  command.add_option("inputs", options.inputs, "record files or folders; - reads standard input")
      ->type_name("FILE|FOLDER");
  command.add_flag("-r,--recursive", options.recursive, "read the subfolders of folders too");
  command.add_option("--format", raw.format, "the format of standard input: " + FormatChoices())
      ->type_name("FORMAT");
  command.add_flag("-q,--quiet", options.quiet,
                   "print only failures: no progress, notes or summary");
}

void AddOutputOptions(CLI::App& command, Options& options, const char* what) {
  command.add_option("-o,--output", options.output, what)->type_name("OUT");
  command.add_flag("-f,--force", options.force, "replace outputs that exist");
  command.add_option("--data", options.data, "a record text to use instead of files")
      ->type_name("RECORD-TEXT");
}

void AddSwitch(CLI::App& command, const std::string& names, std::optional<bool>& value,
               const std::string& what) {
  command.add_flag_function(
      names, [&value](std::int64_t count) { value = count > 0; }, what);
}

void AddRenderOptions(CLI::App& render, Options& options, RawValues& raw) {
  render.add_option("--move", options.move, "show the position after move N (default: the last)")
      ->type_name("N");
  render
      .add_option("--range", raw.range,
                  "a diagram of moves N to M: the position at M with numbers from N; moves "
                  "played on a point taken in the diagram are listed as 'K at J' on "
                  "standard error")
      ->type_name("N-M");
  render
      .add_option("--numbers-from", options.display.numbersFrom,
                  "number the stones from move N on only")
      ->type_name("N");
  render
      .add_option("--size", raw.size,
                  "picture size in pixels: N for a square, or WIDTHxHEIGHT (default 500, with "
                  "--viewer 576x362, with --user-board 500x500)")
      ->type_name("N|WxH");
  render.add_flag("--viewer", options.viewer, "the viewer panel's picture of the board");
  render.add_flag("--user-board", options.userBoard, "the user board window's picture");
  AddSwitch(render, "--numbers,!--no-numbers", options.display.numbers,
            "move numbers on stones (default on)");
  AddSwitch(render, "--coordinates,!--no-coordinates", options.display.coordinates,
            "coordinates around the board (default on; off with --viewer)");
  AddSwitch(render, "--marker,!--no-marker", options.display.marker,
            "the marker on the last move (default on)");
  render.add_option("--board", raw.board, "wood or plain board (default wood)")
      ->type_name("wood|plain");
  render.add_option("--stones", raw.stones, "stone pictures or flat stones (default images)")
      ->type_name("images|flat");
  render
      .add_option("--view", raw.view,
                  "show only columns C1 to C2 and rows R1 to R2 (1 is the left column and the "
                  "top row)")
      ->type_name("C1,R1,C2,R2");
  render
      .add_option("--options", options.display.rawOptions,
                  "an option string, applied before the switches (keys below)")
      ->type_name("TEXT");
  AddOutputOptions(render, options,
                   "the picture (.png), a folder for many, or - for standard output (default: "
                   "NAME.png in the current folder)");
  render.footer(kOptionKeys);
}

void CheckChoice(const std::optional<std::string>& value, const char* name, const char* yes,
                 const char* no, std::optional<bool>& flag) {
  if (!value) return;
  if (*value == yes) {
    flag = true;
  } else if (*value == no) {
    flag = false;
  } else {
    throw UsageError(std::string(name) + " is " + yes + " or " + no + ", not " + *value);
  }
}

void Finish(Options& options, const RawValues& raw) {
  if (raw.size) options.size = ParseSize(*raw.size);
  if (raw.view) options.display.view = ParseView(*raw.view);
  CheckChoice(raw.board, "--board", "wood", "plain", options.display.woodBoard);
  CheckChoice(raw.stones, "--stones", "images", "flat", options.display.stoneImages);
  if (raw.range) {
    if (options.move || options.display.numbersFrom) {
      throw UsageError("--range takes the place of --move and --numbers-from");
    }
    const auto [first, last] = ParseRange(*raw.range);
    options.display.numbersFrom = first;
    options.move = last;
  }
  if (options.viewer && options.userBoard) throw UsageError("give --viewer or --user-board");
  if (raw.to) {
    if (*raw.to == "sgf")
      options.convertTo = OutputFormat::Sgf;
    else if (*raw.to == "bdw")
      options.convertTo = OutputFormat::Bdw;
    else
      throw UsageError("--to is sgf or bdw, not " + *raw.to);
  }
  if (raw.format) {
    options.format = "." + *raw.format;
    if (!IsRecordFileName(options.format)) {
      throw UsageError("--format names no record format: " + *raw.format);
    }
  }
  if (options.data && !options.inputs.empty()) throw UsageError("give either --data or files");
  if (!options.data && options.inputs.empty()) throw UsageError("no record file given");
  int stdinCount = 0;
  for (const std::string& input : options.inputs)
    stdinCount += input == "-";
  if (stdinCount > 1) throw UsageError("standard input can be read once");
  if (stdinCount == 1 && options.format.empty()) {
    throw UsageError("reading standard input wants --format (sgf, mgt, bdl, ...)");
  }
}

// The parser's messages quote the arguments, file names among them; each of their lines is
// shown as ShownName shows names.
std::string ShownFailure(const CLI::App* app, const CLI::Error& error) {
  const std::string message = CLI::FailureMessage::simple(app, error);
  std::string shown;
  for (std::size_t start = 0; start < message.size();) {
    std::size_t end = message.find('\n', start);
    if (end == std::string::npos) end = message.size();
    shown += ShownName(std::string_view(message).substr(start, end - start)) + "\n";
    start = end + 1;
  }
  return shown;
}

}  // namespace

OutputFormat OutputFormatOf(Command command, const std::string& fileName) {
  const std::string extension = FileExtension(fileName);
  if (command == Command::Render) {
    if (SameExtension(extension, ".png")) return OutputFormat::Png;
    throw UsageError("render writes PNG pictures (.png), not " + fileName);
  }
  if (SameExtension(extension, ".sgf")) return OutputFormat::Sgf;
  if (SameExtension(extension, ".bdw")) return OutputFormat::Bdw;
  throw UsageError("convert writes .sgf and .bdw files, not " + fileName);
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  CLI::App app(Description(), "dolmira");
  app.failure_message(ShownFailure);
  app.set_version_flag("-V,--version", std::string("dolmira ") + DOLMIRA_VERSION);
  app.require_subcommand(1);
  app.footer(kExitCodes);
  Options options;
  RawValues raw;

  CLI::App* render = app.add_subcommand("render", "draw a record's board as a PNG picture");
  AddCommonOptions(*render, options, raw);
  AddRenderOptions(*render, options, raw);
  CLI::App* text = app.add_subcommand("text", "print the record text of each record");
  AddCommonOptions(*text, options, raw);
  text->add_option("--data", options.data, "a record text to use instead of files")
      ->type_name("RECORD-TEXT");
  CLI::App* info = app.add_subcommand(
      "info", "print the game facts of each record (players, ranks, event, date, result, ...)");
  AddCommonOptions(*info, options, raw);
  info->add_flag("--json", options.json, "one JSON object a line for each record (JSON Lines)");
  CLI::App* convert =
      app.add_subcommand("convert", "write each record as an SGF file (or BDW: .bdw or --to bdw)");
  AddCommonOptions(*convert, options, raw);
  AddOutputOptions(*convert, options,
                   "the file (.sgf or .bdw), a folder for many, or - for standard output "
                   "(default: NAME.sgf in the current folder)");
  convert->add_option("--to", raw.to, "the format written into folders and to - (default sgf)")
      ->type_name("sgf|bdw");

  try {
    app.parse(argc, argv);
    options.command = render->parsed() ? Command::Render
                      : text->parsed() ? Command::Text
                      : info->parsed() ? Command::Info
                                       : Command::Convert;
    Finish(options, raw);
  } catch (const CLI::ParseError& error) {
    const int code = app.exit(error);
    return {std::nullopt, code == 0 ? 0 : 2};
  } catch (const UsageError& error) {
    std::cerr << "dolmira: " << ShownName(error.what())
              << "\nRun with --help for more information.\n";
    return {std::nullopt, 2};
  }
  return {std::move(options), 0};
}

}  // namespace dolmira::cli
