#pragma once

#include "cli_options.h"

namespace dolmira::cli {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// Does what the options ask for every record they name: reads each, writes its output safely or
// prints it, reports each failure and skip on standard error, and for more than one record a
// summary of how many were read, written, skipped and failed. Returns the exit code. Throws
// UsageError for an output that does not fit the inputs.
int Run(const Options& options);

}  // namespace dolmira::cli
