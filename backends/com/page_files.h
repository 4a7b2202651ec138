#pragma once

#include <oleidl.h>
#include <windows.h>

#include <string>
#include <string_view>

namespace dolmira::com {

// Where a record file named by a page's script lies, or why it may not be read.
struct PageFile {
  HRESULT result = S_OK;
  // The failure's message (ASCII, so also code page 949).
  std::string message;
  // The file's full path, when the result is S_OK.
  std::wstring path;
};

// Resolves `name`, given by a script the container does not trust, against the folder of the page
// that `site` shows (its container's moniker, a file: URL). Only the relative name of a record
// file in that folder or below is taken: absolute, drive, UNC and device paths, ".." segments,
// streams and device names are refused with E_ACCESSDENIED, other extensions with E_INVALIDARG,
// and every name when the page is not a file in a folder. The answer comes from the name and the
// page's URL alone: nothing here touches the file system, so a refusal says nothing of what
// exists.
PageFile ResolvePageFile(std::u16string_view name, IOleClientSite* site);

}  // namespace dolmira::com
