// The tables of the shop character's six side games.
#pragma once

#include <string>

#include "foundation/enums.h"
#include "foundation/tables/json_def.h"

namespace zorvane {

// One row: the range of the wait for a visit, in minutes.
struct Lulo_ConstValue : JsonDef {
  float LuloShopTimeMin = 0;
  float LuloShopTimeMax = 0;
  TABLE_COLUMNS(Lulo_ConstValue, LuloShopTimeMin, LuloShopTimeMax);
};

struct Lulo_GameData : JsonDef {
  int GameID = 0;
  int Title = 0;
  std::string PopupName;  // the name of the PopupBoxType that plays it
  TABLE_COLUMNS(Lulo_GameData, GameID, Title, PopupName);
};

// A visit draws one row, and a win pays it.
struct Lulo_RewardData : JsonDef {
  int RewardID = 0;
  EItemClass RewardType1{};
  int RewardType2 = 0;
  int RewardValue = 0;
  TABLE_COLUMNS(Lulo_RewardData, RewardID, RewardType1, RewardType2, RewardValue);
};

// The difficulty of a game at level 1 to 3. Each game gives the values its own meaning.
struct Lulo_GameValue : JsonDef {
  int GameID = 0;
  int Level = 0;
  float Value1 = 0;
  float Value2 = 0;
  float Value3 = 0;
  float Value4 = 0;
  float Value5 = 0;
  float Value6 = 0;
  float Value7 = 0;
  float Value8 = 0;
  float Value9 = 0;
  TABLE_COLUMNS(Lulo_GameValue, GameID, Level, Value1, Value2, Value3, Value4, Value5, Value6, Value7, Value8, Value9);
};

// A question, its answer and three wrong choices in each language.
struct Lulo_QuizData : JsonDef {
  int QuizID = 0;
  std::string Question_KR;
  std::string Answer_KR;
  std::string Choice_1_KR;
  std::string Choice_2_KR;
  std::string Choice_3_KR;
  std::string Question_EN;
  std::string Answer_EN;
  std::string Choice_1_EN;
  std::string Choice_2_EN;
  std::string Choice_3_EN;
  std::string Question_CH;
  std::string Answer_CH;
  std::string Choice_1_CH;
  std::string Choice_2_CH;
  std::string Choice_3_CH;
  TABLE_COLUMNS(Lulo_QuizData, QuizID, Question_KR, Answer_KR, Choice_1_KR, Choice_2_KR, Choice_3_KR, Question_EN,
                Answer_EN, Choice_1_EN, Choice_2_EN, Choice_3_EN, Question_CH, Answer_CH, Choice_1_CH, Choice_2_CH,
                Choice_3_CH);
};

}  // namespace zorvane
