#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace engine {

namespace {

std::mutex g_logMutex;
LogSink g_sink;

}  // namespace

void log(const char* format, ...) {
    // Formatted once into a buffer that holds any usual line; only a longer
    // one is formatted again at its length.
    char buffer[512];
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    // A line ends at its first NUL; a format that fails logs an empty line.
    std::string line;
    if (length >= 0 && static_cast<std::size_t>(length) < sizeof buffer) {
        line = buffer;
    } else if (length >= 0) {
        line.resize(static_cast<std::size_t>(length));
        std::vsnprintf(line.data(), line.size() + 1, format, args);
        line.resize(std::strlen(line.c_str()));
    }
    va_end(args);

    std::lock_guard<std::mutex> lock(g_logMutex);
    if (g_sink) {
        g_sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_sink = std::move(sink);
}

}  // namespace engine
