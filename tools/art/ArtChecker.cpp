/*
 * Checks that the SVG drawings under art/ and the sprite sets under Resources/ of a data folder
 * agree. Check works in two passes: CheckSet goes through the sets and notes, for each drawing,
 * the sprites that show it; then each drawing is read by ReadDrawing and its size compared with
 * those sprites. The first pass has to be complete before the second, which takes a drawing
 * without a noted sprite for an unused one. Problems become messages in the report and do not stop
 * the run. PruneStale stands apart and deletes output PNGs whose drawing is gone.
 */
#include "tools/art/ArtChecker.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>

namespace Tools {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSetSuffix = ".sprites.json";

// One sprite that shows a drawing.
struct DrawingUse {
    // Atlas and sprite name. The size stays 0 x 0 when the set gives no usable one, which then
    // shows up as a size mismatch in Check.
    std::string sprite;  // "tiles/block_1", for messages
    double width = 0.0;
    double height = 0.0;
};

// False means the file could not be opened; an empty file gives true and an empty text.
bool ReadText(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// std::to_string writes six decimals, so 12.5 comes as "12.500000" and is cut to "12.5". For 100
// the cut stops at the point, "100.", which is then dropped too, so the zeros of the whole number
// survive.
std::string Number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// A plain pixel length of the attribute name in a tag: name="90" or name='90px'.
bool ReadLength(const std::string& tag, std::string_view name, double& out) {
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;  // "stroke-width"
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return false;
        const char quote = tag[i];
        const std::size_t end = tag.find(quote, i + 1);
        if (end == std::string::npos) return false;
        std::string value = tag.substr(i + 1, end - i - 1);
        // Only a bare number or one in px gets through: "90px" becomes "90", while "90%" or "5em"
        // leaves characters behind, so stop is not last and the length is refused. The fixed
        // format refuses "1e3" the same way. Note that out may already be changed when false is
        // returned.
        if (EndsWith(value, "px")) value.resize(value.size() - 2);
        const char* last = value.data() + value.size();
        const auto [stop, error] = std::from_chars(value.data(), last, out, std::chars_format::fixed);
        return error == std::errc() && stop == last && out > 0.0;
    }
    return false;
}

// The first target after each "<key>" that does not point inside the file ("#id"), or empty.
// After href it reads a quoted value (href = "x"), after url( a bare or quoted one.
std::string OutsideTarget(const std::string& text, std::string_view key) {
    // The last character of the key picks the syntax: "url(" is followed by its target directly,
    // "href" needs an equals sign first.
    const bool isUrl = key.back() == '(';
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        std::size_t i = at + key.size();
        auto skipSpace = [&text, &i] {
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        };
        skipSpace();
        if (!isUrl) {
            if (i >= text.size() || text[i] != '=') continue;  // a word that only contains "href"
            ++i;
            skipSpace();
        }
        if (i < text.size() && (text[i] == '"' || text[i] == '\'')) ++i;
        skipSpace();
        if (i >= text.size() || text[i] != '#') {
            // A target that does not start with "#" ends at the closing quote, or for url( also at
            // the bracket: url(paint.svg#a) gives "paint.svg#a". Without an end mark the rest of
            // the text is returned.
            const std::size_t end = text.find_first_of(isUrl ? ")\"'" : "\"'", i);
            return text.substr(i, end == std::string::npos ? std::string::npos : end - i);
        }
    }
    return {};
}

// The first of the elements a drawing may not hold, or empty.
std::string ForbiddenElement(const std::string& text) {
    static constexpr std::string_view kNames[] = {"text", "tspan", "textPath", "script", "foreignObject", "image",
                                                  "!ENTITY"};
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        for (std::string_view name : kNames) {
            // The character after the name must end it, so "<textPath" is not taken for "text" but
            // matches its own entry later in the list.
            const std::size_t end = at + 1 + name.size();
            if (text.compare(at + 1, name.size(), name) == 0 && end < text.size() &&
                (std::isspace(static_cast<unsigned char>(text[end])) || text[end] == '>' || text[end] == '/')) {
                return std::string(name);
            }
        }
    }
    return {};
}

// Accepts only a path that stays below the folder it is joined to: "tiles/a.png" passes,
// "../a.png" and "/a.png" do not. A trailing slash is refused too, because fs::path then yields an
// empty last part.
bool IsSafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (const fs::path& part : fs::path(path)) {
        if (part == ".." || part == "." || part.empty()) return false;
    }
    return true;
}

