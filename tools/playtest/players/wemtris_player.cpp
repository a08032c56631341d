// Plays the block puzzle by dragging its pieces.
//
//   stack SCORE [PIECES]   plays until it has that score, a popup opens or the game ends, planning PIECES (3) ahead
//   stack-badly            avoids every line until the game ends
//   stack-hold             picks up the piece that it would play next and holds it over its place, for a picture
//
// All answer the score, the longest combo and the number of drops.
#include "arcade/wemtris/wemtris_board.h"
#include "arcade/wemtris/wemtris_manager.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "playtest/command.h"
#include "playtest/finger.h"

namespace zorvane::playtest {
namespace {

using namespace wemtris;

constexpr int kDeadEnd = -1000;
constexpr int kLineWorth = 12;
constexpr std::size_t kMovesFollowed = 6;
constexpr double kSettleSeconds = 0.1;

struct Move {
  WemtrisPiece* piece = nullptr;
  Cell corner;
  Cells boardAfter = 0;
  int lines = 0;
  int worth = kDeadEnd;
};

// Few blocks, and short borders between blocks and free cells.
int Tidiness(Cells board) {
  constexpr Cells kAllButLastColumn = 0x7F7F7F7F7F7F7F7F;
  constexpr Cells kAllButTopRow = ~Cells{0} >> kSide;
  const int borders =
      std::popcount((board ^ board >> 1) & kAllButLastColumn) + std::popcount((board ^ board >> kSide) & kAllButTopRow);
  return -2 * borders - std::popcount(board);
}

// The best first.
std::vector<Move> MovesOf(const std::vector<WemtrisPiece*>& pieces, Cells board) {
  std::vector<Move> moves;
  for (WemtrisPiece* piece : pieces) {
    for (int index = 0; index < kCellCount; ++index) {
      const Cells put = Place(piece->GetShape(), CellAt(index), board);
      if (!put) continue;
      const std::vector<BreakInfo> lines = FullLines(board | put);
      const Cells after = (board | put) & ~CellsOf(lines);
      const int lineCount = static_cast<int>(lines.size());
      moves.push_back({piece, CellAt(index), after, lineCount, Tidiness(after) + kLineWorth * lineCount});
    }
  }
  std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.worth > b.worth; });
  return moves;
}

Move BestMove(const std::vector<WemtrisPiece*>& pieces, Cells board, int depth) {
  std::vector<Move> moves = MovesOf(pieces, board);
  if (moves.empty()) return {};
  if (depth <= 1 || pieces.size() == 1) return moves.front();

  moves.resize(std::min(moves.size(), kMovesFollowed));
  for (Move& move : moves) {
    std::vector<WemtrisPiece*> rest = pieces;
    std::erase(rest, move.piece);
    move.worth = kLineWorth * move.lines + BestMove(rest, move.boardAfter, depth - 1).worth;
  }
  return *std::max_element(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.worth < b.worth; });
}

class Stacker {
 public:
  explicit Stacker(Stage& stage) : stage(stage), finger(stage), game(FindInScene<WemtrisManager>()) {
    if (!game) throw std::runtime_error("the block puzzle is not open");
  }

  // Waits for pieces that can be picked up, and answers whether there is a move to make.
  bool AwaitTurn() {
    const auto stopped = [this] { return game->isGameEnd || Time::Scale() == 0; };
    stage.Until([&] { return stopped() || (!game->Pieces().empty() && game->Pieces().front()->isFirstInitDone); },
                "pieces");
    return !stopped();
  }

  Move Best(int depth) const { return BestMove(game->Pieces(), game->board->Filled(), depth); }
  Move Worst() const { return MovesOf(game->Pieces(), game->board->Filled()).back(); }
  int Score() const { return game->tally.iScore; }

  // Answers where the finger is.
  Vec2 Hold(const Move& move) {
    const Camera& camera = Camera::Main();
    const PieceShape& shape = move.piece->GetShape();
    const Cell farCorner{move.corner.x + shape.width - 1, move.corner.y + shape.height - 1};
    const Vec2 middle = (game->board->CellPosition(move.corner) + game->board->CellPosition(farCorner)) / 2;
    const Vec2 goal = camera.WorldToScreen(middle - WemtrisPiece::kDragLift);
    finger.Down(camera.WorldToScreen(move.piece->GetNode().WorldPosition()));
    finger.Move(goal);
    return goal;
  }

  void Play(const Move& move) {
    const int before = Score();
    finger.Up(Hold(move));
    stage.Wait(kSettleSeconds);
    if (Score() == before) throw std::runtime_error("the piece did not stay where it was dropped");
    ++drops;
  }

  Json Standing() const {
    return Json::Object({{"score", Score()}, {"combo", game->tally.iMaxCombo}, {"drops", drops}});
  }

 private:
  Stage& stage;
  Finger finger;
  Ref<WemtrisManager> game;
  int drops = 0;
};

const Command stack("stack", [](Stage& stage, const Arguments& arguments) {
  const int depth = arguments.Count() > 1 ? static_cast<int>(arguments.Number(1)) : kSlotCount;
  Stacker player(stage);
  while (player.Score() < arguments.Number(0) && player.AwaitTurn()) player.Play(player.Best(depth));
  return player.Standing();
});

const Command stackBadly("stack-badly", [](Stage& stage, const Arguments&) {
  Stacker player(stage);
  while (player.AwaitTurn()) player.Play(player.Worst());
  return player.Standing();
});

const Command stackHold("stack-hold", [](Stage& stage, const Arguments&) {
  Stacker player(stage);
  if (player.AwaitTurn()) player.Hold(player.Best(1));
  return player.Standing();
});

}  // namespace
}  // namespace zorvane::playtest
