// A link opener for tests: it records the addresses that passed the check, opening nothing.
#pragma once
#include <string>
#include <vector>

#include "platform/net/LinkOpener.h"

namespace plat {

class RecordingLinkOpener : public LinkOpener {
public:
    const std::vector<std::string>& opened() const { return opened_; }
    void clear() { opened_.clear(); }

protected:
    bool launch(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }

private:
    std::vector<std::string> opened_;
};

}  // namespace plat
