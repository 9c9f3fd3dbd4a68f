// Its own object file, so the class registers for level files with the rest of the library.
#include "game/level_components/events/OnCollisionEventPerTime.h"
