/*
 * Builds the tool's command line with CLI11 and turns it into checked Options. ParseCommandLine
 * first rejects an unknown word in the command's place, then joins "--coordinates design" into one
 * argument. It then registers the render, text, info, convert and help subcommands and parses. All
 * subcommands bind the same Options and RawValues, so only the parsed one fills them, and Finish
 * then validates the raw texts and converts them into Options fields. The result holds the options
 * with status 0, or no options with 0 for help and version, or 2 for any usage error.
 */
#include "cli_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string_view>
#include <thread>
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
  // The names are gathered first so the last join knows which name is last; for a, b and c it
  // gives "a, " then "b", then " or c". One name gets no separator, and two give "a or b".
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
  // The text is built from the format table, so it lists whatever formats the table holds:
  // writable ones in upper case as targets, and every one as a dotted extension.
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
    "(each failure names its file and the reason on standard error), when a write to standard "
    "output failed, or when a run asked for one output wrote none (it existed), 2 for a usage "
    "error. A record cut short fails unless --partial is given; what a reader leaves out of a "
    "record (a move on a point that holds a stone, ...) is noted on standard error. A file of "
    "several games is read game by game. "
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

constexpr const char* kJsonFields =
    "Fields of --json, in this order: file (the name as given; null for standard input), game "
    "(its number in the file, 1 the first), black, black_rank, white, white_rank, event, round, "
    "date, place, result (texts, a line break inside one read as a blank), komi (a number), "
    "handicap (an integer), time_limit (a text), size, moves, nodes, comments, variations "
    "(integers), notes (texts: what the reader left out, a number that is none). A fact the "
    "record lacks, or komi or handicap that are no number, is null.";

int ParseInt(const std::string& text, const std::string& what) {
  int value = 0;
  const char* end = text.data() + text.size();
  // from_chars takes no leading '+' and reports overflow as an error, so "+5" and a number too
  // large for int are rejected as well as "12x" (ptr stops before end). A leading '-' is accepted,
  // so callers check ranges themselves.
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) {
    throw UsageError(what + " is not a number: " + text);
  }
  return value;
}

// Splits `text` at `separator` into integers.
std::vector<int> ParseInts(const std::string& text, char separator, const std::string& what) {
  std::vector<int> values;
  // Every piece, empty ones included, goes through ParseInt, so "3,,4" or a trailing separator
  // fails. On the last piece end is npos and substr clamps the length to the rest of the text;
  // "5x7" with 'x' gives {5, 7}.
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
  // "500" gives 500 x 500, "640x480" gives 640 x 480, and "1x2x3" is refused here.
  if (sides.size() > 2) throw UsageError("--size wants N or WIDTHxHEIGHT, not " + text);
  const int width = sides[0];
  const int height = sides.size() == 2 ? sides[1] : sides[0];
  if (width < 1 || height < 1 || width > 8192 || height > 8192) {
    throw UsageError("--size must lie between 1 and 8192 pixels a side, not " + text);
  }
  return {width, height};
}

std::pair<int, int> ParseRange(const std::string& text) {
  // The search starts at index 1 so that a minus in front of the first number is not taken as the
  // separator. For "10-20" the dash is at 2, giving {10, 20}. For empty text find returns npos,
  // which is the usage error.
  const std::size_t dash = text.find('-', 1);
  if (dash == std::string::npos) throw UsageError("--range wants N-M, not " + text);
  const int first = ParseInt(text.substr(0, dash), "--range");
  const int last = ParseInt(text.substr(dash + 1), "--range");
  if (first > last) throw UsageError("--range wants N no greater than M, not " + text);
  return {first, last};
}

platform::Rect ParseView(const std::string& text) {
  // "3,4,10,12" gives the rectangle with columns 3 to 10 and rows 4 to 12. Each value must be 1 to
  // 19, and the first corner may not lie right of or below the second.
  const std::vector<int> v = ParseInts(text, ',', "--view");
  if (v.size() != 4) throw UsageError("--view wants C1,R1,C2,R2, not " + text);
  for (const int value : v) {
    if (value < 1 || value > 19) throw UsageError("--view counts lines 1 to 19, not " + text);
  }
  if (v[0] > v[2] || v[1] > v[3]) {
    throw UsageError(
        "--view wants the left column and the top row first (C1 <= C2, R1 <= R2), "
        "not " +
        text);
  }
  return {v[0], v[1], v[2], v[3]};
}

