#include "AssetsManager.h"

#include "Main.h"
#include "media/EmbeddedMedia.h"
#include "platform/app/App.h"
#include "platform/app/Statics.h"
#include "platform/app/Trace.h"
#include "platform/audio/Audio.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PackedBitmap.h"
#include "platform/display/Texture.h"
#include "platform/net/PictureDecoder.h"
#include "utils/DeviceManager.h"
#include "utils/MediaFolder.h"

#include <SDL.h>
#include <pugixml.hpp>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <array>
#include <charconv>
#include <cmath>
#include <deque>
#include <optional>
#include <set>
#include <unordered_map>

namespace {

// The sheets in load order, their source tags and the sheet each one asks for when it is in.
constexpr std::array<AssetsManager::Sheet, AssetsManager::kSheetCount> kSheets = {{
    {"image1.png", "TextureOne", 1},
    {"jewelimage1.png", "TextureTwo", 2},
    {"image2.png", "TextureThree", -1},
    {"image3.png", "TextureFour", 4},
    {"image4.png", "TextureFive", 5},
    {"image5.png", "TextureSix", 6},
    {"jewelimage2.png", "TextureSeven", 7},
    {"jewelimage3.png", "TextureEight", -1},
}};
// The table's chain stops after this sheet (its next is -1); the sheets from index 3 on load only
// once loadImage asks for one of them.
constexpr std::size_t kLastPhase1Sheet = 2;
constexpr std::size_t kLastSheet = AssetsManager::kSheetCount - 1;
constexpr double kBarAfterFirstSheet = 0.1;

// The eight built-in sound effects and the music track, as files of the media folder.
constexpr std::array<const char*, 8> kEffects = {"BEEP1B", "dollar",   "door1",         "KYA_F",
                                                 "E_F",    "pressbtn", "pickingspells", "SCALES"};
constexpr const char* kMusicFile = "VideoGameChildishHero.wav";

// Built-in pictures that are not in the atlas.
struct BuiltIn {
    const char* name;
    const char* file;
};
constexpr std::array<BuiltIn, 1> kBuiltInPictures = {{{"splash_bg", "splash_bg.png"}}};

struct Region {
    int x = 0, y = 0, width = 0, height = 0;
    plat::TexturePtr texture;  // none until cut
    std::size_t sheet = 0;     // index of the source sheet (its tag names it)
};

struct State {
    std::string mediaDir;
    // Held run-length coded: the flat art takes a fraction of its decoded size.
    std::array<plat::PackedBitmapPtr, AssetsManager::kSheetCount> sheets;
    std::unordered_map<std::string, Region> gameAtlas;
    std::unordered_map<std::string, std::vector<plat::TexturePtr>> animatedItems;
    std::set<std::string> soundStore;
    std::set<std::string> tracedMissing;
    plat::TexturePtr emptyTexture;
    unsigned loadCount = 0;
    bool initialised = false;
    // At most one sheet is being read at a time; others asked for meanwhile queue in waiting,
    // first come first served.
    std::optional<std::size_t> inFlight;
    std::deque<std::size_t> waiting;
    // Raised by reset, so a sheet still being read for the earlier state is recognised and dropped
    // when it arrives.
    unsigned generation = 0;
    bool musicOn = false;
    std::shared_ptr<plat::Audio> audio;
    std::function<void(double)> progressHook;
    std::function<void(const std::string&, bool)> sheetHook;
    std::function<std::string(const std::string&)> descriptorSource;
    AssetsManager::SheetReader reader;
};

State& st() {
    static State s;
    return s;
}
// Put back whole, except that the load generation only moves on: a load that was in flight when
// the state was saved never counts as current again.
[[maybe_unused]] const bool kEnrolled = plat::Statics::enrol([] {
    return [saved = st()] {
        const unsigned generation = st().generation;
        State replaced = std::exchange(st(), saved);
        st().generation = std::max(generation, saved.generation) + 1;
        (void)replaced;
    };
});

std::optional<std::size_t> sheetIndex(std::string_view file) {
    for (std::size_t i = 0; i < kSheets.size(); ++i)
        if (file == kSheets[i].file) return i;
    return std::nullopt;
}

std::string joinPath(const std::string& dir, std::string_view file) {
    if (dir.empty()) return std::string(file);
    return dir.back() == '/' ? dir + std::string(file) : dir + "/" + std::string(file);
}

// The media folder next to the executable (a build) or in share/lisselle beside its bin/ (an
// installed game); the build's place when neither holds every file.
std::string defaultMediaDir() {
    const std::string exeDir = MediaFolder::executableDir();
    const MediaFolder::Lookup found = MediaFolder::locate(exeDir, AssetsManager::mediaFiles());
    return found.folder.empty() ? MediaFolder::candidates(exeDir).front() : found.folder;
}

// The whole text must be a number that fits an int: "12px", an empty value or an overflowing one
// fails, as does a missing attribute.
bool readInt(const pugi::xml_node& node, const char* attr, int& out) {
    const pugi::xml_attribute a = node.attribute(attr);
    if (!a) return false;
    const std::string_view text = a.value();
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Reads the SubTexture entries of a descriptor into the index, tagged with the sheet. A later
// entry of a name replaces the earlier one. Bad entries are skipped; rectangles are kept
// inside the sheet.
void createAtlas(const std::string& xml, std::size_t sheet, int sheetW, int sheetH) {
    pugi::xml_document doc;
    const auto parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        plat::trace(std::string("AssetsManager: descriptor of ") + kSheets[sheet].file +
                    " unreadable: " + parsed.description());
        return;
    }
    auto& atlas = st().gameAtlas;
    for (const pugi::xpath_node& xn : doc.select_nodes("//SubTexture")) {
        const pugi::xml_node n = xn.node();
        const std::string name = n.attribute("name").value();
        Region r;
        const bool ok = !name.empty() && readInt(n, "x", r.x) && readInt(n, "y", r.y) && readInt(n, "width", r.width) &&
                        readInt(n, "height", r.height) && r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 &&
                        r.x < sheetW && r.y < sheetH;
        if (!ok) {
            plat::trace(std::string("AssetsManager: bad region '") + name + "' in " + kSheets[sheet].file);
            continue;
        }
        r.width = std::min(r.width, sheetW - r.x);
        r.height = std::min(r.height, sheetH - r.y);
        r.sheet = sheet;
        atlas[name] = std::move(r);
    }
}

std::string descriptorOf(std::size_t i) {
    auto& s = st();
    if (s.descriptorSource) return s.descriptorSource(kSheets[i].file);
    return std::string(media::atlasDescriptor(kSheets[i].file));
}

void request(std::size_t i);

// A sheet came in (or failed): index it, then follow the chain from the table.
void completed(std::size_t i, plat::PackedBitmapPtr bitmap, const std::string& error) {
    auto& s = st();
    s.inFlight.reset();
    const std::string file = kSheets[i].file;
    if (!bitmap) {
        // A failed sheet ends the chain: nothing later is asked for.
        plat::trace("AssetsManager: could not load " + joinPath(s.mediaDir, file) + ": " + error);
        s.waiting.clear();
        if (s.sheetHook) s.sheetHook(file, false);
        return;
    }
    createAtlas(descriptorOf(i), i, bitmap->width(), bitmap->height());
    s.sheets[i] = std::move(bitmap);
    ++s.loadCount;
    if (i == 0 && s.progressHook) s.progressHook(kBarAfterFirstSheet);
    if (i == kLastPhase1Sheet || i == kLastSheet) s.initialised = true;
    if (s.sheetHook) s.sheetHook(file, true);
    if (kSheets[i].next >= 0) request(static_cast<std::size_t>(kSheets[i].next));
    if (!s.inFlight && !s.waiting.empty()) {
        const std::size_t nextUp = s.waiting.front();
        s.waiting.pop_front();
        request(nextUp);
    }
}

// Holds copies of all the loader thread needs, so the thread does not read the shared state, and a
// later reset or change of reader does not affect a running job.
struct LoadJob {
    std::shared_ptr<plat::CompletionQueue> queue;
    AssetsManager::SheetReader reader;
    std::string path;
    std::size_t sheet;
    unsigned generation;
};

// Reads a sheet and codes it. The file decodes straight into its coded rows; a sheet from a
// replaced reader (tests) is coded once it is in.
plat::PackedBitmapPtr readPacked(const AssetsManager::SheetReader& reader, const std::string& path,
                                 std::string& error) {
    if (!reader) {
        plat::PictureDecoder::Packed decoded =
            plat::PictureDecoder::decodeFilePacked(path, plat::PictureDecoder::kFileLimits);
        error = std::move(decoded.error);
        return std::move(decoded.bitmap);
    }
    const plat::BitmapPtr decoded = reader(path, error);
    return decoded ? plat::PackedBitmap::pack(*decoded) : nullptr;
}

// Reads sheet i; after the last one, what the reading of the eight files left free goes back
// to the system at once (the allocator would keep it for later otherwise), off the main thread
// while an App runs.
plat::PackedBitmapPtr readSheet(const AssetsManager::SheetReader& reader, const std::string& path, std::size_t i,
                                std::string& error) {
    plat::PackedBitmapPtr packed = readPacked(reader, path, error);
#ifdef __GLIBC__
    if (i == kLastSheet) malloc_trim(0);
#endif
    return packed;
}

int runLoadJob(void* data) {
    std::unique_ptr<LoadJob> job(static_cast<LoadJob*>(data));
    std::string error;
    plat::PackedBitmapPtr bitmap = readSheet(job->reader, job->path, job->sheet, error);
    job->queue->post([i = job->sheet, gen = job->generation, bitmap = std::move(bitmap), error]() mutable {
        if (st().generation == gen) completed(i, std::move(bitmap), error);
    });
    return 0;
}

// Reads one sheet. With a running App the file is decoded on a loader thread and the sheet
// comes in on the main thread between frames; without one (tools, benchmarks) at once.
void request(std::size_t i) {
    auto& s = st();
    if (s.sheets[i] || s.inFlight == i || std::find(s.waiting.begin(), s.waiting.end(), i) != s.waiting.end()) return;
    if (s.inFlight) {
        s.waiting.push_back(i);
        return;
    }
    s.inFlight = i;
    const unsigned gen = s.generation;
    const std::string path = joinPath(s.mediaDir, kSheets[i].file);
    const AssetsManager::SheetReader reader = s.reader;
    plat::App* app = plat::App::current();
    if (!app) {
        std::string error;
        auto bitmap = readSheet(reader, path, i, error);
        completed(i, std::move(bitmap), error);
        return;
    }
    // An SDL thread, so SDL's per-thread error text is freed when it ends.
    auto* job = new LoadJob{app->completions(), reader, path, i, gen};
    SDL_Thread* thread = SDL_CreateThread(&runLoadJob, "sheet loader", job);
    if (!thread) {
        delete job;
        std::string error;
        auto bitmap = readSheet(reader, path, i, error);
        completed(i, std::move(bitmap), error);
        return;
    }
    SDL_DetachThread(thread);
}

// Rounds down but never below one pixel: 100 at a screen width of 800 authored for 1024 gives 78,
// and a 1 pixel strip stays 1 instead of vanishing.
int scaled(int v, int profile, int authored) {
    return std::max(1, static_cast<int>(std::floor(static_cast<double>(v) * profile / authored)));
}

// Cuts a region out of its sheet, scaled to the screen class without smoothing.
plat::TexturePtr cut(const Region& r) {
    const plat::PackedBitmapPtr sheet = st().sheets[r.sheet];
    const int outW = scaled(r.width, DeviceManager::GameWidth(), 1024);
    const int outH = scaled(r.height, DeviceManager::GameHeight(), 768);
    // Once drawn, the renderer's copy is the only one: the cut is made again when it is needed.
    auto recut = [sheet, x = r.x, y = r.y, w = r.width, h = r.height, outW, outH] {
        return sheet->copyRegion(x, y, w, h, outW, outH);
    };
    return plat::Texture::fromSource(recut(), recut);
}

plat::TexturePtr emptyTexture() {
    auto& s = st();
    if (!s.emptyTexture) s.emptyTexture = plat::Texture::empty(1, 1);
    return s.emptyTexture;
}

// The pointer stays valid while further sheets are indexed, since an unordered_map does not move
// its elements, but not across reset.
Region* findRegion(const std::string& name) {
    auto& atlas = st().gameAtlas;
    const auto it = atlas.find(name);
    if (it == atlas.end() || !st().sheets[it->second.sheet]) return nullptr;
    return &it->second;
}

// A name looked up in every frame would otherwise flood the trace; the set remembers each kind and
// name until reset.
void traceMissingOnce(const std::string& what, const std::string& name) {
    if (st().tracedMissing.insert(what + name).second) plat::trace("AssetsManager: no " + what + " '" + name + "'");
}

// The default audio is made only on first use, so setting one with setAudio beforehand keeps it
// from being created.
plat::Audio& audio() {
    auto& s = st();
    if (!s.audio) s.audio = plat::Audio::createDefault();
    return *s.audio;
}

}  // namespace

