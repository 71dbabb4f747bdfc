#pragma once
// The host of the headless mode: records every request for the driver's
// dump, and answers the questions as the script set with `answer`. Without
// a scripted answer it answers nothing, like a host that shows a message and
// waits.

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "state/requests.h"

namespace host {

struct SentRequest {
    std::string name;
    int arg;

    bool operator==(const SentRequest&) const = default;
};

class HeadlessHost : public Host {
public:
    void send(const std::string& name, int arg) override;

    // From now on, answer request `name` with yes or no. False when the
    // request asks nothing (see answers.h), so it has no answer to give.
    bool setAnswer(const std::string& name, bool yes);

    // The requests since the last take, oldest first.
    std::vector<SentRequest> takeRequests();
    // The same as [{"name":"doExitToast","arg":0}, ...].
    nlohmann::json takeRequestsJson();

private:
    std::vector<SentRequest> m_requests;
    std::map<std::string, bool, std::less<>> m_answers;
};

}  // namespace host