// A missing folder counts as one without files. The result is sorted because a directory walk
// gives no fixed order.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view suffix) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && EndsWith(it->path().filename().string(), suffix)) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The path below the folder, "/"-separated; both come from one directory walk.
std::string Below(const fs::path& folder, const fs::path& file) {
    std::string base = folder.generic_string();
    // The slash keeps a folder from matching a longer sibling: "data/art" must not be cut from
    // "data/artwork/a.svg".
    if (!base.empty() && base.back() != '/') base += '/';
    const std::string full = file.generic_string();
    return full.compare(0, base.size(), base) == 0 ? full.substr(base.size()) : full;
}

// Reads one sprite set and records the drawings its sprites show.
void CheckSet(const fs::path& data, const fs::path& setFile, ArtChecker::Report& report,
              std::map<std::string, std::vector<DrawingUse>>& uses) {
    const fs::path resources = data / "Resources";
    const std::string setName = Below(resources, setFile);
    std::string text;
    nlohmann::json root;
    if (!ReadText(setFile, text)) {
        report.errors.push_back(setName + ": cannot be read");
        return;
    }
    // With exceptions switched off, broken JSON gives a discarded value, which is not an object
    // and so ends in the same message as a wrong root type.
    root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        report.errors.push_back(setName + ": not a JSON object");
        return;
    }
    // For Resources/UI/tiles.sprites.json the folder is "UI" and the atlas, unless the set names
    // another, is "tiles".
    const std::string folder = fs::path(setName).parent_path().generic_string();
    std::string fileName = setFile.filename().string();
    fileName.resize(fileName.size() - kSetSuffix.size());
    const std::string atlas = root.value("atlas", fileName);
    std::error_code ec;
    // An atlas counts as drawn when it has its own folder under art/. Other sets leave here, so
    // their sprites are neither checked nor counted.
    if (atlas.empty() || !fs::is_directory(data / "art" / folder / atlas, ec)) return;  // not a drawn atlas

    const nlohmann::json sprites = root.value("sprites", nlohmann::json::array());
    for (const nlohmann::json& sprite : sprites) {
        if (!sprite.is_object()) continue;
        const std::string name = sprite.value("name", std::string());
        const std::string place = setName + ": sprite '" + name + "'";
        ++report.spriteCount;
        const std::string png = sprite.value("png", std::string());
        const std::string file = png.empty() ? atlas + "/" + name + ".png" : png;
        // Must come before the path is used below: it keeps the file under the set's folder and
        // guarantees the four characters of ".png" that are cut off later.
        if (!IsSafeRelative(file) || !EndsWith(file, ".png")) {
            report.errors.push_back(place + ": '" + file + "' is not a PNG beside the set");
            continue;
        }
        // No continue here: the label is one error, and the drawing is still looked up and its
        // size compared.
        if (!sprite.value("label", std::string()).empty()) {
            report.errors.push_back(place + ": a drawn sprite has no label (it would be written over the picture)");
        }
        const std::string pngPath = (folder.empty() ? file : folder + "/" + file);
        // Such a sprite is not noted as a use, so a drawing of the same name that no other sprite
        // shows is reported as unused in the second pass.
        if (fs::is_regular_file(resources / pngPath, ec)) continue;  // a bitmap kept as it is
        // With folder "UI", "tiles/block_1.png" leads to "art/UI/tiles/block_1.svg". Check builds
        // the same form with Below, and the two must stay alike for the lookup to work.
        const std::string drawing = "art/" + pngPath.substr(0, pngPath.size() - 4) + ".svg";
        DrawingUse use{atlas + "/" + name};
        const nlohmann::json size = sprite.value("size", nlohmann::json::array());
        if (size.is_array() && size.size() == 2 && size[0].is_number() && size[1].is_number()) {
            use.width = size[0].get<double>();
            use.height = size[1].get<double>();
        }
        if (!fs::is_regular_file(data / drawing, ec)) {
            report.errors.push_back(place + " has no drawing " + drawing);
            continue;
        }
        // Several sprites may show one drawing; each is kept so that each size is compared.
        uses[drawing].push_back(use);
    }
}

}  // namespace

