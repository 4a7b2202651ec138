#include "run.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "console.h"
#include "input_read.h"
#include "input_walk.h"
#include "record_job.h"
#include "safe_write.h"
#include "shown_name.h"

namespace fs = std::filesystem;

namespace dolmira::cli {
namespace {

// One record to do and where its output goes (empty: standard output).
struct Job {
  RecordSource source;
  std::string outputPath;
};

struct Tally {
  std::size_t read = 0, written = 0, skipped = 0, failed = 0;
};

bool Writes(Command command) {
  return command == Command::Render || command == Command::Convert;
}

const char* ExtensionOf(OutputFormat format) {
  switch (format) {
    case OutputFormat::Png:
      return ".png";
    case OutputFormat::Sgf:
      return ".sgf";
    case OutputFormat::Bdw:
      return ".bdw";
  }
  return "";
}

// The file at `path` as the file system knows it (device and inode), when it exists.
std::optional<std::pair<dev_t, ino_t>> FileIdentity(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return std::nullopt;
  return std::pair(info.st_dev, info.st_ino);
}

class Runner {
 public:
  explicit Runner(const Options& options) : options_(options), console_(!options.quiet) {}

  int Run() {
    const Inputs inputs =
        options_.data ? Inputs{} : CollectInputs(options_.inputs, options_.recursive);
    many_ = inputs.fromFolder || inputs.files.size() + inputs.problems.size() > 1;
    for (const InputProblem& problem : inputs.problems)
      Fail(problem.path, problem.reason);
    const std::vector<Job> jobs = PlanJobs(inputs);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      if (many_) console_.Progress(i, jobs.size(), ShownName(jobs[i].source.name));
      Do(jobs[i]);
    }
    console_.ClearProgress();
    if (jobs.empty() && inputs.problems.empty()) Fail("", "no record files found");
    if (many_ && !options_.quiet) Summary();
    return tally_.failed == 0 ? 0 : kExitFailed;
  }

 private:
  OutputFormat Format() const {
    if (!folderMode_ && options_.output && *options_.output != "-") {
      return OutputFormatOf(options_.command, *options_.output);
    }
    if (options_.command == Command::Render) return OutputFormat::Png;
    return options_.convertTo.value_or(OutputFormat::Sgf);
  }

  std::vector<Job> PlanJobs(const Inputs& inputs) {
    if (options_.data) {
      if (Writes(options_.command) && !options_.output) {
        throw UsageError("--data wants -o OUT (or - for standard output)");
      }
      return {{{"record text", "", std::nullopt, options_.data}, OutputPathOf("record")}};
    }
    const bool toStdout = options_.output && *options_.output == "-";
    if (toStdout && many_) throw UsageError("-o - takes one record");
    std::error_code error;
    folderMode_ =
        options_.output && !toStdout && (many_ || fs::is_directory(*options_.output, error));
    format_ = Format();
    std::vector<Job> jobs;
    for (const InputFile& file : inputs.files) {
      RecordSource source{file.path, file.path, std::nullopt, std::nullopt};
      std::string output;
      if (file.path == "-") {
        source.name = "standard input";
        source.path.clear();
        try {
          source.bytes = ReadStandardInput();
        } catch (const std::exception& failure) {
          Fail(source.name, failure.what());
          continue;
        }
        output = options_.output && !toStdout ? OutputPathOf("stdin") : "";
      } else {
        output = OutputPathOf(file.relative);
        const auto identity = output.empty() ? std::nullopt : FileIdentity(file.path);
        if (identity) inputIdentities_.insert(*identity);
      }
      jobs.push_back({std::move(source), output});
    }
    return jobs;
  }

  // Where a record's output goes: -o as given for one record; else the folder of -o (or the
  // current folder) with the record's path below its folder and its full name, the format's
  // extension added.
  std::string OutputPathOf(const std::string& relative) const {
    if (!Writes(options_.command)) return "";
    if (options_.output && *options_.output == "-") return "";
    if (options_.output && !folderMode_) return *options_.output;
    const fs::path folder = options_.output ? fs::path(*options_.output) : fs::path(".");
    return (folder / relative).string() + ExtensionOf(format_);
  }

