/*
 * Passes messages and exceptions straight on to the engine's debug log.
 */
#include "game/util/Logger.h"

#include "engine/runtime/Debug.h"

void Logger::Log(std::string_view message) { eng::Debug::Log(message); }

void Logger::LogError(const std::exception& exception) { eng::Debug::LogException(exception); }
