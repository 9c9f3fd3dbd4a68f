/*
 * Registers the kit's component types in one source file, outside the shared header.
 */
#include "tests/engine/serialize/SerializeTestKit.h"

ENG_REGISTER(sertest::Stats);
ENG_REGISTER(sertest::Counter);
ENG_REGISTER(sertest::AllFields);
ENG_REGISTER(sertest::Probe);
ENG_REGISTER(sertest::BasePart);
ENG_REGISTER(sertest::DerivedPart);
ENG_REGISTER(sertest::WideTransform);
