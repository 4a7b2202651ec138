// Games read from record files: reading, stepping through the moves, writing.
#include <fstream>

#include "dolmira/game.h"
#include "formats/game_facts.h"
#include "formats/record_text.h"
#include "formats/sgf_writer.h"
#include "game_impl.h"
#include "platform/file_stream.h"
#include "position_reading.h"
#include "record_reading.h"
#include "text/codec.h"
#include "tree_output.h"

namespace dolmira {
namespace {

// Copies the public facts field by field into the core's GameFacts, which the table-based SGF
// writer takes.
GameFacts FactsOf(const GameInfo& info) {
  GameFacts facts;
  facts.event = info.event;
  facts.round = info.round;
  facts.black = info.black;
  facts.blackRank = info.blackRank;
  facts.white = info.white;
  facts.whiteRank = info.whiteRank;
  facts.date = info.date;
  facts.place = info.place;
  facts.result = info.result;
  facts.komi = info.komi;
  facts.handicap = info.handicap;
  facts.timeLimit = info.timeLimit;
  return facts;
}

// Turns the platform's file errors into library errors. Too large becomes FileTooLarge, and cannot
// open becomes FileNotFound. Any other exception passes through unchanged.
std::string ReadFileBytes(const std::string& path) {
  try {
    return platform::ReadWholeFile(path);
  } catch (const platform::FileTooLargeError& error) {
    throw Error(ErrorKind::FileTooLarge, error.what());
  } catch (const platform::FileOpenError& error) {
    throw Error(ErrorKind::FileNotFound, error.what());
  }
}

// The format comes from the file name's extension. A name no reader knows throws UnknownFormat,
// naming the path.
Format FormatOfName(const std::string& path) {
  const std::optional<Format> format = formatFromName(path);
  if (!format) throw Error(ErrorKind::UnknownFormat, path + ": no reader takes this kind of file");
  return *format;
}

// The board's record text, leaving the move shown as it was (writing it walks to the last move).
std::string RecordTextOf(library::TableHost& host) {
  const auto installs = host.Use();
  ZBadukTable& table = host.Table();
  const int shown = table.OrderNo();
  std::string text = GetRecordText(table);
  // OrderNo is the move shown, distinct from OrderNum, the last move; restoring it undoes the
  // walk.
  table.SetOrderNo(shown);
  return text;
}

// Shows the position after `move`, which the caller has found within the record, and the line's
// node that played it.
void ShowMove(library::TableHost& host, std::optional<GameLine>& line, int move) {
  const auto installs = host.Use();
  host.Table().SetOrderNo(move);
  // The line's node is moved after the board, so node() and its texts match the move now shown.
  if (line) line->FollowBoard();
}

}  // namespace

Game::Game() : impl_(std::make_unique<Impl>()) {}
Game::Game(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Game::~Game() = default;
Game::Game(Game&&) noexcept = default;
Game& Game::operator=(Game&&) noexcept = default;

Game Game::fromFile(const std::string& path) {
  return fromFile(path, FormatOfName(path));
}

Game Game::fromFile(const std::string& path, Format format) {
  return Game(Impl::Read(ReadFileBytes(path), format, path));
}

Game Game::fromBytes(std::string_view bytes, Format format) {
  // Errors name the source as the format's extension followed by " bytes", because there is no
  // path.
  return Game(Impl::Read(bytes, format, extensionOf(format) + " bytes"));
}

std::unique_ptr<Game::Impl> Game::Impl::Read(std::string_view bytes, Format format,
                                             const std::string& source) {
  auto impl = std::make_unique<Impl>();
  // Info and notes are stored before KeepTree because it copies info into readInfo and notes into
  // the set of notes already given.
  library::ReadOutcome outcome = library::ReadRecordBytes(impl->host, bytes, format, source);
  impl->info = std::move(outcome.info);
  impl->notes = std::move(outcome.notes);
  impl->KeepTree(std::move(outcome.tree), std::move(outcome.mainLineMoves));
  return impl;
}

Game Game::fromRecordText(std::string_view text) {
  auto impl = std::make_unique<Impl>();
  // Only the notes are kept: info stays empty and no tree is kept, so the tree methods give empty
  // answers.
  impl->notes = library::ReadRecordText(impl->host, text).notes;
  return Game(std::move(impl));
}

const GameInfo& Game::info() const {
  return impl_->info;
}

void Game::setInfo(const GameInfo& info) {
  impl_->info = info;
}

const std::vector<Note>& Game::notes() const {
  return impl_->notes;
}

int Game::boardSize() const {
  return impl_->host.Table().BoardSize();
}

int Game::firstMove() const {
  return impl_->host.Table().StartOrderNo();
}

int Game::lastMove() const {
  const ZBadukTable& table = impl_->host.Table();
  // With no moves this is one below the first move. For example, a start of 1 gives 0, the same
  // target first() uses.
  return std::max(table.OrderNum(), table.StartOrderNo() - 1);
}

std::vector<Move> Game::moves() const {
  return library::ReadMoves(impl_->host.Table());
}

int Game::current() const {
  const ZBadukTable& table = impl_->host.Table();
  // The value is clamped the same way, so current() lies between first()'s target and lastMove().
  return std::max(table.OrderNo(), table.StartOrderNo() - 1);
}

void Game::goTo(int move) {
  if (move < firstMove() - 1 || move > lastMove()) {
    throw Error(ErrorKind::InvalidArgument, "the game has no move " + std::to_string(move) +
                                                " (moves " + std::to_string(firstMove()) + " to " +
                                                std::to_string(lastMove()) + ")");
  }
  ShowMove(impl_->host, impl_->line, move);
}

bool Game::next() {
  const int shown = current();
  // next stops at the last move, and previous stops at one below the first. With a first move of 1
  // and 0 shown, previous returns false.
  if (shown >= lastMove()) return false;
  ShowMove(impl_->host, impl_->line, shown + 1);
  return true;
}

bool Game::previous() {
  const int shown = current();
  if (shown < firstMove()) return false;
  ShowMove(impl_->host, impl_->line, shown - 1);
  return true;
}

void Game::first() {
  goTo(firstMove() - 1);
}

void Game::last() {
  goTo(lastMove());
}

Position Game::position() const {
  const auto installs = impl_->host.Use();
  return library::ReadPosition(impl_->host.Table());
}

Position Game::positionAt(int move) const {
  // Both the move and the line position are remembered. The board is moved for the read and then
  // put back, so callers see no change of move or node.
  const int shown = current();
  const std::size_t nodeShown = linePosition();
  Game& self = const_cast<Game&>(*this);
  self.goTo(move);
  Position result = position();
  if (impl_->line) {
    // Back to the node shown itself: a node that plays no move shares its move with others.
    const auto installs = impl_->host.Use();
    impl_->line->GoToPosition(nodeShown);
  } else {
    self.goTo(shown);
  }
  return result;
}

std::string Game::recordText() const {
  return text::Cp949ToUtf8(RecordTextOf(impl_->host));
}

std::string Game::toBytes(Format format) const {
  switch (format) {
    case Format::Bdw:
      return RecordTextOf(impl_->host);
    case Format::Sgf: {
      // The writing application is recorded as "Dolmira:" followed by the build's version.
      const std::string application = std::string("Dolmira:") + DOLMIRA_VERSION;
      // With a tree, the tree itself is written, with the current and the as-read facts. Without
      // one, the table's moves are written with the facts converted by FactsOf.
      if (impl_->line) {
        return WriteSgfTree(library::TreeToWrite(impl_->line->Tree(), impl_->info, impl_->readInfo),
                            application);
      }
      const auto installs = impl_->host.Use();
      return WriteSgf(impl_->host.Table(), FactsOf(impl_->info), application);
    }
    // Only SGF and BDW can be written. Every other format throws UnknownFormat.
    default:
      throw Error(ErrorKind::UnknownFormat,
                  "games are written as .sgf or .bdw, not as " + extensionOf(format));
  }
}

void Game::save(const std::string& path) const {
  save(path, FormatOfName(path));
}

void Game::save(const std::string& path, Format format) const {
  // The bytes are built before the file is opened, so a toBytes error leaves any existing file
  // untruncated.
  const std::string bytes = toBytes(format);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // A stream that failed to open also fails this flush, so both cases become WriteFailed.
  if (!out.flush()) throw Error(ErrorKind::WriteFailed, path + ": cannot write the file");
}

}  // namespace dolmira