// The text values of the command line, turned into Options once CLI11 has read them.
struct RawValues {
  // These stay as text until Finish, so each bad value gets the tool's own usage message rather
  // than a parser type error.
  std::optional<std::string> size, range, view, to, board, stones, format, name, coordinates, notes;
  std::optional<unsigned> jobs;
};

void AddCommonOptions(CLI::App& command, Options& options, RawValues& raw) {
  // The same Options fields are bound on every subcommand that calls this; only the subcommand
  // actually parsed writes them.
  command.add_option("inputs", options.inputs, "record files or folders; - reads standard input")
      ->type_name("FILE|FOLDER");
  command.add_flag("-r,--recursive", options.recursive, "read the subfolders of folders too");
  command
      .add_option("--format", raw.format,
                  "the format of standard input: " + FormatChoices() +
                      " (default: told by its first bytes)")
      ->type_name("FORMAT");
  command.add_option("--game", options.game, "only game N of each file (a file may hold several)")
      ->type_name("N");
  command.add_flag("--partial", options.partial,
                   "read a record cut short (a file that ends inside a node or without its "
                   "closing parenthesis) as far as it goes, with a note, instead of failing");
  command.add_flag("-q,--quiet", options.quiet,
                   "print only failures: no progress or notes, and a summary only when outputs "
                   "were skipped");
  command
      .add_option("-j,--jobs", raw.jobs,
                  "work on N records at once (default: the number of processors); outputs and "
                  "messages stay in the order of the records")
      ->type_name("N");
}

void AddOutputOptions(CLI::App& command, Options& options, RawValues& raw, const char* what) {
  command.add_option("-o,--output", options.output, what)->type_name("OUT");
  command.add_flag("-f,--force", options.force, "replace outputs that exist");
  command.add_flag("-u,--update", options.update,
                   "replace outputs that exist when their record file is newer");
  command
      .add_option("--name", raw.name,
                  "output names: the input's full name with the output's extension added "
                  "(game.mgt.png), or its stem (game.png) wherever that is the name of no "
                  "other output or input of the run (default full)")
      ->type_name("full|stem");
  // text registers its own --data, since it gets no output options.
  command.add_option("--data", options.data, "a record text to use instead of files")
      ->type_name("RECORD-TEXT");
}

void AddSwitch(CLI::App& command, const std::string& names, std::optional<bool>& value,
               const std::string& what) {
  // CLI11 hands a positive count for the plain name and a negative one for the "!" name, so the
  // value becomes true or false. When neither is given it stays empty, which leaves the board
  // settings' default.
  command.add_flag_function(
      names, [&value](std::int64_t count) { value = count > 0; }, what);
}

void AddRenderOptions(CLI::App& render, Options& options, RawValues& raw) {
  render.add_option("--move", options.move, "show the position after move N (default: the last)")
      ->type_name("N");
  render
      .add_option("--range", raw.range,
                  "a diagram of moves N to M: the position at M with numbers from N; moves "
                  "played on a point taken in the diagram are listed as 'K at J' (see --notes)")
      ->type_name("N-M");
  render
      .add_option("--notes", raw.notes,
                  "where a diagram's 'K at J' notes go: under the board in the picture, on "
                  "standard error, or nowhere (default picture; stderr with --viewer and "
                  "--user-board)")
      ->type_name("picture|stderr|none");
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
  // Given bare, the flag stores "true" in raw.coordinates; "--coordinates=design", made by
  // JoinedStyles, stores "design". Finish accepts only these two values.
  render
      .add_flag("--coordinates", raw.coordinates,
                "coordinates on every side of the board, A to T without I and 1 at the bottom "
                "(default, but off with --viewer); --coordinates design: the board's own ruler, "
                "A to S and 1 at the top, right and bottom")
      ->type_name("[design]");
  // This writes the option directly, so when --coordinates is also given, Finish finds coordinates
  // already set and refuses the pair.
  render.add_flag_function(
      "--no-coordinates", [&options](std::int64_t) { options.display.coordinates = false; },
      "no coordinates");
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
  AddOutputOptions(render, options, raw,
                   "the picture (.png, .jpg or .webp), a folder for many, or - for standard "
                   "output (default: NAME.png in the current folder; game N of a collection "
                   "NAME-N.png)");
  render
      .add_option("--to", raw.to,
                  "the format written into folders and to - (default png; jpg and webp are "
                  "far smaller for the wood board)")
      ->type_name("png|jpg|webp");
  render.footer(kOptionKeys);
}