// An index past the table throws std::out_of_range.
const AssetsManager::Sheet& AssetsManager::sheet(std::size_t i) { return kSheets.at(i); }

void AssetsManager::initialiseAtlas() {
    auto& s = st();
    if (s.mediaDir.empty()) s.mediaDir = defaultMediaDir();
    s.initialised = false;
    s.loadCount = 0;
    request(0);
}

void AssetsManager::loadImage(const std::string& file) {
    const auto i = sheetIndex(file);
    if (!i) {
        plat::trace("AssetsManager: no sheet named '" + file + "'");
        return;
    }
    if (st().mediaDir.empty()) st().mediaDir = defaultMediaDir();
    request(*i);
}

bool AssetsManager::initialised() { return st().initialised; }
unsigned AssetsManager::loadCount() { return st().loadCount; }

bool AssetsManager::sheetLoaded(const std::string& file) {
    const auto i = sheetIndex(file);
    return i && st().sheets[*i] != nullptr;
}

// Never returns null for a missing name: the caller gets the shared 1 by 1 empty texture. That one
// is not stored in the region, so a later call finds the real picture once its sheet is in.
plat::TexturePtr AssetsManager::getTexture(const std::string& name) {
    Region* r = findRegion(name);
    if (!r) {
        traceMissingOnce("picture", name);
        return emptyTexture();
    }
    if (!r->texture) r->texture = cut(*r);
    return r->texture;
}

