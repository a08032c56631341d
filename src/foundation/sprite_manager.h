// Finds the picture of an item, an object, a recipe piece, a stamp or a profile by its id. Sprites are cheap handles,
// so every answer comes at once. An id without a picture gives an empty sprite, and is logged if it should have one.
#pragma once

#include "engine/draw/sprite.h"
#include "foundation/enums.h"

namespace zorvane {

class SpriteManager {
 public:
  static Sprite GetSprite(EItemClass itemClass, int id = -1);
  static Sprite GetSpriteFindObject(int id);
  static Sprite GetSpriteFindObjectCatch(int id);
  static Sprite GetSpriteRecipeMini(int recipeId);
  static Sprite GetSpriteRecipeBig(int recipeId);
  static Sprite GetSpriteStamp(int book, int stamp);
  static Sprite GetSpriteProfile(int id);
  static Sprite GetSpriteFrame(int id);
  static Sprite GetSpriteCollectionBig(int id);
};

// Short for SpriteManager::GetSprite.
inline Sprite ItemSprite(EItemClass itemClass, int id = -1) { return SpriteManager::GetSprite(itemClass, id); }

}  // namespace zorvane
