// Opens outside addresses in the browser, only after they pass the link check.
#pragma once
#include <memory>
#include <string>

namespace plat {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // Checks the address; a refused one is dropped with a trace line. Returns whether it
    // was handed on to be opened.
    bool open(const std::string& address);

    // The opener the game uses: the installed one, else the system's.
    static std::shared_ptr<LinkOpener> shared();
    // Tests install a recording opener; nullptr goes back to the system's.
    static void install(std::shared_ptr<LinkOpener> opener);

protected:
    // Opens an address that passed the check.
    virtual bool launch(const std::string& url) = 0;
};

}  // namespace plat