bool AssetsManager::hasTexture(const std::string& name) { return findRegion(name) != nullptr; }

std::string AssetsManager::regionTag(const std::string& name) {
    const Region* r = findRegion(name);
    return r ? kSheets[r->sheet].tag : std::string();
}

std::string AssetsManager::frameName(const std::string& prefix, int i, int width) {
    std::string base = prefix + std::string(static_cast<std::size_t>(std::max(0, width)), '0');
    std::string digits = std::to_string(i);
    if (digits.size() >= base.size()) return digits;
    base.replace(base.size() - digits.size(), digits.size(), digits);
    return base;
}

std::vector<plat::TexturePtr> AssetsManager::getTextures(const std::string& prefix, int count, int width) {
    auto& cache = st().animatedItems;
    if (const auto it = cache.find(prefix); it != cache.end()) return it->second;
    std::vector<plat::TexturePtr> frames;
    if (count < 1) return frames;
    bool complete = true;
    for (int i = 1; i <= count; ++i) {
        const std::string name = frameName(prefix, i, width);
        complete = complete && hasTexture(name);
        frames.push_back(getTexture(name));
    }
    if (complete)
        cache[prefix] = frames;
    else
        traceMissingOnce("complete frame list", prefix);
    return frames;
}

// Drops only the cached cut. The region stays indexed, so the next getTexture cuts it again, and
// frame lists that hold the texture keep it alive.
void AssetsManager::destroyTexture(const std::string& name) {
    const auto it = st().gameAtlas.find(name);
    if (it != st().gameAtlas.end()) it->second.texture.reset();
}

