/*
 * Keeps the one installed host in a file-wide owner and passes every request to it, dropping
 * requests silently while none is installed.
 */
#include "host/request.h"

#include <algorithm>

namespace host {

namespace {

std::unique_ptr<Host> g_host;

}  // namespace

bool isRequestName(std::string_view name) {
    return std::find(kRequestNames.begin(), kRequestNames.end(), name) != kRequestNames.end();
}

void setHost(std::unique_ptr<Host> host) { g_host = std::move(host); }

Host* currentHost() { return g_host.get(); }

void send(const std::string& name, int arg) {
    if (g_host) g_host->send(name, arg);
}

}  // namespace host
