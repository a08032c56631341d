// Everything that a view is written with: the engine's layout words and the game's look.
#pragma once

#include "engine/ui/view.h"
#include "foundation/theme/buttons.h"
#include "foundation/theme/meters.h"
#include "foundation/theme/motions.h"
#include "foundation/theme/ornaments.h"
#include "foundation/theme/palette.h"
#include "foundation/theme/panels.h"
