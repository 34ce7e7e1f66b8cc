// Asset sources, the checked asset names and the deferred answering of load requests.
#include "framework/resource_component.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace framework {

// LoadAsset queues requests, and the next Update sorts them by priority and hands them to Answer
// one by one. Answer checks the name, finds the decoder of the kind, reads the bytes from the
// source and decodes them; the first step that fails picks the status given to the Failure
// callback. m_RealTime, advanced by Update, stamps requests and so gives the duration reported on
// success. The folder source relies on the name check having run before Read.
const char* AssetKindName(AssetKind kind) {
    switch (kind) {
    case AssetKind::Text: return "Text";
    case AssetKind::Bytes: return "Bytes";
    case AssetKind::Template: return "Template";
    case AssetKind::Scene: return "Scene";
    case AssetKind::SpriteAtlas: return "SpriteAtlas";
    case AssetKind::Font: return "Font";
    case AssetKind::Material: return "Material";
    case AssetKind::Sound: return "Sound";
    }
    return "Unknown";
}

const char* LoadResourceStatusName(LoadResourceStatus status) {
    switch (status) {
    case LoadResourceStatus::Success: return "Success";
    case LoadResourceStatus::NotExist: return "NotExist";
    case LoadResourceStatus::TypeError: return "TypeError";
    case LoadResourceStatus::AssetError: return "AssetError";
    }
    return "Unknown";
}

// Expects a name that passed CheckAssetName: the prefix is cut off by its length, and substr would
// throw on a name shorter than "Assets/".
bool FolderAssetSource::Read(const std::string& assetName, std::string& bytes, std::string& errorText) const {
    if (auto kept = m_Read.find(assetName); kept != m_Read.end()) {
        bytes = kept->second;
        return true;
    }
    std::filesystem::path file = m_Root / std::filesystem::path(assetName.substr(std::string("Assets/").size()));
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        errorText = "Asset file '" + file.string() + "' does not exist.";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    // Tests the file stream, which is in the failed state when the open failed. An empty file sets
    // the fail bit of content instead, so it still reads as an empty asset.
    if (!in) {
        errorText = "Can not read asset file '" + file.string() + "'.";
        return false;
    }
    bytes = m_Read.emplace(assetName, std::move(content).str()).first->second;
    return true;
}

bool MemoryAssetSource::Read(const std::string& assetName, std::string& bytes, std::string& errorText) const {
    auto it = m_Assets.find(assetName);
    if (it == m_Assets.end()) {
        errorText = "Asset '" + assetName + "' does not exist.";
        return false;
    }
    bytes = it->second;
    return true;
}

ResourceComponent::ResourceComponent() : FrameworkComponent(UpdatePriority::Resource) {
    m_Decoders[AssetKind::Text] = [](const std::string&, const std::string& bytes) { return DecodeResult{bytes, {}}; };
    m_Decoders[AssetKind::Bytes] = [](const std::string&, const std::string& bytes) {
        return DecodeResult{std::vector<unsigned char>(bytes.begin(), bytes.end()), {}};
    };
}

std::string ResourceComponent::CheckAssetName(const std::string& assetName) {
    const std::string prefix = "Assets/";
    if (assetName.compare(0, prefix.size(), prefix) != 0 || assetName.size() == prefix.size())
        return "Asset name '" + assetName + "' does not start with 'Assets/'.";
    std::string_view rest(assetName);
    rest.remove_prefix(prefix.size());
    while (true) {
        std::size_t slash = rest.find('/');
        std::string_view step = rest.substr(0, slash);
        // A doubled or trailing slash gives an empty step: "Assets/Game/" leaves "Game" and then
        // "", and is refused. A backslash is refused because Windows takes it as a separator,
        // which would hide a ".." inside one step.
        if (step.empty() || step == "." || step == ".." || step.find('\\') != std::string_view::npos)
            return "Asset name '" + assetName + "' is not a plain path below 'Assets/'.";
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return {};
}

void ResourceComponent::InitResources(std::function<void()> onComplete) {
    if (!m_IsShutdown) m_InitCallbacks.push_back(std::move(onComplete));
}

// The name is not checked here; a bad one reaches the Failure callback from Update. After Shutdown
// a request is dropped and neither callback runs.
void ResourceComponent::LoadAsset(const std::string& assetName, AssetKind kind, int priority,
                                  LoadAssetCallbacks callbacks, std::any userData) {
    if (m_IsShutdown) return;
    m_Requests.push_back({assetName, kind, priority, std::move(callbacks), std::move(userData), m_RealTime});
}

void ResourceComponent::Update(float, float realElapsed) {
    m_RealTime += realElapsed;
    // Requests made by the callbacks below wait for the next update.
    std::vector<std::function<void()>> inits = std::move(m_InitCallbacks);
    m_InitCallbacks.clear();
    std::vector<Request> requests = std::move(m_Requests);
    m_Requests.clear();
    // Stable, so that equal priorities keep their call order: 0, 5, 0 becomes 5, first 0, second
    // 0.
    std::stable_sort(requests.begin(), requests.end(),
                     [](const Request& a, const Request& b) { return a.Priority > b.Priority; });
    for (auto& callback : inits)
        if (callback) callback();
    for (const Request& request : requests) Answer(request);
}

void ResourceComponent::Answer(const Request& request) {
    auto fail = [&](LoadResourceStatus status, const std::string& errorText) {
        if (request.Callbacks.Failure)
            request.Callbacks.Failure(request.AssetName, status, errorText, request.UserData);
    };
    if (std::string error = CheckAssetName(request.AssetName); !error.empty())
        return fail(LoadResourceStatus::NotExist, error);
    auto decoder = m_Decoders.find(request.Kind);
    if (decoder == m_Decoders.end())
        return fail(LoadResourceStatus::TypeError,
                    std::string("No decoder for asset kind '") + AssetKindName(request.Kind) + "'.");
    std::string bytes, error;
    if (!m_Source) return fail(LoadResourceStatus::NotExist, "No asset source is set.");
    if (!m_Source->Read(request.AssetName, bytes, error)) return fail(LoadResourceStatus::NotExist, error);
    DecodeResult decoded;
    // A standard exception from a decoder becomes an AssetError for this request, and the rest are
    // still answered. The callbacks stay outside the try, so what they throw is not taken for a
    // decoding error.
    try {
        decoded = decoder->second(request.AssetName, bytes);
    } catch (const std::exception& e) {
        decoded.ErrorText = e.what();
    }
    if (!decoded.ErrorText.empty()) return fail(LoadResourceStatus::AssetError, decoded.ErrorText);
    // m_RealTime was already advanced in this update: a request made at 2.0 s and answered after a
    // step of 0.5 s reports 0.5.
    if (request.Callbacks.Success)
        request.Callbacks.Success(request.AssetName, decoded.Asset,
                                  static_cast<float>(m_RealTime - request.RequestTime), request.UserData);
}

// Waiting requests are dropped without an answer, and the flag makes later ones end the same way.
void ResourceComponent::Shutdown() {
    m_IsShutdown = true;
    m_InitCallbacks.clear();
    m_Requests.clear();
}

}  // namespace framework
