/*
 * A bonus is held when its number, the chapter's, is in the player's clearCollectionAbility list.
 */
#include "arcade/frame/album_bonus.h"

#include "foundation/list_extras.h"
#include "foundation/user_manager.h"

namespace zorvane {

bool HasAlbumBonus(AlbumBonus bonus) { return Contains(User().findObjectInfo.clearCollectionAbility, ToInt(bonus)); }

}  // namespace zorvane
