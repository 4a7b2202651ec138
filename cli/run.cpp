#include "run.h"

#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "console.h"
#include "drawing_tools.h"
#include "input_format.h"
#include "input_read.h"
#include "input_walk.h"
#include "record_job.h"
#include "safe_write.h"
#include "shown_name.h"

namespace fs = std::filesystem;

namespace dolmira::cli {
namespace {

// One file to read (or the record text of --data) and where the output of its first game goes
// (empty: standard output, or no output at all).
struct Job {
  std::string path;  // as it is opened; "-" for standard input, empty for --data
  std::string name;  // as shown in messages
  std::string outputPath;
};

// What became of one game of a job, made on any thread: nothing of it is written or told yet.
struct GameWork {
  RecordSource source;             // its bytes no longer held
  std::string output;              // where its output goes; empty: standard output or none
  bool replace = false;            // the output is to be replaced (--force, --update)
  std::vector<std::string> skips;  // why its output was not wanted
  RecordResult result;
};

// What became of one job, made on any thread; the runner tells and writes it in the order of the
// jobs.
struct FileWork {
  std::string failure;  // the file could not be read
  int count = 0;        // the games it holds
  std::vector<GameWork> games;
};

struct Tally {
  std::size_t files = 0, games = 0;  // files whose games were read, and their games
  std::size_t read = 0, written = 0, skipped = 0, failed = 0;
};

bool Writes(Command command) {
  return command == Command::Render || command == Command::Convert;
}

const char* ExtensionOf(OutputFormat format) {
  switch (format) {
    case OutputFormat::Png:
      return ".png";
    case OutputFormat::Jpeg:
      return ".jpg";
    case OutputFormat::Webp:
      return ".webp";
    case OutputFormat::Sgf:
      return ".sgf";
    case OutputFormat::Bdw:
      return ".bdw";
  }
  return "";
}

const char* NameOf(OutputFormat format) {
  switch (format) {
    case OutputFormat::Png:
      return "PNG";
    case OutputFormat::Jpeg:
      return "JPEG";
    case OutputFormat::Webp:
      return "WebP";
    case OutputFormat::Sgf:
      return "SGF";
    case OutputFormat::Bdw:
      return "BDW";
  }
  return "";
}

// The file at `path` as the file system knows it (device and inode), when it exists.
std::optional<std::pair<dev_t, ino_t>> FileIdentity(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return std::nullopt;
  return std::pair(info.st_dev, info.st_ino);
}

// Whether the file at `input` was changed after the one at `output`. Standard input and a
// record text have no time and count as newer.
bool Newer(const std::string& input, const std::string& output) {
  struct stat in, out;
  if (input.empty() || input == "-" || stat(input.c_str(), &in) != 0) return true;
  if (stat(output.c_str(), &out) != 0) return true;
  if (in.st_mtim.tv_sec != out.st_mtim.tv_sec) return in.st_mtim.tv_sec > out.st_mtim.tv_sec;
  return in.st_mtim.tv_nsec > out.st_mtim.tv_nsec;
}

// The output of game `game` of a file whose first game's output is `path`: NAME-N.EXT from the
// second game on.
std::string NumberedPath(const std::string& path, int game) {
  if (game == 1) return path;
  const fs::path first(path);
  return (first.parent_path() /
          (first.stem().string() + "-" + std::to_string(game) + first.extension().string()))
      .string();
}

std::string Counted(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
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
    DoAll(jobs);
    console_.ClearProgress();
    if (jobs.empty() && inputs.problems.empty()) Fail("", "no record files found");
    if (!options_.quiet) {
      std::sort(missingCharacters_.begin(), missingCharacters_.end());
      if (std::string warning = MissingFontWarning(missingCharacters_); !warning.empty())
        console_.Message("dolmira: " + warning);
    }
    // Skipped outputs are told even under --quiet: the run did not do all it was asked.
    if (many_ && (!options_.quiet || tally_.skipped > 0)) Summary();
    FinishStandardOutput();
    if (tally_.failed > 0) return kExitFailed;
    // A run asked for one output that wrote none did not do what it was asked.
    if (Writes(options_.command) && !many_ && tally_.written == 0) return kExitFailed;
    return 0;
  }

 private:
  OutputFormat Format() const {
    if (!folderMode_ && options_.output && *options_.output != "-") {
      const OutputFormat named = OutputFormatOf(options_.command, *options_.output);
      if (options_.outputTo && *options_.outputTo != named) {
        throw UsageError("-o " + *options_.output + " is a " + NameOf(named) +
                         " file, but --to asks for " + NameOf(*options_.outputTo));
      }
      return named;
    }
    if (options_.command == Command::Render) return options_.outputTo.value_or(OutputFormat::Png);
    return options_.outputTo.value_or(OutputFormat::Sgf);
  }