// The single frames stay cached in their regions; destroyTexture releases those.
void AssetsManager::destroyAnimation(const std::string& prefix) { st().animatedItems.erase(prefix); }

// Positions are given on a 480 by 320 layout: 240 across becomes 400 on a screen 800 wide.
double AssetsManager::convertWidth(double v) { return v / 480.0 * DeviceManager::GameWidth(); }
double AssetsManager::convertHeight(double v) { return v / 320.0 * DeviceManager::GameHeight(); }

std::shared_ptr<plat::Bitmap> AssetsManager::getDynamicMediaBitmap(const std::string& name) {
    if (st().mediaDir.empty()) st().mediaDir = defaultMediaDir();
    for (const auto& b : kBuiltInPictures)
        if (name == b.name) {
            return plat::Bitmap::load(joinPath(st().mediaDir, b.file));
        }
    traceMissingOnce("built-in picture", name);
    return nullptr;
}

void AssetsManager::startMusic() {
    auto& s = st();
    // A second call does not restart the track. With sound off the flag stays false, so a later
    // call can still start it.
    if (s.musicOn || !Main::soundOn) return;
    s.musicOn = true;
    audio().playMusic(joinPath(s.mediaDir.empty() ? defaultMediaDir() : s.mediaDir, kMusicFile));
}

