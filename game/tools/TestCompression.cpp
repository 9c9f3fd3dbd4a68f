/*
 * Registers a component that has no fields or behaviour of its own.
 */
#include "game/tools/TestCompression.h"

ENG_REGISTER(TestCompression);
