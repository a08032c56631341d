/*
 * Plays the cone game frame by frame and checks that the object stays active, at full scale and
 * opaque on its way from the first position to the end position. The fixture fills the tables for
 * levels 1 to 3 before it opens the popup, then runs frames until the game has started. The test
 * then follows two flights in a row, so a state left over from the first would show in the second.
 */
#include <gtest/gtest.h>

#include "foundation/state_fixture.h"
#include "sidegames/games/cone_game.h"
#include "sidegames/side_games.h"

namespace zorvane {
namespace {

// The object takes a second to fly into the hat, and waits there for a second.
class ConeGame : public StateTest {
 protected:
  ConeGame() {
    LoadSaves();
    RegisterSideGames();
    std::vector<Lulo_GameValue> values;
    for (int level = 1; level <= 3; ++level) {
      values.push_back(
          {.GameID = 1, .Level = level, .Value1 = 790, .Value2 = 1, .Value3 = 1, .Value4 = 0.1f, .Value5 = 60});
    }
    JsonManager::Instance().SetJson<Lulo_GameValue>(values);
    ShowPopup(PopupBoxType::PopupBoxLuloShopCone);
    RunFrames(2);
    cone = FindInScene<PopupBoxLuloShopCone>();
    cone->OnClickGameStart();
    while (!cone->IsRunning()) RunFrames(1);
  }

  Ref<PopupBoxLuloShopCone> cone;
};

TEST_F(ConeGame, TheObjectIsInFullSightFromTheStartOfItsFlightIntoTheHat) {
  const Node& flyer = *cone->objFlyer;
  for (int flight = 0; flight < 2; ++flight) {
    while (flyer.position != cone->transFirstPos->position) RunFrames(1);
    // The cap ends the loop if the object does not arrive, and the check after it then fails. The
    // position is read before each frame, so the start of the flight is checked too.
    for (int frame = 0; frame < 90 && flyer.position != cone->transEndPos->position; ++frame) {
      ASSERT_TRUE(flyer.IsActiveInWorld());
      EXPECT_EQ(flyer.scale, Vec2(1, 1)) << flyer.position.y;
      EXPECT_EQ(cone->imgMoveFO->GetNode().alpha, 1) << flyer.position.y;
      RunFrames(1);
    }
    EXPECT_EQ(flyer.position, cone->transEndPos->position);
  }
}

}  // namespace
}  // namespace zorvane
