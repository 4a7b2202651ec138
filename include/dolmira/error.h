#pragma once

#include <stdexcept>
#include <string>

#include "dolmira/export.h"

namespace dolmira {

// Why an operation of the library failed.
enum class ErrorKind {
  FileNotFound,     // the file does not exist or cannot be opened
  FileTooLarge,     // the file is over 64 MB, more than any record needs
  UnknownFormat,    // no reader or writer takes this format or file name
  BadRecord,        // the bytes are not a record of the format
  BoardTooLarge,    // the record's board is not square or has more than 19 lines
  MoveLimit,        // a move is numbered beyond what a move list holds (32767)
  InvalidArgument,  // a move number, point or size outside its range
  FontMissing,      // the render context found no font for the board's texts
  WriteFailed,      // a file could not be written
};

// The one exception type of the library: a kind to branch on and an English message that names
// the file or value concerned.
class DOLMIRA_API Error : public std::runtime_error {
 public:
  Error(ErrorKind kind, const std::string& message);

  // What went wrong.
  ErrorKind kind() const noexcept { return kind_; }

 private:
  ErrorKind kind_;
};

}  // namespace dolmira
