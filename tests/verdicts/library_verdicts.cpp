// Reads each file named on the command line with the library, as a program using it would
// (Game::fromFile), and prints one line per file: what became of it, a tab, and its name.
// "loaded", or the kind of the library's error.
#include <dolmira/dolmira.h>

#include <iostream>

namespace {

const char* KindName(dolmira::ErrorKind kind) {
  using dolmira::ErrorKind;
  switch (kind) {
    case ErrorKind::FileNotFound:
      return "FileNotFound";
    case ErrorKind::FileTooLarge:
      return "FileTooLarge";
    case ErrorKind::UnknownFormat:
      return "UnknownFormat";
    case ErrorKind::BadRecord:
      return "BadRecord";
    case ErrorKind::BoardTooLarge:
      return "BoardTooLarge";
    case ErrorKind::MoveLimit:
      return "MoveLimit";
    case ErrorKind::InvalidArgument:
      return "InvalidArgument";
    case ErrorKind::FontMissing:
      return "FontMissing";
    case ErrorKind::WriteFailed:
      return "WriteFailed";
  }
  return "?";
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const char* verdict = "loaded";
    try {
      dolmira::Game::fromFile(argv[i]);
    } catch (const dolmira::Error& error) {
      verdict = KindName(error.kind());
    }
    std::cout << verdict << '\t' << argv[i] << '\n';
  }
  return 0;
}
