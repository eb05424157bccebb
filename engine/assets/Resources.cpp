/*
 * Finds, reads, parses and caches the built-in assets. A load checks its path, then walks the
 * table of kinds, trying path plus suffix in the cache first and at the provider second. An
 * asynchronous load only queues a request; a frame hook later runs the same synchronous load and
 * completes it. Provider, cache, queue and hook token share one state object, which has no lock,
 * so calls must stay on one thread.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AudioClip.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/MaterialDescriptor.h"
#include "engine/assets/MeshSet.h"
#include "engine/assets/ModelDescriptor.h"
#include "engine/assets/ParticleDescriptor.h"
#include "engine/assets/Shader.h"
#include "engine/assets/SpriteSet.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

using Parser = std::shared_ptr<const Asset> (*)(std::string path, std::string bytes,
                                                std::vector<TemplateProblem>& problems);

// One kind of built-in asset: its C++ type and the suffix of its files.
struct Kind {
    const std::type_info* type;
    std::string_view suffix;
    Parser parse;
};

// Gives the Parse of each asset class the one signature that the table of kinds can point to.
template <class T>
std::shared_ptr<const Asset> ParseAs(std::string path, std::string bytes, std::vector<TemplateProblem>& problems) {
    return T::Parse(std::move(path), bytes, problems);
}

std::shared_ptr<const Asset> ParseText(std::string path, std::string bytes, std::vector<TemplateProblem>&) {
    return std::make_shared<const TextAsset>(std::move(path), std::move(bytes));
}

// In the order a load of any kind tries them.
const Kind kKinds[] = {
    {&typeid(Template), ".json", &ParseAs<Template>},
    {&typeid(SpriteSet), ".sprites.json", &ParseAs<SpriteSet>},
    {&typeid(AudioClip), ".clip.json", &ParseAs<AudioClip>},
    {&typeid(ModelDescriptor), ".model.json", &ParseAs<ModelDescriptor>},
    {&typeid(ParticleDescriptor), ".particles.json", &ParseAs<ParticleDescriptor>},
    {&typeid(MeshSet), ".meshes.json", &ParseAs<MeshSet>},
    {&typeid(Shader), ".shader.json", &ParseAs<Shader>},
    {&typeid(MaterialDescriptor), ".material.json", &ParseAs<MaterialDescriptor>},
    {&typeid(TextAsset), ".txt", &ParseText},
    {&typeid(TextAsset), ".bytes", &ParseText},
};

// Everything the static functions remember between calls. The cache key includes the suffix, so a
// sprite set and a template at the same path have separate entries.
struct State {
    std::shared_ptr<ResourceProvider> provider;
    std::unordered_map<std::string, std::shared_ptr<const Asset>> cache;  // by file name
    std::vector<std::shared_ptr<ResourceRequest>> pending;                // in start order
    int asyncFrames = 1;
    int hookToken = 0;  // 0: the frame hook is not installed (World::Reset drops it)
    bool hasResetListener = false;
};

State& GetState() {
    static State state;
    return state;
}

// The kind whose suffix ends the file name, the longest suffix winning (".sprites.json" over ".json").
const Kind* KindOfFile(std::string_view file) {
    const Kind* best = nullptr;
    for (const Kind& kind : kKinds) {
        // The name must be longer than the suffix: a file called just ".json" would leave an empty
        // resource path and so has no kind.
        if (EndsWith(file, kind.suffix) && file.size() > kind.suffix.size() &&
            (!best || kind.suffix.size() > best->suffix.size())) {
            best = &kind;
        }
    }
    return best;
}

void Error(const std::string& text) { LOG_E("{0}", text); }

// The base class Asset stands for "whichever kind is there" in the load functions.
bool IsAnyKind(const std::type_info& type) { return type == typeid(Asset); }

void LogProblems(const std::string& file, const std::vector<TemplateProblem>& problems) {
    for (const TemplateProblem& problem : problems) {
        Log::At(problem.isError ? LogKind::kError : LogKind::kWarning, "{0}: {1}", file, problem.text);
    }
}

// The cached asset of the file, or the freshly read one; null when the file is
// missing (isMissing set) or broken (its problems logged).
std::shared_ptr<const Asset> LoadFile(const Kind& kind, const std::string& path, bool& isMissing) {
    State& state = GetState();
    std::string file = path + std::string(kind.suffix);
    isMissing = false;
    if (auto it = state.cache.find(file); it != state.cache.end()) return it->second;
    std::string bytes;
    if (!state.provider->Read(file, bytes)) {
        isMissing = true;
        return nullptr;
    }
    std::vector<TemplateProblem> problems;
    std::shared_ptr<const Asset> asset = kind.parse(path, std::move(bytes), problems);
    // Logged for good assets as well, since a parse can succeed and still leave warnings.
    LogProblems(file, problems);
    if (!asset) {
        Error(file + ": not loaded");
        return nullptr;
    }
    // Only successes are kept, so a missing or broken file is read again at the next load.
    state.cache[file] = asset;
    return asset;
}

}  // namespace

void Resources::SetProvider(std::shared_ptr<ResourceProvider> provider) {
    State& state = GetState();
    state.provider = std::move(provider);
    // Cached assets came from the old provider and would otherwise hide the new one's files.
    // Assets held elsewhere live on.
    state.cache.clear();
}

std::shared_ptr<ResourceProvider> Resources::GetProvider() { return GetState().provider; }

std::shared_ptr<const Asset> Resources::Load(std::string_view path) { return LoadOfType(path, typeid(Asset)); }

std::shared_ptr<const Asset> Resources::LoadOfType(std::string_view path, const std::type_info& type) {
    std::string normalized;
    std::string reason;
    if (!NormalizePath(path, normalized, &reason)) {
        Error("Resources: refused the path '" + std::string(path) + "': " + reason);
        return nullptr;
    }
    if (!GetState().provider) {
        Error("Resources: no resource provider is set; can't load '" + normalized + "'");
        return nullptr;
    }
    std::vector<std::string> tried;
    for (const Kind& kind : kKinds) {
        // Compares exact types. TextAsset stands in the table twice, so asking for it tries ".txt"
        // and then ".bytes".
        if (!IsAnyKind(type) && *kind.type != type) continue;
        bool isMissing = false;
        std::shared_ptr<const Asset> asset = LoadFile(kind, normalized, isMissing);
        // A file that exists but is broken ends the search with null; later suffixes are tried
        // only when a file is missing.
        if (!isMissing) return asset;
        tried.push_back(normalized + std::string(kind.suffix));
    }
    if (tried.empty()) {
        Error("Resources: '" + normalized + "' asked for a kind of asset that has no files");
    } else {
        Error("Resources: nothing at '" + normalized + "' (looked for " + Join(tried, ", ") + ")");
    }
    return nullptr;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    return LoadAsyncOfType(path, typeid(Asset));
}

std::shared_ptr<ResourceRequest> Resources::LoadAsyncOfType(std::string_view path, const std::type_info& type) {
    State& state = GetState();
    // The reset listener is added once for the whole run, while the frame hook below is added
    // again by the first request after each reset.
    if (!state.hasResetListener) {
        state.hasResetListener = true;
        // A world reset drops frame hooks and every object: requests still waiting end
        // without an asset and without calling anyone back.
        World::AddResetListener([] {
            State& s = GetState();
            s.hookToken = 0;
            std::vector<std::shared_ptr<ResourceRequest>> dropped;
            // Takes the queue out of the state first, so completing the requests works on a
            // private list.
            dropped.swap(s.pending);
            for (const auto& request : dropped) {
                // Must come before Complete, which would otherwise call the listeners.
                request->m_Listeners.clear();
                request->Complete(nullptr);
            }
        });
    }
    if (state.hookToken == 0) {
        state.hookToken = World::Get().AddFrameHook(FramePhase::kEarly, [] { Resources::ProcessRequests(); });
    }
    // The constructor is private and open to Resources as a friend, so make_shared could not call
    // it. The path is stored as given; a bad one is refused only when the load runs.
    auto request = std::shared_ptr<ResourceRequest>(
        new ResourceRequest(std::string(path), IsAnyKind(type) ? nullptr : &type, Time::GetFrameCount()));
    state.pending.push_back(request);
    return request;
}

void Resources::ProcessRequests() {
    State& state = GetState();
    if (state.pending.empty()) return;
    int frame = Time::GetFrameCount();
    // Requests started by the completion listeners below wait for the next frame.
    std::vector<std::shared_ptr<ResourceRequest>> due;
    for (const auto& request : state.pending) {
        // With asyncFrames at 3, a request started in frame 10 shows a progress of 1/3 in frame 11
        // and 2/3 in frame 12, and is due in frame 13.
        int waited = frame - request->m_StartFrame;
        if (waited <= 0) continue;
        if (waited >= state.asyncFrames) {
            due.push_back(request);
        } else {
            request->m_Progress = static_cast<float>(waited) / static_cast<float>(state.asyncFrames);
        }
    }
    // Due requests leave the queue before any listener runs, because a listener may start new
    // loads and so change the queue.
    std::erase_if(state.pending, [&due](const auto& request) {
        return std::find(due.begin(), due.end(), request) != due.end();
    });
    for (const auto& request : due) {
        // A failed load completes its request too, with a null asset, so waiting code is always
        // told.
        request->Complete(request->m_Type ? LoadOfType(request->m_Path, *request->m_Type) : Load(request->m_Path));
    }
}

// At least one frame keeps the promise that a request never finishes inside the call that started
// it.
void Resources::SetAsyncLoadFrames(int frames) { GetState().asyncFrames = std::max(1, frames); }

int Resources::GetPendingRequestCount() { return static_cast<int>(GetState().pending.size()); }

// A refused path is logged, but a missing file or provider only gives false.
bool Resources::ReadFile(std::string_view file, std::string& out) {
    std::string normalized;
    std::string reason;
    if (!NormalizePath(file, normalized, &reason)) {
        Error("Resources: refused the file '" + std::string(file) + "': " + reason);
        return false;
    }
    const auto& provider = GetState().provider;
    return provider && provider->Read(normalized, out);
}

bool Resources::FileExists(std::string_view file) {
    std::string normalized;
    if (!NormalizePath(file, normalized)) return false;
    const auto& provider = GetState().provider;
    return provider && provider->Exists(normalized);
}

// Checks what is left after the prefix, so "Resources/" alone counts as empty. On refusal out
// keeps its old value.
bool Resources::NormalizePath(std::string_view path, std::string& out, std::string* reason) {
    auto refuse = [reason](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    if (StartsWith(path, kPrefix)) path.remove_prefix(kPrefix.size());
    if (path.empty()) return refuse("the path is empty");
    if (path.front() == '/') return refuse("the path must be relative");
    for (char c : path) {
        if (c == '\\') return refuse("the path holds a backslash");
        if (c == '\0') return refuse("the path holds a NUL character");
    }
    for (std::string_view part : SplitViews(path, '/')) {
        if (part.empty()) return refuse("the path has an empty part");
        if (part == "." || part == "..") return refuse("the path may not hold '.' or '..' parts");
    }
    out.assign(path);
    return true;
}

// Joins first and checks afterwards, so a file name such as "../x.wav" is refused along with the
// rest.
bool Resources::FileBeside(std::string_view assetPath, std::string_view file, std::string& out) {
    std::size_t slash = assetPath.rfind('/');
    std::string beside = slash == std::string_view::npos ? std::string(file)
                                                         : std::string(assetPath.substr(0, slash + 1)) + std::string(file);
    return NormalizePath(beside, out);
}

// Gives the first match in the table, which for TextAsset is ".txt".
std::string_view Resources::GetSuffix(const std::type_info& type) {
    for (const Kind& kind : kKinds) {
        if (*kind.type == type) return kind.suffix;
    }
    return {};
}

const std::type_info* Resources::GetKindOfFile(std::string_view file, std::string* path) {
    const Kind* kind = KindOfFile(file);
    // "Sprites/common.sprites.json" gives "Sprites/common"; for an unknown suffix path is left as
    // it was.
    if (kind && path) path->assign(file.substr(0, file.size() - kind->suffix.size()));
    return kind ? kind->type : nullptr;
}

std::shared_ptr<const Asset> Resources::ParseFile(std::string_view file, std::string bytes,
                                                 std::vector<TemplateProblem>& problems) {
    const Kind* kind = KindOfFile(file);
    if (!kind) return nullptr;
    return kind->parse(std::string(file.substr(0, file.size() - kind->suffix.size())), std::move(bytes), problems);
}

void Resources::UnloadUnusedAssets() {
    // A count of 1 means the cache is the last owner. A finished request that is still held also
    // holds its asset and keeps it cached.
    std::erase_if(GetState().cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

// Assets in use stay alive with their holders, but the next load of the same file builds a second,
// separate object.
void Resources::ClearCache() { GetState().cache.clear(); }

int Resources::GetCachedCount() { return static_cast<int>(GetState().cache.size()); }

}  // namespace Engine
