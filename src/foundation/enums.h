// The enumerations that tables, save records and several folders share. Their numbers are stored in saves and written
// in tables, so they never change.
#pragma once

namespace zorvane {

template <class Enum>
constexpr int ToInt(Enum value) {
  return static_cast<int>(value);
}

// What a reward gives. "Bolts" and "volts" are the same currency.
enum class EItemClass {
  Empty = -1,  // an unused reward slot of a table row
  ERROR = 0,
  MiniGameCoin = 1,
  MiniGameOpen = 2,  // volts
  WembelKey = 3,
  FOEnergy = 4,
  FOItem = 5,  // find tools; the sub-type is the tool, 1 to 4
  FOCollectionItem = 6,
  GameCash = 7,
  TimeResetItem = 8,  // clocks
  GameCoupon = 9,
  CWRecipeItem = 10,
  Profile = 11,
  Frame = 12,
  GetFOQuest = 100,
  EpisodeAdd = 101,
  MapOpen = 102,
  AdsRemove = 1000,
  SeasonPass = 1001,
  CatchThePass = 1002,
  EventItem1 = 10001,
  EventItem2 = 10002,
  EventItem3 = 10003,
};

// The first key of a collection counter.
enum class ECollectionType {
  None = -1,
  Error = 0,
  Purchase = 1,
  Level = 2,
  FindObject = 3,
  Energy = 4,
  MiniGameCoin = 5,
  MiniGameOpen = 6,
  GameCash = 7,
  TimeResetItem = 8,
  FOItem = 9,
  AdsWatch = 10,
  Coupon = 11,
  BoltGet = 12,
  ChapterClear = 13,
  CatchWembel = 14,
  MiniGamePlayCount = 15,
  LuloShopClearCount = 16,
  EventQuiz = 1001,
};

// The save blocks, in the order in which they are loaded and saved.
enum class ESaveData {
  UserInfo,
  GamePackInfo,
  WembelRunInfo,
  FindObjectInfo,
  RSPInfo,
  Ziz007Info,
  LuloShopInfo,
  EventData,
  CollectionType,
  TazzelData,
  PassData,
  ShopInfos,
  WemtrisInfo,
  WaitlistInfo,
  CatchWembel,
  BoltPassData,
  PreviewEvents,
  VudIvereInfo,
  EventNewYear,
};
inline constexpr int kSaveBlockCount = ToInt(ESaveData::EventNewYear) + 1;

// Only KR, EN and ZH_Hant have texts.
enum class ELanguage { None = -1, KR, EN, IND, ZH_Hans, ZH_Hant, JP, FR, ES, PT, VN };

enum class EPatchType { None = 0, Internal = 1, Real = 3 };
enum class ELobbyActive { None, CollectionAlbam, GamePackGroup };
enum class EAlbumType { Puzzle, Recipe, Stamp };

// The kinds of red dot.
enum class ENotifyType {
  None,
  Event_Attend,
  Event_TazzelMission,
  Mail,
  Shop,
  Event_SeasonPass,
  Event_WembelRunPreview,
  Profile,
  Frame,
  Shop_Coupon,
  NewYearEvent,
  Event_VoltPass,
};

// A chapter is of the largest kind that is not above its id.
enum class EFindObjectChapterType {
  Normal = 0,
  Repeat = 1000,
  Collection = 10000,
  Preview = 100000,
  Event = 200000,
  NewYear = 300000,
};

enum class EQuestType { Default = 1, NPC, Collection, Preview };
enum class EQuestGetType { Error = -1, None, Quest, Episode };
enum class ECameraMoveType { ItemUse = 1, MapOpen, NPCMove, WembelUI, LuloShop };

enum class EShopTab { None, Clock, FindItem, Energy, Coin, Pack, Goods, Coupon, Zimzam, Special };
// From 0 up, a cost type is the EItemClass of the paying currency.
enum class ECostType { Ads = -2, Purchase = -1 };
enum class ESellType { Always = -1, Daily = 1, Account = 2, Monthly = 3 };

enum class EGamePackType { None, WembelRun, TreeFrogRSP, Ziz007, Wemtris, Waitlist, VudIvere };
enum class ETrophyType { None, Bronze, Silver, Gold, Master, GrandMaster, Legend };
enum class ESpyType { None, Spy_Black, Spy_Red, NPC, WembelNPC_Black, WembelNPC_Red, Box };
enum class ERhythmNote { None, Normal, Normal_k, Normal_f, Long_Start, Long_Idle, Long_End };

enum class EEventID { ZimzamQuiz = 1, ZimzamDaily, NewYear };

}  // namespace zorvane