  std::vector<Job> PlanJobs(const Inputs& inputs) {
    if (options_.data) {
      if (Writes(options_.command) && !options_.output) {
        throw UsageError("--data wants -o OUT (or - for standard output)");
      }
      folderMode_ =
          options_.output && *options_.output != "-" && fs::is_directory(*options_.output);
      format_ = Format();
      return {{"", "record text", OutputPathOf("record", false)}};
    }
    const bool toStdout = options_.output && *options_.output == "-";
    if (toStdout && many_) throw UsageError("-o - takes one record");
    std::error_code error;
    folderMode_ =
        options_.output && !toStdout && (many_ || fs::is_directory(*options_.output, error));
    format_ = Format();
    std::vector<Job> jobs;
    for (const InputFile& file : inputs.files) {
      if (file.path == "-") {
        jobs.push_back({file.path, "standard input", OutputPathOf("stdin", false)});
        continue;
      }
      jobs.push_back({file.path, file.path, OutputPathOf(file.relative, false)});
      const auto identity = jobs.back().outputPath.empty() ? std::nullopt : FileIdentity(file.path);
      if (identity) inputIdentities_.insert(*identity);
    }
    if (options_.stemNames) UseStemNames(inputs, jobs);
    return jobs;
  }

  // Where a record's output goes: -o as given for one record; else the folder of -o (or the
  // current folder) with the record's path below its folder, its full name with the format's
  // extension added, or with `stem` that extension in place of the record's own.
  std::string OutputPathOf(const std::string& relative, bool stem) const {
    if (!Writes(options_.command)) return "";
    if (options_.output && *options_.output == "-") return "";
    if (options_.output && !folderMode_) return *options_.output;
    const fs::path folder = options_.output ? fs::path(*options_.output) : fs::path(".");
    if (stem) return (folder / fs::path(relative).replace_extension(ExtensionOf(format_))).string();
    return (folder / relative).string() + ExtensionOf(format_);
  }

  std::string Normal(const std::string& path) const {
    return (workingFolder_ / path).lexically_normal().string();
  }

  // Gives each job the output named by its input's stem where that name is no other job's
  // output (by either naming) and no input of the run; the others keep their full names.
  void UseStemNames(const Inputs& inputs, std::vector<Job>& jobs) const {
    if (options_.output && !folderMode_) return;
    std::vector<std::string> stems(jobs.size());
    std::map<std::string, int> taken;  // how many jobs would write each name
    for (const Job& job : jobs)
      ++taken[Normal(job.outputPath)];
    for (const InputFile& file : inputs.files)
      ++taken[Normal(file.path)];
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      if (jobs[i].outputPath.empty() || jobs[i].path == "-") continue;
      stems[i] = OutputPathOf(inputs.files[i].relative, true);
      ++taken[Normal(stems[i])];
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      if (stems[i].empty() || taken[Normal(stems[i])] > 1) continue;
      const auto identity = FileIdentity(stems[i]);
      if (identity && inputIdentities_.count(*identity)) continue;
      jobs[i].outputPath = stems[i];
    }
  }

  // Refuses an output that another record of the run writes or that is one of its inputs.
  bool OutputTaken(const std::string& name, const std::string& output) {
    const auto existing = FileIdentity(output);
    if (existing && inputIdentities_.count(*existing)) {
      Fail(name, "output " + ShownName(output) + " is an input of this run; not written");
      return true;
    }
    const auto [previous, added] = outputs_.emplace(Normal(output), name);
    if (!added) {
      Fail(name, "output " + ShownName(output) + " is also the output of " +
                     ShownName(previous->second) + "; not written");
      return true;
    }
    return false;
  }

