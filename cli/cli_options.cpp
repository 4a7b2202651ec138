#include "cli_options.h"

#include <charconv>

namespace dolmira::cli {
namespace {

int ParseInt(const std::string& text, const std::string& what) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) throw UsageError(what + " is not a number: " + text);
  return value;
}

std::pair<int, int> ParseSize(const std::string& text) {
  const auto x = text.find('x');
  if (x == std::string::npos) throw UsageError("--size wants WIDTHxHEIGHT, not " + text);
  const int width = ParseInt(text.substr(0, x), "--size width");
  const int height = ParseInt(text.substr(x + 1), "--size height");
  if (width < 1 || height < 1 || width > 8192 || height > 8192) {
    throw UsageError("--size must lie between 1x1 and 8192x8192, not " + text);
  }
  return {width, height};
}

Command ParseCommand(const std::string& name) {
  if (name == "render") return Command::Render;
  if (name == "text") return Command::Text;
  if (name == "info") return Command::Info;
  if (name == "convert") return Command::Convert;
  throw UsageError("unknown command: " + name);
}

}  // namespace

const char* UsageText() {
  return "usage: dolmira render FILE|FOLDER [--move N] [--size WxH] [--options TEXT]\n"
         "                     [--user-board] [-o OUT.png|FOLDER]\n"
         "       dolmira render --data RECORD-TEXT [...] -o OUT.png\n"
         "       dolmira text FILE|FOLDER        print the record text\n"
         "       dolmira info FILE|FOLDER        print the game facts (SGF and MGT files)\n"
         "       dolmira convert FILE|FOLDER -o OUT.bdw|FOLDER\n"
         "Record files: .bdl .bdt .b01-.b99 .bdx .bdw .sgf .mgt .eps\n";
}

Options ParseOptions(const std::vector<std::string>& arguments) {
  if (arguments.empty()) throw UsageError("no command given");
  Options options;
  options.command = ParseCommand(arguments[0]);
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= arguments.size()) throw UsageError(argument + " wants a value");
      return arguments[++i];
    };
    if (argument == "--move") {
      options.move = ParseInt(value(), "--move");
    } else if (argument == "--size") {
      options.size = ParseSize(value());
    } else if (argument == "--options") {
      options.options = value();
    } else if (argument == "--data") {
      options.data = value();
    } else if (argument == "-o" || argument == "--output") {
      options.output = value();
    } else if (argument == "--user-board") {
      options.userBoard = true;
    } else if (argument.size() > 1 && argument[0] == '-') {
      throw UsageError("unknown option: " + argument);
    } else {
      options.inputs.push_back(argument);
    }
  }
  if (options.data && !options.inputs.empty()) throw UsageError("give either --data or files");
  if (!options.data && options.inputs.empty()) throw UsageError("no record file given");
  if (options.data && options.command == Command::Info) {
    throw UsageError("a record text has no game facts");
  }
  if (options.command == Command::Convert && !options.output) {
    throw UsageError("convert wants -o OUT.bdw");
  }
  if (options.data && options.command != Command::Text && !options.output) {
    throw UsageError("--data wants -o OUT");
  }
  return options;
}

}  // namespace dolmira::cli