  // Refuses an output that another record of the run writes or that is one of its inputs.
  bool OutputTaken(const Job& job) {
    const auto existing = FileIdentity(job.outputPath);
    if (existing && inputIdentities_.count(*existing)) {
      Fail(job.source.name,
           "output " + ShownName(job.outputPath) + " is an input of this run; not written");
      return true;
    }
    const std::string path = (workingFolder_ / job.outputPath).lexically_normal().string();
    const auto [previous, added] = outputs_.emplace(path, job.source.name);
    if (!added) {
      Fail(job.source.name, "output " + ShownName(job.outputPath) + " is also the output of " +
                                ShownName(previous->second) + "; not written");
      return true;
    }
    return false;
  }

  void Do(const Job& job) {
    const bool toFile = !job.outputPath.empty();
    if (toFile && (OutputTaken(job) || SkipExisting(job.outputPath))) return;
    const RecordResult result = ProcessRecord(options_, job.source, format_);
    if (!result.error.empty()) {
      // A failure's reason may quote the file's own bytes.
      Fail(job.source.name, ShownName(result.error));
      return;
    }
    ++tally_.read;
    if (!options_.quiet) {
      for (const std::string& note : result.notes)
        console_.Message(ShownName(job.source.name) + ": " + note);
    }
    if (!Writes(options_.command)) {
      Print(job, result.text);
      return;
    }
    if (!toFile) {
      console_.Output(result.bytes);
      ++tally_.written;
      return;
    }
    Write(job, result.bytes);
  }

  void Print(const Job& job, const std::string& text) {
    if (options_.command == Command::Text && many_) {
      console_.Output(ShownName(job.source.name) + ": " + text);
    } else if (options_.command == Command::Info && many_ && !options_.json) {
      console_.Output((tally_.read > 1 ? "\nfile: " : "file: ") + ShownName(job.source.name) +
                      "\n" + text);
    } else {
      console_.Output(text);
    }
  }

  bool SkipExisting(const std::string& path) {
    if (options_.force || !PathExists(path)) return false;
    Skip(ShownName(path) + ": exists; skipped (--force replaces it)");
    return true;
  }

  void Write(const Job& job, const std::string& bytes) {
    std::error_code error;
    const fs::path folder = fs::path(job.outputPath).parent_path();
    if (!folder.empty() && !madeFolders_.count(folder)) {
      fs::create_directories(folder, error);
      if (!error) madeFolders_.insert(folder);
    }
    if (error) {
      Fail(job.source.name,
           "cannot make folder " + ShownName(folder.string()) + ": " + error.message());
      return;
    }
    try {
      WriteFileSafely(job.outputPath, bytes, options_.force);
      ++tally_.written;
    } catch (const WriteError& failure) {
      if (failure.Exists()) {
        Skip(std::string(failure.what()) + "; skipped");
      } else {
        Fail(job.source.name, failure.what());
      }
    }
  }

  void Skip(const std::string& message) {
    ++tally_.skipped;
    if (!options_.quiet) console_.Message("dolmira: " + message);
  }

  // `name` is the file's name as given; `reason` shows names already as ShownName does.
  void Fail(const std::string& name, const std::string& reason) {
    ++tally_.failed;
    console_.Message("dolmira: " + (name.empty() ? reason : ShownName(name) + ": " + reason));
  }

  void Summary() {
    std::string line = std::to_string(tally_.read) + " read, ";
    if (Writes(options_.command)) {
      line += std::to_string(tally_.written) + " written, " + std::to_string(tally_.skipped) +
              " skipped, ";
    }
    console_.Message(line + std::to_string(tally_.failed) + " failed");
  }

  const Options& options_;
  Console console_;
  Tally tally_;
  bool many_ = false;
  bool folderMode_ = false;
  OutputFormat format_ = OutputFormat::Png;
  std::set<std::pair<dev_t, ino_t>> inputIdentities_;
  const fs::path workingFolder_ = fs::current_path();
  std::map<std::string, std::string> outputs_;
  std::set<fs::path> madeFolders_;
};

}  // namespace

int Run(const Options& options) {
  return Runner(options).Run();
}

}  // namespace dolmira::cli
