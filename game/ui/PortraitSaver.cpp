/*
 * Moves portraits between GPU textures, PNG files and sprites. Saving reads the render texture
 * into a CPU copy, encodes it and hands the bytes to WritePng, while loading goes through
 * GetImageByte and decodes what it returns. Both directions, and deletion, build their path in
 * PathOf, whose empty result means a refused name and stops the operation. The folder path is the
 * one piece of state kept between calls.
 */
#include "game/ui/PortraitSaver.h"

#include <filesystem>

#include "engine/base/StringUtil.h"
#include "engine/platform/SafeFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "framework/core/Log.h"
#include "framework/data/FilePath.h"

namespace Fenmark::Game {

namespace {

// An existing folder is no error. A failure is only logged, so the caller still gets the path and
// the later read or write is what fails.
void EnsureFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Halvern::Log::e("PortraitSaver: cannot create {0}: {1}", folder, ec.message());
}

// A copy of the whole render texture, read while it is the active target (the previous
// target is put back).
std::shared_ptr<Engine::Texture2D> ReadBack(const std::shared_ptr<Engine::RenderTexture>& texture) {
    if (!texture) return nullptr;
    const std::shared_ptr<Engine::RenderTexture> previous = Engine::RenderTexture::GetActive();
    Engine::RenderTexture::SetActive(texture);
    auto copy = std::make_shared<Engine::Texture2D>(texture->GetWidth(), texture->GetHeight(), Engine::TextureFormat::kRGBA32, false);
    copy->ReadPixels(Engine::Rect{0, 0, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())}, 0, 0);
    copy->Apply();
    Engine::RenderTexture::SetActive(previous);
    return copy;
}

Engine::Sprite WholeSprite(const std::shared_ptr<Engine::Texture2D>& texture) {
    return Engine::Texture2D::CreateSprite(
        texture, Engine::Rect{0, 0, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())}, {0, 0});
}

}  // namespace

const std::string& PortraitSaver::persistentDataPath4Portrait() {
    // Computed once; again only if the data folder itself moved (a new profile, a test).
    const std::string folder = Halvern::FilePath::persistentDataPath() + "portrait/";
    // Callers hold a reference to this static string, so a later call after the data folder moved
    // changes the text they see.
    if (m_PersistentDataPath4Portrait != folder) m_PersistentDataPath4Portrait = folder;
    EnsureFolder(m_PersistentDataPath4Portrait);
    return m_PersistentDataPath4Portrait;
}

std::string PortraitSaver::PathOf(std::string_view fileName) {
    // A portrait name comes from game data; it must not reach outside the portrait folder.
    if (fileName.empty() || fileName.find_first_of("/\\") != std::string_view::npos || fileName.find("..") != std::string_view::npos) {
        Halvern::Log::e("PortraitSaver: refused portrait name '{0}'", fileName);
        return {};
    }
    std::string name(fileName);
    // The lower-case copy serves the test only: "hero.PNG" stays as it is, "hero" becomes
    // "hero.png" and "hero.jpg" becomes "hero.jpg.png".
    if (!Engine::EndsWith(Engine::ToLower(name), ".png")) name += ".png";
    return persistentDataPath4Portrait() + name;
}

bool PortraitSaver::WritePng(const std::vector<std::uint8_t>& png, std::string_view fileName) {
    const std::string path = PathOf(fileName);
    // An empty PNG counts as a failure, so it never replaces an existing portrait with an empty
    // file.
    if (path.empty() || png.empty()) return false;
    return Engine::SafeFile::WriteAtomically(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

bool PortraitSaver::Save(const std::shared_ptr<Engine::RenderTexture>& texture, std::string_view fileName) {
    if (PathOf(fileName).empty()) return false;  // refused before any read-back
    const std::shared_ptr<Engine::Texture2D> copy = ReadBack(texture);
    return copy && WritePng(copy->EncodeToPNG(), fileName);
}

Engine::Sprite PortraitSaver::GetSprite(const std::shared_ptr<Engine::RenderTexture>& texture) {
    const std::shared_ptr<Engine::Texture2D> copy = ReadBack(texture);
    return copy ? WholeSprite(copy) : Engine::Sprite{};
}

bool PortraitSaver::SaveSprite(const Engine::Sprite& sprite, std::string_view fileName) {
    if (!sprite.texture) return false;
    return WritePng(sprite.texture->EncodeToPNG(), fileName);
}

void PortraitSaver::Delete(std::string_view fileName) {
    const std::string path = PathOf(fileName);
    if (path.empty()) return;
    std::error_code ec;
    // The error code overload reports through ec instead of throwing, and a file that is already
    // gone is not an error.
    std::filesystem::remove(path, ec);
}

std::optional<std::vector<std::uint8_t>> PortraitSaver::GetImageByte(std::string_view fileName) {
    const std::string path = PathOf(fileName);
    if (path.empty()) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    // A missing file and one that cannot be read look the same to the caller.
    if (Engine::SafeFile::ReadAll(path, bytes) != Engine::SafeFile::ReadResult::kOk) return std::nullopt;
    return bytes;
}

Engine::Sprite PortraitSaver::LoadTexture2Sprite(std::string_view fileName) {
    // This is only a starting size: WholeSprite measures the texture after LoadImage has decoded
    // the file into it.
    auto texture = std::make_shared<Engine::Texture2D>(512, 512);
    const std::optional<std::vector<std::uint8_t>> bytes = GetImageByte(fileName);
    if (!bytes || !texture->LoadImage(*bytes)) return {};
    return WholeSprite(texture);
}

}  // namespace Fenmark::Game