void CheckChoice(const std::optional<std::string>& value, const char* name, const char* yes,
                 const char* no, std::optional<bool>& flag) {
  // An absent choice leaves the flag empty; "--board plain", for example, sets woodBoard to false,
  // and any other word is a usage error.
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
  std::optional<bool> stemNames;
  if (raw.size) options.size = ParseSize(*raw.size);
  if (raw.view) options.display.view = ParseView(*raw.view);
  CheckChoice(raw.board, "--board", "wood", "plain", options.display.woodBoard);
  CheckChoice(raw.stones, "--stones", "images", "flat", options.display.stoneImages);
  // --range fills both fields it replaces, so either of them given alongside it is refused.
  // "--range 10-20" gives numbersFrom 10 and move 20.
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
    const bool render = options.command == Command::Render;
    // A name counts only for the subcommand it belongs to. "--to sgf" under render matches none of
    // the five and is reported with the render list; "--to png" under convert gets the sgf or bdw
    // list.
    const auto format = [&](const char* name, OutputFormat to, bool forRender) {
      if (*raw.to != name || render != forRender) return false;
      options.outputTo = to;
      return true;
    };
    if (!format("png", OutputFormat::Png, true) && !format("jpg", OutputFormat::Jpeg, true) &&
        !format("webp", OutputFormat::Webp, true) && !format("sgf", OutputFormat::Sgf, false) &&
        !format("bdw", OutputFormat::Bdw, false)) {
      throw UsageError(std::string("--to is ") + (render ? "png, jpg or webp" : "sgf or bdw") +
                       ", not " + *raw.to);
    }
  }
  if (raw.coordinates) {
    if (*raw.coordinates != "true" && *raw.coordinates != "design") {
      throw UsageError("--coordinates takes design or nothing, not " + *raw.coordinates);
    }
    // Set only by --no-coordinates at this point, since --coordinates itself writes only
    // raw.coordinates.
    if (options.display.coordinates) {
      throw UsageError("give --coordinates or --no-coordinates");
    }
    options.display.coordinates = true;
    options.display.rulerCoordinates = *raw.coordinates == "design";
  }
  if (raw.notes) {
    if (*raw.notes == "picture")
      options.notes = NotesPlace::Picture;
    else if (*raw.notes == "stderr")
      options.notes = NotesPlace::StandardError;
    else if (*raw.notes == "none")
      options.notes = NotesPlace::None;
    else
      throw UsageError("--notes is picture, stderr or none, not " + *raw.notes);
  } else if (options.viewer || options.userBoard) {
    options.notes = NotesPlace::StandardError;  // the panel's pictures keep their own layout
  }
  if (raw.jobs && *raw.jobs < 1) throw UsageError("--jobs counts from 1");
  // hardware_concurrency may return 0 when the count is unknown, and the max with 1 keeps at least
  // one job.
  options.jobs = raw.jobs.value_or(std::max(1u, std::thread::hardware_concurrency()));
  if (raw.format) {
    // The name is checked as an extension ("sgf" becomes ".sgf"), the same way a record file name
    // is recognised.
    options.format = "." + *raw.format;
    if (!IsRecordFileName(options.format)) {
      throw UsageError("--format names no record format: " + *raw.format);
    }
  }
  if (options.data && !options.inputs.empty()) throw UsageError("give either --data or files");
  if (!options.data && options.inputs.empty()) throw UsageError("no record file given");
  int stdinCount = 0;
  // Each "-" adds one, so "- -" gives 2 and is refused.
  for (const std::string& input : options.inputs)
    stdinCount += input == "-";
  if (stdinCount > 1) throw UsageError("standard input can be read once");
  if (options.game && *options.game < 1) {
    throw UsageError("--game counts from 1, not " + std::to_string(*options.game));
  }
  // "stem" sets the flag and "full" clears it; absent means full names.
  CheckChoice(raw.name, "--name", "stem", "full", stemNames);
  options.stemNames = stemNames.value_or(false);
}

