#pragma once
// Requests from the game to its host. Every Part that asks the host for
// something calls send(); which host answers is chosen at start-up.

#include <memory>
#include <string>

namespace host {

class Host {
public:
    virtual ~Host() = default;
    // One-way: the host answers, if at all, through the call-backs.
    virtual void send(const std::string& name, int arg) = 0;
};

// Installs the host used from now on; the game starts with none (requests dropped).
void setHost(std::unique_ptr<Host> host);
Host* currentHost();

// Sends a request to the current host.
void send(const std::string& name, int arg = 0);

}  // namespace host