  // Works on the jobs, on as many threads as --jobs allows, and tells and writes what became of
  // each in their order, as one thread would.
  void DoAll(const std::vector<Job>& jobs) {
    const std::size_t threads = std::min<std::size_t>(options_.jobs, jobs.size());
    const bool drawing = options_.command == Command::Render;
    if (threads <= 1) {
      std::optional<DrawingTools> tools;
      if (drawing) tools.emplace();
      for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (many_) console_.Progress(i, jobs.size(), ShownName(jobs[i].name));
        Tell(jobs[i], Work(jobs[i]));
      }
      if (tools) AddMissing(tools->MissingCharacters());
      return;
    }
    // Workers take the jobs in order, at most a few ahead of the one being told, so that the
    // outputs waiting to be written stay few.
    const std::size_t ahead = 2 * threads;
    std::vector<std::optional<FileWork>> done(jobs.size());
    std::size_t next = 0, told = 0;
    bool stop = false;
    std::mutex lock;
    std::condition_variable changed;
    const auto worker = [&] {
      std::optional<DrawingTools> tools;
      if (drawing) tools.emplace();
      while (true) {
        std::size_t i = 0;
        {
          std::unique_lock<std::mutex> held(lock);
          changed.wait(held, [&] { return stop || next >= jobs.size() || next < told + ahead; });
          if (stop || next >= jobs.size()) break;
          i = next++;
        }
        FileWork work = Work(jobs[i]);
        {
          const std::lock_guard<std::mutex> held(lock);
          done[i] = std::move(work);
        }
        changed.notify_all();
      }
      if (tools) {
        const std::lock_guard<std::mutex> held(lock);
        AddMissing(tools->MissingCharacters());
      }
    };
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < threads; ++t)
      workers.emplace_back(worker);
    const auto finish = [&] {
      {
        const std::lock_guard<std::mutex> held(lock);
        stop = true;
      }
      changed.notify_all();
      for (std::thread& thread : workers)
        thread.join();
    };
    try {
      for (std::size_t i = 0; i < jobs.size(); ++i) {
        FileWork work;
        {
          std::unique_lock<std::mutex> held(lock);
          changed.wait(held, [&] { return done[i].has_value(); });
          work = std::move(*done[i]);
          done[i].reset();
        }
        if (many_) console_.Progress(i, jobs.size(), ShownName(jobs[i].name));
        Tell(jobs[i], std::move(work));
        {
          const std::lock_guard<std::mutex> held(lock);
          ++told;
        }
        changed.notify_all();
      }
    } catch (...) {
      finish();
      throw;
    }
    finish();
  }

  void AddMissing(const std::u16string& characters) {
    for (const char16_t c : characters) {
      if (missingCharacters_.find(c) == std::u16string::npos) missingCharacters_ += c;
    }
  }

  // Reads the job's file once and works on each game it holds (or the one --game names). Runs on
  // any thread: it reads the options and the plan and changes nothing of the runner.
  FileWork Work(const Job& job) const {
    FileWork work;
    if (options_.data) {
      work.count = 1;
      work.games.push_back(WorkGame(job, {job.name, std::nullopt, 1, "", {}, options_.data}));
      return work;
    }
    std::string bytes;
    std::string readName = job.path;
    try {
      if (job.path == "-") {
        bytes = ReadStandardInput();
        readName = StandardInputFormat(bytes);
      } else {
        bytes = ReadInputFile(job.path);
      }
    } catch (const std::exception& failure) {
      work.failure = failure.what();
      return work;
    }
    const std::vector<std::string_view> games = GamesOf(readName, bytes);
    work.count = static_cast<int>(games.size());
    const int first = options_.game.value_or(1);
    const int last = options_.game.value_or(work.count);
    if (options_.game && *options_.game > work.count) return work;
    if (last > first && options_.output && *options_.output == "-") return work;
    for (int game = first; game <= last; ++game) {
      RecordSource source;
      source.name = work.count > 1 ? job.name + " (game " + std::to_string(game) + ")" : job.name;
      if (job.path != "-") source.file = job.path;
      source.game = game;
      source.readName = readName;
      source.bytes = games[static_cast<std::size_t>(game - 1)];
      work.games.push_back(WorkGame(job, source));
    }
    return work;
  }

  GameWork WorkGame(const Job& job, RecordSource source) const {
    GameWork work;
    // The one game --game names goes to -o as given; into a folder it keeps its number.
    const bool named = options_.game && options_.output && !folderMode_;
    work.output = job.outputPath.empty() || named ? job.outputPath
                                                  : NumberedPath(job.outputPath, source.game);
    work.replace = options_.force;
    work.result = ProcessRecord(options_, source, format_, [&] {
      return work.output.empty() || Wanted(work.output, job.path, work.replace, work.skips);
    });
    source.bytes = {};
    work.source = std::move(source);
    return work;
  }

  // Tells and writes what became of the job, in the words of one thread doing it all.
  void Tell(const Job& job, FileWork work) {
    if (options_.data) {
      TellGame(std::move(work.games.front()));
      return;
    }
    if (!work.failure.empty()) {
      Fail(job.name, work.failure);
      return;
    }
    const std::size_t count = static_cast<std::size_t>(work.count);
    if (options_.game && *options_.game > work.count) {
      Fail(job.name, "holds " + Counted(count, "game", "games") + "; it has no game " +
                         std::to_string(*options_.game));
      return;
    }
    const int first = options_.game.value_or(1);
    const int last = options_.game.value_or(work.count);
    if (last > first) {
      if (options_.output && *options_.output == "-") {
        Fail(job.name, "holds " + Counted(count, "game", "games") + "; -o - takes one (--game N)");
        return;
      }
      many_ = true;
      multiGame_ = true;
    }
    ++tally_.files;
    tally_.games += static_cast<std::size_t>(last - first + 1);
    for (GameWork& game : work.games)
      TellGame(std::move(game));
  }

  // The name standard input is read under: --format's, or the one its first bytes tell.
  std::string StandardInputFormat(std::string_view bytes) const {
    if (!options_.format.empty()) return options_.format;
    if (std::optional<std::string> format = FormatOfBytes(bytes)) return *format;
    throw std::runtime_error(
        "its first bytes name no record format; give --format (sgf, mgt, bdl, ...)");
  }

  void TellGame(GameWork work) {
    const RecordSource& source = work.source;
    const std::string& output = work.output;
    if (!output.empty() && OutputTaken(source.name, output)) return;
    for (const std::string& skip : work.skips)
      Skip(skip);
    const RecordResult& result = work.result;
    if (!result.error.empty()) {
      // A failure's reason may quote the file's own bytes.
      Fail(source.name, ShownName(result.error));
      return;
    }
    if (result.skipped) return;
    ++tally_.read;
    if (!options_.quiet) {
      for (const std::string& note : result.notes)
        console_.Message(ShownName(source.name) + ": " + ShownName(note));
    }
    if (!Writes(options_.command)) {
      Print(source, result.text);
    } else if (output.empty()) {
      console_.Output(result.bytes);
      ++tally_.written;
    } else {
      Write(source.name, output, result.bytes, work.replace);
    }
  }

  void Print(const RecordSource& source, const std::string& text) {
    if (options_.command == Command::Text && many_) {
      console_.Output(ShownName(source.name) + ": " + text);
    } else if (options_.command == Command::Info && many_ && !options_.json) {
      console_.Output((tally_.read > 1 ? "\nfile: " : "file: ") + ShownName(source.name) + "\n" +
                      text);
    } else {
      console_.Output(text);
    }
  }

  // Whether the output at `path` is to be made: it does not exist, or --force replaces it, or
  // --update does since the input is newer (then `replace` is set). Else it is skipped, and
  // `skips` says why.
  bool Wanted(const std::string& path, const std::string& input, bool& replace,
              std::vector<std::string>& skips) const {
    if (options_.force || !PathExists(path)) return true;
    if (options_.update) {
      if (Newer(input, path)) {
        replace = true;
        return true;
      }
      skips.push_back(ShownName(path) + ": newer than its record; skipped (--force replaces it)");
      return false;
    }
    skips.push_back(ShownName(path) +
                    ": exists; skipped (--force replaces it, --update when its record is newer)");
    return false;
  }

  void Write(const std::string& name, const std::string& output, const std::string& bytes,
             bool replace) {
    std::error_code error;
    const fs::path folder = fs::path(output).parent_path();
    if (!folder.empty() && !madeFolders_.count(folder)) {
      fs::create_directories(folder, error);
      if (!error) madeFolders_.insert(folder);
    }
    if (error) {
      Fail(name, "cannot make folder " + ShownName(folder.string()) + ": " + error.message());
      return;
    }
    try {
      WriteFileSafely(output, bytes, replace);
      ++tally_.written;
    } catch (const WriteError& failure) {
      if (failure.Exists()) {
        Skip(std::string(failure.what()) + "; skipped");
      } else {
        Fail(name, failure.what());
      }
    }
  }

  // An output left alone. A run of one output tells it even under --quiet.
  void Skip(const std::string& message) {
    ++tally_.skipped;
    if (!options_.quiet || !many_) console_.Message("dolmira: " + message);
  }

  // `name` is the file's name as given; `reason` shows names already as ShownName does.
  void Fail(const std::string& name, const std::string& reason) {
    ++tally_.failed;
    console_.Message("dolmira: " + (name.empty() ? reason : ShownName(name) + ": " + reason));
  }

  void Summary() {
    std::string line = std::to_string(tally_.read) + " read, ";
    if (multiGame_) {
      line = Counted(tally_.games, "game", "games") + " of " +
             Counted(tally_.files, "file", "files") + ": " + line;
    }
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
  bool multiGame_ = false;  // a file of the run holds several games
  bool folderMode_ = false;
  OutputFormat format_ = OutputFormat::Png;
  std::set<std::pair<dev_t, ino_t>> inputIdentities_;
  const fs::path workingFolder_ = fs::current_path();
  std::map<std::string, std::string> outputs_;
  std::set<fs::path> madeFolders_;
  std::u16string missingCharacters_;  // that no installed font had, from every thread
};

}  // namespace

int Run(const Options& options) {
  return Runner(options).Run();
}

}  // namespace dolmira::cli
