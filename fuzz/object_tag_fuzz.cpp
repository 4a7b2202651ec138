// Pasted object tag: any bytes parsed; values escaped into a snippet must parse back unchanged,
// and escaping must undo exactly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/object_tag.h"

namespace {

std::string Param(const char* name, const std::string& value) {
  return std::string("<param name=\"") + name + "\" value=\"" +
         dolmira::EscapeHtmlAttribute(value) + "\">\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (dolmira::UnescapeHtmlAttribute(dolmira::EscapeHtmlAttribute(text)) != text) std::abort();

  const dolmira::ObjectTagValues values = dolmira::ParseObjectTag(text);
  // Deleting CR LF pairs can join a CR and an LF into a new pair, which a second pass deletes.
  for (const std::string* v : {&values.Data, &values.Info, &values.Options}) {
    if (v->find("\r\n") != std::string::npos) return 0;
  }
  const std::string snippet = "<OBJECT>\r\n" + Param("INFO", values.Info) +
                              Param("DATA", values.Data) + Param("OPTIONS", values.Options) +
                              "</OBJECT>";
  if (!(dolmira::ParseObjectTag(snippet) == values)) std::abort();
  return 0;
}