// The checks run in order and the first that fails sets reason, which is left alone on success.
// Use width and height only when true is returned.
bool ArtChecker::ReadDrawing(const std::string& svgText, double& width, double& height, std::string& reason) {
    // A longer name that merely begins with "<svg" is passed over: the next character must be a
    // space or ">".
    std::size_t start = svgText.find("<svg");
    while (start != std::string::npos && start + 4 < svgText.size() &&
           !std::isspace(static_cast<unsigned char>(svgText[start + 4])) && svgText[start + 4] != '>') {
        start = svgText.find("<svg", start + 1);
    }
    if (start == std::string::npos || start + 4 >= svgText.size()) {
        reason = "no <svg> element";
        return false;
    }
    const std::size_t close = svgText.find('>', start);
    if (close == std::string::npos) {
        reason = "the <svg> element is not closed";
        return false;
    }
    const std::string tag = " " + svgText.substr(start + 4, close - start - 4);
    if (!ReadLength(tag, "width", width) || !ReadLength(tag, "height", height)) {
        reason = "the <svg> element needs a width and a height in pixels";
        return false;
    }
    if (const std::string element = ForbiddenElement(svgText); !element.empty()) {
        reason = "holds <" + element + ">: drawings carry no text, script, bitmap or entity";
        return false;
    }
    std::string target = OutsideTarget(svgText, "href");
    if (target.empty()) target = OutsideTarget(svgText, "url(");
    // @import is searched for separately because it can name its target as a plain string, with
    // neither href nor url( around it.
    if (!target.empty() || svgText.find("@import") != std::string::npos) {
        reason = "refers to '" + (target.empty() ? std::string("@import") : target) + "' outside the drawing";
        return false;
    }
    return true;
}

ArtChecker::Report ArtChecker::Check(const std::string& dataFolder) {
    Report report;
    const fs::path data(dataFolder);
    std::map<std::string, std::vector<DrawingUse>> uses;  // drawing "art/..." -> its sprites
    for (const fs::path& setFile : FilesUnder(data / "Resources", kSetSuffix)) CheckSet(data, setFile, report, uses);

    for (const fs::path& file : FilesUnder(data / "art", ".svg")) {
        ++report.drawingCount;
        const std::string drawing = Below(data, file);
        std::string text;
        std::string reason;
        double width = 0.0;
        double height = 0.0;
        if (!ReadText(file, text)) {
            report.errors.push_back(drawing + ": cannot be read");
            continue;
        }
        if (!ReadDrawing(text, width, height, reason)) {
            report.errors.push_back(drawing + ": " + reason);
            continue;
        }
        auto it = uses.find(drawing);
        if (it == uses.end()) {
            report.errors.push_back(drawing + ": no sprite of a drawn atlas shows this drawing");
            continue;
        }
        for (const DrawingUse& use : it->second) {
            // Half a pixel of difference is allowed on each side: a drawing 90.5 wide fits a
            // sprite of 90, one 90.6 wide does not.
            if (std::fabs(use.width - width) > 0.5 || std::fabs(use.height - height) > 0.5) {
                report.errors.push_back(drawing + ": drawn " + Number(width) + " x " + Number(height) + ", the sprite " +
                                        use.sprite + " is " + Number(use.width) + " x " + Number(use.height));
            }
        }
    }
    // Puts the messages of both passes into one order by text.
    std::sort(report.errors.begin(), report.errors.end());
    return report;
}

// Output PNGs mirror the drawings: Resources/UI/a.png in outFolder stays while art/UI/a.svg exists
// in dataFolder. A PNG without a drawing is deleted whatever its origin, so pointing outFolder at
// the data folder would also delete the bitmaps kept there.
int ArtChecker::PruneStale(const std::string& dataFolder, const std::string& outFolder) {
    const fs::path art = fs::path(dataFolder) / "art";
    const fs::path out = fs::path(outFolder) / "Resources";
    int removed = 0;
    std::error_code ec;
    // The full list is collected before the first removal, so no file disappears under a running
    // walk.
    for (const fs::path& png : FilesUnder(out, ".png")) {
        fs::path svg = art / Below(out, png);
        svg.replace_extension(".svg");
        // Only a PNG that was really removed is counted; a failed removal is passed over.
        if (!fs::is_regular_file(svg, ec) && fs::remove(png, ec)) ++removed;
    }
    return removed;
}

}  // namespace Tools