// The parser's messages quote the arguments, file names among them; each of their lines is
// shown as ShownName shows names.
std::string ShownFailure(const CLI::App* app, const CLI::Error& error) {
  const std::string message = CLI::FailureMessage::simple(app, error);
  std::string shown;
  // Each line is shown on its own and ended with a newline. A message that already ends in '\n'
  // gets no empty line after it, because the loop stops once start reaches the size.
  for (std::size_t start = 0; start < message.size();) {
    std::size_t end = message.find('\n', start);
    if (end == std::string::npos) end = message.size();
    shown += ShownName(std::string_view(message).substr(start, end - start)) + "\n";
    start = end + 1;
  }
  return shown;
}

constexpr std::array<std::string_view, 5> kCommands = {"render", "text", "info", "convert", "help"};

bool IsCommand(std::string_view word) {
  return std::find(kCommands.begin(), kCommands.end(), word) != kCommands.end();
}

// How many edits of one character (an insertion, a deletion, a change, two neighbours swapped)
// turn `a` into `b`.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  // d[i][j] is the cost of turning the first i characters of a into the first j of b; row and
  // column 0 count pure deletions and insertions.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i)
    d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j)
    d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      // A swap of two neighbours costs one edit, so "tetx" is one edit from "text" rather than two
      // changes.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

// Why `word` is no command, with the command it was likely meant to be: one within two edits,
// or one it begins. A word that names a file or a folder is a record given without a command.
std::string UnknownCommand(const std::string& word) {
  constexpr std::size_t kLongest = 16;  // longer words are no slip of the keyboard
  // The first command in kCommands order that matches wins, so "re" gives render and "inof" gives
  // info. An empty word is no prefix, and at four edits from every command it matches none.
  for (const std::string_view command : kCommands) {
    const bool prefix = !word.empty() && command.substr(0, word.size()) == word;
    if (word.size() <= kLongest && (prefix || EditDistance(word, command) <= 2))
      return "unknown command '" + word + "' (did you mean '" + std::string(command) + "'?)";
  }
  constexpr const char* kChoices = "render, text, info, convert or help";
  std::error_code error;
  // The error_code form keeps a failing check from throwing; such a word falls through to the
  // plain message.
  if (std::filesystem::exists(word, error))
    return "no command given before " + word + " (" + kChoices + ")";
  return "unknown command '" + word + "' (" + kChoices + ")";
}

}  // namespace

OutputFormat OutputFormatOf(Command command, const std::string& fileName) {
  // Pictures are chosen for render and records for every other command, so .png given to convert,
  // or .sgf to render, is a usage error naming the file.
  const std::string extension = FileExtension(fileName);
  if (command == Command::Render) {
    if (SameExtension(extension, ".png")) return OutputFormat::Png;
    if (SameExtension(extension, ".jpg") || SameExtension(extension, ".jpeg"))
      return OutputFormat::Jpeg;
    if (SameExtension(extension, ".webp")) return OutputFormat::Webp;
    throw UsageError("render writes PNG, JPEG and WebP pictures (.png, .jpg, .webp), not " +
                     fileName);
  }
  if (SameExtension(extension, ".sgf")) return OutputFormat::Sgf;
  if (SameExtension(extension, ".bdw")) return OutputFormat::Bdw;
  throw UsageError("convert writes .sgf and .bdw files, not " + fileName);
}

