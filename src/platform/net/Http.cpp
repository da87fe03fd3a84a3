#include "platform/net/Http.h"

#include "platform/app/App.h"
#include "platform/app/Statics.h"
#include "platform/net/CurlHttp.h"

namespace plat {

namespace {
std::shared_ptr<Http>& installed() {
    static std::shared_ptr<Http> http;
    return http;
}
[[maybe_unused]] const bool kEnrolled = Statics::enrolValue(installed());
}  // namespace

std::shared_ptr<Http> Http::shared() {
    auto& http = installed();
    if (!http) http = std::make_shared<CurlHttp>(CurlHttp::QueueSource([]() -> std::shared_ptr<CompletionQueue> {
        App* app = App::current();
        return app ? app->completions() : nullptr;
    }));
    return http;
}

void Http::install(std::shared_ptr<Http> http) {
    installed() = std::move(http);
}

}  // namespace plat
