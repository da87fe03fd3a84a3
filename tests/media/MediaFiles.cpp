/*
 * Turns media files into plain values that tests can compare. The PNG and WAV readers take the
 * whole file from readFile as one byte string and pick fields out at fixed offsets, while the
 * table is read line by line and descriptors arrive as text already loaded. Input that cannot be
 * opened or recognised gives an empty or zero result, not an error.
 */
#include "MediaFiles.h"
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace mediatest {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<TableRow> readTable() {
    std::ifstream in(std::string(LISSELLE_SOURCE_DIR) + "/tests/media/data/media-regions.tsv");
    std::vector<TableRow> rows;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::vector<std::string> cols;
        std::stringstream ss(line);
        std::string col;
        while (std::getline(ss, col, '\t')) cols.push_back(col);
        // A blank or short line is dropped here, so cols[0] to cols[5] exist below. The frames
        // column must start with a number, because std::stoi throws otherwise.
        if (cols.size() < 6) continue;
        TableRow r;
        r.name = cols[0];
        r.kind = cols[1];
        r.group = cols[2];
        r.frames = std::stoi(cols[3]);
        r.screens = cols[4];
        r.sheet = cols[5];
        rows.push_back(r);
    }
    return rows;
}

std::vector<std::pair<std::string, Rect>> parseDescriptor(const std::string& xml) {
    std::vector<std::pair<std::string, Rect>> out;
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str())) return out;
    for (pugi::xml_node n : doc.child("TextureAtlas").children("SubTexture"))
        out.push_back(
            {n.attribute("name").as_string(), Rect{n.attribute("x").as_int(), n.attribute("y").as_int(),
                                                   n.attribute("width").as_int(), n.attribute("height").as_int()}});
    return out;
}

// "image1.png" gives "image1"; a name without a dot comes back whole, as rfind then returns npos.
std::string stemOf(const std::string& sheet) { return sheet.substr(0, sheet.rfind('.')); }

std::pair<int, int> pngSize(const std::string& path) {
    const std::string bytes = readFile(path);
    // Width fills bytes 16 to 19 and height 20 to 23, hence the minimum of 24.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    // Big-endian: 00 00 04 00 gives 1024. The uint8_t casts stop bytes above 127 from
    // sign-extending.
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
               (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
    };
    return {int(be32(16)), int(be32(20))};
}

Wav readWav(const std::string& path) {
    const std::string b = readFile(path);
    Wav w;
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
    auto le16 = [&](size_t at) { return int(uint8_t(b[at])) | (int(uint8_t(b[at + 1])) << 8); };
    auto le32 = [&](size_t at) { return uint32_t(le16(at)) | (uint32_t(le16(at + 2)) << 16); };
    size_t at = 12;
    // Each pass needs a full 8-byte chunk header: a four-letter id, then the length of the body.
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        const uint32_t len = le32(at + 4);
        if (id == "fmt ") {
            w.channels = le16(at + 10);
            w.rate = int(le32(at + 12));
            w.bits = le16(at + 22);
        } else if (id == "data") {
            // The second bound stops at the end of the file when len claims more than is there.
            // The cast restores the sign, so FF FF becomes -1.
            for (size_t i = at + 8; i + 1 < at + 8 + len && i + 1 < b.size(); i += 2)
                w.samples.push_back(static_cast<int16_t>(le16(i)));
        }
        at += 8 + len;
    }
    return w;
}

}  // namespace mediatest
