// A scripted answer of the loopback server from a status and a body.
#pragma once
#include <string>
#include <utility>

#include "support/LoopbackServer.h"

namespace testsupport {

inline LoopbackServer::Response answer(int status, std::string body) {
    LoopbackServer::Response r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

}  // namespace testsupport
