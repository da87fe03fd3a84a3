// The asset service: atlas sheets, cached textures and frame lists, design units, music and sounds.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Texture;
class Bitmap;
class Audio;
using TexturePtr = std::shared_ptr<Texture>;
}  // namespace plat

class AssetsManager {
public:
    // The sheet files in load order; sheets 1 to 3 are phase 1, 4 to 8 phase 2.
    static constexpr std::size_t kSheetCount = 8;
    struct Sheet {
        const char* file;
        const char* tag;
        int next;  // index of the sheet requested when this one is in, -1 for none
    };
    static const Sheet& sheet(std::size_t i);

    // Starts phase 1: sheets "image1.png", "jewelimage1.png", "image2.png" in turn.
    static void initialiseAtlas();
    // Asks for one sheet by file name ("image3.png" starts phase 2). A sheet already loaded
    // or on its way is not asked for again; unknown names are ignored with a trace.
    static void loadImage(const std::string& file);

    // True once sheet 3 is in (and again once sheet 8 is in).
    static bool initialised();
    // How many sheets are in, 0 to 8.
    static unsigned loadCount();
    static bool sheetLoaded(const std::string& file);

    // The cached texture of a region, cut on first use. A name no loaded sheet has gives a
    // shared empty 1 x 1 texture and one trace line.
    static plat::TexturePtr getTexture(const std::string& name);
    // True when a loaded sheet lists the name.
    static bool hasTexture(const std::string& name);
    // The source tag of the sheet a region is cut from ("TextureOne"...); empty when unknown.
    static std::string regionTag(const std::string& name);
    // The frames prefix + number (number written with `width` digits, zero-padded), cached by
    // prefix. A list with missing frames is returned but not cached.
    static std::vector<plat::TexturePtr> getTextures(const std::string& prefix, int count = 1, int width = 0);
    // The name of frame i of a sequence; never indexes before the start of the text.
    static std::string frameName(const std::string& prefix, int i, int width);
    // Drops the cache's reference to a region's texture; the next getTexture cuts a new one.
    static void destroyTexture(const std::string& name);
    // Forgets the cached frame list of a prefix; the frames stay cached by their own names.
    static void destroyAnimation(const std::string& prefix);

    // 480 x 320 design units to profile pixels.
    static double convertWidth(double v);
    static double convertHeight(double v);

    // A new picture of a built-in asset ("splash_bg"); nullptr when it cannot be read.
    static std::shared_ptr<plat::Bitmap> getDynamicMediaBitmap(const std::string& name);

    // Music (looped by the mixer) and effects, only while Main::soundOn is true.
    static void startMusic();
    static void stopMusic();
    static void playSound(const std::string& name);
    static bool musicStarted();

    // The first sheet in `folder` that is damaged (unreadable, cut short, not a picture of
    // sound structure, or of more pixels than a sheet may have), looked at without decoding:
    // "<path>: <what is wrong>". Empty when every sheet is sound.
    static std::string damagedSheet(const std::string& folder);
    // The files the service reads from the media folder: sheets, built-in pictures, sounds, music.
    static std::vector<std::string> mediaFiles();
    // The media folder (found next to the executable, or installed, unless set).
    static void setMediaDir(std::string dir);
    static const std::string& mediaDir();
    // Hooks: the loading bar's progress, and a report after every sheet handled (tests).
    static void setProgressHook(std::function<void(double)> hook);
    static void setSheetHook(std::function<void(const std::string& file, bool ok)> hook);
    // The audio device the service plays on (a fake in tests); a silent one by default.
    static void setAudio(std::shared_ptr<plat::Audio> audio);
    // Reads one sheet file (on a loader thread while an App runs); nullptr and a reason on
    // failure. Tests replace it to hold or fail loads; empty = decode the PNG file.
    using SheetReader = std::function<std::shared_ptr<plat::Bitmap>(const std::string& path, std::string& error)>;
    static void setSheetReader(SheetReader reader);
    // Replaces the built-in descriptors (tests with tiny sheets).
    static void setDescriptorSource(std::function<std::string(const std::string& file)> source);
    // Forgets every sheet, texture, list and sound, and drops loads in flight; the audio
    // device and the sheet reader stay (tests).
    static void reset();
};
