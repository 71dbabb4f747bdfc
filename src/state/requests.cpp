/*
 * Owns up to two receivers and passes each request to the current host, then to the mirror,
 * skipping whichever is not set.
 */
#include "state/requests.h"

#include <algorithm>

namespace host {

namespace {

std::unique_ptr<Host> g_host;
std::unique_ptr<Host> g_mirror;

}  // namespace

bool isRequestName(std::string_view name) {
    return std::find(kRequestNames.begin(), kRequestNames.end(), name) != kRequestNames.end();
}

// Destroys the host installed before, so a pointer kept from currentHost() dangles afterwards.
void setHost(std::unique_ptr<Host> host) { g_host = std::move(host); }

Host* currentHost() { return g_host.get(); }

void setRequestMirror(std::unique_ptr<Host> mirror) { g_mirror = std::move(mirror); }

// The name is passed on without a check against kRequestNames.
void send(const std::string& name, int arg) {
    if (g_host) g_host->send(name, arg);
    if (g_mirror) g_mirror->send(name, arg);
}

}  // namespace host
