/*
 * Keeps a list of the requests sent and passes any answer set for a request's name to postAnswer.
 */
#include "host/headless/headless_host.h"

#include <utility>

#include "host/answers.h"

namespace host {

void HeadlessHost::send(const std::string& name, int arg) {
    m_requests.push_back({name, arg});
    const auto answer = m_answers.find(name);
    if (answer != m_answers.end()) postAnswer(name, arg, answer->second);
}

bool HeadlessHost::setAnswer(const std::string& name, bool yes) {
    if (!answersFor(name)) return false;
    // Overwrites an earlier answer for the same name.
    m_answers[name] = yes;
    return true;
}

// Leaves an empty list behind, so both take methods draw on the same requests and each is handed
// out once.
std::vector<SentRequest> HeadlessHost::takeRequests() { return std::exchange(m_requests, {}); }

nlohmann::json HeadlessHost::takeRequestsJson() {
    nlohmann::json out = nlohmann::json::array();
    for (const SentRequest& request : takeRequests()) {
        out.push_back({{"name", request.name}, {"arg", request.arg}});
    }
    return out;
}

}  // namespace host