// The arguments with "--coordinates design" joined into "--coordinates=design": the style is a
// word of its own on the command line, where a switch of CLI11 takes a value only after "=".
std::vector<std::string> JoinedStyles(int argc, const char* const* argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  // The walk stops at "--", so words after it, file names for example, are never joined. After an
  // erase the next word moves up to i + 1 and is still checked.
  for (std::size_t i = 0; i + 1 < arguments.size() && arguments[i] != "--"; ++i) {
    if (arguments[i] == "--coordinates" && arguments[i + 1] == "design") {
      arguments[i] += "=design";
      arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
  }
  std::reverse(arguments.begin(), arguments.end());  // CLI11 takes them last first
  return arguments;
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  // Only a first word that is neither an option nor a command is caught here; "--help" and
  // "--version" pass on to CLI11. An empty first argument also lands here, as an unknown command.
  if (argc > 1 && argv[1][0] != '-' && !IsCommand(argv[1])) {
    std::cerr << "dolmira: " << ShownName(UnknownCommand(argv[1]))
              << "\nRun with --help for more information.\n";
    return {std::nullopt, 2};
  }
  CLI::App app(Description(), "dolmira");
  // Parser messages go through ShownFailure so file names quoted in them are escaped.
  app.failure_message(ShownFailure);
  app.set_version_flag("-V,--version", std::string("dolmira ") + DOLMIRA_VERSION);
  // Exactly one subcommand must be parsed, so a bare option list with no command is a parse error
  // with status 2.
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
  info->add_flag("--json", options.json, "one JSON object a line for each game (JSON Lines)");
  info->footer(kJsonFields);
  CLI::App* convert =
      app.add_subcommand("convert", "write each record as an SGF file (or BDW: .bdw or --to bdw)");
  AddCommonOptions(*convert, options, raw);
  AddOutputOptions(*convert, options, raw,
                   "the file (.sgf or .bdw), a folder for many, or - for standard output "
                   "(default: NAME.sgf in the current folder; game N of a collection "
                   "NAME-N.sgf)");
  convert->add_option("--to", raw.to, "the format written into folders and to - (default sgf)")
      ->type_name("sgf|bdw");
  CLI::App* help = app.add_subcommand("help", "print this help, or the help of a command");
  std::string topic;
  help->add_option("command", topic, "render, text, info or convert")->type_name("COMMAND");

  try {
    std::vector<std::string> arguments = JoinedStyles(argc, argv);
    app.parse(arguments);
    // Help is answered before Finish, so help needs no record file. An empty topic or "help"
    // prints the whole help; an unknown topic is a usage error with status 2.
    if (help->parsed()) {
      if (!topic.empty() && !IsCommand(topic)) throw UsageError(UnknownCommand(topic));
      if (topic.empty() || topic == "help") {
        std::cout << app.get_formatter()->make_help(&app, "dolmira", CLI::AppFormatMode::Normal);
      } else {
        std::cout << app.get_subcommand(topic)->help("dolmira");
      }
      return {std::nullopt, 0};
    }
    // Convert is the fallback: one subcommand was parsed, and help has already returned.
    options.command = render->parsed() ? Command::Render
                      : text->parsed() ? Command::Text
                      : info->parsed() ? Command::Info
                                       : Command::Convert;
    Finish(options, raw);
  } catch (const CLI::ParseError& error) {
    // The help and the version reach standard output unflushed, so that a failed write is
    // told with its reason when it is flushed.
    std::ostringstream out;
    // CLI11's exit gives 0 for the help and version requests and a non-zero code for real parse
    // errors; every non-zero code becomes 2.
    const int code = app.exit(error, out);
    std::cout << out.str();
    return {std::nullopt, code == 0 ? 0 : 2};
  } catch (const UsageError& error) {
    // The message goes through ShownName, since it may quote a file name or a value from the
    // command line.
    std::cerr << "dolmira: " << ShownName(error.what())
              << "\nRun with --help for more information.\n";
    return {std::nullopt, 2};
  }
  // Options are returned only when parsing and every check in Finish succeeded.
  return {std::move(options), 0};
}

}  // namespace dolmira::cli
