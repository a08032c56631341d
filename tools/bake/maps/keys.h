// The content keys of what the chapters bake, without file extensions.
#pragma once

#include <string>

#include "platform/format.h"

namespace zorvane::bake::maps::keys {

// Builds the names under which baked pictures and maps are filed, from the numbers of chapters,
// objects, characters and pieces. The functions keep no state, so equal numbers give equal keys,
// and number ranges decide which family of keys an id falls into.
inline constexpr char kBonusObject[] = "FindPicture/CatchObjects/CatchObject_Bouns";
// The chapter fills both the folder and the file name; {1} takes the kind of piece and {2} its
// number.
inline constexpr char kRecipePieces[] =
    "Assets/Art/Sprites/Lobby/Album/RecipePackage_Piece{0:00}/Recipe{0:00}_{1}{2:00}";

// Chapters from 100000 up to 199999 share a single map key, whatever their number; 200000 is an
// ordinary chapter again.
inline std::string HuntMap(int chapter) {
  const bool isTryOut = chapter >= 100000 && chapter < 200000;
  return isTryOut ? "FindPicture/Map/ChapterPreview" : Format("FindPicture/Map/Chapter{0:00}", chapter);
}

inline std::string CatchMap(int chapter) { return Format("FindPicture/CatchWembel/CatchMap{0:00}", chapter); }

inline std::string Ground(int chapter, int row, int column) {
  return Format("FindPicture/Ground/Chapter{0:00}_{1:00}_{2:00}", chapter, row, column);
}

// Each range leaves out its lower bound and includes its upper one: 100000 is still a FindObject,
// 100001 is QuestObject number 1, 200000 is QuestObject number 100000 and 200001 is
// FindEventObject number 1.
inline std::string HuntObject(int id) {
  if (id > 200000 && id <= 300000)
    return Format("FindPicture/FindEvent/FindEventObjects/FindEventObject_{0:000}", id - 200000);
  if (id > 100000 && id <= 200000) return Format("FindPicture/Objects/QuestObject_{0:000}", id - 100000);
  return Format("FindPicture/Objects/FindObject_{0:000}", id);
}

// The id goes in as it is, without the offsets that HuntObject takes off.
inline std::string CatchObject(int id) { return Format("FindPicture/CatchObjects/CatchObject_{0:000}", id); }
inline std::string Portrait(int character) { return Format("FindPicture/QuestImage/QuestNpc{0:000}", character); }
inline std::string Diorama(int chapter) { return Format("FindPicture/ChapterBG/ChapterBG_Group{0:00}", chapter); }
inline std::string Announcement(int chapter) { return Format("FindPicture/MapOpen/MapOpen{0}", chapter); }
inline std::string Album(int chapter) { return Format("Album/Album_Package{0:00}", chapter); }
inline std::string Recipe(int chapter) { return Format("Recipe/Recipe_Package{0:00}", chapter); }
// Chapter 3, piece 7 gives 307. Numbers stay distinct while a chapter has fewer than 100 pieces.
inline std::string SmallAlbumPiece(int chapter, int piece) { return Format("Album/Piece_{0}", chapter * 100 + piece); }
inline std::string LargeAlbumPiece(int chapter, int piece) {
  return Format("Album/PieceBig_{0}", chapter * 100 + piece);
}
inline std::string SmallRecipePiece(int chapter, int piece) {
  return Format(kRecipePieces, chapter, "MiniPiece", piece);
}
inline std::string LargeRecipePiece(int chapter, int piece) { return Format(kRecipePieces, chapter, "Piece", piece); }

}  // namespace zorvane::bake::maps::keys
