#pragma once

#include <stdexcept>
#include <string>

namespace dolmira {

// A field that must hold an integer did not convert. The message names the text, the file and
// the key it came from.
class ConversionError : public std::runtime_error {
 public:
  ConversionError(const std::string& text, const std::string& fileName, const std::string& key)
      : std::runtime_error("'" + text + "' is not a valid integer value (key " + key + " in " +
                           fileName + ")"),
        text_(text),
        fileName_(fileName),
        key_(key) {}

  const std::string& Text() const { return text_; }
  const std::string& FileName() const { return fileName_; }
  const std::string& Key() const { return key_; }

 private:
  std::string text_;
  std::string fileName_;
  std::string key_;
};

}  // namespace dolmira