void AssetsManager::stopMusic() {
    auto& s = st();
    if (!s.musicOn) return;
    s.musicOn = false;
    audio().stopMusic();
}

bool AssetsManager::musicStarted() { return st().musicOn; }

void AssetsManager::playSound(const std::string& name) {
    auto& s = st();
    // The name is checked before the sound setting, so an unknown effect is traced even while
    // muted.
    if (std::find_if(kEffects.begin(), kEffects.end(), [&](const char* e) { return name == e; }) == kEffects.end()) {
        traceMissingOnce("sound", name);
        return;
    }
    if (!Main::soundOn) return;
    // Each effect is loaded on its first audible use; insert reports true only that once.
    if (s.soundStore.insert(name).second) {
        if (s.mediaDir.empty()) s.mediaDir = defaultMediaDir();
        audio().loadEffect(name, joinPath(s.mediaDir, name + ".wav"));
    }
    audio().playEffect(name);
}

std::string AssetsManager::damagedSheet(const std::string& folder) {
    for (const auto& sheet : kSheets) {
        const std::string path = joinPath(folder, sheet.file);
        const std::string why = plat::PictureDecoder::checkFile(path, plat::PictureDecoder::kFileLimits);
        if (!why.empty()) return path + ": " + why;
    }
    return {};
}

std::vector<std::string> AssetsManager::mediaFiles() {
    std::vector<std::string> files;
    for (const auto& sheet : kSheets) files.emplace_back(sheet.file);
    for (const auto& picture : kBuiltInPictures) files.emplace_back(picture.file);
    for (const char* effect : kEffects) files.push_back(std::string(effect) + ".wav");
    files.emplace_back(kMusicFile);
    return files;
}

// Affects only sheets requested afterwards, as request builds the path when a read starts. An
// empty folder brings back the default at the next use.
void AssetsManager::setMediaDir(std::string dir) { st().mediaDir = std::move(dir); }

const std::string& AssetsManager::mediaDir() {
    if (st().mediaDir.empty()) st().mediaDir = defaultMediaDir();
    return st().mediaDir;
}

void AssetsManager::setProgressHook(std::function<void(double)> hook) { st().progressHook = std::move(hook); }

void AssetsManager::setSheetHook(std::function<void(const std::string&, bool)> hook) {
    st().sheetHook = std::move(hook);
}

void AssetsManager::setAudio(std::shared_ptr<plat::Audio> a) {
    st().audio = std::move(a);
    // The new audio has loaded nothing yet, so each effect must be loaded again before it plays.
    st().soundStore.clear();
}

void AssetsManager::setDescriptorSource(std::function<std::string(const std::string&)> source) {
    st().descriptorSource = std::move(source);
}

// An empty reader brings back readSheetFile. A reader may be called on the loader thread, so it
// must not touch main-thread state.
void AssetsManager::setSheetReader(SheetReader reader) { st().reader = std::move(reader); }

void AssetsManager::reset() {
    auto& s = st();
    if (s.musicOn && s.audio) s.audio->stopMusic();
    // Taken before the state is replaced, since a fresh State starts at 0 and could match a job
    // still running from before.
    const unsigned gen = s.generation + 1;
    auto audioKept = std::move(s.audio);
    auto readerKept = std::move(s.reader);
    s = State{};
    s.generation = gen;
    s.audio = std::move(audioKept);
    s.reader = std::move(readerKept);
}
