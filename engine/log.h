#pragma once
// The engine's diagnostic log. Lines go to stderr, or to a sink that tests
// and the driver install.

#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

// printf-style; one call writes one line.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces the sink; an empty function restores stderr.
void setLogSink(LogSink sink);

}  // namespace engine
